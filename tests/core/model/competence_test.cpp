// Competence of PX-9 for a file: the distance check (against numpy:
// tools/px9/reference_preprocess.py), every reason, the verdict rules and
// the headline.
#include "core/model/competence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/markers/vocabulary.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

const Manifest& stored() { return px9_bundle().bundle->manifest; }

// The stored manifest with its fit text set to a human source and its calibrated steps removed, so
// the fixed steps of 0.05 and 0.15 apply. Without arguments it also clears the species-shift
// figures.
Manifest human_manifest(std::optional<double> auroc = std::nullopt, std::optional<double> f1 = std::nullopt) {
  Manifest m = stored();
  // The fixed steps; the stored bundle's own are tested on their own.
  m.ood.calibrated_steps.reset();
  m.calibration.thresholds_fit_on = "Homo sapiens PBMC, panel of study A";
  m.calibration.species_shift_cd3_auroc = auroc;
  m.calibration.species_shift_cd3_f1 = f1;
  return m;
}

// `centroids` holds k rows of d values one after another, so its length should be k times d; the
// availability test breaks that on purpose.
OodStats populated(std::uint64_t k, std::uint64_t d, std::vector<float> centroids, float t) {
  OodStats o;
  o.status = "populated";
  o.n_centroids = k;
  o.d_model = d;
  o.centroids = std::move(centroids);
  o.novel_cell_threshold = t;
  return o;
}

TEST(Px9Ood, DistancesMatchNumpy) {
  const Json ref = parse_json(test::read_file(test::fixture("px9/ood_reference.json")));
  const std::size_t d = ref.at("d_model").get<std::size_t>();
  const OodStats o = populated(ref.at("n_centroids").get<std::uint64_t>(), d,
                               ref.at("centroids").get<std::vector<float>>(), ref.at("threshold").get<float>());
  const std::vector<float> emb = ref.at("embeddings").get<std::vector<float>>();
  for (const Json& c : ref.at("cases")) {
    const std::size_t stride = c.at("stride").get<std::size_t>();
    const OodCheck got = check_out_of_distribution(o, emb, stride, d);
    ASSERT_TRUE(got.available);
    EXPECT_EQ(got.examined, c.at("examined").get<std::uint64_t>()) << stride;
    // The fraction is a ratio of two counts and can be compared exactly. The median distance comes
    // from sums and a square root, where the order of operations may change the last bits, hence
    // the tolerance on it.
    EXPECT_EQ(got.novel_fraction, c.at("novel_fraction").get<float>()) << stride;
    EXPECT_NEAR(got.median_distance, c.at("median_distance").get<float>(), 1e-6) << stride;
    EXPECT_EQ(got.threshold, o.novel_cell_threshold);
  }
}

TEST(Px9Ood, MedianAtHalfTheExaminedCount) {
  // With a single centroid at 0 in one dimension, the distance of a value is its absolute value,
  // so the results can be worked out by hand.
  const OodStats o = populated(1, 1, {0.0f}, 2.5f);
  const std::vector<float> three{3.0f, 1.0f, 2.0f}, four{4.0f, -1.0f, 3.0f, 2.0f};
  // Sorted distances 1, 2, 3; place 3 / 2 = 1 holds 2.
  EXPECT_EQ(check_out_of_distribution(o, three, 1, 1).median_distance, 2.0f);
  const OodCheck c4 = check_out_of_distribution(o, four, 1, 1);
  // -1 has distance 1, so the sorted distances are 1, 2, 3, 4 and place 4 / 2 = 2 holds 3. The two
  // middle values are not averaged, which would give 2.5.
  EXPECT_EQ(c4.median_distance, 3.0f);
  EXPECT_EQ(c4.novel_fraction, 0.5f);  // 3 and 4 lie strictly above 2.5
  // A distance equal to the threshold is not novel.
  EXPECT_EQ(check_out_of_distribution(o, std::vector<float>{2.5f, 2.5f}, 1, 1).novel_fraction, 0.0f);
  // A distance that is not a number counts as novel: NaN in a file's values
  // must not read as a typical file.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three of the four distances are NaN and the fourth, 1, lies under 2.5, giving 3 / 4. A plain
  // "greater than" test would give 0, since comparisons with NaN are false.
  const OodCheck poisoned = check_out_of_distribution(o, std::vector<float>{nan, 1.0f, nan, nan}, 1, 1);
  EXPECT_EQ(poisoned.novel_fraction, 0.75f);
  EXPECT_EQ(check_out_of_distribution(o, std::vector<float>{nan, nan}, 1, 1).novel_fraction, 1.0f);
  // A stride of 0 is read as 1.
  EXPECT_EQ(check_out_of_distribution(o, four, 0, 1).examined, 4u);
}

