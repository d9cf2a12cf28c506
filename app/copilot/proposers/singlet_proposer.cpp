/*
 * Turns a pulse pair and a population into one proposed singlet polygon, or into a refusal that
 * says why none was made. choose_singlet_pair settles the pair, and path_of tags it so that the
 * width flag selects the fit and the orientation reaches the band fit. run_propose_singlet_gate
 * then reads the two columns, fits them off the calling path and words the result. Failures travel
 * as the string alternative of a variant until that function turns them into refusals. The
 * proposal counter is passed on only after a fit has succeeded.
 */
#include "app/copilot/proposers/singlet_proposer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "app/copilot/proposers/population_reads.hpp"
#include "app/copilot/proposers/proposal_json.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/copilot/channels/singlet_names.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/proposer/number_text.hpp"
#include "core/proposer/singlet_fit.hpp"

namespace qv::ai {

using proposer::fixed_text;
using proposer::format_adaptive_number;
using proposer::PulsePairOrientation;

namespace {

// Classifies an ordered pair, or explains why it cannot be fitted. The width test comes first and
// holds in one direction only: y must be the width channel and x must not be one. Both indices
// must already be within channels.
std::variant<SingletPair, std::string> path_of(std::size_t x, std::size_t y,
                                               const std::vector<ChannelLabel>& channels) {
  if (is_pulse_pair(channels, x, y) && is_width_channel(channels, y) && !is_width_channel(channels, x))
    return SingletPair{x, y, true, 1};
  // pulse_pair_axis judges gate arguments in JSON form, so the two indices are wrapped in a
  // minimal gate object.
  const Json probe{{"name", "Singlets"}, {"x_parameter_index", x}, {"y_parameter_index", y}};
  switch (pulse_pair_axis(probe, channels)) {
    case PulsePairOrientation::XAreaYHeight: return SingletPair{x, y, false, 1};
    case PulsePairOrientation::XHeightYArea: return SingletPair{x, y, false, -1};
    default:
      return channel_label_text(channels, x) + " vs " + channel_label_text(channels, y) +
             " is not an area-vs-height pair of one parameter; this tool fits area vs height only (e.g. FSC-A vs "
             "FSC-H). Omit the indices to let it choose.";
  }
}

// Preference among scatter detectors, lower being better; -1 rules a base out. The exact name is
// tested before the prefix because "fsc" also starts with "fsc": "fsc" gives 0, while "fsc-b"
// gives 1. The comparisons are in lower case, so the base has to arrive that way.
int area_height_rank(const std::string& base) {
  if (base == "fsc") return 0;
  if (base.starts_with("fsc")) return 1;
  if (base == "ssc") return 2;
  if (base.starts_with("ssc")) return 3;
  return -1;
}

// Collects the area and height channels by detector, then picks the best ranked detector that has
// both. With bases fsc (H at 0, A at 1) and ssc (A at 2, H at 3), the keys are (0, 1) and (2, 2),
// so the result is {1, 0}: area first, whatever the channel order.
std::optional<std::pair<std::size_t, std::size_t>> automatic_area_height(const std::vector<ChannelLabel>& channels) {
  struct Group {
    std::string base;
    std::optional<std::size_t> a, h;
  };
  std::vector<Group> groups;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const auto s = split_pulse_suffix(channels[i].name);
    if (!s) continue;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.base == s->base; });
    // insert returns an iterator to the new group, which keeps g valid even when the vector has
    // reallocated.
    if (g == groups.end()) g = groups.insert(groups.end(), Group{s->base, {}, {}});
    // The first channel with a given letter wins; a later duplicate of the same base and letter is
    // ignored.
    if (s->letter == 'A' && !g->a) g->a = i;
    if (s->letter == 'H' && !g->h) g->h = i;
  }
  std::optional<std::pair<int, std::size_t>> best_key;
  std::optional<std::pair<std::size_t, std::size_t>> best;
  for (const Group& g : groups) {
    const int rank = area_height_rank(g.base);
    if (!g.a || !g.h || rank < 0) continue;
    // Pairs compare by rank first and by area index second, so equal ranks go to the detector
    // whose area channel comes earlier.
    const std::pair<int, std::size_t> key{rank, *g.a};
    if (!best_key || key < *best_key) {
      best_key = key;
      best = std::pair{*g.a, *g.h};
    }
  }
  return best;
}

