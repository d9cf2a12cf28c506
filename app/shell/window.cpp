#include "app/shell/window.hpp"

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <filesystem>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/session/lifecycle.hpp"
#include "app/session/paths.hpp"
#include "app/shell/shell_ops.hpp"

namespace qv::shell {

namespace {

constexpr const char* kOrigin = "quarivent://localhost";
constexpr const char* kCloseEvent = "quarivent://close-requested";
constexpr const char* kDropEvent = "quarivent://file-drop";

struct Shell;

// Events and channel items reach the page through a script call on the main thread.
class PageEvents : public EventSink {
 public:
  explicit PageEvents(std::weak_ptr<Shell> s) : shell_(std::move(s)) {}
  void emit(std::string_view event, const Json& payload) override;

 private:
  std::weak_ptr<Shell> shell_;
};

struct Shell : ShellHost, std::enable_shared_from_this<Shell> {
  const AssetTable& assets;
  const AppConfig& config;
  WindowOptions options;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  bool destroying = false;
  bool page_ready = false;
  std::shared_ptr<PageEvents> events;
  int exit_code = 0;

  Shell(const AssetTable& a, const AppConfig& c, WindowOptions o) : assets(a), config(c), options(std::move(o)) {}

  ShellKind kind() const override { return ShellKind::Window; }

  void deliver(const std::string& json) {
    if (!view) return;
    std::string js = "window.__QUARIVENT_DELIVER__ && window.__QUARIVENT_DELIVER__(" + json + ");";
    webkit_web_view_evaluate_javascript(view, js.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  void emit_to_page(const std::string& event, const Json& payload) {
    Json m = Json::object();
    m["event"] = event;
    m["payload"] = payload;
    deliver(dump_json(m));
  }

  bool host_operation(std::string_view op, const Json& args, std::function<void(CallResult)> done) override;
  void file_dialog(const Json& args, bool save, std::function<void(CallResult)> done);
  void message_dialog(std::string_view op, const Json& args, std::function<void(CallResult)> done);
};

void PageEvents::emit(std::string_view event, const Json& payload) {
  std::string name(event);
  Json p = payload;
  std::weak_ptr<Shell> weak = shell_;
  post_to_main([weak, name, p] {
    if (auto s = weak.lock()) s->emit_to_page(name, p);
  });
}

CallResult ok(Json v) {
  CallResult r;
  r.ok = true;
  r.value = std::move(v);
  return r;
}

CallResult fail(std::string m) {
  CallResult r;
  r.error = std::move(m);
  return r;
}

std::string str(const Json& j, const char* key, std::string fallback = {}) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) return it->get<std::string>();
  }
  return fallback;
}

bool flag(const Json& j, const char* key) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

Json size_json(int w, int h) { return Json{{"width", w}, {"height", h}}; }

void Shell::file_dialog(const Json& args, bool save, std::function<void(CallResult)> done) {
  Json o = args.is_object() && args.contains("options") ? args["options"] : Json::object();
  bool directory = flag(o, "directory");
  bool multiple = flag(o, "multiple");
  std::string title = str(o, "title", save ? "Save" : (directory ? "Choose a folder" : "Open"));
  GtkFileChooserAction action = save        ? GTK_FILE_CHOOSER_ACTION_SAVE
                                : directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                            : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(title.c_str(), GTK_WINDOW(window), action,
                                                              save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_select_multiple(fc, multiple && !save);
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
  if (o.contains("filters") && o["filters"].is_array()) {
    for (const auto& f : o["filters"]) {
      GtkFileFilter* filter = gtk_file_filter_new();
      gtk_file_filter_set_name(filter, str(f, "name", "Files").c_str());
      if (f.contains("extensions") && f["extensions"].is_array()) {
        for (const auto& e : f["extensions"]) {
          if (e.is_string()) gtk_file_filter_add_pattern(filter, ("*." + e.get<std::string>()).c_str());
        }
      }
      gtk_file_chooser_add_filter(fc, filter);
    }
  }
  std::string def = str(o, "defaultPath");
  if (!def.empty()) {
    std::filesystem::path p(def);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
      gtk_file_chooser_set_current_folder(fc, p.c_str());
    } else {
      if (p.has_parent_path()) gtk_file_chooser_set_current_folder(fc, p.parent_path().c_str());
      if (save) gtk_file_chooser_set_current_name(fc, p.filename().c_str());
      else if (std::filesystem::exists(p, ec)) gtk_file_chooser_set_filename(fc, p.c_str());
    }
  }
  struct Ctx {
    std::function<void(CallResult)> done;
    bool multiple;
  };
  auto* ctx = new Ctx{std::move(done), multiple && !save};
  g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* d, gint response, gpointer data) {
                     std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
                     Json result = nullptr;
                     if (response == GTK_RESPONSE_ACCEPT) {
                       GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
                       Json list = Json::array();
                       for (GSList* f = files; f; f = f->next) {
                         list.push_back(static_cast<char*>(f->data));
                       }
                       g_slist_free_full(files, g_free);
                       if (c->multiple) result = list;
                       else if (!list.empty()) result = list[0];
                     }
                     g_object_unref(d);
                     c->done(ok(result));
                   }),
                   ctx);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

