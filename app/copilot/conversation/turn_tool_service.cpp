#include "app/copilot/conversation/gate_tool_service.hpp"

#include "app/copilot/conversation/conversation_executor.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {

Guarded<GateToolServiceFactory>& factory_state() {
  static Guarded<GateToolServiceFactory> f;
  return f;
}

}  // namespace

void set_gate_tool_service_factory(GateToolServiceFactory factory) {
  factory_state().with([&](GateToolServiceFactory& f) { f = std::move(factory); });
}

std::unique_ptr<GateToolService> make_gate_tool_service(const WorkspaceContext& workspace) {
  GateToolServiceFactory f = factory_state().with([](GateToolServiceFactory& held) { return held; });
  if (f) {
    if (auto s = f(workspace)) return s;
  }
  return make_conversation_gate_tool_service(workspace);
}

}  // namespace qv::ai
