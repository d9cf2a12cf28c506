/*
 * Fixes the text table that get_compensation_matrix returns, by calling
 * compensation_matrix_listing on given matrices and by running the tool on FCS files. One JSON
 * fixture feeds the first two tests: entries with a file key go through the tool, the others go
 * straight to the formatter. The last test writes its expected tables out in full.
 */
#include "app/copilot/tools/compensation_matrix_listing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/copilot/tools/tool_executor.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// tests/data/ai/compensation_listing.json: Python's format over the matrices
// of real files (read by the script itself) and of a few given matrices
// (tools/reference/compensation_listing.py).
Json listing_cases() { return parse_json(test::read_file(test::fixture("ai/compensation_listing.json"))); }

TEST(CompensationMatrixListing, MatchesPythonFormatOnGivenMatrices) {
  for (const auto& k : listing_cases()) {
    if (k.contains("file")) continue;
    SCOPED_TRACE(k["name"].get<std::string>());
    // The values are one flat list, and the side of the square matrix is taken from the number of
    // channels.
    SpilloverMatrixInfo m{k["channels"].get<std::vector<std::string>>(), k["values"].get<std::vector<double>>(),
                          k["channels"].size(), k["is_valid"].get<bool>()};
    EXPECT_EQ(compensation_matrix_listing(m), k["text"].get<std::string>());
  }
}

TEST(CompensationMatrixListing, RealFilesThroughTheTool) {
  QV_REQUIRE_SHARED_DATA(data);
  int files = 0;
  for (const auto& k : listing_cases()) {
    if (!k.contains("file")) continue;
    ++files;
    SCOPED_TRACE(k["file"].get<std::string>());
    WorkspaceContext c;
    c.active_file_path = (data / "fcs" / k["file"].get<std::string>()).string();
    ToolResult r = execute_tool(ToolCall{"c", "get_compensation_matrix", Json::object()}, c);
    EXPECT_FALSE(r.is_error);
    EXPECT_EQ(r.text, k["text"].get<std::string>());
  }
  // Without this count the test would pass without checking anything if the fixture had no file
  // entries.
  EXPECT_EQ(files, 2);
}

TEST(CompensationMatrixListing, NoMatrixIsAnAnswerAndTheRuleGrowsWithTheSize) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"FL1-A"}};
  s.events = {{1, 2}};
  WorkspaceContext c;
  c.active_file_path = test::write_fcs(dir / "plain.fcs", s).string();
  ToolResult r = execute_tool(ToolCall{"c", "get_compensation_matrix", Json::object()}, c);
  EXPECT_EQ(r.text, "No compensation/spillover matrix found in this FCS file.");
  EXPECT_FALSE(r.is_error);

  // A singular matrix stored in a file: valid false, the warning after an empty line.
  s.keywords = {{"$SPILLOVER", "2,FL1-A,PE-A,1,0.5,2,1"}};
  // The channels are renamed to those the keyword lists. Its values give 1*1 - 0.5*2 = 0, so the
  // matrix has no inverse; the table is printed all the same.
  s.params = {{"FL1-A"}, {"PE-A"}};
  c.active_file_path = test::write_fcs(dir / "singular.fcs", s).string();
  r = execute_tool(ToolCall{"c", "get_compensation_matrix", Json::object()}, c);
  EXPECT_EQ(r.text,
            "Compensation/Spillover Matrix (2x2, valid: false):\n"
            "               |    FL1-A     PE-A\n"
            "  --------------------------------\n"
            "         FL1-A |   1.0000   0.5000\n"
            "          PE-A |   2.0000   1.0000\n"
            "\n"
            "Warning: This matrix is not invertible and cannot be used for compensation.");

  // Each channel widens a row by nine characters, so the rule has 14 + 9n dashes: 32 for the two
  // channels above and 23 here.
  SpilloverMatrixInfo one{{"A"}, {1.0}, 1, true};
  EXPECT_EQ(compensation_matrix_listing(one),
            "Compensation/Spillover Matrix (1x1, valid: true):\n               |        A\n  "
            "-----------------------\n             A |   1.0000");
}

}  // namespace
}  // namespace qv::ai
