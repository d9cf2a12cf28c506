/*
 * Keeps one process-wide, lock-guarded factory for turn services and falls back to the
 * conversation's executor when no factory is set or it yields null.
 */
#include "app/copilot/conversation/turn_tool_service.hpp"

#include "app/copilot/conversation/conversation_executor.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {

Guarded<TurnToolServiceFactory>& factory_state() {
  static Guarded<TurnToolServiceFactory> f;
  return f;
}

}  // namespace

void set_turn_tool_service_factory(TurnToolServiceFactory factory) {
  factory_state().with([&](TurnToolServiceFactory& f) { f = std::move(factory); });
}

std::unique_ptr<TurnToolService> make_turn_tool_service(const WorkspaceContext& workspace) {
  // Copied out so that the factory runs without the lock held and may itself replace the binding.
  TurnToolServiceFactory f = factory_state().with([](TurnToolServiceFactory& held) { return held; });
  if (f) {
    if (auto s = f(workspace)) return s;
  }
  return make_conversation_tool_service(workspace);
}

}  // namespace qv::ai
