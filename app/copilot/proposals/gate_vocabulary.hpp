// How the gate tools sort gates: quality-control gates (scatter, singlets,
// viability) by their channels, marker gates on fluorescence channels, and
// the rest; names that describe discarded material (debris, doublets, dead
// cells); viability channels; and the CD3+ gate that T-cell subsets belong
// under. The one place these tests and their word lists are defined.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// Depth order of quality-control gates: scatter, then singlet, then viability.
enum class QcKind : std::uint8_t { scatter = 0, singlet = 1, viability = 2 };

// Debris, Doublets, Dead cells, Beads: true; Live, Debris-free, non-debris,
// Singlets, Dead excluded, Dead minus: false. Compared in Unicode lower case.
bool is_exclusion_population_name(std::string_view name);

// A VIABILITY marker token, else a dye of the marker vocabulary's viability
// section.
bool is_viability_channel(const ChannelLabel& channel);

// None for an exclusion name, no channels or an index outside the list; two
// pulse measures of one detector: singlet; two scatter channels: scatter;
// any viability channel: viability.
std::optional<QcKind> qc_kind_by_channels(std::string_view name, std::span<const std::uint64_t> channels,
                                          std::span<const ChannelLabel> parameters);

// Of a create_gate argument object ("name", "x_parameter_index",
// "y_parameter_index"): quality control when qc_kind_by_channels finds a
// kind; other for an exclusion name or no channels; marker when a channel is
// a marker channel (fluorescence, and no time channel by name or label);
// other otherwise.
GateCategory gate_category(const Json& arguments, std::span<const ChannelLabel> parameters);

// gate_category of the workspace gate's name and first two axis indices.
GateCategory workspace_gate_category(const GateContextEntry& gate, std::span<const ChannelLabel> parameters);

// A CD3 token and no CD4 or CD8 token that is not negative: "CD3+ T cells"
// and "CD3+CD4-" yes, "CD3+CD4+" no.
bool is_cd3_gate_name(std::string_view name);

// The newest pending marker gate with a CD3 name; else the first workspace
// gate whose name no other workspace gate carries, of category marker, with
// a CD3 name.
std::optional<std::string> find_cd3_gate(std::span<const PendingGate> pending, std::span<const ChannelLabel> parameters,
                                         std::span<const GateContextEntry> workspace);

}  // namespace qv::ai