TEST(Px9Ood, UnavailableUnlessStatisticsFitTheEncoder) {
  // Eight values make four rows at the width of 2 that most cases use.
  const std::vector<float> emb(8, 0.5f);
  struct Case {
    const char* what;
    OodStats ood;
    std::size_t encoder_d;
    // How many of the embedding values are passed to the check.
    std::size_t values;
  };
  // The working baseline, with centroids (0, 0) and (1, 1). Most cases copy it through `with` and
  // change one thing; the last assertion shows that it is available when left alone.
  OodStats ok = populated(2, 2, {0, 0, 1, 1}, 1.0f);
  auto with = [&](auto change) {
    OodStats o = ok;
    change(o);
    return o;
  };
  // In the "width 0" case the encoder's width is 0 as well, so a comparison of the two widths
  // alone would not reject it.
  const Case cases[] = {
      {"status", with([](OodStats& o) { o.status = "empty"; }), 2, 8},
      {"no centroids", with([](OodStats& o) { o.n_centroids = 0; }), 2, 8},
      {"centroid count", with([](OodStats& o) { o.centroids.pop_back(); }), 2, 8},
      {"threshold 0", with([](OodStats& o) { o.novel_cell_threshold = 0.0f; }), 2, 8},
      {"threshold NaN", with([](OodStats& o) { o.novel_cell_threshold = std::nanf(""); }), 2, 8},
      {"width 0", with([](OodStats& o) { o.d_model = 0; }), 0, 8},
      {"fewer values than a row", ok, 2, 1},
      {"width unlike the encoder's", ok, 4, 8},
      {"overflowing size", with([](OodStats& o) {
         // 2^63 centroids of width 4 would need 2^65 values, more than a 64-bit count can hold, so
         // the product cannot be trusted to compare sizes.
         o.n_centroids = std::uint64_t{1} << 63;
         o.d_model = 4;
       }),
       4, 8},
  };
  for (const Case& c : cases) {
    const OodCheck r = check_out_of_distribution(c.ood, std::span<const float>(emb.data(), c.values), 1, c.encoder_d);
    EXPECT_FALSE(r.available) << c.what;
    // An unavailable check leaves its figures at zero, so `available` has to be read first: a
    // novel fraction of 0 does not mean typical cells here.
    EXPECT_EQ(r.examined, 0u) << c.what;
    EXPECT_EQ(r.novel_fraction, 0.0f) << c.what;
  }
  EXPECT_TRUE(check_out_of_distribution(ok, emb, 1, 2).available);
}

// A finished check with a chosen novel fraction, so that the verdict rules can be tested without
// embeddings. The other figures are fixed.
OodCheck ood_with(float fraction) {
  OodCheck o;
  o.available = true;
  o.examined = 1000;
  o.novel_fraction = fraction;
  o.median_distance = 1.0f;
  o.threshold = 5.5f;
  return o;
}

// Goes through match_panel_coverage rather than filling the record by hand, so the missing markers
// and the repertoire come from the manifest in use.
PanelCoverage coverage(const Manifest& m, std::vector<std::string> requested, std::vector<std::string> read,
                       std::vector<std::string> no_embedding = {}, std::vector<std::string> unreadable = {}) {
  return match_panel_coverage(m, requested, std::move(read), std::move(no_embedding), std::move(unreadable));
}

// Seven channels, with the markers for the populations most tests ask about; the "7 of the panel's
// markers" in a reason further down is this count.
const std::vector<std::string> kFullPanel{"FSC-A", "SSC-A", "CD3", "CD4", "CD8", "CD56", "CD20"};

