/*
 * Sorts gates into quality control, marker or other from their name and channels, and finds the
 * CD3 gate of a conversation. gate_category asks qc_kind_by_channels first and looks for marker
 * channels only if that gives nothing; workspace gates are put into argument form so that they
 * pass through the same rules. The name can only rule a gate out of a category, while the channels
 * decide which one it gets.
 */
#include "app/copilot/proposals/gate_vocabulary.hpp"

#include <array>

#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Both lists are searched as substrings of the lower-cased name, so entries must be lower case;
// "bead" also finds "beads".
constexpr std::array<std::string_view, 7> kExcludedMaterial{"dead", "debris", "bead",     "doublet",
                                                            "junk", "noise",  "aggregate"};
constexpr std::array<std::string_view, 8> kRemainder{"exclu",   "non-", "non ",    "free",
                                                     "removed", "live", "singlet", "viable"};

bool contains_any(std::string_view text, std::span<const std::string_view> words) {
  for (std::string_view w : words) {
    if (text.find(w) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool is_exclusion_population_name(std::string_view name) {
  const std::string lower = full_lower(name);
  if (!contains_any(lower, kExcludedMaterial)) return false;
  // A name may mention the material only to say it is gone. "Dead cells" is an exclusion name, but
  // "Non-debris", "Live/Dead" and "Lymphocytes minus debris" are not.
  if (contains_any(lower, kRemainder)) return false;
  return lower.find("minus") == std::string::npos;
}

bool is_viability_channel(const ChannelLabel& channel) {
  if (channel_marker_tokens(channel).contains("VIABILITY")) return true;
  const VocabularyLoad& vocabulary = marker_vocabulary();
  // If the vocabulary did not load, only the token test above can recognise the channel.
  if (!vocabulary.ok()) return false;
  MarkerMatch m = canonical_marker_for_channel(*vocabulary.vocabulary, channel.name, channel.label);
  return m.category == MarkerCategory::Viability;
}

std::optional<QcKind> qc_kind_by_channels(std::string_view name, std::span<const std::uint64_t> channels,
                                          std::span<const ChannelLabel> parameters) {
  // A gate that collects the unwanted events is no quality-control gate, even when it is drawn on
  // scatter or viability channels.
  if (is_exclusion_population_name(name) || channels.empty()) return std::nullopt;
  for (std::uint64_t c : channels) {
    // All indices are checked before any is used below; a single one out of range gives no kind
    // for the whole gate.
    if (c >= parameters.size()) return std::nullopt;
  }
  if (channels.size() == 2) {
    const std::vector<ChannelLabel> list(parameters.begin(), parameters.end());
    // Tested before the scatter pair, so two channels that pass both tests count as singlet.
    if (is_pulse_pair(list, channels[0], channels[1])) return QcKind::singlet;
    if (is_scatter_channel(parameters[channels[0]].name) && is_scatter_channel(parameters[channels[1]].name)) {
      return QcKind::scatter;
    }
  }
  for (std::uint64_t c : channels) {
    // One viability channel is enough, whatever the other axis is, such as viability against
    // scatter.
    if (is_viability_channel(parameters[c])) return QcKind::viability;
  }
  return std::nullopt;
}

GateCategory gate_category(const Json& arguments, std::span<const ChannelLabel> parameters) {
  std::string name;
  if (arguments.is_object()) {
    auto it = arguments.find("name");
    if (it != arguments.end() && it->is_string()) name = it->get<std::string>();
  }
  // The marker loop below indexes parameters without a check of its own, so it relies on this list
  // holding only indices below the count passed here.
  const std::vector<std::uint64_t> channels = read_axis_indices(arguments, parameters.size());
  if (qc_kind_by_channels(name, channels, parameters)) return GateCategory::quality_control;
  // Stops an exclusion name such as "Dead cells" from counting as a marker gate because one of its
  // axes is a marker channel.
  if (is_exclusion_population_name(name) || channels.empty()) return GateCategory::other;
  for (std::uint64_t c : channels) {
    if (is_marker_channel(parameters[c])) return GateCategory::marker;
  }
  return GateCategory::other;
}

GateCategory workspace_gate_category(const GateContextEntry& gate, std::span<const ChannelLabel> parameters) {
  Json arguments{{"name", gate.name}};
  if (gate.axis_indices) {
    const std::vector<std::uint64_t>& axes = *gate.axis_indices;
    // Only the first two axes are carried over; a gate without axes gets neither key.
    if (!axes.empty()) arguments["x_parameter_index"] = axes[0];
    if (axes.size() > 1) arguments["y_parameter_index"] = axes[1];
  }
  return gate_category(arguments, parameters);
}

bool is_cd3_gate_name(std::string_view name) {
  bool cd3 = false;
  for (const MarkerMention& m : name_token_set(name)) {
    if (m.marker == "CD3") cd3 = true;
    // CD4 or CD8 that is not negative marks a narrower subset, so "CD3+CD4+" fails while
    // "CD3+CD4-" passes. The order of the markers in the name does not matter.
    if ((m.marker == "CD4" || m.marker == "CD8") && m.level != MarkerLevel::negative) return false;
  }
  return cd3;
}

std::optional<std::string> find_cd3_gate(std::span<const PendingGate> pending, std::span<const ChannelLabel> parameters,
                                         std::span<const GateContextEntry> workspace) {
  // Pending gates come before workspace gates and are read from the back, so the last one in the
  // list wins. Their stored category is used, while a workspace gate's is worked out here.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
    if (it->category == GateCategory::marker && is_cd3_gate_name(it->name)) return it->name;
  }
  for (const GateContextEntry& g : workspace) {
    std::size_t same = 0;
    // The gate counts itself, so 1 means the name is unique. Only a name is returned, and a shared
    // one would not tell the caller which gate is meant.
    for (const GateContextEntry& other : workspace) same += other.name == g.name;
    if (same != 1) continue;
    if (workspace_gate_category(g, parameters) == GateCategory::marker && is_cd3_gate_name(g.name)) return g.name;
  }
  return std::nullopt;
}

}  // namespace qv::ai
