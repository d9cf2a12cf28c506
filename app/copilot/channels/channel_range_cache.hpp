// The data range of each channel a proposed gate uses, computed at most once
// per create_gate preparation: compensated values when the analyst's
// compensation is applied (fetched first, for the gate's axes), the raw
// column otherwise. A failed computation leaves the channel out and is not
// reported; the checks then skip that channel.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "app/copilot/channels/compensation_context.hpp"

namespace qv::ai {

struct ChannelRange {
  double min = 0;
  double max = 0;
  bool operator==(const ChannelRange&) const = default;
};

// One per preparation; never shared.
using ChannelRangeCache = std::map<std::uint64_t, ChannelRange>;

// Each channel not yet cached, one after another on the blocking pool:
// the compensated column's smallest and largest finite values. Nothing
// without a compensation, nothing for a channel that failed or has no
// finite value.
void prefetch_compensated_ranges(const std::string& path, std::span<const std::uint64_t> channels,
                                 const std::optional<CompensationContext>& compensation, ChannelRangeCache& cache);

// The cached range, else the raw column's (NaN left out, infinities count;
// a column without values gives +inf, -inf), cached. None when the file or
// the channel cannot be read.
std::optional<ChannelRange> lazy_channel_ranges(ChannelRangeCache& cache, const std::string& path,
                                                std::uint64_t channel);

}  // namespace qv::ai
