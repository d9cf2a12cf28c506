#include "core/model/encoder.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>

#include "core/error.hpp"
#include "tests/core/model/bundle_edits.hpp"
#include "core/parallel.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/gate_heads.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

const Px9Bundle& stored() {
  const Px9BundleLoad& l = px9_bundle();
  if (!l.ok()) throw std::runtime_error(l.error);
  return *l.bundle;
}

using test::load_edited;
using test::model_error_of;

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// ---- Against torch's forward pass on the same weights ----------------------

struct Golden {
  Json doc;
  Golden() { doc = parse_json(test::read_file(test::fixture("px9/encoder_golden.json"))); }
};

void expect_close(float got, double want, double tol, const std::string& what) {
  const double scale = std::max(1.0, std::fabs(want));
  EXPECT_LE(std::fabs(static_cast<double>(got) - want), tol * scale) << what << " got " << got << " want " << want;
}

void check_golden(const Px9Kernels& kernels) {
  const Px9Bundle& b = stored();
  Golden g;
  ASSERT_EQ(g.doc["weights_crc32"].get<std::string>(), b.manifest.weights_crc32)
      << "the fixture was written for other weights; rerun tools/px9/golden.py";
  const Px9Encoder enc = build_px9_encoder(b, kernels);
  ASSERT_EQ(g.doc["cases"].size(), 5u);
  for (const Json& c : g.doc["cases"]) {
    std::vector<std::uint64_t> ids;
    for (const Json& t : c["tokens"]) ids.push_back(*b.token_id(t.get<std::string>()));
    std::vector<float> values;
    for (const Json& row : c["values"]) {
      for (const Json& v : row) values.push_back(v.get<float>());
    }
    const std::string label = c["tokens"].dump();
    const std::vector<float> emb = encode_cells(enc, ids, values);
    const std::size_t cells = c["values"].size();
    ASSERT_EQ(emb.size(), cells * 128) << label;
    for (std::size_t cell = 0; cell < cells; ++cell) {
      for (std::size_t k = 0; k < 128; ++k) {
        // The bundle's value units subtract a gate offset of 10 from layer-norm
        // outputs near 11, which leaves float rounding at ~1e-5 of the result.
        expect_close(emb[cell * 128 + k], c["embeddings"][cell][k].get<double>(), 5e-5,
                     label + " cell " + std::to_string(cell) + " dim " + std::to_string(k));
      }
    }
    CascadeCaches caches;
    for (const auto& [gate, probs] : c["probabilities"].items()) {
      const std::string key = head_key(b, gate);
      if (!caches.head_outputs.count(key)) {
        caches.head_outputs[key] = head_logits(b, gate, 128, emb);
        const HeadOutputs& h = caches.head_outputs[key];
        const Json& want = c["head_outputs"][key];
        for (std::size_t cell = 0; cell < cells; ++cell) {
          for (std::size_t j = 0; j < h.k; ++j) {
            // The trained heads' outputs are sums of large terms that cancel,
            // so float summation order alone moves them by up to ~2e-4.
            expect_close(h.values[cell * h.k + j], want[cell][j].get<double>(), 5e-4, label + " " + key);
          }
        }
      }
      const HeadOutputs& h = caches.head_outputs[key];
      const std::vector<float> p = gate_probabilities(b, gate, h.values, h.k);
      ASSERT_EQ(p.size(), cells);
      for (std::size_t cell = 0; cell < cells; ++cell) {
        EXPECT_NEAR(p[cell], probs[cell].get<double>(), 1e-4) << label << " " << gate << " cell " << cell;
      }
    }
  }
}

TEST(Px9Golden, EveryKernelVersionMatchesTorch) {
  for (const Px9Kernels* k : px9_available_kernels()) {
    SCOPED_TRACE(k->name);
    check_golden(*k);
  }
}

