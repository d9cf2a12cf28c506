// create_quadrant_gates inside a Copilot turn: one crosshair (from a
// find_threshold quadrant proposal, or typed and then checked against the
// data and, on marker axes, against what the turn measured), four names that
// fit the axes, and one create_gate action for the set with four pending
// gates behind it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/conversation/conversation_proposals.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

using QuadrantNames = std::array<std::string, 4>;

// "{X}+ {Y}+", ... with both axes' single markers, else "Q1: UR" ... "Q4: LR".
QuadrantNames default_quadrant_names(const std::vector<ChannelLabel>& channels, std::size_t x, std::size_t y);

// The names asked for: the defaults without a "names" list; else its texts,
// trimmed, which must be four, none empty and no two the same (ignoring
// letter case); otherwise the refusal text.
std::variant<QuadrantNames, std::string> asked_quadrant_names(const Json& arguments,
                                                              const std::vector<ChannelLabel>& channels, std::size_t x,
                                                              std::size_t y);

// The refusal of the first name that claims a marker neither axis carries
// nor any ancestor's name mentions; none when all fit.
std::optional<std::string> quadrant_name_claim(const QuadrantNames& names, const std::vector<ChannelLabel>& channels,
                                               std::size_t x, std::size_t y, const Ancestry& ancestry);

// Blocking (channel ranges, the typed-boundary check). Every refusal and
// the already-pending answer leave the turn as it was.
ConversationToolOutcome create_quadrant_gates_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                              const WorkspaceContext& workspace);

}  // namespace qv::ai
