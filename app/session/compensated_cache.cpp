#include "app/session/compensated_cache.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "core/parallel.hpp"
#include "core/sync.hpp"

namespace qv {

bool spillover_touches(const FcsFile& file, const SpilloverArgs& args, const std::vector<std::uint64_t>& columns) {
  for (const auto& name : args.channels)
    if (const FcsParameter* p = find_parameter(file.parameters, name))
      if (std::find(columns.begin(), columns.end(), p->index) != columns.end()) return true;
  return false;
}

void check_spillover_size(const SpilloverArgs& args) {
  const std::size_t n = args.channels.size();
  std::size_t want = 0;
  if (__builtin_mul_overflow(n, n, &want) || args.values.size() != want) {
    throw CommandError("Invalid spillover matrix: expected " + std::to_string(n * n) + " values for " +
                       std::to_string(n) + " channels");
  }
}

std::optional<SpilloverArgs> spillover_from_args(const std::optional<std::vector<std::string>>& channels,
                                                 const std::optional<std::vector<double>>& values) {
  if (!channels || !values || channels->empty()) return std::nullopt;
  return SpilloverArgs{*channels, *values};
}

std::optional<SpilloverArgs> spillover_from_args(Args& a) {
  auto channels = a.opt<std::vector<std::string>>("spilloverChannels");
  auto values = a.opt<std::vector<double>>("spilloverValues");
  return spillover_from_args(channels, values);
}

namespace {

void append_quoted(std::string& out, const std::string& s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u{";
          if (c >= 16) out += hex[c >> 4];
          out += hex[c & 15];
          out += '}';
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void append_value(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v > 0 ? "inf" : "-inf";
    return;
  }
  char buf[64];
  double mag = std::fabs(v);
  if (mag != 0.0 && (mag >= 1e16 || mag < 1e-4)) {
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);  // "1.5e-07", "1e+16"
    auto e = s.find('e');
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    bool neg = !ex.empty() && ex[0] == '-';
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.erase(0, 1);
    while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
    out += mant + "e" + (neg ? "-" : "") + ex;
    return;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  if (s.find('.') == std::string::npos) s += ".0";
  out += s;
}

// The requests gathering for the next pass over one entry: the columns they
// read (absent: every column) and, once that pass is over, its outcome.
struct Round {
  std::weak_ptr<const FcsFile> source;  // the load every member reads
  ColumnReads reads = std::vector<std::size_t>{};
  bool done = false;
  CompensatedEvents result;
  std::exception_ptr error;

  explicit Round(const std::shared_ptr<const FcsFile>& file) : source(file) {}
};

// One key's coordination: while a pass is under way, requests that lack
// columns join `next` and wait; whoever starts the next pass computes every
// column of `next` at once.
struct KeySlot {
  std::mutex m;
  std::condition_variable changed;
  bool busy = false;
  std::shared_ptr<Round> next;
  std::size_t users = 0;  // counted under the CompensationLocks lock
};

struct CompensationLocks {
  std::unordered_map<std::string, std::shared_ptr<KeySlot>> locks;
};

using CompensatedCache = Guarded<CompensatedLru>;

CompensatedCache& cache() {
  static CompensatedCache c;
  return c;
}
Guarded<CompensationLocks>& compensation_locks() {
  static Guarded<CompensationLocks> t;
  return t;
}
std::atomic<std::size_t> g_runs{0};
std::atomic<std::size_t> g_waiters{0};

struct PassHook {
  std::mutex m;
  std::function<void(const ColumnReads&)> hook;
};
PassHook& pass_hook() {
  static PassHook h;
  return h;
}

[[noreturn]] void cache_lock_error(const PoisonError& e) {
  throw CommandError(std::string("Cache lock error: ") + e.what());
}

// Dropping or re-reading a file in the file cache takes its compensated
// entries with it, so columns of an old load never meet a new one.
const bool g_listening = [] {
  add_file_drop_listener([](const std::string& path) { remove_compensated_events_for_path(path); });
  return true;
}();

struct ResolvedMatrix {
  SpilloverMatrix matrix;
  std::vector<std::size_t> columns;  // the file's column of each matrix channel
};

// The checks of a compensation, in their order and with their messages.
ResolvedMatrix resolve_matrix(const FcsFile& file, const SpilloverArgs& args) {
  // A caller that skipped check_spillover_size gets the matrix's own
  // dimension error here.
  ResolvedMatrix r;
  try {
    r.matrix = spillover_matrix_from_values(args.channels, args.values);
  } catch (const CoreError& e) {
    throw CommandError("Failed to create compensation matrix: " + e.display());
  }
  r.columns.reserve(args.channels.size());
  for (const auto& name : r.matrix.channels) {
    const FcsParameter* p = find_parameter(file.parameters, name);
    if (!p) throw CommandError("Channel '" + name + "' not found in FCS file");
    r.columns.push_back(p->index);
  }
  return r;
}

// Refused as the whole matrix's compensation would be, whichever columns
// are read.
void refuse_columns_past_events(const FcsFile& file, const ResolvedMatrix& r) {
  for (std::size_t c : r.columns)
    if (c >= file.events.cols())
      throw CommandError("Failed to apply compensation: " + CoreError::invalid_parameter_index(c).display());
}

// For each file column, the matrix channel that compensates it: of two
// channels on one column the later one wins, as when every channel's column
// is put in in matrix order.
std::unordered_map<std::size_t, std::size_t> column_channels(const ResolvedMatrix& r) {
  std::unordered_map<std::size_t, std::size_t> out;
  for (std::size_t j = 0; j < r.columns.size(); ++j) out[r.columns[j]] = j;
  return out;
}

// The file columns of `reads` (all when absent) that are matrix channels'
// and missing from `have` (nothing yet when null), each once, increasing.
std::vector<std::size_t> missing_columns(const std::unordered_map<std::size_t, std::size_t>& channels,
                                         const EventMatrix* have, const ColumnReads& reads) {
  std::vector<std::size_t> out;
  auto consider = [&](std::size_t c) {
    if (!channels.count(c) || (have && have->has_column(c))) return;
    out.push_back(c);
  };
  if (reads) {
    for (std::size_t c : *reads) consider(c);
  } else {
    for (const auto& [c, j] : channels) consider(c);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Whether every column of `reads` (all when absent) within the matrix is
// present. Only matrix channels not computed yet are ever absent.
bool holds_reads(const EventMatrix& m, const ColumnReads& reads) {
  if (reads) {
    for (std::size_t c : *reads)
      if (c < m.cols() && !m.has_column(c)) return false;
    return true;
  }
  for (std::size_t c = 0; c < m.cols(); ++c)
    if (!m.has_column(c)) return false;
  return true;
}

// `base` (the file's own events with every matrix channel absent when null)
// with the channels of `missing` computed and put in; columns already
// present are shared.
CompensatedEvents compute(const std::shared_ptr<const FcsFile>& file, const ResolvedMatrix& r,
                          const std::unordered_map<std::size_t, std::size_t>& channels, const EventMatrix* base,
                          const std::vector<std::size_t>& missing) {
  refuse_columns_past_events(*file, r);
  std::shared_ptr<EventMatrix> out;
  if (base) {
    out = std::make_shared<EventMatrix>(*base);
  } else {
    out = std::make_shared<EventMatrix>(file->events);
    for (const auto& [c, j] : channels) out->mark_absent(c);
  }
  if (missing.empty()) return out;
  ++g_runs;
  std::vector<std::size_t> wanted;
  wanted.reserve(missing.size());
  for (std::size_t c : missing) wanted.push_back(channels.at(c));
  try {
    // Only the matrix channels asked for are computed and stored; the
    // other columns are the file's own, shared rather than copied.
    auto comp = compensate_channels(file->events, r.matrix, r.columns, wanted);
    for (std::size_t q = 0; q < missing.size(); ++q) out->replace_column(missing[q], std::move(comp[q]));
  } catch (const CoreError& e) {
    throw CommandError("Failed to apply compensation: " + e.display());
  }
  return out;
}

}  // namespace

void check_compensation(const FcsFile& file, const SpilloverArgs& args) {
  refuse_columns_past_events(file, resolve_matrix(file, args));
}

std::string compensated_cache_key(const std::string& path, const SpilloverArgs& args) {
  std::string k = path;
  k += "|[";
  for (std::size_t i = 0; i < args.channels.size(); ++i) {
    if (i) k += ", ";
    append_quoted(k, args.channels[i]);
  }
  k += "]|[";
  for (std::size_t i = 0; i < args.values.size(); ++i) {
    if (i) k += ", ";
    append_value(k, args.values[i]);
  }
  k += "]";
  return k;
}

std::uint64_t compensated_entry_bytes(const EventMatrix& m, const EventMatrix& source) {
  std::uint64_t own = 0;
  for (std::size_t c = 0; c < m.cols(); ++c)
    if (m.has_column(c) && !m.shares_column(c, source)) ++own;
  std::uint64_t cells = 0, bytes = 0;
  if (__builtin_mul_overflow(static_cast<std::uint64_t>(m.rows()), own, &cells) ||
      __builtin_mul_overflow(cells, std::uint64_t{8}, &bytes))
    return UINT64_MAX;
  return bytes;
}

const CompensatedLru::Entry* CompensatedLru::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.end(), order_, it->second);
  return &it->second->second;
}

void CompensatedLru::insert(const std::string& key, Entry entry) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    it->second->second = std::move(entry);
  } else {
    order_.emplace_back(key, std::move(entry));
    index_.emplace(key, std::prev(order_.end()));
  }
  std::uint64_t total = total_bytes();
  while (total > limit_ && order_.size() >= 2) {
    total -= order_.front().second.bytes;
    index_.erase(order_.front().first);
    order_.pop_front();
  }
}

