// PX-9 preprocessing: transforms, ranks, the scales, model-space values
// (against numpy: tools/px9/reference_preprocess.py), the duplicate rule and
// the encoder's columns.
#include "core/model/preprocess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "core/error.hpp"
#include "core/json.hpp"
#include "core/markers/vocabulary.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const MarkerVocabulary& vocab() { return *marker_vocabulary().vocabulary; }

// The name flags outrank the kind: a Technical channel is raw by itself but linear-pctl once its
// name says scatter, and a Marker named as time is raw. Without a flag, the kinds other than
// Scatter and Technical get asinh-data.
TEST(Px9Transform, ChoiceByNameThenKind) {
  struct Case {
    bool scatter, time;
    IdentityKind kind;
    std::string_view want;
  };
  const Case cases[] = {
      {true, false, IdentityKind::Unresolved, "linear-pctl"}, {false, false, IdentityKind::Scatter, "linear-pctl"},
      {true, false, IdentityKind::Technical, "linear-pctl"},  {false, true, IdentityKind::Marker, "raw"},
      {false, false, IdentityKind::Technical, "raw"},         {false, false, IdentityKind::Marker, "asinh-data"},
      {false, false, IdentityKind::Viability, "asinh-data"},  {false, false, IdentityKind::Dump, "asinh-data"},
      {false, false, IdentityKind::Unresolved, "asinh-data"},
  };
  for (const Case& c : cases) EXPECT_EQ(px9_transform_for(c.scatter, c.time, c.kind), c.want);
}

TEST(Px9Ranks, HalfAwayFromZeroAndClamped) {
  // Halves go up, so 2.5 becomes 3 where rounding to even would give 2. Positions past the end
  // stop at the last rank: 9.0 of 5 values gives 4.
  const std::tuple<double, std::size_t, std::size_t> cases[] = {
      {0.0, 1, 0}, {0.499, 5, 0},        {0.5, 5, 1},        {2.5, 5, 3},    {3.5, 5, 4},
      {9.0, 5, 4}, {998.001, 1001, 998}, {999.0, 1001, 999}, {1.4985, 2, 1}, {0.05, 3, 0},
  };
  for (const auto& [pos, n, want] : cases) EXPECT_EQ(clamped_rank(pos, n), want) << pos << " of " << n;
}

