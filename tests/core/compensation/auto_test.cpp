/*
 * Checks automatic spillover estimation, the FMO threshold and the two statistics under them on
 * controls built in memory, against values worked out by hand or known from how the data was made.
 * make_file turns named columns into an FcsFile, and a StainedControl holds only its address, so
 * the file must outlive the call. single_stain mixes in a known spill that the estimate has to
 * find again. Bad input is judged by the exact text that core_message takes from the thrown error.
 */
#include "core/compensation/auto.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/error.hpp"

namespace qv {
namespace {

// A parsed file held in memory: parameters named `names`, events by column.
FcsFile make_file(const std::vector<std::string>& names, std::vector<std::vector<double>> columns,
                  std::string path = "/mem/control.fcs") {
  FcsFile f;
  f.path = std::move(path);
  for (std::size_t i = 0; i < names.size(); ++i) {
    FcsParameter p;
    p.index = i;
    p.short_name = names[i];
    f.parameters.push_back(p);
  }
  // The row count has to be read before the columns are moved from on the next line.
  const std::size_t rows = columns.empty() ? 0 : columns[0].size();
  f.events = EventMatrix(rows, std::move(columns));
  f.total_events = static_cast<std::uint32_t>(rows);
  return f;
}

// Gives the display text of a CoreError thrown by f, or an empty string when f returns, so an
// empty message in a case table means success. Other exceptions pass through and fail the test.
std::string core_message(const std::function<void()>& f) {
  try {
    f();
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

TEST(AutoCompensationStats, MedianAndRobustSd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> v;
    double median, sd;
  };
  std::vector<double> hundred;
  // Runs from 100 down to 1, so code that took its input as sorted would swap the quartiles.
  for (int i = 1; i <= 100; ++i) hundred.push_back(101 - i);
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{3}, 3, 0},
      {{4, 1}, 2.5, 0},
      {{5, 1, 3}, 3, 0},
      {{4, 1, 3, 2}, 2.5, (4 - 2) / 1.349},
      {{nan, 4, 1, nan, 3, 2, nan}, 2.5, (4 - 2) / 1.349},  // NaN left out
      {{nan, nan}, 0, 0},
      {hundred, 50.5, (76 - 26) / 1.349},
      {{7, 7, 7, 7, 7}, 7, 0},
      {{-INFINITY, 1, 2, INFINITY}, 1.5, INFINITY},
  };
  // The expected spread is sorted[3n/4] less sorted[n/4], over 1.349: 76 - 26 for the hundred
  // values, 4 - 2 for four. With fewer than four numbers it is 0, as {4, 1} shows.
  for (const auto& c : cases) {
    EXPECT_EQ(median_of(c.v), c.median);
    EXPECT_EQ(robust_sd(c.v), c.sd);
  }
}

// Observed = true row times a spill matrix whose off-diagonal entries are all
// 0.1; each control is bright in its own channel for a third of its events.
std::vector<std::vector<double>> single_stain(std::size_t stained, std::size_t n, std::size_t events,
                                              std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(100.0, 20.0), bright(10000.0, 800.0);
  std::vector<std::vector<double>> cols(n, std::vector<double>(events));
  for (std::size_t e = 0; e < events; ++e) {
    std::vector<double> truth(n);
    for (std::size_t i = 0; i < n; ++i) truth[i] = noise(rng);
    // A third of the events is bright, 2000 of 6000, so the top 15 % used by default lies well
    // inside the bright group.
    if (e % 3 == 0) truth[stained] = bright(rng);
    for (std::size_t j = 0; j < n; ++j) {
      double obs = 0;
      // Row i is the stain and column j the detector. True values (10000, 100, 100) read 10020 in
      // the first channel and 1110 in the second, while a dim event of 100s reads 120 in both;
      // (1110 - 120) / (10020 - 120) gives back 0.1.
      for (std::size_t i = 0; i < n; ++i) obs += truth[i] * (i == j ? 1.0 : 0.1);
      cols[j][e] = obs;
    }
  }
  return cols;
}

TEST(AutoCompensation, RecoversKnownSpill) {
  const std::vector<std::string> det = {"FL1-A", "FL2-A", "FL3-A"};
  std::vector<FcsFile> files;
  for (std::size_t s = 0; s < 3; ++s) files.push_back(make_file(det, single_stain(s, 3, 6000, 11 + s)));
  // The third control lists its parameters in another order: every control is
  // read at its own columns.
  {
    auto cols = single_stain(2, 3, 6000, 99);
    files[2] =
        make_file({"FL3-A", "FSC-A", "FL1-A", "FL2-A"}, {cols[2], std::vector<double>(6000, 5.0), cols[0], cols[1]});
  }
  std::vector<StainedControl> controls;
  // These point into files, so the vector must not grow from here on.
  for (std::size_t s = 0; s < 3; ++s) controls.push_back({det[s], &files[s]});
  controls[1].channel = "fl2-a";  // letter case of A to Z does not matter

  auto r = auto_compensate(det, controls, nullptr, std::nullopt, std::nullopt);
  EXPECT_EQ(r.channels, det);
  ASSERT_EQ(r.values.size(), 9u);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      if (i == j) {
        EXPECT_EQ(r.values[i * 3 + j], 1.0);
      } else {
        EXPECT_NEAR(r.values[i * 3 + j], 0.1, 0.001) << i << "," << j;
      }
    }
  ASSERT_EQ(r.diagnostics.size(), 3u);
  EXPECT_EQ(r.diagnostics[1].channel, "fl2-a");
  EXPECT_EQ(r.diagnostics[1].spillover_values[0].first, "FL1-A");
  EXPECT_EQ(r.diagnostics[0].positive_count, 900u);  // 15 % of 6000
  EXPECT_GT(*r.diagnostics[0].stain_index, 50.0);

