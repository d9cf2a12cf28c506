// The window's own pieces, shared by its files: the shell object (the GTK
// window, the web view, the host operations of ShellHost) and the test probes.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/shell/shell_ops.hpp"
#include "app/shell/window.hpp"

namespace qv::shell::window_detail {

inline constexpr const char* kOrigin = "quarivent://localhost";
inline constexpr const char* kCloseEvent = "quarivent://close-requested";
inline constexpr const char* kDropEvent = "quarivent://file-drop";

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

CallResult ok(Json v);
CallResult fail(std::string m);

// Test probes (--probe): report on the loaded page and, with --probe-open,
// open a file through it and close the window as its close button does.
void start_probe(std::shared_ptr<Shell> shell);

}  // namespace qv::shell::window_detail
