// Lookups over the two gate lists a gate tool works on, the workspace gates
// the page sent and the conversation's pending gates: the names a new gate
// may not take and how it is renamed, gates by identifier, the definition of
// a boolean gate placed under a parent, and the lines that report a quadrant
// set. All pure: they read the lists they are given.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

inline constexpr std::array<std::string_view, 4> kQuadrantPositions{"upper-right", "upper-left", "lower-left",
                                                                    "lower-right"};

// The "name" argument trimmed; "Unnamed Gate" when it is missing, not a
// string or blank.
std::string requested_gate_name(const Json& arguments);

// The workspace gates' names in order, then the pending gates'.
std::vector<std::string> taken_gate_names(std::span<const PendingGate> pending,
                                          std::span<const GateContextEntry> workspace);

// One name per asked name, compared byte for byte: a name not taken (or
// empty) unchanged; a taken one "{name} ({n})" with the first n from 2 not
// used by a taken or asked name or an earlier renaming; the same taken name
// asked twice gets the same new name.
std::vector<std::string> unique_gate_names(std::span<const std::string> asked, std::span<const std::string> taken);

// requested_gate_name made unique against taken_gate_names.
std::string make_unique_gate_name(const Json& arguments, std::span<const PendingGate> pending,
                                  std::span<const GateContextEntry> workspace);

// The first workspace gate from `from` whose id equals `id` exactly, and the
// position after it.
std::optional<std::pair<const GateContextEntry*, std::size_t>> next_gate_with_id(
    std::span<const GateContextEntry> workspace, std::size_t from, std::string_view id);

// `found` when set, else the name of the first pending gate with that id.
std::optional<std::string> pending_gate_name_by_id(const std::optional<std::string>& found,
                                                   std::span<const PendingGate> pending, std::string_view id);

// The first workspace gate with the id, when it carries a definition; else
// the first pending gate's with that id.
std::optional<GateSpec> gate_definition_by_id(const std::optional<std::string>& id,
                                              std::span<const GateContextEntry> workspace,
                                              std::span<const PendingGate> pending);

// single_marker_of_channel of channels[index]; none for an index outside.
std::optional<std::string> channel_marker_at(std::span<const ChannelLabel> channels, std::size_t index);

// `given` when set, else defaults[index].
std::string name_or_default(const std::optional<std::string>& given, std::span<const std::string> defaults,
                            std::size_t index);

// An operand of a boolean gate matched to a workspace or pending gate.
struct ResolvedOperand {
  std::string id;
  std::string name;
  std::optional<GateSpec> definition;
  // Left out of the definitions without giving up on them.
  bool skipped = false;
};

// The trimmed, non-empty strings of "operand_gate_ids", in order.
std::vector<std::string> read_operand_ids(const Json& arguments);

std::vector<std::string> operand_ids(std::span<const ResolvedOperand> operands);

// The definitions in order (skipped operands left out); none as soon as an
// operand has none.
std::optional<std::vector<GateSpec>> operand_definitions(std::span<const ResolvedOperand> operands);

// op(operands), and and(parent, op(operands)) under a parent with a
// definition; `operation` is "and", "or" or "not". None without operands.
std::optional<GateSpec> boolean_definition(std::string_view operation, const std::vector<GateSpec>& operands,
                                           const std::optional<GateSpec>& parent);

// "{position} '{name}' = {id}" per quadrant, in position order.
std::vector<std::string> quadrant_assignment_lines(std::span<const std::string> names,
                                                   std::span<const std::string> ids);

// "'{requested}' is named '{given}'" for each quadrant renamed.
std::vector<std::string> name_change_lines(std::span<const std::string> requested, std::span<const std::string> given);

}  // namespace qv::ai
