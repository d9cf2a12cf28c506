#include "app/model/progress_event.hpp"

#include <exception>

#include "app/dispatch/dispatcher.hpp"
#include "core/json.hpp"

namespace qv::ai {

void emit_px9_progress(EventSink* events, const std::optional<std::string>& request_id, bool running) {
  if (!events) return;
  try {
    Json payload = Json::object();
    payload["request_id"] = request_id ? Json(*request_id) : Json(nullptr);
    payload["running"] = running;
    events->emit(kPx9ProgressEvent, payload);
  } catch (const std::exception&) {
    // The page's indicator is a courtesy; the turn goes on without it.
  }
}

}  // namespace qv::ai
