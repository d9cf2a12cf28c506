// Which channel carries which marker, for the proposer tools: the single
// marker of a channel, the channel a tool call names (by index or marker,
// with the refusal texts the model reads), and the byte rules that tell a
// marker (fluorescence) channel from scatter, time and counter channels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// The channel's one marker token; none when it carries none or several.
std::optional<std::string> single_marker_of_channel(const ChannelLabel& channel);

// The single marker of channel i, else its name.
std::string marker_or_channel_name(const std::vector<ChannelLabel>& channels, std::size_t i);

// The first index in [from, to) whose single marker token is one of
// `tokens` or equals `marker` upper-cased in ASCII.
std::optional<std::size_t> next_channel_carrying_marker(const std::vector<ChannelLabel>& channels,
                                                        const MarkerTokenSet& tokens, std::string_view marker,
                                                        std::size_t from, std::size_t to);

// The channel named by "parameter_index" and "marker", or the refusal text.
std::variant<std::size_t, std::string> resolve_marker_channel(const Json& arguments,
                                                              const std::vector<ChannelLabel>& channels);

// No for scatter, time, event-counter and width channels; yes otherwise.
bool is_fluorescence_channel(std::string_view name);

// A time channel by its name or by the analyst's label ("Time" on a channel
// some instruments name HDR-TM).
bool is_time_channel(const ChannelLabel& channel);

// A channel that can carry a marker: fluorescence by its name, and not time.
bool is_marker_channel(const ChannelLabel& channel);

// The trimmed, ASCII upper-cased name begins with FSC, SSC or BSC.
bool is_scatter_channel(std::string_view name);

// ASCII letters a-z upper-cased, other bytes kept.
std::string ascii_upper(std::string_view text);

}  // namespace qv::ai