void Shell::message_dialog(std::string_view op, const Json& args, std::function<void(CallResult)> done) {
  std::string kind = str(args, "kind", "info");
  GtkMessageType type = kind == "warning" ? GTK_MESSAGE_WARNING
                        : kind == "error" ? GTK_MESSAGE_ERROR
                        : op == "message" ? GTK_MESSAGE_INFO
                                          : GTK_MESSAGE_QUESTION;
  std::string title = str(args, "title", config.product_name);
  GtkWidget* d = gtk_message_dialog_new(GTK_WINDOW(window), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                                        GTK_BUTTONS_NONE, "%s", str(args, "message").c_str());
  gtk_window_set_title(GTK_WINDOW(d), title.c_str());
  std::vector<std::string> labels;
  bool question = op != "message";
  if (question) {
    labels = {str(args, "cancelLabel", op == "ask" ? "No" : "Cancel"), str(args, "okLabel", op == "ask" ? "Yes" : "OK")};
  } else if (args.contains("buttons") && args["buttons"].is_array()) {
    for (const auto& b : args["buttons"]) {
      if (b.is_string() && labels.size() < 3) labels.push_back(b.get<std::string>());
    }
  }
  if (labels.empty()) labels.push_back("OK");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    gtk_dialog_add_button(GTK_DIALOG(d), labels[i].c_str(), static_cast<gint>(i));
  }
  gtk_dialog_set_default_response(GTK_DIALOG(d), static_cast<gint>(labels.size() - 1));
  struct Ctx {
    std::function<void(CallResult)> done;
    std::vector<std::string> labels;
    bool question;
  };
  auto* ctx = new Ctx{std::move(done), labels, question};
  g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dlg, gint response, gpointer data) {
                     std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
                     gtk_widget_destroy(GTK_WIDGET(dlg));
                     if (c->question) {
                       c->done(ok(response == 1));
                       return;
                     }
                     // Closing the dialog counts as its last (default) button.
                     std::size_t i = response >= 0 && static_cast<std::size_t>(response) < c->labels.size()
                                         ? static_cast<std::size_t>(response)
                                         : c->labels.size() - 1;
                     c->done(ok(c->labels[i]));
                   }),
                   ctx);
  gtk_widget_show_all(d);
}

