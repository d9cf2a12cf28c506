#include "app/shell/bridge.hpp"

#include <libsoup/soup.h>
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/shell/shell_ops.hpp"

namespace qv::shell {

namespace {

constexpr const char* kInitPath = "/__quarivent/init.js";

bool equal_const_time(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

class BridgeHost : public ShellHost {
 public:
  ShellKind kind() const override { return ShellKind::Bridge; }
  bool host_operation(std::string_view op, const Json&, std::function<void(CallResult)> done) override {
    CallResult r;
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

}  // namespace

struct Bridge::Impl : public EventSink, public std::enable_shared_from_this<Bridge::Impl> {
  const AssetTable& assets;
  const AppConfig& config;
  BridgeOptions options;
  SoupServer* server = nullptr;
  unsigned port = 0;
  std::vector<SoupServerMessage*> streams;  // open event streams, main thread only
  std::atomic<long long> next_channel{1};
  BridgeHost host;

  Impl(const AssetTable& a, const AppConfig& c, BridgeOptions o) : assets(a), config(c), options(std::move(o)) {}

  // Runs on any thread; the stream is written on the main thread.
  void emit(std::string_view event, const Json& payload) override {
    Json msg = Json::object();
    msg["event"] = std::string(event);
    msg["payload"] = payload;
    broadcast(dump_json(msg));
  }

  void broadcast(std::string text) {
    std::weak_ptr<Impl> weak = weak_from_this();
    post_to_main([weak, text = std::move(text)] {
      auto self = weak.lock();
      if (!self) return;
      std::string chunk = "data: " + text + "\n\n";
      for (SoupServerMessage* m : self->streams) {
        soup_message_body_append(soup_server_message_get_response_body(m), SOUP_MEMORY_COPY, chunk.data(),
                                 chunk.size());
        soup_server_message_unpause(m);
      }
    });
  }

  bool host_ok(SoupServerMessage* msg) {
    SoupMessageHeaders* h = soup_server_message_get_request_headers(msg);
    const char* host_h = soup_message_headers_get_one(h, "Host");
    const std::string p = std::to_string(port);
    if (!host_h) return false;
    std::string hv = host_h;
    if (hv != "127.0.0.1:" + p && hv != "localhost:" + p) return false;
    const char* origin = soup_message_headers_get_one(h, "Origin");
    if (origin) {
      std::string o = origin;
      if (o != "http://127.0.0.1:" + p && o != "http://localhost:" + p) return false;
    }
    return true;
  }

  static void respond(SoupServerMessage* msg, guint status, const std::string& type, const std::string& body) {
    soup_server_message_set_status(msg, status, nullptr);
    SoupMessageHeaders* h = soup_server_message_get_response_headers(msg);
    soup_message_headers_replace(h, "Cache-Control", "no-store");
    soup_message_headers_replace(h, "X-Content-Type-Options", "nosniff");
    soup_server_message_set_response(msg, type.c_str(), SOUP_MEMORY_COPY, body.data(), body.size());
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
    respond(msg, 200, a->content_type, a->body);
  }

  void open_stream(SoupServerMessage* msg) {
    soup_server_message_set_status(msg, 200, nullptr);
    SoupMessageHeaders* h = soup_server_message_get_response_headers(msg);
    soup_message_headers_replace(h, "Content-Type", "text/event-stream");
    soup_message_headers_replace(h, "Cache-Control", "no-store");
    soup_message_headers_set_encoding(h, SOUP_ENCODING_CHUNKED);
    SoupMessageBody* body = soup_server_message_get_response_body(msg);
    soup_message_body_set_accumulate(body, FALSE);
    static const char hello[] = ": connected\n\n";
    soup_message_body_append(body, SOUP_MEMORY_STATIC, hello, sizeof hello - 1);
    streams.push_back(msg);
    g_object_ref(msg);
    g_signal_connect(msg, "finished", G_CALLBACK(+[](SoupServerMessage* m, gpointer data) {
                       auto* self = static_cast<Impl*>(data);
                       auto& s = self->streams;
                       for (auto it = s.begin(); it != s.end(); ++it) {
                         if (*it == m) {
                           s.erase(it);
                           g_object_unref(m);
                           break;
                         }
                       }
                     }),
                     this);
  }

  void call(SoupServerMessage* msg, const std::string& command) {
    SoupMessageBody* req = soup_server_message_get_request_body(msg);
    GBytes* bytes = soup_message_body_flatten(req);
    gsize n = 0;
    const char* data = static_cast<const char*>(g_bytes_get_data(bytes, &n));
    std::string text(data ? data : "", n);
    g_bytes_unref(bytes);

    auto inv = std::make_shared<Invocation>();
    inv->command = command;
    try {
      inv->payload = text.empty() ? Json::object() : parse_json(text);
    } catch (const std::exception& e) {
      respond(msg, 400, "application/json", dump_json(Json{{"error", std::string("arguments are not JSON: ") + e.what()}}));
      return;
    }
    struct CallChannels {
      std::mutex m;
      std::vector<std::pair<long long, std::shared_ptr<std::atomic<long long>>>> sent;
    };
    auto chans = std::make_shared<CallChannels>();
    std::weak_ptr<Impl> weak = weak_from_this();
    inv->open_channel = [weak, chans](const Json& ref) -> std::shared_ptr<Channel> {
      auto self = weak.lock();
      if (!self || !ref.is_object() || !ref.contains("__channel__") || !ref["__channel__"].is_number_integer()) {
        return nullptr;
      }
      long long id = ref["__channel__"].get<long long>();
      auto count = std::make_shared<std::atomic<long long>>(0);
      {
        std::lock_guard<std::mutex> g(chans->m);
        chans->sent.emplace_back(id, count);
      }
      struct Ch : Channel {
        std::weak_ptr<Impl> owner;
        long long id;
        std::shared_ptr<std::atomic<long long>> count;
        void send(const Json& item) override {
          auto o = owner.lock();
          if (!o) return;
          ++*count;
          Json m = Json::object();
          m["channel"] = id;
          m["item"] = item;
          o->broadcast(dump_json(m));
        }
      };
      auto ch = std::make_shared<Ch>();
      ch->owner = weak;
      ch->id = id;
      ch->count = count;
      return ch;
    };
    inv->events = shared_from_this();
    g_object_ref(msg);
    soup_server_message_pause(msg);
    inv->resolve = [weak, msg, chans](CallResult r) {
      Json answer = Json::object();
      if (r.ok) answer["ok"] = std::move(r.value);
      else answer["error"] = r.error;
      {
        // How many items each channel sent, so the page can wait for the
        // ones still travelling on the event stream.
        std::lock_guard<std::mutex> g(chans->m);
        if (!chans->sent.empty()) {
          Json sent = Json::object();
          for (auto& [id, c] : chans->sent) sent[std::to_string(id)] = c->load();
          answer["sent"] = sent;
        }
      }
      std::string body = dump_json(answer);
      post_to_main([weak, msg, body = std::move(body)] {
        if (weak.lock()) {
          respond(msg, 200, "application/json", body);
          soup_server_message_unpause(msg);
        }
        g_object_unref(msg);
      });
    };
    handle_call(host, CallOrigin{"main", true}, inv);
  }

  void handle(SoupServerMessage* msg, const char* path) {
    if (!host_ok(msg)) {
      respond(msg, 403, "text/plain; charset=utf-8", "Forbidden");
      return;
    }
    const std::string method = soup_server_message_get_method(msg);
    std::string_view p(path);
    if (p.substr(0, 5) == "/ipc/") {
      if (method != "POST") {
        respond(msg, 405, "text/plain; charset=utf-8", "Method not allowed");
        return;
      }
      const char* tok =
          soup_message_headers_get_one(soup_server_message_get_request_headers(msg), "X-Quarivent-Token");
      if (!tok || !equal_const_time(tok, options.token)) {
        respond(msg, 403, "application/json", dump_json(Json{{"error", "Missing or wrong bridge token"}}));
        return;
      }
      call(msg, percent_decode(p.substr(5)));
      return;
    }
    if (p == "/events") {
      GUri* uri = soup_server_message_get_uri(msg);
      const char* q = g_uri_get_query(uri);
      std::string token;
      if (q) {
        GHashTable* form = soup_form_decode(q);
        if (auto* t = static_cast<const char*>(g_hash_table_lookup(form, "token"))) token = t;
        g_hash_table_unref(form);
      }
      if (token.empty() || !equal_const_time(token, options.token)) {
        respond(msg, 403, "text/plain; charset=utf-8", "Missing or wrong bridge token");
        return;
      }
      open_stream(msg);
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
  if (impl_->server) {
    soup_server_disconnect(impl_->server);
    g_object_unref(impl_->server);
  }
  for (SoupServerMessage* m : impl_->streams) g_object_unref(m);
  impl_->streams.clear();
}

void Bridge::start() {
  Impl* self = impl_.get();
  self->server = soup_server_new("server-header", "", nullptr);
  soup_server_add_handler(
      self->server, nullptr,
      +[](SoupServer*, SoupServerMessage* msg, const char* path, GHashTable*, gpointer data) {
        static_cast<Impl*>(data)->handle(msg, path);
      },
      self, nullptr);
  GError* err = nullptr;
  GInetAddress* loop = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
  GSocketAddress* addr = g_inet_socket_address_new(loop, self->options.port);
  g_object_unref(loop);
  gboolean ok = soup_server_listen(self->server, addr, static_cast<SoupServerListenOptions>(0), &err);
  g_object_unref(addr);
  if (!ok) {
    std::string m = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw std::runtime_error("Could not listen on 127.0.0.1: " + m);
  }
  GSList* uris = soup_server_get_uris(self->server);
  for (GSList* u = uris; u; u = u->next) {
    self->port = static_cast<unsigned>(g_uri_get_port(static_cast<GUri*>(u->data)));
  }
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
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