TEST(Px9Competence, TypicalFullPanelAnswers) {
  const Manifest m = human_manifest();
  // 0.008 lies well below the fixed shifted step of 0.05, and the populations requested are known
  // and have their markers, so no reason should arise.
  const CompetenceReport r = assess_competence(m, coverage(m, {"CD4-T", "nk"}, kFullPanel), ood_with(0.008f));
  EXPECT_TRUE(r.reasons.empty()) << testing::PrintToString(r.reasons);
  EXPECT_EQ(r.distribution_status, DistributionStatus::Typical);
  EXPECT_EQ(r.verdict, CompetenceVerdict::Answer);
  EXPECT_STREQ(r.recommended_action.c_str(), kCompetenceActionReport);
  EXPECT_EQ(competence_headline(r), "Confident: CD4-T, nk in repertoire, cells typical of training data.");
  // The caveat is given even for a confident answer; it depends on the manifest's fit text, not on
  // the reasons.
  EXPECT_EQ(r.calibration_caveat,
            "Fit on Homo sapiens PBMC, panel of study A. On other instruments it picks the right cells but may place "
            "a gate too wide or too narrow -- review it before applying. Figures from an applied gate come from its "
            "geometry, not from these thresholds.");
  EXPECT_EQ(r.ood.examined, 1000u);
}

TEST(Px9Competence, NotTrainedIsQualified) {
  const Manifest m = human_manifest();
  const CompetenceReport r = assess_competence(m, coverage(m, {"CD4-T", "Tregs"}, kFullPanel), ood_with(0.008f));
  ASSERT_EQ(r.reasons.size(), 1u);
  // The known gates are listed in name order. CD4-T can still be answered, so one unknown
  // population qualifies the answer instead of declining it.
  EXPECT_EQ(r.reasons[0],
            "Tregs is not in this model's trained repertoire (it knows: bcell, cd3, cd4, cd8, intact, live, "
            "lymphocytes, monocyte, nk, nkt). It has never been taught this population, so any answer would be a "
            "guess dressed up as a prediction.");
  EXPECT_EQ(r.verdict, CompetenceVerdict::Qualified);
  EXPECT_STREQ(r.recommended_action.c_str(), kCompetenceActionInRepertoire);
  EXPECT_EQ(competence_headline(r), "Answered with caveats (1 reason(s)).");
}

TEST(Px9Competence, DistributionThresholds) {
  const Manifest m = human_manifest();
  struct Case {
    float fraction;
    DistributionStatus status;
    CompetenceVerdict verdict;
    const char* action;
    std::size_t reasons;
  };
  // The steps belong to the worse status: exactly 0.05 is Shifted and exactly 0.15 is FarOutside.
  // A NaN fraction compares false with both steps and so falls through to Typical.
  const Case cases[] = {
      {0.0499f, DistributionStatus::Typical, CompetenceVerdict::Answer, kCompetenceActionReport, 0},
      {0.05f, DistributionStatus::Shifted, CompetenceVerdict::Qualified, kCompetenceActionCaveat, 1},
      {0.1499f, DistributionStatus::Shifted, CompetenceVerdict::Qualified, kCompetenceActionCaveat, 1},
      {0.15f, DistributionStatus::FarOutside, CompetenceVerdict::Abstain, kCompetenceActionRankingOnly, 1},
      {0.9f, DistributionStatus::FarOutside, CompetenceVerdict::Abstain, kCompetenceActionRankingOnly, 1},
      {std::nanf(""), DistributionStatus::Typical, CompetenceVerdict::Answer, kCompetenceActionReport, 0},
  };
  for (const Case& c : cases) {
    const CompetenceReport r = assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(c.fraction));
    EXPECT_EQ(r.distribution_status, c.status) << c.fraction;
    EXPECT_EQ(r.verdict, c.verdict) << c.fraction;
    EXPECT_STREQ(r.recommended_action.c_str(), c.action) << c.fraction;
    EXPECT_EQ(r.reasons.size(), c.reasons) << c.fraction;
  }
  EXPECT_EQ(assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(0.05f)).reasons[0],
            "5.0% of these cells fall outside the region the encoder was trained on (about 1% is normal). The "
            "populations are probably still separable, but the decision thresholds were not fit on data like this.");
  const CompetenceReport far = assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(0.234f));
  // Expects the fixed figure of 0.0 for F1. The comparison below repeats this with 0.91 and 0.04
  // in the manifest and must get the same sentence.
  EXPECT_EQ(far.reasons[0],
            "23.4% of these cells fall outside the region the encoder was trained on (about 1% is normal). This is "
            "the regime where, on cross-species data, the model still ranked cells correctly but the fixed "
            "thresholds produced an F1 of 0.0 — so the ranking may be usable while the hard positive/negative calls "
            "are not.");
  // The headline of an abstention does not list the populations or the number of reasons.
  EXPECT_EQ(competence_headline(far), "Declined — outside this model's competence.");
  // The bundle's species-shift figures (simulated) never stand in for the fixed one.
  const Manifest simulated = human_manifest(0.91, 0.04);
  EXPECT_EQ(assess_competence(simulated, coverage(simulated, {"CD8-T"}, kFullPanel), ood_with(0.234f)).reasons[0],
            far.reasons[0]);
}