TEST(Px9Golden, PortableAndDispatchedAgree) {
  const Px9Bundle& b = stored();
  const Px9Encoder fast = build_px9_encoder(b, px9_kernels());
  const Px9Encoder plain = build_px9_encoder(b, px9_portable_kernels());
  const std::vector<std::uint64_t> ids{39, 52, 18, 19, 30, 11, 56, 8, 10, 14, 27, 42, 22};
  std::vector<float> values;
  for (std::size_t i = 0; i < 70 * ids.size(); ++i) values.push_back(std::sin(static_cast<float>(i) * 0.37f) * 4.0f);
  const std::vector<float> a = encode_cells(fast, ids, values), c = encode_cells(plain, ids, values);
  ASSERT_EQ(a.size(), c.size());
  for (std::size_t i = 0; i < a.size(); ++i) expect_close(a[i], c[i], 1e-5, "element " + std::to_string(i));
}

// ---- Refusals ---------------------------------------------------------------

TEST(Px9Encoder, BuildRefusals) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    std::string text;
  };
  const std::string m = "Model error: ";
  const Case cases[] = {
      // Checked before any tensor is looked up: the missing tensor is not what is reported.
      {"activation",
       [](Json& j) {
         j["architecture"]["activation"] = "gelu_tanh";
         j["tensors"].erase(10);
       },
       m + "bundle declares activation \"gelu_tanh\"; this build implements the exact erf gelu only (the tanh "
           "approximation differs by ~1e-3)"},
      {"post-LN",
       [](Json& j) {
         j["architecture"]["norm_first"] = false;
         j["architecture"]["pooling"] = "cls";
       },
       m + "bundle declares post-LN (norm_first=false); this build implements pre-LN"},
      {"final norm", [](Json& j) { j["architecture"]["final_encoder_norm"] = true; },
       m + "bundle declares a final encoder norm; the trained model has none"},
      {"pooling", [](Json& j) { j["architecture"]["pooling"] = "cls \"token\""; },
       m + "bundle declares pooling \"cls \\\"token\\\"\"; this build implements mean_over_tokens"},
      {"heads 3", [](Json& j) { j["architecture"]["n_heads"] = 3; }, m + "d_model 128 is not divisible by n_heads 3"},
      {"heads 0", [](Json& j) { j["architecture"]["n_heads"] = 0; }, m + "d_model 128 is not divisible by n_heads 0"},
      {"missing tensor",
       [](Json& j) {
         for (auto it = j["tensors"].begin(); it != j["tensors"].end(); ++it) {
           if ((*it)["name"] == "encoder.layers.1.linear2.bias") {
             j["tensors"].erase(it);
             break;
           }
         }
       },
       m + "PX-9 bundle is missing tensor encoder.layers.1.linear2.bias"},
      {"a layer more", [](Json& j) { j["architecture"]["n_layers"] = 4; },
       m + "PX-9 bundle is missing tensor encoder.layers.3.self_attn.in_proj_weight"},
      {"short tensor",
       [](Json& j) {
         j["tensors"][3]["shape"] = {384, 100};
         j["tensors"][3]["nbytes"] = 384 * 100 * 4;
       },
       m + "PX-9 bundle tensor encoder.layers.0.self_attn.in_proj_weight has 38400 element(s) where its role needs at "
           "least 49152"},
      {"marker rows",
       [](Json& j) {
         j["tensors"][0]["shape"] = {7295};
         j["tensors"][0]["nbytes"] = 7295 * 4;
       },
       m + "PX-9 bundle tensor marker_emb.weight has 7295 element(s), not whole rows of d_model 128"},
  };
  for (const Case& c : cases) {
    const Px9BundleLoad l = load_edited(c.edit);
    ASSERT_TRUE(l.ok()) << c.what << ": " << l.error;
    EXPECT_EQ(model_error_of([&] { (void)build_px9_encoder(*l.bundle); }), c.text) << c.what;
  }
}

TEST(Px9Encoder, EncodeRefusals) {
  const Px9Encoder enc = build_px9_encoder(stored());
  const std::vector<float> ten(10, 0.0f);
  const std::string m = "Model error: ";
  EXPECT_EQ(model_error_of([&] { (void)encode_cells(enc, {}, ten); }),
            m + "no tokenizable channels resolved for this sample — nothing for the model to read");
  EXPECT_EQ(model_error_of([&] { (void)encode_cells(enc, {}, {}); }),
            m + "no tokenizable channels resolved for this sample — nothing for the model to read");
  const std::vector<std::uint64_t> three{1, 2, 3};
  EXPECT_EQ(model_error_of([&] { (void)encode_cells(enc, three, ten); }),
            m + "value buffer length 10 is not a multiple of the 3-token set");
  const std::vector<std::uint64_t> bad{3, 57, 99};
  EXPECT_EQ(model_error_of([&] { (void)encode_cells(enc, bad, std::vector<float>(3, 0.0f)); }),
            m + "token index 57 is outside the 57-entry marker vocabulary");
  const std::vector<std::uint64_t> last{56};
  EXPECT_EQ(encode_cells(enc, last, std::vector<float>(2, 1.0f)).size(), 256u);
  EXPECT_TRUE(encode_cells(enc, three, {}).empty());
}

