/*
 * Checks a proposed gate by collecting reason codes instead of stopping at the first problem, so
 * one refusal can name several. The shape checks also produce intervals, one per axis with usable
 * boundaries, which are then compared with the channel's data range. Marker and singlet checks
 * compare the gate's name with the channels it is drawn on. At the end the codes are split into
 * reasons that block and warnings that do not. Code prefixes are a contract with the text
 * renderer, which matches them literally.
 */
#include "app/copilot/tools/gate_validation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/channels/singlet_names.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ascii.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Shared by span_test, which writes the code, and split_codes, which recognises the warning by
// this prefix; the two must agree.
constexpr std::string_view kPlaceholderCode = "coords_look_like_0_100_default";

// Rounded to a whole number; "inf" and "-inf" for the infinities.
std::string whole_number(double v) {
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // The largest double has 309 digits before the point, so 400 characters hold any finite value
  // with its sign and terminator.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

std::string axis_name(char axis) { return std::string(1, axis); }

// 1. Channel index arguments the file does not have, keys in byte order.
void index_sweep(const Json& arguments, std::uint64_t parameter_count, std::vector<std::string>& codes) {
  // A suffix match covers x_parameter_index, y_parameter_index and any other key with that ending.
  constexpr std::string_view kSuffix = "parameter_index";
  std::vector<const std::string*> keys;
  keys.reserve(arguments.size());
  for (auto it = arguments.begin(); it != arguments.end(); ++it) keys.push_back(&it.key());
  // Sorting makes the order of the codes independent of how the object stores its keys. The
  // pointers refer to keys inside arguments, which is not modified here.
  std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  auto out_of_range = [&](std::string_view key, std::uint64_t v) {
    codes.push_back("parameter_out_of_range:" + std::string(key) + "=" + std::to_string(v) + ":file_has_" +
                    std::to_string(parameter_count));
  };
  for (const std::string* key : keys) {
    const Json& value = *arguments.find(*key);
    if (key->ends_with(kSuffix)) {  // at least 15 characters by construction
      // Indices start at 0, so with 10 parameters the index 9 passes and 10 gives
      // "parameter_out_of_range:x_parameter_index=10:file_has_10". Values that are not
      // non-negative integers are passed over here.
      if (auto v = non_negative_integer(value); v && *v >= parameter_count) out_of_range(*key, *v);
    } else if (*key == "parameter_indices" && value.is_array()) {
      // One code is added per bad element, so a list with two invalid indices yields two codes
      // under the same key.
      for (const Json& e : value)
        if (auto v = non_negative_integer(e); v && *v >= parameter_count) out_of_range(*key, *v);
    }
  }
}

// 2-5. Shape and boundaries; the spans to test against the data.
void shape_checks(const Json& arguments, std::vector<std::string>& codes, std::vector<GateSpan>& spans) {
  // A missing type becomes an empty string and ends in the unknown_gate_type branch with an empty
  // detail.
  const std::string type = text_argument(arguments, "gate_type").value_or("");
  const Json* coords = tool_argument(arguments, "coordinates");
  // Without an object of boundaries the page would draw a default rectangle
  // of its own, even when no gate type was given either.
  if (!coords || !coords->is_object()) {
    codes.emplace_back("coordinates_not_an_object");
    return;
  }
  const bool known = type == "range" || type == "rectangle" || type == "ellipse" || type == "polygon";
  const auto x_channel = index_argument(arguments, "x_parameter_index");
  const auto y_channel = index_argument(arguments, "y_parameter_index");
  // Without a usable x index the page falls back to channel 0.
  if (known && !x_channel) codes.push_back("missing_x_parameter_index:for_" + type);
  // Only a range can do without y. An unknown type also gets this code, while the x code above is
  // limited to known types.
  if (type != "range" && !y_channel) codes.push_back("missing_y_parameter_index:for_" + type);

  // Records the missing key and returns nothing. Callers read all their keys before testing any,
  // so a rectangle without x_min and y_max reports both at once.
  auto number = [&](const char* key) {
    auto v = json_number_field(*coords, key);
    if (!v) codes.push_back(std::string("missing_coordinate:") + key);
    return v;
  };
  if (type == "range") {
    auto mn = number("min");
    auto mx = number("max");
    if (mn && mx) {
      if (*mx <= *mn) codes.emplace_back("inverted_interval:range");
      // The span is added even when the interval is inverted, so the data test still runs on it
      // and may add a second code.
      spans.push_back(GateSpan{'x', x_channel, *mn, *mx});
    }
  } else if (type == "rectangle") {
    auto x0 = number("x_min");
    auto x1 = number("x_max");
    auto y0 = number("y_min");
    auto y1 = number("y_max");
    if (x0 && x1) {
      if (*x1 <= *x0) codes.emplace_back("inverted_interval:x");
      spans.push_back(GateSpan{'x', x_channel, *x0, *x1});
    }
    if (y0 && y1) {
      if (*y1 <= *y0) codes.emplace_back("inverted_interval:y");
      spans.push_back(GateSpan{'y', y_channel, *y0, *y1});
    }
  } else if (type == "ellipse") {
    auto cx = number("center_x");
    auto cy = number("center_y");
    auto rx = number("radius_x");
    auto ry = number("radius_y");
    // A radius of zero or less selects nothing.
    if (cx && rx) {
      if (*rx <= 0) codes.emplace_back("inverted_interval:x");
      // An ellipse is tested by its extent along the axis: centre 500 and radius 200 give the span
      // 300 to 700.
      spans.push_back(GateSpan{'x', x_channel, *cx - *rx, *cx + *rx});
    }
    if (cy && ry) {
      if (*ry <= 0) codes.emplace_back("inverted_interval:y");
      spans.push_back(GateSpan{'y', y_channel, *cy - *ry, *cy + *ry});
    }
  } else if (type == "polygon") {
    const Json* vertices = tool_argument(*coords, "vertices");
    if (!vertices || !vertices->is_array()) {
      codes.emplace_back("missing_coordinate:vertices");
      return;
    }
    if (vertices->size() < 3) {
      codes.push_back("polygon_needs_3_vertices:got_" + std::to_string(vertices->size()));
      return;
    }
    // The polygon is reduced to its bounding box: vertices (100, 50), (300, 20) and (200, 400)
    // give x 100 to 300 and y 20 to 400. The flag makes the first usable vertex set all four
    // limits; starting from the zeros would pull 0 into the box.
    bool any = false;
    double x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0;
    std::size_t i = 0;
    // A malformed vertex is reported with its position, counted from 0, and left out of the box,
    // while the remaining ones still shape it.
    for (const Json& v : *vertices) {
      if (!v.is_array() || v.size() != 2) {
        codes.push_back("vertex_not_a_pair:" + std::to_string(i));
      } else if (!v[0].is_number() || !v[1].is_number()) {
        codes.push_back("vertex_not_numeric:" + std::to_string(i));
      } else {
        const double x = v[0].get<double>(), y = v[1].get<double>();
        if (!any) {
          x_lo = x_hi = x;
          y_lo = y_hi = y;
          any = true;
        } else {
          x_lo = std::min(x_lo, x);
          x_hi = std::max(x_hi, x);
          y_lo = std::min(y_lo, y);
          y_hi = std::max(y_hi, y);
        }
      }
      ++i;
    }
    if (any) {
      spans.push_back(GateSpan{'x', x_channel, x_lo, x_hi});
      spans.push_back(GateSpan{'y', y_channel, y_lo, y_hi});
    }
  } else {
    codes.push_back("unknown_gate_type:" + type);
  }
}

std::string axes_text(std::span<const std::uint64_t> axes, std::span<const ChannelLabel> labels) {
  std::string out;
  for (std::size_t i = 0; i < axes.size(); ++i) {
    if (i) out += " vs ";
    out += channel_text(axes[i], labels);
  }
  return out;
}

// The marker helpers take std::size_t indices while arguments carry std::uint64_t, so the values
// are copied.
std::vector<std::size_t> as_sizes(std::span<const std::uint64_t> v) { return {v.begin(), v.end()}; }

// 7a. Each marker the name mentions must be on the gate's own channels, or
// selected by a parent.
void marker_checks(const std::string& name, const std::vector<std::uint64_t>& axes,
                   std::span<const ChannelLabel> labels, const PanelMarkerIndex& index, const SelectedMarkers* selected,
                   std::vector<std::string>& codes) {
  // A panel without any marker annotation gives nothing to compare a name with, so the name is not
  // judged.
  if (index.all_tokens.empty()) return;
  const std::vector<MarkerMention> mentions = name_marker_mentions(index, name);
  if (mentions.empty()) return;
  // The full set of markers in the name is gathered before any is judged, because the channel
  // helpers take the other named markers into account for each one.
  MarkerTokenSet named;
  for (const auto& m : mentions) named.insert(m.marker);
  const std::vector<std::size_t> axis_sizes = as_sizes(axes);
  const auto& tokens = index.channel_tokens;
  for (const MarkerMention& m : mentions) {
    // The pair must match in level too: a parent that selected a marker as positive does not cover
    // the same marker named as negative.
    if (selected && selected->contains({m.marker, m.level})) continue;
    if (marker_on_channels(tokens, axis_sizes, m.marker, m.level, &named)) continue;
    // From here the mention has failed, and the carriers decide which code explains it. No carrier
    // at all means the marker is not in the panel.
    std::vector<std::size_t> carriers;
    for (std::size_t c = 0; c < tokens.size(); ++c)
      if (tokens[c].contains(m.marker)) carriers.push_back(c);
    std::optional<std::size_t> axis_carrier;
    for (std::size_t a : axis_sizes)
      if (a < tokens.size() && tokens[a].contains(m.marker)) {
        axis_carrier = a;
        break;
      }
    if (carriers.empty()) {
      codes.push_back("marker_not_in_panel:" + m.marker);
      continue;
    }
    const bool alone_somewhere = std::any_of(carriers.begin(), carriers.end(), [&](std::size_t c) {
      return channel_carries_marker_alone(tokens, c, m.marker, &named);
    });
    // The marker does sit on one of the gate's axes, yet that channel was not accepted for it. If
    // another channel carries it alone the model can move the gate there; otherwise the stronger
    // "only" code says that no channel will do.
    if (axis_carrier) {
      codes.push_back(std::string(alone_somewhere ? "marker_in_combined_channel" : "marker_only_in_combined_channel") +
                      ":" + m.marker + ":" + channel_text(*axis_carrier, labels));
    } else if (m.level == MarkerLevel::negative || alone_somewhere) {
      codes.push_back("marker_not_on_gate_axes:" + m.marker + ":" + axes_text(axes, labels));
    } else {
      codes.push_back("marker_only_in_combined_channel:" + m.marker + ":" + channel_text(carriers.front(), labels));
    }
  }
}

// 7b. A gate named as singlets (or doublets) must sit on a pulse pair of
// one detector.
void singlet_checks(const std::string& name, const Json& arguments, const std::vector<std::uint64_t>& axes,
                    std::span<const ChannelLabel> labels, std::vector<std::string>& codes) {
  std::string lowered = name;
  for (char& c : lowered) c = ascii_lower(c);
  if (lowered.find("singlet") == std::string::npos && lowered.find("doublet") == std::string::npos) return;
  const bool y_key = tool_argument(arguments, "y_parameter_index") != nullptr;
  // With no axis, or with one axis although a y argument was given, the pair is not known well
  // enough to judge.
  if (axes.empty() || (axes.size() == 1 && y_key)) return;
  auto label_of = [&](std::uint64_t i) -> const ChannelLabel* { return i < labels.size() ? &labels[i] : nullptr; };
  // A channel annotated with a marker cannot be part of a scatter or DNA pulse pair, so one such
  // axis is enough to fail. Indices beyond the labels are ignored.
  bool fails = std::any_of(axes.begin(), axes.end(), [&](std::uint64_t a) {
    const ChannelLabel* l = label_of(a);
    return l && !channel_marker_tokens(*l).empty();
  });
  if (!fails) {
    std::vector<std::optional<PulseSuffix>> splits;
    for (std::uint64_t a : axes) {
      const ChannelLabel* l = label_of(a);
      splits.push_back(l ? split_pulse_suffix(l->name) : std::nullopt);
    }
    if (splits.size() == 1) {
      // A single axis whose name has a pulse suffix passes only as width. A name without a
      // recognised suffix is not failed.
      fails = splits[0] && splits[0]->letter != 'W';
    } else {
      // Both axes must share a base and differ in letter: FSC-A vs FSC-H passes, FSC-A vs SSC-H
      // fails on the base and FSC-A vs FSC-A on the letter. If either name has no suffix, the pair
      // is accepted.
      fails = splits[0] && splits[1] && (splits[0]->base != splits[1]->base || splits[0]->letter == splits[1]->letter);
    }
  }
  if (fails) codes.push_back("singlet_axes_not_a_pulse_pair:" + axes_text(axes, labels));
}

// Order within each list is the order of the checks. The strings are moved, which is why the codes
// are taken by value.
ValidationOutcome split_codes(std::vector<std::string> codes) {
  ValidationOutcome out;
  for (std::string& c : codes) (c.starts_with(kPlaceholderCode) ? out.warnings : out.reasons).push_back(std::move(c));
  return out;
}

}  // namespace