void CompensatedLru::remove_path(const std::string& path) {
  std::string prefix = path + "|";
  for (auto it = order_.begin(); it != order_.end();) {
    if (it->first.compare(0, prefix.size(), prefix) == 0) {
      index_.erase(it->first);
      it = order_.erase(it);
    } else {
      ++it;
    }
  }
}

const CompensatedLru::Entry* CompensatedLru::latest_other(const std::string& path, const std::string& key) const {
  const std::string prefix = path + "|";
  for (auto it = order_.rbegin(); it != order_.rend(); ++it)
    if (it->first != key && it->first.compare(0, prefix.size(), prefix) == 0) return &it->second;
  return nullptr;
}

std::vector<std::string> CompensatedLru::keys() const {
  std::vector<std::string> out;
  for (const auto& e : order_) out.push_back(e.first);
  return out;
}

std::uint64_t CompensatedLru::total_bytes() const {
  std::uint64_t total = 0;
  for (const auto& e : order_) total = e.second.bytes > UINT64_MAX - total ? UINT64_MAX : total + e.second.bytes;
  return total;
}

std::optional<CompensatedEvents> lookup_compensated_events(const std::string& key,
                                                           const std::shared_ptr<const FcsFile>& file) {
  try {
    return cache().with([&](CompensatedLru& c) -> std::optional<CompensatedEvents> {
      const auto* e = c.find(key);
      if (!e) return std::nullopt;
      if (file && !same_file_load(e->source, file)) return std::nullopt;
      return e->events;
    });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }
}

