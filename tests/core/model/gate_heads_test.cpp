/*
 * Runs the gate-head, cascade and slab-encoding functions against the stored PX-9 bundle, or
 * against a copy whose manifest was edited before loading. A head is found by its key, its raw
 * outputs become per-cell probabilities, and a cascade combines the probabilities of its gates
 * into a member mask. CascadeCaches links these steps, so the cascade tests plant values in it to
 * steer the result and to show what was not recomputed. The final test takes whole-sample encoding
 * and scoring as the reference and demands identical bytes from the slab path.
 */
#include "core/model/gate_heads.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <functional>
#include <limits>

#include "core/error.hpp"
#include "tests/core/model/bundle_edits.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {
namespace {

// Precondition: the bundle has loaded. HeadKeysAndSharing asserts that and prints the load error.
const Px9Bundle& stored() { return *px9_bundle().bundle; }

using test::load_edited;
using test::model_error_of;

TEST(Px9Heads, HeadKeysAndSharing) {
  ASSERT_TRUE(px9_bundle().ok()) << px9_bundle().error;
  const Px9Bundle& b = stored();
  // Equal keys are what let cd3 and cd8 share one cached head output.
  EXPECT_EQ(head_key(b, "cd3"), "head.tbranch");
  EXPECT_EQ(head_key(b, "cd8"), "head.tbranch");
  EXPECT_EQ(head_key(b, "monocyte"), "head.flatmc");
  EXPECT_EQ(head_key(b, "live"), "head.live");
  // Replacing only the first tensor name is enough to change the key. The new names match no head,
  // yet the load succeeds, because tensors are looked up when a head is built.
  const Px9BundleLoad l = load_edited([](Json& m) {
    m["gates"]["nk"]["tensors"][0] = "a.net.b.net.c";
    m["gates"]["bcell"]["tensors"][0] = "plain";
  });
  ASSERT_TRUE(l.ok()) << l.error;
  EXPECT_EQ(head_key(*l.bundle, "nk"), "a.net.b");  // cut at the last ".net."
  EXPECT_EQ(head_key(*l.bundle, "bcell"), "plain");
}

TEST(Px9Heads, Refusals) {
  const std::string m = "Model error: ";
  // Each fault sits on its own gate, so one load serves all the refusals below and no fault hides
  // another.
  const Px9BundleLoad l = load_edited([](Json& j) {
    j["gates"]["nk"]["tensors"].erase(5);  // binary: loads, refused when built
    j["gates"]["bcell"]["tensors"] = Json::array();
    // Points a one-output gate at the five-class head: its final layer has 128 x 5 = 640 weights
    // and 5 biases, where one output needs 128 and 1.
    j["gates"]["nkt"]["tensors"] = {"head.tbranch.net.0.weight", "head.tbranch.net.0.bias",
                                    "head.tbranch.net.3.weight", "head.tbranch.net.3.bias",
                                    "head.tbranch.net.6.weight", "head.tbranch.net.6.bias"};
    j["gates"]["live"]["tensors"][2] = "head.live.net.3.gone";
    j["gates"]["intact"]["tensors"][2] = "head.intact.net.3.bias";  // 128 numbers where 128 x 128 are read
  });
  ASSERT_TRUE(l.ok()) << l.error;
  const Px9Bundle& b = *l.bundle;
  const std::vector<float> emb(2 * 128, 0.5f);
  EXPECT_EQ(model_error_of([&] { (void)lookup_gate_head(b, "Singlets"); }),
            m + "bundle has no gate named \"Singlets\"");
  // The quote inside the gate name is escaped in the message.
  EXPECT_EQ(model_error_of([&] { (void)head_key(b, "x\"y"); }), m + "bundle has no gate named \"x\\\"y\"");
  EXPECT_EQ(model_error_of([&] { (void)lookup_gate_head(b, "nk"); }),
            m + "gate \"nk\" declares 5 tensors; a head needs 6 (net.0/net.3/net.6 weight+bias)");
  EXPECT_EQ(model_error_of([&] { (void)head_key(b, "bcell"); }), m + "gate \"bcell\" names no tensors");
  EXPECT_EQ(model_error_of([&] { (void)head_logits(b, "nkt", 128, emb); }),
            m + "head final layer has 640 weights / 5 biases where 128 / 1 are required — the head does not emit 1 "
                "output(s)");
  // This gate is unedited, so the buffer length is the only fault: 130 is one row of 128 and 2
  // left over.
  EXPECT_EQ(model_error_of([&] { (void)head_logits(b, "lymphocytes", 128, std::vector<float>(130)); }),
            m + "embedding buffer length 130 is not a multiple of d_model 128");
  EXPECT_EQ(model_error_of([&] { (void)head_logits(b, "live", 128, emb); }),
            m + "PX-9 bundle is missing tensor head.live.net.3.gone");
  EXPECT_EQ(model_error_of([&] { (void)lookup_gate_head(b, "intact"); }),
            m + "PX-9 bundle tensor head.intact.net.3.bias has 128 element(s) where its role needs at least 16384");
  // A name that is neither a population nor a gate gets the same message through the cascade as
  // through a direct head lookup.
  CascadeCaches caches;
  EXPECT_EQ(model_error_of([&] { (void)evaluate_cascade(b, "Singlets", emb, 2, caches); }),
            m + "bundle has no gate named \"Singlets\"");
}

TEST(Px9Heads, Probabilities) {
  const Px9Bundle& b = stored();
  const float inf = std::numeric_limits<float>::infinity();
  // With one output per cell the probability is the sigmoid. Outputs of 1000 either way must
  // saturate to exactly 0 or 1 and not become NaN, while -20 must keep its tiny positive value.
  const std::vector<float> bin =
      gate_probabilities(b, "lymphocytes", std::vector<float>{0.0f, -1000.0f, 1000.0f, -20.0f}, 1);
  EXPECT_EQ(bin[0], 0.5f);
  EXPECT_EQ(bin[1], 0.0f);
  EXPECT_EQ(bin[2], 1.0f);
  EXPECT_NEAR(bin[3], 2.0611536e-9f, 1e-15f);
  EXPECT_GT(bin[3], 0.0f);

  // cd3 sums classes 0, 1, 2 of five; NaN outputs are left out of the maximum.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> out{0, 0, 0, 0, 0, 1000, 0, 0, 0, 1000, nan, 0, 0, 0, 0, 0, 0, 0, 0};
  // The 19 values make three rows of five. Five equal outputs give 3/5 = 0.6. In the second row
  // two outputs of 1000 share the mass and only one is in classes 0 to 2, giving 0.5; exp(1000)
  // would overflow unless the maximum were subtracted first. The NaN in the third row still
  // reaches its result.
  const std::vector<float> p = gate_probabilities(b, "cd3", out, 5);
  ASSERT_EQ(p.size(), 3u);  // the trailing run of four is dropped
  EXPECT_FLOAT_EQ(p[0], 0.6f);
  EXPECT_FLOAT_EQ(p[1], 0.5f);
  EXPECT_TRUE(std::isnan(p[2]));
  (void)inf;

  // A gate may name a single class instead of a list. Class 2 has output log 3, so its share is 3
  // / (1 + 1 + 3 + 1 + 1) = 3/7.
  const Px9BundleLoad l = load_edited([](Json& m) {
    m["gates"]["cd8"].erase("class_indices");
    m["gates"]["cd8"]["class_index"] = 2;
  });
  ASSERT_TRUE(l.ok()) << l.error;
  const std::vector<float> two =
      gate_probabilities(*l.bundle, "cd8", std::vector<float>{0, 0, std::log(3.0f), 0, 0}, 5);
  EXPECT_FLOAT_EQ(two[0], 3.0f / 7.0f);
}

TEST(Px9Cascade, ThresholdsBlockingAndNames) {
  const Px9Bundle& b = stored();
  const std::vector<float> emb(4 * 128, 0.0f);
  const float t = 0.7f;
  CascadeCaches caches;
  // Probabilities placed in the cache stand for computed ones.
  caches.probabilities["cd3"] = {t, std::nextafter(t, 0.0f), 1.0f, std::numeric_limits<float>::quiet_NaN()};
  caches.probabilities["cd4"] = {0.2f, 0.9f, 0.1f, 0.9f};
  caches.probabilities["lymphocytes"] = {0.1f, 0.2f, 0.3f, 0.64f};
  caches.probabilities["live"] = {1.0f, 1.0f, 1.0f, 1.0f};
  caches.probabilities["bcell"] = {0.0f, 0.0f, 0.0f, 0.0f};

  // The threshold is inclusive: 0.7 passes, the next float below it fails, and NaN never passes.
  const CascadeEvaluation cd3 = evaluate_cascade(b, "cd3", emb, 4, caches);
  EXPECT_EQ(cd3.members, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(cd3.label, "cd3");
  EXPECT_EQ(cd3.threshold_chain.size(), 1u);

  // A cell must pass cd3 and cd4. Cell 1 has 0.9 for cd4 but fails cd3, cell 2 passes cd3 but has
  // 0.1 against 0.2, and cell 3 is NaN for cd3. That leaves cell 0, which is 25 percent of four.
  const CascadeEvaluation cd4t = evaluate_cascade(b, "CD4-T", emb, 4, caches);
  EXPECT_EQ(cd4t.label, "CD4+ T cell");
  EXPECT_EQ(cd4t.members, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(cd4t.member_count, 1u);
  EXPECT_DOUBLE_EQ(cd4t.percent_of_total, 25.0);
  EXPECT_FLOAT_EQ(cd4t.mean_probability, 0.2f);  // of the chain's last gate
  ASSERT_EQ(cd4t.threshold_chain.size(), 2u);
  EXPECT_EQ(cd4t.threshold_chain[1], (std::pair<std::string, float>{"cd4", 0.2f}));
  EXPECT_EQ(cd4t.last_gate, "cd4");
  EXPECT_FALSE(cd4t.blocked_by);

  const CascadeEvaluation cd4 = evaluate_cascade(b, "cd4", emb, 4, caches);  // a gate name: no cd3
  EXPECT_EQ(cd4.threshold_chain.size(), 1u);
  EXPECT_EQ(cd4.member_count, 3u);

  // No cached lymphocytes value reaches that gate's threshold, so it is named as the blocker
  // although live passes every cell. With no members, percent and mean are 0 rather than the NaN
  // of 0/0.
  const CascadeEvaluation live = evaluate_cascade(b, "Live", emb, 4, caches);
  EXPECT_EQ(live.blocked_by, std::optional<std::string>("lymphocytes"));
  EXPECT_EQ(live.member_count, 0u);
  EXPECT_EQ(live.percent_of_total, 0.0);
  EXPECT_EQ(live.mean_probability, 0.0f);
  EXPECT_EQ(live.threshold_chain.size(), 2u);  // later gates are still evaluated

  const CascadeEvaluation bcell = evaluate_cascade(b, "B-cell", emb, 4, caches);
  EXPECT_EQ(bcell.member_count, 0u);
  EXPECT_FALSE(bcell.blocked_by);             // never from a one-gate chain
  EXPECT_EQ(caches.head_outputs.size(), 0u);  // nothing was recomputed
}

TEST(Px9Cascade, OneHeadComputationServesItsGates) {
  const Px9Bundle& b = stored();
  const std::size_t cells = 3;
  std::vector<float> emb(cells * 128);
  for (std::size_t i = 0; i < emb.size(); ++i) emb[i] = std::cos(static_cast<float>(i));
  CascadeCaches caches;
  // A planted head output proves the shared head is read from the cache.
  caches.head_outputs["head.tbranch"] = HeadOutputs{{5, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 5, 0, 0, 0}, 5};
  const CascadeEvaluation cd8 = evaluate_cascade(b, "CD8-T", emb, cells, caches);
  EXPECT_EQ(caches.head_outputs.size(), 1u);
  EXPECT_EQ(caches.probabilities.count("cd3"), 1u);
  EXPECT_EQ(caches.probabilities.count("cd8"), 1u);
  EXPECT_EQ(cd8.members, (std::vector<bool>{false, false, true}));
  evaluate_cascade(b, "CD4-T", emb, cells, caches);
  evaluate_cascade(b, "Monocyte", emb, cells, caches);
  evaluate_cascade(b, "Live", emb, cells, caches);
  EXPECT_EQ(caches.head_outputs.size(), 5u);  // tbranch, intact, flatmc, lymphocytes, live
  EXPECT_EQ(caches.head_outputs.count("head.flatmc"), 1u);
  EXPECT_EQ(caches.head_outputs.at("head.flatmc").values.size(), cells * 8);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The run encodes a slab at a time and keeps only head outputs and every
// stride-th embedding; both must be the bits of the whole-sample path,
// whatever the slab size (slabs that cut the stride and the thread chunks).
TEST(Px9EncodeAndScore, SlabsGiveTheBitsOfTheWholeSample) {
  const Px9Bundle& b = stored();
  const Px9Encoder enc = build_px9_encoder(b);
  const std::vector<std::uint64_t> ids{39, 52, 18, 19, 30, 11, 56};
  // Neither 1000 nor 333 is a multiple of 7, so the stride has to continue across slab borders
  // instead of restarting in each slab. The slab of 100000 holds all cells at once.
  const std::size_t n = ids.size(), cells = 2600, stride = 7;
  std::vector<float> values(cells * n);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::sin(static_cast<float>(i) * 0.61f) * 3.0f;
  std::vector<std::string> gates;
  // Gates that occur in several chains, such as cd3, are listed repeatedly; the outputs must still
  // be stored once per head key.
  for (const auto& [pop, spec] : b.manifest.cascade) {
    for (std::string& g : cascade_gates(b, pop)) gates.push_back(std::move(g));
  }
  const std::vector<float> emb = encode_cells(enc, ids, values);
  for (const std::size_t slab : {std::size_t{100000}, std::size_t{1000}, std::size_t{333}}) {
    SCOPED_TRACE(slab);
    const EncodedSample got = encode_and_score(b, enc, ids, values, gates, stride, slab);
    // Rounded up, 2600 cells at stride 7 give 372 rows, the last from cell 2597.
    ASSERT_EQ(got.sampled.size(), (cells + stride - 1) / stride * 128);
    for (std::size_t i = 0; i * stride < cells; ++i) {
      // Comparing bytes is stricter than comparing floats: it tells -0.0 from 0.0 and accepts a
      // NaN with the same bits.
      ASSERT_EQ(std::memcmp(got.sampled.data() + i * 128, emb.data() + i * stride * 128, 128 * sizeof(float)), 0) << i;
    }
    std::set<std::string> keys;
    for (const std::string& g : gates) keys.insert(head_key(b, g));
    ASSERT_EQ(got.head_outputs.size(), keys.size());
    for (const std::string& g : gates) {
      const HeadOutputs want = head_logits(b, g, 128, emb);
      const HeadOutputs& h = got.head_outputs.at(head_key(b, g));
      ASSERT_EQ(h.k, want.k);
      // A fatal check, since the byte comparison below reads this many values from both buffers.
      ASSERT_EQ(h.values.size(), want.values.size());
      EXPECT_EQ(std::memcmp(h.values.data(), want.values.data(), h.values.size() * sizeof(float)), 0) << g;
    }
  }
  // Values without any marker ids are an error, whereas ids without values are simply a sample of
  // no cells.
  EXPECT_THROW((void)encode_and_score(b, enc, {}, values, gates, stride), CoreError);
  EXPECT_TRUE(encode_and_score(b, enc, ids, {}, gates, stride).sampled.empty());
}

}  // namespace
}  // namespace qv
