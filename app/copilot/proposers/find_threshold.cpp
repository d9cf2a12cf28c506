/*
 * Turns a tool call into gate proposals around a computed cut, with a text that explains them, or
 * into a refusal. run_find_threshold settles the x channel and an optional second axis, which
 * picks the path: none leads to one_dimension, side scatter to side_scatter_cut, another marker to
 * propose_quadrants. The first two measure a scale, search the events on it, then build an upper
 * and a lower proposal that meet at the cut. They advance the shared counter only after the search
 * has succeeded, so their refusals use up no proposal number.
 */
#include "app/copilot/proposers/find_threshold.hpp"

#include <algorithm>
#include <cmath>

#include "app/model/prediction_memory.hpp"
#include "app/copilot/proposers/channel_scale.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/proposers/proposal_json.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/copilot/proposers/quadrants.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/number_text.hpp"
#include "core/proposer/numerics.hpp"

namespace qv::ai {

using proposer::fixed_text;
using proposer::format_adaptive_number;
using proposer::ThresholdFinding;

namespace {

// An empty whole gives 0 instead of a division by zero.
double percent(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

GateProposal threshold_record(std::string id, std::vector<ProposalCut> cuts, Json arguments) {
  return GateProposal{std::move(id), std::move(cuts), "find_threshold", std::move(arguments)};
}

// The scale comes from all events of the file, the cut from the population's events. A gated
// population therefore needs two reads, and the refusal text tells which of them failed.
ProposerOutcome one_dimension(const ProposerPopulation& pop, std::size_t x, std::uint64_t& counter) {
  ChannelScale sc;
  std::vector<double> population_values;
  if (!pop.gate) {
    // The population is the whole file: one read serves the scale and the search.
    auto values = load_channel_values(pop.path, x, std::nullopt, pop.spillover);
    if (auto* e = std::get_if<std::string>(&values)) return proposer_refusal("Could not read the channel: " + *e);
    population_values = std::get<0>(std::move(values));
    sc = channel_scale_from_values(pop, x, population_values);
  } else {
    auto scale = measure_channel_scale(pop, x);
    if (auto* e = std::get_if<std::string>(&scale)) return proposer_refusal(*e);
    sc = std::get<ChannelScale>(scale);
    auto values = load_channel_values(pop.path, x, pop.gate, pop.spillover);
    if (auto* e = std::get_if<std::string>(&values)) return proposer_refusal("Could not read the population: " + *e);
    population_values = std::get<0>(std::move(values));
  }
  // The search reads population_values through a span; the vector lives until the call has
  // returned.
  auto found = spawn_threshold_search(population_values, sc.cofactor, sc.top);
  if (auto* r = std::get_if<std::string>(&found)) return proposer_refusal("No threshold found: " + *r + ".");
  const ThresholdFinding& f = std::get<ThresholdFinding>(found);

  // The upper proposal takes the first number: a counter at 4 gives P5 for "+" and P6 for "-", and
  // leaves the counter at 6.
  const std::string upper_id = next_proposal_id(counter);
  const std::string lower_id = next_proposal_id(counter);
  // Both proposals carry the same cut and provenance, since they are the two sides of one finding.
  const std::vector<ProposalCut> cuts{{x, f.cut}};
  const Json provenance = threshold_provenance(f, measured_in_name(pop), cuts, sc.cofactor);
  const std::string m = marker_or_channel_name(pop.channels, x);

  Json upper = proposal_arguments(m + "+", "range", x, std::nullopt, pop);
  upper["confidence"] = f.confidence;
  upper["provenance"] = provenance;
  // The cut is the lower bound of one range and the upper bound of the other, rounded the same way
  // in both, so the ranges meet without a gap. The outer ends are passed through widened_max and
  // widened_min, starting from the file's extremes and not the population's.
  upper["coordinates"] = Json{{"min", json_rounded_number(f.cut)}, {"max", json_rounded_number(widened_max(sc.max))}};
  Json lower = proposal_arguments(m + "-", "range", x, std::nullopt, pop);
  lower["confidence"] = f.confidence;
  lower["provenance"] = provenance;
  lower["coordinates"] = Json{{"min", json_rounded_number(widened_min(sc.min))}, {"max", json_rounded_number(f.cut)}};

  // The share below is printed as the rest to 100: 300 of 1200 events above the cut read as 25.0%
  // and 75.0%.
  const double a = percent(f.above, f.analyzed);
  const std::string cut = format_adaptive_number(f.cut);
  ProposerOutcome out;
  // The values fill the placeholders by position, so a change to the sentence needs the same
  // change in the list. The outer ends shown are the measured extremes, while the proposals hold
  // the widened ones.
  out.text = fill_template(
      "Threshold for {} in {}: {} ({}), {}. Confidence: {}. Fitted in asinh with cofactor {} (the plot's own "
      "transform may differ; the cut value is in data units either way).\nAbove the cut: {}% of {} analyzed events; "
      "below: {}%.{}\nProposals: {} = '{}+' range [{}, {}]; {} = '{}-' range [{}, {}].\n{} {}",
      {channel_label_text(pop.channels, x),
       pop.name,
       cut,
       compensation_phrase(pop),
       method_phrase(f),
       f.confidence,
       format_adaptive_number(sc.cofactor),
       fixed_text(a, 1),
       std::to_string(f.analyzed),
       fixed_text(100 - a, 1),
       px9_threshold_note(pop, x),
       upper_id,
       m,
       cut,
       format_adaptive_number(sc.max),
       lower_id,
       m,
       format_adaptive_number(sc.min),
       cut,
       create_gate_hint(upper_id, m + "+", pop),
       kProvisionalCutSentence});
  out.proposals.push_back(threshold_record(upper_id, cuts, std::move(upper)));
  out.proposals.push_back(threshold_record(lower_id, cuts, std::move(lower)));
  return out;
}

// Finds the side-scatter edge first, then searches x only among the events at or below it. The y
// axis gets no threshold search of its own; its limit is the cluster edge.
ProposerOutcome side_scatter_cut(const ProposerPopulation& pop, std::size_t x, std::size_t y, std::uint64_t& counter) {
  auto read = read_scaled_pair(pop, x, y);
  if (auto* e = std::get_if<std::string>(&read)) return proposer_refusal(*e);
  const auto& [cols, sx, sy] = std::get<ScaledPair>(read);

  // Sorting is done on a copy, because x and y are matched by row further down and sorting the
  // column itself would break the pairs.
  std::vector<double> sorted_y = proposer::sorted_copy(cols.y);
  const std::optional<double> edge = low_scatter_cluster_edge(sorted_y);
  if (!edge)
    return proposer_refusal("No low-side-scatter cluster found in " + pop.name +
                            "; call find_threshold without y_parameter_index for a 1-D cut.");
  std::vector<double> low;
  const std::size_t n = std::min(cols.x.size(), cols.y.size());
  for (std::size_t i = 0; i < n; ++i)
    if (cols.y[i] <= *edge) low.push_back(cols.x[i]);
  const std::size_t low_count = low.size();
  // The search sees just the low events, but on the scale measured over the whole file for x.
  auto found = spawn_threshold_search(low, sx.cofactor, sx.top);
  if (auto* r = std::get_if<std::string>(&found)) return proposer_refusal("No threshold found: " + *r + ".");
  const ThresholdFinding& f = std::get<ThresholdFinding>(found);

  const std::string m = marker_or_channel_name(pop.channels, x);
  const std::string upper_id = next_proposal_id(counter);
  const std::string lower_id = next_proposal_id(counter);
  // The edge is recorded as a second cut, on y, so the record names both limits that shape the
  // rectangles.
  const std::vector<ProposalCut> cuts{{x, f.cut}, {y, *edge}};
  Json provenance = threshold_provenance(f, measured_in_name(pop), cuts, sx.cofactor);
  provenance["sideScatterMax"] = json_rounded_number(*edge);
  const double y_lo = widened_min(sy.min);
  // The limits are given as x from, x to, y from, y to. Both rectangles share the y limits and
  // differ only in their side of the x cut.
  Json upper = rectangle_proposal(m + "+", x, y, pop, {f.cut, widened_max(sx.max), y_lo, *edge}, f.confidence);
  upper["provenance"] = provenance;
  Json lower = rectangle_proposal(m + "-", x, y, pop, {widened_min(sx.min), f.cut, y_lo, *edge}, f.confidence);
  lower["provenance"] = provenance;

  const std::string cut = format_adaptive_number(f.cut);
  const std::string e = format_adaptive_number(*edge);
  const std::string ylo = format_adaptive_number(y_lo);
  const std::string y_name = y < pop.channels.size() ? pop.channels[y].name : std::string();
  ProposerOutcome out;
  // The two percentages have different bases: the low events are counted against all events read,
  // the events above the cut against those the search analyzed. With 4000 of 10000 events low and
  // 1000 of 4000 analyzed above, the text says 40.0% and 25.0%.
  out.text = fill_template(
      "Threshold for {} on {} x {} in {}: {} ({}), {}. Confidence: {}.\nMeasured among the {} low-side-scatter "
      "events ({} <= {}, the upper edge of the lymphocyte cluster; {}% of the {} analyzed): monocytes and "
      "granulocytes above it are left out. Above the cut: {}% of them.\nProposals: {} = '{}+' rectangle {} [{}, {}] "
      "x SSC [{}, {}]; {} = '{}-' rectangle {} [{}, {}] x SSC [{}, {}].\n{} {}",
      {m,
       channel_label_text(pop.channels, x),
       channel_label_text(pop.channels, y),
       pop.name,
       cut,
       compensation_phrase(pop),
       method_phrase(f),
       f.confidence,
       std::to_string(low_count),
       y_name,
       e,
       fixed_text(percent(low_count, cols.x.size()), 1),
       std::to_string(cols.x.size()),
       fixed_text(percent(f.above, f.analyzed), 1),
       upper_id,
       m,
       m,
       cut,
       format_adaptive_number(sx.max),
       ylo,
       e,
       lower_id,
       m,
       m,
       format_adaptive_number(sx.min),
       cut,
       ylo,
       e,
       create_gate_hint(upper_id, m + "+", pop),
       kProvisionalCutSentence});
  out.proposals.push_back(threshold_record(upper_id, cuts, std::move(upper)));
  out.proposals.push_back(threshold_record(lower_id, cuts, std::move(lower)));
  return out;
}

// Case does not matter for either form: "ssc-a" and "Side scatter" both match. Only ASCII letters
// are folded.
bool starts_with_side_scatter(std::string_view t) {
  if (ascii_upper(t).starts_with("SSC")) return true;
  std::string lower(t);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.starts_with("side");
}

}  // namespace

// The text is empty or begins with a newline, because the caller appends it straight after a
// sentence. Cuts from a stored report come first; the general sentence about modelled markers is
// used only when no step matched.
std::string px9_threshold_note(const ProposerPopulation& pop, std::size_t x) {
  const std::optional<std::string> channel_marker =
      x < pop.channels.size() ? single_marker_of_channel(pop.channels[x]) : std::nullopt;
  std::vector<std::string> lines;
  // A report that abstained is treated like a missing one, so its steps are not quoted.
  if (std::optional<Px9Report> report = lookup_px9_prediction_cache(pop.path); report && report->verdict != "abstain") {
    for (const ChainProposal& chain : report->chain_proposals) {
      for (const ChainStep& step : chain.steps) {
        // A step counts when it lies on this channel or names this channel's marker, so one fitted
        // on another channel for the same marker is quoted too. Steps without a marker or a
        // threshold have nothing to show.
        if (!step.marker || !step.threshold) continue;
        const bool same_channel = step.x_param_index && *step.x_param_index == x;
        const bool same_marker = channel_marker && *step.marker == *channel_marker;
        if (!same_channel && !same_marker) continue;
        std::string line = fill_template(
            "{} ({}, {} step of PX-9's {} chain, fitted at the {}th percentile of the cells PX-9 selected)",
            {format_adaptive_number(*step.threshold), step.direction.value_or("high"), *step.marker, chain.label,
             fixed_text(chain.percentile, 0)});
        // Chains can share a step; an identical line is listed once, at its first place. Lines
        // that differ in label or percentile are both kept.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
      }
    }
  }
  if (!lines.empty()) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "; " : "") + lines[i];
    return "\nPX-9's own cut on this channel: " + joined + " (PX-9 fitted it in the file's acquisition compensation).";
  }
  static const std::vector<std::string> modelled{"CD3", "CD4", "CD8", "CD20", "CD56", "CD14", "CD16"};
  if (channel_marker && std::find(modelled.begin(), modelled.end(), *channel_marker) != modelled.end())
    return "\nPX-9 also models this marker; predict_populations reports its call for comparison.";
  return {};
}

