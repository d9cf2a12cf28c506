/*
 * Finds a gate's mask in one process-wide table, or evaluates it when no kept or running
 * evaluation fits. The key joins path, gate and, where it matters, the matrix; the table ties each
 * entry to one load of the file.
 */
#include "app/session/mask_cache.hpp"

#include <atomic>

#include "app/session/load_keyed_table.hpp"
#include "app/session/population.hpp"
#include "app/session/reply_cache.hpp"

namespace qv {

namespace {

LoadKeyedTable<EventMask>& table() {
  static LoadKeyedTable<EventMask>& t = LoadKeyedTable<EventMask>::make(kMaskCacheLimit);
  return t;
}
// Counts evaluations started, including those whose mask is not kept.
std::atomic<std::size_t> g_evaluated{0};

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
  // Without a file there is no load to tie an entry to, so the mask is evaluated and handed out
  // without being kept.
  if (!key.cacheable() || !file) return run();
  // Charged by capacity, the memory the mask holds, rather than by its length.
  return table().get(key.str(), key.path(), file, run, [](const EventMask& m) { return m.capacity(); }).value;
}

void set_mask_cache_limit(std::size_t bytes) { table().set_limit(bytes); }

void clear_mask_cache() { table().clear(); }

std::size_t mask_cache_bytes() { return table().bytes(); }

std::size_t mask_cache_size() { return table().size(); }

std::size_t mask_evaluations() { return g_evaluated.load(); }

}  // namespace qv