void remove_compensated_events_for_path(const std::string& path) {
  try {
    cache().with([&](CompensatedLru& c) { c.remove_path(path); });
  } catch (const PoisonError&) {
    // Skipped: the entries stay until the lock is usable again.
  }
}

namespace {

// `reads` joined into `into`: every column of either, each once.
void add_reads(ColumnReads& into, const ColumnReads& reads) {
  if (!into) return;
  if (!reads) {
    into.reset();
    return;
  }
  into->insert(into->end(), reads->begin(), reads->end());
  std::sort(into->begin(), into->end());
  into->erase(std::unique(into->begin(), into->end()), into->end());
}

// The columns computed for the path's most recent other entry of the same
// load. After a matrix edit the redraw's requests read those again; a first
// pass that computes them all spares the requests that arrive while it runs
// a second pass.
ColumnReads columns_of_previous_matrix(const std::string& path, const std::string& key, const FcsFile& file) {
  std::vector<std::size_t> out;
  try {
    cache().with([&](CompensatedLru& c) {
      const CompensatedLru::Entry* e = c.latest_other(path, key);
      if (!e || e->source.lock().get() != &file) return;
      const EventMatrix& m = *e->events;
      for (std::size_t col = 0; col < m.cols(); ++col)
        if (m.has_column(col) && !m.shares_column(col, file.events)) out.push_back(col);
    });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }
  return out;
}

// One pass over the key's entry for the columns of `reads`: the entry as it
// is when it holds them, otherwise the missing matrix channels among them
// computed and merged in. Only one pass of a key runs at a time.
CompensatedEvents run_pass(const std::string& path, const std::string& key, const std::shared_ptr<const FcsFile>& file,
                           const SpilloverArgs& args, const ColumnReads& reads) {
  {
    PassHook& h = pass_hook();
    std::function<void(const ColumnReads&)> hook;
    {
      std::lock_guard<std::mutex> g(h.m);
      hook = h.hook;
    }
    if (hook) hook(reads);
  }
  const std::optional<CompensatedEvents> base = lookup_compensated_events(key, file);
  if (base && holds_reads(**base, reads)) return *base;

  // The matrix is checked only now, as when nothing is cached for the key.
  const ResolvedMatrix r = resolve_matrix(*file, args);
  const auto channels = column_channels(r);
  const EventMatrix* have = base ? base->get() : nullptr;
  ColumnReads wanted = reads;
  if (!base) add_reads(wanted, columns_of_previous_matrix(path, key, *file));
  const std::vector<std::size_t> missing = missing_columns(channels, have, wanted);
  CompensatedEvents events = compute(file, r, channels, have, missing);
  try {
    // Passes of one key run one at a time, so nothing else has put columns
    // into the entry since `base` was read.
    cache().with([&](CompensatedLru& c) {
      c.find(key);  // this request uses it: most recent
      c.insert(key, CompensatedLru::Entry{events, file, compensated_entry_bytes(*events, file->events)});
    });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }
  return events;
}

}  // namespace

