#include "app/net/http_client.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <fstream>
#include <thread>

#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_authority.hpp"
#include "tests/support/test_env.hpp"

namespace qv::net {
namespace {

using test::LoopbackServer;
using test::ScriptedReply;

HttpResponse expect_response(const HttpResult& r) {
  if (const auto* f = std::get_if<HttpFailure>(&r)) {
    ADD_FAILURE() << "failed: " << f->text;
    return {};
  }
  return std::get<HttpResponse>(r);
}

TEST(HttpClient, SendsTheRequestAsGivenAndReadsStatusHeadersAndBody) {
  LoopbackServer server;
  server.queue({201, {{"X-Reply", " spaced "}}, {"{\"a\":", "1}"}});
  HttpRequest req;
  req.url = server.origin() + "/v1/messages?x=1";
  req.headers = {{"x-api-key", "k"}, {"content-type", "application/json"}};
  req.body = std::string(200'000, 'b');
  HttpResponse res = expect_response(send(req));
  EXPECT_EQ(res.status, 201);
  EXPECT_EQ(res.body, "{\"a\":1}");
  EXPECT_EQ(res.header("X-REPLY"), "spaced");
  auto got = server.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].target, "/v1/messages?x=1");
  EXPECT_EQ(got[0].header("x-api-key"), "k");
  EXPECT_EQ(got[0].header("expect"), "");
  EXPECT_EQ(got[0].body.size(), 200'000u);
}

TEST(HttpClient, StreamsPiecesAsTheyArriveAndStopsWhenAsked) {
  LoopbackServer server;
  server.queue(
      {200, {{"content-type", "text/event-stream"}}, {"one\n", "two\n", "three\n"}, {}, std::chrono::milliseconds(30)});
  server.queue({200, {{"content-type", "text/event-stream"}}, {"a", "b", "c"}, {}, std::chrono::milliseconds(30)});
  HttpRequest req;
  req.method = "GET";
  req.url = server.origin() + "/s";
  req.timeouts = default_timeouts(true);
  long head_status = 0;
  std::string got;
  int pieces = 0;
  auto r = send_streamed(
      req, [&](const HttpResponse& h) { head_status = h.status; },
      [&](std::string_view p) {
        got += p;
        ++pieces;
        return true;
      });
  expect_response(r);
  EXPECT_EQ(head_status, 200);
  EXPECT_EQ(got, "one\ntwo\nthree\n");
  EXPECT_GE(pieces, 2);
  std::string first;
  auto stopped = send_streamed(req, {}, [&](std::string_view p) {
    first += p;
    return false;
  });
  EXPECT_TRUE(std::holds_alternative<HttpResponse>(stopped));
  EXPECT_EQ(first, "a");
}

TEST(HttpClient, TimeOutsEndStalledCallsWithTheLibrarysWords) {
  LoopbackServer server;
  server.queue({200, {}, {"late"}, std::chrono::milliseconds(2500)});
  HttpRequest req;
  req.method = "GET";
  req.url = server.origin() + "/slow";
  req.timeouts.whole = std::chrono::milliseconds(300);
  auto r = send(req);
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(r));
  EXPECT_TRUE(std::get<HttpFailure>(r).timed_out);
  EXPECT_NE(std::get<HttpFailure>(r).text.find("imed out"), std::string::npos) << std::get<HttpFailure>(r).text;

  server.queue({200, {}, {"x", "y"}, {}, std::chrono::milliseconds(2500)});
  req.timeouts = {std::chrono::milliseconds(1000), std::chrono::milliseconds(0), std::chrono::milliseconds(1000)};
  auto s = send_streamed(req, {}, [](std::string_view) { return true; });
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(s));
  EXPECT_TRUE(std::get<HttpFailure>(s).timed_out);
}

TEST(HttpClient, AbortScopeStopsTransfersOfItsThreadOnly) {
  LoopbackServer server;
  server.queue({200, {}, {"late"}, std::chrono::milliseconds(2500)});
  server.queue({200, {}, {"on time"}});
  HttpRequest req;
  req.method = "GET";
  req.url = server.origin() + "/slow";
  auto start = std::chrono::steady_clock::now();
  {
    TransferAbortScope scope([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(200); });
    auto r = send(req);
    ASSERT_TRUE(std::holds_alternative<HttpFailure>(r));
    EXPECT_TRUE(std::get<HttpFailure>(r).aborted);
    EXPECT_FALSE(std::get<HttpFailure>(r).timed_out);
    // Stopped by the callback, long before the reply would have come.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    // Another thread's transfer is not asked.
    HttpResult other;
    std::thread([&] { other = send(req); }).join();
    EXPECT_EQ(expect_response(other).body, "on time");
  }
  server.queue({200, {}, {"after"}});
  EXPECT_EQ(expect_response(send(req)).body, "after");
}

TEST(HttpClient, RefusedConnectionIsAFailureNotAStatus) {
  int port;
  {
    LoopbackServer gone;
    port = gone.port();
  }
  HttpRequest req;
  req.url = "http://127.0.0.1:" + std::to_string(port) + "/";
  auto r = send(req);
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(r));
  EXPECT_FALSE(std::get<HttpFailure>(r).text.empty());
}

