/*
 * Keeps label sets in one guarded map that calls reach through a shared pointer. A call first
 * copies that pointer under the slot's mutex, then takes the map's own lock, so the two are not
 * held together. Lookups return copies of entries, which stay usable after the lock is released.
 */
#include "app/session/label_store.hpp"

#include "core/gating/label_import.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "app/dispatch/dispatcher.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

using LabelSetStore = Guarded<std::unordered_map<std::string, LabelSetEntry>>;

// The current store. Swapped only by the test hooks; a replaced store lives
// on while a call still holds it and goes with the last one. The slot itself
// is never destroyed: detached workers may still call in during exit.
struct StoreSlot {
  std::mutex m;
  std::shared_ptr<LabelSetStore> current = std::make_shared<LabelSetStore>();
};
StoreSlot& slot() {
  static StoreSlot* s = new StoreSlot();
  return *s;
}
std::shared_ptr<LabelSetStore> store() {
  StoreSlot& s = slot();
  std::lock_guard<std::mutex> g(s.m);
  return s.current;
}

// The pointer from store() is a temporary that lasts to the end of the full expression, so the map
// outlives `f` even if the slot is swapped meanwhile.
template <class F>
decltype(auto) with_store(F&& f) {
  try {
    return store()->with(std::forward<F>(f));
  } catch (const PoisonError& e) {
    throw CommandError(std::string("Label store lock error: ") + e.what());
  }
}

}  // namespace

void insert_label_set(const std::string& id, SourceFile source_file, std::shared_ptr<const LabelSet> labels) {
  // Built before the lock is taken, leaving only the map update under it.
  LabelSetEntry entry{id, std::move(source_file), std::move(labels)};
  with_store([&](auto& m) { m.insert_or_assign(id, std::move(entry)); });
}

std::optional<LabelSetEntry> find_label_set(const std::string& id) {
  return with_store([&](auto& m) -> std::optional<LabelSetEntry> {
    auto it = m.find(id);
    if (it == m.end()) return std::nullopt;
    return it->second;
  });
}

void drop_label_set(const std::string& id) {
  with_store([&](auto& m) { m.erase(id); });
}

void clear_label_sets() {
  // Calls the store directly because with_store would turn the poisoned lock into a different
  // message.
  try {
    store()->with([](auto& m) { m.clear(); });
  } catch (const PoisonError&) {
    throw CommandError("label sets are unavailable");
  }
}

std::vector<LabelSetEntry> list_label_sets() {
  try {
    return store()->with([](auto& m) {
      std::vector<LabelSetEntry> out;
      out.reserve(m.size());
      for (const auto& [id, e] : m) out.push_back(e);
      return out;
    });
  } catch (const PoisonError&) {
    return {};
  }
}

Json label_set_info(const std::string& id, const LabelSet& labels) {
  // One count made up front serves each population below and the unlabelled total.
  const LabelCodeCounts counts = count_label_codes(labels);
  Json pops = Json::array();
  for (const auto& [code, name] : number_label_names(labels.names)) {
    Json p = Json::object();
    p["code"] = code;
    p["name"] = name;
    p["count"] = counts.counts[code];
    pops.push_back(std::move(p));
  }
  Json o = Json::object();
  o["setId"] = id;
  o["source"] = labels.source;
  o["populations"] = std::move(pops);
  o["unlabelled"] = counts.unlabelled;
  return o;
}

namespace testing {
void poison_label_store() { store()->lock().poison(); }
void reset_label_store() {
  auto fresh = std::make_shared<LabelSetStore>();
  StoreSlot& s = slot();
  std::lock_guard<std::mutex> g(s.m);
  // Afterwards `fresh` holds the old store. Being declared before the guard, it is destroyed after
  // the mutex is released, so freeing the old map does not hold up other callers.
  s.current.swap(fresh);
}
}  // namespace testing

}  // namespace qv
