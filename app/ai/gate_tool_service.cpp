#include "app/ai/gate_tool_service.hpp"

#include "core/sync.hpp"

namespace qv::ai {

namespace {

class UnboundGateToolService final : public GateToolService {
 public:
  ToolOutcome execute(TurnGateContext&, const ToolCall& call) override {
    return ToolOutcome{"Unknown tool: " + call.name, true, {}, false};
  }
  std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext&, std::vector<CopilotAction>&) override {
    return {};
  }
};

Guarded<GateToolServiceFactory>& factory_state() {
  static Guarded<GateToolServiceFactory> f;
  return f;
}

}  // namespace

std::unique_ptr<GateToolService> make_unbound_gate_tool_service() {
  return std::make_unique<UnboundGateToolService>();
}

void set_gate_tool_service_factory(GateToolServiceFactory factory) {
  factory_state().with([&](GateToolServiceFactory& f) { f = std::move(factory); });
}

std::unique_ptr<GateToolService> make_gate_tool_service(const WorkspaceContext& workspace) {
  // The factory is copied out and runs after the guarded access has ended, so it may take its time
  // without holding the slot.
  GateToolServiceFactory f = factory_state().with([](GateToolServiceFactory& held) { return held; });
  if (f) {
    if (auto s = f(workspace)) return s;
  }
  return make_unbound_gate_tool_service();
}

}  // namespace qv::ai