TEST(HttpClient, LoopbackIgnoresTheEnvironmentsProxy) {
  LoopbackServer server;
  server.queue({200, {}, {"direct"}});
  ::setenv("http_proxy", "http://127.0.0.1:9", 1);
  ::setenv("no_proxy", "example.org", 1);
  HttpRequest req;
  req.method = "GET";
  req.url = server.origin() + "/";
  auto r = send(req);
  ::unsetenv("http_proxy");
  ::unsetenv("no_proxy");
  EXPECT_EQ(expect_response(r).body, "direct");
}

TEST(HttpClient, TlsTrustsOnlyTheConfiguredAuthority) {
  const test::TestAuthority tls;
  LoopbackServer server(tls.server_cert, tls.server_key);
  server.queue({200, {}, {"secure"}});
  HttpRequest req;
  req.method = "GET";
  req.url = server.origin() + "/";

  ::setenv("QUARIVENT_CA_BUNDLE", tls.ca.c_str(), 1);
  auto trusted = send(req);
  ::setenv("QUARIVENT_CA_BUNDLE", tls.other.c_str(), 1);
  auto untrusted = send(req);
  ::unsetenv("QUARIVENT_CA_BUNDLE");
  EXPECT_EQ(expect_response(trusted).body, "secure");
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(untrusted));
  EXPECT_NE(std::get<HttpFailure>(untrusted).text.find("certificate"), std::string::npos)
      << std::get<HttpFailure>(untrusted).text;
}

TEST(HttpClient, ReasonPhrasesHeaderSafetyAndOriginOverride) {
  EXPECT_EQ(reason_phrase(429), "Too Many Requests");
  EXPECT_EQ(reason_phrase(401), "Unauthorized");
  EXPECT_EQ(reason_phrase(529), "<unknown status code>");
  EXPECT_TRUE(header_value_safe("Bearer abc\tdef"));
  EXPECT_FALSE(header_value_safe("abc\r\nX-Evil: 1"));
  EXPECT_FALSE(header_value_safe(std::string("a\0b", 3)));
  EXPECT_EQ(provider_url("https://api.example.com/v1/messages"), "https://api.example.com/v1/messages");
  ::setenv("QUARIVENT_AI_ORIGIN_OVERRIDE", "http://127.0.0.1:5/", 1);
  EXPECT_EQ(provider_url("https://api.example.com/v1/messages"), "http://127.0.0.1:5/v1/messages");
  EXPECT_EQ(provider_url("https://bedrock-runtime.us-east-1.amazonaws.com/model/x/converse"),
            "http://127.0.0.1:5/model/x/converse");
  ::unsetenv("QUARIVENT_AI_ORIGIN_OVERRIDE");
}

// `n` zero bytes, gzip-compressed: a small body that decodes to a lot.
std::string gzip_of_zeros(std::size_t n) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::string zeros(1 << 20, '\0'), out;
  std::vector<unsigned char> buf(1 << 16);
  for (std::size_t left = n; left > 0;) {
    std::size_t take = std::min(left, zeros.size());
    left -= take;
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(take);
    do {
      z.next_out = buf.data();
      z.avail_out = static_cast<uInt>(buf.size());
      deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      out.append(reinterpret_cast<char*>(buf.data()), buf.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

// Bodies read whole are bounded after decoding; the failure names the limit.
TEST(HttpClient, RepliesReadWholeStopAtTheLimitEvenWhenCompressed) {
  EXPECT_EQ(default_max_reply_bytes(), 64u << 20);
  {
    test::ScopedEnv env("QUARIVENT_HTTP_MAX_REPLY_BYTES", "1000");
    EXPECT_EQ(default_max_reply_bytes(), 1000u);
  }
  const std::string bomb = gzip_of_zeros(std::size_t{200} << 20);
  ASSERT_LT(bomb.size(), 1u << 20);
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::uint64_t limit;
    std::string failure;  // "" when the body comes back whole
  };
  std::vector<Case> cases{
      {"at the limit", {200, {}, {std::string(1000, 'a')}}, 1000, ""},
      {"one byte more",
       {200, {}, {std::string(1001, 'a')}},
       1000,
       "the reply is larger than the limit of 1000 bytes, set by QUARIVENT_HTTP_MAX_REPLY_BYTES"},
      {"gzip bomb",
       {200, {{"Content-Encoding", "gzip"}}, {bomb}},
       default_max_reply_bytes(),
       "the reply is larger than the limit of 64 MiB (67108864 bytes), set by QUARIVENT_HTTP_MAX_REPLY_BYTES"},
      {"error status",
       {500, {}, {std::string(5000, 'e')}},
       1000,
       "the reply is larger than the limit of 1000 bytes, set by QUARIVENT_HTTP_MAX_REPLY_BYTES"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server;
    server.queue(c.reply);
    HttpRequest req;
    req.url = server.origin() + "/v1/messages";
    req.max_reply_bytes = c.limit;
    HttpResult r = send(req);
    if (c.failure.empty()) {
      EXPECT_EQ(expect_response(r).body.size(), c.limit);
    } else {
      ASSERT_TRUE(std::holds_alternative<HttpFailure>(r));
      EXPECT_EQ(std::get<HttpFailure>(r).text, c.failure);
    }
  }
}

}  // namespace
}  // namespace qv::net
