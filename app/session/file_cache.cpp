#include "app/session/file_cache.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "app/dispatch/dispatcher.hpp"
#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

struct CacheState {
  // Insertion order = load order; at most 20 entries, so a vector is enough.
  std::vector<std::pair<std::string, std::shared_ptr<const FcsFile>>> entries;
};

Guarded<CacheState>& cache() {
  static Guarded<CacheState> c;
  return c;
}

std::mutex& listeners_mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void(const std::string&)>>& listeners() {
  static std::vector<std::function<void(const std::string&)>> l;
  return l;
}

std::atomic<std::size_t> g_loads{0};

void notify_dropped(const std::string& path) {
  std::vector<std::function<void(const std::string&)>> copy;
  {
    std::lock_guard<std::mutex> g(listeners_mutex());
    copy = listeners();
  }
  for (const auto& l : copy) {
    try {
      l(path);
    } catch (...) {
      // A listener's own failure (its poisoned lock) must not undo the drop.
    }
  }
}

Guarded<CacheState>::Lock lock_cache() {
  try {
    return cache().lock();
  } catch (const PoisonError& e) {
    throw CommandError(std::string("Cache lock error: ") + e.what());
  }
}

std::shared_ptr<const FcsFile> load(const std::string& path) {
  try {
    auto f = std::make_shared<const FcsFile>(read_fcs_file(path));
    g_loads.fetch_add(1);
    return f;
  } catch (const CoreError& e) {
    throw CommandError("Failed to open FCS file: " + e.display());
  } catch (const std::bad_alloc&) {
    throw CommandError("Failed to open FCS file: " +
                       CoreError::other("not enough memory to hold the file's events").display());
  }
}

// Capacity rule, then insertion as the newest entry.
void insert(CacheState& s, const std::string& path, std::shared_ptr<const FcsFile> f) {
  while (s.entries.size() >= kFileCacheCapacity) {
    std::string oldest = std::move(s.entries.front().first);
    s.entries.erase(s.entries.begin());
    notify_dropped(oldest);
  }
  s.entries.emplace_back(path, std::move(f));
}

auto find(CacheState& s, const std::string& path) {
  return std::find_if(s.entries.begin(), s.entries.end(), [&](const auto& e) { return e.first == path; });
}

}  // namespace

std::shared_ptr<const FcsFile> get_or_load_fcs_file(const std::string& path) {
  auto l = lock_cache();
  if (auto it = find(*l, path); it != l->entries.end()) return it->second;
  auto f = load(path);
  insert(*l, path, f);
  return f;
}

void evict_fcs_file(const std::string& path) {
  auto l = lock_cache();
  if (auto it = find(*l, path); it != l->entries.end()) l->entries.erase(it);
  // Compensated data of the path goes too, also when the file was not cached.
  notify_dropped(path);
}

std::shared_ptr<const FcsFile> replace_cached_fcs_file(const std::string& path, const FileChange& change) {
  auto l = lock_cache();
  std::shared_ptr<const FcsFile> current;
  auto it = find(*l, path);
  if (it != l->entries.end()) current = it->second;
  else current = load(path);
  std::shared_ptr<const FcsFile> next = change(current);
  if (!next) throw CommandError("Failed to open FCS file: " + CoreError::other("no file to store").display());
  it = find(*l, path);
  if (it != l->entries.end()) l->entries.erase(it);
  notify_dropped(path);
  insert(*l, path, next);
  return next;
}

void add_file_drop_listener(std::function<void(const std::string& path)> listener) {
  std::lock_guard<std::mutex> g(listeners_mutex());
  listeners().push_back(std::move(listener));
}

std::vector<std::string> cached_fcs_paths() {
  auto l = lock_cache();
  std::vector<std::string> out;
  for (const auto& e : l->entries) out.push_back(e.first);
  return out;
}

std::size_t fcs_file_load_count() { return g_loads.load(); }

}  // namespace qv
