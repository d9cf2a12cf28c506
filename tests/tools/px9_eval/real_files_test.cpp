// The reporting rule on the real files, against the hand-drawn reference
// gates (tests/data/px9/reference): the populations an analyst needs first
// are quoted with figures and agree with their reference gate (F1 at least
// 0.8), and on a file where the rule holds whole, so does every other
// population the card quotes.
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
    Strings quoted;           // must be shown with figures, and right
    bool every_quoted_right;  // false where a quoted population is known wrong
  } cases[] = {
      // CD8+ T cells are withheld there (no usable gate).
      {"fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs", {"Lymphocytes", "cd3", "CD4-T"}, true},
      // NK cells are still quoted there at F1 0.72 (REPORT.md, issue 81).
      {"fcs/mass/130515_C2_stim_CD19-.fcs", {"cd3", "CD4-T", "CD8-T"}, false},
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
      const bool required = std::find(c.quoted.begin(), c.quoted.end(), pop) != c.quoted.end();
      if (!required && !c.every_quoted_right) continue;
      const std::optional<double> f1 = count_agreement(slot->populations[i].members, truth->second).f1();
      ASSERT_TRUE(f1) << pop;
      EXPECT_GE(*f1, 0.8) << pop << " is quoted with figures";
    }
    for (const std::string& pop : c.quoted) EXPECT_TRUE(shown.count(pop)) << pop << " is not quoted";
  }
}

}  // namespace
}  // namespace qv::px9eval
