// ai_predict_populations through the dispatcher on real files read in place:
// the report as the page receives it, the absent/null equivalence, argument
// failures and the model's refusal passed on unchanged.
#include <gtest/gtest.h>

#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Several tests need this one file, both for the full report and as a valid path beside a bad
// populations argument.
std::string macsquant(const std::filesystem::path& data) {
  return (data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
}

TEST(PredictPopulationsCommand, MacsQuantReport) {
  // The macro brings `data`, the shared data folder, into scope.
  QV_REQUIRE_SHARED_DATA(data);
  const CallResult r = test::call_command("ai_predict_populations", Json{{"filePath", macsquant(data)}});
  ASSERT_TRUE(r.ok) << r.error;
  const Json& j = r.value;
  // The report must keep its fields in the order they were written. Sorted keys would put
  // chain_proposals ahead of sample_id.
  EXPECT_EQ(j.begin().key(), "sample_id");
  EXPECT_EQ(j["n_cells"].get<std::uint64_t>(), 66165u);
  std::vector<std::string> pops;
  for (const auto& p : j["populations"]) {
    pops.push_back(p["population"].get<std::string>());
    const double pct = p["percent_of_total"].get<double>();
    // The percentage is of all cells in the file, not of a parent population: 13233 events would
    // be 20.0.
    EXPECT_DOUBLE_EQ(pct, p["event_count"].get<double>() * 100.0 / 66165.0);
  }
  // Other populations may be present; just these three are required.
  for (const char* want : {"Lymphocytes", "CD4-T", "CD8-T"})
    EXPECT_NE(std::find(pops.begin(), pops.end(), want), pops.end()) << want;
  EXPECT_TRUE(j["model_provenance"].get<std::string>().starts_with("trained on "));
  // The verdict itself is not pinned. What must hold is that an abstaining report proposes no
  // gates.
  if (j["verdict"] == "abstain") {
    EXPECT_TRUE(j["suggested_gates"].empty());
    EXPECT_TRUE(j["chain_proposals"].empty());
  }
  // Absent and null populations are the same request.
  const CallResult with_null =
      test::call_command("ai_predict_populations", Json{{"filePath", macsquant(data)}, {"populations", nullptr}});
  ASSERT_TRUE(with_null.ok) << with_null.error;
  // Comparing the dumped text covers every field and the order of the keys too.
  EXPECT_EQ(dump_json(with_null.value), dump_json(j));
}

// An empty list is a request for no populations, unlike an absent or null one, which gets the full
// report. The verdict and the markers describe the file, so they must still be filled in.
TEST(PredictPopulationsCommand, EmptyListEvaluatesNothingButJudgesTheFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const CallResult r =
      test::call_command("ai_predict_populations", Json{{"filePath", macsquant(data)}, {"populations", Json::array()}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value["populations"].empty());
  EXPECT_TRUE(r.value["suggested_gates"].empty());
  EXPECT_TRUE(r.value["chain_proposals"].empty());
  EXPECT_FALSE(r.value["verdict"].get<std::string>().empty());
  EXPECT_FALSE(r.value["markers_read"].empty());
}

TEST(PredictPopulationsCommand, Failures) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fc500 = (data / "fcs/instruments/Beckman Coulter - Cytomics FC500.LMD").string();
  // The refusal is compared in full, as it has to reach the caller without any wrapping.
  EXPECT_EQ(test::call_error("ai_predict_populations", Json{{"filePath", fc500}}),
            "The model declined to read this file: too few of this panel's channels resolve to known markers to form "
            "a usable marker set. It was not gated.");
  struct Case {
    Json payload;
    const char* names;
  };
  // The cases are a missing path, a number for the path, a string where a list belongs, and a list
  // of numbers. Json{1, 2} builds an array, since its elements are not key and value pairs.
  for (const Case& c : {Case{Json::object(), "filePath"}, Case{Json{{"filePath", 3}}, "filePath"},
                        Case{Json{{"filePath", macsquant(data)}, {"populations", "Live"}}, "populations"},
                        Case{Json{{"filePath", macsquant(data)}, {"populations", Json{1, 2}}}, "populations"}}) {
    const std::string e = test::call_error("ai_predict_populations", c.payload);
    // The message must name the argument at fault; the rest of its wording is left open.
    EXPECT_NE(e.find(c.names), std::string::npos) << dump_json(c.payload) << " -> " << e;
  }
}

}  // namespace
}  // namespace qv
