#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/analysis/density.hpp"
#include "core/analysis/histogram.hpp"
#include "core/analysis/unit_binner.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values that stress the edge table: every edge itself and its neighbouring
// doubles, a wide random spread of magnitudes and signs, and extremes.
std::vector<double> adversarial_values(const UnitMapping& m, std::size_t bins, std::mt19937_64& rng, bool times,
                                       double offset, double width) {
  std::vector<double> v;
  for (std::size_t c = 0; c <= bins; ++c) {
    double uc = times ? static_cast<double>(c) / static_cast<double>(bins) : offset + c * width;
    double e = m.from_unit(uc);
    double x = e;
    for (int k = 0; k < 3; ++k) x = std::nextafter(x, -kInf);
    for (int k = 0; k < 7; ++k, x = std::nextafter(x, kInf)) v.push_back(x);
    v.push_back(e * (1 + 1e-12));
    v.push_back(e * (1 - 1e-12));
    // Around the edge table's guard bounds (1e-9 either side in unit
    // positions) and between them, so the bounds of one slice are counted
    // from below, between and above.
    for (double d : {-2e-9, -1e-9, -0.5e-9, 0.5e-9, 1e-9, 2e-9}) {
      const double g = m.from_unit(uc + d);
      v.push_back(g);
      v.push_back(std::nextafter(g, -kInf));
      v.push_back(std::nextafter(g, kInf));
    }
  }
  std::uniform_real_distribution<double> mag(-6, 9), unit(0, 1);
  for (int i = 0; i < 3000; ++i) {
    double x = std::pow(10.0, mag(rng));
    v.push_back(unit(rng) < 0.3 ? -x : x);
    v.push_back(m.from_unit(unit(rng) * 1.2 - 0.1));
  }
  for (double x : {0.0, -0.0, 1e-300, -1e-300, 1e300, -1e300, 5e-324, 1.0, -1.0}) v.push_back(x);
  return v;
}

TEST(UnitBinner, EdgeTableMatchesPerValueMapping) {
  std::mt19937_64 rng(7);
  std::size_t with_edges = 0;
  for (auto scale : {AxisScale::Logicle, AxisScale::Hyperlog}) {
    for (double top : {262144.0, 1.0, 1e-3, 1e-25, 50.0, 1e7, 1e12, 4.5e15}) {
      for (std::size_t bins : {2u, 3u, 7u, 64u, 256u, 511u, 4096u}) {
        auto m = UnitMapping::for_histogram(scale, -100, top);
        auto binner = UnitBinner::times_bins(m, bins);
        with_edges += binner.uses_edges();
        for (double v : adversarial_values(m, bins, rng, true, 0, 0)) {
          if (!std::isfinite(v)) continue;
          ASSERT_EQ(binner.bin(v), clamp_bin(std::floor(m(v) * bins), bins))
              << axis_scale_word(scale) << " top " << top << " bins " << bins << " v " << v;
        }
        // A sub-range of the axis, as density grids lay it out.
        double lo = m(top * 0.001), hi = m(top * 0.9);
        double w = (hi - lo) / static_cast<double>(bins);
        auto sub = UnitBinner::over_width(m, lo, w, bins);
        for (double v : adversarial_values(m, bins, rng, false, lo, w)) {
          if (!std::isfinite(v)) continue;
          ASSERT_EQ(sub.bin(v), clamp_bin(std::floor((m(v) - lo) / w), bins))
              << axis_scale_word(scale) << " top " << top << " bins " << bins << " v " << v;
        }
      }
    }
  }
  EXPECT_GT(with_edges, 0u);  // the fast path was exercised, not bypassed
}

