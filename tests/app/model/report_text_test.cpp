/*
 * Checks the plain text that render_px9_prediction_report writes from handmade reports. One test
 * fixes a full report byte for byte, and the others vary the verdict, the gates or the blocked
 * step and look for single lines. The rule running through them is that a population's count and
 * percentage appear only when px9_not_answered gives no reason against it; otherwise its line
 * stays, with the reason in place of the figures. Wording and blank lines are part of what is
 * checked, so a change to the renderer's text has to be made here too.
 */
#include "app/model/report_text.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/model/px9_answered.hpp"
#include "tests/app/model/px9_test_reports.hpp"

namespace qv::ai {
namespace {

using px9_fixtures::answer_report;
using px9_fixtures::gate;
using px9_fixtures::population;

// Brings all the optional blocks together in one report, so their order and the blank lines
// between them are fixed as well as their wording. Gate lines name a population by its key,
// "CD4-T", while the population list uses its label, "CD4+ T cell".
TEST(Px9ReportText, FullAnswerReportByteForByte) {
  Px9Report r = answer_report();
  r.reasons = {"markers read well", "scatter in range"};
  // Fractions are shown as whole percentages: 0.934 gives 93% and 0.052 gives 5%. The 0.125 is an
  // exact tie at 12.5 and comes out as 12%, the even neighbour; rounding halves up would print
  // 13%.
  r.suggested_gates = {gate("Lymphocytes", "Lymphocytes", std::nullopt, true, 0.934, 0.052),
                       gate("CD4-T", "CD4+ T cell", "Lymphocytes", true, 0.8, 0.125),
                       gate("NK", "NK cell", std::nullopt, false, 0.3, 0.61)};
  // Percentages get two decimals and mean probabilities three, so 61.234 reads 61.23% and 0.9123
  // reads 0.912. The last two entries are refused for different reasons: NK has a gate that is
  // unusable, and Odd has no gate at all.
  r.populations = {population("Lymphocytes", "Lymphocytes", 61.234, 612, {{"lymphocytes", 0.5f}}, 0.9123f),
                   population("CD4-T", "CD4+ T cell", 30.0, 300, {{"cd3", 0.7f}, {"cd4", 0.2f}}, 0.8f),
                   population("NK", "NK cell", 0.05, 30, {{"nk", 0.5f}}, 0.6f),
                   population("Odd", "Odd", 0.0, 0, {}, 0.0f)};
  r.not_trained = {"Treg", "pDC"};
  r.markers_unreadable = {"FITC-X"};
  const std::string expected =
      "PX-9 gating model \u2014 sample S1 (1000 events)\n"
      "MODEL: trained on A + B (human); thresholds fit on C\n\n"
      "COMPETENCE VERDICT: ANSWER\nThe panel is readable.\n"
      "Distributional fit: in distribution (1.2% of cells outside the trained region; ~1% is normal).\n"
      "Why:\n  - markers read well\n  - scatter in range\n"
      "\nRECOMMENDED ACTION: Report the populations.\n"
      "\nPROPOSED GATES - call `apply_model_gates` to place these. Do NOT hand-write geometry for these populations; "
      "the model's own boundaries are better than an estimate and carry measured fidelity:\n"
      "  Lymphocytes (FSC-A x SSC-A): captures 93% of the cells the model selected; 5% of what it selects was NOT "
      "selected by the model\n"
      "  CD4-T (FSC-A x SSC-A), nested under Lymphocytes: captures 80% of the cells the model selected; 12% of what "
      "it selects was NOT selected by the model\n"
      "  NO usable gate for NK: a 2D boundary there would take in more cells the model rejected than cells it "
      "selected (61% contamination). Do not draw one yourself to fill the gap - say the model did not answer this "
      "population on this file, and quote no count or percentage for it.\n"
      "\n"
      "\nPopulations:\n"
      "  Lymphocytes: 61.23% of events (612 cells), mean probability 0.912 [lymphocytes>=0.5]\n"
      "  CD4+ T cell: 30.00% of events (300 cells), mean probability 0.800 [cd3>=0.7 & cd4>=0.2]\n"
      "  NK cell: NOT ANSWERED - the model's own check does not hold there: no 2D boundary fits its call (61% "
      "contamination). Quote no count or percentage for it.\n"
      "  Odd: NOT ANSWERED - the model's own check does not hold there: no 2D boundary can be drawn from its call. "
      "Quote no count or percentage for it.\n"
      "\nNOT ATTEMPTED (outside trained repertoire): Treg, pDC\n"
      "Markers in this panel the model cannot read: FITC-X\n";
  EXPECT_EQ(render_px9_prediction_report(r), expected);
}

// A population's figures appear only where the model's own checks hold; one
// they reject stays listed with its reason and without count or percentage.
TEST(Px9ReportText, PopulationsTheChecksRejectCarryNoFigure) {
  struct Case {
    const char* name;
    std::string verdict;
    std::vector<Px9SuggestedGate> gates;
    std::optional<std::string> blocked_by;
    std::string line;  // the population's line, or empty when its figures are shown
  };
  // The verdict and the blocked step are looked at before the gates: the blocked case has no gate
  // either, yet names the cd3 step, and the abstain case is withheld despite a usable gate. Only
  // the population's own gate counts, so an unusable NK gate leaves the CD8-T figures in place.
  const std::vector<Case> cases = {
      {"usable gate", "qualified", {gate("CD8-T", "CD8+ T cell", std::nullopt, true, 0.9, 0.1)}, std::nullopt, ""},
      {"no gate could be drawn",
       "answer",
       {},
       std::nullopt,
       "  CD8+ T cell: NOT ANSWERED - the model's own check does not hold there: no 2D boundary can be drawn from its "
       "call. Quote no count or percentage for it.\n"},
      {"another population's gate unusable",
       "answer",
       {gate("CD8-T", "CD8+ T cell", std::nullopt, true, 0.9, 0.1),
        gate("NK", "NK cell", std::nullopt, false, 0.3, 0.7)},
       std::nullopt,
       ""},
      {"its gate unusable",
       "qualified",
       {gate("CD8-T", "CD8+ T cell", "CD3", false, 0.2, 0.58)},
       std::nullopt,
       "  CD8+ T cell: NOT ANSWERED - the model's own check does not hold there: no 2D boundary fits its call (58% "
       "contamination). Quote no count or percentage for it.\n"},
      // Marked unusable because the gate it nests in is: its own fit looks fine.
      {"nested in an unusable gate",
       "qualified",
       {gate("CD3", "CD3", std::nullopt, false, 0.3, 0.8), gate("CD8-T", "CD8+ T cell", "CD3", false, 0.95, 0.02)},
       std::nullopt,
       "  CD8+ T cell: NOT ANSWERED - the model's own check does not hold there: no 2D boundary fits its call (2% "
       "contamination). Quote no count or percentage for it.\n"},
      {"blocked",
       "answer",
       {},
       std::string("cd3"),
       "  CD8+ T cell: NOT ANSWERED - the cd3 step matched no cells. Quote no count or percentage for it.\n"},
      {"abstain",
       "abstain",
       {gate("CD8-T", "CD8+ T cell", std::nullopt, true, 0.9, 0.1)},
       std::nullopt,
       "  (withheld) CD8+ T cell: not answered\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Px9Report r = answer_report(c.verdict);
    r.suggested_gates = c.gates;
    // The same figures are used in every case. 0.05% and 30 cells occur nowhere else in these
    // reports, so the searches below can only hit this population's own numbers.
    Px9PopulationResult p = population("CD8-T", "CD8+ T cell", 0.05, 30, {{"cd3", 0.5f}, {"cd8", 0.5f}}, 0.7f);
    p.blocked_by = c.blocked_by;
    r.populations = {p};
    const std::string text = render_px9_prediction_report(r);
    const std::string shown =
        "  CD8+ T cell: 0.05% of events (30 cells), mean probability 0.700 [cd3>=0.5 & cd8>=0.5]\n";
    // An empty line means the figures must be shown. Both branches also ask px9_not_answered, so
    // the text and that function cannot drift apart unnoticed.
    if (c.line.empty()) {
      EXPECT_NE(text.find(shown), std::string::npos) << text;
      EXPECT_FALSE(px9_not_answered(r, r.populations.front()).has_value());
    } else {
      EXPECT_NE(text.find(c.line), std::string::npos) << text;
      // Finding the reason is not enough, because the figures could still be printed elsewhere in
      // the report.
      EXPECT_EQ(text.find("0.05%"), std::string::npos) << text;
      EXPECT_EQ(text.find("30 cells"), std::string::npos) << text;
      EXPECT_TRUE(px9_not_answered(r, r.populations.front()).has_value());
    }
  }
}

TEST(Px9ReportText, AbstentionWithholdsFigures) {
  Px9Report r = answer_report("abstain");
  // With two decimals 12.346 would print as 12.35, which is the form searched for below.
  r.populations = {population("CD4-T", "CD4+ T cell", 12.346, 123, {{"cd3", 0.7f}}, 0.4f)};
  const std::string text = render_px9_prediction_report(r);
  EXPECT_NE(text.find("COMPETENCE VERDICT: ABSTAIN\n"), std::string::npos);
  const std::string tail =
      "\nRECOMMENDED ACTION: Report the populations.\n"
      "\nThe model ABSTAINED, so it answered none of these populations. Present no count or percentage for them and "
      "write none into gates:\n"
      "  (withheld) CD4+ T cell: not answered\n";
  // The subtraction below is unsigned, so a text shorter than the tail would wrap around to a huge
  // position and substr would throw.
  ASSERT_GE(text.size(), tail.size());
  // Comparing the end of the text, and not just searching for it, also proves that nothing follows
  // the withheld list.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.find("12.35"), std::string::npos);
  // The closing bracket matters: the distribution line may speak of "cells outside", while only a
  // population's count ends in "cells)".
  EXPECT_EQ(text.find("cells)"), std::string::npos);
  EXPECT_EQ(text.find("cd3>="), std::string::npos);
}

// An empty list must remove its whole block, heading and spacing included. The population list is
// the exception, because its absence is stated in a sentence.
TEST(Px9ReportText, OptionalBlocksLeaveNoTrace) {
  Px9Report r = answer_report();
  // No reasons, no gates, no populations: no Why, no PROPOSED block, no extra blank line.
  EXPECT_EQ(render_px9_prediction_report(r),
            "PX-9 gating model \u2014 sample S1 (1000 events)\nMODEL: trained on A + B (human); thresholds fit on "
            "C\n\nCOMPETENCE VERDICT: ANSWER\nThe panel is readable.\nDistributional fit: in distribution (1.2% of "
            "cells outside the trained region; ~1% is normal).\n\nRECOMMENDED ACTION: Report the populations.\n\nNo "
            "populations were evaluated.\n");
  // Only unusable gates: no PROPOSED header, the NO-usable lines, one blank line.
  r.suggested_gates = {gate("NK", "NK cell", std::nullopt, false, 0.3, 0.6)};
  const std::string text = render_px9_prediction_report(r);
  EXPECT_EQ(text.find("PROPOSED GATES"), std::string::npos);
  // The refusal follows the recommended action after a single newline, because the blank line
  // before the gate block belongs to the PROPOSED heading, which is not written here.
  EXPECT_NE(text.find("populations.\n  NO usable gate for NK: a 2D boundary there would take in more cells the model "
                      "rejected than cells it selected (60% contamination)."),
            std::string::npos);
  // Three newlines in a row: one ends the refusal line, one closes the gate block, and one opens
  // the populations part.
  EXPECT_NE(text.find("quote no count or percentage for it.\n\n\nNo populations were evaluated.\n"), std::string::npos);
}

// The text is the shortest decimal that still identifies the 32-bit value, so 0.7f reads "0.7" and
// not the digits of its widened double. Whole numbers get no decimal point, and small values stay
// in plain notation: 0.00001, not 1e-05.
TEST(Px9ReportText, ShortestFloatForms) {
  EXPECT_EQ(shortest_float_text(0.7f), "0.7");
  EXPECT_EQ(shortest_float_text(0.2f), "0.2");
  EXPECT_EQ(shortest_float_text(0.35f), "0.35");
  EXPECT_EQ(shortest_float_text(1.0f), "1");
  EXPECT_EQ(shortest_float_text(0.00001f), "0.00001");
}

}  // namespace
}  // namespace qv::ai
