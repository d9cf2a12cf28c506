// The three kinds of step through which the gating plan makes its gates with
// the Copilot's own gate tools: one tool call; a proposer tool and then
// create_gate from its proposal; find_threshold and then create_gate for each
// requested side or quadrant. Every call gets the next "plan_N" id and is
// recorded with the actions it returned. Also the two text helpers the plan
// reads tool texts with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/copilot/copilot_turn.hpp"
#include "app/gating_plan/plan_copilot.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Shared by the steps of one plan; only grows.
struct PlanState {
  explicit PlanState(PlanCopilot& c) : copilot(c) {}
  PlanCopilot& copilot;
  std::uint64_t plan_step_counter = 0;
  std::vector<GatingPlanExecution> executions;
  std::vector<CopilotAction> actions;
};

struct StepText {
  std::string text;
  bool is_error = false;
  std::vector<ProposedGate> proposed;  // the proposals the call made
};

struct ProposerSuccess {
  std::string gate_name;
  std::string description;
};
struct CutSuccess {
  std::vector<std::string> gate_names;
  std::string description;
};
struct StepFailure {
  std::string text;
};

using ProposerResult = std::variant<ProposerSuccess, StepFailure>;
using CutResult = std::variant<CutSuccess, StepFailure>;

// Takes a gate definition object; a note refuses the proposal.
using NoteFunction = std::function<std::optional<std::string>(const Json& definition)>;

struct RequestedGate {
  std::string label;  // e.g. "CD3+", "CD4+CD8-"
  std::string name;
};

StepText run_plan_tool_step(PlanState& state, std::string_view tool, const Json& arguments);

ProposerResult run_proposer_step(PlanState& state, std::string_view proposer, Json arguments,
                                 const std::string& gate_name, const std::optional<std::string>& parent);

CutResult run_cut_step(PlanState& state, Json threshold_arguments, const std::optional<std::string>& parent,
                       const std::vector<RequestedGate>& gates, const NoteFunction& note);

// The find_threshold text's lines without proposal lists, instructions and
// the standing control caveat; blank lines dropped, the rest untrimmed.
std::vector<std::string> cut_summary_lines(std::string_view text);

// Up to the first line feed, without a carriage return just before it.
std::string_view first_line(std::string_view text);

}  // namespace qv::ai
