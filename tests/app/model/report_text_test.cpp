#include "app/model/report_text.hpp"

#include <gtest/gtest.h>

#include "tests/app/model/px9_test_reports.hpp"

namespace qv::ai {
namespace {

using px9_fixtures::answer_report;
using px9_fixtures::gate;
using px9_fixtures::population;

TEST(Px9ReportText, FullAnswerReportByteForByte) {
  Px9Report r = answer_report();
  r.reasons = {"markers read well", "scatter in range"};
  r.suggested_gates = {gate("Lymphocytes", "Lymphocytes", std::nullopt, true, 0.934, 0.052),
                       gate("CD4-T", "CD4+ T cell", "Lymphocytes", true, 0.8, 0.125),
                       gate("NK", "NK cell", std::nullopt, false, 0.3, 0.61)};
  r.populations = {population("Lymphocytes", "Lymphocytes", 61.234, 612, {{"lymphocytes", 0.5f}}, 0.9123f),
                   population("CD4-T", "CD4+ T cell", 30.0, 300, {{"cd3", 0.7f}, {"cd4", 0.2f}}, 0.8f),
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
      "selected (61% contamination). Do not draw one yourself to fill the gap - say the population is reported but "
      "not safely drawable in two dimensions.\n"
      "\n"
      "\nPopulations:\n"
      "  Lymphocytes: 61.23% of events (612 cells), mean probability 0.912 [lymphocytes>=0.5]\n"
      "  CD4+ T cell: 30.00% of events (300 cells), mean probability 0.800 [cd3>=0.7 & cd4>=0.2]\n"
      "  Odd: 0.00% of events (0 cells), mean probability 0.000 []\n"
      "\nNOT ATTEMPTED (outside trained repertoire): Treg, pDC\n"
      "Markers in this panel the model cannot read: FITC-X\n";
  EXPECT_EQ(render_px9_prediction_report(r), expected);
}

TEST(Px9ReportText, AbstentionWithholdsFigures) {
  Px9Report r = answer_report("abstain");
  r.populations = {population("CD4-T", "CD4+ T cell", 12.346, 123, {{"cd3", 0.7f}}, 0.4f)};
  const std::string text = render_px9_prediction_report(r);
  EXPECT_NE(text.find("COMPETENCE VERDICT: ABSTAIN\n"), std::string::npos);
  const std::string tail =
      "\nRECOMMENDED ACTION: Report the populations.\n"
      "\nThe model ABSTAINED. The figures below are what it WOULD have reported and must NOT be presented to the user "
      "as results or written into gates:\n"
      "  (withheld) CD4+ T cell: 12.35% of events\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.find("cells)"), std::string::npos);
  EXPECT_EQ(text.find("cd3>="), std::string::npos);
}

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
  EXPECT_NE(text.find("populations.\n  NO usable gate for NK: a 2D boundary there would take in more cells the model "
                      "rejected than cells it selected (60% contamination)."),
            std::string::npos);
  EXPECT_NE(text.find("two dimensions.\n\n\nNo populations were evaluated.\n"), std::string::npos);
}

TEST(Px9ReportText, ShortestFloatForms) {
  EXPECT_EQ(shortest_float_text(0.7f), "0.7");
  EXPECT_EQ(shortest_float_text(0.2f), "0.2");
  EXPECT_EQ(shortest_float_text(0.35f), "0.35");
  EXPECT_EQ(shortest_float_text(1.0f), "1");
  EXPECT_EQ(shortest_float_text(0.00001f), "0.00001");
}

}  // namespace
}  // namespace qv::ai
