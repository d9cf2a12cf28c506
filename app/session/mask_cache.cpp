#include "app/session/mask_cache.hpp"

#include <atomic>
#include <future>
#include <list>
#include <unordered_map>

#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "app/session/reply_cache.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

struct Entry {
  std::string key, path;
  std::weak_ptr<const FcsFile> source;
  SharedMask mask;
  std::size_t bytes = 0;
};

// A mask being evaluated: null when the evaluation failed.
using Pending = std::shared_future<SharedMask>;
struct InFlight {
  std::weak_ptr<const FcsFile> source;
  Pending answer;
};

struct MaskTable {
  std::list<Entry> order;  // least recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
  std::unordered_multimap<std::string, InFlight> evaluating;
  std::size_t bytes = 0, limit = kMaskCacheLimit;

  void erase(std::list<Entry>::iterator it) {
    bytes -= it->bytes;
    index.erase(it->key);
    order.erase(it);
  }
  void trim() {
    while (bytes > limit && !order.empty()) erase(order.begin());
  }
  void remove_path(const std::string& path) {
    for (auto it = order.begin(); it != order.end();) {
      auto next = std::next(it);
      if (it->path == path) erase(it);
      it = next;
    }
  }
};

Guarded<MaskTable>& table() {
  static Guarded<MaskTable> t;
  return t;
}
std::atomic<std::size_t> g_evaluated{0};

const bool g_listening = [] {
  add_file_drop_listener([](const std::string& path) {
    try {
      table().with([&](MaskTable& t) { t.remove_path(path); });
    } catch (const PoisonError&) {
    }
  });
  return true;
}();

}  // namespace

bool gate_mask_shareable(const GateSpec& gate) { return ReplyKey("", "").gate(&gate).cacheable(); }

SharedMask shared_gate_mask(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                            const std::optional<SpilloverArgs>& spillover, const GateSpec& gate,
                            const std::function<EventMask()>& evaluate) {
  auto run = [&] {
    ++g_evaluated;
    return std::make_shared<const EventMask>(evaluate());
  };
  ReplyKey key("mask", path);
  key.gate(&gate);
  const bool moves = file && spillover && spillover_touches(*file, *spillover, collect_gate_parameter_indices(gate));
  key.spillover(moves ? spillover : std::nullopt);
  if (!key.cacheable() || !file) return run();

  SharedMask kept;
  std::optional<Pending> wait;
  std::promise<SharedMask> mine;
  try {
    table().with([&](MaskTable& t) {
      if (auto it = t.index.find(key.str()); it != t.index.end()) {
        if (same_file_load(it->second->source, file)) {
          t.order.splice(t.order.end(), t.order, it->second);
          kept = it->second->mask;
          return;
        }
        t.erase(it->second);  // another load of the path: never used again
      }
      auto [b, e] = t.evaluating.equal_range(key.str());
      for (auto it = b; it != e; ++it)
        if (same_file_load(it->second.source, file)) {
          wait = it->second.answer;
          return;
        }
      t.evaluating.emplace(key.str(), InFlight{file, mine.get_future().share()});
    });
  } catch (const PoisonError&) {
    return run();
  }
  if (kept) return kept;
  if (wait) {
    if (SharedMask answer = wait->get()) return answer;
    return run();  // the other evaluation failed: this one gives its own error
  }

  // Ours to evaluate; the in-flight mark goes whatever happens.
  auto finish = [&](SharedMask mask) {
    const std::size_t bytes = mask ? mask->capacity() + 2 * key.str().size() + 128 : 0;
    try {
      table().with([&](MaskTable& t) {
        auto [b, e] = t.evaluating.equal_range(key.str());
        for (auto it = b; it != e; ++it)
          if (same_file_load(it->second.source, file)) {
            t.evaluating.erase(it);
            break;
          }
        if (!mask || bytes > t.limit / 8) return;
        if (auto it = t.index.find(key.str()); it != t.index.end()) t.erase(it->second);
        t.order.push_back(Entry{key.str(), key.path(), file, mask, bytes});
        t.index.emplace(key.str(), std::prev(t.order.end()));
        t.bytes += bytes;
        t.trim();
      });
    } catch (const PoisonError&) {
    }
    mine.set_value(std::move(mask));
  };
  SharedMask mask;
  try {
    mask = run();
  } catch (...) {
    finish(nullptr);
    throw;
  }
  finish(mask);
  return mask;
}

void set_mask_cache_limit(std::size_t bytes) {
  table().with([&](MaskTable& t) {
    t.limit = bytes;
    t.trim();
  });
}

void clear_mask_cache() {
  table().with([](MaskTable& t) {
    t.order.clear();
    t.index.clear();
    t.bytes = 0;
  });
}

std::size_t mask_cache_bytes() {
  return table().with([](MaskTable& t) { return t.bytes; });
}

std::size_t mask_cache_size() {
  return table().with([](MaskTable& t) { return t.order.size(); });
}

std::size_t mask_evaluations() { return g_evaluated.load(); }

}  // namespace qv
