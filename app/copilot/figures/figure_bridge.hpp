// The figure bridge's back end: a request goes to the page as the event
// "copilot-figure-request" {request_id, kind, payload} and the caller waits
// for the page to answer through the command ai_figure_reply with the same
// id. The table of waiting requests is process-wide, behind one lock held
// only to insert or remove an entry.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/json.hpp"

namespace qv {
class EventSink;
}

namespace qv::ai {

inline constexpr std::string_view kFigureRequestEvent = "copilot-figure-request";

// How long a request waits for the page. Settings, so that tests need not
// wait minutes.
struct FigureWaitTimes {
  std::chrono::milliseconds build{std::chrono::seconds(300)};
  std::chrono::milliseconds export_figure{std::chrono::seconds(900)};
};
FigureWaitTimes figure_wait_times();
// The previous times back.
FigureWaitTimes set_figure_wait_times(FigureWaitTimes times);

// The page's answer, or the message saying why there is none.
using FigureAnswer = std::variant<Json, std::string>;

// Blocks the calling thread (the turn runs on the blocking pool) until the
// page answers or `wait` runs out. Messages: "poisoned lock: another task
// failed inside", "could not reach Graph Builder: {}", "Graph Builder closed
// before answering", "Graph Builder did not answer within {} s". The entry is
// gone when this returns or throws.
FigureAnswer request_figure(EventSink* events, std::string_view kind, const Json& payload,
                            std::chrono::milliseconds wait);

// "Graph Builder did not answer within {} s", in whole seconds.
std::string figure_timeout_text(std::chrono::milliseconds wait);

// Removes the entry and releases its sender (a waiter then sees it closed).
// Does nothing when the id is unknown or the lock is poisoned.
void remove_pending_figure_request(const std::string& request_id);

// Hands `reply` to the request waiting under `request_id`; an unknown id
// drops it. Throws PoisonError when the table's lock is poisoned.
void deliver_figure_reply(const std::string& request_id, Json reply);

// Entries now in the table.
std::size_t pending_figure_request_count();

}  // namespace qv::ai
