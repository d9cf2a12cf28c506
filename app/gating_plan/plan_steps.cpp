/*
 * Makes gates by calling a tool that proposes them and then create_gate with the proposal's id,
 * the wanted name and the same parent. Each call goes through run_plan_tool_step, which records it
 * in the shared PlanState, so the record follows the order of the calls. The first error ends a
 * step and comes back as a StepFailure holding the tool's text. On success the proposing tool's
 * text, stripped of its instructions, becomes the description.
 */
#include "app/gating_plan/plan_steps.hpp"

#include <algorithm>

namespace qv::ai {

namespace {

constexpr std::string_view kToProposeIt = "To propose it";
constexpr std::string_view kControlCaveat =
    " A data-driven cut is provisional; an FMO or other control is the reference when one exists.";

// The pieces are views into the text, which must outlive them. Empty pieces are kept: "a\r\nb\n"
// gives "a", "b" and "", and an empty text gives one empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Without a parent the key is left out altogether rather than set to null.
void with_parent(Json& arguments, const std::optional<std::string>& parent) {
  if (parent) arguments["parent_gate_name"] = *parent;
}

}  // namespace

std::string_view first_line(std::string_view text) {
  const std::size_t nl = text.find('\n');
  if (nl == std::string_view::npos) return text;
  std::string_view line = text.substr(0, nl);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

StepText run_plan_tool_step(PlanState& state, std::string_view tool, const Json& arguments) {
  // Raised before use, so the first call of a plan is "plan_1".
  ++state.plan_step_counter;
  ToolCall call{"plan_" + std::to_string(state.plan_step_counter), std::string(tool), sorted_keys(arguments)};
  TurnToolOutcome out = state.copilot.execute_gate_tool(call);
  // The result is copied into the record here because the return statement moves it away; the
  // record must come first.
  state.executions.push_back(GatingPlanExecution{call.name, call.arguments, out.result, out.is_error});
  // Actions are kept even when the call reports an error.
  for (CopilotAction& a : out.actions) state.actions.push_back(std::move(a));
  return StepText{std::move(out.result), out.is_error, std::move(out.proposed)};
}

ProposerResult run_proposer_step(PlanState& state, std::string_view proposer, Json arguments,
                                 const std::string& gate_name, const std::optional<std::string>& parent) {
  // Anything but an object is replaced by an empty one, so that the parent can be added by key.
  if (!arguments.is_object()) arguments = Json::object();
  with_parent(arguments, parent);
  StepText proposal = run_plan_tool_step(state, proposer, arguments);
  // A call that succeeds without a proposal is a failure too; this check is what allows front()
  // below.
  if (proposal.is_error || proposal.proposed.empty()) return StepFailure{proposal.text};
  const std::string_view text = proposal.text;
  const std::string& id = proposal.proposed.front().id;

  Json create = Json::object();
  create["from_proposal"] = id;
  create["name"] = gate_name;
  with_parent(create, parent);
  StepText created = run_plan_tool_step(state, "create_gate", create);
  if (created.is_error) return StepFailure{created.text};

  std::string joined;
  for (std::string_view line : split_lines(text)) {
    if (line.starts_with(kToProposeIt)) continue;
    if (!joined.empty()) joined += ' ';
    joined += line;
  }
  const std::size_t cut = joined.find(". To propose it");
  // Keeps the full stop and drops the rest: "Cut at 5. To propose it, call" becomes "Cut at 5.".
  // Instructions that begin a line were already skipped in the loop.
  if (cut != std::string::npos) joined.resize(cut + 1);
  return ProposerSuccess{gate_name, std::move(joined)};
}

std::vector<std::string> cut_summary_lines(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view line : split_lines(text)) {
    if (line.size() >= 10 && line.starts_with("Proposals:")) continue;
    if (line.size() >= kToProposeIt.size() && line.starts_with(kToProposeIt)) continue;
    const std::size_t instr = line.find(" To propose it");
    if (instr != std::string_view::npos) line = line.substr(0, instr);
    std::string kept(line);
    // Repeats until no copy is left. The caveat starts with a space, so the sentence before it
    // keeps its full stop and gains no trailing blank.
    for (std::size_t at; (at = kept.find(kControlCaveat)) != std::string::npos;) kept.erase(at, kControlCaveat.size());
    // Tested after the removals, so a line that held nothing but the caveat goes as well; all_of
    // is also true for an empty string.
    if (std::all_of(kept.begin(), kept.end(),
                    [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }))
      continue;
    out.push_back(std::move(kept));
  }
  return out;
}

// Works in two passes: every requested gate must have its proposal, and pass the note, before the
// first create_gate. One missing quadrant therefore refuses the whole cut with no gate made.
CutResult run_cut_step(PlanState& state, Json threshold_arguments, const std::optional<std::string>& parent,
                       const std::vector<RequestedGate>& gates, const NoteFunction& note) {
  if (!threshold_arguments.is_object()) threshold_arguments = Json::object();
  with_parent(threshold_arguments, parent);
  StepText found = run_plan_tool_step(state, "find_threshold", threshold_arguments);
  if (found.is_error) return StepFailure{found.text};
  const std::vector<ProposedGate>& proposals = found.proposed;

  std::vector<std::string> kept;
  for (const RequestedGate& g : gates) {
    auto hit =
        std::find_if(proposals.begin(), proposals.end(), [&](const ProposedGate& p) { return p.name == g.label; });
    if (hit == proposals.end()) {
      return StepFailure{"no '" + g.label + "' proposal in: " + std::string(first_line(found.text))};
    }
    // Without a stored definition the note is not asked and the proposal is kept.
    if (std::optional<Json> definition = state.copilot.gate_proposal_definition(hit->id)) {
      if (note) {
        if (std::optional<std::string> n = note(*definition)) return StepFailure{std::move(*n)};
      }
    }
    kept.push_back(hit->id);
  }

  std::vector<std::string> names;
  // kept[i] belongs to gates[i], since the first pass adds one id for each gate or returns.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Json create = Json::object();
    create["from_proposal"] = kept[i];
    create["name"] = gates[i].name;
    with_parent(create, parent);
    StepText created = run_plan_tool_step(state, "create_gate", create);
    if (created.is_error) return StepFailure{created.text};
    names.push_back(gates[i].name);
  }

  std::string description;
  for (const std::string& line : cut_summary_lines(found.text)) {
    if (!description.empty()) description += ' ';
    description += line;
  }
  return CutSuccess{std::move(names), std::move(description)};
}

}  // namespace qv::ai