// Starts from the manifest without calibrated steps. Passing nullopt for one step leaves just that
// one at its fixed value.
Manifest with_steps(std::optional<float> shifted, std::optional<float> far) {
  Manifest m = human_manifest();
  m.ood.calibrated_steps = OodFileSteps{shifted, far, "validation files"};
  return m;
}

// A bundle's calibrated steps can only lower the fixed ones; a step that is
// missing, NaN, zero, negative or above the fixed one leaves the fixed one.
TEST(Px9Competence, CalibratedStepsOnlyTighten) {
  const float nan = std::nanf("");
  // nextafter gives the closest float on either side of a step, so the table tests the boundary
  // itself and not a value some distance from it.
  const float below_shifted = std::nextafter(0.0148f, 0.0f);
  const float above_shifted = std::nextafter(0.0148f, 1.0f);
  const float below_far = std::nextafter(0.0383f, 0.0f);
  const float above_far = std::nextafter(0.0383f, 1.0f);
  struct Case {
    const char* what;
    std::optional<float> shifted, far;
    float fraction;
    DistributionStatus status;
  };
  using S = DistributionStatus;
  // With only the far step given, the fixed shifted step of 0.05 lies above it. A fraction of
  // 0.0383 must then go straight from Typical to FarOutside, which requires the far step to be
  // tested on its own and not just after the shifted one. With zero steps a fraction of 0 stays
  // Typical; taking zero as a real step would make 0 >= 0 count as far outside.
  const Case cases[] = {
      {"just under the shifted step", 0.0148f, 0.0383f, below_shifted, S::Typical},
      {"at the shifted step", 0.0148f, 0.0383f, 0.0148f, S::Shifted},
      {"just over the shifted step", 0.0148f, 0.0383f, above_shifted, S::Shifted},
      {"just under the far step", 0.0148f, 0.0383f, below_far, S::Shifted},
      {"at the far step", 0.0148f, 0.0383f, 0.0383f, S::FarOutside},
      {"just over the far step", 0.0148f, 0.0383f, above_far, S::FarOutside},
      {"NaN fraction", 0.0148f, 0.0383f, nan, S::Typical},
      {"far only: under it", std::nullopt, 0.0383f, below_far, S::Typical},
      {"far only: the fixed shifted step above it", std::nullopt, 0.0383f, 0.0383f, S::FarOutside},
      {"shifted only: the fixed far step", 0.0148f, std::nullopt, 0.1499f, S::Shifted},
      {"shifted only: at the fixed far step", 0.0148f, std::nullopt, 0.15f, S::FarOutside},
      {"steps above the fixed ones", 0.08f, 0.3f, 0.05f, S::Shifted},
      {"steps above the fixed ones: far", 0.08f, 0.3f, 0.15f, S::FarOutside},
      {"steps above the fixed ones: under", 0.08f, 0.3f, 0.0499f, S::Typical},
      {"NaN steps", nan, nan, 0.0499f, S::Typical},
      {"NaN steps: fixed far", nan, nan, 0.15f, S::FarOutside},
      {"negative steps", -0.01f, -0.02f, 0.0499f, S::Typical},
      {"negative steps: fixed shifted", -0.01f, -0.02f, 0.05f, S::Shifted},
      {"zero steps", 0.0f, 0.0f, 0.0f, S::Typical},
      {"infinite steps", std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0.15f,
       S::FarOutside},
  };
  for (const Case& c : cases) {
    const Manifest m = with_steps(c.shifted, c.far);
    const CompetenceReport r = assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(c.fraction));
    EXPECT_EQ(r.distribution_status, c.status) << c.what;
    // The verdict follows from the status alone here, because the panel is complete and CD8-T is
    // known: far outside abstains, shifted qualifies, typical answers.
    const bool far = c.status == S::FarOutside;
    EXPECT_EQ(r.verdict, far ? CompetenceVerdict::Abstain
                             : (c.status == S::Shifted ? CompetenceVerdict::Qualified : CompetenceVerdict::Answer))
        << c.what;
    EXPECT_EQ(r.reasons.size(), c.status == S::Typical ? 0u : 1u) << c.what;
  }
  // The reasons are the fixed steps' texts whichever step was crossed.
  const Manifest m = with_steps(0.0148f, 0.0383f);
  const Manifest fixed = human_manifest();
  // 0.02 lies between the calibrated steps 0.0148 and 0.0383, so it is shifted here, though it
  // would be typical under the fixed step of 0.05.
  EXPECT_EQ(assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(0.02f)).reasons[0],
            "2.0% of these cells fall outside the region the encoder was trained on (about 1% is normal). The "
            "populations are probably still separable, but the decision thresholds were not fit on data like this.");
  // 0.234 is past the far step of both manifests, so the two lists of reasons must be identical.
  EXPECT_EQ(assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(0.234f)).reasons,
            assess_competence(fixed, coverage(fixed, {"CD8-T"}, kFullPanel), ood_with(0.234f)).reasons);
  // 0.04 is past the calibrated far step of 0.0383 but below even the fixed shifted one, so
  // abstaining here comes from the calibrated steps.
  const CompetenceReport far = assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(0.04f));
  EXPECT_STREQ(far.recommended_action.c_str(), kCompetenceActionRankingOnly);
  EXPECT_EQ(competence_headline(far), "Declined — outside this model's competence.");
  // A partial panel stays not comparable under the tighter steps.
  EXPECT_EQ(assess_competence(m, coverage(m, {"CD4-T"}, kFullPanel, {"GZMB"}), ood_with(0.3f)).distribution_status,
            S::NotComparable);
}