bool Shell::host_operation(std::string_view op, const Json& args, std::function<void(CallResult)> done) {
  GtkWindow* w = GTK_WINDOW(window);
  auto answer = [&](Json v) {
    done(ok(std::move(v)));
    return true;
  };
  if (op == "dialog|open") {
    file_dialog(args, false, std::move(done));
    return true;
  }
  if (op == "dialog|save") {
    file_dialog(args, true, std::move(done));
    return true;
  }
  if (op == "dialog|message" || op == "dialog|ask" || op == "dialog|confirm") {
    message_dialog(op.substr(7), args, std::move(done));
    return true;
  }
  if (op == "window|set_title") {
    gtk_window_set_title(w, str(args, "value").c_str());
    return answer(nullptr);
  }
  if (op == "window|title") return answer(gtk_window_get_title(w) ? gtk_window_get_title(w) : "");
  if (op == "window|destroy") {
    destroying = true;
    gtk_widget_destroy(window);
    return answer(nullptr);
  }
  if (op == "window|close") {
    emit_to_page(kCloseEvent, nullptr);
    return answer(nullptr);
  }
  if (op == "window|inner_size" || op == "window|outer_size") {
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    int scale = gtk_widget_get_scale_factor(window);
    return answer(size_json(width * scale, height * scale));
  }
  if (op == "window|inner_position" || op == "window|outer_position") {
    int x = 0, y = 0;
    gtk_window_get_position(w, &x, &y);
    return answer(Json{{"x", x}, {"y", y}});
  }
  if (op == "window|scale_factor") return answer(gtk_widget_get_scale_factor(window));
  if (op == "window|maximize") return gtk_window_maximize(w), answer(nullptr);
  if (op == "window|unmaximize") return gtk_window_unmaximize(w), answer(nullptr);
  if (op == "window|internal_toggle_maximize") {
    if (gtk_window_is_maximized(w)) gtk_window_unmaximize(w);
    else gtk_window_maximize(w);
    return answer(nullptr);
  }
  if (op == "window|minimize") return gtk_window_iconify(w), answer(nullptr);
  if (op == "window|unminimize") return gtk_window_deiconify(w), answer(nullptr);
  if (op == "window|show") return gtk_widget_show(window), answer(nullptr);
  if (op == "window|hide") return gtk_widget_hide(window), answer(nullptr);
  if (op == "window|set_focus") return gtk_window_present(w), answer(nullptr);
  if (op == "window|is_maximized") return answer(static_cast<bool>(gtk_window_is_maximized(w)));
  if (op == "window|is_focused") return answer(static_cast<bool>(gtk_window_is_active(w)));
  if (op == "window|is_visible") return answer(static_cast<bool>(gtk_widget_is_visible(window)));
  if (op == "window|is_resizable") return answer(static_cast<bool>(gtk_window_get_resizable(w)));
  if (op == "window|is_decorated") return answer(static_cast<bool>(gtk_window_get_decorated(w)));
  if (op == "window|set_fullscreen") {
    if (flag(args, "value")) gtk_window_fullscreen(w);
    else gtk_window_unfullscreen(w);
    return answer(nullptr);
  }
  if (op == "window|current_monitor" || op == "window|primary_monitor") {
    GdkDisplay* dpy = gtk_widget_get_display(window);
    GdkMonitor* m = op == "window|primary_monitor" ? gdk_display_get_primary_monitor(dpy)
                                                   : gdk_display_get_monitor_at_window(dpy, gtk_widget_get_window(window));
    if (!m) return answer(nullptr);
    GdkRectangle g;
    gdk_monitor_get_geometry(m, &g);
    int s = gdk_monitor_get_scale_factor(m);
    return answer(Json{{"name", gdk_monitor_get_model(m) ? gdk_monitor_get_model(m) : ""},
                       {"position", Json{{"x", g.x * s}, {"y", g.y * s}}},
                       {"size", size_json(g.width * s, g.height * s)},
                       {"scaleFactor", s}});
  }
  if (op == "webview|internal_toggle_devtools") {
    WebKitWebInspector* insp = webkit_web_view_get_inspector(view);
    webkit_web_inspector_show(insp);
    return answer(nullptr);
  }
  if (op == "shell|open") {
    std::string url = str(args, "path");
    GError* err = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &err)) {
      std::string m = err ? err->message : "no handler";
      if (err) g_error_free(err);
      done(fail("Could not open " + url + ": " + m));
      return true;
    }
    return answer(nullptr);
  }
  if (op == "process|restart") {
    stop_engine_on_exit();
    std::fflush(stdout);
    execv("/proc/self/exe", options.argv);
    done(fail(std::string("Could not restart: ") + g_strerror(errno)));
    return true;
  }
  return false;
}

