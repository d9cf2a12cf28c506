// Which populations a PX-9 run evaluates and how its gates combine: the
// resolution of requested names (cascade keys and gate names as they are, a
// few short aliases, else the request analysis), the population key under
// which predictions are remembered, ordering by cascade depth, the chain
// switch of the environment, and two per-gate helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/bundle.hpp"
#include "core/model/gate_heads.hpp"

namespace qv::ai {

// Trimmed names; exact cascade keys and gate names unchanged; else the
// aliases (b, bcell -> B-cell; t -> CD3; lymph... -> Lymphocytes; live...,
// viab... of four or more characters -> Live); else the one population the
// request analysis names; repeats dropped, first kept.
std::vector<std::string> resolve_population_names(const Px9Bundle& bundle, const std::vector<std::string>& names);

// The resolved names (every cascade key when none were requested), byte-wise
// ascending without repeats.
std::vector<std::string> canonical_population_set(const Px9Bundle& bundle,
                                                  const std::optional<std::vector<std::string>>& requested);

// Stable, by cascade depth (1 for a name that is no cascade key).
void sort_by_cascade_depth(std::vector<std::string>& names, const Px9Bundle& bundle);

// False only when QUARIVENT_CHAIN_GATES is exactly "0"; read at every call.
bool chain_gates_enabled();

// The gate's required markers, empty for an unknown gate.
std::vector<std::string> gate_required_markers(const Px9Bundle& bundle, const std::string& gate);

// 1 for every cell whose cached probability reaches the threshold of every
// listed gate; a gate without probabilities or threshold changes nothing.
std::vector<std::uint8_t> cascade_mask(std::size_t cells, const CascadeCaches& caches, const Px9Bundle& bundle,
                                       const std::vector<std::string>& gates);

}  // namespace qv::ai
