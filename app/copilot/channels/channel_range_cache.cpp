/*
 * Fills and reads a map from channel index to data range. The prefetch has to run before the lazy
 * lookup for compensated ranges to count, because a range already in the cache is not replaced.
 * Neither path stores a failure: after a failed prefetch the lookup falls back to the raw column,
 * and a failed raw computation is tried again on the next call.
 */
#include "app/copilot/channels/channel_range_cache.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include "app/analysis/channel_ranges.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "app/session/population.hpp"

namespace qv::ai {

namespace {

// Smallest and largest finite value, none when there is none.
std::optional<ChannelRange> finite_extent(std::span<const double> values) {
  // The inverted start values make the first finite value set both ends; {NaN, 3, -1} gives -1 and
  // 3.
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  bool any = false;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    any = true;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  if (!any) return std::nullopt;
  return ChannelRange{lo, hi};
}

}  // namespace

void prefetch_compensated_ranges(const std::string& path, std::span<const std::uint64_t> channels,
                                 const std::optional<CompensationContext>& compensation, ChannelRangeCache& cache) {
  if (!compensation) return;
  for (std::uint64_t channel : channels) {
    // This also skips a channel listed twice once its first computation has succeeded.
    if (cache.contains(channel)) continue;
    std::optional<ChannelRange> range;
    try {
      // The body runs while this call waits for it, so it may borrow.
      run_on_blocking_pool("the compensated range task failed to complete", [&]() -> Json {
        PopulationValues column = load_population_values(path, channel, std::nullopt, compensation);
        // The result leaves through the captured range, since the task itself has to return Json;
        // the empty Json carries nothing.
        range = finite_extent(column.values);
        return Json();
      });
    } catch (const std::exception&) {
      continue;  // the raw range stands in; the failure is not the model's concern
    }
    if (range) cache.emplace(channel, *range);
  }
}

std::optional<ChannelRange> lazy_channel_ranges(ChannelRangeCache& cache, const std::string& path,
                                                std::uint64_t channel) {
  if (auto it = cache.find(channel); it != cache.end()) return it->second;
  try {
    // Called directly on the caller's thread, unlike the prefetch, which goes through the blocking
    // pool.
    const ChannelRanges r = compute_channel_ranges(path, static_cast<std::size_t>(channel));
    return cache.emplace(channel, ChannelRange{r.min, r.max}).first->second;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace qv::ai