TEST(Px9Ranks, SelectionGivesTheValuesOfAFullSort) {
  std::mt19937_64 gen(7);
  std::normal_distribution<double> nd(0.0, 1000.0);
  for (std::size_t n : {1u, 2u, 19u, 20u, 21u, 1000u, 5003u}) {
    std::vector<double> v(n);
    for (double& x : v) x = nd(gen);
    // Index 0 is always hit, so the one-element column is a lone NaN and the two-element column is
    // half NaN.
    for (std::size_t i = 0; i < n; i += 7) v[i] = kNaN;
    // The guard keeps the write to v[3] inside the short columns.
    if (n > 3) {
      v[1] = std::numeric_limits<double>::infinity();
      v[2] = -std::numeric_limits<double>::infinity();
      v[3] = -0.0;
    }
    std::vector<double> sorted = v;
    // NaN is ordered after every number, infinity included. Plain less-than is no valid ordering
    // for std::sort once NaN is present.
    std::sort(sorted.begin(), sorted.end(),
              [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    std::vector<std::size_t> ranks;
    // About 14 ranks are spread over the large columns. Up to 21 values the step is 1, so the last
    // rank, added below, is asked for twice and both answers must be right.
    for (std::size_t r = 0; r < n; r += std::max<std::size_t>(1, n / 13)) ranks.push_back(r);
    ranks.push_back(n - 1);
    // The selection gets its own copy, so any reordering it does cannot touch the source or the
    // sorted reference.
    std::vector<double> work = v;
    const std::vector<double> got = order_statistics(work, ranks);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      // NaN compares unequal to itself and needs its own check.
      if (std::isnan(sorted[ranks[i]]))
        EXPECT_TRUE(std::isnan(got[i])) << n << " rank " << ranks[i];
      else
        EXPECT_EQ(got[i], sorted[ranks[i]]) << n << " rank " << ranks[i];
    }
  }
}

// A column of 1,001 values: rank 25 is the 2.5th percentile, rank 999 the 99.9th.
std::vector<double> column_with(double low, double top, double fill) {
  std::vector<double> v(1001, fill);
  // These 25 smaller values fill ranks 0 to 24 and put low at rank 25, just as top * 2 sits above
  // top at rank 1000. A rank off by one towards either end therefore returns a visibly different
  // number. This holds only while low <= fill <= top and top is positive.
  for (std::size_t i = 0; i < 25; ++i) v[i] = low - 100.0;
  v[25] = low;
  v[999] = top;
  v[1000] = top * 2.0;
  // Descending input makes sure the scale functions do not rely on sorted columns.
  std::reverse(v.begin(), v.end());
  return v;
}

TEST(Px9Scales, RobustAsinhScaleExamples) {
  // The cofactor is the size of the negative 2.5th percentile, here 350. When that percentile is
  // 0, as in the next check, the cofactor is 200, a thousandth of the top.
  EXPECT_EQ(robust_asinh_scale(column_with(-350.0, 200000.0, 10.0)), (AsinhScale{350.0, 200000.0}));
  EXPECT_EQ(robust_asinh_scale(column_with(0.0, 200000.0, 10.0)), (AsinhScale{200.0, 200000.0}));
  std::vector<double> unit(500);
  for (std::size_t i = 0; i < unit.size(); ++i) unit[i] = static_cast<double>(i) / 499.0;
  // A thousandth of the top would be 0.001 here, but the cofactor does not go below 1.
  EXPECT_EQ(robust_asinh_scale(unit), (AsinhScale{1.0, 1.0}));
  // An empty column has no percentiles and gets fixed defaults.
  EXPECT_EQ(robust_asinh_scale(std::vector<double>{}), (AsinhScale{1000.0, 262144.0}));
  // A deep tail is capped by the top.
  EXPECT_EQ(robust_asinh_scale(column_with(-5000.0, 3000.0, 10.0)), (AsinhScale{3000.0, 3000.0}));
  // NaN at the top rank counts as 1.
  EXPECT_EQ(robust_asinh_scale(std::vector<double>{-50.0, kNaN, kNaN}), (AsinhScale{1.0, 1.0}));
  // The largest value, 0.5, is raised to 1, so dividing by this scale never enlarges small data.
  EXPECT_EQ(percentile_scale(std::vector<double>{0.1, 0.5, 0.2}), 1.0);
  EXPECT_EQ(percentile_scale(std::vector<double>{}), 1.0);
  EXPECT_EQ(percentile_scale(column_with(0.0, 1234.5, 3.0)), 1234.5);
}

Json reference() { return parse_json(test::read_file(test::fixture("px9/preprocess_reference.json"))); }

std::vector<double> doubles(const Json& a) {
  std::vector<double> v;
  v.reserve(a.size());
  // JSON has no NaN, so the fixture writes it as null.
  for (const Json& x : a) v.push_back(x.is_null() ? kNaN : x.get<double>());
  return v;
}

TEST(Px9Scales, MatchNumpyOnReferenceColumns) {
  const Json ref = reference();
  for (const Json& c : ref.at("columns")) {
    const std::string name = c.at("name").get<std::string>();
    const std::vector<double> v = doubles(c.at("values"));
    const AsinhScale s = robust_asinh_scale(v);
    // The scales must equal the numpy results exactly; only the model values compared further down
    // are given a tolerance.
    EXPECT_EQ(s.cofactor, c.at("asinh_scale")[0].get<double>()) << name;
    EXPECT_EQ(s.top, c.at("asinh_scale")[1].get<double>()) << name;
    EXPECT_EQ(percentile_scale(v), c.at("percentile_scale").get<double>()) << name;
  }
}

// Entry i of params describes column i of events, and the two must stay in step.
struct ReferencePanel {
  std::vector<FcsParameter> params;
  EventMatrix events;
};

// The fixture's panel; a channel named in `renamed` gets the new name.
ReferencePanel reference_panel(const Json& ref, const std::pair<std::string, std::string>& renamed = {}) {
  const std::size_t cells = ref.at("cells").get<std::size_t>();
  std::vector<FcsParameter> params;
  std::vector<std::vector<double>> cols;
  for (const Json& ch : ref.at("channels")) {
    FcsParameter p;
    // Taken before the push, the size is this channel's position, which is also its column in the
    // event matrix.
    p.index = params.size();
    p.short_name = ch.at("name").get<std::string>();
    // The default pair of empty strings changes nothing, since it could only replace an empty name
    // with an empty one. The events stay the same under a new name.
    if (p.short_name == renamed.first) p.short_name = renamed.second;
    const std::string label = ch.at("label").get<std::string>();
    // A channel without a label keeps long_name unset rather than set to an empty string.
    if (!label.empty()) p.long_name = label;
    params.push_back(p);
    cols.push_back(doubles(ch.at("events")));
  }
  return {std::move(params), EventMatrix(cells, std::move(cols))};
}

// The fixture stores a scale as a pair, cofactor first and top second.
AsinhScale scale_in(const Json& ch, const char* key) {
  return AsinhScale{ch.at(key)[0].get<double>(), ch.at(key)[1].get<double>()};
}

TEST(Px9Scales, MarkerTopLeavesOutClumpsOnlyWithBothScatterAreas) {
  const Json ref = reference();
  // The fixture's counts and scales hold only for the factor they were computed with, so a changed
  // constant is reported here first.
  EXPECT_EQ(ref.at("clump_scatter_factor").get<double>(), kPx9ClumpScatterFactor);
  const ReferencePanel panel = reference_panel(ref);
  const std::vector<char> rows = px9_marker_scale_rows(build_panel_channels(panel.params, vocab()), panel.events);
  ASSERT_EQ(rows.size(), panel.events.rows());
  // The mask has one entry per event, and 0 marks an event left out of the marker scale.
  const auto left_out = static_cast<std::size_t>(std::count(rows.begin(), rows.end(), 0));
  EXPECT_EQ(left_out, ref.at("clumps_left_out").get<std::size_t>());
  // Makes sure the fixture really contains clumps; with none left out, the comparison of tops
  // would prove nothing.
  EXPECT_GT(left_out, 10u);

  // The clumps set CD4's and CD8's top over all events; left out, the top is far lower.
  for (const Json& ch : ref.at("channels")) {
    const std::string name = ch.at("name").get<std::string>();
    if (name != "FL2-A" && name != "FL3-A") continue;
    EXPECT_LT(scale_in(ch, "asinh_scale").top * 2.0, scale_in(ch, "asinh_scale_all_events").top) << name;
  }

  // Without an FSC-A or an SSC-A channel every marker keeps the top over all events.
  for (const auto& renamed : {std::pair<std::string, std::string>{"SSC-A", "SSC-W"}, {"FSC-A", "FSC-W"}}) {
    const ReferencePanel p = reference_panel(ref, renamed);
    const PreprocessedSample s = preprocess_px9_sample("sim", build_panel_channels(p.params, vocab()), p.events, false);
    std::size_t j = 0;
    for (const Json& ch : ref.at("channels")) {
      if (ch.contains("asinh_scale_all_events")) {
        ASSERT_TRUE(s.channels[j].asinh_scale) << renamed.first;
        EXPECT_EQ(*s.channels[j].asinh_scale, scale_in(ch, "asinh_scale_all_events"))
            << renamed.first << " renamed, " << s.channels[j].name;
      }
      // Advances for the skipped channels too, because j has to follow the fixture's channel
      // order.
      ++j;
    }
    // An empty mask means that no event is excluded, not that no event is used.
    EXPECT_TRUE(px9_marker_scale_rows(s.channels, p.events).empty()) << renamed.first;
  }
}

TEST(Px9Preprocess, SimulatedPanelMatchesNumpy) {
  const Json ref = reference();
  const std::size_t cells = ref.at("cells").get<std::size_t>();
  const ReferencePanel panel = reference_panel(ref);
  const std::vector<FcsParameter>& params = panel.params;
  const EventMatrix& events = panel.events;
  const PreprocessedSample s = preprocess_px9_sample("sim", build_panel_channels(params, vocab()), events, false);
  ASSERT_EQ(s.cells(), cells);
  ASSERT_EQ(s.params(), params.size());
  std::size_t j = 0;
  for (const Json& ch : ref.at("channels")) {
    const PanelChannel& got = s.channels[j];
    const std::string name = got.name;
    EXPECT_EQ(got.transform, ch.at("transform").get<std::string>()) << name;
    if (ch.contains("asinh_scale")) {
      ASSERT_TRUE(got.asinh_scale) << name;
      EXPECT_EQ(got.asinh_scale->cofactor, ch.at("asinh_scale")[0].get<double>()) << name;
      EXPECT_EQ(got.asinh_scale->top, ch.at("asinh_scale")[1].get<double>()) << name;
    } else {
      // A scale that the transform does not use must stay unset, not be filled with a default.
      EXPECT_FALSE(got.asinh_scale) << name;
    }
    if (ch.contains("percentile_scale")) {
      ASSERT_TRUE(got.percentile_scale) << name;
      EXPECT_EQ(*got.percentile_scale, ch.at("percentile_scale").get<double>()) << name;
    } else {
      EXPECT_FALSE(got.percentile_scale) << name;
    }
    const std::vector<double> want = doubles(ch.at("model_values"));
    std::size_t bad = 0;
    for (std::size_t c = 0; c < cells; ++c) {
      const double v = s.value(c, j);
      // The tolerance is absolute up to magnitude 1 and relative above it: 0.01 may differ by
      // 1e-6, 50 by 5e-5. NaN must meet NaN, and an unexpected NaN fails because its comparison is
      // false.
      const bool ok =
          std::isnan(want[c]) ? std::isnan(v) : std::fabs(v - want[c]) <= 1e-6 * std::max(1.0, std::fabs(want[c]));
      // The counter moves only on a mismatch, so each channel reports at most its first three bad
      // cells.
      if (!ok && bad++ < 3) ADD_FAILURE() << name << " cell " << c << ": " << v << " vs " << want[c];
    }
    ++j;
  }
  // Values are not clipped: the top percent of scatter lies above 1, negatives stay negative.
  EXPECT_GT(*std::max_element(s.values.begin(), s.values.end()), 1.0f);
}

TEST(Px9Preprocess, NanStaysNanAndNothingIsClipped) {
  const std::optional<AsinhScale> a = AsinhScale{150.0, 90000.0};
  for (std::string_view t : {kPx9AsinhData, kPx9LinearPctl, kPx9Raw, kPx9Linear})
    EXPECT_TRUE(std::isnan(px9_data_to_model(t, 2.0, a, kNaN))) << t;
  // A value equal to the top maps to 1, and values below zero stay negative.
  EXPECT_DOUBLE_EQ(px9_data_to_model(kPx9AsinhData, std::nullopt, a, 90000.0), 1.0);
  EXPECT_LT(px9_data_to_model(kPx9AsinhData, std::nullopt, a, -500.0), 0.0);
  // Linear-pctl divides by the scale, 5 / 2 = 2.5. With no scale the value passes through
  // unchanged.
  EXPECT_EQ(px9_data_to_model(kPx9LinearPctl, 2.0, std::nullopt, 5.0), 2.5);
  EXPECT_EQ(px9_data_to_model(kPx9LinearPctl, std::nullopt, std::nullopt, 5.0), 5.0);
  // With no scale given, the asinh transform uses the same defaults as an empty column, so 262144
  // maps to 1.
  EXPECT_DOUBLE_EQ(px9_data_to_model(kPx9AsinhData, std::nullopt, std::nullopt, 262144.0), 1.0);
  // Raw ignores both scales even when they are supplied.
  EXPECT_EQ(px9_data_to_model(kPx9Raw, 2.0, a, -3.5), -3.5);
}

TEST(Px9Preprocess, NoCellsFallsBackToDefaultScales) {
  std::vector<FcsParameter> params(2);
  params[0].short_name = "FSC-A";
  params[1].short_name = "FL1-A";
  params[1].long_name = "CD3";
  const PreprocessedSample s =
      preprocess_px9_sample("x", build_panel_channels(params, vocab()), EventMatrix(0, 2), true);
  EXPECT_EQ(s.channels[0].percentile_scale, 1.0);
  EXPECT_EQ(s.channels[1].asinh_scale, (AsinhScale{1000.0, 262144.0}));
  EXPECT_TRUE(s.values.empty());
  EXPECT_EQ(s.cells(), 0u);
  EXPECT_TRUE(s.compensated);
  // Channels pointing past the matrix are refused, not read.
  EXPECT_THROW(preprocess_px9_sample("x", build_panel_channels(params, vocab()), EventMatrix(3, 1), false), CoreError);
}

// One channel in short form, for the tests of duplicates, encoder input and counts.
struct Spec {
  std::string token;  // empty: none
  IdentityKind kind;
  bool log;
};

std::vector<PanelChannel> channels_of(const std::vector<Spec>& specs) {
  std::vector<PanelChannel> out;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    PanelChannel ch;
    // The index equals the position in the list, so the expected results below can be read as
    // positions.
    ch.index = i;
    ch.name = "P" + std::to_string(i);
    // An empty token leaves the field unset, as for a channel without an identity.
    if (!specs[i].token.empty()) ch.token = specs[i].token;
    ch.kind = specs[i].kind;
    ch.tokenizable = is_tokenizable_kind(ch.kind);
    ch.amplification = specs[i].log ? "log" : "linear";
    out.push_back(ch);
  }
  return out;
}

