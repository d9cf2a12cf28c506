// One call from the page, as both transports (the window and the loopback
// bridge) see it: a shell operation, checked against the permission table and
// answered here or by the host, or an application command for the dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/permissions.hpp"

namespace qv::shell {

enum class ShellKind { Window, Bridge };

// What only the transport can do: window control, native dialogs, restart,
// opening links.
class ShellHost {
 public:
  virtual ~ShellHost() = default;
  virtual ShellKind kind() const = 0;
  // Runs an operation ("window|set_title", ...). False when the host has none
  // of that name; otherwise it answers `done` exactly once, later or at once.
  virtual bool host_operation(std::string_view op, const Json& args, std::function<void(CallResult)> done) = 0;
};

// Routes every page call: a shell operation to the host, anything else to the
// command table; answers through inv->resolve. Runs on the main thread.
void route_page_call(ShellHost& host, const CallOrigin& origin, std::shared_ptr<Invocation> inv);

// Queues `f` to run on the main thread's loop (never at once, even there).
void post_to_main(std::function<void()> f);

}  // namespace qv::shell