// ---- schemes ---------------------------------------------------------------

void finish(WebKitURISchemeRequest* req, guint status, const std::string& type, const std::string& body,
            const std::vector<std::pair<std::string, std::string>>& headers) {
  GInputStream* stream = g_memory_input_stream_new_from_data(g_memdup2(body.data(), body.size()),
                                                              static_cast<gssize>(body.size()), g_free);
  WebKitURISchemeResponse* resp = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_status(resp, status, nullptr);
  webkit_uri_scheme_response_set_content_type(resp, type.c_str());
  SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Once headers are given, the web view takes the type from them: without
  // this, stylesheets fail its strict type check and the page shows unstyled.
  soup_message_headers_replace(h, "Content-Type", type.c_str());
  for (const auto& [k, v] : headers) soup_message_headers_replace(h, k.c_str(), v.c_str());
  webkit_uri_scheme_response_set_http_headers(resp, h);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(req, resp);
  g_object_unref(resp);
  g_object_unref(stream);
}

bool from_own_page(WebKitURISchemeRequest* req) {
  WebKitWebView* v = webkit_uri_scheme_request_get_web_view(req);
  const char* uri = v ? webkit_web_view_get_uri(v) : nullptr;
  std::string u = uri ? uri : "";
  std::string o = kOrigin;
  return u == o || u.rfind(o + "/", 0) == 0;
}

void page_request(WebKitURISchemeRequest* req, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  std::string uri = webkit_uri_scheme_request_get_uri(req);
  const char* path = webkit_uri_scheme_request_get_path(req);
  // Only the application's own host is served.
  if (uri.rfind(std::string(kOrigin) + "/", 0) != 0 && uri != kOrigin) {
    finish(req, 404, "text/plain", "Not found", {});
    return;
  }
  auto a = serve_asset(shell->assets, shell->config, path ? path : "/");
  if (!a) {
    finish(req, 404, "text/plain", "Not found", {});
    return;
  }
  std::vector<std::pair<std::string, std::string>> headers = {{"X-Content-Type-Options", "nosniff"}};
  if (a->csp) headers.emplace_back("Content-Security-Policy", *a->csp);
  finish(req, 200, a->content_type, a->body, headers);
}