  // Only the first two controls: FL3-A keeps its identity row.
  auto two = auto_compensate(det, {controls[0], controls[1]}, nullptr, 20.0, 10.0);
  EXPECT_EQ(std::vector<double>(two.values.begin() + 6, two.values.end()), (std::vector<double>{0, 0, 1}));
  // The top 20 % starts at sorted[4800], which leaves 1200 events. The threshold value itself
  // belongs to the group at either end, hence 601 below.
  EXPECT_EQ(two.diagnostics[0].positive_count, 1200u);
  EXPECT_EQ(two.diagnostics[0].negative_count, 601u);  // <= sorted[600]
}

TEST(AutoCompensation, ThresholdsAndGroups) {
  // 1000 distinct values in the stained channel, the detector echoing it.
  std::vector<double> a(1000), b(1000);
  for (std::size_t i = 0; i < 1000; ++i) {
    // 7919 shares no factor with 1000, so this visits 0 to 999 once each in mixed order, and
    // sorted[k] is simply k.
    a[i] = static_cast<double>((i * 7919) % 1000);
    b[i] = 0.25 * a[i];
  }
  FcsFile f = make_file({"A", "B"}, {a, b});
  auto r = auto_compensate({"A", "B"}, {{"A", &f}}, nullptr, std::nullopt, std::nullopt);
  const auto& d = r.diagnostics[0];
  EXPECT_EQ(d.positive_count, 150u);  // >= sorted[850]
  EXPECT_EQ(d.negative_count, 151u);  // <= sorted[150]
  // Positives are 850 to 999 and negatives 0 to 150. The spill is (231.125 - 18.75) / (924.5 - 75)
  // = 0.25, exact in binary, so the matrix can be compared with ==.
  EXPECT_EQ(d.positive_median, 924.5);
  EXPECT_EQ(d.negative_median, 75.0);
  EXPECT_EQ(r.values, (std::vector<double>{1, 0.25, 0, 1}));
  EXPECT_EQ(d.nan_events, 0u);

  // Values that are not numbers are left out of every statistic and counted.
  std::vector<double> a_nan = a, b_nan = b;
  a_nan.insert(a_nan.end(), 37, NAN);
  b_nan.insert(b_nan.end(), 37, 5.0);
  // Puts a NaN in B at the brightest event of A. The extra events were appended, so an index found
  // in a still fits b_nan.
  b_nan[static_cast<std::size_t>(std::find(a.begin(), a.end(), 999.0) - a.begin())] = NAN;
  FcsFile g = make_file({"A", "B"}, {a_nan, b_nan});
  auto rn = auto_compensate({"A", "B"}, {{"A", &g}}, nullptr, std::nullopt, std::nullopt);
  // The count goes by the stained channel: the NaN in B at A = 999 does not make it 38.
  EXPECT_EQ(rn.diagnostics[0].nan_events, 37u);
  EXPECT_EQ(rn.diagnostics[0].positive_count, 150u);
  EXPECT_TRUE(std::isfinite(rn.values[1]));

  // Every event equal below the top: ties all join the negative group, and
  // with no spread among the negatives the stain index is unbounded.
  std::vector<double> flat(400, 10.0);
  for (std::size_t i = 0; i < 100; ++i) flat[i] = 500.0 + static_cast<double>(i);
  FcsFile h = make_file({"A"}, {flat});
  auto rf = auto_compensate({"A"}, {{"A", &h}}, nullptr, std::nullopt, std::nullopt);
  // sorted[340] is 540, so 540 to 599 are positive; sorted[60] is 10, which takes in all 300 tied
  // events.
  EXPECT_EQ(rf.diagnostics[0].positive_count, 60u);
  EXPECT_EQ(rf.diagnostics[0].negative_count, 300u);
  EXPECT_FALSE(rf.diagnostics[0].stain_index.has_value());
}

