// The reporting rule on the real files, against the hand-drawn reference
// gates (tests/data/px9/reference): the populations an analyst needs first
// are quoted with figures and agree with their reference gate (F1 at least
// 0.8), and so does every other population the card quotes but those named
// as known to fall short, which are still quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/model/gating_model.hpp"
#include "app/model/px9_answered.hpp"
#include "app/model/px9_stores.hpp"
#include "app/session/file_cache.hpp"
#include "app/export/export_files.hpp"
#include "tests/support/test_env.hpp"
#include "tools/px9_eval/scoring.hpp"
#include "tools/px9_eval/truth_labels.hpp"

namespace qv::px9eval {
namespace {

using Strings = std::vector<std::string>;

TEST(Px9RealFiles, QuotedFiguresAgreeWithTheReferenceGates) {
  QV_REQUIRE_SHARED_DATA(data);
  const ReferenceGates reference =
      parse_reference_gates(read_regular_text_file(test::fixture("px9/reference/reference_gates.json").string()));
  const struct {
    const char* file;
    Strings quoted;       // must be shown with figures, and right
    Strings known_short;  // shown, with F1 known below 0.8; every other shown population must be right
  } cases[] = {
      {"fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs", {"Lymphocytes", "cd3", "CD4-T", "CD8-T"}, {}},
      {"fcs/mass/130515_C2_stim_CD19-.fcs", {"cd3", "CD4-T", "CD8-T"}, {}},
  };
  // The cascade's populations and the CD3 call their T-cell chains start from.
  const Strings requested = {"Lymphocytes", "Live", "CD4-T", "CD8-T", "B-cell", "NK", "NK-T", "Monocyte", "cd3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (data / c.file).string();
    const auto* gates = reference_gates_for(reference, path);
    ASSERT_NE(gates, nullptr);
    const LabelMasks labels = reference_masks(*get_or_load_fcs_file(path), *gates);
    const ai::Px9Report r = ai::run_px9_prediction(path, requested);
    ASSERT_NE(r.verdict, "abstain") << r.headline;
    const ai::RefitSlot slot = *ai::chain_refit_slot().lock();
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->populations.size(), r.populations.size());
    std::set<std::string> shown;
    for (std::size_t i = 0; i < r.populations.size(); ++i) {
      const std::string& pop = r.populations[i].population;
      if (ai::px9_not_answered(r, r.populations[i])) continue;
      shown.insert(pop);
      const auto truth = labels.find(pop);
      if (truth == labels.end()) continue;
      if (std::find(c.known_short.begin(), c.known_short.end(), pop) != c.known_short.end()) continue;
      const std::optional<double> f1 = count_agreement(slot->populations[i].members, truth->second).f1();
      ASSERT_TRUE(f1) << pop;
      EXPECT_GE(*f1, 0.8) << pop << " is quoted with figures";
    }
    for (const std::string& pop : c.quoted) EXPECT_TRUE(shown.count(pop)) << pop << " is not quoted";
    for (const std::string& pop : c.known_short) EXPECT_TRUE(shown.count(pop)) << pop << " is no longer quoted";
  }
}

}  // namespace
}  // namespace qv::px9eval
