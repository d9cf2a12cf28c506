/*
 * Turns a requested target into one forward- against side-scatter polygon with a text that
 * explains it. run_propose_scatter_gate settles the target, then the channel pair, then reads the
 * events and fits them on the blocking pool; a failure at any of these steps returns a refusal.
 * Only a finished fit reaches scatter_proposal_outcome, which draws the proposal number, so
 * refusals leave the counter untouched. Leukocytes are fitted and named exactly like cells and
 * differ only in the note given to the user.
 */
#include "app/copilot/proposers/scatter_proposer.hpp"

#include <vector>

#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/proposers/population_reads.hpp"
#include "app/copilot/proposers/proposal_json.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ascii.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

using proposer::fixed_text;
using proposer::format_adaptive_number;
using proposer::ScatterFit;

namespace {

// A percentage; an empty whole gives 0 instead of a division by zero.
double share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

const char* gate_name(ScatterTargetKind kind) {
  return kind == ScatterTargetKind::lymphocytes ? "Lymphocytes" : "Cells";
}

const char* target_note(ScatterTargetKind kind) {
  switch (kind) {
    case ScatterTargetKind::lymphocytes:
      return "It is the densest LOW side-scatter cluster, grown until density rises toward the next cluster. Scatter "
             "cannot tell PBMC from lysed whole blood, and small monocytes border this cluster; check it on the plot.";
    case ScatterTargetKind::leukocytes:
      return "Scatter cannot identify leukocytes (CD45 can); this is the same debris-exclusion geometry as 'cells'.";
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case ScatterTargetKind::cells: break;
  }
  return "It excludes debris and saturated events only; it does not select a cell type.";
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

}  // namespace

// Matches prefixes, so "Lymphs" and "white blood cells" are accepted. "T cells" gives none: it
// does not begin with "cell" and does not mention debris, so a specific cell type is not mistaken
// for the general target.
std::optional<ScatterTargetKind> classify_scatter_target(std::string_view target) {
  const std::string t = lower_ascii(trim_unicode(target));
  const std::string_view s = t;
  if (s.starts_with("lymph")) return ScatterTargetKind::lymphocytes;
  if (s.starts_with("leuk") || s.starts_with("wbc") || s.starts_with("white")) return ScatterTargetKind::leukocytes;
  // "debris" may stand anywhere, so "exclude debris" means cells, whereas "intact" must be the
  // whole text.
  if (s.starts_with("cell") || s.find("debris") != std::string_view::npos || s == "intact")
    return ScatterTargetKind::cells;
  return std::nullopt;
}

ProposerOutcome scatter_proposal_outcome(const ScatterFit& fit, ScatterTargetKind kind, std::size_t x, std::size_t y,
                                         const ProposerPopulation& pop, std::uint64_t& counter) {
  // Drawn first because the id appears in the text, the hint and the proposal; the caller must
  // already hold a successful fit.
  const std::string id = next_proposal_id(counter);
  const std::string name = gate_name(kind);
  Json args = proposal_arguments(name, "polygon", x, y, pop);
  args["coordinates"] = vertices_coordinates(fit.polygon);

  const std::string fsc_name = x < pop.channels.size() ? pop.channels[x].name : std::string();
  // The wording depends on whether a valley was found. With one, the share below the cut is given,
  // such as 150 of 1000 events as 15.0%; without one, the same fsc_cut is described as a
  // percentile edge.
  const std::string debris =
      fit.debris_valley
          ? fill_template(
                "debris cut at {} = {} (the density valley above a low forward-scatter debris mode; {}% of "
                "events below it)",
                {fsc_name, format_adaptive_number(fit.fsc_cut), fixed_text(share(fit.below_cut, fit.analyzed), 1)})
          : fill_template("no separate debris population; the lower {} edge is the 0.5th percentile ({})",
                          {fsc_name, format_adaptive_number(fit.fsc_cut)});
  ProposerOutcome out;
  out.text = fill_template(
      "Proposal {}: '{}', polygon on {} vs {}, measured in {}.\n{}. Saturated events left out: {}%.\nInside: {}% of "
      "the {} analyzed events. {}\n{}",
      {id, name, channel_label_text(pop.channels, x), channel_label_text(pop.channels, y), pop.name, debris,
       fixed_text(share(fit.saturated, fit.analyzed), 1), fixed_text(share(fit.inside, fit.analyzed), 1),
       std::to_string(fit.analyzed), target_note(kind), create_gate_hint(id, name, pop)});
  // The only recorded cut is the forward-scatter one, at full precision; the polygon's vertices
  // are rounded.
  out.proposals.push_back(GateProposal{id, {{x, fit.fsc_cut}}, "propose_scatter_gate", std::move(args)});
  return out;
}

ProposerOutcome run_propose_scatter_gate(const Json& arguments, const ProposerPopulation& pop, std::uint64_t& counter) {
  // A missing target means cells, while a given but unrecognised one is refused before any events
  // are read.
  const std::string target = text_argument(arguments, "target").value_or("cells");
  const std::optional<ScatterTargetKind> kind = classify_scatter_target(target);
  if (!kind)
    return proposer_refusal("target '" + target +
                            "' is not one of cells, lymphocytes, leukocytes. Scatter alone cannot identify other "
                            "populations; use the marker tools for them.");

  const std::size_t n = pop.channels.size();
  const auto gx = index_argument(arguments, "x_parameter_index");
  const auto gy = index_argument(arguments, "y_parameter_index");
  std::size_t x = 0, y = 0;
  // The given indices count only as a pair: if either is absent or out of range, both are dropped
  // and the channels are looked up by name. The range test precedes the narrowing to size_t.
  if (gx && gy && *gx < n && *gy < n) {
    x = static_cast<std::size_t>(*gx);
    y = static_cast<std::size_t>(*gy);
  } else {
    // Names are collected in channel order, so the positions found here can be used directly as
    // parameter indices.
    std::vector<std::string> names;
    names.reserve(n);
    for (const ChannelLabel& c : pop.channels) names.push_back(c.name);
    const auto fsc = find_scatter_pulse_channel(names, "FSC");
    const auto ssc = find_scatter_pulse_channel(names, "SSC");
    if (!fsc || !ssc)
      return proposer_refusal("This file has no forward- and side-scatter pair, so no scatter gate can be fitted.");
    x = *fsc;
    y = *ssc;
  }
  // Both branches above leave x and y within the channel list, which makes this indexing valid.
  // The test mainly matters for indices the caller supplied, which may point at a fluorescence
  // channel.
  if (!is_scatter_channel(pop.channels[x].name) || !is_scatter_channel(pop.channels[y].name))
    return proposer_refusal(channel_label_text(pop.channels, x) + " vs " + channel_label_text(pop.channels, y) +
                            " are not forward and side scatter; omit the indices to use FSC vs SSC.");

  auto read = read_population_pair(pop, x, y);
  if (auto* e = std::get_if<std::string>(&read)) return proposer_refusal("Could not read the events: " + *e);
  ChannelPair cols = std::get<ChannelPair>(std::move(read));

  // Leukocytes take the Cells fit here, matching gate_name and the note about shared geometry.
  const proposer::ScatterTarget fit_target =
      *kind == ScatterTargetKind::lymphocytes ? proposer::ScatterTarget::Lymphocytes : proposer::ScatterTarget::Cells;
  // The columns are moved into the task, so they are not copied here and cols must not be used
  // afterwards. A fit that declines returns its reason as text; one that throws becomes
  // failed_task_text, and both end in the refusal below.
  auto fitted = await_blocking<ScatterFit>([cols = std::move(cols), fit_target]() -> Answer<ScatterFit> {
    auto r = proposer::fit_scatter_gate(cols.x, cols.y, fit_target);
    if (auto* f = std::get_if<ScatterFit>(&r)) return std::move(*f);
    return Answer<ScatterFit>(std::in_place_index<1>, std::get<std::string>(r));
  });
  if (auto* r = std::get_if<std::string>(&fitted))
    return proposer_refusal(std::string("No ") + gate_name(*kind) + " gate proposed: " + *r +
                            ". Do not draw one by hand; tell the user what was found.");
  return scatter_proposal_outcome(std::get<ScatterFit>(fitted), *kind, x, y, pop, counter);
}

}  // namespace qv::ai
