// Whether the arguments of a create_gate call describe a gate that can exist
// on the open file: channel indices the file has, a known shape with complete
// and ordered boundaries, boundaries that meet the data, a name whose markers
// the gate's own channels carry (or its parents selected), and a singlet
// gate drawn on a pulse pair of one detector. Each problem is a reason code
// ("code" or "code:detail"); coordinates that look like a 0-100 default are
// only a warning.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/copilot/channels/channel_range_cache.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// One interval of the gate tested against its channel's data.
struct GateSpan {
  char axis = 'x';                       // 'x' or 'y'
  std::optional<std::uint64_t> channel;  // the axis index argument, unbounded
  double low = 0;
  double high = 0;
};

struct ValidationOutcome {
  std::vector<std::string> reasons;   // block the gate, in check order
  std::vector<std::string> warnings;  // "coords_look_like_0_100_default:..."
};

// The (marker, level) pairs the gates above the new one already selected.
using SelectedMarkers = std::set<std::pair<std::string, MarkerLevel>>;

// The open file as the checks see it.
struct GateFileView {
  const std::string& path;
  std::uint64_t parameter_count = 0;
  std::span<const ChannelLabel> labels;  // one per channel, in file order
  const PanelMarkerIndex& markers;       // build_panel_marker_index(labels), built once per preparation
  ChannelRangeCache& cache;
};

// Every check, in order: index sweep, shape and boundaries, data, markers,
// singlets. The arguments must be an object.
ValidationOutcome validate_proposed_gate(const Json& arguments, const GateFileView& file,
                                         const SelectedMarkers* selected);

// The checks that need no file: shape and boundaries only. Used when no file
// is open or it cannot be read, so a gate that cannot exist is still refused.
ValidationOutcome validate_gate_shape(const Json& arguments);

// "coords_disjoint_from_data:..." or "coords_look_like_0_100_default:...",
// or none.
std::optional<std::string> span_test(const GateSpan& span, const ChannelRange& range);

// Adds the markers of the entry's name that its own axes carry, each with the
// level the name gives it.
void gate_axes_label(SelectedMarkers& selected, const AncestorEntry& entry, std::span<const ChannelLabel> labels);
// The same with the panel's marker index already built.
void gate_axes_label(SelectedMarkers& selected, const AncestorEntry& entry, std::span<const ChannelLabel> labels,
                     const PanelMarkerIndex& markers);

// The channels an axes text such as "FSC-A vs SSC-A" names: each piece
// matched exactly against one channel's name; unknown or ambiguous pieces are
// skipped.
std::vector<std::uint64_t> axes_text_channel_indices(std::string_view text, std::span<const ChannelLabel> labels);

// "[{index}] {name} ({label})".
std::string channel_text(std::uint64_t index, std::span<const ChannelLabel> labels);

}  // namespace qv::ai
