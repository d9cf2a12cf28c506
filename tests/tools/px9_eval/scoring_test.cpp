// The scoring of px9_eval: counts from per-event calls and labels, pooling
// over files (declined and failed files add nothing), and the two label
// sources (the simulator's truth rows, hand-drawn reference bounds).
#include "tools/px9_eval/scoring.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "tools/px9_eval/truth_labels.hpp"

namespace qv::px9eval {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Px9EvalScoring, CountsAndRatiosFromCallsAndLabels) {
  struct Case {
    const char* name;
    Bytes called, truth;
    Agreement want;
    std::optional<double> precision, recall, f1;
  };
  // The wanted counts are in the order tp, fp, fn, tn. In "mixed", events 0 and 4 are tp, 1 is fp,
  // 2 and 5 are fn and 3 is tn, so precision is 2/3, recall 2/4 and F1 4 / (4 + 1 + 2). A ratio
  // whose denominator is zero has no value: with nothing called, precision is empty while recall
  // and F1 are 0.
  const Case cases[] = {
      // Non-zero bytes other than 1 are members too.
      {"mixed", {1, 1, 0, 0, 2, 0}, {1, 0, 1, 0, 7, 1}, {2, 1, 2, 1}, 2.0 / 3, 0.5, 4.0 / 7},
      {"nothing called", {0, 0, 0}, {1, 0, 1}, {0, 0, 2, 1}, std::nullopt, 0.0, 0.0},
      {"nothing true", {1, 0, 0}, {0, 0, 0}, {0, 1, 0, 2}, 0.0, std::nullopt, 0.0},
      {"neither", {0, 0}, {0, 0}, {0, 0, 0, 2}, std::nullopt, std::nullopt, std::nullopt},
      {"perfect", {1, 0, 1}, {1, 0, 1}, {2, 0, 0, 1}, 1.0, 1.0, 1.0},
      {"no events", {}, {}, {0, 0, 0, 0}, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Agreement a = count_agreement(c.called, c.truth);
    EXPECT_EQ(a.tp, c.want.tp);
    EXPECT_EQ(a.fp, c.want.fp);
    EXPECT_EQ(a.fn, c.want.fn);
    EXPECT_EQ(a.tn, c.want.tn);
    // Presence is compared on its own first, because the value checks below are skipped when
    // either side is empty and would hide a mismatch.
    EXPECT_EQ(a.precision().has_value(), c.precision.has_value());
    EXPECT_EQ(a.recall().has_value(), c.recall.has_value());
    EXPECT_EQ(a.f1().has_value(), c.f1.has_value());
    if (c.precision && a.precision()) {
      EXPECT_DOUBLE_EQ(*a.precision(), *c.precision);
    }
    if (c.recall && a.recall()) {
      EXPECT_DOUBLE_EQ(*a.recall(), *c.recall);
    }
    if (c.f1 && a.f1()) {
      EXPECT_DOUBLE_EQ(*a.f1(), *c.f1);
    }
  }
  // Calls and labels of different lengths cannot be paired by event, so they are refused instead
  // of being cut to the shorter one.
  EXPECT_THROW(count_agreement(Bytes{1, 0}, Bytes{1}), std::invalid_argument);
}

TEST(Px9EvalScoring, PoolsCountsOfScoredFilesOnly) {
  auto file = [](const char* path, FileStatus status) {
    FileScore f;
    f.path = path;
    f.status = status;
    return f;
  };
  FileScore big = file("big.fcs", FileStatus::Scored);
  big.populations["CD4-T"] = {90, 10, 0, 900};
  big.populations["NK"] = {5, 0, 5, 990};
  FileScore small = file("small.fcs", FileStatus::Scored);
  small.populations["CD4-T"] = {0, 10, 10, 80};
  // The declined and failed files carry large counts on purpose: if either were pooled, the totals
  // below would be off by 1000.
  FileScore declined = file("declined.fcs", FileStatus::Declined);
  declined.populations["CD4-T"] = {1000, 0, 0, 0};
  FileScore failed = file("failed.fcs", FileStatus::Failed);
  failed.populations["NK"] = {1000, 0, 0, 0};

  const auto pooled = pool_scores({big, declined, small, failed});
  ASSERT_EQ(pooled.size(), 2u);
  const PooledPopulation& cd4 = pooled.at("CD4-T");
  // Counts the scored files that have this population, which is why NK, present in one of them,
  // gives 1 below.
  EXPECT_EQ(cd4.files, 2u);
  EXPECT_EQ(cd4.counts.tp, 90u);
  EXPECT_EQ(cd4.counts.fp, 20u);
  EXPECT_EQ(cd4.counts.fn, 10u);
  EXPECT_EQ(cd4.counts.tn, 980u);
  // From the pooled counts (180 / 210), not the mean of the files' F1 (0.947 and 0).
  EXPECT_DOUBLE_EQ(*cd4.counts.f1(), 180.0 / 210.0);
  EXPECT_EQ(pooled.at("NK").files, 1u);
  EXPECT_EQ(pooled.at("NK").counts.tp, 5u);
  EXPECT_TRUE(pool_scores({declined, failed}).empty());
}

TEST(Px9EvalLabels, ReadsTruthRowsByPopulationName) {
  const std::string text =
      "type,dead,Lymphocytes,Live,CD4-T\r\n"
      "cd4_naive,0,1,1,1\r\n"
      "debris,0,0,0,0\r\n"
      "cd4_memory,1,1,0,1\r\n";
  // A mask holds one byte per data row, in row order, taken from the column whose header matches.
  // The CRLF line ends must not reach the last column, CD4-T, whose rows read 1, 0, 1.
  const LabelMasks m = read_truth_csv(text, {"CD4-T", "Live", "Monocyte"});
  ASSERT_EQ(m.size(), 2u);  // Monocyte has no column
  EXPECT_EQ(m.at("CD4-T"), (Bytes{1, 0, 1}));
  EXPECT_EQ(m.at("Live"), (Bytes{1, 0, 0}));

  struct Bad {
    const char* text;
    const char* says;
  };
  const Bad bad[] = {
      {"", "empty"},
      {"type,CD4-T\nx,1\ny\n", "line 3"},
      {"type,CD4-T\nx,2\n", "must be 0 or 1"},
      {"type,CD4-T\nx,\n", "must be 0 or 1"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    try {
      read_truth_csv(b.text, {"CD4-T"});
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
    }
  }
}

TEST(Px9EvalLabels, ReferenceGatesPickTheirFileAndBoundEvents) {
  const ReferenceGates gates = parse_reference_gates(R"({"how": "by hand", "files": {
      "fcs/mass/a.fcs": {"T": {"CD3": [10, null], "CD4": [null, 5]}, "All": {}},
      "b.fcs": {"X": {"CD3": [0, 1]}}}})");
  struct Pick {
    const char* path;
    const char* entry;  // the population it must hold, or nullptr for none
  };
  // A key matches whole path components at the end of the path, after "." is dropped.
  // "other_fcs/mass/a.fcs" and "ab.fcs" end with the characters of a key but not with its
  // components, so they find nothing.
  const Pick picks[] = {
      {"../shared/data/fcs/mass/a.fcs", "T"},
      {"fcs/mass/a.fcs", "T"},
      {"/x/fcs/mass/./a.fcs", "T"},
      {"/x/other_fcs/mass/a.fcs", nullptr},
      {"/x/mass/a.fcs", nullptr},
      {"/x/b.fcs", "X"},
      {"/x/ab.fcs", nullptr},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.path);
    const auto* g = reference_gates_for(gates, p.path);
    if (!p.entry) {
      EXPECT_EQ(g, nullptr);
    } else {
      ASSERT_NE(g, nullptr);
      EXPECT_TRUE(g->count(p.entry));
    }
  }

  // The parameters stand in the opposite order to the bounds of "T", so each bound has to find its
  // column by channel name and not by position.
  FcsFile file;
  file.parameters.resize(2);
  file.parameters[0].short_name = "CD4";
  file.parameters[1].index = 1;
  file.parameters[1].short_name = "CD3";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Five events, one list per parameter. For "T" (CD3 from 10, CD4 below 5), event 0 passes with
  // 10 and 1, event 1 fails as CD4 is 5, event 2 passes with 30 and 4.999, event 3 fails at 9.999
  // and event 4 on NaN.
  file.events = EventMatrix(5, {{1, 5, 4.999, 0, 1}, {10, 20, 30, 9.999, nan}});
  const LabelMasks m = reference_masks(file, *reference_gates_for(gates, "fcs/mass/a.fcs"));
  // Low bound inclusive, high exclusive, NaN never inside; no bounds = every event.
  EXPECT_EQ(m.at("T"), (Bytes{1, 0, 1, 0, 0}));
  EXPECT_EQ(m.at("All"), (Bytes{1, 1, 1, 1, 1}));
  // A bound on a channel the file lacks must throw; an empty or full mask would be scored as if it
  // were a real label.
  EXPECT_THROW(reference_masks(file, {{"Y", {ChannelBound{"CD8", 1.0, std::nullopt}}}}), std::runtime_error);

  // Refused in turn: a bound with one end instead of two, a bound given as a string, and a
  // document without "files".
  for (const char* text : {R"({"files": {"a": {"T": {"CD3": [1]}}}})", R"({"files": {"a": {"T": {"CD3": ["1", 2]}}}})",
                           R"({"gates": {}})"}) {
    SCOPED_TRACE(text);
    EXPECT_ANY_THROW(parse_reference_gates(text));
  }
}

// --json with a relative path: resolved against the starting folder, so the
// program can check it before the run instead of failing after it.
TEST(Px9EvalOutput, RelativeJsonPathsAreResolvedFirst) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  EXPECT_EQ(absolute_output_path("out/r.json"), (cwd / "out" / "r.json").string());
  // The expected paths have no "." or ".." left in them, so the result must be normalised as well
  // as made absolute.
  EXPECT_EQ(absolute_output_path("./a/../r.json"), (cwd / "r.json").string());
  EXPECT_EQ(absolute_output_path("/tmp/x/../r.json"), "/tmp/r.json");
}

}  // namespace
}  // namespace qv::px9eval
