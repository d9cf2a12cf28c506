// The three proposer tools inside a Copilot turn (propose_singlet_gate,
// propose_scatter_gate, find_threshold): the open file, the population they
// measure in (with find_threshold's default population when the model names
// none), the compensation in force, then the proposer itself; its proposals
// are kept for later create_gate calls and their cuts recorded as values the
// tools computed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "app/copilot/proposers/proposer_population.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// Where a proposer measures: the label in texts ("the whole file" without a
// parent), the parent's name and id, the population's gate, the compensation
// and the active file with its channel table.
using MeasureContext = ProposerPopulation;

inline constexpr const char* kCd3DefaultReason = "the CD3+ gate: CD4 and CD8 subsets are measured among T cells";
inline constexpr const char* kQualityControlDefaultReason =
    "the deepest quality-control gate: debris and doublets fill the valley a whole-file histogram needs";

struct DefaultPopulation {
  std::string name;
  std::string reason;
};

// find_threshold's population when the call names none: the CD3+ gate for a
// CD4 or CD8 cut (unless the request carries method cues), else the deepest
// quality-control gate; none when the call names a parent or asks for the
// whole file.
std::optional<DefaultPopulation> default_threshold_population(const ConversationProposals& state, const Json& arguments,
                                                              const WorkspaceContext& workspace,
                                                              const std::vector<ChannelLabel>& channels);

// Runs the proposer the call names (one of the three tools). Blocking: the
// proposers read the file and wait on the blocking pool. Never throws;
// `already_pending` is always false. Refusals change nothing.
ConversationToolOutcome dispatch_proposer_tool(ConversationProposals& state, const ToolCall& call,
                                               const WorkspaceContext& workspace);

}  // namespace qv::ai