std::string channel_text(std::uint64_t index, std::span<const ChannelLabel> labels) {
  std::string out = "[" + std::to_string(index) + "] ";
  if (index < labels.size()) {
    out += labels[index].name;
    out += " (";
    out += labels[index].label;
    out += ")";
  } else {
    // An index outside the labels still yields a text, so codes can quote it without a bounds
    // check by the caller.
    out += " ()";
  }
  return out;
}

std::optional<std::string> span_test(const GateSpan& span, const ChannelRange& range) {
  // Touching counts as overlap: data ending at 100 and a gate starting at 100 are not disjoint.
  // This test comes first, so a gate of 0 to 100 over data from 150 to 5000 is a blocking reason
  // and not a mere warning.
  if (range.min > span.high || range.max < span.low)
    return "coords_disjoint_from_data:" + axis_name(span.axis) + ":gate[" + whole_number(span.low) + "," +
           whole_number(span.high) + "]_vs_data[" + whole_number(range.min) + "," + whole_number(range.max) + "]";
  // Data reaching 262144 with a gate of 0 to 100 gives
  // "coords_look_like_0_100_default:x:data_max_262144". A data maximum of exactly 1000 does not
  // trigger it.
  if (range.max > 1000 && span.high <= 100 && span.low >= 0)
    return std::string(kPlaceholderCode) + ":" + axis_name(span.axis) + ":data_max_" + whole_number(range.max);
  return std::nullopt;
}

