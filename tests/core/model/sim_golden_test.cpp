// A simulated FCS file read the way a prediction run reads it (own-matrix
// compensation, channel records, scales, model-space values, the duplicate
// rule, the model tokens, the encoder, the cascades and the OOD check)
// against the numpy preprocessing and torch network of tools/px9
// (golden.py): the training pipeline and the program must see the same
// numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/compensation/matrix.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/fcs/reader.hpp"
#include "core/json.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"
#include "core/model/competence.hpp"
#include "core/model/encoder.hpp"
#include "core/model/gate_heads.hpp"
#include "core/model/preprocess.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

const char* kind_word(IdentityKind k) {
  switch (k) {
    case IdentityKind::Marker: return "marker";
    case IdentityKind::Scatter: return "scatter";
    case IdentityKind::Technical: return "technical";
    case IdentityKind::Viability: return "viability";
    case IdentityKind::Dump: return "dump";
    default: return "unresolved";
  }
}

TEST(Px9SimulatedFile, PreprocessingAndCascadesMatchTheTrainingPipeline) {
  ASSERT_TRUE(px9_bundle().ok()) << px9_bundle().error;
  const Px9Bundle& b = *px9_bundle().bundle;
  const VocabularyLoad& vl = marker_vocabulary();
  ASSERT_TRUE(vl.ok()) << vl.error;
  const Json g = parse_json(test::read_file(test::fixture("px9/sim_golden.json")));
  ASSERT_EQ(g["weights_crc32"].get<std::string>(), b.manifest.weights_crc32)
      << "the fixture was written for other weights; rerun tools/px9/golden.py";

  const FcsFile file = read_fcs_file(test::fixture("px9/sim_golden.fcs").string());
  ASSERT_TRUE(file.spillover.has_value());
  const SpilloverMatrix m = spillover_matrix_from_values(file.spillover->channels, file.spillover->values);
  std::vector<std::size_t> cols;
  for (const auto& name : m.channels) {
    const FcsParameter* p = find_parameter(file, name);
    ASSERT_NE(p, nullptr) << name;
    cols.push_back(p->index);
  }
  const EventMatrix events = apply_compensation(file.events, m, cols);
  ASSERT_TRUE(g["compensated"].get<bool>());

  std::vector<PanelChannel> channels = build_panel_channels(file, *vl.vocabulary);
  const Json& want_ch = g["channels"];
  ASSERT_EQ(channels.size(), want_ch.size());
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const Json& w = want_ch[i];
    const std::string token = w["token"].is_null() ? "(none)" : w["token"].get<std::string>();
    EXPECT_EQ(channels[i].token.value_or("(none)"), token) << channels[i].name;
    EXPECT_STREQ(kind_word(channels[i].kind), w["kind"].get<std::string>().c_str()) << channels[i].name;
    EXPECT_EQ(channels[i].transform, w["transform"].get<std::string>()) << channels[i].name;
    EXPECT_EQ(channels[i].amplification, w["amplification"].get<std::string>()) << channels[i].name;
  }

  const PreprocessedSample s = preprocess_px9_sample("sim", std::move(channels), events, true);
  const Json& values = g["values"];
  ASSERT_EQ(s.cells(), values.size());
  std::size_t off = 0;
  for (std::size_t c = 0; c < s.cells(); ++c) {
    for (std::size_t j = 0; j < s.params(); ++j) {
      const double want = values[c][j].get<double>();
      // Relative above 1: the fixture writes 9 significant digits (raw Time values reach 1e4).
      if (std::fabs(s.value(c, j) - want) > 1e-6 * std::max(1.0, std::fabs(want)) && ++off <= 10)
        ADD_FAILURE() << "cell " << c << " " << s.channels[j].name << ": " << s.value(c, j) << " want " << want;
    }
  }
  EXPECT_EQ(off, 0u) << "model-space values off by more than 1e-6";

  const std::vector<const PanelChannel*> kept = resolve_duplicate_channels(s.channels);
  std::vector<std::uint64_t> kept_idx;
  for (const PanelChannel* p : kept) kept_idx.push_back(p->index);
  EXPECT_EQ(kept_idx, g["kept"].get<std::vector<std::uint64_t>>());
  const ModelTokens t = lookup_model_tokens(kept, b.manifest);
  ASSERT_FALSE(t.refusal.has_value());
  EXPECT_EQ(t.token_ids, g["token_ids"].get<std::vector<std::uint64_t>>());
  EXPECT_EQ(t.read, g["read"].get<std::vector<std::string>>());

  const Px9Encoder enc = build_px9_encoder(b);
  const std::vector<float> x = px9_encoder_input(s.values, s.params(), kept, t.found);
  const std::vector<float> emb = encode_cells(enc, t.token_ids, x);
  CascadeCaches caches;
  for (const auto& [pop, want] : g["populations"].items()) {
    const CascadeEvaluation e = evaluate_cascade(b, pop, emb, s.cells(), caches);
    const long diff = static_cast<long>(e.member_count) - want["count"].get<long>();
    // Only cells within 1e-5 of a threshold of the chain may fall either way.
    EXPECT_LE(std::labs(diff), want["near_threshold"].get<long>())
        << pop << ": " << e.member_count << " members, torch " << want["count"].get<long>();
  }

  // The shipped OOD record as the tools computed it, then the same distances
  // cut at their own median, where a misread centroid layout would show even
  // though in-distribution cells are rarely novel at the shipped threshold.
  const Json& ood = g["ood"];
  for (const char* key : {"bundle", "median"}) {
    const Json& w = ood[key];
    OodStats stats = b.manifest.ood;
    if (std::string(key) == "median") stats.novel_cell_threshold = w["threshold"].get<float>();
    const OodCheck c = check_out_of_distribution(stats, emb, 1, b.manifest.architecture.d_model);
    ASSERT_TRUE(c.available) << key;
    EXPECT_EQ(c.threshold, w["threshold"].get<float>())
        << key << ": the fixture was written for another OOD record; rerun tools/px9/golden.py";
    EXPECT_EQ(c.examined, ood["examined"].get<std::uint64_t>()) << key;
    const long novel = std::lround(static_cast<double>(c.novel_fraction) * static_cast<double>(c.examined));
    EXPECT_LE(std::labs(novel - w["novel"].get<long>()), w["near_threshold"].get<long>())
        << key << ": " << novel << " novel cells, numpy " << w["novel"].get<long>();
  }
}

}  // namespace
}  // namespace qv
