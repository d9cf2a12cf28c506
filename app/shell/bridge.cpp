#include "app/shell/bridge.hpp"

#include <gio/gio.h>
#include <libsoup/soup.h>
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/shell/directory_listing.hpp"
#include "app/shell/page_call.hpp"
#include "app/shell/shell_ops.hpp"

namespace qv::shell {

namespace {

constexpr const char* kInitPath = "/__quarivent/init.js";
constexpr const char* kBodyKey = "quarivent-body";
// A refused request's body is drained for this long (and this much) after
// the answer, so the client reads the answer rather than a reset.
constexpr guint kLingerMs = 2000;
constexpr std::size_t kLingerBytes = 16u << 20;

bool equal_const_time(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

bool valid_stream_id(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    if (!g_ascii_isalnum(c) && c != '-' && c != '_') return false;
  }
  return true;
}

class BridgeHost : public ShellHost {
 public:
  ShellKind kind() const override { return ShellKind::Bridge; }
  bool host_operation(std::string_view op, const Json& args, std::function<void(CallResult)> done) override {
    CallResult r;
    if (op == "dialog|list_directory") {
      // The in-page file chooser's only view of the disk: names and types.
      const std::string path = args.is_object() && args.contains("path") && args["path"].is_string()
                                   ? args["path"].get<std::string>()
                                   : std::string();
      try {
        r.value = list_directory(path);
        r.ok = true;
      } catch (const std::exception& e) {
        r.error = e.what();
      }
      done(std::move(r));
      return true;
    }
    if (op.substr(0, 7) == "window|" || op.substr(0, 8) == "webview|") {
      // The browser tab is the window; the page handles title and close itself.
      r.ok = true;
      r.value = nullptr;
      done(std::move(r));
      return true;
    }
    if (op.substr(0, 7) == "dialog|") {
      r.error = "Native dialogs are not available on the loopback bridge";
    } else if (op == "shell|open") {
      r.error = "The loopback bridge opens no links itself";
    } else if (op == "process|restart") {
      r.error = "Restart is not available on the loopback bridge";
    } else {
      return false;
    }
    done(std::move(r));
    return true;
  }
};

std::string address_text(GSocketAddress* a) {
  if (!a || !G_IS_INET_SOCKET_ADDRESS(a)) return {};
  GInetSocketAddress* in = G_INET_SOCKET_ADDRESS(a);
  gchar* ip = g_inet_address_to_string(g_inet_socket_address_get_address(in));
  std::string s = std::string(ip) + ":" + std::to_string(g_inet_socket_address_get_port(in));
  g_free(ip);
  return s;
}

std::string client_of(GSocketAddress* a) {
  if (!a || !G_IS_INET_SOCKET_ADDRESS(a)) return {};
  gchar* ip = g_inet_address_to_string(g_inet_socket_address_get_address(G_INET_SOCKET_ADDRESS(a)));
  std::string s = ip;
  g_free(ip);
  return s;
}

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  unsigned long long n = std::strtoull(v, &end, 10);
  if (!end || *end || n == 0) return fallback;
  return n;
}

GBytes* bytes_of(std::string text) {
  auto* s = new std::string(std::move(text));
  return g_bytes_new_with_free_func(
      s->data(), s->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, s);
}

}  // namespace

BridgeLimits BridgeLimits::from_environment() {
  BridgeLimits l;
  l.max_connections = env_number("QUARIVENT_BRIDGE_MAX_CONNECTIONS", l.max_connections);
  l.max_per_client = env_number("QUARIVENT_BRIDGE_MAX_PER_CLIENT", l.max_per_client);
  l.reserve = env_number("QUARIVENT_BRIDGE_RESERVE", l.reserve);
  l.max_streams = env_number("QUARIVENT_BRIDGE_MAX_STREAMS", l.max_streams);
  l.max_body_bytes = env_number("QUARIVENT_BRIDGE_MAX_BODY_BYTES", l.max_body_bytes);
  l.stream_queue_bytes = env_number("QUARIVENT_BRIDGE_STREAM_QUEUE_BYTES", l.stream_queue_bytes);
  l.header_timeout_ms = static_cast<unsigned>(env_number("QUARIVENT_BRIDGE_HEADER_TIMEOUT_MS", l.header_timeout_ms));
  l.body_timeout_ms = static_cast<unsigned>(env_number("QUARIVENT_BRIDGE_BODY_TIMEOUT_MS", l.body_timeout_ms));
  l.stream_ping_ms = static_cast<unsigned>(env_number("QUARIVENT_BRIDGE_STREAM_PING_MS", l.stream_ping_ms));
  if (l.reserve >= l.max_connections) l.reserve = l.max_connections / 2;
  return l;
}

