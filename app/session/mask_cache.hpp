// Gate masks shared by the commands of one redraw: after a matrix edit the
// gate counts and the batch statistics ask for the same gates at once, and
// each mask is evaluated once for both. Keyed as the reply cache keys its
// replies (the gate coordinate by coordinate, the file's load, the matrix by
// its value bits), except that a gate reading no matrix channel is keyed
// without the matrix: its columns are the file's own under every matrix, so
// its mask is too. Gates reading a label set are never kept. A file dropped
// or replaced by the file cache takes its masks with it; the oldest go once
// the table's bytes pass its limit. A request whose mask is being evaluated
// waits for it; a failed evaluation keeps nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/gating/evaluation.hpp"
#include "core/gating/gate_description.hpp"

namespace qv {

using SharedMask = std::shared_ptr<const EventMask>;

// The mask of `gate` over the events of `file` (compensated by `spillover`
// when given) in this load of the file: kept, being evaluated by another
// request, or `evaluate()` now. `evaluate` must give that mask; its failure
// reaches the caller as it was thrown.
SharedMask shared_gate_mask(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                            const std::optional<SpilloverArgs>& spillover, const GateSpec& gate,
                            const std::function<EventMask()>& evaluate);

// Whether masks of this gate are kept at all (no label set at any depth).
bool gate_mask_shareable(const GateSpec& gate);

// Bytes of masks and keys: 64 masks of a million events.
inline constexpr std::size_t kMaskCacheLimit = std::size_t{64} << 20;

// For tests and diagnostics.
void set_mask_cache_limit(std::size_t bytes);
void clear_mask_cache();
std::size_t mask_cache_bytes();
std::size_t mask_cache_size();
std::size_t mask_evaluations();  // evaluate() calls

}  // namespace qv
