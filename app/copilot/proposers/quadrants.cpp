/*
 * Cuts two marker channels independently and turns the two cuts into four rectangles that meet at
 * the point (cx, cy). Both channels are read together, each gets its own threshold search, and the
 * paired events are then counted by the side of each cut they fall on. Refusals from the read or
 * either search return before a proposal number is drawn; success draws four. Names, counts and
 * proposals share one fixed order, which has to stay the same in count_quadrants and in the
 * quadrant table.
 */
#include "app/copilot/proposers/quadrants.hpp"

#include <algorithm>
#include <array>

#include "app/copilot/proposers/channel_scale.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/proposers/proposal_json.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

using proposer::fixed_text;
using proposer::format_adaptive_number;
using proposer::ThresholdFinding;

namespace {

// Any word other than "high" and "moderate" ranks lowest, so an unfamiliar word pulls the combined
// confidence down instead of up.
int confidence_rank(const std::string& w) { return w == "high" ? 2 : w == "moderate" ? 1 : 0; }

struct Quadrant {
  std::string name;
  bool x_above, y_above;  // the side of each cut the quadrant lies on
  std::uint64_t count = 0;
};

}  // namespace

std::array<std::uint64_t, 4> count_quadrants(std::span<const double> xs, std::span<const double> ys, double cx,
                                             double cy) {
  // Index by (x above, y above).
  std::array<std::uint64_t, 4> by_side{};
  const std::size_t n = std::min(xs.size(), ys.size());
  // Being above x adds 2 and being above y adds 1. With both cuts at 5, the event (7, 3) lands in
  // slot 2, which the return below puts first. A value equal to the cut counts as below.
  for (std::size_t i = 0; i < n; ++i) ++by_side[(xs[i] > cx ? 2 : 0) + (ys[i] > cy ? 1 : 0)];
  return {by_side[2], by_side[1], by_side[3], by_side[0]};
}

std::string combined_confidence(const std::string& x, const std::string& y) {
  // The comparison is strict, so y replaces x only when it ranks lower: "high" with "moderate"
  // gives "moderate".
  return confidence_rank(y) < confidence_rank(x) ? y : x;
}

ProposerOutcome propose_quadrants(const ProposerPopulation& pop, std::uint64_t& counter, std::size_t x, std::size_t y) {
  auto read = read_scaled_pair(pop, x, y);
  if (auto* e = std::get_if<std::string>(&read)) return proposer_refusal(*e);
  // These names refer into read, which therefore has to outlive every use of the columns and
  // scales below.
  const auto& [cols, sx, sy] = std::get<ScaledPair>(read);

  auto [fx_found, fy_found] = spawn_threshold_searches({cols.x, sx.cofactor, sx.top}, {cols.y, sy.cofactor, sy.top});
  // When both searches fail, only the reason for x is reported.
  if (auto* r = std::get_if<std::string>(&fx_found)) return proposer_refusal("No threshold found: " + *r + ".");
  if (auto* r = std::get_if<std::string>(&fy_found)) return proposer_refusal("No threshold found: " + *r + ".");
  const ThresholdFinding& fx = std::get<ThresholdFinding>(fx_found);
  const ThresholdFinding& fy = std::get<ThresholdFinding>(fy_found);
  const double cx = fx.cut, cy = fy.cut;
  // The outer edges lie beyond the scale's minimum and maximum, so rounding the coordinates does
  // not pull them inside the data.
  const double x_lo = widened_min(sx.min), x_hi = widened_max(sx.max);
  const double y_lo = widened_min(sy.min), y_hi = widened_max(sy.max);

  const std::string nx = marker_or_channel_name(pop.channels, x);
  const std::string ny = marker_or_channel_name(pop.channels, y);
  // Must follow the order count_quadrants returns, since counts are matched by position. For CD3
  // and CD4 it runs CD3+CD4-, CD3-CD4+, CD3+CD4+, CD3-CD4-.
  std::array<Quadrant, 4> quads{{{nx + "+" + ny + "-", true, false},
                                 {nx + "-" + ny + "+", false, true},
                                 {nx + "+" + ny + "+", true, true},
                                 {nx + "-" + ny + "-", false, false}}};
  const std::array<std::uint64_t, 4> counts = count_quadrants(cols.x, cols.y, cx, cy);
  for (std::size_t q = 0; q < 4; ++q) quads[q].count = counts[q];

  const std::string confidence = combined_confidence(fx.confidence, fy.confidence);
  const std::vector<ProposalCut> cuts{{x, cx}, {y, cy}};
  // Starts from the x finding, so analyzed, above, modes, separation and the top-level transform
  // describe x. Method and confidence are then replaced by the joint values, and axes records how
  // each cut was found.
  Json provenance = threshold_provenance(fx, measured_in_name(pop), cuts, sx.cofactor);
  provenance["method"] = "quadrants";
  provenance["confidence"] = confidence;
  provenance["axes"] = Json::array({Json{{"parameter", x},
                                         {"method", fx.method},
                                         {"confidence", fx.confidence},
                                         {"transform", "asinh, cofactor " + format_adaptive_number(sx.cofactor)}},
                                    Json{{"parameter", y},
                                         {"method", fy.method},
                                         {"confidence", fy.confidence},
                                         {"transform", "asinh, cofactor " + format_adaptive_number(sy.cofactor)}}});

  ProposerOutcome out;
  std::string lines;
  for (const Quadrant& q : quads) {
    const std::string id = next_proposal_id(counter);
    const double share =
        cols.x.empty() ? 0.0 : 100.0 * static_cast<double>(q.count) / static_cast<double>(cols.x.size());
    if (!lines.empty()) lines += "; ";
    lines += fill_template("{} = '{}' ({}%)", {id, q.name, fixed_text(share, 1)});
    // Each quadrant runs from the cut to the outer bound on its own side, so neighbours share the
    // cut as an edge. With a cut at 300 and an x maximum of 1000, an x-positive quadrant spans 300
    // to 1002.
    const RectangleBounds b{q.x_above ? cx : x_lo, q.x_above ? x_hi : cx, q.y_above ? cy : y_lo, q.y_above ? y_hi : cy};
    Json args = rectangle_proposal(q.name, x, y, pop, b, confidence);
    // Copied rather than moved, because all four proposals carry the same object.
    args["provenance"] = provenance;
    // The cuts recorded here keep full precision, while the rectangle's coordinates are rounded.
    out.proposals.push_back(GateProposal{id, cuts, "find_threshold", std::move(args)});
  }
  // The hint pairs the first proposal's id with the first quadrant's name; they match because the
  // loop adds proposals in table order.
  out.text = fill_template(
      "Quadrants of {} x {} in {} ({} events, {}):\n- {} cut {}, {}. Confidence: {}.\n- {} cut {}, {}. Confidence: "
      "{}.\nProposals: {}.\n{} {}",
      {channel_label_text(pop.channels, x), channel_label_text(pop.channels, y), pop.name,
       std::to_string(cols.x.size()), compensation_phrase(pop), nx, format_adaptive_number(cx), method_phrase(fx),
       fx.confidence, ny, format_adaptive_number(cy), method_phrase(fy), fy.confidence, lines,
       create_gate_hint(out.proposals.front().id, quads.front().name, pop), kProvisionalCutSentence});
  return out;
}

}  // namespace qv::ai
