// The process-wide back-off of the local engine's classifier: after a
// classifier call of the local engine timed out, local turns skip the
// classifier for ten minutes. The deadline is never cleared; once passed it
// simply stops blocking.
#pragma once

#include <chrono>

namespace qv::ai {

using MonotonicTime = std::chrono::steady_clock::time_point;
inline constexpr std::chrono::seconds kClassifierBackoff{600};

inline MonotonicTime monotonic_now() { return std::chrono::steady_clock::now(); }

// A deadline is set and `now` is before it; false when the lock is poisoned.
bool classifier_backoff_active(MonotonicTime now);
// Deadline = now + 600 s; nothing when the lock is poisoned.
void arm_classifier_backoff(MonotonicTime now);
inline void arm_classifier_backoff() { arm_classifier_backoff(monotonic_now()); }

namespace detail {
// Tests only, never while a turn runs: a poisoned lock, or a fresh empty back-off.
void poison_classifier_backoff();
void reset_classifier_backoff();
}  // namespace detail

}  // namespace qv::ai