// The shipped bundle carries its own steps (tools/px9/competence_steps.py),
// in order and tighter than the fixed ones, and the check uses them.
TEST(Px9Competence, StoredBundleCarriesItsOwnSteps) {
  const std::optional<OodFileSteps>& s = stored().ood.calibrated_steps;
  ASSERT_TRUE(s);
  // Both fields must be present before they are dereferenced below.
  ASSERT_TRUE(s->shifted && s->far_outside);
  EXPECT_GT(*s->shifted, 0.0f);
  // These bounds matter for the equality checks that follow: a step that was not positive, or lay
  // above its fixed counterpart, would be replaced by the fixed one.
  EXPECT_LT(*s->shifted, *s->far_outside);
  EXPECT_LT(*s->shifted, 0.05f);
  EXPECT_LT(*s->far_outside, 0.15f);
  EXPECT_NE(s->fit_on.find("validation files"), std::string::npos) << s->fit_on;
  const NovelFractionSteps steps = novel_fraction_steps(stored().ood);
  EXPECT_EQ(steps.shifted, *s->shifted);
  EXPECT_EQ(steps.far_outside, *s->far_outside);
  // Copied from the stored manifest and not taken from human_manifest, which would remove the
  // steps under test.
  Manifest m = stored();
  m.calibration.thresholds_fit_on = "Homo sapiens PBMC";
  // Despite its name, this returns the whole report for a given novel fraction.
  auto status = [&](float f) { return assess_competence(m, coverage(m, {"CD8-T"}, kFullPanel), ood_with(f)); };
  EXPECT_EQ(status(*s->far_outside).verdict, CompetenceVerdict::Abstain);
  EXPECT_EQ(status(*s->shifted).distribution_status, DistributionStatus::Shifted);
  // The largest float below the shifted step must still be answered without caveats.
  EXPECT_EQ(status(std::nextafter(*s->shifted, 0.0f)).verdict, CompetenceVerdict::Answer);
}