ValidationOutcome validate_proposed_gate(const Json& arguments, const GateFileView& file,
                                         const SelectedMarkers* selected) {
  std::vector<std::string> codes;
  std::vector<GateSpan> spans;
  if (arguments.is_object()) index_sweep(arguments, file.parameter_count, codes);
  shape_checks(arguments, codes, spans);
  for (const GateSpan& s : spans) {
    // A missing or out-of-range channel has no data to compare with, and the sweep or shape checks
    // above have dealt with the index already.
    if (!s.channel || *s.channel >= file.parameter_count) continue;
    // Without a range for the channel the data test is skipped rather than counted against the
    // gate.
    if (auto range = lazy_channel_ranges(file.cache, file.path, *s.channel))
      if (auto code = span_test(s, *range)) codes.push_back(std::move(*code));
  }
  const std::string name = text_argument(arguments, "name").value_or("");
  const std::vector<std::uint64_t> axes = read_axis_indices(arguments, file.parameter_count);
  marker_checks(name, axes, file.labels, file.markers, selected, codes);
  singlet_checks(name, arguments, axes, file.labels, codes);
  return split_codes(std::move(codes));
}

ValidationOutcome validate_gate_shape(const Json& arguments) {
  std::vector<std::string> codes;
  std::vector<GateSpan> spans;
  shape_checks(arguments, codes, spans);
  return split_codes(std::move(codes));
}

