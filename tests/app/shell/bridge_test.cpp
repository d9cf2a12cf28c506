// The loopback bridge as a client sees it: `quarivent --serve` in its own
// process, spoken to over raw sockets, so floods, slow clients and big bodies
// are what they would be from a browser or an attacker on this machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/packed_reply.hpp"
#include "app/shell/bridge.hpp"
#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace {

using namespace std::chrono_literals;

// One `quarivent --serve --test-commands`, with bridge settings from `env`.
class Served {
 public:
  using Env = std::map<std::string, std::string>;
  explicit Served(Env env = {}) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      setenv("QUARIVENT_DATA_DIR", data_.path().c_str(), 1);
      // Applied after the data folder is set and with overwriting on, so an entry in env can
      // replace that setting too.
      for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
      // A desktop's usual descriptor limit, as the bridge meets it.
      rlimit lim{};
      getrlimit(RLIMIT_NOFILE, &lim);
      // Changes the child alone, which keeps the limit across exec. A hard limit below 1024 is
      // respected.
      lim.rlim_cur = std::min<rlim_t>(lim.rlim_max, 1024);
      setrlimit(RLIMIT_NOFILE, &lim);
      // Returns only if the program could not be started. The end marker is cast because a
      // variadic call does not turn nullptr into the char pointer execl reads.
      execl(QV_QUARIVENT_PATH, QV_QUARIVENT_PATH, "--serve", "--test-commands", static_cast<char*>(nullptr));
      // Leaves without running exit handlers or flushing buffers, which fork copied from the test
      // process.
      _exit(127);
    }
    // While the parent held its own copy of the write end, the read below would never see the end
    // of the pipe if the child died early.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    // The read end stays open for the server's lifetime; closing it would make the server's later
    // writes to standard output fail.
    out_ = out[0];
    std::smatch m;
    if (!std::regex_search(line, m, std::regex(R"(127\.0\.0\.1:(\d+)/#token=([0-9a-f]+))"))) {
      throw std::runtime_error("no address from the bridge: " + line);
    }
    port_ = std::stoi(m[1]);
    token_ = m[2];
  }
  ~Served() {
    // SIGKILL cannot be ignored, so the wait below ends and no zombie stays behind. Both come
    // before the members are destroyed, so the server is gone before its data folder object is.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(out_);
  }
  int port() const { return port_; }
  const std::string& token() const { return token_; }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

  // Resident memory of the server, in bytes.
  long rss() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
    std::string k;
    long v = 0;
    // Reads the file word by word until the field name. The kernel reports kilobytes, so "VmRSS:
    // 5120 kB" gives 5,242,880.
    while (f >> k) {
      if (k == "VmRSS:") {
        f >> v;
        return v * 1024;
      }
    }
    // Reached when the process has no such line or its status cannot be read.
    return -1;
  }
  // Counts the entries Linux shows for the process in /proc, one for each open descriptor,
  // connections included.
  std::size_t open_descriptors() const {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/fd")) ++n;
    return n;
  }
  bool alive() const { return kill(pid_, 0) == 0; }

 private:
  // Exists before the constructor's body forks, because the child passes its path on to the
  // server.
  qv::test::TempDir data_;
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string token_;
};

// Opens a TCP connection to the loopback address, or returns -1. A nonzero rcvbuf asks for a
// receive buffer of that size, so that a client which does not read fills up early. The caller
// closes the socket.
int connect_to(int port, int rcvbuf = 0) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  // Has to come before connect, since the handshake settles how large a window can be offered.
  if (rcvbuf) setsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// Repeats send until all is taken, as one call may accept just a part. False means the connection