TEST(HistogramCounts, AxisClampingAndSkippedValues) {
  // Linear axis 0..100 over 10 bins: out-of-axis values go to the end bins,
  // NaN and infinities are not counted.
  std::vector<double> v{-5, 250, 0, 100, 55, kNaN, kInf, -kInf, 9.999, 10};
  auto c = histogram_counts(v, AxisScale::Linear, 0, 100, 10);
  std::vector<std::uint64_t> want{3, 1, 0, 0, 0, 1, 0, 0, 0, 2};
  EXPECT_EQ(c, want);

  // Log: 0, 0.5 and 1 go to the first bin; axis (0, 5) has one decade, so 10
  // maps to u = 1 and falls in the last bin.
  auto l = histogram_counts(std::vector<double>{0, 0.5, 1, 10}, AxisScale::Log, 0, 5, 4);
  EXPECT_EQ(l, (std::vector<std::uint64_t>{3, 0, 0, 1}));

  // One bin holds every finite value.
  auto one = histogram_counts(v, AxisScale::Logicle, 0, 100, 1);
  EXPECT_EQ(one, (std::vector<std::uint64_t>{7}));

  // A logicle axis whose maximum is not positive uses the top 262144.
  std::vector<double> neg{-30, -20, 0, 10, 1000};
  EXPECT_EQ(histogram_counts(neg, AxisScale::Logicle, -50, -20, 64),
            histogram_counts(neg, AxisScale::Logicle, -50, 262144, 64));

  EXPECT_EQ(histogram_bin_count(std::nullopt), 256u);
  EXPECT_EQ(histogram_bin_count(0), 1u);
  EXPECT_EQ(histogram_bin_count(10000), 4096u);
  EXPECT_EQ(histogram_bin_count(300), 300u);
}

TEST(HistogramCounts, FastPathEqualsPerValueOnEveryScale) {
  std::mt19937_64 rng(11);
  std::lognormal_distribution<double> pos(6, 2.5);
  std::normal_distribution<double> noise(0, 200);
  std::vector<double> v(100000);
  for (auto& x : v) x = (rng() % 4 == 0) ? noise(rng) : pos(rng);
  v[17] = kNaN;
  v[99] = kInf;
  struct Axis {
    double lo, hi;
  } axes[] = {{-500, 262144}, {0, 1e4}, {-1e3, -10}, {-2e5, 5e6}};
  for (auto scale : {AxisScale::Linear, AxisScale::Log, AxisScale::Logicle, AxisScale::Asinh, AxisScale::Hyperlog})
    for (const auto& a : axes)
      for (std::size_t bins : {1u, 256u, 4096u})
        EXPECT_EQ(histogram_counts(v, scale, a.lo, a.hi, bins), histogram_counts_reference(v, scale, a.lo, a.hi, bins))
            << axis_scale_word(scale) << " " << a.lo << ".." << a.hi << " bins " << bins;
}

TEST(DensityGrid, Layout) {
  // Empty lists: a full zero grid with ranges 0..1.
  auto e = density_grid({}, {}, 64, 32, AxisScale::Linear, AxisScale::Linear);
  EXPECT_EQ(e.counts.size(), 64u * 32u);
  EXPECT_EQ(e.x_min, 0);
  EXPECT_EQ(e.y_max, 1);
  EXPECT_EQ(e.max_count, 0u);

  // One distinct value per axis: padded ranges, every event in one cell near
  // the centre.
  std::vector<double> xs(10, 100.0), ys(10, 2.0);
  auto one = density_grid(xs, ys, 64, 64, AxisScale::Linear, AxisScale::Linear);
  EXPECT_EQ(one.max_count, 10u);
  EXPECT_EQ(one.counts[32 * 64 + 32], 10u);
  EXPECT_EQ(one.x_min, 95);
  EXPECT_EQ(one.y_min, 1.5);

  // Range ends land in the first and last cells; non-finite coordinates are
  // never counted, also when the other one is in range.
  std::vector<double> x{0, 10, 5, kNaN, 5}, y{0, 10, 5, 5, kInf};
  auto g = density_grid(x, y, 64, 64, AxisScale::Linear, AxisScale::Linear);
  std::uint64_t total = 0;
  for (auto c : g.counts) total += c;
  EXPECT_EQ(total, 3u);

  // Log axis whose values all lie in 0.1..0.5: both scaled bounds are 0, so
  // the grid is all zero while the range is still the data's.
  std::vector<double> lx{0.1, 0.2, 0.3, 0.5}, ly{1, 2, 3, 4};
  auto lg = density_grid(lx, ly, 64, 64, AxisScale::Log, AxisScale::Linear);
  EXPECT_EQ(lg.max_count, 0u);
  EXPECT_LT(lg.x_min, 0.1);
  EXPECT_GT(lg.x_max, 0.5);

  EXPECT_THROW(
      density_grid(std::vector<double>{1, 2}, std::vector<double>{1}, 64, 64, AxisScale::Linear, AxisScale::Linear),
      std::invalid_argument);
}

