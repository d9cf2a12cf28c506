#include "app/session/range_cache.hpp"

#include <gtest/gtest.h>

#include "app/analysis/auto_gate.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

Json range_of(const AxisRange& r) { return Json{{"min", r.min}, {"max", r.max}}; }

// Real files, raw, gated, compensated and both: a repeated scatter request
// sorts nothing, answers exactly as the first, and its ranges are those of
// the population's values computed without the cache. Another load of the
// file computes them again.
TEST(RangeCache, RepeatedScatterRepliesOnRealFilesReuseTheirRanges) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string files[] = {(data / "fcs/compensation/test_comp_example.fcs").string(),
                               (data / "gatingml/data2.fcs").string()};
  for (const auto& path : files) {
    SCOPED_TRACE(path);
    auto file = get_or_load_fcs_file(path);
    ASSERT_TRUE(file->spillover.has_value());
    const SpilloverArgs spill{file->spillover->channels, file->spillover->values};
    const std::size_t x = find_parameter(file->parameters, spill.channels[0])->index;
    const std::size_t y = find_parameter(file->parameters, spill.channels[1])->index;
    const auto xv = load_population_values(path, x, std::nullopt, std::nullopt).values;
    const double mid = xv[xv.size() / 2];
    const Json gate = rect(x, y, mid, 1e12, -1e12, 1e12);
    const Json spill_args{{"spilloverChannels", spill.channels}, {"spilloverValues", spill.values}};
    struct Case {
      const char* cmd;
      bool gated, compensated;
    } cases[] = {{"get_scatter_data", false, false},
                 {"get_gated_scatter_data", true, false},
                 {"get_compensated_scatter_data", false, true},
                 {"get_compensated_scatter_data", true, true}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.cmd) + (c.gated ? " gated" : ""));
      Json args{{"path", path}, {"xIndex", x}, {"yIndex", y}, {"maxEvents", 500}};
      if (c.gated) args["gate"] = gate;
      if (c.compensated) args.update(spill_args);
      const Json first = ok(c.cmd, args);
      const std::size_t computed = range_computation_count();
      const Json again = ok(c.cmd, args);
      EXPECT_EQ(range_computation_count(), computed);
      EXPECT_EQ(dump_json(again), dump_json(first));

      std::optional<GateSpec> g;
      if (c.gated) g = read_gate_spec(gate);
      std::optional<SpilloverArgs> s;
      if (c.compensated) s = spill;
      const auto px = load_population_values(path, x, g, s), py = load_population_values(path, y, g, s);
      EXPECT_EQ(dump_json(first["x_range"]), dump_json(range_of(robust_axis_range(px.values))));
      EXPECT_EQ(dump_json(first["y_range"]), dump_json(range_of(robust_axis_range(py.values))));
    }
    evict_fcs_file(path);
    const std::size_t computed = range_computation_count();
    ok("get_scatter_data", Json{{"path", path}, {"xIndex", x}, {"yIndex", y}, {"maxEvents", 500}});
    EXPECT_EQ(range_computation_count(), computed + 2);
    evict_fcs_file(path);
  }
}

// A range kept for one load is not given for another load of the same path,
// even when the drop listener has not run (a scope holding an old file).
TEST(RangeCache, AnotherLoadOfThePathIsAMiss) {
  Fixture f(50);
  auto one = get_or_load_fcs_file(f.path);
  const RangeScope a = range_scope(f.path, one, std::nullopt, std::nullopt);
  const std::vector<double> v1(100, 1.0), v2(100, 7.0);
  const AxisRange r1 = cached_robust_axis_range(a, 0, v1);
  EXPECT_EQ(cached_robust_axis_range(a, 0, v2).min, r1.min);  // same scope and column: kept
  auto other = std::make_shared<const FcsFile>(*one);
  const RangeScope b = range_scope(f.path, other, std::nullopt, std::nullopt);
  EXPECT_EQ(cached_robust_axis_range(b, 0, v2).min, robust_axis_range(v2).min);
  // Label gates are never kept: their codes may change under one identifier.
  const RangeScope l = range_scope(f.path, one, std::nullopt, GateSpec(GateSpec::Label{"set", 1}));
  EXPECT_FALSE(l.cacheable);
  evict_fcs_file(f.path);
}

// The auto-gates' scaling: a repeated k-means gate on a real file, raw and
// compensated, reads no whole column again and answers exactly as a gate
// whose scaling is computed from the columns; another load computes both
// extents again.
TEST(RangeCache, RepeatedAutoGatesKeepTheirColumnsExtents) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/compensation/test_comp_example.fcs").string();
  auto file = get_or_load_fcs_file(path);
  ASSERT_TRUE(file->spillover.has_value());
  const SpilloverArgs spill{file->spillover->channels, file->spillover->values};
  const std::size_t x = find_parameter(file->parameters, spill.channels[0])->index;
  const std::size_t y = find_parameter(file->parameters, spill.channels[1])->index;
  for (const bool compensated : {false, true}) {
    SCOPED_TRACE(compensated ? "compensated" : "raw");
    std::optional<SpilloverArgs> s;
    if (compensated) s = spill;
    const Json first = auto_gate_result_json(compute_auto_gate_kmeans(path, x, y, 4, 2000, s));
    const std::size_t computed = extent_computation_count();
    const Json again = auto_gate_result_json(compute_auto_gate_kmeans(path, x, y, 4, 2000, s));
    EXPECT_EQ(extent_computation_count(), computed);
    EXPECT_EQ(dump_json(again), dump_json(first));
    const auto px = load_population_values(path, x, std::nullopt, s),
               py = load_population_values(path, y, std::nullopt, s);
    const Json plain = auto_gate_result_json(auto_gate_kmeans(sample_two_columns(px.values, py.values, 2000), x, y, 4));
    EXPECT_EQ(dump_json(first), dump_json(plain));
  }
  // An extent and a robust range of one column are kept apart.
  const RangeScope scope = range_scope(path, file, std::nullopt, std::nullopt);
  const std::vector<double> v{-3.0, 5.0};
  const AxisRange r = cached_robust_axis_range(scope, x, v);
  const FiniteExtent e = cached_finite_extent(scope, x, v);
  EXPECT_EQ(dump_json(range_of(cached_robust_axis_range(scope, x, v))), dump_json(range_of(r)));
  const auto col = load_population_values(path, x, std::nullopt, std::nullopt).values;
  EXPECT_EQ(e.lo, finite_extent(col).lo);
  EXPECT_EQ(e.hi, finite_extent(col).hi);
  evict_fcs_file(path);
  const std::size_t computed = extent_computation_count();
  compute_auto_gate_kmeans(path, x, y, 4, 2000, std::nullopt);
  EXPECT_EQ(extent_computation_count(), computed + 2);
  evict_fcs_file(path);
}

}  // namespace
}  // namespace qv
