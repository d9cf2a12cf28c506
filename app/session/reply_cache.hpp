// Replies of the data commands that depend only on their arguments and the
// file's events (gate counts, the batch statistics, the compensated scatter
// plot, the suggested transforms) kept between requests, so a workspace opened again, a file shown
// again or a count asked twice costs nothing. An entry is found only for the
// same load of the file (its FcsFile object) and the same key, which names
// every input exactly: the command, the gates and their parents, the
// statistics or axes asked for and the spillover matrix by its value bits.
// Nothing that reads a label set is kept (its codes can change under the
// same identifier). A file dropped or replaced by the file cache
// takes its entries with it; the oldest go once the table's bytes pass its
// limit. A request whose key is being computed waits for that answer rather
// than computing it again.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv {

// Builds a key: the command, then each part in order. `cacheable()` is false
// once a gate reading a label set was added, or after `uncacheable()`.
class ReplyKey {
 public:
  explicit ReplyKey(const std::string& command, const std::string& path);
  ReplyKey& gate(const GateSpec* g);  // null writes "none"
  ReplyKey& spillover(const std::optional<SpilloverArgs>& s);
  ReplyKey& text(const std::string& s);
  ReplyKey& number(std::uint64_t v);
  ReplyKey& number(const std::optional<std::uint64_t>& v);  // none written as such
  ReplyKey& uncacheable() {
    cacheable_ = false;
    return *this;
  }
  bool cacheable() const { return cacheable_; }
  const std::string& path() const { return path_; }
  const std::string& str() const { return key_; }

 private:
  void write_gate(const GateSpec& g);
  std::string path_, key_;
  bool cacheable_ = true;
};

// The reply kept for `key` in this load of the file, or the one a request
// computing it now gives, or `compute()` (then kept, unless the key is not
// cacheable or the entry alone would take more than an eighth of the limit).
// A failed computation keeps nothing, and its waiters compute on their own.
Json cached_reply(const ReplyKey& key, const std::shared_ptr<const FcsFile>& file,
                  const std::function<Json()>& compute);

// Bytes of keys and replies in memory: about 20 plots of 50,000 points.
inline constexpr std::size_t kReplyCacheLimit = std::size_t{64} << 20;

// For tests and diagnostics.
void set_reply_cache_limit(std::size_t bytes);
void clear_reply_cache();
std::size_t reply_cache_bytes();
std::size_t reply_cache_size();
std::size_t reply_cache_hits();          // answered without computing, waiters included
std::size_t reply_cache_computations();  // compute() calls

}  // namespace qv
