// predict_populations through the executor: a prediction the session already
// made for the same file and populations is reused and said so.
#include <gtest/gtest.h>

#include <fstream>

#include "app/model/report_text.hpp"
#include "app/model/px9_stores.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "tests/app/model/px9_test_reports.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// These stores are shared by the whole process, so the test empties them before and after; a
// leftover entry could answer for another test.
void clear_stores() {
  px9_prediction_history().lock()->clear();
  *px9_prediction_cache().lock() = Px9PredictionCache{};
  *chain_refit_slot().lock() = nullptr;
}

TEST(PredictPopulationsTool, ReusedPredictionCarriesTheReuseSentence) {
  clear_stores();
  test::TempDir dir;
  const std::string path = (dir / "a.fcs").string();
  // The content is not FCS data, so the expected report can come only from the recorded
  // prediction. The temporary stream closes at the end of this statement, before the path is used.
  std::ofstream(path) << "one";
  Px9Report report = px9_fixtures::answer_report();
  report.sample_id = "earlier";
  report.populations.push_back(px9_fixtures::population("Lymphocytes", "Lymphocytes", 40.0, 400));
  record_px9_prediction(path, {"Lymphocytes"}, report, build_chain_refit_context(path, PreprocessedSample{}, {}));

  WorkspaceContext c;
  c.active_file_path = path;
  // The 3 is not a string and is skipped, which leaves the same population list as the recorded
  // one; otherwise the reuse would not apply.
  const ToolResult r =
      execute_tool(ToolCall{"c1", "predict_populations", parse_json(R"({"populations": ["Lymphocytes", 3]})")}, c);
  EXPECT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.text,
            "(PX-9's prediction for this file from earlier in this session, reused: same file, same "
            "populations; no new inference.)\n" +
                render_px9_prediction_report(report));
  EXPECT_TRUE(r.actions.empty());
  clear_stores();
}

}  // namespace
}  // namespace qv::ai