TEST(Px9Encoder, WorkSplit) {
  struct Case {
    std::size_t cells, processors, chunk, threads;
  };
  const Case cases[] = {
      {10001, 8, 1250, 9}, {2049, 2, 1024, 3},     {1024, 16, 1024, 0}, {1025, 16, 1024, 2},
      {0, 8, 1024, 0},     {100000, 1, 100000, 0}, {8200, 8, 1025, 8},  {8199, 8, 1024, 9},
  };
  for (const Case& c : cases) {
    const EncoderWorkSplit s = encoder_work_split(c.cells, c.processors);
    EXPECT_EQ(s.chunk, c.chunk) << c.cells << " on " << c.processors;
    EXPECT_EQ(s.threads, c.threads) << c.cells << " on " << c.processors;
  }
}

TEST(Px9Encoder, EqualCellsGiveEqualBitsAcrossBlocksChunksAndThreads) {
  const Px9Encoder enc = build_px9_encoder(stored());
  const std::vector<std::uint64_t> ids{39, 52, 18, 19, 30, 11, 56};
  const std::size_t n = ids.size(), cells = 3001, d = 128;
  std::vector<float> values(cells * n);
  for (std::size_t c = 0; c < cells; ++c) {
    for (std::size_t i = 0; i < n; ++i) values[c * n + i] = static_cast<float>((c % 5) * 7 + i) * 0.25f - 3.0f;
  }
  const std::vector<float> one = encode_cells(enc, ids, values, 1);
  for (std::size_t p : {2u, 3u, 8u}) EXPECT_TRUE(same_bits(one, encode_cells(enc, ids, values, p))) << p;
  // Cell c and c+5 hold the same values; they fall into different blocks and chunks.
  for (std::size_t c : {0u, 31u, 1023u, 1500u, 2995u}) {
    EXPECT_EQ(std::memcmp(&one[c * d], &one[(c + 5) * d], d * sizeof(float)), 0) << c;
  }
  // As background work, with its helpers stepping aside for a foreground
  // loop part of the way, the bits are the same.
  std::atomic<bool> release{false};
  std::thread foreground([&] {
    parallel_for(1, 1, [&](std::size_t, std::size_t) {
      while (!release.load()) std::this_thread::yield();
    });
  });
  while (!foreground_loops_running()) std::this_thread::yield();
  const std::vector<float> stepped_aside = run_in_background([&] { return encode_cells(enc, ids, values, 8); });
  release = true;
  foreground.join();
  EXPECT_TRUE(same_bits(one, stepped_aside));
  // Alone, a cell gives the same bits as within a long run.
  const std::vector<float> alone = encode_cells(enc, ids, std::span<const float>(values).subspan(2996 * n, n), 1);
  EXPECT_EQ(std::memcmp(alone.data(), &one[2996 * d], d * sizeof(float)), 0);
}

TEST(Px9Encoder, TokensCarryNoPosition) {
  const Px9Encoder enc = build_px9_encoder(stored());
  const std::vector<std::uint64_t> ids{39, 52, 18, 19}, swapped{19, 18, 52, 39};
  const std::vector<float> v{1.5f, -2.0f, 0.25f, 4.0f}, vs{4.0f, 0.25f, -2.0f, 1.5f};
  const std::vector<float> a = encode_cells(enc, ids, v), b = encode_cells(enc, swapped, vs);
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-5f * std::max(1.0f, std::fabs(a[k])));
}