std::string read_body(WebKitURISchemeRequest* req) {
  GInputStream* in = webkit_uri_scheme_request_get_http_body(req);
  std::string out;
  if (!in) return out;
  char buf[16384];
  for (;;) {
    gssize n = g_input_stream_read(in, buf, sizeof buf, nullptr, nullptr);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  g_object_unref(in);
  return out;
}

void ipc_request(WebKitURISchemeRequest* req, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  const std::vector<std::pair<std::string, std::string>> cors = {
      {"Access-Control-Allow-Origin", kOrigin},
      {"Access-Control-Allow-Methods", "POST"},
      {"Access-Control-Allow-Headers", "Content-Type"},
      {"Cache-Control", "no-store"}};
  const char* method = webkit_uri_scheme_request_get_http_method(req);
  std::string m = method ? method : "";
  if (m == "OPTIONS") {
    finish(req, 204, "text/plain", "", cors);
    return;
  }
  if (m != "POST") {
    finish(req, 405, "application/json", dump_json(Json{{"error", "Commands are POST requests"}}), cors);
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(req);
  std::string command = percent_decode(path && *path == '/' ? path + 1 : (path ? path : ""));
  auto inv = std::make_shared<Invocation>();
  inv->command = command;
  std::string body = read_body(req);
  try {
    inv->payload = body.empty() ? Json::object() : parse_json(body);
  } catch (const std::exception& e) {
    finish(req, 200, "application/json", dump_json(Json{{"error", std::string("arguments are not JSON: ") + e.what()}}),
           cors);
    return;
  }
  std::weak_ptr<Shell> weak = shell->weak_from_this();
  struct Sent {
    std::mutex m;
    std::vector<std::pair<long long, std::shared_ptr<std::atomic<long long>>>> list;
  };
  auto sent = std::make_shared<Sent>();
  inv->open_channel = [weak, sent](const Json& ref) -> std::shared_ptr<Channel> {
    if (!ref.is_object() || !ref.contains("__channel__") || !ref["__channel__"].is_number_integer()) return nullptr;
    struct Ch : Channel {
      std::weak_ptr<Shell> shell;
      long long id = 0;
      std::shared_ptr<std::atomic<long long>> count = std::make_shared<std::atomic<long long>>(0);
      void send(const Json& item) override {
        ++*count;
        Json m = Json::object();
        m["channel"] = id;
        m["item"] = item;
        std::string text = dump_json(m);
        std::weak_ptr<Shell> w = shell;
        post_to_main([w, text] {
          if (auto s = w.lock()) s->deliver(text);
        });
      }
    };
    auto ch = std::make_shared<Ch>();
    ch->shell = weak;
    ch->id = ref["__channel__"].get<long long>();
    std::lock_guard<std::mutex> g(sent->m);
    sent->list.emplace_back(ch->id, ch->count);
    return ch;
  };
  inv->events = shell->events;
  g_object_ref(req);
  inv->resolve = [req, sent, cors](CallResult r) {
    Json answer = Json::object();
    if (r.ok) answer["ok"] = std::move(r.value);
    else answer["error"] = r.error;
    {
      std::lock_guard<std::mutex> g(sent->m);
      if (!sent->list.empty()) {
        Json s = Json::object();
        for (auto& [id, c] : sent->list) s[std::to_string(id)] = c->load();
        answer["sent"] = s;
      }
    }
    std::string text = dump_json(answer);
    post_to_main([req, text, cors] {
      finish(req, 200, "application/json", text, cors);
      g_object_unref(req);
    });
  };
  handle_call(*shell, CallOrigin{"main", from_own_page(req)}, inv);
}

// ---- window ---------------------------------------------------------------

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  std::string u = uri ? uri : "";
  std::string o = kOrigin;
  bool own = u == o || u.rfind(o + "/", 0) == 0;
  if (own && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  // Other origins never load in the window; a "_blank" link that passes the
  // link pattern opens in the system's browser instead.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && link_allowed(u)) {
    g_app_info_launch_default_for_uri(u.c_str(), nullptr, nullptr);
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (shell->destroying || !shell->page_ready) return FALSE;
  // The page decides: it may hold the close back for its unsaved-work prompt.
  shell->emit_to_page(kCloseEvent, nullptr);
  return TRUE;
}

void on_drag_data(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* sel, guint, guint, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  gchar** uris = gtk_selection_data_get_uris(sel);
  if (!uris) return;
  Json paths = Json::array();
  for (gchar** u = uris; *u; ++u) {
    if (gchar* p = g_filename_from_uri(*u, nullptr, nullptr)) {
      paths.push_back(p);
      g_free(p);
    }
  }
  g_strfreev(uris);
  if (!paths.empty()) shell->emit_to_page(kDropEvent, Json{{"paths", paths}});
}

constexpr const char* kProbeScript = R"JS(
const api = window.__QUARIVENT_SHELL_API__;
if (!api) return JSON.stringify({ error: 'shell module not loaded', body: document.body ? document.body.innerText.slice(0, 200) : '' });
const items = [];
const events = [];
await api.listen('shell-test-event', (p) => events.push(p));
const ch = new api.Channel((i) => items.push(i));
const answer = await api.invoke('shell_test_roundtrip', { text: 'from the window', count: 3, onItem: ch });
const version = await api.app.getVersion();
let refused = null;
try { await api.process.exit(0); } catch (e) { refused = String(e); }
let missing = null;
try { await api.invoke('no_such_command'); } catch (e) { missing = String(e); }
await new Promise((r) => setTimeout(r, 300));
return JSON.stringify({ kind: api.shellKind(), answer, version, items, events, refused, missing,
  prior: window.__QUARIVENT_PRIOR_INSTALL__, language: window.__QUARIVENT_LANGUAGE_STATE__,
  origin: location.origin, title: document.title,
  links: document.querySelectorAll('link[rel=stylesheet]').length,
  sheets: [...document.styleSheets].filter((x) => x.href && x.cssRules.length > 0).length });
)JS";

// The page's answer to a probe script, or the error that stopped it.
void add_page_result(Json& report, JSCValue* v, GError* err) {
  if (v) {
    char* s = jsc_value_to_string(v);
    try {
      report["page"] = parse_json(s);
    } catch (...) {
      report["page"] = s;
    }
    g_free(s);
    g_object_unref(v);
  } else {
    report["page_error"] = err ? err->message : "unknown";
    if (err) g_error_free(err);
  }
}

// Writes a picture of the window's page beside the report, prints the
// report as one "probe:" line, then runs `after` (if any).
void snapshot_and_report(std::shared_ptr<Shell> shell, Json report, const char* file_name,
                         void (*after)(const std::shared_ptr<Shell>&)) {
  struct Shot {
    std::shared_ptr<Shell> shell;
    Json report;
    std::string file_name;
    void (*after)(const std::shared_ptr<Shell>&);
  };
  auto* shot = new Shot{shell, std::move(report), file_name, after};
  webkit_web_view_get_snapshot(
      shell->view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      +[](GObject* o, GAsyncResult* r, gpointer d) {
        std::unique_ptr<Shot> p(static_cast<Shot*>(d));
        cairo_surface_t* surf = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(o), r, nullptr);
        std::filesystem::path png = std::filesystem::path(*p->shell->options.probe_dir) / p->file_name;
        if (surf) {
          cairo_surface_write_to_png(surf, png.c_str());
          cairo_surface_destroy(surf);
          p->report["screenshot"] = png.string();
        }
        std::printf("probe: %s\n", dump_json(p->report).c_str());
        std::fflush(stdout);
        if (p->after) p->after(p->shell);
      },
      shot);
}