// Fallback for channels without a usable area and height pair. Unlike the area/height search it
// excludes no base: fsc ranks 0, ssc 1 and everything else 2. An ssc area at index 2 has key (1,
// 2) and therefore beats another detector's area at index 0 with key (2, 0).
std::optional<std::pair<std::size_t, std::size_t>> automatic_area_width(const std::vector<ChannelLabel>& channels) {
  std::optional<std::pair<int, std::size_t>> best_key;
  std::optional<std::pair<std::size_t, std::size_t>> best;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const auto si = split_pulse_suffix(channels[i].name);
    if (!si || si->letter != 'A') continue;
    for (std::size_t j = 0; j < channels.size(); ++j) {
      const auto sj = split_pulse_suffix(channels[j].name);
      if (!sj || sj->letter != 'W' || sj->base != si->base) continue;
      const int rank = si->base.size() >= 3 && si->base.starts_with("fsc") ? 0 : si->base.starts_with("ssc") ? 1 : 2;
      const std::pair<int, std::size_t> key{rank, i};
      if (!best_key || key < *best_key) {
        best_key = key;
        best = std::pair{i, j};
      }
      // Leaves only the inner loop: the first width channel of this base is taken, and the search
      // goes on with the next area channel.
      break;
    }
  }
  return best;
}

// Percentage of whole, computed in floating point: 3 of 4 gives 75. An empty whole gives 0 instead
// of dividing by zero.
double share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

std::vector<std::pair<double, double>> vertex_list(const std::array<std::pair<double, double>, 4>& v) {
  return {v.begin(), v.end()};
}

}  // namespace

// Named indices count only when both are present; a single one is ignored and the automatic choice
// runs. A named pair that does not fit is refused and not replaced by an automatic one.
std::variant<SingletPair, std::string> choose_singlet_pair(const Json& arguments,
                                                           const std::vector<ChannelLabel>& channels) {
  const std::size_t n = channels.size();
  if (arguments.is_object()) {
    const auto gx = index_argument(arguments, "x_parameter_index");
    const auto gy = index_argument(arguments, "y_parameter_index");
    if (gx && gy) {
      // Checked before the cast and before path_of, which looks the labels up by these indices.
      if (*gx >= n || *gy >= n)
        return std::string(
            "x_parameter_index or y_parameter_index is not a channel of this file; call list_parameters, or omit "
            "both to let the tool pick FSC-A vs FSC-H.");
      return path_of(static_cast<std::size_t>(*gx), static_cast<std::size_t>(*gy), channels);
    }
  }
  // The automatic pairs also go through path_of, so the width flag and orientation come from the
  // same rule as for a named pair.
  if (auto p = automatic_area_height(channels)) return path_of(p->first, p->second, channels);
  if (auto p = automatic_area_width(channels)) return path_of(p->first, p->second, channels);
  return std::string(
      "This file has no scatter parameter recorded as area (-A) with height (-H) or width (-W), so no singlet gate "
      "can be fitted. Tell the user doublet discrimination is not possible from the recorded channels.");
}

