/*
 * Turns each channel's label, or its name when the label yields nothing, into a set of marker
 * tokens, and keeps the sets in channel order beside their union. Gate names and free text are
 * read against that union, so ambiguous spellings lean towards markers the panel has. The later
 * questions are then set lookups: a set of one token means the channel carries its marker alone, a
 * larger one means a combined channel. Channel positions in the index and in the caller's span
 * must stay aligned.
 */
#include "core/markers/panel_index.hpp"

#include <algorithm>

#include "core/markers/matcher.hpp"
#include "core/markers/text.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {

namespace {

std::string ascii_upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool is_combined_separator(char32_t c) { return is_white_space(c) || c == '/' || c == '+' || c == '&' || c == ','; }

}  // namespace

// Pieces that are not certain markers are dropped, while repeats and text order are kept. A hyphen
// is not a separator, so "HLA-DR" is looked up whole.
std::vector<std::string> combined_channel_markers(std::string_view text) {
  std::vector<std::string> out;
  std::string piece;
  auto flush = [&] {
    if (!piece.empty()) {
      if (auto m = vocabulary_marker(piece)) out.push_back(std::move(*m));
    }
    piece.clear();
  };
  for (char32_t c : decode_utf8(text)) {
    if (is_combined_separator(c)) {
      flush();
    } else {
      append_utf8(piece, c);
    }
  }
  flush();
  return out;
}

// The CD mentions are collected first because they serve as the fallback when the matcher has no
// certain answer, a fuzzy match included. A certain marker replaces them with its one canonical
// token, so such a channel counts as carrying it alone. A dump returns the mentions together with
// the markers of its pieces.
MarkerTokenSet text_marker_tokens(std::string_view text) {
  MarkerTokenSet s;
  for (auto& m : cd_marker_mentions(text)) s.insert(std::move(m.marker));
  const VocabularyLoad& load = marker_vocabulary();
  if (!load.ok()) return s;
  const MarkerMatch m = canonical_marker_for_channel(*load.vocabulary, "", text);
  if (m.category == MarkerCategory::Marker) {
    if ((m.match_kind == "exact" || m.match_kind == "config-stripped" || m.match_kind == "fluor-stripped") &&
        m.canonical) {
      return MarkerTokenSet{ascii_upper(*m.canonical)};
    }
    return s;
  }
  if (m.category == MarkerCategory::Dump) {
    std::vector<std::string> pieces = combined_channel_markers(text);
    MarkerTokenSet t(pieces.begin(), pieces.end());
    // The pieces above are limited to the marker category, so a viability component has to be
    // carried over from the matcher's own list.
    if (std::find(m.dump_components.begin(), m.dump_components.end(), "VIABILITY") != m.dump_components.end()) {
      t.insert("VIABILITY");
    }
    t.insert(s.begin(), s.end());
    return t;
  }
  return s;
}

MarkerTokenSet channel_marker_tokens(const ChannelLabel& channel) {
  MarkerTokenSet s = text_marker_tokens(channel.label);
  return s.empty() ? text_marker_tokens(channel.name) : s;
}

PanelMarkerIndex build_panel_marker_index(std::span<const ChannelLabel> channels) {
  PanelMarkerIndex index;
  index.channel_tokens.reserve(channels.size());
  for (const auto& c : channels) {
    index.channel_tokens.push_back(channel_marker_tokens(c));
    index.all_tokens.insert(index.channel_tokens.back().begin(), index.channel_tokens.back().end());
  }
  return index;
}

// std::unique removes neighbours only, hence the sort. It is stable so that of equal entries the
// first in the text survives, with its is_explicit flag. One marker at two levels, as in "CD4+
// CD4-", keeps both entries.
std::vector<MarkerMention> name_marker_mentions(const PanelMarkerIndex& index, std::string_view name) {
  std::vector<MarkerMention> m = cd_marker_mentions(name, &index.all_tokens);
  std::stable_sort(m.begin(), m.end(), [](const MarkerMention& a, const MarkerMention& b) {
    if (a.marker != b.marker) return a.marker < b.marker;
    return static_cast<int>(a.level) < static_cast<int>(b.level);
  });
  m.erase(std::unique(m.begin(), m.end(),
                      [](const MarkerMention& a, const MarkerMention& b) {
                        return a.marker == b.marker && a.level == b.level;
                      }),
          m.end());
  return m;
}

