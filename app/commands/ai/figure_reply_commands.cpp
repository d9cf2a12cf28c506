// ai_figure_reply {requestId, reply}: the page's answer to a figure request,
// handed to the waiting request at once inside the dispatcher. Unknown ids
// (never issued, expired, already answered) are dropped; the answer is null.
#include "app/copilot/figures/figure_bridge.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {
namespace {

Json ai_figure_reply(Args& a) {
  auto id = a.req<std::string>("requestId");
  auto reply = a.req<Json>("reply");
  deliver_figure_reply(id, std::move(reply));
  return nullptr;
}

const CommandRegistration reg{"ai_figure_reply", Completion::AtOnce, ai_figure_reply};

}  // namespace
}  // namespace qv::ai