// Runs choice, read, fit and wording in that order, each stage returning a refusal as soon as it
// fails.
ProposerOutcome run_propose_singlet_gate(const Json& arguments, const ProposerPopulation& pop, std::uint64_t& counter) {
  auto chosen = choose_singlet_pair(arguments, pop.channels);
  if (auto* r = std::get_if<std::string>(&chosen)) return proposer_refusal(*r);
  const SingletPair pair = std::get<SingletPair>(chosen);
  auto read = read_population_pair(pop, pair.x, pair.y);
  if (auto* e = std::get_if<std::string>(&read)) return proposer_refusal("Could not read the events: " + *e);
  ChannelPair cols = std::get<ChannelPair>(std::move(read));

  using Fit = std::variant<proposer::SingletBandFit, proposer::WidthCutFit>;
  // The closure takes ownership of the columns by move, so cols must not be used after this point.
  // Index 1 of the answer carries the fitter's reason for declining, which the check below turns
  // into a refusal.
  auto fitted = await_blocking<Fit>([cols = std::move(cols), pair]() -> Answer<Fit> {
    if (pair.width) {
      auto r = proposer::fit_width_cut(cols.x, cols.y);
      if (auto* f = std::get_if<proposer::WidthCutFit>(&r)) return Fit(*f);
      return Answer<Fit>(std::in_place_index<1>, std::get<std::string>(r));
    }
    auto r = proposer::fit_singlet_band(cols.x, cols.y, pair.orientation);
    if (auto* f = std::get_if<proposer::SingletBandFit>(&r)) return Fit(*f);
    return Answer<Fit>(std::in_place_index<1>, std::get<std::string>(r));
  });
  if (auto* r = std::get_if<std::string>(&fitted))
    return proposer_refusal("No singlet gate proposed: " + *r +
                            ". Do not draw one by hand; tell the user what was found.");
  const Fit& fit = std::get<Fit>(fitted);

  const std::string id = next_proposal_id(counter);
  Json args = proposal_arguments("Singlets", "polygon", pair.x, pair.y, pop);
  const std::string xl = channel_label_text(pop.channels, pair.x);
  const std::string yl = channel_label_text(pop.channels, pair.y);
  const std::string hint = create_gate_hint(id, "Singlets", pop);
  ProposerOutcome out;
  std::vector<ProposalCut> cuts;
  if (const auto* band = std::get_if<proposer::SingletBandFit>(&fit)) {
    args["coordinates"] = vertices_coordinates(vertex_list(band->vertices));
    // The band limits are natural logarithms of the ratio to the ridge, hence exp: a lower of -0.2
    // prints as 18% below and an upper of 0.2 as 22% above. The intercept's sign is a placeholder
    // of its own, so its magnitude is printed through abs; -150 reads "- 150" and not "+ -150".
    // The values must stay in the order of the braces.
    out.text = fill_template(
        "Proposal {}: 'Singlets', polygon on {} vs {}, measured in {}.\nSinglet ridge: y = {}*x {} {}. Band: {}% "
        "below to {}% above the ridge; the doublet-side edge is {}.\nInside the band: {}% of the {} analyzed "
        "events. Doublet side (excluded): {}%.\nThe band follows the singlet diagonal and passes the singlet "
        "corridor check by construction.\n{}",
        {id, xl, yl, pop.name, fixed_text(band->slope, 5), band->intercept < 0 ? "-" : "+",
         format_adaptive_number(std::abs(band->intercept)), fixed_text((1 - std::exp(band->lower)) * 100, 0),
         fixed_text((std::exp(band->upper) - 1) * 100, 0),
         band->valley ? "at the density valley between singlets and doublets"
                      : "3 robust SDs below the ridge (no separate doublet cloud was found)",
         fixed_text(share(band->inside, band->analyzed), 1), std::to_string(band->analyzed),
         fixed_text(share(band->doublet_side, band->analyzed), 1), hint});
  } else {
    const auto& width = std::get<proposer::WidthCutFit>(fit);
    args["coordinates"] = vertices_coordinates(vertex_list(width.vertices));
    // A width gate has a single threshold on the y channel, which is recorded beside the polygon.
    // The band path leaves cuts empty.
    cuts.push_back({pair.y, width.cut});
    out.text = fill_template(
        "Proposal {}: 'Singlets', on {} vs {} (width), measured in {}.\nWidth cut at {} ({}). Inside: {}% of the "
        "{} analyzed events; wider (doublets, excluded): {}%.\n{}",
        {id, xl, yl, pop.name, format_adaptive_number(width.cut),
         width.valley ? "the density valley above the singlet width mode"
                      : "3 robust SDs above the singlet width mode; no separate doublet population was found",
         fixed_text(share(width.inside, width.analyzed), 1), std::to_string(width.analyzed),
         fixed_text(share(width.wider, width.analyzed), 1), hint});
  }
  out.proposals.push_back(GateProposal{id, std::move(cuts), "propose_singlet_gate", std::move(args)});
  return out;
}

}  // namespace qv::ai
