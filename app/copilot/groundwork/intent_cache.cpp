/*
 * Keeps a first-in, first-out queue behind one lock: entries are appended at the back and dropped
 * from the front, and a lookup changes nothing. A poisoned lock turns a lookup into a miss and an
 * insert into nothing, so callers go on without the cache.
 */
#include "app/copilot/groundwork/intent_cache.hpp"

#include <atomic>
#include <deque>

#include "core/sync.hpp"

namespace qv::ai {

namespace {

struct Entry {
  std::uint64_t key;
  IntentKind intent;
};

using IntentCache = Guarded<std::deque<Entry>>;

// Replaced only by tests (detail::reset_intent_cache), never while in use.
std::atomic<IntentCache*>& slot() {
  static std::atomic<IntentCache*> c{new IntentCache()};
  return c;
}

IntentCache& cache() { return *slot().load(); }

}  // namespace

std::optional<IntentKind> lookup_intent_cache(std::uint64_t key) {
  try {
    return cache().with([&](std::deque<Entry>& entries) -> std::optional<IntentKind> {
      for (const Entry& e : entries) {
        // With key 7 stored as Chat and later as Action, Chat is returned until its entry is
        // dropped.
        if (e.key == key) return e.intent;
      }
      return std::nullopt;
    });
  } catch (const PoisonError&) {
    return std::nullopt;
  }
}

void insert_intent_cache(std::uint64_t key, IntentKind intent) {
  try {
    cache().with([&](std::deque<Entry>& entries) {
      if (entries.size() >= kIntentCacheCapacity) entries.pop_front();
      entries.push_back({key, intent});
    });
  } catch (const PoisonError&) {
  }
}

namespace detail {

std::size_t intent_cache_size() {
  try {
    return cache().with([](std::deque<Entry>& entries) { return entries.size(); });
  } catch (const PoisonError&) {
    return 0;
  }
}

// The new cache is in place before the old one is deleted, but a reference already taken from
// cache() would dangle.
void reset_intent_cache() { delete slot().exchange(new IntentCache()); }

void poison_intent_cache() {
  try {
    cache().lock().poison();
  } catch (const PoisonError&) {
  }
}

}  // namespace detail

}  // namespace qv::ai