void gate_axes_label(SelectedMarkers& selected, const AncestorEntry& entry, std::span<const ChannelLabel> labels) {
  // Builds the index on each call; a caller with several ancestors should build it once and use
  // the other overload.
  gate_axes_label(selected, entry, labels, build_panel_marker_index(labels));
}

void gate_axes_label(SelectedMarkers& selected, const AncestorEntry& entry, std::span<const ChannelLabel> labels,
                     const PanelMarkerIndex& index) {
  const std::vector<MarkerMention> mentions = name_marker_mentions(index, entry.name);
  if (mentions.empty()) return;
  MarkerTokenSet named;
  for (const auto& m : mentions) named.insert(m.marker);
  std::vector<std::size_t> axes;
  // Explicit indices take precedence, and the axes text is parsed only when there are none. With
  // neither, the list stays empty and the markers are judged against no channels.
  if (!entry.axis_indices.empty())
    axes = as_sizes(entry.axis_indices);
  else if (entry.axes)
    axes = as_sizes(axes_text_channel_indices(*entry.axes, labels));
  // Markers are only ever added, so calling this for one ancestor after another collects the
  // selections of the whole chain.
  for (const MarkerMention& m : mentions)
    if (marker_on_channels(index.channel_tokens, axes, m.marker, m.level, &named)) selected.emplace(m.marker, m.level);
}

std::vector<std::uint64_t> axes_text_channel_indices(std::string_view text, std::span<const ChannelLabel> labels) {
  std::vector<std::uint64_t> out;
  constexpr std::string_view kSep = " vs ";
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(kSep, start);
    // When no separator is left, npos is passed as the length and the piece runs to the end of the
    // text.
    const std::string_view piece = trim_unicode(text.substr(start, at == std::string_view::npos ? at : at - start));
    std::optional<std::uint64_t> match;
    std::size_t count = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i].name == piece && ++count == 1) match = i;
    if (count == 1) out.push_back(*match);
    if (at == std::string_view::npos) break;
    start = at + kSep.size();
  }
  return out;
}

}  // namespace qv::ai
