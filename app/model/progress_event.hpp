// The event "copilot-px9-progress" that tells the page while PX-9 runs for a
// Copilot turn: {"request_id": id or null, "running": bool}, sent to every
// window. The page matches it to the request it waits for by request_id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {
class EventSink;
}

namespace qv::ai {

inline constexpr std::string_view kPx9ProgressEvent = "copilot-px9-progress";

// Nothing without a sink; a failed emission is ignored.
void emit_px9_progress(EventSink* events, const std::optional<std::string>& request_id, bool running);

}  // namespace qv::ai