TEST(Px9Competence, PartialPanelIsNotComparable) {
  const Manifest m = human_manifest();
  // 0.3 is twice the fixed far step and would mean abstaining on a complete panel. Because GZMB
  // has no embedding, the check saw just part of the panel, and the result is a qualified answer
  // instead.
  const CompetenceReport r = assess_competence(m, coverage(m, {"CD4-T"}, kFullPanel, {"GZMB"}), ood_with(0.3f));
  ASSERT_EQ(r.reasons.size(), 2u);
  EXPECT_EQ(r.reasons[0],
            "1 panel channel(s) resolved to markers the encoder has no embedding for and were dropped: GZMB. The "
            "model is reading 7 of the panel's markers.");
  // The same dropped marker gives two reasons: the one above says what was not read, and this one
  // says why the distance check cannot settle the matter.
  EXPECT_EQ(r.reasons[1],
            "This check covers only part of the panel: the encoder has no embedding for 1 of its markers (GZMB), so "
            "they were not read at all. 30.0% of the cells it COULD see fall outside the trained region, which is "
            "an ordinary number -- but it says nothing about a shift carried by the markers it could not read, and "
            "those are often the ones that make a sample unusual.");
  EXPECT_EQ(r.distribution_status, DistributionStatus::NotComparable);
  EXPECT_EQ(r.verdict, CompetenceVerdict::Qualified);
  EXPECT_STREQ(r.recommended_action.c_str(), kCompetenceActionInRepertoire);
}

TEST(Px9Competence, MissingMarkersAndUnreadableChannels) {
  const Manifest m = human_manifest();
  // CD20 lets B-cell be answered while NK-T lacks both of its markers. One answerable population
  // is enough for a qualified answer.
  const CompetenceReport r = assess_competence(
      m, coverage(m, {"NK-T", "B-cell"}, {"FSC-A", "CD20"}, {}, {"QX17 BV605 (FL7-A)", "LIN (FL9-A)"}),
      ood_with(0.01f));
  ASSERT_EQ(r.reasons.size(), 2u);
  EXPECT_EQ(r.reasons[0], "NK-T needs CD3 and CD56 in the panel, which this file does not have.");
  // The total is the channels read plus those not matched: 2 + 2 = 4.
  EXPECT_EQ(r.reasons[1],
            "2 panel channel(s) could not be matched to any marker this model knows, so they were not read at all: "
            "QX17 BV605 (FL7-A), LIN (FL9-A). The answer came from 2 of the panel's 4 stained channels — check "
            "that nothing it ignored was central to this experiment.");
  EXPECT_EQ(r.verdict, CompetenceVerdict::Qualified);
  EXPECT_STREQ(r.recommended_action.c_str(), kCompetenceActionInRepertoire);

  // Nothing answerable: abstain.
  const CompetenceReport none = assess_competence(m, coverage(m, {"NK-T", "CD4-T"}, {"FSC-A"}), ood_with(0.01f));
  // The cells are typical at 0.01, but neither population has its markers, so there is nothing
  // left to answer.
  EXPECT_EQ(none.verdict, CompetenceVerdict::Abstain);
  EXPECT_STREQ(none.recommended_action.c_str(), kCompetenceActionSummaryGating);
  EXPECT_TRUE(answerable_populations(none.coverage).empty());
}

