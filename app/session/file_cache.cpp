#include "app/session/file_cache.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "app/dispatch/dispatcher.hpp"
#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/memory.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

// One path being read from disk: its first caller reads it outside the
// cache's lock, later callers of that path wait here, and no one else waits.
struct Loading {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  bool dropped = false;                 // evicted while being read: handed out, not stored
  std::shared_ptr<const FcsFile> head;  // all but the events, while they are read
  std::shared_ptr<const FcsFile> file;
  std::exception_ptr error;

  std::shared_ptr<const FcsFile> wait() {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return done; });
    if (error) std::rethrow_exception(error);
    return file;
  }
  void finish(std::shared_ptr<const FcsFile> f, std::exception_ptr e) {
    {
      std::lock_guard<std::mutex> g(m);
      file = std::move(f);
      error = std::move(e);
      done = true;
    }
    cv.notify_all();
  }
};

struct CacheState {
  // Insertion order = load order; at most 20 entries, so a vector is enough.
  std::vector<std::pair<std::string, std::shared_ptr<const FcsFile>>> entries;
  std::map<std::string, std::shared_ptr<Loading>> loading;
};
using FileCache = Guarded<CacheState>;

// Never destroyed: a read finishing on its own thread at exit still uses them.
FileCache& cache() {
  static auto* c = new FileCache;
  return *c;
}

std::mutex& listeners_mutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<std::function<void(const std::string&)>>& listeners() {
  static auto* l = new std::vector<std::function<void(const std::string&)>>;
  return *l;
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

FileCache::Lock lock_cache() {
  try {
    return cache().lock();
  } catch (const PoisonError& e) {
    throw CommandError(std::string("Cache lock error: ") + e.what());
  }
}

std::mutex g_reader_mutex;
std::function<FcsFile(const std::string&)> g_reader;  // tests only

FcsFile read_file(const std::string& path) {
  std::function<FcsFile(const std::string&)> reader;
  {
    std::lock_guard<std::mutex> g(g_reader_mutex);
    reader = g_reader;
  }
  return reader ? reader(path) : read_fcs_file(path);
}

bool test_reader_set() {
  std::lock_guard<std::mutex> g(g_reader_mutex);
  return static_cast<bool>(g_reader);
}

// The reader's failures as the cache's callers see them.
template <class F>
auto translated(F&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const CoreError& e) {
    throw CommandError("Failed to open FCS file: " + e.display());
  } catch (const std::bad_alloc&) {
    throw CommandError("Failed to open FCS file: " +
                       CoreError::other("not enough memory to hold the file's events").display());
  }
}

std::shared_ptr<const FcsFile> load(const std::string& path) {
  return translated([&] {
    // Not a const object: a job that takes the only reference out of the cache
    // may move the contents into its own copy.
    std::shared_ptr<const FcsFile> f = std::make_shared<FcsFile>(read_file(path));
    g_loads.fetch_add(1);
    return f;
  });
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

// A read that failed: nothing is stored, the path's waiters get `e` and the
// next request reads the file again.
void fail_load(const std::string& path, const std::shared_ptr<Loading>& slot, std::exception_ptr e) {
  try {
    auto l = lock_cache();
    l->loading.erase(path);
  } catch (...) {
    report_ignored_exception("clearing a failed load from the file cache");
  }
  slot->finish(nullptr, std::move(e));
}

// Stores a file just read (unless it was evicted meanwhile) and hands it to
// the path's waiters.
std::shared_ptr<const FcsFile> store_load(const std::string& path, const std::shared_ptr<Loading>& slot,
                                          std::shared_ptr<const FcsFile> f) {
  try {
    auto l = lock_cache();
    l->loading.erase(path);
    bool dropped;
    {
      std::lock_guard<std::mutex> g(slot->m);
      dropped = slot->dropped;
    }
    if (!dropped) {
      if (auto it = find(*l, path); it != l->entries.end()) {
        // Stored by a change made meanwhile: that one stands.
        f = it->second;
      } else {
        insert(*l, path, f);
      }
    }
  } catch (...) {
    slot->finish(nullptr, std::current_exception());
    throw;
  }
  slot->finish(f, nullptr);
  return f;
}

// Reads the path outside the lock, then stores it as store_load does.
std::shared_ptr<const FcsFile> load_into(const std::string& path, const std::shared_ptr<Loading>& slot) {
  std::shared_ptr<const FcsFile> f;
  try {
    f = load(path);
  } catch (...) {
    fail_load(path, slot, std::current_exception());
    throw;
  }
  return store_load(path, slot, std::move(f));
}

auto* g_deferred_hook = new std::function<void(const std::string&)>;  // tests only; under g_reader_mutex

// The events of a read begun by open_fcs_file_metadata, then stored; a
// failure goes to the path's waiters.
void finish_deferred(const std::string& path, const std::shared_ptr<Loading>& slot,
                     const std::shared_ptr<const FcsFile>& head, const std::function<EventMatrix()>& decode) {
  std::function<void(const std::string&)> hook;
  {
    std::lock_guard<std::mutex> g(g_reader_mutex);
    hook = *g_deferred_hook;
  }
  if (hook) hook(path);
  std::shared_ptr<const FcsFile> f;
  try {
    f = translated([&] {
      auto full = std::make_shared<FcsFile>(*head);
      full->events = decode();
      return std::shared_ptr<const FcsFile>(std::move(full));
    });
    g_loads.fetch_add(1);
  } catch (...) {
    fail_load(path, slot, std::current_exception());
    return;
  }
  try {
    store_load(path, slot, std::move(f));
  } catch (...) {
    // The waiters already have the failure.
  }
}

// The path's cached file, or its load in progress; `mine` when this caller
// made the load and must run it.
struct Claim {
  std::shared_ptr<const FcsFile> cached;
  std::shared_ptr<Loading> slot;
  bool mine = false;
};

Claim claim_load(const std::string& path) {
  Claim c;
  auto l = lock_cache();
  if (auto it = find(*l, path); it != l->entries.end()) {
    c.cached = it->second;
  } else if (auto lt = l->loading.find(path); lt != l->loading.end()) {
    c.slot = lt->second;
  } else {
    c.slot = std::make_shared<Loading>();
    l->loading.emplace(path, c.slot);
    c.mine = true;
  }
  return c;
}

}  // namespace

