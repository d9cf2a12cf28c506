// Values kept per load of a file under an exact key, least recently used out
// past a byte limit: the table behind the reply cache, the shared gate masks
// and the axis ranges. An entry serves only the load it was computed from (a
// file read again, replaced or evicted misses), and the file cache's drop
// notice takes a path's entries with it. A request whose key is being
// computed waits for that answer rather than computing it again; a failed
// computation keeps nothing, and its waiters compute on their own.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/session/file_cache.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/sync.hpp"

namespace qv {

template <class V>
class LoadKeyedTable {
 public:
  using Value = std::shared_ptr<const V>;
  struct Answer {
    Value value;
    bool computed = false;  // by this call's compute()
  };

  // Made once per process and never destroyed: the file cache may give its
  // drop notice while the process ends.
  static LoadKeyedTable& make(std::size_t limit) {
    auto* t = new LoadKeyedTable(limit);
    add_file_drop_listener([t](const std::string& path) { t->remove_path(path); });
    return *t;
  }

  // The value kept for `key` in this load of `file`, the one a request
  // computing it now gives, or `compute()` (never null), then kept unless
  // `bytes` of it pass an eighth of the limit. `compute`'s failure reaches
  // the caller as it was thrown.
  Answer get(const std::string& key, const std::string& path, const std::shared_ptr<const FcsFile>& file,
             const std::function<Value()>& compute, const std::function<std::size_t(const V&)>& bytes) {
    Value kept;
    std::optional<Pending> wait;
    std::promise<Value> mine;
    try {
      state_.with([&](State& s) {
        if (auto it = s.index.find(key); it != s.index.end()) {
          if (same_file_load(it->second->source, file)) {
            s.order.splice(s.order.end(), s.order, it->second);
            kept = it->second->value;
            return;
          }
          s.erase(it->second);  // another load of the path: never used again
        }
        auto [b, e] = s.computing.equal_range(key);
        for (auto it = b; it != e; ++it)
          if (same_file_load(it->second.source, file)) {
            wait = it->second.answer;
            return;
          }
        s.computing.emplace(key, InFlight{file, mine.get_future().share()});
      });
    } catch (const PoisonError&) {
      return {compute(), true};
    }
    if (kept) return {std::move(kept), false};
    if (wait) {
      if (Value answer = wait->get()) return {std::move(answer), false};
      return {compute(), true};  // the other computation failed: this one gives its own error
    }

    // Ours to compute; the in-flight mark goes whatever happens.
    auto finish = [&](Value value) {
      const std::size_t size = value ? bytes(*value) + 2 * key.size() + 128 : 0;
      try {
        state_.with([&](State& s) {
          auto [b, e] = s.computing.equal_range(key);
          for (auto it = b; it != e; ++it)
            if (same_file_load(it->second.source, file)) {
              s.computing.erase(it);
              break;
            }
          if (!value || size > s.limit / 8) return;
          if (auto it = s.index.find(key); it != s.index.end()) s.erase(it->second);
          s.order.push_back(Entry{key, path, file, value, size});
          s.index.emplace(key, std::prev(s.order.end()));
          s.bytes += size;
          s.trim();
        });
      } catch (const PoisonError&) {
      }
      mine.set_value(std::move(value));
    };
    Value value;
    try {
      value = compute();
    } catch (...) {
      finish(nullptr);
      throw;
    }
    finish(value);
    return {std::move(value), true};
  }

  // Every entry of `path`, whichever load it came from.
  void remove_path(const std::string& path) {
    try {
      state_.with([&](State& s) { s.remove_path(path); });
    } catch (const PoisonError&) {
    }
  }
  void set_limit(std::size_t limit) {
    state_.with([&](State& s) {
      s.limit = limit;
      s.trim();
    });
  }
  void clear() {
    state_.with([](State& s) {
      s.order.clear();
      s.index.clear();
      s.bytes = 0;
    });
  }
  std::size_t bytes() {
    return state_.with([](State& s) { return s.bytes; });
  }
  std::size_t size() {
    return state_.with([](State& s) { return s.order.size(); });
  }

 private:
  explicit LoadKeyedTable(std::size_t limit) : state_(limit) {}

  struct Entry {
    std::string key, path;
    std::weak_ptr<const FcsFile> source;
    Value value;  // shared out of the lock
    std::size_t bytes = 0;
  };
  // An answer being computed: null when the computation failed.
  using Pending = std::shared_future<Value>;
  struct InFlight {
    std::weak_ptr<const FcsFile> source;
    Pending answer;
  };
  struct State {
    explicit State(std::size_t l) : limit(l) {}
    std::list<Entry> order;  // least recent first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index;
    std::unordered_multimap<std::string, InFlight> computing;
    std::size_t bytes = 0, limit;

    void erase(typename std::list<Entry>::iterator it) {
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

  Guarded<State> state_;
};

}  // namespace qv
