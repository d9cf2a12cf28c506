/*
 * Holds one process-wide optional deadline behind a lock that can be poisoned: arming overwrites
 * it, the query compares the caller's time with it. Both swallow a poisoned lock, so a broken
 * back-off never stops a turn.
 */
#include "app/copilot/groundwork/classifier_backoff.hpp"

#include <atomic>
#include <optional>

#include "core/sync.hpp"

namespace qv::ai {

namespace {

using ClassifierBackoff = Guarded<std::optional<MonotonicTime>>;

// Replaced only by tests (detail::reset_classifier_backoff), never while in use.
std::atomic<ClassifierBackoff*>& slot() {
  // The pointed-to object is not destroyed at exit, so late callers still find it.
  static std::atomic<ClassifierBackoff*> b{new ClassifierBackoff()};
  return b;
}

ClassifierBackoff& backoff() { return *slot().load(); }

}  // namespace

bool classifier_backoff_active(MonotonicTime now) {
  try {
    // Armed at t, this holds at t+599 s and no longer at t+600 s.
    return backoff().with([&](std::optional<MonotonicTime>& deadline) { return deadline && now < *deadline; });
  } catch (const PoisonError&) {
    return false;
  }
}

void arm_classifier_backoff(MonotonicTime now) {
  try {
    backoff().with([&](std::optional<MonotonicTime>& deadline) { deadline = now + kClassifierBackoff; });
  } catch (const PoisonError&) {
  }
}

namespace detail {

void reset_classifier_backoff() { delete slot().exchange(new ClassifierBackoff()); }

void poison_classifier_backoff() {
  try {
    backoff().lock().poison();
  } catch (const PoisonError&) {
  }
}

}  // namespace detail

}  // namespace qv::ai