TEST(Px9Encoder, LayerNormUsesBiasedVariance) {
  const float in[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  float out[4];
  const float w[4] = {1, 1, 1, 1}, b[4] = {0, 0, 0, 0};
  layer_norm_rows(in, out, 1, 4, 0.0f, w, b);
  // mean 2.5, biased variance 1.25
  const float r = 1.0f / std::sqrt(1.25f);
  EXPECT_FLOAT_EQ(out[0], -1.5f * r);
  EXPECT_FLOAT_EQ(out[3], 1.5f * r);
}

TEST(Px9Kernels, GeluOfBothPathsMatchesDoubleErf) {
  std::vector<float> xs;
  for (int i = -200; i <= 200; ++i) xs.push_back(static_cast<float>(i) * 0.05f);
  xs.push_back(1e-30f);
  xs.push_back(-40.0f);
  for (const Px9Kernels* k : px9_available_kernels()) {
    for (std::size_t len : {xs.size(), std::size_t{3}}) {
      std::vector<float> y(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(len));
      k->gelu(y.data(), y.size());
      for (std::size_t i = 0; i < len; ++i) {
        EXPECT_NEAR(y[i], gelu_exact(xs[i]), 2e-7f * std::max(1.0f, std::fabs(xs[i]))) << k->name << " at " << xs[i];
      }
    }
  }
}

// The vector error function sums a series near zero and hands larger
// arguments to std::erf; on a dense grid across the switch every output
// stays within one float step of the scalar GELU.
TEST(Px9Kernels, GeluWithinOneStepOfScalarOnADenseGrid) {
  std::vector<float> xs;
  for (int i = -300000; i <= 300000; ++i) xs.push_back(static_cast<float>(i) * 2e-5f);
  for (const Px9Kernels* k : px9_available_kernels()) {
    std::vector<float> y = xs;
    k->gelu(y.data(), y.size());
    std::size_t off = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const float want = gelu_exact(xs[i]);
      const bool near = y[i] == want || y[i] == std::nextafter(want, 1e30f) || y[i] == std::nextafter(want, -1e30f);
      if (!near && off++ < 5) ADD_FAILURE() << k->name << " at " << xs[i] << ": " << y[i] << " vs " << want;
    }
  }
}

// Near zero and in both tails the vector GELU takes its float rounding only
// where it is certain, so it gives the scalar's bits there, also when other
// lanes of the same vectors take the series (every seventh value here).
TEST(Px9Kernels, GeluGivesTheScalarBitsNearZeroAndInTheTails) {
  std::vector<float> exact;
  for (int i = -25000; i <= 25000; ++i) exact.push_back(static_cast<float>(i) * 1e-4f);
  for (int i = 0; i <= 3000; ++i) exact.push_back(-8.5f - static_cast<float>(i) * 0.01f);
  for (int i = 0; i <= 3000; ++i) exact.push_back(6.0f + static_cast<float>(i) * 0.03f);
  for (float edge : {2.5f, -2.5f, -8.5f, 6.0f}) {
    exact.push_back(edge);
    exact.push_back(std::nextafter(edge, 0.0f));
    exact.push_back(std::nextafter(edge, edge * 2.0f));
  }
  exact.push_back(1e-30f);
  exact.push_back(-1e-30f);
  exact.push_back(std::numeric_limits<float>::infinity());
  std::vector<float> xs;
  std::vector<bool> series;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    if (i % 7 == 3) {
      xs.push_back(-3.1f - static_cast<float>(i % 50) * 0.05f);
      series.push_back(true);
    }
    xs.push_back(exact[i]);
    series.push_back(false);
  }
  for (const Px9Kernels* k : px9_available_kernels()) {
    std::vector<float> y = xs;
    k->gelu(y.data(), y.size());
    std::size_t off = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const float want = gelu_exact(xs[i]);
      const bool ok = series[i] ? std::fabs(y[i] - want) <= std::fabs(std::nextafter(want, 0.0f) - want) * 1.01f
                                : std::memcmp(&y[i], &want, sizeof(float)) == 0;
      if (!ok && off++ < 5) ADD_FAILURE() << k->name << " at " << xs[i] << ": " << y[i] << " vs " << want;
    }
  }
}