std::string_view trim_http_ows(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

struct Bridge::Impl : public EventSink, public std::enable_shared_from_this<Bridge::Impl> {
  // What a connection is doing, for its deadline and whether it may be closed
  // to make room.
  enum class State { Idle, Body, Busy, Stream, Closing };

  struct Conn {
    GSocketConnection* stream = nullptr;  // weak: libsoup owns it
    GSocket* socket = nullptr;            // weak, alive with `stream`
    std::string client;
    std::uint64_t serial = 0;  // acceptance order: lower is older
    State state = State::Idle;
    gint64 deadline = 0;  // monotonic microseconds; 0: none
  };

  struct Stream {
    SoupServerMessage* msg;
    std::string id;       // the page's stream id; may be empty
    std::string address;  // its connection
    std::size_t queued = 0;
  };

  const AssetTable& assets;
  const AppConfig& config;
  BridgeOptions options;
  const BridgeLimits& limits = options.limits;
  SoupServer* server = nullptr;
  GSocket* listener = nullptr;
  GSource* accept_source = nullptr;
  guint accept_retry = 0;
  guint sweep_timer = 0;
  guint ping_timer = 0;
  unsigned port = 0;
  std::uint64_t next_serial = 1;
  std::map<std::string, Conn> conns;  // by remote address, main thread only
  std::vector<Stream> streams;        // main thread only
  std::shared_ptr<BridgeHost> host = std::make_shared<BridgeHost>();

  Impl(const AssetTable& a, const AppConfig& c, BridgeOptions o) : assets(a), config(c), options(std::move(o)) {}

  ~Impl() {
    if (sweep_timer) g_source_remove(sweep_timer);
    if (ping_timer) g_source_remove(ping_timer);
    if (accept_retry) g_source_remove(accept_retry);
    if (accept_source) {
      g_source_destroy(accept_source);
      g_source_unref(accept_source);
    }
    if (listener) {
      g_socket_close(listener, nullptr);
      g_object_unref(listener);
    }
  }

  // ---- events and channel items ------------------------------------------

  // Runs on any thread; the streams are written on the main thread.
  void emit(std::string_view event, const Json& payload) override {
    Json msg = Json::object();
    msg["event"] = std::string(event);
    msg["payload"] = payload;
    send_to_streams(dump_json(msg), std::nullopt);
  }

  // To every stream, or only to those with the page's stream id.
  void send_to_streams(std::string text, std::optional<std::string> stream_id) {
    std::weak_ptr<Impl> weak = weak_from_this();
    post_to_main([weak, text = std::move(text), stream_id = std::move(stream_id)] {
      auto self = weak.lock();
      if (!self) return;
      std::string chunk = "data: " + text + "\n\n";
      std::vector<SoupServerMessage*> behind;
      for (Stream& s : self->streams) {
        if (stream_id && s.id != *stream_id) continue;
        if (s.queued + chunk.size() > self->limits.stream_queue_bytes) {
          behind.push_back(s.msg);
          continue;
        }
        s.queued += chunk.size();
        soup_message_body_append(soup_server_message_get_response_body(s.msg), SOUP_MEMORY_COPY, chunk.data(),
                                 chunk.size());
        soup_server_message_unpause(s.msg);
      }
      // A stream this far behind reads nothing: drop it (the page opens a new one).
      for (SoupServerMessage* m : behind) self->drop_stream(m);
    });
  }

  Stream* find_stream(SoupServerMessage* m) {
    for (Stream& s : streams) {
      if (s.msg == m) return &s;
    }
    return nullptr;
  }

  void drop_stream(SoupServerMessage* m) {
    Stream* s = find_stream(m);
    if (!s) return;
    close_connection(s->address);
    // A paused stream notices only when it writes.
    static const char bye[] = ": closed\n\n";
    soup_message_body_append(soup_server_message_get_response_body(m), SOUP_MEMORY_STATIC, bye, sizeof bye - 1);
    soup_server_message_unpause(m);
  }

  void forget_stream(SoupServerMessage* m) {
    for (auto it = streams.begin(); it != streams.end(); ++it) {
      if (it->msg == m) {
        g_signal_handlers_disconnect_by_data(m, this);
        streams.erase(it);
        g_object_unref(m);
        return;
      }
    }
  }

  // ---- connections ---------------------------------------------------------

  static gint64 now() { return g_get_monotonic_time(); }

  Conn* conn_of(SoupServerMessage* msg) {
    auto it = conns.find(address_text(soup_server_message_get_remote_address(msg)));
    return it == conns.end() ? nullptr : &it->second;
  }

  void set_state(SoupServerMessage* msg, State s, unsigned timeout_ms) {
    if (Conn* c = conn_of(msg)) {
      if (c->state == State::Closing) return;
      c->state = s;
      c->deadline = timeout_ms ? now() + static_cast<gint64>(timeout_ms) * 1000 : 0;
    }
  }

  // Ends a connection from under libsoup: its reads and writes fail and it lets go.
  void close_connection(const std::string& address) {
    auto it = conns.find(address);
    if (it == conns.end() || it->second.state == State::Closing) return;
    it->second.state = State::Closing;
    it->second.deadline = 0;
    g_socket_shutdown(it->second.socket, TRUE, TRUE, nullptr);
  }

  std::size_t open_count(const std::string* client) const {
    std::size_t n = 0;
    for (const auto& [a, c] : conns) {
      if (c.state != State::Closing && (!client || c.client == *client)) ++n;
    }
    return n;
  }

  // Closes the oldest idle connection (of `client`, when given); false when none is idle.
  bool close_oldest_idle(const std::string* client) {
    const std::string* oldest = nullptr;
    std::uint64_t serial = 0;
    for (const auto& [a, c] : conns) {
      if (c.state != State::Idle || (client && c.client != *client)) continue;
      if (!oldest || c.serial < serial) {
        oldest = &a;
        serial = c.serial;
      }
    }
    if (!oldest) return false;
    close_connection(*oldest);
    return true;
  }

  static void conn_gone(gpointer data, GObject* where) {
    auto* weak = static_cast<std::weak_ptr<Impl>*>(data);
    if (auto self = weak->lock()) {
      for (auto it = self->conns.begin(); it != self->conns.end(); ++it) {
        if (G_OBJECT(it->second.stream) == where) {
          self->conns.erase(it);
          break;
        }
      }
    }
    delete weak;
  }

  // A connection refused at the door: told why in a few bytes, then closed.
  static void refuse_socket(GSocket* s, const char* status_line, const std::string& text) {
    std::string r = std::string("HTTP/1.1 ") + status_line + "\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                    "Content-Length: " + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    g_socket_set_blocking(s, FALSE);
    g_socket_send(s, r.data(), r.size(), nullptr, nullptr);
    g_socket_close(s, nullptr);
  }

  void accept_one(GSocket* s) {
    GSocketAddress* remote = g_socket_get_remote_address(s, nullptr);
    GSocketAddress* local = g_socket_get_local_address(s, nullptr);
    if (!remote || !local) {
      if (remote) g_object_unref(remote);
      if (local) g_object_unref(local);
      g_socket_close(s, nullptr);
      return;
    }
    const std::string client = client_of(remote);
    // Room first: idle connections beyond the limits go, oldest first.
    while (open_count(&client) + 1 > limits.max_per_client && close_oldest_idle(&client)) {
    }
    while (open_count(nullptr) + 1 > limits.max_connections - limits.reserve && close_oldest_idle(nullptr)) {
    }
    if (open_count(&client) + 1 > limits.max_per_client || open_count(nullptr) + 1 > limits.max_connections) {
      refuse_socket(s, "503 Service Unavailable", "Too many connections to the bridge; try again shortly");
      g_object_unref(remote);
      g_object_unref(local);
      return;
    }
    GSocketConnection* stream = g_socket_connection_factory_create_connection(s);
    Conn c;
    c.stream = stream;
    c.socket = s;
    c.client = client;
    c.serial = next_serial++;
    c.deadline = now() + static_cast<gint64>(limits.header_timeout_ms) * 1000;
    const std::string address = address_text(remote);
    conns[address] = c;
    g_object_weak_ref(G_OBJECT(stream), conn_gone, new std::weak_ptr<Impl>(weak_from_this()));
    GError* err = nullptr;
    if (!soup_server_accept_iostream(server, G_IO_STREAM(stream), local, remote, &err)) {
      if (err) g_error_free(err);
      g_io_stream_close(G_IO_STREAM(stream), nullptr, nullptr);
    }
    g_object_unref(stream);  // libsoup holds it now
    g_object_unref(remote);
    g_object_unref(local);
  }

  // Accepts what is waiting. Out of descriptors, it frees an idle one and
  // listens again shortly: the listening socket is never given up.
  gboolean on_acceptable() {
    for (int i = 0; i < 64; ++i) {
      GError* err = nullptr;
      GSocket* s = g_socket_accept(listener, nullptr, &err);
      if (s) {
        accept_one(s);
        g_object_unref(s);
        continue;
      }
      const bool would_block = g_error_matches(err, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK);
      g_error_free(err);
      if (would_block) return G_SOURCE_CONTINUE;
      // Out of descriptors (or another passing failure): pause, so the loop
      // does not spin on a socket it cannot accept from.
      close_oldest_idle(nullptr);
      pause_accepting(100);
      return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
  }

  void watch_listener() {
    accept_source = g_socket_create_source(listener, G_IO_IN, nullptr);
    g_source_set_callback(accept_source, G_SOURCE_FUNC(+[](GSocket*, GIOCondition, gpointer d) -> gboolean {
                            return static_cast<Impl*>(d)->on_acceptable();
                          }),
                          this, nullptr);
    g_source_attach(accept_source, nullptr);
  }

  void pause_accepting(guint ms) {
    if (accept_source) {
      g_source_destroy(accept_source);
      g_source_unref(accept_source);
      accept_source = nullptr;
    }
    accept_retry = g_timeout_add(
        ms,
        +[](gpointer d) -> gboolean {
          auto* self = static_cast<Impl*>(d);
          self->accept_retry = 0;
          self->watch_listener();
          return G_SOURCE_REMOVE;
        },
        this);
  }

  // Connections past their header or body deadline are closed.
  void sweep() {
    const gint64 t = now();
    std::vector<std::string> late;
    for (const auto& [a, c] : conns) {
      if (c.deadline && c.deadline < t && (c.state == State::Idle || c.state == State::Body)) late.push_back(a);
    }
    for (const auto& a : late) close_connection(a);
  }

  void ping_streams() {
    static const char ping[] = ": ping\n\n";
    for (Stream& s : streams) {
      s.queued += sizeof ping - 1;
      soup_message_body_append(soup_server_message_get_response_body(s.msg), SOUP_MEMORY_STATIC, ping, sizeof ping - 1);
      soup_server_message_unpause(s.msg);
    }
  }

  // ---- requests ------------------------------------------------------------

  bool host_ok(SoupServerMessage* msg) {
    SoupMessageHeaders* h = soup_server_message_get_request_headers(msg);
    const char* host_h = soup_message_headers_get_one(h, "Host");
    const std::string p = std::to_string(port);
    if (!host_h) return false;
    std::string_view hv = trim_http_ows(host_h);
    if (hv != "127.0.0.1:" + p && hv != "localhost:" + p) return false;
    if (const char* origin = soup_message_headers_get_one(h, "Origin")) {
      std::string_view o = trim_http_ows(origin);
      if (o != "http://127.0.0.1:" + p && o != "http://localhost:" + p) return false;
    }
    return true;
  }

  // Every answer says the connection ends with it, as it does: a client
  // that reuses connections then opens a new one rather than writing into
  // a closed one.
  static void say_closing(SoupServerMessage* msg) {
    soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Connection", "close");
  }

  static void respond(SoupServerMessage* msg, guint status, const std::string& type, std::string body) {
    soup_server_message_set_status(msg, status, nullptr);
    say_closing(msg);
    SoupMessageHeaders* h = soup_server_message_get_response_headers(msg);
    soup_message_headers_replace(h, "Cache-Control", "no-store");
    soup_message_headers_replace(h, "X-Content-Type-Options", "nosniff");
    soup_message_headers_replace(h, "Content-Type", type.c_str());
    GBytes* b = bytes_of(std::move(body));
    SoupMessageBody* rb = soup_server_message_get_response_body(msg);
    soup_message_body_truncate(rb);
    soup_message_body_append_bytes(rb, b);
    g_bytes_unref(b);
  }

  // Refuses a request from its headers: the answer is written at once and the
  // connection closed, whatever body may follow (it is drained briefly, never kept).
  void refuse_early(SoupServerMessage* msg, guint status, const std::string& type, const std::string& text) {
    Conn* c = conn_of(msg);
    if (!c) {
      respond(msg, status, type, text);
      return;
    }
    c->state = State::Closing;
    c->deadline = 0;
    GSocket* s = G_SOCKET(g_object_ref(c->socket));
    GIOStream* stolen = soup_server_message_steal_connection(msg);
    std::string r = "HTTP/1.1 " + std::to_string(status) + " " + soup_status_get_phrase(status) +
                    "\r\nContent-Type: " + type + "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff" +
                    "\r\nContent-Length: " + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    linger_close(s, stolen, std::move(r));
  }

  // Writes the answer, stops writing, then reads and drops what the client
  // still sends for a short while, so it sees the answer rather than a reset.
  static void linger_close(GSocket* s, GIOStream* stolen, std::string answer) {
    struct Linger {
      GSocket* socket;
      GIOStream* stream;
      std::size_t drained;
      gint64 until;
    };
    g_socket_set_blocking(s, FALSE);
    // A fresh connection's send buffer holds a short answer whole.
    g_socket_send(s, answer.data(), answer.size(), nullptr, nullptr);
    g_socket_shutdown(s, FALSE, TRUE, nullptr);
    auto* l = new Linger{s, stolen, 0, g_get_monotonic_time() + static_cast<gint64>(kLingerMs) * 1000};
    GSource* src = g_socket_create_source(s, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), nullptr);
    g_source_set_ready_time(src, l->until);
    g_source_set_callback(src, G_SOURCE_FUNC(+[](GSocket* sock, GIOCondition cond, gpointer d) -> gboolean {
                            auto* l = static_cast<Linger*>(d);
                            bool done = g_get_monotonic_time() >= l->until || (cond & (G_IO_HUP | G_IO_ERR));
                            if (!done && (cond & G_IO_IN)) {
                              char buf[65536];
                              gssize n = g_socket_receive(sock, buf, sizeof buf, nullptr, nullptr);
                              if (n > 0) l->drained += static_cast<std::size_t>(n);
                              if (n == 0 || l->drained > kLingerBytes) done = true;
                            }
                            if (!done) return G_SOURCE_CONTINUE;
                            g_socket_close(sock, nullptr);
                            if (l->stream) {
                              g_io_stream_close(l->stream, nullptr, nullptr);
                              g_object_unref(l->stream);
                            }
                            g_object_unref(l->socket);
                            delete l;
                            return G_SOURCE_REMOVE;
                          }),
                          l, nullptr);
    g_source_attach(src, nullptr);
    g_source_unref(src);
  }

  void serve_page(SoupServerMessage* msg, const char* path) {
    if (std::string_view(path) == kInitPath) {
      respond(msg, 200, "text/javascript; charset=utf-8",
              options.init_script + "\nwindow.__QUARIVENT_SHELL__ = \"bridge\";\n" +
                  (options.test_mode ? "window.__QUARIVENT_TEST__ = true;\n" : ""));
      return;
    }
    auto a = serve_asset(assets, config, path);
    if (!a) {
      respond(msg, 404, "text/plain; charset=utf-8", "Not found");
      return;
    }
    if (a->csp) {
      a->body = inject_init_script_tag(a->body, kInitPath);
      soup_message_headers_replace(soup_server_message_get_response_headers(msg), "Content-Security-Policy",
                                   a->csp->c_str());
    }
    respond(msg, 200, a->content_type, std::move(a->body));
  }

  // Notices a stream's client going away at once, not at the next ping.
  GSource* watch_peer(const std::string& address) {
    auto it = conns.find(address);
    if (it == conns.end()) return nullptr;
    GSource* src =
        g_socket_create_source(it->second.socket, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), nullptr);
    struct Ctx {
      std::weak_ptr<Impl> self;
      std::string address;
    };
    g_source_set_callback(src, G_SOURCE_FUNC(+[](GSocket* s, GIOCondition, gpointer d) -> gboolean {
                            auto* c = static_cast<Ctx*>(d);
                            char b;
                            gssize n = g_socket_receive_with_blocking(s, &b, 1, FALSE, nullptr, nullptr);
                            // Bytes from the page on its stream are not expected; leave them be.
                            if (n > 0) return G_SOURCE_REMOVE;
                            if (n < 0 && g_socket_condition_check(s, G_IO_HUP) == 0) return G_SOURCE_CONTINUE;
                            if (auto self = c->self.lock()) {
                              for (Stream& st : self->streams) {
                                if (st.address == c->address) {
                                  self->drop_stream(st.msg);
                                  break;
                                }
                              }
                            }
                            return G_SOURCE_REMOVE;
                          }),
                          new Ctx{weak_from_this(), address}, [](gpointer d) { delete static_cast<Ctx*>(d); });
    g_source_attach(src, nullptr);
    return src;
  }

  void open_stream(SoupServerMessage* msg, std::string id) {
    // The oldest streams make room: a page reconnects its own at once.
    while (streams.size() >= limits.max_streams) {
      SoupServerMessage* oldest = streams.front().msg;
      drop_stream(oldest);
      forget_stream(oldest);
    }
    soup_server_message_set_status(msg, 200, nullptr);
    SoupMessageHeaders* h = soup_server_message_get_response_headers(msg);
    soup_message_headers_replace(h, "Content-Type", "text/event-stream");
    soup_message_headers_replace(h, "Cache-Control", "no-store");
    say_closing(msg);
    soup_message_headers_set_encoding(h, SOUP_ENCODING_CHUNKED);
    SoupMessageBody* body = soup_server_message_get_response_body(msg);
    soup_message_body_set_accumulate(body, FALSE);
    static const char hello[] = ": connected\n\n";
    soup_message_body_append(body, SOUP_MEMORY_STATIC, hello, sizeof hello - 1);
    set_state(msg, State::Stream, 0);
    const std::string address = address_text(soup_server_message_get_remote_address(msg));
    streams.push_back(Stream{msg, std::move(id), address, sizeof hello - 1});
    g_object_ref(msg);
    GSource* watch = watch_peer(address);
    g_object_set_data_full(G_OBJECT(msg), "quarivent-peer-watch", watch, [](gpointer s) {
      if (s) {
        g_source_destroy(static_cast<GSource*>(s));
        g_source_unref(static_cast<GSource*>(s));
      }
    });
    g_signal_connect(msg, "wrote-body-data", G_CALLBACK(+[](SoupServerMessage* m, guint n, gpointer data) {
                       if (Stream* s = static_cast<Impl*>(data)->find_stream(m))
                         s->queued -= std::min<std::size_t>(s->queued, n);
                     }),
                     this);
    g_signal_connect(msg, "finished", G_CALLBACK(+[](SoupServerMessage* m, gpointer data) {
                       g_object_set_data(G_OBJECT(m), "quarivent-peer-watch", nullptr);
                       static_cast<Impl*>(data)->forget_stream(m);
                     }),
                     this);
  }

  static std::string& body_of(SoupServerMessage* msg) {
    auto* b = static_cast<std::string*>(g_object_get_data(G_OBJECT(msg), kBodyKey));
    if (!b) {
      b = new std::string;
      g_object_set_data_full(G_OBJECT(msg), kBodyKey, b, [](gpointer p) { delete static_cast<std::string*>(p); });
    }
    return *b;
  }

  std::string too_large_text() const {
    return dump_json(Json{{"error", "The call's arguments are larger than the bridge accepts (" +
                                        std::to_string(limits.max_body_bytes) + " bytes at most)"}});
  }

  // Runs once the headers are in, before any body is read.
  void early(SoupServerMessage* msg, const char* path) {
    set_state(msg, State::Body, limits.body_timeout_ms);
    if (!host_ok(msg)) {
      refuse_early(msg, 403, "text/plain; charset=utf-8", "Forbidden");
      return;
    }
    std::string_view p(path);
    if (p.substr(0, 5) != "/ipc/") return;
    if (std::string_view(soup_server_message_get_method(msg)) != "POST") {
      refuse_early(msg, 405, "text/plain; charset=utf-8", "Method not allowed");
      return;
    }
    SoupMessageHeaders* h = soup_server_message_get_request_headers(msg);
    const char* tok = soup_message_headers_get_one(h, "X-Quarivent-Token");
    if (!tok || !equal_const_time(tok, options.token)) {
      refuse_early(msg, 403, "application/json", dump_json(Json{{"error", "Missing or wrong bridge token"}}));
      return;
    }
    if (soup_message_headers_get_encoding(h) == SOUP_ENCODING_CONTENT_LENGTH &&
        static_cast<std::uint64_t>(soup_message_headers_get_content_length(h)) > limits.max_body_bytes) {
      refuse_early(msg, 413, "application/json", too_large_text());
      return;
    }
    // The body is gathered here chunk by chunk (each step small), and parsed on a worker.
    soup_message_body_set_accumulate(soup_server_message_get_request_body(msg), FALSE);
    body_of(msg);
    g_signal_connect(msg, "got-chunk", G_CALLBACK(+[](SoupServerMessage* m, GBytes* chunk, gpointer data) {
                       auto* self = static_cast<Impl*>(data);
                       std::string& b = body_of(m);
                       gsize n = 0;
                       const char* d = static_cast<const char*>(g_bytes_get_data(chunk, &n));
                       if (b.size() + n > self->limits.max_body_bytes) {
                         g_signal_handlers_disconnect_by_data(m, data);
                         std::string().swap(b);
                         self->refuse_early(m, 413, "application/json", self->too_large_text());
                         return;
                       }
                       b.append(d, n);
                     }),
                     this);
  }

  void call(SoupServerMessage* msg, const std::string& command) {
    std::string body = std::move(body_of(msg));
    SoupMessageHeaders* h = soup_server_message_get_request_headers(msg);
    std::optional<std::string> stream_id;
    if (const char* sid = soup_message_headers_get_one(h, "X-Quarivent-Stream")) {
      if (valid_stream_id(trim_http_ows(sid))) stream_id = std::string(trim_http_ows(sid));
    }
    set_state(msg, State::Busy, 0);
    g_object_ref(msg);
    soup_server_message_pause(msg);
    std::weak_ptr<Impl> weak = weak_from_this();
    PageCallTransport t;
    // Items go to the calling page's stream only; a call that names none gets
    // them counted in "sent" and delivered nowhere.
    t.deliver_item = [weak, stream_id](std::string text) {
      if (!stream_id) return;
      if (auto self = weak.lock()) self->send_to_streams(std::move(text), stream_id);
    };
    t.events = shared_from_this();
    if (GUri* uri = soup_server_message_get_uri(msg)) {
      const char* q = g_uri_get_query(uri);
      t.packed_reply = q && wants_packed_reply(q);
    }
    t.answer = [weak, msg](PageAnswer a) {
      if (weak.lock()) {
        const std::string type = a.content_type();
        respond(msg, a.not_json ? 400 : 200, type, std::move(a.body));
        soup_server_message_unpause(msg);
      }
      g_object_unref(msg);
    };
    start_page_call(std::shared_ptr<ShellHost>(shared_from_this(), host.get()), CallOrigin{"main", true}, command,
                    std::move(body), std::move(t));
  }

  // Runs once the whole request is in (refusals of the headers never get here).
  void handle(SoupServerMessage* msg, const char* path) {
    std::string_view p(path);
    if (p.substr(0, 5) == "/ipc/") {
      call(msg, percent_decode(p.substr(5)));
      return;
    }
    set_state(msg, State::Busy, 0);
    const std::string method = soup_server_message_get_method(msg);
    if (p == "/events") {
      GUri* uri = soup_server_message_get_uri(msg);
      const char* q = g_uri_get_query(uri);
      std::string token, id;
      if (q) {
        GHashTable* form = soup_form_decode(q);
        if (auto* t = static_cast<const char*>(g_hash_table_lookup(form, "token"))) token = t;
        if (auto* s = static_cast<const char*>(g_hash_table_lookup(form, "stream"))) id = s;
        g_hash_table_unref(form);
      }
      if (token.empty() || !equal_const_time(token, options.token)) {
        respond(msg, 403, "text/plain; charset=utf-8", "Missing or wrong bridge token");
        return;
      }
      open_stream(msg, valid_stream_id(id) ? id : std::string());
      return;
    }
    if (method != "GET" && method != "HEAD") {
      respond(msg, 405, "text/plain; charset=utf-8", "Method not allowed");
      return;
    }
    serve_page(msg, path);
  }
};

