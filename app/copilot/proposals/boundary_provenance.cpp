/*
 * Checks that the boundaries of a proposed gate can be traced to an axis end, a cut measured in
 * the conversation or a number the user gave. For each channel the file has,
 * check_boundary_provenance collects the values with boundary_values, builds a ChannelView and
 * puts the values to boundary_explained; a channel that does not pass adds a complaint. The
 * sources that matched gather in one label set shared by the channels, which decides px9_only at
 * the end.
 */
#include "app/copilot/proposals/boundary_provenance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

namespace {

// A missing key or a value that is not a number gives nullopt, which push drops, so a rectangle
// with x_max alone is judged on that one value.
std::optional<double> number_at(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

void push(std::vector<double>& out, std::optional<double> v) {
  if (v) out.push_back(*v);
}

// The boundaries the call places on channel c, in the order they are written.
std::vector<double> boundary_values(const Json& arguments, std::uint64_t c) {
  std::vector<double> out;
  if (!arguments.is_object()) return out;
  // Both are true when the call names the same channel on both axes; the values of both sides are
  // then collected.
  const bool x_side = index_argument(arguments, "x_parameter_index") == c;
  const bool y_side = index_argument(arguments, "y_parameter_index") == c;
  auto ci = arguments.find("coordinates");
  if (ci == arguments.end() || !ci->is_object() || (!x_side && !y_side)) return out;
  const Json& co = *ci;
  auto ti = arguments.find("gate_type");
  const std::string type = ti != arguments.end() && ti->is_string() ? ti->get<std::string>() : std::string();
  if (type == "rectangle") {
    if (x_side) push(out, number_at(co, "x_min")), push(out, number_at(co, "x_max"));
    if (y_side) push(out, number_at(co, "y_min")), push(out, number_at(co, "y_max"));
  } else if (type == "range") {
    if (x_side) push(out, number_at(co, "min")), push(out, number_at(co, "max"));
  } else if (type == "polygon") {
    auto vi = co.find("vertices");
    if (vi == co.end() || !vi->is_array()) return out;
    // Each vertex adds its own coordinate, repeats included: a four-cornered polygon gives four
    // values per channel, and that count is what the share of explained values is measured
    // against.
    for (const Json& v : *vi) {
      if (!v.is_array()) continue;
      if (x_side && !v.empty() && v[0].is_number()) out.push_back(v[0].get<double>());
      if (y_side && v.size() >= 2 && v[1].is_number()) out.push_back(v[1].get<double>());
    }
  } else if (type == "ellipse") {
    // The centre must go in first, because the check of an ellipse looks at values.front() alone;
    // the edges only appear in the complaint. Centre 100 with radius 20 gives 100, 80, 120. If the
    // axis has no radius of its own, the other axis's radius is used.
    auto side = [&](const char* centre, const char* radius, const char* fallback) {
      std::optional<double> m = number_at(co, centre);
      if (!m) return;
      out.push_back(*m);
      std::optional<double> r = number_at(co, radius);
      if (!r) r = number_at(co, fallback);
      if (r) out.push_back(*m - *r), out.push_back(*m + *r);
    };
    if (x_side) side("center_x", "radius_x", "radius_y");
    if (y_side) side("center_y", "radius_y", "radius_x");
  }
  return out;
}

// "fsc-a" -> "fsc": only a final "-a", "-h" or "-w" is cut.
std::string base_name(const std::string& lower) {
  // Exactly one letter may follow the last dash, so "pe-cy7-a" becomes "pe-cy7" and "pe-cy7" stays
  // whole. The input must already be lower case.
  std::size_t dash = lower.rfind('-');
  if (dash != std::string::npos && dash + 2 == lower.size()) {
    char l = lower[dash + 1];
    if (l == 'a' || l == 'h' || l == 'w') return lower.substr(0, dash);
  }
  return lower;
}

// The marker of a population token ("CD4+", "CD25lo", "CD8-").
std::string population_marker(std::string token) {
  // At most one suffix goes, and case matters: "CD4++" becomes "CD4+", and "CD25LO" stays whole.
  if (token.ends_with("lo")) {
    token.resize(token.size() - 2);
  } else if (!token.empty() && (token.back() == '+' || token.back() == '-')) {
    token.pop_back();
  }
  return token;
}

// What the checks know of one channel. Without a finite range, span is 0, which turns off the
// axis-end test and leaves tolerance to its other two terms.
struct ChannelView {
  std::uint64_t index = 0;
  std::string lower;
  std::string base;
  std::optional<std::string> marker;
  bool only_unlabelled_fluorescence = false;
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  double span = 0;
};

// The largest term wins. With span 1000 and reference 500 the terms are 2 and 5, so 495 to 505
// match; with reference 50 the span term wins and 48 to 52 match. The last term leaves a little
// slack when span and reference are both 0.
double tolerance(double span, double reference) { return std::max({0.002 * span, 0.01 * std::abs(reference), 1e-9}); }

bool words_name(const UserNumber& n, const ChannelView& c) {
  return std::find(n.words.begin(), n.words.end(), c.lower) != n.words.end() ||
         std::find(n.words.begin(), n.words.end(), c.base) != n.words.end();
}

// A number given without a population fits any channel. One tied to "CD4+" fits the channel whose
// marker is CD4 or a channel the user's words name; a channel without a marker also takes it when
// it is the gate's only unlabelled fluorescence channel.
bool applies(const UserNumber& n, const ChannelView& c) {
  if (!n.population) return true;
  if (!c.marker) return words_name(n, c) || c.only_unlabelled_fluorescence;
  return population_marker(*n.population) == *c.marker || words_name(n, c);
}

bool boundary_explained(double v, const ChannelView& c, const ConversationEvidence& evidence,
                        std::set<std::string>& labels) {
  // An infinite boundary would sit at either end of every axis.
  if (!std::isfinite(v)) return false;
  // On an axis from 0 to 1000, values up to 5 and from 995 up count as the ends, those beyond the
  // axis included. No label is added, so an axis end has no say in px9_only.
  if (c.span > 0 && (v <= c.lo + 0.005 * c.span || v >= c.hi - 0.005 * c.span)) return true;
  // Cuts are looked up under this channel's own index and come before the user's numbers, so a
  // value that both explain is labelled with the cut's source. The first cut within tolerance
  // wins, not the nearest.
  if (auto it = evidence.measured_cuts.find(c.index); it != evidence.measured_cuts.end()) {
    for (const MeasuredCut& cut : it->second) {
      if (std::isfinite(cut.value) && std::abs(v - cut.value) <= tolerance(c.span, cut.value)) {
        labels.insert(std::string(cut_source_label(cut.source)));
        return true;
      }
    }
  }
  for (const UserNumber& n : evidence.user_numbers) {
    if (!std::isfinite(n.value) || !applies(n, c)) continue;
    if (std::abs(v - n.value) <= tolerance(c.span, n.value)) {
      labels.insert("user");
      return true;
    }
  }
  return false;
}

// Indexes `channels` without a check, so `c` must be below its size; the caller skips larger ones
// first.
std::string channel_head(std::uint64_t c, std::span<const ChannelLabel> channels) {
  return "channel [" + std::to_string(c) + "] " + channels[c].name;
}

}  // namespace

std::optional<ChannelRange> RangeSource::range_of(std::uint64_t channel) const {
  if (path) return lazy_channel_ranges(table, *path, channel);
  if (auto it = table.find(channel); it != table.end()) return it->second;
  return std::nullopt;
}

BoundaryCheck check_boundary_provenance(std::span<const std::uint64_t> channels, const ConversationEvidence& evidence,
                                        const Json& arguments, std::span<const ChannelLabel> file_channels,
                                        const RangeSource& ranges) {
  BoundaryCheck out;
  std::set<std::string> labels;
  std::string type;
  if (arguments.is_object()) {
    auto ti = arguments.find("gate_type");
    if (ti != arguments.end() && ti->is_string()) type = ti->get<std::string>();
  }
  // Counted over the call's channels before the main loop, since whether a channel is the only one
  // of its kind is not known until all have been seen. With two of them the flag is false for
  // both.
  std::size_t unlabelled_fluorescence = 0;
  for (std::uint64_t c : channels) {
    if (c < file_channels.size() && is_marker_channel(file_channels[c]) &&
        !single_marker_of_channel(file_channels[c])) {
      ++unlabelled_fluorescence;
    }
  }
  for (std::uint64_t c : channels) {
    if (c >= file_channels.size()) continue;
    const std::vector<double> values = boundary_values(arguments, c);
    // An empty list must stop here: all_of and the polygon share would both pass on no values, and
    // values.front() needs an element.
    if (values.empty()) {
      out.complaints.push_back(channel_head(c, file_channels) +
                               ": no coordinates were given and no proposal was named");
      continue;
    }
    ChannelView view;
    view.index = c;
    if (std::optional<ChannelRange> r = ranges.range_of(c)) {
      view.lo = r->min;
      view.hi = r->max;
      const double span = std::abs(r->max - r->min);
      // The difference of two finite ends can overflow to infinity; 0 then marks the span as
      // unknown.
      view.span = std::isfinite(span) ? span : 0;
    }
    view.lower = full_lower(file_channels[c].name);
    view.base = base_name(view.lower);
    view.marker = single_marker_of_channel(file_channels[c]);
    view.only_unlabelled_fluorescence =
        !view.marker && is_marker_channel(file_channels[c]) && unlabelled_fluorescence == 1;

    bool pass = false;
    if (type == "polygon") {
      std::size_t hits = 0;
      for (double v : values) hits += boundary_explained(v, view, evidence, labels);
      // At least four fifths, in whole numbers: of 5 vertices 4 are enough (20 >= 20), but of 4
      // all must be explained (15 < 16).
      pass = 5 * hits >= 4 * values.size();
    } else if (type == "ellipse") {
      pass = boundary_explained(values.front(), view, evidence, labels);
    } else {
      pass = std::all_of(values.begin(), values.end(),
                         [&](double v) { return boundary_explained(v, view, evidence, labels); });
    }
    if (pass) continue;
    std::string shown;
    for (std::size_t i = 0; i < values.size() && i < 4; ++i) {
      if (i) shown += ", ";
      shown += proposer::format_adaptive_number(values[i]);
    }
    std::string_view long_name = trim_unicode(file_channels[c].label);
    out.complaints.push_back(channel_head(c, file_channels) +
                             (long_name.empty() ? std::string() : " (" + std::string(long_name) + ")") +
                             ": its boundaries (" + shown +
                             ") are not all a cut measured on that channel in this conversation, a number the user "
                             "gave, or the end of the axis");
  }
  // A channel that failed may have left labels in the set, so it is read only when there are no
  // complaints. The match is exact: "px9" together with "user" gives false, and so does an empty
  // set, as when all boundaries are axis ends.
  if (out.complaints.empty()) out.px9_only = labels == std::set<std::string>{"px9"};
  return out;
}

}  // namespace qv::ai
