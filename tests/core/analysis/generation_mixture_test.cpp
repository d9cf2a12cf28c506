#include "core/analysis/generation_mixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace qv {
namespace {

GenerationModel model(double p, double r, double b = 0) {
  GenerationModel m;
  m.parent_intensity = p;
  m.ratio = r;
  m.background = b;
  return m;
}

std::vector<PeakAnchor> anchors_of(const GenerationModel& truth, std::vector<unsigned> gens) {
  std::vector<PeakAnchor> a;
  for (unsigned g : gens) a.push_back({g, generation_position(truth, static_cast<int>(g)), 1.0});
  return a;
}

TEST(GenerationModel, DerivedQuantities) {
  const GenerationModel m = model(10150, 0.5, 150);
  EXPECT_EQ(generation_intensity(m, 0), 10150);
  EXPECT_EQ(generation_intensity(m, 3), 10000 * 0.125 + 150);
  EXPECT_EQ(generation_intensity(m, -2), 10000 / 0.25 + 150);
  EXPECT_EQ(generation_position(m, 1), std::asinh(5150.0 / 150));
  // The width floor and the noise term.
  GenerationModel tight = m;
  tight.cv = 0.001;
  tight.noise = 0;
  EXPECT_EQ(generation_width(tight, 0), 0.02);
  EXPECT_DOUBLE_EQ(generation_width(m, 0), std::sqrt(225.0 / (10150.0 * 10150 + 22500) + 0.01));
  EXPECT_EQ(generation_boundary(m, 2), (generation_position(m, 1) + generation_position(m, 2)) / 2);
}

TEST(FitPeakPositions, ParametersByAnchorCount) {
  const GenerationModel truth = model(60000, 0.55, 300);
  struct Case {
    std::vector<unsigned> gens;
    bool ratio_moves, background_moves;
  };
  for (const Case& c : {Case{{0}, false, false}, Case{{0, 2}, true, false}, Case{{0, 1, 3}, true, false},
                        Case{{0, 1, 2, 4}, true, true}}) {
    GenerationModel m = model(30000, 0.45, 50);
    m.cv = 0.2;
    m.noise = 7;
    fit_peak_positions(m, anchors_of(truth, c.gens), 6);
    EXPECT_NE(m.parent_intensity, 30000);
    EXPECT_EQ(m.ratio != 0.45, c.ratio_moves) << c.gens.size();
    EXPECT_EQ(m.background != 50, c.background_moves) << c.gens.size();
    EXPECT_EQ(m.cv, 0.2);
    EXPECT_EQ(m.noise, 7);
    EXPECT_EQ(m.cofactor, 150);
    EXPECT_GE(m.ratio, 0.35);
    EXPECT_LE(m.ratio, 0.7);
    if (c.gens.size() == 1) {
      EXPECT_NEAR(generation_position(m, 0), generation_position(truth, 0), 1e-6);
    }
  }
  // Four exact anchors of a reachable model are met.
  GenerationModel m = model(30000, 0.45, 50);
  fit_peak_positions(m, anchors_of(truth, {0, 1, 2, 3}), 6);
  for (unsigned g = 0; g < 4; ++g) {
    EXPECT_NEAR(generation_position(m, g), generation_position(truth, g), 1e-4);
  }
  // No anchors: nothing moves.
  GenerationModel same = model(30000, 0.45, 50);
  fit_peak_positions(same, {}, 6);
  EXPECT_EQ(same.parent_intensity, 30000);
}

TEST(FitPeakPositions, BoundedSteps) {
  // A far target: every accepted step moves P by at most a factor e, the sign
  // never changes and the ratio stays inside [0.35, 0.7].
  GenerationModel m = model(100, 0.5);
  std::vector<PeakAnchor> a{{0, std::asinh(1e7 / 150), 1.0}, {1, std::asinh(1e6 / 150), 1.0}};
  fit_peak_positions(m, a, 2);
  EXPECT_GT(m.parent_intensity, 0);
  EXPECT_LE(m.parent_intensity, 100 * std::pow(std::exp(1.0), 30) * 1.0000001);
  EXPECT_GE(m.ratio, 0.35);
  EXPECT_LE(m.ratio, 0.7);
  // One anchor, one accepted step of at most e per iteration: check one iteration's
  // worth by a target that only one step separates.
  GenerationModel one = model(100, 0.5);
  fit_peak_positions(one, {{0, std::asinh(1e9 / 150), 1.0}}, 1);
  EXPECT_GT(one.parent_intensity, 100);
  EXPECT_LE(one.parent_intensity, 100 * std::exp(30.0) * (1 + 1e-9));
}

TEST(FitPeakPositions, RefusesStepsThatCrowdGenerations) {
  // Anchors that want a ratio near 1 would put generations 0 and 1 closer
  // than 0.05 apart: the ratio stops where the spacing allows, never crowding.
  GenerationModel m = model(400, 0.5);
  std::vector<PeakAnchor> a{
      {0, std::asinh(400.0 / 150), 1.0}, {1, std::asinh(390.0 / 150), 1.0}, {2, std::asinh(385.0 / 150), 1.0}};
  fit_peak_positions(m, a, 8);
  for (int g = 0; g + 1 < 8; ++g) EXPECT_GE(generation_position(m, g) - generation_position(m, g + 1), 0.05);
}

TEST(FitPeakPositions, EmptyBackgroundRangeRefusesTheStep) {
  // A negative parent with four anchors: 0.75·P′·r′^m falls below −2c, so no
  // background is valid and every try is refused; the model stays as given.
  const GenerationModel truth = model(-25000, 0.5, -100);
  GenerationModel m = model(-20000, 0.5, 0);
  fit_peak_positions(m, anchors_of(truth, {0, 1, 2, 3}), 1);
  EXPECT_EQ(m.parent_intensity, -20000);
  EXPECT_EQ(m.ratio, 0.5);
  EXPECT_EQ(m.background, 0);
  // With a positive parent the same anchors pattern fits normally.
  const GenerationModel pos_truth = model(25000, 0.5, 100);
  GenerationModel p = model(20000, 0.5, 0);
  fit_peak_positions(p, anchors_of(pos_truth, {0, 1, 2, 3}), 4);
  EXPECT_NEAR(p.parent_intensity, 25000, 50);
}

// Counts of bins of 0.01 from Gaussian generations of a model.
DyeHistogram histogram_of(const GenerationModel& m, std::vector<double> events, double lo = 0, double hi = 10) {
  DyeHistogram h;
  h.width = 0.01;
  h.start = lo;
  const std::size_t bins = static_cast<std::size_t>((hi - lo) / h.width);
  h.counts.assign(bins, 0.0);
  for (std::size_t k = 0; k < bins; ++k) {
    const double x = h.centre(k);
    double c = 0;
    for (std::size_t g = 0; g < events.size(); ++g) {
      const double w = generation_width(m, static_cast<int>(g));
      const double z = (x - generation_position(m, static_cast<int>(g))) / w;
      c += events[g] * h.width / (w * 2.5066282746310002) * std::exp(-0.5 * z * z);
    }
    h.counts[k] = std::round(c);
  }
  h.smoothed = h.counts;
  return h;
}

std::vector<DyePeak> peaks_at(const GenerationModel& m, std::vector<int> gens) {
  std::vector<DyePeak> p;
  for (int g : gens) p.push_back({generation_position(m, g), 1000});
  std::reverse(p.begin(), p.end());
  return p;
}

TEST(FitGenerationMixture, RecoversWeightsAndRatio) {
  GenerationModel truth = model(50000, 0.6, 200);
  truth.cv = 0.08;
  truth.noise = 20;
  const std::vector<double> ev{3000, 6000, 9000, 5000, 2000};
  const DyeHistogram h = histogram_of(truth, ev);
  // A start near the truth, as the analysis gives it from the peaks.
  GenerationModel m = model(47000, 0.58, 0);
  m.cv = 0.1;
  const auto comps = fit_generation_mixture(m, h, 5, peaks_at(truth, {0, 1, 2, 3, 4}), 200, true);
  ASSERT_EQ(comps.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(comps[k].number, k);
    EXPECT_NEAR(comps[k].weight, ev[k] / 25000, 0.01);
  }
  EXPECT_NEAR(m.ratio, 0.6, 0.02);
  EXPECT_NEAR(m.cv, 0.08, 0.01);
}

TEST(FitGenerationMixture, PruningAndTheProtectedParent) {
  GenerationModel truth = model(50000, 0.5, 100);
  truth.cv = 0.1;
  // Generation 0 holds 3 events; generations 1 and 2 the rest; 3 and 4 nothing.
  const DyeHistogram h = histogram_of(truth, {3, 8000, 6000, 0, 0});
  for (bool protect : {true, false}) {
    GenerationModel m = truth;
    const auto comps = fit_generation_mixture(m, h, 5, peaks_at(truth, {1, 2}), 200, protect);
    ASSERT_FALSE(comps.empty());
    bool has0 = false;
    for (const auto& c : comps) has0 |= c.number == 0;
    EXPECT_EQ(has0, protect);
    for (std::size_t k = 1; k < comps.size(); ++k) EXPECT_LT(comps[k - 1].number, comps[k].number);
    for (const auto& c : comps) EXPECT_LE(c.number, 2u) << "empty generation kept";
    double sum = 0;
    for (const auto& c : comps) sum += c.weight;
    EXPECT_NEAR(sum, 1.0, 1e-6);
  }
}

TEST(FitGenerationMixture, SingleComponentAndEmptyHistogram) {
  GenerationModel truth = model(50000, 0.5, 100);
  const DyeHistogram h = histogram_of(truth, {10});  // too small to keep, but alone
  GenerationModel m = truth;
  auto comps = fit_generation_mixture(m, h, 1, {}, 200, false);
  ASSERT_EQ(comps.size(), 1u);
  EXPECT_EQ(comps[0].number, 0u);

  DyeHistogram empty;
  empty.counts.assign(100, 0.0);
  empty.smoothed = empty.counts;
  GenerationModel e = truth;
  comps = fit_generation_mixture(e, empty, 3, {}, 200, true);
  ASSERT_FALSE(comps.empty());
  EXPECT_EQ(e.parent_intensity, truth.parent_intensity);
}

TEST(FitGenerationMixture, LastGenerationPrunedOpensTheLowerBoundary) {
  // Three modelled generations; generation 2 has no events, but a crowd sits
  // far below generation 2's boundary. Once generation 2 is gone the
  // boundary is −∞ and those events take part: generation 1 widens to them.
  GenerationModel truth = model(50000, 0.5, 0);
  truth.cv = 0.1;
  DyeHistogram h = histogram_of(truth, {5000, 5000, 0});
  const std::size_t below = static_cast<std::size_t>((generation_position(truth, 4) - h.start) / h.width);
  h.counts[below] += 4000;
  h.smoothed = h.counts;
  GenerationModel m = truth;
  const auto comps = fit_generation_mixture(m, h, 3, peaks_at(truth, {0, 1}), 200, true);
  ASSERT_EQ(comps.size(), 2u);
  EXPECT_EQ(comps[1].number, 1u);
  // Without the crowd the widths stay those of the generations; with the
  // boundary open the far events pull them wide.
  GenerationModel plain = truth;
  const auto alone =
      fit_generation_mixture(plain, histogram_of(truth, {5000, 5000, 0}), 3, peaks_at(truth, {0, 1}), 200, true);
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_NEAR(plain.cv, 0.1, 0.01);
  EXPECT_GT(comps[1].width, 3 * alone[1].width);
}

}  // namespace
}  // namespace qv