void run_probe(std::shared_ptr<Shell> shell) {
  struct Ctx {
    std::shared_ptr<Shell> shell;
  };
  auto* ctx = new Ctx{shell};
  webkit_web_view_call_async_javascript_function(
      shell->view, kProbeScript, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* obj, GAsyncResult* res, gpointer data) {
        std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
        GError* err = nullptr;
        JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(obj), res, &err);
        Json report = Json::object();
        int w = 0, h = 0;
        gtk_window_get_size(GTK_WINDOW(c->shell->window), &w, &h);
        report["title"] = gtk_window_get_title(GTK_WINDOW(c->shell->window));
        report["width"] = w;
        report["height"] = h;
        add_page_result(report, v, err);
        // A picture of the window's page for the test log; the window is left
        // open for an outside look (xwininfo) until the test ends it.
        snapshot_and_report(c->shell, std::move(report), "window.png", nullptr);
      },
      ctx);
}

// Waits for the dropped file in the file list and reports what the page shows.
constexpr const char* kOpenProbeScript = R"JS(
const want = path;
const failures = [];
window.addEventListener('error', (e) => failures.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => failures.push(String(e.reason?.stack ?? e.reason)));
const origError = console.error;
console.error = (...a) => { failures.push(a.map(String).join(' ')); origError(...a); };
await new Promise((ok) => setTimeout(ok, 0));
const stores = () => window.__QUARIVENT_PAGE_STORES__;
const deadline = Date.now() + 30000;
const row = () => [...document.querySelectorAll('[data-testid="file-item"]')].find((e) => e.dataset.path === want);
while (!(row() && stores()?.files?.activeFile?.info) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
const r = row();
const f = stores()?.files?.activeFile;
// The plot of the file: drawn, or failed with its message.
const view = () => document.querySelector('[data-testid="plot-view"]');
const drawnPlot = () => view()?.dataset.loading === 'false' && (view().querySelector('[data-testid="plot-count"]') || view().querySelector('[data-testid="plot-error"]'));
while (!drawnPlot() && Date.now() < deadline + 20000) await new Promise((ok) => setTimeout(ok, 200));
await new Promise((ok) => setTimeout(ok, 300));
const v = view();
const canvas = v?.querySelector('[data-testid="plot-canvas"] canvas');
return JSON.stringify({ kind: window.__QUARIVENT_SHELL_API__?.shellKind(), listed: !!r,
  events: r?.querySelector('[data-testid="file-events"]')?.textContent.trim() ?? null,
  active: f?.path ?? null, total: f?.info?.total_events ?? null,
  parameters: f?.info?.parameter_count ?? null,
  plot: v ? { type: v.dataset.plotType, loading: v.dataset.loading, canvas: !!canvas,
              scene: (() => { const sc = window.__QUARIVENT_PLOTS__?.panels?.[0]?.scene?.(); return sc ? sc.events.map((e) => e.kind) : null; })(),
              size: canvas ? [canvas.getBoundingClientRect().width, canvas.getBoundingClientRect().height] : null,
              error: v.querySelector('[data-testid="plot-error"]')?.textContent ?? null,
              count: v.querySelector('[data-testid="plot-count"]')?.textContent.trim() ?? null } : null,
  sheets: [...document.styleSheets].map((s) => { let rules = -1; try { rules = s.cssRules.length; } catch {} return { href: s.href, rules }; }),
  failures, title: document.title });
)JS";

