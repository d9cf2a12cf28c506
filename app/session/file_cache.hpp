// The process-wide cache of parsed FCS files: at most 20, keyed by the path
// text exactly as given, the oldest loaded evicted first (a hit does not move
// an entry). A file is read outside the cache's lock, by its first caller
// only: callers of the same path wait for that read, others never do. A path
// that is not a regular file is refused before it is opened. Lock order: this
// cache's lock before any other cache's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fcs/fcs_file.hpp"

namespace qv {

inline constexpr std::size_t kFileCacheCapacity = 20;

// The cached file, read on first use. Throws CommandError with
// "Failed to open FCS file: {}" (the CoreError's display) or
// "Cache lock error: {}".
std::shared_ptr<const FcsFile> get_or_load_fcs_file(const std::string& path);

// Files whose DATA segment is at least this large have their events read
// after open_fcs_file_metadata returns.
inline constexpr std::uint64_t kDeferredReadBytes = std::uint64_t{32} << 20;

// What an open shows of the path: the cached file or, while a large file's
// events are still being read, the file without them (0 rows), its HEADER,
// TEXT, parameters and warnings final. Starts the read when the path is
// neither cached nor being read: every check on the file is made before this
// returns, and the float or double events of a large file are then read on a
// thread of their own, which get_or_load_fcs_file waits for. A failure of that
// read (the file changed on disk, too little memory) goes to those waiting
// callers, and the next request reads the file again. Errors as
// get_or_load_fcs_file.
std::shared_ptr<const FcsFile> open_fcs_file_metadata(const std::string& path);

// Drops the path's entry (not an error when absent) and tells the drop
// listeners. Throws CommandError "Cache lock error: {}".
void evict_fcs_file(const std::string& path);

// Takes the path's file (loading it, outside the lock, when not cached), then
// under the cache lock hands it to `change`, and stores what `change` returns under the same path
// as the newest entry (the capacity rule applies). The drop listeners are
// told about the path. `change` must not call back into the cache. Returns
// the stored file. Errors as get_or_load_fcs_file; an exception from
// `change` leaves the cache as it was.
using FileChange = std::function<std::shared_ptr<const FcsFile>(std::shared_ptr<const FcsFile>)>;
std::shared_ptr<const FcsFile> replace_cached_fcs_file(const std::string& path, const FileChange& change);

// Takes the path's entry out of the cache, keeping the order of the others,
// and hands its file to the caller (nullptr when the path is not cached). The
// drop listeners are not told: the file is expected back through
// put_cached_fcs_file. Throws CommandError "Cache lock error: {}".
std::shared_ptr<const FcsFile> take_cached_fcs_file(const std::string& path);

// Stores `file` under `path`: in place of the path's entry when it has one
// (the path was read again meanwhile), else as the newest entry after the
// capacity rule. The drop listeners are told about the path either way, so
// data computed from an earlier load goes. Throws CommandError
// "Cache lock error: {}" (the file is then not cached).
void put_cached_fcs_file(const std::string& path, std::shared_ptr<const FcsFile> file);

// Called with a path whenever the cache drops or replaces its entry
// (capacity eviction, evict_fcs_file, replace_cached_fcs_file), while the
// file cache's lock is held, so a listener may take its own cache's lock but
// must never call into this cache. Listeners live until the process ends.
void add_file_drop_listener(std::function<void(const std::string& path)> listener);

// Whether an entry kept for `kept` belongs to this load of the file: the
// caches beside this one key their entries by the load, not by the path.
inline bool same_file_load(const std::weak_ptr<const FcsFile>& kept, const std::shared_ptr<const FcsFile>& file) {
  return !kept.owner_before(file) && !file.owner_before(kept);
}

// Paths currently cached, oldest first (for tests and diagnostics).
std::vector<std::string> cached_fcs_paths();

// Number of files read from disk since start (for tests of cache hits).
std::size_t fcs_file_load_count();

namespace detail {
// Tests: reads files with `reader` instead of the FCS reader (empty: the FCS
// reader again), so a test can hold one path's read open.
void set_fcs_reader_for_tests(std::function<FcsFile(const std::string& path)> reader);
// Tests: called on the thread that reads a large file's events, before it
// reads them (empty: nothing).
void set_deferred_read_hook_for_tests(std::function<void(const std::string& path)> hook);
}  // namespace detail

}  // namespace qv
