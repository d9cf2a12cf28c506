/*
 * Decides whether a gate with typed coordinates may go on, answering with a list of objections
 * that is empty when it passes. The entry function reads the gate type and axes, fills a local
 * table of axis ranges and then takes one of two paths. A pulse pair goes to singlet_check, which
 * compares the shape with a trend fitted on the file or, for a width, asks where the boundaries
 * came from. Other gates have just their marker axes checked for provenance. The table must be
 * filled before either path runs.
 */
#include "app/copilot/proposals/typed_boundaries.hpp"

#include <exception>
#include <vector>

#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/proposals/parent_chain.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/copilot/channels/singlet_corridor.hpp"
#include "app/copilot/channels/singlet_names.hpp"
#include "core/proposer/singlet_corridor.hpp"

namespace qv::ai {

namespace {

BoundaryCheck complaint(std::string text) { return BoundaryCheck{{std::move(text)}, false}; }

// Indexes the channels directly, so x and y must both be below channels.size(). Channels 2 and 3
// named FSC-A and FSC-H give "[2] FSC-A vs [3] FSC-H".
std::string pair_label(std::uint64_t x, std::uint64_t y, std::span<const ChannelLabel> channels) {
  return "[" + std::to_string(x) + "] " + channels[x].name + " vs [" + std::to_string(y) + "] " + channels[y].name;
}

// A gate with one axis is no pair, so it cannot reach singlet_check.
bool is_pulse_pair_of(const std::vector<std::uint64_t>& axes, std::span<const ChannelLabel> channels) {
  if (axes.size() != 2) return false;
  const std::vector<ChannelLabel> list(channels.begin(), channels.end());
  return is_pulse_pair(list, axes[0], axes[1]);
}

// A name that split_pulse_suffix finds no suffix in counts as not being a width.
bool is_width(std::span<const ChannelLabel> channels, std::uint64_t c) {
  std::optional<PulseSuffix> s = split_pulse_suffix(channels[c].name);
  return s && s->letter == 'W';
}

// The cheap tests come first and the fit over the file's events last. The first complaint ends the
// check. An empty result stands both for a gate that follows the diagonal and for one that could
// not be judged.
BoundaryCheck singlet_check(std::uint64_t x, std::uint64_t y, const std::string& type,
                            const ConversationEvidence& evidence, std::span<const PendingGate> pending,
                            const Json& arguments, const GuardFile& file, const WorkspaceContext& context,
                            const CompensationCheck& compensation, const RangeSource& ranges) {
  const std::string label = pair_label(x, y, file.channels);
  if (type.empty() || !arguments.contains("coordinates")) {
    return complaint("no coordinates were given and no proposal was named for this singlet gate on " + label);
  }
  // A width on either axis takes the gate out of the diagonal rule: its shape is not tested, but
  // the boundaries on both axes must be accounted for. px9_only is cleared whatever the provenance
  // check set.
  if (is_width(file.channels, x) || is_width(file.channels, y)) {
    const std::uint64_t pair[2] = {x, y};
    BoundaryCheck r = check_boundary_provenance(pair, evidence, arguments, file.channels, ranges);
    r.px9_only = false;
    return r;
  }
  if (type != "polygon" && type != "ellipse") {
    return complaint("a singlet gate on area vs height is a narrow diagonal band along " + label + "; a " + type +
                     " cannot follow it");
  }
  if (!evidence.analysed_pairs.contains({x, y})) {
    return complaint("its vertices were not built from analyze_bivariate_distribution of " + label +
                     " in this conversation");
  }
  std::optional<GateSpec> geometry = read_gate_coordinates(arguments);
  if (!geometry) return {};
  // When no parent is resolved, the trend is fitted without a parent population.
  std::optional<CallParent> parent = resolve_call_parent(pending, arguments, context.gates);
  SingletTrendContext trend_context{compensation, {}, 0};
  SingletTrendOutcome trend =
      build_singlet_corridor_gate(file.path, x, y, parent ? parent->population : std::nullopt, trend_context);
  const proposer::SingletTrend* fitted = std::get_if<proposer::SingletTrend>(&trend);
  // Without a fitted trend there is nothing to compare the shape with, so the gate passes.
  if (!fitted) return {};
  // The name is replaced in a copy, so pulse_pair_axis sees the same name whatever the gate was
  // called, and the caller's arguments stay as they were.
  Json named = arguments;
  named["name"] = "Singlets";
  const proposer::PulsePairOrientation orientation = pulse_pair_axis(named, file.channels);
  const std::vector<std::string> reasons = proposer::check_singlet_ellipse(*geometry, *fitted, orientation);
  if (reasons.empty()) return {};
  std::string joined;
  for (const std::string& r : reasons) joined += (joined.empty() ? "" : ", ") + r;
  return complaint("it does not follow this file's singlet diagonal on " + label + " (" + joined + ")");
}

}  // namespace

// A gate_type that is missing or not a string leaves the type empty. singlet_check complains about
// that, while the marker path does not look at the type.
BoundaryCheck hand_typed_boundary_check(const ConversationEvidence& evidence, std::span<const PendingGate> pending,
                                        const Json& arguments, const GuardFile& file, const WorkspaceContext& context) {
  try {
    if (!arguments.is_object()) return {};
    std::string type;
    if (auto t = arguments.find("gate_type"); t != arguments.end() && t->is_string()) type = t->get<std::string>();
    const std::vector<std::uint64_t> axes = read_axis_indices(arguments, file.channels.size());

    ChannelRangeCache table;
    const CompensationCheck compensation = check_compensation_context(context);
    std::optional<std::string> range_path;
    // If the compensation cannot be settled, the table stays empty and range_path unset, so no
    // range measured under a doubtful compensation reaches the checks.
    if (!compensation.error) {
      // Compensated ranges first for the gate's axes; the raw column stands
      // in for a channel whose compensated range failed.
      prefetch_compensated_ranges(file.path, axes, compensation.compensation, table);
      for (std::uint64_t c : axes) lazy_channel_ranges(table, file.path, c);
      range_path = file.path;
    }
    const RangeSource ranges{table, range_path};

    // Pulse pairs are taken out first, because the marker filter below would drop the axes that
    // is_marker_channel rejects.
    if (is_pulse_pair_of(axes, file.channels)) {
      return singlet_check(axes[0], axes[1], type, evidence, pending, arguments, file, context, compensation, ranges);
    }
    std::vector<std::uint64_t> markers;
    for (std::uint64_t c : axes) {
      if (is_marker_channel(file.channels[c])) markers.push_back(c);
    }
    if (markers.empty()) return {};
    return check_boundary_provenance(markers, evidence, arguments, file.channels, ranges);
  } catch (const std::exception&) {
    // Undecidable: the gate goes on to create_gate's own validation.
    return {};
  }
}

}  // namespace qv::ai