TEST(AutoCompensation, WithUnstainedControl) {
  std::vector<double> a, b;
  for (int i = 0; i < 100; ++i) {
    a.push_back(i < 60 ? 1000.0 + i : 10.0 + i % 5);
    b.push_back(i < 60 ? 200.0 : 4.0);
  }
  FcsFile f = make_file({"A", "B"}, {a, b});
  // The unstained file names its parameters in another order.
  FcsFile u = make_file({"B", "A"}, {{1, 1, 1}, {10, 12, 14}}, "/mem/unstained.fcs");
  // Were the percentages used, the groups would hold 40 and 41 events instead of the 60 and 40
  // expected below.
  auto r = auto_compensate({"A", "B"}, {{"A", &f}}, &u, 40.0, 40.0);  // percentages unused
  const auto& d = r.diagnostics[0];
  // positive: > 12 + 0.3 * (1059 - 12); negative: <= 18
  EXPECT_EQ(d.positive_count, 60u);
  EXPECT_EQ(d.negative_count, 40u);
  // The 4.0 is the level of B in the control's own negative events; the unstained file, whose
  // median in B is 1, sets the thresholds but not this value.
  EXPECT_DOUBLE_EQ(r.values[1], (200.0 - 4.0) / (1029.5 - 12.0));

  FcsFile empty = make_file({"A", "B"}, {{}, {}}, "/mem/empty.fcs");
  auto re = auto_compensate({"A", "B"}, {{"A", &f}}, &empty, std::nullopt, std::nullopt);
  EXPECT_EQ(re.diagnostics[0].negative_count, 0u);  // <= 1.5 * 0: none
  EXPECT_EQ(re.values[1], 200.0 / 1029.5);          // no negatives: N = 0
  EXPECT_FALSE(re.diagnostics[0].stain_index.has_value());
}

TEST(AutoCompensation, Refusals) {
  auto column = [](std::size_t n, std::size_t bright) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i)
      v[i] = i < bright ? 1000.0 + static_cast<double>(i) : static_cast<double>(i % 7);
    return v;
  };
  FcsFile ok = make_file({"A", "B"}, {column(100, 30), column(100, 0)});
  FcsFile short_file = make_file({"A", "B"}, {column(99, 30), column(99, 0)}, "/mem/short.fcs");
  FcsFile no_b = make_file({"A"}, {column(200, 60)}, "/mem/no_b.fcs");
  FcsFile same = make_file({"A", "B"}, {std::vector<double>(200, 3.0), column(200, 0)});
  // 49 (then 50) equal top values: every one of them is at the threshold.
  std::vector<double> positives49(100, 9.0);
  // Here sorted[85] is 9.0 and ties count, so the default 15 % selects 49 events rather than 15.
  // Turning index 50 into another 9.0 reaches the minimum of 50.
  for (std::size_t i = 0; i < 51; ++i) positives49[i] = 0.01 * static_cast<double>(i);
  FcsFile few_pos = make_file({"A", "B"}, {positives49, column(100, 0)});
  std::vector<double> positives50 = positives49;
  positives50[50] = 9.0;
  FcsFile enough_pos = make_file({"A", "B"}, {positives50, column(100, 0)});

  const std::vector<std::string> det = {"A", "B"};
  struct Case {
    std::vector<StainedControl> controls;
    std::string message;
    // Half of the 100 events in ok gives exactly the 50 positives required: the 30 bright ones and
    // the 20 dim values of 5 and 6. The default 15 % would find just 15 and be refused.
    std::optional<double> positive_percent = 50.0;
  };
  const std::vector<Case> cases = {
      {{{"A", &ok}}, ""},
      {{{"A", &short_file}}, "Compensation error: Too few events (99) in control for 'A'"},
      {{{"C", &ok}}, "Compensation error: Control channel 'C' not found in detector list"},
      {{{"A", &ok}, {"B", &no_b}}, "Compensation error: Channel 'B' not found in FCS file"},
      {{{"A", &same}},
       "Compensation error: Cannot compute spillover for 'A': positive and negative populations are "
       "not separated"},
      {{{"A", &few_pos}}, "Compensation error: Too few positive events (49) for 'A'", std::nullopt},
      {{{"A", &enough_pos}}, "", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core_message([&] { auto_compensate(det, c.controls, nullptr, c.positive_percent, 15.0); }), c.message);
  // The unstained file needs the detectors too, and no_b lacks B.
  EXPECT_EQ(core_message([&] {
              auto_compensate(det, {{"A", &ok}}, &no_b, std::nullopt, std::nullopt);
            }),
            "Compensation error: Failed to get unstained values");

  // A control whose detector echoes its stain exactly gives two equal rows.
  std::vector<double> a = column(200, 60);
  FcsFile echo_a = make_file({"A", "B"}, {a, a});
  FcsFile echo_b = make_file({"A", "B"}, {a, a});
  // At 30 % the 60 bright events pass the minimum of 50, so the failure comes from inverting rows
  // {1, 1} and {1, 1}, whose determinant is 0.
  EXPECT_EQ(core_message([&] {
              auto_compensate(det, {{"A", &echo_a}, {"B", &echo_b}}, nullptr, 30.0, 30.0);
            }),
            "Matrix is singular and cannot be inverted");
}

