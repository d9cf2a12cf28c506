/*
 * Runs the dye-dilution analysis on synthetic and hand-made intensities and checks the generations
 * it finds and the division indices derived from them. Intensities are placed on an asinh scale,
 * binned into a histogram and searched for peaks; a parent position is chosen, and events are then
 * assigned to generations or left unassigned. Histogram, peak search and parent choice are also
 * tested on their own. Two helpers serve many of the tests: one states the indices of a result
 * without generations, the other recomputes the indices from the returned counts. Throughout,
 * assigned and unassigned events must add up to the input size, non-finite values included.
 */
#include "core/analysis/proliferation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/dye_dilution.hpp"

namespace qv {
namespace {

using test::DyeDilutionSpec;
using test::make_dye_dilution;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// With no precursors, sums and percentages are 0, and the expansion index is 1, meaning no growth.
// Indices that would divide by the number of divided precursors are empty rather than 0.
void expect_empty_indices(const ProliferationResult& r) {
  EXPECT_EQ(r.division_index, 0);
  EXPECT_FALSE(r.proliferation_index);
  EXPECT_EQ(r.percent_divided, 0);
  EXPECT_EQ(r.expansion_index, 1);
  EXPECT_FALSE(r.replication_index);
  EXPECT_EQ(r.precursor_count, 0);
  EXPECT_FALSE(r.peak_ratio);
}

// The indices recomputed from the returned generations, in the same order.
void expect_indices_from_counts(const ProliferationResult& r) {
  // The sums are: precursors of all generations, their events, precursors that divided, divisions
  // weighted by precursors, and events of the divided generations.
  double ptot = 0, ntot = 0, pdiv = 0, sg = 0, ndiv = 0;
  std::uint64_t assigned = 0;
  for (const auto& g : r.generations) {
    EXPECT_GT(g.event_count, 0u);
    // A precursor that divided n times has 2^n descendants, so 8 events in generation 3 count as
    // one precursor.
    EXPECT_EQ(g.precursors, static_cast<double>(g.event_count) / std::pow(2.0, g.number));
    // The denominator is the whole input, so the fractions add up to less than 1 when events are
    // unassigned.
    EXPECT_EQ(g.fraction, static_cast<double>(g.event_count) / static_cast<double>(r.total_events));
    assigned += g.event_count;
    ptot += g.precursors;
    ntot += static_cast<double>(g.event_count);
    sg += g.number * g.precursors;
    if (g.number >= 1) {
      pdiv += g.precursors;
      ndiv += static_cast<double>(g.event_count);
    }
  }
  EXPECT_EQ(assigned + r.unassigned_events, r.total_events);
  if (ptot <= 0) {
    expect_empty_indices(r);
    return;
  }
  // As an example, 100 events in generation 0 and 200 in generation 1 come from 100 + 100 = 200
  // precursors. The division index is 100 / 200 = 0.5, the expansion index 300 / 200 = 1.5, and 50
  // % divided. Over the 100 divided precursors the proliferation index is 1 and the replication
  // index 2. Equality is exact, so the sums above must run in the order of the generations.
  EXPECT_EQ(r.division_index, sg / ptot);
  EXPECT_EQ(r.expansion_index, ntot / ptot);
  EXPECT_EQ(r.percent_divided, 100 * pdiv / ptot);
  EXPECT_EQ(r.precursor_count, ptot);
  // If only generation 0 holds events, nothing divided and these two indices have no denominator.
  if (pdiv > 0) {
    ASSERT_TRUE(r.proliferation_index && r.replication_index);
    EXPECT_EQ(*r.proliferation_index, sg / pdiv);
    EXPECT_EQ(*r.replication_index, ndiv / pdiv);
  } else {
    EXPECT_FALSE(r.proliferation_index);
    EXPECT_FALSE(r.replication_index);
  }
  // A ratio between neighbouring peaks needs at least two generations.
  EXPECT_EQ(r.peak_ratio.has_value(), r.generations.size() >= 2);
}

// One synthetic population; the position in counts is the generation number.
struct Recovery {
  const char* name;
  double ratio;
  double cv;
  double background;
  double noise;
  std::vector<std::uint64_t> counts;
};

class ProliferationRecovery : public ::testing::TestWithParam<Recovery> {};

TEST_P(ProliferationRecovery, FractionsAndRatioOfWellSeparatedGenerations) {
  const Recovery& c = GetParam();
  DyeDilutionSpec spec;
  spec.ratio = c.ratio;
  spec.cv = c.cv;
  spec.background = c.background;
  spec.noise = c.noise;
  spec.counts = c.counts;
  // The seed is fixed because the tolerances below are meant for this one sample.
  spec.seed = 42;
  const auto data = make_dye_dilution(spec);
  const ProliferationResult r = analyze_proliferation(data.values, std::nullopt);

  double total = 0;
  for (auto n : c.counts) total += static_cast<double>(n);
  // Generations missing from the result stay at 0, so a lost generation fails the comparison below
  // instead of being passed over.
  std::vector<double> got(c.counts.size(), 0.0);
  for (const auto& g : r.generations) {
    // This has to stop the test, because the next line uses the number as an index.
    ASSERT_LT(g.number, c.counts.size()) << c.name << ": a generation that is not in the data";
    got[g.number] = g.fraction;
  }
  for (std::size_t g = 0; g < c.counts.size(); ++g) {
    // The tolerance is absolute: a generation with 10 % of the events may come out between 8 and
    // 12 %.
    EXPECT_NEAR(got[g], static_cast<double>(c.counts[g]) / total, 0.02) << c.name << " generation " << g;
  }
  ASSERT_TRUE(r.peak_ratio) << c.name;
  EXPECT_NEAR(*r.peak_ratio, c.ratio, 0.03) << c.name;
  expect_indices_from_counts(r);
}

INSTANTIATE_TEST_SUITE_P(
    Synthetic, ProliferationRecovery,
    ::testing::Values(Recovery{"halving", 0.5, 0.12, 200, 20, {5000, 8000, 12000, 10000, 6000, 3000}},
                      Recovery{"ratio0_6", 0.6, 0.08, 150, 15, {6000, 9000, 11000, 8000, 4000}},
                      Recovery{"mostly_undivided", 0.5, 0.1, 100, 10, {30000, 6000, 3000, 1500}},
                      Recovery{"late_generations", 0.5, 0.12, 300, 30, {800, 1500, 4000, 9000, 12000, 8000, 3000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Proliferation, NoFiniteValuesGiveTheEmptyResult) {
  // Input without a single finite value is treated like no input, except that its events are still
  // counted as total and unassigned. No generation is modelled, although the limit given is 5.
  for (const std::vector<double>& values : {std::vector<double>{}, std::vector<double>{kNaN, kInf, -kInf}}) {
    const ProliferationResult r = analyze_proliferation(values, 5);
    EXPECT_TRUE(r.generations.empty());
    expect_empty_indices(r);
    EXPECT_EQ(r.total_events, values.size());
    EXPECT_EQ(r.unassigned_events, values.size());
    EXPECT_EQ(r.generations_modelled, 0u);
  }
}

TEST(Proliferation, GenerationLimit) {
  struct Case {
    std::optional<std::uint64_t> given;
    unsigned limit;
  };
  // Without a limit 8 generations apply, and a given one is brought into 1 to 20. The largest
  // 64-bit value checks that clamping comes before narrowing to unsigned, which could otherwise
  // wrap.
  for (const Case& c : {Case{std::nullopt, 8}, Case{0, 1}, Case{1, 1}, Case{7, 7}, Case{20, 20}, Case{25, 20},
                        Case{std::numeric_limits<std::uint64_t>::max(), 20}}) {
    EXPECT_EQ(proliferation_generation_limit(c.given), c.limit);
  }
}

TEST(DyeHistogram, BinsOfAllEqualAndOfVeryWideData) {
  const std::vector<double> equal(50, 3.0);
  const DyeHistogram h = dye_histogram(equal);
  // Data without any spread still get two bins. The first starts half a bin below the minimum, so
  // that its centre falls on the value.
  ASSERT_EQ(h.counts.size(), 2u);
  EXPECT_EQ(h.width, 0.01);
  EXPECT_EQ(h.start, 3.0 - 0.005);
  EXPECT_EQ(h.counts[0], 50);
  EXPECT_EQ(h.counts[1], 0);

  // 199.98 units still fit in bins of 0.01; anything wider than 199.99 is
  // cut to 20,000 bins.
  const DyeHistogram fits = dye_histogram(std::vector<double>{0.0, 199.98});
  EXPECT_EQ(fits.counts.size(), 19999u);
  EXPECT_EQ(fits.width, 0.01);
  const DyeHistogram just = dye_histogram(std::vector<double>{0.0, 200.0});
  EXPECT_EQ(just.counts.size(), 20000u);
  // Twenty thousand bins have 19999 steps between their centres, so this width puts the first
  // centre on the minimum and the last on the maximum.
  EXPECT_EQ(just.width, 200.0 / 19999);
  const DyeHistogram wide = dye_histogram(std::vector<double>{-5.0, 1.0, 250.0});
  ASSERT_EQ(wide.counts.size(), 20000u);
  EXPECT_EQ(wide.width, 255.0 / 19999);
  // The extremes fall into the outermost bins and are not lost to rounding at the edges.
  EXPECT_EQ(wide.counts.front(), 1);
  EXPECT_EQ(wide.counts.back(), 1);
  EXPECT_EQ(wide.smoothed.size(), 20000u);

  // The analysis runs over such a histogram and still answers.
  const ProliferationResult r = analyze_proliferation(std::vector<double>{150 * std::sinh(-5.0), 150.0, 1e300}, 3);
  // On the asinh(v / 150) scale the three values lie at -5, at about 0.88 and near 686, so the
  // bins grow to about 0.035.
  EXPECT_EQ(r.total_events, 3u);
  expect_indices_from_counts(r);
}

TEST(DyeHistogram, AllEqualValuesFormOneGeneration) {
  const std::vector<double> equal(200, 5000.0);
  const ProliferationResult r = analyze_proliferation(equal, std::nullopt);
  ASSERT_EQ(r.generations.size(), 1u);
  EXPECT_EQ(r.generations[0].number, 0u);
  EXPECT_EQ(r.generations[0].event_count, 200u);
  EXPECT_EQ(r.generations[0].mean_intensity, 5000.0);
  ASSERT_TRUE(r.generations[0].std_dev);
  // With 200 equal events the deviation is defined and is 0; it would be empty only for too few
  // events.
  EXPECT_EQ(*r.generations[0].std_dev, 0.0);
  expect_empty_indices(ProliferationResult{});  // the helper's own defaults
  EXPECT_EQ(r.division_index, 0);
  EXPECT_EQ(r.percent_divided, 0);
  EXPECT_EQ(r.expansion_index, 1);
  EXPECT_FALSE(r.proliferation_index);
  EXPECT_FALSE(r.replication_index);
  EXPECT_FALSE(r.peak_ratio);
}

// Smoothed and raw counts are the same here, so a test sets the exact shape that the peak search
// sees.
DyeHistogram histogram_of_counts(std::vector<double> counts) {
  DyeHistogram h;
  h.start = 0;
  h.width = 0.01;
  h.counts = counts;
  h.smoothed = std::move(counts);
  return h;
}

TEST(DyePeaks, PlateausProminenceAndCounts) {
  // A flat-topped peak over bins 10..12 of a smooth hump, a shoulder (not a
  // peak: the next bin is higher) and a small bump that counting noise explains.
  std::vector<double> c(100, 0.0);
  // The hump is centred on bin 11 with a standard deviation of 4 bins, and its top is then
  // levelled over three bins.
  for (int i = 0; i < 100; ++i) c[i] = 1000 * std::exp(-0.5 * std::pow((i - 11) / 4.0, 2));
  c[10] = c[11] = c[12] = 1000;
  c[70] = 0.1;
  c[71] = 0.15;
  const DyeHistogram h = histogram_of_counts(c);
  const auto peaks = find_dye_peaks(h);
  ASSERT_EQ(peaks.size(), 1u);
  // A plateau is reported once, at its middle bin: (10 + 12) / 2 = 11.
  EXPECT_DOUBLE_EQ(peaks[0].position, h.centre(11));
  double expect = 0;
  for (std::size_t k = 0; k < c.size(); ++k) {
    // A peak's count takes in the bins whose centres lie within 0.3 of it. The small slack keeps a
    // centre at exactly 0.3 from dropping out through rounding.
    if (std::fabs(h.centre(k) - peaks[0].position) <= 0.3 + 1e-12) expect += c[k];
  }
  EXPECT_NEAR(peaks[0].count, expect, 1e-9 * expect);
}

TEST(DyePeaks, NoQualifyingPeakLeavesTheModeAsParent) {
  // Eight lone values far apart: none stands out of counting noise, so the
  // parent is the first bin of the largest smoothed value (the lowest
  // value's bin, all heights being equal).
  std::vector<double> values, t;
  for (int i = 1; i <= 8; ++i) {
    // The inverse of the asinh scale puts the eight values at positions 1 to 8, a full unit apart.
    values.push_back(150 * std::sinh(static_cast<double>(i)));
    t.push_back(std::asinh(values.back() / 150));
  }
  const DyeHistogram h = dye_histogram(t);
  const auto peaks = find_dye_peaks(h);
  EXPECT_TRUE(peaks.empty());
  const double p0 = dye_parent_position(h, peaks, 8);
  EXPECT_NEAR(p0, 1.0, 0.01);
  // Peaks with enough values: the brightest of them.
  std::vector<DyePeak> many{{2.0, 50}, {3.0, 10}, {4.0, 9}};
  // The peak at 4.0 is the brightest but holds only 9 of 100 values, too few to be trusted as the
  // parent. The one at 3.0 with 10 is just enough, and the larger one at 2.0 loses because it is
  // dimmer.
  EXPECT_EQ(dye_parent_position(h, many, 100), 3.0);

  const ProliferationResult r = analyze_proliferation(values, 4);
  EXPECT_EQ(r.total_events, 8u);
  EXPECT_FALSE(r.generations.empty());
  expect_indices_from_counts(r);
}

TEST(Proliferation, OneEventGenerationHasNoStdDev) {
  DyeDilutionSpec spec;
  spec.counts = {20000, 15000, 10000};
  spec.seed = 3;
  auto data = make_dye_dilution(spec);
  ProliferationResult r = analyze_proliferation(data.values, 3);
  for (const auto& g : r.generations) {
    // The deviation divides by n - 1 and is therefore defined from two events on.
    EXPECT_EQ(g.std_dev.has_value(), g.event_count >= 2);
  }
  // One event alone: its generation has no spread.
  r = analyze_proliferation(std::vector<double>{40000.0}, std::nullopt);
  ASSERT_EQ(r.generations.size(), 1u);
  EXPECT_EQ(r.generations[0].event_count, 1u);
  EXPECT_FALSE(r.generations[0].std_dev);
  EXPECT_EQ(r.generations[0].mean_intensity, 40000.0);
}

TEST(Proliferation, UnassignedValuesCountInTheDenominator) {
  DyeDilutionSpec spec;
  spec.counts = {10000, 10000, 10000, 10000, 10000, 10000};
  spec.seed = 9;
  auto data = make_dye_dilution(spec);
  data.values.push_back(kNaN);
  data.values.push_back(kInf);
  // A limit of 3 leaves generations 3 and later below the model's boundary.
  const ProliferationResult r = analyze_proliferation(data.values, 3);
  EXPECT_EQ(r.generations_modelled, 3u);
  EXPECT_EQ(r.total_events, data.values.size());
  // The true number is the 30000 events of generations 3 to 5 plus the two non-finite values. The
  // lower bound leaves room for about 1000 that fall on the near side of the boundary.
  EXPECT_GE(r.unassigned_events, 29000u);
  for (const auto& g : r.generations) EXPECT_LT(g.number, 3u);
  expect_indices_from_counts(r);
  double sum = 0;
  for (const auto& g : r.generations) sum += g.fraction;
  // About 30000 of 60002 events are assigned; dividing by the assigned events alone would give 1.
  EXPECT_NEAR(sum, 0.5, 0.02);
}

TEST(Proliferation, FirstDaughterAtAQuarterStartsAtRatioOneHalf) {
  // Generation 1 is missing: the first daughter peak is at a quarter of the
  // parent's intensity and is generation 2.
  DyeDilutionSpec spec;
  spec.counts = {10000, 0, 12000, 8000};
  spec.seed = 5;
  const auto data = make_dye_dilution(spec);
  const ProliferationResult r = analyze_proliferation(data.values, std::nullopt);
  ASSERT_TRUE(r.peak_ratio);
  // A step down to a quarter could be read as one division at a ratio of 0.25 or as two at
  // sqrt(0.25) = 0.5. The second reading is expected, as it gives the peaks the numbers 0, 2 and
  // 3.
  EXPECT_NEAR(*r.peak_ratio, 0.5, 0.03);
  // Eight slots match the default limit, and at() throws rather than writing past the end.
  std::vector<std::uint64_t> by_number(8, 0);
  for (const auto& g : r.generations) by_number.at(g.number) = g.event_count;
  EXPECT_NEAR(static_cast<double>(by_number[2]), 12000, 400);
  EXPECT_NEAR(static_cast<double>(by_number[3]), 8000, 400);
  // Generation 1 has no events of its own, so what it receives can only be spill from its
  // neighbours.
  EXPECT_LT(by_number[1], 400u);
}

TEST(Proliferation, ChunkedMomentsMatchTheGenerations) {
  // 180,000 events span three event chunks, whose moments are merged in
  // chunk order: repeated runs are bit-equal, and each generation's count,
  // mean and deviation agree with a two-pass computation over its true events.
  DyeDilutionSpec spec;
  spec.counts = {60000, 70000, 50000};
  spec.seed = 11;
  const auto data = make_dye_dilution(spec);
  const ProliferationResult r = analyze_proliferation(data.values, 4);
  // Comparing the serialized text covers all reported fields at once.
  EXPECT_EQ(proliferation_result_json(r).dump(),
            proliferation_result_json(analyze_proliferation(data.values, 4)).dump());
  // The limit allows four generations but the data hold three; the empty fourth must not be
  // reported.
  ASSERT_EQ(r.generations.size(), 3u);
  // Well apart, so the assignment is the truth but for a handful of events:
  // compare with the true generations' moments at that precision.
  for (const auto& g : r.generations) {
    double sum = 0, n = 0;
    for (std::size_t i = 0; i < data.values.size(); ++i) {
      // The generator records the true generation of each value at the same index, which gives a
      // reference independent of the analysis.
      if (data.generation[i] == g.number) sum += data.values[i], n += 1;
    }
    const double mean = sum / n;
    double ss = 0;
    for (std::size_t i = 0; i < data.values.size(); ++i) {
      if (data.generation[i] == g.number) ss += (data.values[i] - mean) * (data.values[i] - mean);
    }
    // The count may be off by 0.2 %, or 120 of 60000 events. The deviation gets a wider 2 %,
    // because misassigned events lie in the tails, where their squared distance weighs most.
    EXPECT_NEAR(static_cast<double>(g.event_count), n, 0.002 * n);
    EXPECT_NEAR(g.mean_intensity, mean, 0.002 * mean);
    ASSERT_TRUE(g.std_dev);
    EXPECT_NEAR(*g.std_dev, std::sqrt(ss / (n - 1)), 0.02 * std::sqrt(ss / (n - 1)));
  }
}

TEST(Proliferation, ExtremeValuesStillAnswer) {
  // Intensities whose transformed positions overflow back to infinity, and
  // populations below zero: the analysis never fails and its counts add up.
  const double big = std::numeric_limits<double>::max();
  // The extremes of both signs, a zero and a subnormal number share one small population; next to
  // it stand equal negative values and no values at all.
  std::vector<std::vector<double>> cases{
      {big, -big, 0.0, 1e-310, 1.0},
      std::vector<double>(500, -4000.0),
      {},
  };
  std::vector<double> negative;
  test::SplitMix64 rng(4);
  // Odd events scatter around -20000 and even ones around -10000, so two groups a factor of two
  // apart lie below zero.
  for (int i = 0; i < 5000; ++i) negative.push_back(-20000 * std::exp(0.1 * rng.normal()) * (i % 2 ? 1 : 0.5));
  cases.push_back(negative);
  for (const auto& values : cases) {
    // Each population runs with the default limit and with the highest one.
    for (std::optional<std::uint64_t> limit : {std::optional<std::uint64_t>{}, std::optional<std::uint64_t>{20}}) {
      const ProliferationResult r = analyze_proliferation(values, limit);
      EXPECT_EQ(r.total_events, values.size());
      std::uint64_t assigned = 0;
      for (const auto& g : r.generations) assigned += g.event_count;
      EXPECT_EQ(assigned + r.unassigned_events, r.total_events);
      const std::string text = proliferation_result_json(r).dump();
      EXPECT_FALSE(text.empty());
    }
  }
}

TEST(Proliferation, JsonWritesNullsAndIntegers) {
  ProliferationResult r;
  r.total_events = 4;
  r.unassigned_events = 1;
  r.generations_modelled = 2;
  // The record is consistent in itself: 3 of 4 events give a fraction of 0.75, and in generation 0
  // they count as 3 / 2^0 = 3 precursors.
  r.generations.push_back({0, 100.0, std::nullopt, 120.0, 3, 0.75, 3.0});
  // JSON has no NaN, so an undefined index must be written as null, just like an empty optional.
  r.division_index = kNaN;
  const Json j = proliferation_result_json(r);
  EXPECT_TRUE(j["generations"][0]["std_dev"].is_null());
  // Counts must stay integers in the output; written as 3.0 they would reach a reader as
  // floating-point numbers.
  EXPECT_TRUE(j["generations"][0]["event_count"].is_number_unsigned());
  EXPECT_TRUE(j["division_index"].is_null());
  EXPECT_TRUE(j["proliferation_index"].is_null());
  EXPECT_TRUE(j["peak_ratio"].is_null());
  // This index was not set above, so the value comes from the default of a fresh result.
  EXPECT_EQ(j["expansion_index"], 1.0);
  EXPECT_TRUE(j["total_events"].is_number_unsigned());
  EXPECT_EQ(j["generations_modelled"], 2u);
}

}  // namespace
}  // namespace qv
