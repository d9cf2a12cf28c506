// The process-wide cache of the classifier's counted verdicts: at most 256
// entries, oldest first, looked up from the oldest; keys may repeat. Never
// saved or cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/ai/intent/intent_kind.hpp"

namespace qv::ai {

inline constexpr std::size_t kIntentCacheCapacity = 256;

// The oldest entry with this key; none when there is none or the lock is poisoned.
std::optional<IntentKind> lookup_intent_cache(std::uint64_t key);
// Drops the oldest entry when full, then appends; skipped when the lock is poisoned.
void insert_intent_cache(std::uint64_t key, IntentKind intent);

namespace detail {
std::size_t intent_cache_size();
// Poisons the cache's lock, as a holder that failed inside would; a reset
// gives a fresh empty cache. Tests only, never while a turn runs.
void poison_intent_cache();
void reset_intent_cache();
}  // namespace detail

}  // namespace qv::ai