std::shared_ptr<const FcsFile> get_or_load_fcs_file(const std::string& path) {
  Claim c = claim_load(path);
  if (c.cached) return c.cached;
  if (c.mine) return load_into(path, c.slot);
  return c.slot->wait();
}

std::shared_ptr<const FcsFile> open_fcs_file_metadata(const std::string& path) {
  Claim c = claim_load(path);
  if (c.cached) return c.cached;
  // A plain name: the read's thread below captures it.
  const std::shared_ptr<Loading> slot = c.slot;
  if (!c.mine) {
    {
      std::lock_guard<std::mutex> g(slot->m);
      if (slot->head) return slot->head;
    }
    return slot->wait();
  }
  if (test_reader_set()) return load_into(path, slot);
  FcsReadStart start;
  try {
    start = translated([&] { return begin_fcs_read(path, kDeferredReadBytes); });
  } catch (...) {
    fail_load(path, slot, std::current_exception());
    throw;
  }
  if (!start.decode) {
    std::shared_ptr<const FcsFile> f = std::make_shared<FcsFile>(std::move(start.file));
    g_loads.fetch_add(1);
    return store_load(path, slot, std::move(f));
  }
  auto head = std::make_shared<const FcsFile>(std::move(start.file));
  {
    std::lock_guard<std::mutex> g(slot->m);
    slot->head = head;
  }
  const std::function<EventMatrix()> decode = std::move(start.decode);
  try {
    std::thread([path, slot, head, decode] { finish_deferred(path, slot, head, decode); }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the events are read now, and a failure is the open's.
    finish_deferred(path, slot, head, decode);
    return slot->wait();
  }
  return head;
}

void evict_fcs_file(const std::string& path) {
  std::shared_ptr<const FcsFile> gone;  // freed after the lock is let go
  {
    auto l = lock_cache();
    if (auto it = find(*l, path); it != l->entries.end()) {
      gone = std::move(it->second);
      l->entries.erase(it);
    }
    if (auto it = l->loading.find(path); it != l->loading.end()) {
      std::lock_guard<std::mutex> g(it->second->m);
      it->second->dropped = true;
    }
    // Compensated data of the path goes too, also when the file was not cached.
    notify_dropped(path);
  }
  gone.reset();
  // What the allocator kept of the file's and its derived data's memory goes
  // back to the system.
  release_free_memory();
}

std::shared_ptr<const FcsFile> replace_cached_fcs_file(const std::string& path, const FileChange& change) {
  // Read (or found) first, outside the lock; then changed and stored under it.
  std::shared_ptr<const FcsFile> loaded = get_or_load_fcs_file(path);
  auto l = lock_cache();
  std::shared_ptr<const FcsFile> current = loaded;
  auto it = find(*l, path);
  if (it != l->entries.end()) current = it->second;
  std::shared_ptr<const FcsFile> next = change(current);
  if (!next) throw CommandError("Failed to open FCS file: " + CoreError::other("no file to store").display());
  it = find(*l, path);
  if (it != l->entries.end()) l->entries.erase(it);
  notify_dropped(path);
  insert(*l, path, next);
  return next;
}

std::shared_ptr<const FcsFile> take_cached_fcs_file(const std::string& path) {
  auto l = lock_cache();
  auto it = find(*l, path);
  if (it == l->entries.end()) return nullptr;
  std::shared_ptr<const FcsFile> f = std::move(it->second);
  l->entries.erase(it);
  return f;
}

void put_cached_fcs_file(const std::string& path, std::shared_ptr<const FcsFile> file) {
  auto l = lock_cache();
  if (auto it = find(*l, path); it != l->entries.end()) {
    it->second = std::move(file);
    notify_dropped(path);
    return;
  }
  notify_dropped(path);
  insert(*l, path, std::move(file));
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

void detail::set_deferred_read_hook_for_tests(std::function<void(const std::string& path)> hook) {
  std::lock_guard<std::mutex> g(g_reader_mutex);
  *g_deferred_hook = std::move(hook);
}

void detail::set_fcs_reader_for_tests(std::function<FcsFile(const std::string& path)> reader) {
  std::lock_guard<std::mutex> g(g_reader_mutex);
  g_reader = std::move(reader);
}

}  // namespace qv
