/*
 * Takes one page call to its answer. A name without the shell prefix goes straight to the
 * dispatcher; a shell operation meets the permission check, then the answers built in here, then
 * the transport's host, and the first of these to take it settles the call. Refusals and
 * exceptions also end as a CallResult given to inv->resolve. post_to_main brings work from other
 * threads back to the main loop.
 */
#include "app/shell/shell_ops.hpp"

#include <glib.h>

#include <cstdio>
#include <filesystem>

#include "app/session/paths.hpp"
#include "app/shell/config.hpp"
#include "core/error.hpp"
#include "core/log_line.hpp"

namespace qv::shell {

namespace {

CallResult ok(Json v) {
  CallResult r;
  r.ok = true;
  r.value = std::move(v);
  return r;
}

CallResult fail(std::string msg) {
  CallResult r;
  r.error = std::move(msg);
  return r;
}

// A missing key, a value that is not a string and arguments that are not an object all give the
// same empty string, so callers cannot tell them apart.
std::string str_arg(const Json& args, const char* key) {
  if (args.is_object()) {
    auto it = args.find(key);
    if (it != args.end() && it->is_string()) return it->get<std::string>();
  }
  return {};
}

// An empty optional means "not answered here" and sends the call on to the host; a failure is an
// answer and ends it.
std::optional<CallResult> builtin(ShellHost& host, std::string_view op, const Json& args) {
  const AppConfig& c = app_config();
  if (op == "app|name") return ok(c.product_name);
  if (op == "app|version") return ok(c.version_text);
  if (op == "app|identifier") return ok(c.identifier);
  if (op == "app|shell_version") return ok(c.version_text);
  if (op == "app|bundle_type") return ok(nullptr);
  if (op == "app|register_listener" || op == "app|remove_listener") return ok(nullptr);
  // Events are delivered to every listener of the page; the page keeps its
  // own listener list, so these are acknowledgements.
  if (op.substr(0, 6) == "event|") return ok(nullptr);
  if (op == "path|resolve_directory") {
    std::string dir = str_arg(args, "directory");
    if (dir == "appData" || dir == "appLocalData") {
      auto d = app_data_dir();
      if (!d) return fail("No home directory could be determined");
      return ok(d->string());
    }
    if (dir == "home") {
      auto h = home_dir();
      if (!h) return fail("No home directory could be determined");
      return ok(h->string());
    }
    if (dir == "temp") return ok(std::filesystem::temp_directory_path().string());
    return fail("Unknown base directory: " + dir);
  }
  if (op.substr(0, 3) == "fs|") {
    // The page holds no file-system scope: every path is outside it.
    std::string p = str_arg(args, "path");
    return fail("forbidden path: " + p);
  }
  if (op == "shell|open") {
    std::string url = str_arg(args, "path");
    if (!link_allowed(url)) return fail("Link not allowed: " + url);
    return std::nullopt;  // the host opens it
  }
  if (op == "updater|check") {
    // The feed is kept as a setting; no release is published for this platform.
    log_line("Updater: no release feed for this platform; the application is up to date as far as known");
    return ok(nullptr);
  }
  if (op == "updater|download" || op == "updater|install" || op == "updater|download_and_install") {
    return fail("No update is available: no release feed for this platform");
  }
  return std::nullopt;
}

}  // namespace

void route_page_call(ShellHost& host, const CallOrigin& origin, std::shared_ptr<Invocation> inv) {
  if (!is_shell_operation(inv->command)) {
    invoke(std::move(inv));
    return;
  }
  // Holds its own reference to inv, so a host may keep this function and answer after
  // route_page_call has returned.
  auto resolve = [inv](CallResult r) {
    if (inv->resolve) inv->resolve(std::move(r));
  };
  if (auto refusal = check_shell_operation(inv->command, origin)) {
    resolve(fail(*refusal));
    return;
  }
  std::string_view op = std::string_view(inv->command).substr(kShellOperationPrefix.size());
  try {
    if (auto r = builtin(host, op, inv->payload)) {
      resolve(std::move(*r));
      return;
    }
    if (host.host_operation(op, inv->payload, resolve)) return;
  } catch (const std::exception& e) {
    resolve(fail(e.what()));
    return;
  }
  // Reached when the operation is permitted but neither builtin nor this host knows it.
  resolve(fail("Shell operation " + std::string(op) + " is not available here"));
}

namespace {

// GLib calls this from C code, so an exception must not leave it. G_SOURCE_REMOVE makes each task
// run only once.
gboolean run_posted(gpointer data) {
  auto* f = static_cast<std::function<void()>*>(data);
  try {
    (*f)();
  } catch (...) {
    report_ignored_exception("a task posted to the main loop");
  }
  return G_SOURCE_REMOVE;
}

void delete_posted(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void post_to_main(std::function<void()> f) {
  GSource* s = g_idle_source_new();
  // Idle sources start at a lower priority; raising it keeps posted work from waiting behind
  // redraws and other idle work.
  g_source_set_priority(s, G_PRIORITY_DEFAULT);
  // GLib frees this heap copy through delete_posted when the source is destroyed, whether or not
  // the task ran.
  g_source_set_callback(s, run_posted, new std::function<void()>(std::move(f)), delete_posted);
  g_source_attach(s, nullptr);
  g_source_unref(s);
}

}  // namespace qv::shell