Bridge::Bridge(const AssetTable& assets, const AppConfig& config, BridgeOptions options) {
  if (options.token.empty()) options.token = random_token();
  impl_ = std::make_shared<Impl>(assets, config, std::move(options));
}

Bridge::~Bridge() {
  for (auto& s : impl_->streams) g_object_unref(s.msg);
  impl_->streams.clear();
  if (impl_->server) {
    soup_server_disconnect(impl_->server);
    g_object_unref(impl_->server);
  }
}

void Bridge::start() {
  Impl* self = impl_.get();
  GError* err = nullptr;
  auto fail = [&](const char* what) {
    std::string m = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw std::runtime_error(std::string("Could not listen on 127.0.0.1: ") + what + m);
  };
  self->listener = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, &err);
  if (!self->listener) fail("");
  g_socket_set_blocking(self->listener, FALSE);
  GInetAddress* loop = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
  GSocketAddress* addr = g_inet_socket_address_new(loop, static_cast<guint16>(self->options.port));
  g_object_unref(loop);
  gboolean ok = g_socket_bind(self->listener, addr, TRUE, &err);
  g_object_unref(addr);
  if (!ok) fail("");
  g_socket_set_listen_backlog(self->listener, 1024);
  if (!g_socket_listen(self->listener, &err)) fail("");
  GSocketAddress* bound = g_socket_get_local_address(self->listener, &err);
  if (!bound) fail("");
  self->port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
  g_object_unref(bound);

  self->server = soup_server_new("server-header", "", nullptr);
  soup_server_add_early_handler(
      self->server, nullptr,
      +[](SoupServer*, SoupServerMessage* msg, const char* path, GHashTable*, gpointer data) {
        static_cast<Bridge::Impl*>(data)->early(msg, path);
      },
      self, nullptr);
  soup_server_add_handler(
      self->server, nullptr,
      +[](SoupServer*, SoupServerMessage* msg, const char* path, GHashTable*, gpointer data) {
        static_cast<Bridge::Impl*>(data)->handle(msg, path);
      },
      self, nullptr);
  g_signal_connect(self->server, "request-started", G_CALLBACK(+[](SoupServer*, SoupServerMessage* msg, gpointer data) {
                     auto* s = static_cast<Bridge::Impl*>(data);
                     s->set_state(msg, Bridge::Impl::State::Idle, s->limits.header_timeout_ms);
                   }),
                   self);
  self->watch_listener();
  self->sweep_timer = g_timeout_add(
      250,
      +[](gpointer d) -> gboolean {
        static_cast<Bridge::Impl*>(d)->sweep();
        return G_SOURCE_CONTINUE;
      },
      self);
  self->ping_timer = g_timeout_add(
      self->limits.stream_ping_ms,
      +[](gpointer d) -> gboolean {
        static_cast<Bridge::Impl*>(d)->ping_streams();
        return G_SOURCE_CONTINUE;
      },
      self);
}

