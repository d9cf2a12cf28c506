/*
 * Runs the application in a GTK window around a WebKit view. The view loads its page through one
 * custom scheme, answered from the embedded assets, and posts its commands through a second one,
 * whose requests become page calls and are finished when their answer arrives. Both scheme
 * handlers and the window's signal handlers share one Shell, which run_window owns until the main
 * loop has ended. Items and events travel the other way, from the Shell into the page. Closing is
 * a dialogue: once the page is loaded it is told of the request and decides.
 */
#include "app/shell/window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lifecycle/lifecycle.hpp"
#include "app/session/paths.hpp"
#include "app/shell/page_call.hpp"
#include "app/shell/shell_ops.hpp"
#include "app/shell/window_shell.hpp"

namespace qv::shell {

namespace {

using namespace window_detail;

// ---- schemes ---------------------------------------------------------------

void finish(WebKitURISchemeRequest* req, guint status, const std::string& type, const std::string& body,
            const std::vector<std::pair<std::string, std::string>>& headers) {
  // The body is copied because WebKit reads the stream after this function has returned, when the
  // caller's string may be gone; g_free releases the copy with the stream.
  GInputStream* stream = g_memory_input_stream_new_from_data(g_memdup2(body.data(), body.size()),
                                                             static_cast<gssize>(body.size()), g_free);
  WebKitURISchemeResponse* resp = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_status(resp, status, nullptr);
  webkit_uri_scheme_response_set_content_type(resp, type.c_str());
  SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Once headers are given, the web view takes the type from them: without
  // this, stylesheets fail its strict type check and the page shows unstyled.
  soup_message_headers_replace(h, "Content-Type", type.c_str());
  // Applied last and with replace, so an entry named Content-Type in headers would win over the
  // type argument.
  for (const auto& [k, v] : headers) soup_message_headers_replace(h, k.c_str(), v.c_str());
  webkit_uri_scheme_response_set_http_headers(resp, h);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(req, resp);
  // WebKit holds its own references by now, so only the local ones are dropped.
  g_object_unref(resp);
  g_object_unref(stream);
}

// Judges by the address the web view shows at this moment; no view or no address counts as
// foreign. The slash after the origin matters: without it, a longer host name that merely begins
// with the same text would match.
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
  // An asset that is not found gets the same 404 as a foreign host. A missing path is served as
  // the root.
  auto a = serve_asset(shell->assets, shell->config, path ? path : "/");
  if (!a) {
    finish(req, 404, "text/plain", "Not found", {});
    return;
  }
  std::vector<std::pair<std::string, std::string>> headers = {{"X-Content-Type-Options", "nosniff"}};
  // The policy header is sent only with assets that carry one.
  if (a->csp) headers.emplace_back("Content-Security-Policy", *a->csp);
  finish(req, 200, a->content_type, a->body, headers);
}

// Reads the whole body into memory, blocking until the stream ends. A request without a body gives
// an empty string, which start_page_call takes as no arguments. A read error ends the loop like
// the end of the stream, keeping what has arrived.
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

// Turns one request into a page call. The handler returns before the answer exists, so whatever
// the callbacks need is captured by value or kept alive by a reference.
void ipc_request(WebKitURISchemeRequest* req, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  const std::vector<std::pair<std::string, std::string>> cors = {{"Access-Control-Allow-Origin", kOrigin},
                                                                 {"Access-Control-Allow-Methods", "POST"},
                                                                 {"Access-Control-Allow-Headers", "Content-Type"},
                                                                 {"Cache-Control", "no-store"}};
  const char* method = webkit_uri_scheme_request_get_http_method(req);
  std::string m = method ? method : "";
  // The page and the commands use different schemes, so the web view may send a CORS preflight
  // before the POST. It has to be answered before the method check, which would refuse it.
  if (m == "OPTIONS") {
    finish(req, 204, "text/plain", "", cors);
    return;
  }
  if (m != "POST") {
    finish(req, 405, "application/json", dump_json(Json{{"error", "Commands are POST requests"}}), cors);
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(req);
  // The command name is the path without its leading slash, decoded because a character such as
  // the bar in "plugin:app|version" can arrive as "%7C".
  std::string command = percent_decode(path && *path == '/' ? path + 1 : (path ? path : ""));
  std::weak_ptr<Shell> weak = shell->weak_from_this();
  PageCallTransport t;
  // Items can come from any thread, but the view belongs to the main one, so each is posted there.
  // The weak pointer is locked only on delivery: an item that arrives after the Shell is gone is
  // dropped.
  t.deliver_item = [weak](std::string text) {
    post_to_main([weak, text = std::move(text)] {
      if (auto s = weak.lock()) s->deliver(text);
    });
  };
  t.events = shell->events;
  // Keeps the request alive until the answer; the matching unref is in t.answer, which therefore
  // must run only once.
  g_object_ref(req);
  // The window answers a body that is not JSON with 200 and the error, as any failure.
  if (const char* uri = webkit_uri_scheme_request_get_uri(req)) {
    std::string_view u(uri);
    const std::size_t q = u.find('?');
    if (q != std::string_view::npos) t.packed_reply = wants_packed_reply(u.substr(q + 1, u.find('#') - q - 1));
  }
  t.answer = [req, cors](PageAnswer a) {
    finish(req, 200, a.content_type(), a.body, cors);
    g_object_unref(req);
  };
  // The origin is taken now, while the request is being handled, not when the call later runs on
  // the main loop.
  start_page_call(weak, CallOrigin{"main", from_own_page(req)}, std::move(command), read_body(req), std::move(t));
}

// ---- window ---------------------------------------------------------------

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  // Other decisions, such as those about responses, are left to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  std::string u = uri ? uri : "";
  std::string o = kOrigin;
  bool own = u == o || u.rfind(o + "/", 0) == 0;
  // Only navigation inside the own origin goes on. A new-window request never does, even for an
  // own address, so the application stays in one window.
  if (own && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  // Other origins never load in the window; a "_blank" link that passes the
  // link pattern opens in the system's browser instead.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && link_allowed(u)) {
    g_app_info_launch_default_for_uri(u.c_str(), nullptr, nullptr);
  }
  // Ignoring the decision cancels the load, and TRUE tells WebKit that it has been handled.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  // FALSE lets GTK destroy the window. That is right when destruction is already under way, and
  // also before the first load has finished, when no page could answer and the window could not be
  // closed.
  if (shell->destroying || !shell->page_ready) return FALSE;
  // The page decides: it may hold the close back for its unsaved-work prompt.
  shell->emit_to_page(kCloseEvent, nullptr);
  return TRUE;
}

// Passes dropped files to the page as local paths, in the order of the drop. Addresses that are
// not local files fail the conversion and are left out; if none remains, no event is sent.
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

// Runs at the end of every load, so a reload comes through here again. From the first one on,
// on_delete asks the page before closing.
void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  shell->page_ready = true;
  if (shell->options.probe_dir) start_probe(shell->shared_from_this());
}

}  // namespace

