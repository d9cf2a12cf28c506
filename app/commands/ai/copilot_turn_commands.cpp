// ai_chat_with_tools: one Copilot turn over the conversation and workspace
// snapshot the page sends; the reply carries the answer, every tool call,
// the actions awaiting approval, usage, moved gates, unchecked numbers and
// how the intent was decided.
#include "app/copilot/copilot_turn.hpp"
#include "app/copilot/figures/figure_calls.hpp"
#include "app/copilot/figures/figure_requests.hpp"
#include "app/gating_plan/gating_plan.hpp"
#include "app/gating_plan/plan_copilot.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {
namespace {

Json ai_chat_with_tools(Args& a) {
  ChatWithToolsRequest request = a.req<ChatWithToolsRequest>("request");
  TurnEnvironment env;
  env.events = a.events();
  // Figures are drawn by the page that sent the turn.
  std::unique_ptr<FigureService> figures = make_bridge_figure_service(env.events, make_unbound_figure_service());
  env.figures = figures.get();
  return copilot_turn_reply_json(run_copilot_turn(request, env));
}

const CommandRegistration reg{"ai_chat_with_tools", Completion::Blocking, ai_chat_with_tools};

// The turn's plan step is the PX-9 gating plan, run through the turn's own
// gate tools so its gates join the turn's pending gates.
[[maybe_unused]] const bool plan_installed =
    (set_gating_plan_builder(px9_gating_plan_builder()),
     set_plan_copilot_factory([](const GatingPlanInput& in) -> std::unique_ptr<PlanCopilot> {
       return std::make_unique<TurnPlanCopilot>(in.workspace, in.gate_context, in.gate_tools);
     }),
     true);

}  // namespace
}  // namespace qv::ai