TEST(Px9Competence, MouseAntigensUnderHumanThresholds) {
  const Manifest m = human_manifest();
  const CompetenceReport one = assess_competence(m, coverage(m, {"CD3"}, {"CD3", "NK1.1"}), ood_with(0.01f));
  ASSERT_EQ(one.reasons.size(), 1u);
  // With one antigen the sentence is in the singular; the case below with three uses the plural.
  EXPECT_EQ(one.reasons[0],
            "This panel carries NK1.1, which is a mouse antigen with no human counterpart, but these decision "
            "thresholds were fit on Homo sapiens PBMC, panel of study A. This is a measured failure, not a caution: "
            "on mouse data the model still ranked cells correctly (CD3 AUROC 0.967) while F1 at these thresholds "
            "fell to 0.0. The populations are probably separable in this file; the percentages this model would "
            "report are not.");
  // The cells look typical and CD3 is in the panel, so the species reason alone is enough to
  // abstain.
  EXPECT_EQ(one.verdict, CompetenceVerdict::Abstain);
  EXPECT_STREQ(one.recommended_action.c_str(), kCompetenceActionSummaryGating);
  // When the cells are also far outside the trained region, the ranking-only advice takes
  // precedence over the one for the species mismatch.
  EXPECT_STREQ(assess_competence(m, coverage(m, {"CD3"}, {"CD3", "NK1.1"}), ood_with(0.5f)).recommended_action.c_str(),
               kCompetenceActionRankingOnly);

  const Manifest measured = human_manifest(0.9123, 0.0);
  // Mouse antigens are gathered from the channels read and from those without an embedding. LY6C
  // is in both lists but is named once, and the names come in byte order, with capitals before
  // "nk1.1".
  const CompetenceReport many = assess_competence(
      measured, coverage(measured, {"CD3"}, {"CD3", "nk1.1", "LY6C"}, {"F4/80", "LY6C"}), ood_with(0.01f));
  // Place 0 is taken by the reason about markers without an embedding.
  const std::string& species = many.reasons[1];
  EXPECT_EQ(species.substr(0, 72), "This panel carries F4/80, LY6C and nk1.1, which are mouse antigens with ");
  // The manifest's own 0.9123 must not appear; the sentence keeps the fixed 0.967.
  EXPECT_NE(species.find("ranked cells correctly (CD3 AUROC 0.967) while F1 at these thresholds fell to 0.0. The"),
            std::string::npos)
      << species;

  // Other species' thresholds: no species reason.
  Manifest mouse = stored();
  // NK1.1 is expected in a mouse panel, so with mouse thresholds it raises no reason and the
  // verdict is a plain answer.
  mouse.calibration.thresholds_fit_on = "Mus musculus spleen";
  EXPECT_EQ(assess_competence(mouse, coverage(mouse, {"CD3"}, {"CD3", "NK1.1"}), ood_with(0.01f)).verdict,
            CompetenceVerdict::Answer);
}

TEST(Px9Competence, WithoutStatisticsAtBestQualified) {
  Manifest m = stored();
  m.ood = decltype(m.ood){};  // a bundle without an ood record
  ASSERT_NE(m.ood.status, "populated");
  // Two rows of 128 zeros: there is enough to examine, so the check is unavailable because of the
  // missing statistics and not for lack of cells.
  const OodCheck ood = check_out_of_distribution(m.ood, std::vector<float>(256, 0.0f), 1, 128);
  const CompetenceReport r = assess_competence(m, coverage(m, {"CD3"}, {"CD3"}), ood);
  ASSERT_EQ(r.reasons.size(), 1u);
  EXPECT_EQ(r.reasons[0],
            "This build carries no training-manifold statistics, so whether these cells resemble the training data "
            "could not be checked.");
  EXPECT_EQ(r.distribution_status, DistributionStatus::Unknown);
  // CD3 is known and present, so the unchecked distribution is the one thing that keeps this from
  // being a full answer.
  EXPECT_EQ(r.verdict, CompetenceVerdict::Qualified);
  EXPECT_STREQ(r.recommended_action.c_str(), kCompetenceActionInRepertoire);
}

