// The markers a panel's channels carry, as token sets per channel and their
// union; which markers a gate's name mentions; whether a mentioned marker is on
// a gate's axis channels, alone or only inside a combined (dump, lineage)
// channel; the markers a text names that no channel carries alone; and the
// "Marker notes:" block of the parameter listing.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/markers/mentions.hpp"

namespace qv {

// One channel as the marker matcher sees it: $PnN and the text that names its
// marker (an alias or the $PnS); either may be empty.
struct ChannelLabel {
  std::string name;
  std::string label;
};

struct PanelMarkerIndex {
  std::vector<MarkerTokenSet> channel_tokens;  // by channel index
  MarkerTokenSet all_tokens;
};

// The marker tokens of one label text.
MarkerTokenSet text_marker_tokens(std::string_view text);

// The label's tokens, else the name's.
MarkerTokenSet channel_marker_tokens(const ChannelLabel& channel);

PanelMarkerIndex build_panel_marker_index(std::span<const ChannelLabel> channels);

// The name's mentions read against the panel, sorted by marker and level,
// the first of equal (marker, level) entries kept.
std::vector<MarkerMention> name_marker_mentions(const PanelMarkerIndex& index, std::string_view name);

// Whether the marker is on one of the listed channels; a negative mention
// passes on a combined channel, others need the channel to carry it alone
// (or the name to mention every marker of the combined channel).
bool marker_on_channels(std::span<const MarkerTokenSet> channel_tokens, std::span<const std::size_t> channel_indices,
                        std::string_view marker, MarkerLevel level, const MarkerTokenSet* named_markers);

bool channel_carries_marker_alone(std::span<const MarkerTokenSet> channel_tokens, std::size_t channel_index,
                                  std::string_view marker, const MarkerTokenSet* named_markers);

// The markers the text mentions (read against the panel) that no channel of
// the panel carries on its own, each once, in byte order; empty when the
// panel has no marker tokens. A marker found only inside a combined channel
// counts as not measured.
std::vector<std::string> markers_named_in_text(std::string_view text, std::span<const ChannelLabel> channels);

// The vocabulary markers of the pieces of a combined channel's text.
std::vector<std::string> combined_channel_markers(std::string_view text);

// "\n\nMarker notes:" with a warning per combined channel and the closing
// guidance line; empty when the panel has no marker tokens.
std::string marker_notes(std::span<const ChannelLabel> channels);

}  // namespace qv