// The folded attention gives a query's weights over the keys, so with r = 1
// they reproduce the attention's weighted values, and the per-head term is
// the weighted sum of rv. Eleven cells: one full group of eight lanes and a
// short one; five tokens.
TEST(Px9Kernels, FoldedAttentionWeightsReproduceTheAttention) {
  const std::size_t cells = 11, n = 5, d = 128, heads = 4, hd = d / heads, ldc = heads * (n + 1);
  std::vector<float> proj(cells * n * 3 * d), r(cells * n, 1.0f), rv(cells * n);
  for (std::size_t i = 0; i < proj.size(); ++i) proj[i] = std::sin(static_cast<float>(i) * 0.37f) * 1.5f;
  for (std::size_t i = 0; i < rv.size(); ++i) rv[i] = static_cast<float>(i % 7) - 2.5f;
  for (const Px9Kernels* k : px9_available_kernels()) {
    SCOPED_TRACE(k->name);
    std::vector<float> w(n * n), attn(cells * n * d), coef(cells * n * ldc, -1.0f);
    k->attention(proj.data(), cells, n, d, heads, w.data(), attn.data());
    k->attention_fold(proj.data(), cells, n, d, heads, r.data(), rv.data(), w.data(), coef.data());
    for (std::size_t c = 0; c < cells; ++c) {
      for (std::size_t i = 0; i < n; ++i) {
        const float* cr = coef.data() + (c * n + i) * ldc;
        for (std::size_t t = 0; t < heads; ++t) {
          double alpha = 0.0;
          for (std::size_t j = 0; j < n; ++j) alpha += cr[heads + t * n + j] * rv[c * n + j];
          EXPECT_NEAR(cr[t], alpha, 1e-5) << c << " " << i << " " << t;
          for (std::size_t u = 0; u < hd; ++u) {
            double want = 0.0;
            for (std::size_t j = 0; j < n; ++j)
              want += cr[heads + t * n + j] * proj[(c * n + j) * 3 * d + 2 * d + t * hd + u];
            EXPECT_NEAR(attn[(c * n + i) * d + t * hd + u], want, 1e-5) << c << " " << i << " " << t << " " << u;
          }
        }
      }
    }
  }
}

TEST(Px9Kernels, FusedKernelsMatchTheirSteps) {
  const std::size_t rows = 7, width = 128;
  std::vector<float> x(rows * width), add(rows * width), w(width), b(width);
  for (std::size_t i = 0; i < x.size(); ++i) {
    x[i] = std::sin(static_cast<float>(i) * 0.3f) * 3.0f;
    add[i] = std::cos(static_cast<float>(i) * 0.7f);
  }
  for (std::size_t k = 0; k < width; ++k) {
    w[k] = 0.5f + static_cast<float>(k) / 128.0f;
    b[k] = static_cast<float>(k % 5) * 0.1f;
  }
  std::vector<float> summed(x.size()), want(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) summed[i] = x[i] + add[i];
  layer_norm_rows(summed.data(), want.data(), rows, width, 1e-5f, w, b);
  std::vector<float> weight(40 * width), bias(40);
  for (std::size_t i = 0; i < weight.size(); ++i) weight[i] = std::sin(static_cast<float>(i) * 0.11f) * 0.2f;
  for (std::size_t i = 0; i < bias.size(); ++i) bias[i] = static_cast<float>(i) * 0.01f - 0.2f;
  const PackedLinear p = pack_linear(weight, bias, 40, width);
  for (const Px9Kernels* k : px9_available_kernels()) {
    SCOPED_TRACE(k->name);
    for (const bool with_add : {true, false}) {
      std::vector<float> xx = x, out(x.size());
      k->add_layer_norm(xx.data(), with_add ? add.data() : nullptr, out.data(), rows, width, 1e-5f, w.data(), b.data());
      std::vector<float> plain(x.size());
      layer_norm_rows(x.data(), plain.data(), rows, width, 1e-5f, w, b);
      for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(xx[i], with_add ? summed[i] : x[i]) << i;
        EXPECT_NEAR(out[i], with_add ? want[i] : plain[i], 2e-6f) << i;
      }
    }
    std::vector<float> lin(rows * 40), fused(rows * 40);
    k->linear(want.data(), rows, p, lin.data(), 40);
    k->linear_gelu(want.data(), rows, p, fused.data(), 40);
    for (std::size_t i = 0; i < lin.size(); ++i)
      EXPECT_NEAR(fused[i], gelu_exact(lin[i]), 2e-7f * std::max(1.0f, std::fabs(lin[i]))) << i;
  }
}

}  // namespace
}  // namespace qv
