// One command call of the page, as both transports (the window and the
// loopback bridge) carry it: the body is parsed on a worker, never on the main
// loop; channel items are counted per channel; the answer is the one envelope
// the page reads, {"ok": value} or {"error": text}, with "sent" (the items
// each channel sent, so the page can wait for those still travelling) when
// the call opened a channel. With QUARIVENT_COMMAND_TIMINGS set, each call
// prints one "[quarivent-timing] COMMAND ..." line on standard error: the
// parse, the wait and run of the body, the answer's encoding, its bytes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/dispatch/dispatcher.hpp"
#include "app/shell/permissions.hpp"
#include "app/shell/shell_ops.hpp"

namespace qv::shell {

struct PageAnswer {
  bool not_json = false;  // the body was not JSON; the call never ran
  bool packed = false;    // `body` is the packed form (app/dispatch/packed_reply.hpp)
  std::string body;       // the envelope as JSON text, or packed
  // The Content-Type of `body`.
  std::string content_type() const;
};

// What the transport does with the call's traffic.
struct PageCallTransport {
  // One channel item, as `{"channel":id,"item":...}` text; called on any thread.
  std::function<void(std::string)> deliver_item;
  // Events the command raises.
  std::shared_ptr<EventSink> events;
  // The answer, exactly once, on the main thread.
  std::function<void(PageAnswer)> answer;
  // The page takes the packed form of answers with long number arrays.
  bool packed_reply = false;
};

// Whether a call's address asks for the packed form ("?packed" in its query).
bool wants_packed_reply(std::string_view query);

// Parses `body` (empty: no arguments) on a worker, then runs the call through
// route_page_call on the main thread. A host gone by then answers nothing.
void start_page_call(std::weak_ptr<ShellHost> host, CallOrigin origin, std::string command, std::string body,
                     PageCallTransport transport);

}  // namespace qv::shell
