// The small choices the gating plan makes over the workspace gates, the
// requested populations and PX-9's suggested gates: the deepest
// quality-control gate of a kind (never one whose name another gate shares),
// the populations PX-9 is asked for, which of them it can draw, its CD3 and
// confident Live gates, T-cell targets, and marker lookups on the panel.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/gating_plan/plan_copilot.hpp"
#include "core/model/gate_geometry.hpp"

namespace qv::ai {

bool has_qc_kind(const GateContextEntry& gate, std::span<const ChannelLabel> channels, QcKind kind,
                 PlanCopilot& copilot);
bool has_any_qc_kind(const GateContextEntry& gate, std::span<const ChannelLabel> channels, PlanCopilot& copilot);

// `kind` none: any quality-control kind. Longest ancestry, then the larger
// event count, then the later gate.
std::optional<std::string> deepest_qc_gate(const std::vector<GateContextEntry>& gates,
                                           std::span<const ChannelLabel> channels, std::optional<QcKind> kind,
                                           PlanCopilot& copilot);

// The defining markers of a population for PX-9's filter ("CD4-T": CD3, CD4).
std::vector<std::string_view> px9_filter_markers(std::string_view population);

// Nothing when `keep` is false; otherwise the names without those one of
// whose defining markers is in `missing_markers`.
std::vector<std::string> px9_population_filter(const std::vector<std::string>& names, bool keep,
                                               const std::vector<std::string>& missing_markers);

std::vector<std::string> usable_population_names(const std::vector<std::string>& names,
                                                 const std::vector<Px9SuggestedGate>& gates);

std::optional<std::string> cd3_gate_label(const std::vector<Px9SuggestedGate>& gates);

// The next usable "Live" gate with contamination at most 0.15 (a NaN
// fraction fails), advancing `it`.
const Px9SuggestedGate* next_confident_live_gate(std::vector<Px9SuggestedGate>::const_iterator& it,
                                                 std::vector<Px9SuggestedGate>::const_iterator end);

std::vector<std::string> names_not_in(const std::vector<std::string>& names, const std::vector<std::string>& other);

bool is_t_cell_target(std::string_view name);
void drop_t_cell_targets(std::vector<std::string>& names);
// Advances past the next "CD4-T", "CD8-T" or "CD3"; false when none is left.
bool next_t_cell_target(std::vector<std::string>::const_iterator& it, std::vector<std::string>::const_iterator end);

std::optional<std::size_t> resolve_marker_name(std::span<const ChannelLabel> channels, std::string_view marker,
                                               PlanCopilot& copilot);
bool panel_resolves_marker(std::span<const ChannelLabel> channels, std::string_view marker, PlanCopilot& copilot);

bool name_has_positive_marker(std::string_view name, std::string_view marker);

// By rank ascending, then text by bytes.
void sort_by_count_then_name(std::vector<std::pair<std::size_t, std::string>>& items);

}  // namespace qv::ai
