// A key given twice: a record with fixed fields refuses it ("duplicate
// field"), inside the shell's argument message where it is an argument,
// while a command's top level keeps the last value.
#include <gtest/gtest.h>

#include <variant>

#include "app/copilot/figures/figure_formats.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

TEST(RepeatedFields, RecordsRefuseARepeatedFieldAndTheTopLevelKeepsTheLast) {
  test::TempDir tmp;
  const std::string missing = dump_json(Json((tmp.path() / "none.fcs").string()));
  const std::string out = dump_json(Json((tmp.path() / "out.xml").string()));
  const std::string files = R"("fcsPath": )" + missing + R"(, "outPath": )" + out + R"(, "gates": [], )";
  struct Case {
    const char* command;
    std::string args;
    // The whole message of a refusal; empty: the arguments are read.
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"export_gating_ml", "{" + files + R"("compensation": {"kind": "matrix", "kind": "uncompensated"}})",
       "invalid args `compensation` for command `export_gating_ml`: duplicate field `kind`"},
      {"export_gating_ml",
       "{" + files + R"("compensation": {"kind": "matrix", "channels": ["A"], "channels": ["B"], "values": [1]}})",
       "invalid args `compensation` for command `export_gating_ml`: duplicate field `channels`"},
      {"cluster_into_populations",
       R"({"request": {"fcsPath": "a", "fcsPath": "b", "parameters": [0], "algorithm": "kmeans", "k": 2, "seed": 1,)"
       R"( "maxFitPoints": 10}})",
       "invalid args `request` for command `cluster_into_populations`: duplicate field `fcsPath`"},
      {"compute_embedding", R"({"request": {"path": "a", "parameters": [0, 1], "seed": 1, "seed": 2, "token": "t"}})",
       "invalid args `request` for command `compute_embedding`: duplicate field `seed`"},
      // The top level of the arguments keeps the last value.
      {"export_gating_ml",
       "{" + files + R"("compensation": {"kind": "bogus"}, "compensation": {"kind": "uncompensated"}})", ""},
      // Keys no record reads are skipped, repeated or not.
      {"export_gating_ml", "{" + files + R"("compensation": {"kind": "uncompensated", "note": 1, "note": 2}})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CallResult r = test::call_command_text(c.command, c.args);
    ASSERT_FALSE(r.ok);  // every case names a file that does not exist
    if (!c.refusal.empty()) {
      EXPECT_EQ(r.error, c.refusal);
    } else {
      EXPECT_FALSE(r.error.starts_with("invalid args")) << r.error;
    }
  }
}

// The page's answers to figure requests, delivered as an argument of
// ai_figure_reply, are records too.
TEST(RepeatedFields, FigureAndExportReportsRefuseARepeatedField) {
  struct Case {
    std::string answer;
    bool figure;          // else an export report
    std::string message;  // empty: readable
  };
  const std::vector<Case> cases = {
      {R"({"ok": true, "ok": false})", true, "unreadable figure report: duplicate field `ok`"},
      {R"({"ok": true, "groups": [{"label": "A", "n": 3, "n": 4}]})", true,
       "unreadable figure report: groups[0]: duplicate field `n`"},
      {R"({"ok": true, "note": 1, "note": 2})", true, ""},
      {R"({"outcome": "saved", "outcome": "cancelled"})", false, "unreadable export report: duplicate field `outcome`"},
      {R"({"outcome": "saved", "file_name": "a.svg"})", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // As the argument reader hands it on: a copy of the marked value.
    const Json answer = json::read<Json>(parse_json(c.answer, DuplicateKeys::mark));
    std::string message;
    if (c.figure) {
      auto r = ai::read_figure_report(answer);
      if (auto* m = std::get_if<std::string>(&r)) message = *m;
    } else {
      auto r = ai::read_export_report(answer);
      if (auto* m = std::get_if<std::string>(&r)) message = *m;
    }
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace
}  // namespace qv