TEST(Px9Competence, NamesAndAntigens) {
  std::string known;
  // The names come out in alphabetical order, which the list in the "not in this model's trained
  // repertoire" reason relies on.
  for (std::string_view n : known_gate_names(stored().gates)) known += std::string(n) + " ";
  EXPECT_EQ(known, "bcell cd3 cd4 cd8 intact live lymphocytes monocyte nk nkt ");
  // The whole name has to match, in either case. "LY6" and "NK1" are too short, and "F4/8O" ends
  // in the letter O instead of a zero.
  for (const char* t : {"LY6C", "ly6g", "F4/80", "Nk1.1"}) EXPECT_TRUE(is_mouse_only_antigen(t)) << t;
  for (const char* t : {"LY6", "NK1", "CD56", "F4/8O", ""}) EXPECT_FALSE(is_mouse_only_antigen(t)) << t;
  EXPECT_STREQ(competence_verdict_name(CompetenceVerdict::Qualified), "qualified");
  EXPECT_STREQ(distribution_status_name(DistributionStatus::FarOutside), "far_outside");
  EXPECT_STREQ(distribution_status_name(DistributionStatus::NotComparable), "not_comparable");
}

// The bundle's own account of its failures words no simulated figure as a
// measured one: the cross-species sentence carries the fixed figures, and
// the shift sets say they are simulated.
TEST(Px9Calibration, TheKnownFailureQuotesNoSimulatedFigureAsMeasured) {
  const std::string& text = stored().calibration.known_failure;
  EXPECT_NE(text.find("Cross-species: on mouse data the model still ranked cells correctly (CD3 AUROC 0.967) while "
                      "F1 at these thresholds fell to 0.0."),
            std::string::npos)
      << text;
  // Figures from simulated sets; the text may say that such sets were used but must not contain
  // these numbers.
  for (const char* simulated : {"0.983", "0.999", "AUROC 0.9995", "0.9827"}) {
    EXPECT_EQ(text.find(simulated), std::string::npos) << simulated << " in " << text;
  }
  EXPECT_NE(text.find("(instrument-shift set, simulated)"), std::string::npos) << text;
  EXPECT_NE(text.find("though all are simulated like the training data"), std::string::npos) << text;
}

TEST(Px9Calibration, SpeciesShiftFiguresAreOptional) {
  Json doc = parse_json(embedded_px9_manifest_text());
  // Replaces the whole record, so that the stored species-shift figures cannot fill in for the one
  // erased below.
  doc["calibration"] = Json::object();
  doc["calibration"]["thresholds_fit_on"] = "Homo sapiens";
  doc["calibration"]["species_shift_cd3_auroc"] = 0.953;
  doc["calibration"]["species_shift_cd3_f1"] = 0.12;
  // Parses the manifest alone, without weights or vocabulary, so the checks that need those do not
  // come into play.
  const Manifest with = parse_px9_manifest(doc.dump());
  // Kept as a double, so the literal compares exactly; the calibrated steps are floats instead.
  EXPECT_EQ(with.calibration.species_shift_cd3_auroc, 0.953);
  EXPECT_EQ(with.calibration.species_shift_cd3_f1, 0.12);
  doc["calibration"].erase("species_shift_cd3_f1");
  const Manifest without = parse_px9_manifest(doc.dump());
  // The two figures are independent: removing one leaves the other readable.
  EXPECT_EQ(without.calibration.species_shift_cd3_auroc, 0.953);
  EXPECT_FALSE(without.calibration.species_shift_cd3_f1);
  // The stored bundle keeps its species-shift figures (from simulated panels).
  EXPECT_TRUE(stored().calibration.species_shift_cd3_auroc);
  EXPECT_TRUE(stored().calibration.species_shift_cd3_f1);
  // The stored bundle's figures come from simulated mouse-like panels: the
  // warning quotes the fixed figures, never those.
  const CompetenceReport r = assess_competence(stored(), coverage(stored(), {"CD3"}, {"CD3", "LY6G"}), ood_with(0.01f));
  // Fatal when empty, as the first reason is read next.
  ASSERT_FALSE(r.reasons.empty());
  EXPECT_NE(r.reasons[0].find("(CD3 AUROC 0.967) while F1 at these thresholds fell to 0.0. The"), std::string::npos)
      << r.reasons[0];
}

}  // namespace
}  // namespace qv
