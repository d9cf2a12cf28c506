/*
 * Turns a proposer call of the model into a measurement and its result text.
 * dispatch_proposer_tool works on its own copy of the call: parent aliases are rewritten first,
 * then the file, the parent population and the compensation are settled in that order, each able
 * to refuse before anything is measured. What they yield is gathered into one MeasureContext for
 * the proposer. Only after it returns are its cuts added to the evidence and its proposals to the
 * turn's state, where a later call can find them by id.
 */
#include "app/copilot/conversation/proposer_dispatch.hpp"

#include <exception>
#include <variant>

#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/proposals/conversation_evidence.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/proposals/gate_vocabulary.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/proposers/find_threshold.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/proposers/scatter_proposer.hpp"
#include "app/copilot/proposers/singlet_proposer.hpp"

namespace qv::ai {

namespace {

// The executor's outcome of a tool result.
ConversationToolOutcome outcome_of(ToolResult r, bool only_pending) {
  return ConversationToolOutcome{std::move(r.tool_call_id), std::move(r.text), r.is_error, std::move(r.actions),
                                 only_pending};
}

ConversationToolOutcome refusal(const ToolCall& call, std::string text) {
  return outcome_of(ToolResult{call.id, std::move(text), true, {}}, false);
}

// Names other than the first two run find_threshold, so the caller must pass one of the three
// proposer names.
ProposerOutcome run_named_proposer(const std::string& tool, const Json& arguments, const MeasureContext& context,
                                   std::uint64_t& counter) {
  if (tool == "propose_singlet_gate") return run_propose_singlet_gate(arguments, context, counter);
  if (tool == "propose_scatter_gate") return run_propose_scatter_gate(arguments, context, counter);
  return run_find_threshold(arguments, context, counter);
}

}  // namespace

std::optional<DefaultPopulation> default_threshold_population(const ConversationProposals& state, const Json& arguments,
                                                              const WorkspaceContext& workspace,
                                                              const std::vector<ChannelLabel>& channels) {
  const ParentReference parent = read_parent_reference(arguments);
  if (parent.id || parent.name) return std::nullopt;
  if (arguments.is_object()) {
    const auto it = arguments.find("whole_file");
    // Only a JSON true counts: the text "true" or the number 1 leaves the default in force.
    if (it != arguments.end() && it->is_boolean() && it->get<bool>()) return std::nullopt;
  }
  // With method cues this step is skipped, but the quality-control default below still applies.
  // The same fallthrough serves a channel that did not resolve to an index, a marker other than
  // CD4 or CD8, and a CD4 or CD8 cut with no CD3 gate to be found.
  if (!state.method_cues) {
    const auto channel = resolve_marker_channel(arguments, channels);
    if (const std::size_t* i = std::get_if<std::size_t>(&channel); i && *i < channels.size()) {
      const std::optional<std::string> marker = single_marker_of_channel(channels[*i]);
      if (marker && (*marker == "CD4" || *marker == "CD8"))
        if (auto cd3 = find_cd3_gate(state.pending, channels, workspace.gates))
          return DefaultPopulation{*cd3, kCd3DefaultReason};
    }
  }
  if (auto qc = deepest_quality_control_gate(state.pending, channels, workspace.gates))
    return DefaultPopulation{*qc, kQualityControlDefaultReason};
  return std::nullopt;
}

ConversationToolOutcome dispatch_proposer_tool(ConversationProposals& state, const ToolCall& incoming,
                                               const WorkspaceContext& workspace) {
  try {
    // The aliases are rewritten before anything reads the parent, so the default, the lookup and
    // the proposer all see the same reference.
    ToolCall call{incoming.id, incoming.name,
                  canonicalise_parent_aliases(incoming.arguments, state.alias_pairs, state.pending)};
    const std::optional<ActiveFileChannels> file = active_file_channels(workspace);
    if (!file) return refusal(call, "No FCS file is currently loaded, or it cannot be read.");

    std::optional<DefaultPopulation> fallback;
    if (call.name == "find_threshold") {
      fallback = default_threshold_population(state, call.arguments, workspace, file->channels);
      // Writing a key into arguments that are, say, an array would throw, so the default is given
      // up there, and with it the note on the result.
      if (fallback && !call.arguments.is_object()) fallback.reset();
      if (fallback) call.arguments["parent_gate_name"] = fallback->name;
    }

    ParentPopulation found = resolve_parent_population(state.pending, call.arguments, workspace.gates);
    if (found.unresolved)
      return refusal(call, "Nothing was measured: parent '" + *found.unresolved +
                               "' is neither a gate proposed earlier in this conversation nor exactly one existing "
                               "gate. Omit it to measure the whole file, or use the exact name.");
    // A parent can be known by name or id and still have no gate to measure in. The measurement
    // would then run under the parent's label but without its gate.
    if ((found.parent_name || found.parent_id) && !found.population)
      return refusal(call, "Nothing was measured: the population of " + found.label +
                               " is not available. Measure in its nearest existing ancestor, or omit the parent for "
                               "the whole file.");

    CompensationCheck compensation = check_compensation_context(workspace);
    if (compensation.error) return refusal(call, "Nothing was measured: " + *compensation.error + ".");

    MeasureContext context;
    context.name = found.label;
    context.parent_gate_name = found.parent_name;
    context.parent_gate_id = found.parent_id;
    context.gate = std::move(found.population);
    context.spillover = std::move(compensation.compensation);
    context.path = file->path;
    context.channels = file->channels;

    ProposerOutcome out = run_named_proposer(call.name, call.arguments, context, state.proposal_counter);
    // The model did not choose this population, so a successful result opens by naming it and
    // saying how to override it.
    if (fallback && !out.failed)
      out.text = "No parent was named, so this was measured inside '" + fallback->name + "' (" + fallback->reason +
                 "), not the whole file; pass \"parent_gate_name\" to choose another, or \"whole_file\": true.\n" +
                 out.text;
    std::vector<ProposedGate> proposed;
    // Names and cuts are read in this first pass because the next loop moves the proposals into
    // the state. A proposal without a text name is listed with an empty one.
    for (const GateProposal& p : out.proposals) {
      record_proposal_cuts(state.evidence, p);
      const auto name = p.arguments.find("name");
      proposed.push_back(
          ProposedGate{p.id, name != p.arguments.end() && name->is_string() ? name->get<std::string>() : ""});
    }
    for (GateProposal& p : out.proposals) state.proposals.push_back(std::move(p));
    ConversationToolOutcome o = outcome_of(ToolResult{call.id, std::move(out.text), out.failed, {}}, false);
    o.proposed = std::move(proposed);
    return o;
  } catch (const std::exception& e) {
    // The rewritten call is local to the try block, so the refusal is built from the incoming one,
    // which has the same id.
    return refusal(incoming, std::string("Error: ") + e.what());
  }
}

}  // namespace qv::ai
