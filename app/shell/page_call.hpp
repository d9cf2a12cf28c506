// One command call of the page, as both transports (the window and the
// loopback bridge) carry it: the body is parsed on a worker, never on the main
// loop; channel items are counted per channel; the answer is the one envelope
// the page reads, {"ok": value} or {"error": text}, with "sent" (the items
// each channel sent, so the page can wait for those still travelling) when
// the call opened a channel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/permissions.hpp"
#include "app/shell/shell_ops.hpp"

namespace qv::shell {

struct PageAnswer {
  bool not_json = false;  // the body was not JSON; the call never ran
  std::string body;       // the envelope as JSON text
};

// What the transport does with the call's traffic.
struct PageCallTransport {
  // One channel item, as `{"channel":id,"item":...}` text; called on any thread.
  std::function<void(std::string)> deliver_item;
  // Events the command raises.
  std::shared_ptr<EventSink> events;
  // The answer, exactly once, on the main thread.
  std::function<void(PageAnswer)> answer;
};

// Parses `body` (empty: no arguments) on a worker, then runs the call through
// handle_call on the main thread. A host gone by then answers nothing.
void start_page_call(std::weak_ptr<ShellHost> host, CallOrigin origin, std::string command, std::string body,
                     PageCallTransport transport);

}  // namespace qv::shell