unsigned Bridge::port() const { return impl_->port; }

std::shared_ptr<EventSink> Bridge::events() const { return impl_; }

const std::string& Bridge::token() const { return impl_->options.token; }

std::string Bridge::url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/#token=" + impl_->options.token;
}

std::string random_token() {
  unsigned char buf[32];
  std::size_t got = 0;
  while (got < sizeof buf) {
    ssize_t n = getrandom(buf + got, sizeof buf - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("No random bytes for the bridge token");
    }
    got += static_cast<std::size_t>(n);
  }
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : buf) {
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  return out;
}

std::string inject_init_script_tag(const std::string& html, const std::string& src) {
  const std::string tag = "<script src=\"" + src + "\"></script>";
  std::size_t head = std::string::npos;
  for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
    if (html.size() - i >= 5 && g_ascii_strncasecmp(html.c_str() + i, "<head", 5) == 0 &&
        (html.size() == i + 5 || html[i + 5] == '>' || g_ascii_isspace(html[i + 5]))) {
      head = i;
      break;
    }
  }
  if (head != std::string::npos) {
    std::size_t gt = html.find('>', head);
    if (gt != std::string::npos) return html.substr(0, gt + 1) + tag + html.substr(gt + 1);
  }
  return tag + html;
}

}  // namespace qv::shell