CompensatedEvents get_or_compute_compensated_events(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                                                    const SpilloverArgs& args, const ColumnReads& reads) {
  const std::string key = compensated_cache_key(path, args);
  if (auto hit = lookup_compensated_events(key, file); hit && holds_reads(**hit, reads)) return *hit;

  std::shared_ptr<KeySlot> slot;
  try {
    slot = compensation_locks().with([&](CompensationLocks& t) {
      auto& s = t.locks[key];
      if (!s) s = std::make_shared<KeySlot>();
      ++s->users;
      return s;
    });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }

  // The key's slot leaves CompensationLocks with its last user, whatever
  // happens below, so a failed computation never leaves one behind.
  struct Release {
    const std::string& key;
    const std::shared_ptr<KeySlot>& slot;
    ~Release() {
      try {
        compensation_locks().with([&](CompensationLocks& t) {
          auto it = t.locks.find(key);
          if (--slot->users == 0 && it != t.locks.end() && it->second == slot) t.locks.erase(it);
        });
      } catch (...) {
        // A poisoned table: the computation's result still stands.
      }
    }
  } release{key, slot};

  // One pass of a key at a time, so two passes never start from the same
  // columns and drop each other's. A request that finds a pass under way
  // puts its columns into the next one and waits; the request that starts
  // the next pass computes them all, and its members take its outcome.
  std::unique_lock<std::mutex> held(slot->m);
  std::shared_ptr<Round> mine;  // the round this request's columns are in
  for (;;) {
    if (mine && mine->error) std::rethrow_exception(mine->error);  // set with `done`
    if (auto now = lookup_compensated_events(key, file); now && holds_reads(**now, reads)) return *now;
    if (mine && mine->done) {
      if (mine->result && holds_reads(*mine->result, reads)) return mine->result;
      mine.reset();
    }
    if (!slot->busy) break;
    if (!mine) {
      if (!slot->next) slot->next = std::make_shared<Round>(file);
      // Members of a round share one load; a request with another waits
      // for a pass of its own.
      if (same_file_load(slot->next->source, file)) {
        mine = slot->next;
        add_reads(mine->reads, reads);
      }
    }
    ++g_waiters;
    slot->changed.wait(held);
    --g_waiters;
  }

  std::shared_ptr<Round> round;
  if (slot->next && same_file_load(slot->next->source, file)) {
    round = std::move(slot->next);
  } else {
    round = std::make_shared<Round>(file);
  }
  add_reads(round->reads, reads);
  slot->busy = true;
  held.unlock();
  CompensatedEvents events;
  std::exception_ptr error;
  try {
    events = run_pass(path, key, file, args, round->reads);
  } catch (...) {
    error = std::current_exception();
  }
  held.lock();
  slot->busy = false;
  round->done = true;
  round->result = events;
  round->error = error;
  slot->changed.notify_all();
  held.unlock();
  if (error) std::rethrow_exception(error);
  return events;
}

std::vector<std::string> compensated_cache_keys() {
  try {
    return cache().with([](CompensatedLru& c) { return c.keys(); });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }
}

std::size_t compensation_lock_count() {
  try {
    return compensation_locks().with([](CompensationLocks& t) { return t.locks.size(); });
  } catch (const PoisonError& e) {
    cache_lock_error(e);
  }
}

std::size_t compensation_run_count() { return g_runs.load(); }

std::size_t compensation_waiter_count() { return g_waiters.load(); }

void set_compensation_pass_hook(std::function<void(const ColumnReads&)> hook) {
  PassHook& h = pass_hook();
  std::lock_guard<std::mutex> g(h.m);
  h.hook = std::move(hook);
}

}  // namespace qv