int run_window(const AssetTable& assets, const AppConfig& config, const WindowOptions& options) {
  // Unlike gtk_init, the check returns on failure instead of ending the process, which leaves room
  // for the advice below.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr,
                 "No display is available for the window of %s.\n"
                 "Run `quarivent --serve` instead: it serves the application on 127.0.0.1 and prints the\n"
                 "address (with its access token) to open in a browser on this machine.\n",
                 config.product_name.c_str());
    return 1;
  }
  // The handlers below get the raw pointer. It stays valid because this shared_ptr lives until the
  // function returns, after the main loop. It must be a shared_ptr, since the handlers call
  // weak_from_this and shared_from_this.
  auto shell = std::make_shared<Shell>(assets, config, options);
  shell->events = std::make_shared<PageEvents>(shell);

  // Local storage and caches persist in the data folder.
  std::filesystem::path data = resolve_app_data_folder() / "webview";
  std::error_code ec;
  // A failure is kept in ec instead of thrown, so the window still opens when the folder cannot be
  // made.
  std::filesystem::create_directories(data, ec);
  WebKitWebsiteDataManager* store = WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", (data / "data").c_str(),
                   "base-cache-directory", (data / "cache").c_str(), nullptr));
  WebKitWebContext* ctx = webkit_web_context_new_with_website_data_manager(store);
  WebKitSecurityManager* sec = webkit_web_context_get_security_manager(ctx);
  // Secure keeps WebKit from treating the schemes as insecure content; CORS-enabled lets the
  // page's scheme send requests to the command scheme.
  for (const char* scheme : {kPageScheme, kIpcScheme}) {
    webkit_security_manager_register_uri_scheme_as_secure(sec, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(sec, scheme);
  }
  // Both handlers have to be registered before the first load below, which already needs the page
  // scheme.
  webkit_web_context_register_uri_scheme(ctx, kPageScheme, page_request, shell.get(), nullptr);
  webkit_web_context_register_uri_scheme(ctx, kIpcScheme, ipc_request, shell.get(), nullptr);

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  // The added lines start with a line feed because the initialisation script ends without one.
  std::string script = options.init_script + "\nwindow.__QUARIVENT_SHELL__ = \"window\";";
  if (options.test_mode) script += "\nwindow.__QUARIVENT_TEST__ = true;";
  // Injected at document start, so the values are set before the page's own scripts read them, and
  // in the top frame only, so embedded frames do not get them.
  WebKitUserScript* us = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(ucm, us);
  webkit_user_script_unref(us);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, TRUE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

  shell->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ctx, "user-content-manager", ucm,
                                             "settings", settings, nullptr));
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
  // The mask makes GTK read the two minimum fields alone; the zeros in the rest of geo have no
  // effect.
  gtk_window_set_geometry_hints(GTK_WINDOW(win), nullptr, &geo, GDK_HINT_MIN_SIZE);
  gtk_window_set_position(GTK_WINDOW(win), GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(GTK_WINDOW(win), TRUE);
  gtk_window_set_role(GTK_WINDOW(win), config.window.label.c_str());
  gtk_container_add(GTK_CONTAINER(win), GTK_WIDGET(shell->view));
  g_signal_connect(win, "delete-event", G_CALLBACK(on_delete), shell.get());
  // Ends gtk_main below, whether the window went through on_delete or was destroyed directly.
  g_signal_connect(win, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);

  std::string entry = std::string(kOrigin) + "/";
  webkit_web_view_load_uri(shell->view, entry.c_str());
  gtk_widget_show_all(win);
  gtk_window_present(GTK_WINDOW(win));

  // The setup hook runs once the loop is ready.
  g_idle_add_once(
      +[](gpointer d) { setup_hook(static_cast<Shell*>(d)->events); }, shell.get());
  // Blocks until the window is destroyed. The engine is stopped only afterwards, when this loop no
  // longer handles page calls, and the exit code is read last so that a value stored meanwhile
  // counts.
  gtk_main();
  stop_engine_on_exit();
  return shell->exit_code;
}

}  // namespace qv::shell