// With named_markers, a channel holding {CD3, CD19} passes when both are named and fails when CD3
// alone is. An index out of range gives false.
bool channel_carries_marker_alone(std::span<const MarkerTokenSet> channel_tokens, std::size_t channel_index,
                                  std::string_view marker, const MarkerTokenSet* named_markers) {
  if (channel_index >= channel_tokens.size()) return false;
  const MarkerTokenSet& set = channel_tokens[channel_index];
  if (!set.count(std::string(marker))) return false;
  if (set.size() == 1) return true;
  if (!named_markers) return false;
  return std::all_of(set.begin(), set.end(), [&](const std::string& t) { return named_markers->count(t) > 0; });
}

bool marker_on_channels(std::span<const MarkerTokenSet> channel_tokens, std::span<const std::size_t> channel_indices,
                        std::string_view marker, MarkerLevel level, const MarkerTokenSet* named_markers) {
  const std::string m(marker);
  for (std::size_t i : channel_indices) {
    if (i >= channel_tokens.size() || !channel_tokens[i].count(m)) continue;
    if (level == MarkerLevel::negative) return true;  // dump-negative ("Lin-") is cut on the whole channel
    if (channel_carries_marker_alone(channel_tokens, i, marker, named_markers)) return true;
  }
  return false;
}

// Passing no named markers below means a combined channel never counts as carrying one: with
// channels {CD3} and {CD14, CD19}, "CD3+CD19+" yields CD19.
std::vector<std::string> markers_named_in_text(std::string_view text, std::span<const ChannelLabel> channels) {
  const PanelMarkerIndex index = build_panel_marker_index(channels);
  std::vector<std::string> out;
  if (index.all_tokens.empty()) return out;
  for (const auto& m : name_marker_mentions(index, text)) {
    bool carried = false;
    for (std::size_t i = 0; i < index.channel_tokens.size() && !carried; ++i)
      carried = channel_carries_marker_alone(index.channel_tokens, i, m.marker, nullptr);
    // Mentions come sorted by marker, so a repeat is always the last entry.
    if (!carried && (out.empty() || out.back() != m.marker)) out.push_back(m.marker);
  }
  return out;
}

std::string marker_notes(std::span<const ChannelLabel> channels) {
  const PanelMarkerIndex index = build_panel_marker_index(channels);
  if (index.all_tokens.empty()) return {};
  std::vector<std::string> lines{"\n\nMarker notes:"};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const MarkerTokenSet& set = index.channel_tokens[i];
    if (set.size() <= 1) continue;
    // Read without the panel so that the note names the marker the label writes first. If neither
    // text has a CD mention, the smallest token in byte order stands in.
    std::vector<MarkerMention> named = cd_marker_mentions(channels[i].label);
    if (named.empty()) named = cd_marker_mentions(channels[i].name);
    const std::string first = named.empty() ? *set.begin() : named.front().marker;
    lines.push_back("- [" + std::to_string(i) + "] " + channels[i].name + " (" + channels[i].label +
                    ") is a combined dump/lineage channel: it cannot show which of its markers is "
                    "positive, so it cannot define " +
                    first + "+ (or any one of them) alone. Gate it only as a whole (e.g. 'Lin-').");
  }
  lines.push_back(
      "- A marker not annotated above (by the file or an analyst's alias) is not measured here: do not "
      "gate it on another channel; tell the user it is missing. If the user says an unlabelled channel "
      "carries it, ask them to set that channel's display name (Edit Parameter Names). A child gate's "
      "name may restate markers its parent gates selected.");
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace qv