// Every refusal about the axes is given before any events are read. The counter is passed on by
// reference, so the numbering goes on across the calls that share it.
ProposerOutcome run_find_threshold(const Json& arguments, const ProposerPopulation& pop, std::uint64_t& counter) {
  auto resolved = resolve_marker_channel(arguments, pop.channels);
  if (auto* r = std::get_if<std::string>(&resolved)) return proposer_refusal(*r);
  const std::size_t x = std::get<std::size_t>(resolved);
  if (!is_marker_channel(pop.channels[x]))
    return proposer_refusal(channel_label_text(pop.channels, x) +
                            " is a scatter or technical channel; find_threshold is for marker channels. Use "
                            "propose_scatter_gate or propose_singlet_gate for scatter.");
  std::optional<std::size_t> y;
  if (arguments.is_object() && !arguments.empty()) {
    std::optional<std::uint64_t> yp;
    // A value not stored as an unsigned integer, such as -1 or 2.5, is ignored as if it were
    // absent. Without a y_marker the call then becomes a 1-D cut.
    if (auto it = arguments.find("y_parameter_index"); it != arguments.end() && it->is_number_unsigned())
      yp = it->get<std::uint64_t>();
    // The view points into the string inside `arguments`, so it is valid only while that object is
    // unchanged. A blank y_marker counts as none.
    std::string_view t;
    if (auto it = arguments.find("y_marker"); it != arguments.end() && it->is_string())
      t = trim_unicode(it->get_ref<const std::string&>());
    // y_marker wins over y_parameter_index when both are given; the index is then not even checked
    // against the channel count.
    if (!t.empty()) {
      if (starts_with_side_scatter(t)) {
        // Only the side-scatter channel takes part in the cut.
        std::vector<std::string> names;
        for (const ChannelLabel& c : pop.channels) names.push_back(c.name);
        const std::optional<std::size_t> ssc = find_scatter_pulse_channel(names, "SSC");
        if (!ssc) return proposer_refusal("This file has no side-scatter channel.");
        y = *ssc;
      } else {
        // The text is wrapped as a "marker" argument, so the second axis is resolved by the same
        // function as the first.
        auto ry = resolve_marker_channel(Json{{"marker", std::string(t)}}, pop.channels);
        if (auto* r = std::get_if<std::string>(&ry)) return proposer_refusal(*r);
        y = std::get<std::size_t>(ry);
      }
    } else if (yp) {
      const std::size_t n = pop.channels.size();
      // The message gives the valid indices: with 12 channels, index 12 is refused with "(0-11)".
      if (*yp >= n)
        return proposer_refusal(fill_template("y_parameter_index {} is not a channel of this file (0-{}).",
                                              {std::to_string(*yp), std::to_string(n == 0 ? 0 : n - 1)}));
      y = static_cast<std::size_t>(*yp);
    }
  }
  if (!y) return one_dimension(pop, x, counter);
  // This comes after both ways of naming y, since a marker name can also resolve to the channel
  // already chosen for x.
  if (*y == x) return proposer_refusal("The two axes are the same channel; omit y_parameter_index for a 1-D cut.");
  const std::string& y_name = pop.channels[*y].name;
  // Side scatter is recognised by its channel name and must be tested before is_marker_channel,
  // which is there to refuse scatter. This also catches a side-scatter channel given by index.
  if (ascii_upper(trim_unicode(y_name)).starts_with("SSC")) return side_scatter_cut(pop, x, *y, counter);
  if (!is_marker_channel(pop.channels[*y]))
    return proposer_refusal(channel_label_text(pop.channels, *y) +
                            " cannot be the second axis: use side scatter (SSC) or another marker channel.");
  return propose_quadrants(pop, counter, x, *y);
}

}  // namespace qv::ai