TEST(Px9Duplicates, OneChannelPerIdentity) {
  using K = IdentityKind;
  struct Case {
    const char* what;
    std::vector<Spec> specs;
    std::vector<std::uint64_t> kept;
    std::string warning;
  };
  const std::string w2 =
      "[quarivent-core] WARNING: 2 channels map to identity CD3 with no log/lin distinction (all "
      "amplification=linear); possible vocabulary mismapping\n";
  // Within one identity, a single linear channel wins over log channels wherever it stands. If all
  // share the same amplification, the first is kept and a warning is written, since nothing tells
  // them apart. Dump channels are exempt and all stay.
  const Case cases[] = {
      {"linear beside two logs, wherever it stands",
       {{"CD3", K::Marker, true}, {"CD3", K::Marker, true}, {"CD3", K::Marker, false}},
       {2},
       ""},
      {"one linear, one log", {{"CD3", K::Marker, false}, {"CD3", K::Marker, true}}, {0}, ""},
      {"two linear: the first, with a warning",
       {{"CD4", K::Marker, false}, {"CD3", K::Marker, false}, {"CD3", K::Marker, false}},
       {0, 1},
       w2},
      {"all log",
       {{"CD8", K::Marker, true}, {"CD8", K::Marker, true}},
       {0},
       "[quarivent-core] WARNING: 2 channels map to identity CD8 with no log/lin distinction (all "
       "amplification=log); possible vocabulary mismapping\n"},
      {"dump channels all kept",
       {{"DUMP", K::Dump, false}, {"CD3", K::Marker, false}, {"DUMP", K::Dump, false}, {"DUMP", K::Dump, true}},
       {0, 1, 2, 3},
       ""},
      {"untokenizable and unresolved dropped",
       {{"TIME", K::Technical, false},
        {"", K::Unresolved, false},
        {"FSC-A", K::Scatter, false},
        {"VIABILITY", K::Viability, false}},
       {2, 3},
       ""},
      {"groups interleave, kept in parameter order",
       {{"CD8", K::Marker, true}, {"CD3", K::Marker, true}, {"CD8", K::Marker, false}, {"CD3", K::Marker, false}},
       {2, 3},
       ""},
  };
  for (const Case& c : cases) {
    const auto chans = channels_of(c.specs);
    // The warning goes to stderr, so each case captures it separately; cases that expect none must
    // leave it empty.
    testing::internal::CaptureStderr();
    const auto kept = resolve_duplicate_channels(chans);
    const std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::uint64_t> idx;
    for (const PanelChannel* k : kept) idx.push_back(k->index);
    EXPECT_EQ(idx, c.kept) << c.what;
    EXPECT_EQ(err, c.warning) << c.what;
  }
}