constexpr const char* kDontSaveScript = R"JS(
for (const b of document.querySelectorAll('[data-testid="page-dialog"] button'))
  if (b.textContent.trim() === "Don't Save") b.click();
)JS";

void close_without_saving(const std::shared_ptr<Shell>& shell) {
  // The close button's way out: the page is asked and closes the window.
  // The opened file is unsaved work, so the page asks first; the probe
  // answers as an analyst leaving without saving would.
  gtk_window_close(GTK_WINDOW(shell->window));
  auto* held = new std::shared_ptr<Shell>(shell);
  g_timeout_add_once(500, +[](gpointer d) {
    std::unique_ptr<std::shared_ptr<Shell>> sp(static_cast<std::shared_ptr<Shell>*>(d));
    webkit_web_view_evaluate_javascript(
        (*sp)->view, kDontSaveScript, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }, held);
}

void run_open_probe(std::shared_ptr<Shell> shell) {
  const std::string path = *shell->options.probe_open;
  GVariantDict args;
  g_variant_dict_init(&args, nullptr);
  g_variant_dict_insert(&args, "path", "s", path.c_str());
  struct Ctx {
    std::shared_ptr<Shell> shell;
  };
  webkit_web_view_call_async_javascript_function(
      shell->view, kOpenProbeScript, -1, g_variant_dict_end(&args), nullptr, nullptr, nullptr,
      +[](GObject* obj, GAsyncResult* res, gpointer data) {
        std::unique_ptr<Ctx> c(static_cast<Ctx*>(data));
        GError* err = nullptr;
        JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(obj), res, &err);
        Json report = Json::object();
        add_page_result(report, v, err);
        snapshot_and_report(c->shell, std::move(report), "window-open.png", close_without_saving);
      },
      new Ctx{shell});
  // As a drop from the file manager does it, once the script above listens.
  shell->emit_to_page(kDropEvent, Json{{"paths", Json::array({path})}});
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  shell->page_ready = true;
  if (shell->options.probe_dir) {
    auto s = shell->shared_from_this();
    g_timeout_add_once(800, +[](gpointer d) {
      auto* sp = static_cast<std::shared_ptr<Shell>*>(d);
      if ((*sp)->options.probe_open) {
        run_open_probe(*sp);
      } else {
        run_probe(*sp);
      }
      delete sp;
    }, new std::shared_ptr<Shell>(s));
  }
}

}  // namespace