TEST(DensityGrid, CellAddressingAndMixedScales) {
  // 64 × 64 grid on linear axes 0..64 exactly: place a value in column 2, row 5.
  std::vector<double> x, y;
  for (int i = 0; i < 2000; ++i) {
    x.push_back(i % 64 + 0.5);
    y.push_back((i / 64) % 64 + 0.5);
  }
  auto g = density_grid(x, y, 64, 64, AxisScale::Linear, AxisScale::Linear);
  auto ref = density_grid_reference(x, y, 64, 64, AxisScale::Linear, AxisScale::Linear);
  EXPECT_EQ(g.counts, ref.counts);
  // The value (2.5, 5.5) is in cell 5 × 64 + 2 when the range is exactly 0..64.
  std::size_t col = static_cast<std::size_t>((2.5 - g.x_min) / ((g.x_max - g.x_min) / 64));
  std::size_t row = static_cast<std::size_t>((5.5 - g.y_min) / ((g.y_max - g.y_min) / 64));
  EXPECT_GT(g.counts[row * 64 + col], 0u);

  // Linear x with asinh y: x bins equal in data units, y bins in asinh units.
  std::vector<double> ax{0, 100}, ay{0, 262144};
  for (int i = 0; i <= 100; ++i) {
    ax.push_back(i);
    ay.push_back(i * 2621.44);
  }
  auto mixed = density_grid(ax, ay, 100, 100, AxisScale::Linear, AxisScale::Asinh);
  auto mref = density_grid_reference(ax, ay, 100, 100, AxisScale::Linear, AxisScale::Asinh);
  EXPECT_EQ(mixed.counts, mref.counts);
}

TEST(DensityGrid, FastPathEqualsPerEventOnEveryScalePair) {
  std::mt19937_64 rng(5);
  std::lognormal_distribution<double> pos(7, 2);
  std::normal_distribution<double> noise(0, 300);
  const std::size_t n = 40000;
  std::vector<double> x(n), y(n), neg(n);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = (rng() % 5 == 0) ? noise(rng) : pos(rng);
    y[i] = (rng() % 3 == 0) ? noise(rng) : pos(rng) * 0.3;
    neg[i] = -std::abs(noise(rng)) - 1;  // a column whose top is below zero
  }
  x[3] = kNaN;
  y[4] = -kInf;
  const AxisScale all[] = {AxisScale::Linear, AxisScale::Log, AxisScale::Logicle, AxisScale::Asinh,
                           AxisScale::Hyperlog};
  for (auto xs : all)
    for (auto ys : all)
      for (std::size_t bins : {64u, 512u}) {
        auto fast = density_grid(x, y, bins, bins / 2 + 64, xs, ys);
        auto ref = density_grid_reference(x, y, bins, bins / 2 + 64, xs, ys);
        ASSERT_EQ(fast.counts, ref.counts) << axis_scale_word(xs) << "/" << axis_scale_word(ys);
        EXPECT_EQ(fast.max_count, ref.max_count);
        auto f2 = density_grid(neg, y, bins, bins, xs, ys);
        auto r2 = density_grid_reference(neg, y, bins, bins, xs, ys);
        ASSERT_EQ(f2.counts, r2.counts) << "negative x, " << axis_scale_word(xs);
      }
}

}  // namespace
}  // namespace qv
