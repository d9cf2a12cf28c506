/*
 * Checks the guidance text that gating_model_guidance builds from a bundle load result. The text
 * is split into lines and compared by position, once for the embedded bundle and once for a failed
 * load, so a moved or added line shows up as well as a changed one. The last test runs the command
 * and expects the same text back as JSON.
 */
#include "app/model/guidance.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Cuts at each newline and keeps empty pieces, so blank lines hold their index. Text ending in a
// newline yields one extra empty piece at the end, and empty text yields one empty piece.
std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = s.find('\n', start);
    out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return out;
    start = nl + 1;
  }
}

TEST(GatingModelGuidance, EmbeddedBundleListsTheTrainedGates) {
  const std::string text = gating_model_guidance(px9_bundle());
  const auto lines = lines_of(text);
  // Stops the test here on a wrong count, since the checks below index up to 15.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "## Quarivent's own gating model (PX-9)");
  EXPECT_EQ(lines[4],
            "Its trained gates are: bcell, cd3, cd4, cd8, intact, live, lymphocytes, monocyte, nk, nkt. That is "
            "genuinely all it knows.");
  EXPECT_EQ(lines[7], "- `answer` \u2014 report the populations normally.");
  for (std::size_t i : {1u, 3u, 5u, 10u, 12u, 14u}) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[15],
            "The model proposes; it never writes gates by itself. Present its output as a proposal for the scientist "
            "to review and apply.");
  EXPECT_NE(text.back(), '\n');
}

TEST(GatingModelGuidance, FailedBundleSaysUnavailable) {
  Px9BundleLoad failed;
  // Only the error is set. The text keeps its 16 lines, with "unavailable" standing where the gate
  // names go.
  failed.error = "PX-9 bundle is damaged";
  const auto lines = lines_of(gating_model_guidance(failed));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[4], "Its trained gates are: unavailable. That is genuinely all it knows.");
}

TEST(GatingModelGuidance, CommandAnswersWithTheBlock) {
  test::TempDir d;
  const auto r = test::run_invoke("ai_gating_model_guidance", "{}", d.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(parse_json(r.out), Json(gating_model_guidance(px9_bundle())));
}

}  // namespace
}  // namespace qv::ai
