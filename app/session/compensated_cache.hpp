// Compensated event data, computed once per file and matrix and shared by the
// many commands of one redraw. Keyed by the path as received, the channel
// names and the exact value bits. A request names the columns it reads and
// only the matrix channels among them are computed; an entry keeps every
// column computed for it and counts only those. Requests that find an entry
// busy have their columns computed together in its next pass rather than one
// pass each. Least recently used entries
// go first while the total exceeds 1 GiB and more than one entry remains. A
// file dropped or replaced by the file cache takes its entries with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/fcs/event_matrix.hpp"
#include "core/fcs/fcs_file.hpp"

namespace qv {

class Args;

// The page's `spilloverChannels` and `spilloverValues`: channel names in
// matrix order and the n*n values row by row.
struct SpilloverArgs {
  std::vector<std::string> channels;
  std::vector<double> values;
  bool operator==(const SpilloverArgs&) const = default;
};

// Absent (raw events) when either list is missing or null, or the channel
// list is empty.
std::optional<SpilloverArgs> spillover_from_args(const std::optional<std::vector<std::string>>& channels,
                                                 const std::optional<std::vector<double>>& values);
// Reads "spilloverChannels" then "spilloverValues" of a command's arguments.
std::optional<SpilloverArgs> spillover_from_args(Args& a);

// Throws CommandError "Invalid spillover matrix: expected {} values for {}
// channels" (n × n, then n) unless the values are n × n for n channels. Every
// command that compensates checks this before it asks the cache.
void check_spillover_size(const SpilloverArgs& args);

// Whether compensating by `args` changes any of `columns`: one of them is a
// matrix channel of `file`. A channel the file lacks is refused by the
// compensation itself.
bool spillover_touches(const FcsFile& file, const SpilloverArgs& args, const std::vector<std::uint64_t>& columns);

// Throws what a compensation that computes no column throws for this matrix
// ("Failed to create compensation matrix: {}", "Channel '{}' not found in FCS
// file", "Failed to apply compensation: {}"), without a pass or the cache.
void check_compensation(const FcsFile& file, const SpilloverArgs& args);

// "{path}|{channels}|{values}": names quoted and escaped, values in shortest
// round-trip form with a fractional part or an exponent ("1.0", "-0.0",
// "1e-5", "1e16").
std::string compensated_cache_key(const std::string& path, const SpilloverArgs& args);

inline constexpr std::uint64_t kCompensatedCacheLimit = 1073741824;  // 1 GiB

using CompensatedEvents = std::shared_ptr<const EventMatrix>;

// The file columns a request reads; absent means every column.
using ColumnReads = std::optional<std::vector<std::size_t>>;

// The compensated events of `file` for a reader of `reads`: each of those
// columns holds its compensated values (matrix channels) or is the file's own
// column (all others); matrix channels computed for earlier requests are
// present too, the rest absent (reading one throws). Taken from the cache or
// computed now, only the missing matrix channels among `reads` (and, for a key
// not cached yet, the matrix channels computed for the path's most recent
// entry of the same load: a matrix edit's redraw asks for them again); indices past
// the file's columns are ignored. `file` was taken from the file cache under
// `path`. Throws CommandError with "Failed to create compensation matrix:
// {}", "Channel '{}' not found in FCS file", "Failed to apply compensation:
// {}" or "Cache lock error: {}"; the matrix is checked on every miss, one
// that computes nothing too. A hit copies nothing. While a pass over the key's
// entry is under way, a request lacking columns waits and joins the next
// pass, which computes the columns of all who joined it; each of them gets
// that pass's failure, if any, as it was thrown.
CompensatedEvents get_or_compute_compensated_events(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                                                    const SpilloverArgs& args, const ColumnReads& reads = std::nullopt);

// The cached entry of a key (the matrix channels computed so far, the others
// absent), made most recent; nothing on a miss. With `file`,
// an entry computed from another load of the path counts as a miss. Throws
// CommandError "Cache lock error: {}".
std::optional<CompensatedEvents> lookup_compensated_events(const std::string& key,
                                                           const std::shared_ptr<const FcsFile>& file = nullptr);

// Removes every entry whose key begins with the path and "|". A poisoned lock
// skips the removal.
void remove_compensated_events_for_path(const std::string& path);

// The least-recently-used table behind the cache (first = least recent).
class CompensatedLru {
 public:
  explicit CompensatedLru(std::uint64_t limit = kCompensatedCacheLimit) : limit_(limit) {}

  struct Entry {
    CompensatedEvents events;
    std::weak_ptr<const FcsFile> source;  // the load it was computed from
    std::uint64_t bytes = 0;
  };
  // A hit becomes the most recent entry.
  const Entry* find(const std::string& key);
  // A new key goes last, a present key keeps its place; then the oldest
  // entries go while the total exceeds the limit and two or more remain.
  void insert(const std::string& key, Entry entry);
  void remove_path(const std::string& path);
  // The most recent entry of the path other than `key`, or null.
  const Entry* latest_other(const std::string& path, const std::string& key) const;
  std::vector<std::string> keys() const;  // least recent first
  std::uint64_t total_bytes() const;

 private:
  std::uint64_t limit_;
  std::list<std::pair<std::string, Entry>> order_;
  std::unordered_map<std::string, std::list<std::pair<std::string, Entry>>::iterator> index_;
};

// Events x present columns of `m` not shared with `source` x 8, saturating:
// the memory the entry holds beyond the file's own matrix.
std::uint64_t compensated_entry_bytes(const EventMatrix& m, const EventMatrix& source);

// For tests and diagnostics.
std::vector<std::string> compensated_cache_keys();
std::size_t compensation_lock_count();
std::size_t compensation_run_count();     // computations that formed one column or more
std::size_t compensation_waiter_count();  // requests waiting for another's pass now
// Called at the start of every pass, outside every lock, with the columns it
// is for (absent: all); an empty function removes it. For tests.
void set_compensation_pass_hook(std::function<void(const ColumnReads&)> hook);

}  // namespace qv