TEST(Px9EncoderInput, KeptColumnsInKeptOrder) {
  using K = IdentityKind;
  const auto chans = channels_of({{"CD3", K::Marker, false},
                                  {"TIME", K::Technical, false},
                                  {"GZMB", K::Marker, false},
                                  {"CD4", K::Marker, false}});
  const std::vector<float> values{1, 2, 3, 4, 5, 6, 7, 8};  // 2 cells x 4
  const auto kept = resolve_duplicate_channels(chans);
  // The values are stored cell by cell. TIME is not tokenizable, so column 1 disappears and the
  // first cell 1, 2, 3, 4 becomes 1, 3, 4.
  EXPECT_EQ(px9_encoder_input(values, 4, kept), (std::vector<float>{1, 3, 4, 5, 7, 8}));
  // These are positions among the kept channels, not parameter indices. Position 2 is CD4 in
  // column 3, so the cells give 1, 4 and 5, 8.
  const std::size_t found[] = {0, 2};
  EXPECT_EQ(px9_encoder_input(values, 4, kept, found), (std::vector<float>{1, 4, 5, 8}));
}

TEST(Px9Preprocess, IdentityCounts) {
  using K = IdentityKind;
  const auto chans = channels_of({{"CD3", K::Marker, false},
                                  {"CD3", K::Marker, true},
                                  {"DUMP", K::Dump, false},
                                  {"DUMP", K::Dump, false},
                                  {"FSC-A", K::Scatter, false},
                                  {"TIME", K::Technical, false},
                                  {"VIABILITY", K::Viability, false},
                                  {"", K::Unresolved, false}});
  const IdentityCounts n = count_identities(chans);
  // The two CD3 channels count once while each dump counts separately. TIME and the unresolved
  // channel count in neither total, and scatter only in this one.
  EXPECT_EQ(n.identities, 5u);               // CD3, FSC-A, VIABILITY + 2 dumps
  EXPECT_EQ(n.fluorescence_identities, 4u);  // CD3, VIABILITY + 2 dumps
}

TEST(Px9Preprocess, Stride) {
  // The stride is cells / 50000 rounded down, but at least 1: 99999 still gives 1, 100000 gives 2,
  // and no cells give 1 rather than a stride of zero.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {99999, 1}, {100000, 2}, {1000000, 20}, {2000000, 40}};
  for (const auto& [cells, s] : cases) EXPECT_EQ(px9_cell_stride(cells), s) << cells;
}

}  // namespace
}  // namespace qv
