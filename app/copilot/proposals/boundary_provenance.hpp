// Whether every boundary a typed gate places on a channel is accounted for by
// the conversation: a cut measured on that channel (by a proposal, the
// built-in model or an analysis tool), a number the analyst wrote about it,
// or the end of the axis. One complaint per channel that fails.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/copilot/channels/channel_range_cache.hpp"
#include "app/copilot/proposals/conversation_evidence.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

struct BoundaryCheck {
  std::vector<std::string> complaints;  // one per failed channel, in checked order
  // Clean, and the only sources that explained boundaries were the built-in
  // model's cuts.
  bool px9_only = false;
  bool clean() const { return complaints.empty(); }
};

// Where the checks find a channel's data range: the table, computed into it
// from the raw column when a path is given (no path: the table only, so a
// channel missing from it has no end-of-axis rule).
struct RangeSource {
  ChannelRangeCache& table;
  std::optional<std::string> path;
  std::optional<ChannelRange> range_of(std::uint64_t channel) const;
};

// `channels` must be valid indices of `file_channels`. Values are read from
// "coordinates" by "gate_type" (rectangle, range, polygon, ellipse) on the
// sides whose "x_parameter_index" / "y_parameter_index" equal the channel.
// A polygon channel passes with four in five values explained, an ellipse by
// its centre, every other type with all of them. Blocking when a range has
// to be computed.
BoundaryCheck check_boundary_provenance(std::span<const std::uint64_t> channels, const ConversationEvidence& evidence,
                                        const Json& arguments, std::span<const ChannelLabel> file_channels,
                                        const RangeSource& ranges);

}  // namespace qv::ai