TEST(FmoThresholds, MedianPlusTwoRobustSd) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);
  FcsFile f = make_file({"FSC-A", "PE-A"}, {std::vector<double>(100, 0.0), hundred}, "/mem/fmo.fcs");
  auto t = fmo_threshold(f, "pe-a", {"FITC-A", "PE-A"});
  EXPECT_EQ(t.channel, "pe-a");
  EXPECT_EQ(t.fmo_median, 50.5);
  EXPECT_EQ(t.fmo_spread, 50 / 1.349);
  EXPECT_EQ(t.threshold, 50.5 + 2 * (50 / 1.349));
  EXPECT_EQ(t.gate_boundary, t.threshold);

  FcsFile flat = make_file({"PE-A"}, {std::vector<double>(50, 7.0)});
  auto tf = fmo_threshold(flat, "PE-A", {"PE-A"});
  EXPECT_EQ(tf.fmo_spread, 0.0);
  EXPECT_EQ(tf.threshold, 7.0);

  std::vector<double> with_nan(60, 3.0);
  // Indices 0, 6, up to 54 become NaN, which leaves 50 numbers, the fewest accepted.
  for (std::size_t i = 0; i < 10; ++i) with_nan[i * 6] = NAN;
  FcsFile fn = make_file({"PE-A"}, {with_nan});
  auto tn = fmo_threshold(fn, "PE-A", {"PE-A"});
  EXPECT_EQ(tn.nan_events, 10u);
  EXPECT_EQ(tn.threshold, 3.0);

  FcsFile f49 = make_file({"PE-A"}, {std::vector<double>(49, 1.0)});
  FcsFile f_nan = make_file({"PE-A"}, {with_nan});
  // Index 1 is not a multiple of 6, so it still held a number.
  for (std::size_t i = 0; i < 1; ++i) f_nan.events.column_mut(0)[1] = NAN;  // 49 numbers left
  struct Case {
    const FcsFile* file;
    std::string channel;
    std::string message;
  };
  // The minimum applies to numbers, not rows: f_nan has 60 rows. A channel is looked up in the
  // detector list before the file, so APC-A, which is in neither, gets the message about the list.
  const std::vector<Case> cases = {
      {&f49, "PE-A", "Compensation error: Too few events (49) in FMO control for 'PE-A'"},
      {&f_nan, "PE-A", "Compensation error: Too few events (49) in FMO control for 'PE-A'"},
      {&f, "APC-A", "Compensation error: FMO missing channel 'APC-A' not found in detector channel list"},
      {&f, "FITC-A", "Compensation error: Channel 'FITC-A' not found in FMO FCS file"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core_message([&] { fmo_threshold(*c.file, c.channel, {"FITC-A", "PE-A"}); }), c.message);
}

}  // namespace
}  // namespace qv