// can no longer be written to, for instance because the server has already refused the request and
// closed.
bool send_all(int s, std::string_view d) {
  while (!d.empty()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // program.
    ssize_t n = send(s, d.data(), d.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    d.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads until `done(text)` holds, the peer closes, or `wait` passes.
std::string read_until(int s, std::chrono::milliseconds wait, const std::function<bool(const std::string&)>& done,
                       bool* closed = nullptr) {
  std::string out;
  // One deadline covers the whole read, so a peer that sends a byte now and then cannot stretch
  // it. The time left is cut to whole milliseconds, and less than one counts as none.
  auto end = std::chrono::steady_clock::now() + wait;
  if (closed) *closed = false;
  // Asked on the empty text first and then after each piece. A `done` that always says false
  // therefore reads until the peer closes or time is up.
  while (!done(out)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{s, POLLIN, 0};
    // Running out of time leaves `closed` false, which is how callers tell a kept connection from
    // an ended one.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[65536];
    ssize_t n = recv(s, buf, sizeof buf, 0);
    // Zero is an orderly close and a negative result an error such as a reset; both count as
    // closed.
    if (n <= 0) {
      if (closed) *closed = true;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// Tells whether the headers and the full body have arrived. With 100 bytes of headers and
// Content-Length 35 it needs 100 + 4 + 35 = 139 bytes. An answer without a Content-Length never
// counts as whole, so its reader waits for the close or the deadline.
bool whole_answer(const std::string& t) {
  auto h = t.find("\r\n\r\n");
  if (h == std::string::npos) return false;
  std::smatch m;
  // The search stays within the headers, so a body that happens to contain the same words cannot
  // match.
  std::string head = t.substr(0, h);
  if (!std::regex_search(head, m, std::regex("Content-Length: (\\d+)", std::regex::icase))) return false;
  return t.size() >= h + 4 + std::stoul(m[1]);
}

// The status stays 0 when no answer arrived, which matches none of the codes the tests expect.
struct Answer {
  int status = 0;
  std::string head;
  std::string body;
};

Answer parse_answer(const std::string& t) {
  Answer a;
  // The status line starts with nine characters of version and space, then the three digits:
  // "HTTP/1.1 403 Forbidden" gives 403.
  if (t.rfind("HTTP/1.1 ", 0) == 0) a.status = std::stoi(t.substr(9, 3));
  auto h = t.find("\r\n\r\n");
  if (h != std::string::npos) {
    a.head = t.substr(0, h);
    a.body = t.substr(h + 4);
  }
  return a;
}

// Makes one request on a connection of its own. A failed connect gives an empty Answer.
Answer exchange(int port, const std::string& request, std::chrono::milliseconds wait = 10s) {
  int s = connect_to(port);
  if (s < 0) return {};
  // The result is not checked, because the server may answer and close before it has taken the
  // whole request; the answer is read either way.
  send_all(s, request);
  Answer a = parse_answer(read_until(s, wait, whole_answer));
  close(s);
  return a;
}

// Builds a call that passes the checks, with the right Host and token. The blank line follows
// extra_headers directly, so each extra header has to end with its own line break.
std::string post(const Served& b, const std::string& command, const std::string& body,
                 const std::string& extra_headers = "") {
  return "POST /ipc/" + command + " HTTP/1.1\r\nHost: " + b.host() + "\r\nX-Quarivent-Token: " + b.token() +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         extra_headers + "\r\n" + body;
}

// The smallest useful call: it sends no items, and the channel number 1 comes back as the key in
// "sent":{"1":0}.
const std::string kEcho = R"({"text":"x","count":0,"onItem":{"__channel__":1}})";

TEST(Bridge, AnswersPackedOnlyWhenThePageAsksAndBothFormsHoldTheSameValues) {
  QV_REQUIRE_SHARED_DATA(data);
  Served b;
  // 50,000 events of a real file, compensated with its own matrix, as the page asks for them
  const auto file = data / "fcs" / "instruments" / "Saeys_11.fcs";
  const qv::Json info = qv::parse_json(
      exchange(b.port(), post(b, "get_fcs_info", qv::dump_json(qv::Json{{"path", file.string()}}))).body);
  // The next steps read the matrix out of "ok", so an error reply has to stop the test here.
  ASSERT_TRUE(info.contains("ok")) << qv::dump_json(info);
  qv::Json args = qv::Json{{"path", file.string()}, {"xIndex", 0}, {"yIndex", 7}, {"maxEvents", 50000}};
  args["spilloverChannels"] = info["ok"]["spillover"]["channels"];
  args["spilloverValues"] = info["ok"]["spillover"]["values"];
  const std::string body = qv::dump_json(args);
  Answer text = exchange(b.port(), post(b, "get_compensated_scatter_data", body));
  Answer packed = exchange(b.port(), post(b, "get_compensated_scatter_data?packed", body));
  ASSERT_EQ(text.status, 200);
  ASSERT_EQ(packed.status, 200);
  EXPECT_NE(text.head.find("Content-Type: application/json"), std::string::npos) << text.head;
  EXPECT_NE(packed.head.find("Content-Type: application/x-quarivent-packed"), std::string::npos) << packed.head;
  EXPECT_LT(packed.body.size(), text.body.size());
  // the same text once decoded: every double written in shortest form reads back the same
  EXPECT_EQ(qv::dump_json(qv::unpack_reply(packed.body)), text.body);
  // Keeps the comparison meaningful: two short or empty replies would also be equal.
  EXPECT_GT(qv::parse_json(text.body)["ok"]["x_values"].size(), 40000u);
  // a short answer stays JSON even when packing is asked for
  Answer small = exchange(b.port(), post(b, "shell_test_roundtrip?packed", kEcho));
  EXPECT_EQ(small.body, R"({"ok":{"echo":"x"},"sent":{"1":0}})");
}

TEST(Bridge, HeadersAreCheckedExactlyAfterOptionalWhiteSpace) {
  // The port is chosen at run time, so the accepted Host and Origin values are built from it.
  Served b;
  const std::string p = std::to_string(b.port());
  struct Case {
    const char* name;
    std::string headers;  // after the request line
    bool accepted;
  } cases[] = {
      {"plain", "Host: 127.0.0.1:" + p + "\r\n", true},
      {"localhost", "Host: localhost:" + p + "\r\n", true},
      {"spaces and tabs around", "Host: \t 127.0.0.1:" + p + " \t\r\n", true},
      {"vertical tab before", "Host: \v127.0.0.1:" + p + "\r\n", false},
      {"form feed after", "Host: 127.0.0.1:" + p + "\f\r\n", false},
      {"no-break space after", "Host: 127.0.0.1:" + p + "\xc2\xa0\r\n", false},
      {"blank inside", "Host: 127.0.0.1 :" + p + "\r\n", false},
      {"other port", "Host: 127.0.0.1:1\r\n", false},
      {"foreign name", "Host: example.test:" + p + "\r\n", false},
      {"no host", "", false},
      {"own origin", "Host: 127.0.0.1:" + p + "\r\nOrigin: http://127.0.0.1:" + p + "\r\n", true},
      {"origin with a tab after", "Host: 127.0.0.1:" + p + "\r\nOrigin: http://127.0.0.1:" + p + "\t\r\n", true},
      {"foreign origin", "Host: 127.0.0.1:" + p + "\r\nOrigin: http://example.test\r\n", false},
      {"origin with a form feed", "Host: 127.0.0.1:" + p + "\r\nOrigin: \fhttp://127.0.0.1:" + p + "\r\n", false},
  };
  for (const auto& c : cases) {
    Answer a = exchange(b.port(), "GET /robots.txt HTTP/1.1\r\n" + c.headers + "Connection: close\r\n\r\n");
    // A missing asset is 404, but it passed the checks; libsoup itself
    // refuses some malformed values (400) before the bridge sees them.
    if (c.accepted) {
      EXPECT_TRUE(a.status == 200 || a.status == 404) << c.name << ": " << a.status;
    } else {
      EXPECT_TRUE(a.status == 403 || a.status == 400) << c.name << ": " << a.status;
    }
  }
  // Calls: the token first, and the same Host rule.
  Answer ok = exchange(b.port(), post(b, "shell_test_roundtrip", kEcho));
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, R"({"ok":{"echo":"x"},"sent":{"1":0}})");
  // Complete except for the token, so the refusal can have no other cause.
  std::string no_token = "POST /ipc/shell_test_roundtrip HTTP/1.1\r\nHost: " + b.host() +
                         "\r\nContent-Length: " + std::to_string(kEcho.size()) + "\r\n\r\n" + kEcho;
  Answer refused = exchange(b.port(), no_token);
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body, R"({"error":"Missing or wrong bridge token"})");
  std::string bad_host = post(b, "shell_test_roundtrip", kEcho);
  // Host comes before any other use of the address in the request, so the first match is the
  // header's value. The token is still right, which leaves the vertical tab as the reason for the
  // 403.
  bad_host.replace(bad_host.find(b.host()), b.host().size(), "\v" + b.host());
  EXPECT_EQ(exchange(b.port(), bad_host).status, 403);
  // Content-Length matches the cut text, so the body arrives in full and it is the parsing that
  // fails.
  Answer not_json = exchange(b.port(), post(b, "shell_test_roundtrip", "{\"text\":"));
  EXPECT_EQ(not_json.status, 400);
  // Compares the start alone, as the parser's own message follows.
  EXPECT_EQ(not_json.body.rfind(R"({"error":"arguments are not JSON: )", 0), 0u) << not_json.body;
}

TEST(Bridge, BigBodyWithoutTokenIsRefusedFromItsHeadersWithoutGrowth) {
  Served b;
  const long before = b.rss();
  // Without the token the answer is 403 and with it 413, although the declared size is too large
  // both times: the token is checked before the size.
  for (bool with_token : {false, true}) {
    int s = connect_to(b.port());
    ASSERT_GE(s, 0);
    // Declares 1 GiB, four times the 268,435,456 bytes the bridge accepts.
    std::string head = "POST /ipc/shell_test_roundtrip HTTP/1.1\r\nHost: " + b.host() +
                       (with_token ? "\r\nX-Quarivent-Token: " + b.token() : std::string()) +
                       "\r\nContent-Length: 1073741824\r\n\r\n";
    ASSERT_TRUE(send_all(s, head));
    // The answer comes while the body is still being sent; what was sent is not kept.
    const std::string chunk(1 << 20, 'x');
    std::string got;
    // Sends at most 64 MiB of the declared 1 GiB, so an answer cannot have waited for the end of
    // the body.
    for (int i = 0; i < 64 && !whole_answer(got); ++i) {
      // A failed send means the server has stopped taking the body; its answer may still be
      // waiting to be read.
      if (!send_all(s, chunk)) break;
      got += read_until(s, 1ms, [](const std::string&) { return false; });
    }
    got += read_until(s, 5s, whole_answer);
    Answer a = parse_answer(got);
    if (with_token) {
      EXPECT_EQ(a.status, 413);
      EXPECT_EQ(a.body,
                R"j({"error":"The call's arguments are larger than the bridge accepts (268435456 bytes at most)"})j");
    } else {
      EXPECT_EQ(a.status, 403);
      EXPECT_EQ(a.body, R"({"error":"Missing or wrong bridge token"})");
    }
    close(s);
  }
  // Two rounds may send up to 128 MiB together, so a server that kept the bodies would go well
  // past 16 MiB.
  EXPECT_LT(b.rss() - before, 16l << 20) << "the server grew from refused bodies";
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
}

// A chunked body declares no total size, so the bridge can notice the excess only while the chunks
// come in.
TEST(Bridge, ChunkedBodyOverTheCapIsRefused) {
  Served b(Served::Env{{"QUARIVENT_BRIDGE_MAX_BODY_BYTES", "100000"}});
  int s = connect_to(b.port());
  ASSERT_GE(s, 0);
  send_all(s, "POST /ipc/shell_test_roundtrip HTTP/1.1\r\nHost: " + b.host() + "\r\nX-Quarivent-Token: " + b.token() +
                  "\r\nTransfer-Encoding: chunked\r\n\r\n");
  std::string got;
  // Ten chunks reach exactly the cap of 100,000 bytes and the eleventh passes it. Forty leave room
  // for data already on its way. The closing empty chunk is never sent, so the refusal has to come
  // in the middle of the body.
  for (int i = 0; i < 40 && !whole_answer(got); ++i) {
    // The size in front of a chunk is hexadecimal: 2710 is 10,000. The spaces are harmless filler,
    // as the size is refused before any parsing.
    if (!send_all(s, "2710\r\n" + std::string(10000, ' ') + "\r\n")) break;
    got += read_until(s, 20ms, whole_answer);
  }
  Answer a = parse_answer(got + read_until(s, 5s, whole_answer));
  EXPECT_EQ(a.status, 413);
  EXPECT_NE(a.body.find("(100000 bytes at most)"), std::string::npos) << a.body;
  close(s);
  // A body under the cap still goes through.
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
}

TEST(Bridge, ACallIsAnsweredWhileABigBodyIsStillArriving) {
  Served b;
  // 24 MiB is large enough to take many reads but well below the default cap, so the call must
  // succeed in the end.
  const std::string text(24u << 20, 'x');
  const std::string body = R"({"text":")" + text + R"(","count":0,"onItem":{"__channel__":1}})";
  int big = connect_to(b.port());
  ASSERT_GE(big, 0);
  const std::string request = post(b, "shell_test_roundtrip", body);
  const std::size_t half = request.size() / 2;
  ASSERT_TRUE(send_all(big, std::string_view(request).substr(0, half)));
  // Half the body is in; another call goes through before the rest is sent.
  Answer other = exchange(b.port(), post(b, "shell_test_roundtrip", kEcho));
  EXPECT_EQ(other.body, R"({"ok":{"echo":"x"},"sent":{"1":0}})");
  ASSERT_TRUE(send_all(big, std::string_view(request).substr(half)));
  Answer a = parse_answer(read_until(big, 60s, whole_answer));
  close(big);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body.substr(0, 16), R"({"ok":{"echo":"x)");
  // Checks the length instead of printing 24 MiB on a failure: the echoed text plus the same reply
  // with an empty echo.
  EXPECT_EQ(a.body.size(), text.size() + std::string(R"({"ok":{"echo":""},"sent":{"1":0}})").size());
}

TEST(Bridge, ACallIsAnsweredAfterElevenHundredIdleConnections) {
  // The limit raised here is the test's own, since it holds 1,100 sockets itself. The server sets
  // its limit to at most 1024 when it starts, so it could not keep that many connections open at
  // once.
  rlimit lim{};
  getrlimit(RLIMIT_NOFILE, &lim);
  if (lim.rlim_cur < 2048 && lim.rlim_max > lim.rlim_cur) {
    lim.rlim_cur = std::min<rlim_t>(lim.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &lim);
  }
  // Checks the limit asked for above, so a low hard limit shows up as this message and not as
  // failed connects.
  ASSERT_GE(lim.rlim_cur, 1200u) << "this test needs 1,200 descriptors";
  Served b;
  std::vector<int> idle;
  for (int i = 0; i < 1100; ++i) {
    int s = connect_to(b.port());
    if (s >= 0) idle.push_back(s);
  }
  // A connect succeeds once the handshake is done, whatever the server does with the connection
  // later.
  EXPECT_EQ(idle.size(), 1100u);
  Answer a = exchange(b.port(), post(b, "shell_test_roundtrip", kEcho));
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, R"({"ok":{"echo":"x"},"sent":{"1":0}})");
  // The server holds no more than its bound of them.
  EXPECT_LE(b.open_descriptors(), 256u + 64u);
  for (int s : idle) close(s);
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
  EXPECT_TRUE(b.alive());
}

TEST(Bridge, SlowHeadersAndBodiesAreCutOff) {
  // Both limits are 300 ms while the read below waits 10 s, so a close within that time comes from
  // the server's limits.
  Served b(Served::Env{{"QUARIVENT_BRIDGE_HEADER_TIMEOUT_MS", "300"}, {"QUARIVENT_BRIDGE_BODY_TIMEOUT_MS", "300"}});
  // The rows stall at three points: before any byte, inside the headers, and five bytes before the
  // end of the body.
  struct Case {
    const char* name;
    std::string sent;
  } cases[] = {
      {"nothing", ""},
      {"half the headers", "POST /ipc/shell_test_roundtrip HTTP/1.1\r\nHost: " + b.host() + "\r\n"},
      {"half the body",
       post(b, "shell_test_roundtrip", kEcho).substr(0, post(b, "shell_test_roundtrip", kEcho).size() - 5)},
  };
  for (const auto& c : cases) {
    int s = connect_to(b.port());
    ASSERT_GE(s, 0);
    send_all(s, c.sent);
    bool closed = false;
    // Reads on until the close; whether an answer is sent before it does not matter here.
    read_until(
        s, 10s, [](const std::string&) { return false; }, &closed);
    EXPECT_TRUE(closed) << c.name << ": the connection was kept";
    close(s);
  }
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
}

// The token travels in the address here, not in a header as for calls, because a browser's
// EventSource cannot set headers of its own.
std::string stream_request(const Served& b, const std::string& id) {
  return "GET /events?token=" + b.token() + "&stream=" + id + " HTTP/1.1\r\nHost: " + b.host() + "\r\n\r\n";
}

// A line that starts with a colon is a comment in an event stream, so the page sees no event from
// it. The headers can arrive in an earlier piece, hence the test for both parts.
bool has_first_event(const std::string& t) {
  return t.find("\r\n\r\n") != std::string::npos && t.find(": connected\n\n") != std::string::npos;
}

TEST(Bridge, EveryStreamOpenGetsItsFirstEventAndClosedOnesAreReleased) {
  Served b;
  // Settle the server's own descriptors first.
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
  // Taken after one finished call, so descriptors the server opens on first use are not counted as
  // leaks.
  const std::size_t base = b.open_descriptors();
  int got = 0;
  // Streams are opened one after another. One descriptor left behind by each would end near base +
  // 300.
  for (int i = 0; i < 300; ++i) {
    int s = connect_to(b.port());
    ASSERT_GE(s, 0);
    send_all(s, stream_request(b, "s" + std::to_string(i)));
    if (has_first_event(read_until(s, 5s, has_first_event))) ++got;
    close(s);
  }
  EXPECT_EQ(got, 300);
  std::size_t now = b.open_descriptors();
  // The server notices a closed client a little later, so it gets up to 50 × 50 ms = 2.5 s to
  // release the connections. Two descriptors of slack remain.
  for (int i = 0; i < 50 && now > base + 2; ++i) {
    std::this_thread::sleep_for(50ms);
    now = b.open_descriptors();
  }
  EXPECT_LE(now, base + 2) << "closed streams still hold their connections";
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
}

TEST(Bridge, ChannelItemsGoOnlyToTheCallersStream) {
  Served b;
  int mine = connect_to(b.port());
  int other = connect_to(b.port());
  send_all(mine, stream_request(b, "mine"));
  send_all(other, stream_request(b, "other"));
  // Waiting for both first events makes sure the streams are open before the call sends anything
  // to them.
  ASSERT_TRUE(has_first_event(read_until(mine, 5s, has_first_event)));
  ASSERT_TRUE(has_first_event(read_until(other, 5s, has_first_event)));
  // A count of 3 sends the items with index 0, 1 and 2 on channel 7. The stream header names the
  // stream they belong to.
  Answer a = exchange(b.port(), post(b, "shell_test_roundtrip", R"({"text":"t","count":3,"onItem":{"__channel__":7}})",
                                     "X-Quarivent-Stream: mine\r\n"));
  EXPECT_EQ(a.body, R"({"ok":{"echo":"t"},"sent":{"7":3}})");
  auto has_event = [](const std::string& t) { return t.find("shell-test-event") != std::string::npos; };
  // Waits for the event and the last item together, so their order does not matter.
  std::string m = read_until(
      mine, 5s, [&](const std::string& t) { return has_event(t) && t.find("\"index\":2") != std::string::npos; });
  std::string o = read_until(other, 5s, has_event);
  EXPECT_NE(m.find(R"(data: {"channel":7,"item":{"index":0}})"), std::string::npos) << m;
  EXPECT_NE(m.find(R"("index":2)"), std::string::npos) << m;
  EXPECT_TRUE(has_event(o)) << "events go to every stream";
  // The event proves that this stream is delivering, so the missing channel item is not just a
  // dead connection.
  EXPECT_EQ(o.find("\"channel\""), std::string::npos) << o;
  close(mine);
  close(other);
}

TEST(Bridge, AStreamThatFallsTooFarBehindIsDropped) {
  Served b(Served::Env{{"QUARIVENT_BRIDGE_STREAM_QUEUE_BYTES", "65536"}});
  // The small receive buffer makes unread data pile up at the server soon, instead of in this
  // socket.
  int lazy = connect_to(b.port(), 4096);
  send_all(lazy, stream_request(b, "lazy"));
  ASSERT_TRUE(has_first_event(read_until(lazy, 5s, has_first_event)));
  const long before = b.rss();
  // 40 calls of 10,000 items each: about 16 MB for a reader that reads nothing.
  for (int i = 0; i < 40; ++i) {
    Answer a =
        exchange(b.port(), post(b, "shell_test_roundtrip", R"({"text":"t","count":10000,"onItem":{"__channel__":1}})",
                                "X-Quarivent-Stream: lazy\r\n"));
    // The caller gets its answer as usual, even when the stream it names has been dropped.
    ASSERT_EQ(a.status, 200);
  }
  std::this_thread::sleep_for(200ms);
  // The allowance is several times the 65,536 bytes of the queue because resident memory also
  // moves with the calls themselves.
  EXPECT_LT(b.rss() - before, 48l << 20);
  bool closed = false;
  // The client reads for the first time since the opening event. It gets what was already on its
  // way and then the close.
  std::string rest = read_until(
      lazy, 20s, [](const std::string&) { return false; }, &closed);
  EXPECT_TRUE(closed) << "the stream was kept";
  // Fewer than 14 MiB of the roughly 16 MB sent shows that the stream was cut and not merely
  // delivered late.
  EXPECT_LT(rest.size(), 14u << 20) << "the stream got everything";
  close(lazy);
  EXPECT_EQ(exchange(b.port(), post(b, "shell_test_roundtrip", kEcho)).status, 200);
}

// The bridge ends each connection after its answer, so every answer says so:
// a client that reuses connections (HTTP/1.1's default) then opens a new one
// for its next call instead of writing into a closed socket.
TEST(Bridge, EveryAnswerSaysTheConnectionCloses) {
  Served b;
  const std::string host = "Host: " + b.host() + "\r\n";
  struct Case {
    const char* name;
    std::string request;
    int status;
  };
  // A command that fails still answers 200, with its error in the body; other codes are for
  // requests refused before a command runs.
  const Case cases[] = {
      {"a call", post(b, "shell_test_roundtrip", kEcho), 200},
      {"a call that fails", post(b, "no_such_command", "{}"), 200},
      {"the page", "GET / HTTP/1.1\r\n" + host + "\r\n", 200},
      {"a wrong method", "DELETE / HTTP/1.1\r\n" + host + "\r\n", 405},
      {"a stream without its token", "GET /events HTTP/1.1\r\n" + host + "\r\n", 403},
      {"a call without the token",
       "POST /ipc/shell_test_roundtrip HTTP/1.1\r\n" + host + "Content-Length: " + std::to_string(kEcho.size()) +
           "\r\n\r\n" + kEcho,
       403},
      {"a foreign host", "GET / HTTP/1.1\r\nHost: example.com\r\n\r\n", 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int s = connect_to(b.port());
    ASSERT_GE(s, 0);
    // Two calls written on one connection, as a pipelining client would.
    ASSERT_TRUE(send_all(s, c.request + c.request));
    bool closed = false;
    // Reads past the first answer up to the close, so a second answer would be caught in the text.
    const std::string got = read_until(
        s, 10s, [](const std::string&) { return false; }, &closed);
    close(s);
    Answer a = parse_answer(got);
    EXPECT_EQ(a.status, c.status);
    // parse_answer cuts the headers before the blank line, so the last header has no line break
    // after it; the pattern accepts the end of the text for that case.
    EXPECT_TRUE(std::regex_search(a.head, std::regex("\r\nConnection: close(\r\n|$)", std::regex::icase))) << a.head;
    EXPECT_TRUE(closed) << "the connection was kept open";
    // Exactly one answer: the second call is never answered on a closed connection.
    EXPECT_EQ(got.find("HTTP/1.1 ", 1), std::string::npos) << got.substr(0, 2000);
  }
  // The event stream, which ends its connection too.
  int s = connect_to(b.port());
  ASSERT_GE(s, 0);
  send_all(s, stream_request(b, "closing"));
  // A stream has no full length to wait for, so reading stops at the end of its headers. The blank
  // line is kept here, so the pattern below can ask for a line break.
  const std::string head =
      read_until(s, 5s, [](const std::string& t) { return t.find("\r\n\r\n") != std::string::npos; });
  close(s);
  EXPECT_TRUE(std::regex_search(head, std::regex("\r\nConnection: close\r\n", std::regex::icase))) << head;
}

TEST(Bridge, ListsAFolderForTheInPageChooserOnlyWithTheToken) {
  Served b;
  qv::test::TempDir d;
  std::filesystem::create_directories(d / "sub");
  std::ofstream(d / "one.fcs") << "FCS3.1";
  // %7C is the encoded form of "|", which may not stand unescaped in an address.
  const std::string command = "plugin:dialog%7Clist_directory";
  const std::string args = qv::dump_json(qv::Json{{"path", d.path().string()}});
  Answer a = exchange(b.port(), post(b, command, args));
  EXPECT_EQ(a.status, 200);
  qv::Json got = qv::Json::parse(a.body);
  EXPECT_EQ(got["ok"]["path"], d.path().string());
  // The order counts: the folder comes first although "one.fcs" sorts before "sub".
  EXPECT_EQ(got["ok"]["entries"],
            qv::Json::parse(R"([{"name":"sub","type":"folder"},{"name":"one.fcs","type":"file"}])"));

  Answer relative = exchange(b.port(), post(b, command, R"({"path":"sub"})"));
  // A relative path has no agreed starting folder, so it is refused even though a "sub" exists in
  // the folder listed above.
  EXPECT_EQ(relative.body, R"({"error":"Folder path must be absolute: sub"})");

  std::string no_token = "POST /ipc/" + command + " HTTP/1.1\r\nHost: " + b.host() +
                         "\r\nContent-Length: " + std::to_string(args.size()) + "\r\n\r\n" + args;
  Answer refused = exchange(b.port(), no_token);
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body, R"({"error":"Missing or wrong bridge token"})");
  std::string wrong = post(b, command, args);
  // Zeros of the same length keep the request's form intact, so the value of the token alone is
  // wrong.
  wrong.replace(wrong.find(b.token()), b.token().size(), std::string(b.token().size(), '0'));
  EXPECT_EQ(exchange(b.port(), wrong).status, 403);
}

TEST(Bridge, OptionalWhiteSpaceIsOnlySpacesAndTabs) {
  using qv::shell::trim_http_ows;
  EXPECT_EQ(trim_http_ows(" \t a b \t "), "a b");
  // Vertical tab and form feed stay, although isspace counts them as white space. That is what
  // makes the Host and Origin rows with such characters fail.
  EXPECT_EQ(trim_http_ows("\va\f"), "\va\f");
  EXPECT_EQ(trim_http_ows(""), "");
}

}  // namespace