int run_window(const AssetTable& assets, const AppConfig& config, const WindowOptions& options) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr,
                 "No display is available for the window of %s.\n"
                 "Run `quarivent --serve` instead: it serves the application on 127.0.0.1 and prints the\n"
                 "address (with its access token) to open in a browser on this machine.\n",
                 config.product_name.c_str());
    return 1;
  }
  auto shell = std::make_shared<Shell>(assets, config, options);
  shell->events = std::make_shared<PageEvents>(shell);

  // Local storage and caches persist in the data folder.
  std::filesystem::path data = require_app_data_dir() / "webview";
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  WebKitWebsiteDataManager* store = WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", (data / "data").c_str(),
                   "base-cache-directory", (data / "cache").c_str(), nullptr));
  WebKitWebContext* ctx = webkit_web_context_new_with_website_data_manager(store);
  WebKitSecurityManager* sec = webkit_web_context_get_security_manager(ctx);
  for (const char* scheme : {kPageScheme, kIpcScheme}) {
    webkit_security_manager_register_uri_scheme_as_secure(sec, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(sec, scheme);
  }
  webkit_web_context_register_uri_scheme(ctx, kPageScheme, page_request, shell.get(), nullptr);
  webkit_web_context_register_uri_scheme(ctx, kIpcScheme, ipc_request, shell.get(), nullptr);

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  std::string script = options.init_script + "\nwindow.__QUARIVENT_SHELL__ = \"window\";";
  if (options.test_mode) script += "\nwindow.__QUARIVENT_TEST__ = true;";
  WebKitUserScript* us = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, us);
  webkit_user_script_unref(us);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, TRUE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

  shell->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ctx,
                                             "user-content-manager", ucm, "settings", settings, nullptr));
  g_signal_connect(shell->view, "decide-policy", G_CALLBACK(on_decide_policy), shell.get());
  g_signal_connect(shell->view, "load-changed", G_CALLBACK(on_load_changed), shell.get());
  g_signal_connect(shell->view, "drag-data-received", G_CALLBACK(on_drag_data), shell.get());

  GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  shell->window = win;
  gtk_window_set_title(GTK_WINDOW(win), config.window.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(win), config.window.width, config.window.height);
  GdkGeometry geo{};
  geo.min_width = config.window.min_width;
  geo.min_height = config.window.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(win), nullptr, &geo, GDK_HINT_MIN_SIZE);
  gtk_window_set_position(GTK_WINDOW(win), GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(GTK_WINDOW(win), TRUE);
  gtk_window_set_role(GTK_WINDOW(win), config.window.label.c_str());
  gtk_container_add(GTK_CONTAINER(win), GTK_WIDGET(shell->view));
  g_signal_connect(win, "delete-event", G_CALLBACK(on_delete), shell.get());
  g_signal_connect(win, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);

  std::string entry = std::string(kOrigin) + "/";
  webkit_web_view_load_uri(shell->view, entry.c_str());
  gtk_widget_show_all(win);
  gtk_window_present(GTK_WINDOW(win));

  // The setup hook runs once the loop is ready.
  g_idle_add_once(+[](gpointer d) { setup_hook(static_cast<Shell*>(d)->events); }, shell.get());
  gtk_main();
  stop_engine_on_exit();
  return shell->exit_code;
}

}  // namespace qv::shell
