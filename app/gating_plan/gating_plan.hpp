// The PX-9 gating plan a Copilot turn builds for a gating request before its
// first model call: from the request, the workspace gates and PX-9's
// prediction it decides which standard gates to make (scatter, singlets,
// live, PX-9's lineages, data-driven CD3/CD4/CD8, subset splits), makes them
// with the Copilot's own gate tools as pending gates, and writes the block
// that tells the model what was proposed, what was not and why.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/copilot/copilot_turn.hpp"
#include "app/gating_plan/plan_copilot.hpp"
#include "app/model/px9_report.hpp"
#include "core/ai/chat.hpp"
#include "core/ai/intent/intent_kind.hpp"

namespace qv::ai {

struct PlanRequest {
  const std::vector<ChatMessage>& messages;
  const std::vector<ToolDefinition>& tools;
  const WorkspaceContext& context;
  IntentKind intent = IntentKind::Chat;
  IntentSource source = IntentSource::Hint;
};

// The two reads of the PX-9 stores the plan makes.
struct Px9PredictionReads {
  std::function<std::optional<Px9Report>(const std::string& path, const std::vector<std::string>& names)> find_reusable;
  std::function<std::optional<Px9Report>(const std::string& path)> lookup_cache;
};

// The process-wide prediction history and cache.
Px9PredictionReads px9_store_reads();

// Called with true just before a fresh prediction and false right after it.
using Px9ProgressReporter = std::function<void(bool running)>;

// None when no plan applies (nothing is then called). Never throws for a
// tool's failure: that becomes a line of the text.
std::optional<GatingPlan> build_px9_gating_plan(const PlanRequest& request, PlanCopilot& copilot,
                                                const Px9PredictionReads& reads, const Px9ProgressReporter& progress);

// The turn's plan step: the plan over make_plan_copilot's binding (none
// while it is unbound), its progress as "copilot-px9-progress" events.
GatingPlanBuilder px9_gating_plan_builder();

}  // namespace qv::ai
