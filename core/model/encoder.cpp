/*
 * Turns each cell's token values into one embedding with a pre-norm transformer, on the calling
 * thread or on several. build_px9_encoder validates the architecture and packs the weights once;
 * encode_cells then checks its input, shares out the cells and has encode_chunk do the arithmetic.
 * Workers share the encoder read-only, keep their own scratch and write separate ranges of one
 * output buffer. In a chunk the first layer runs from constants prepared for the token set, later
 * layers use the general kernels, and each residual waits for the normalisation that reads it. The
 * encoder keeps spans, so the bundle's tensor storage must outlive it.
 */
#include "core/model/encoder.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <thread>

#include "core/error.hpp"
#include "core/parallel.hpp"
#include "core/vector_clones.hpp"

namespace qv {

namespace {

constexpr std::size_t kMinChunk = 1024;
constexpr std::size_t kBlockCells = 16;

std::string quoted(const std::string& s) { return Json(s).dump(); }

// Only a tensor that is too short is an error. A longer one is cut to the length asked for, so the
// spans stored in the encoder have exactly the size their role implies.
std::span<const float> fetch(const Px9Bundle& b, const std::string& name, std::size_t at_least) {
  std::span<const float> v = b.tensor(name);
  if (v.size() < at_least) {
    throw CoreError::model("PX-9 bundle tensor " + name + " has " + std::to_string(v.size()) +
                           " element(s) where its role needs at least " + std::to_string(at_least));
  }
  return v.first(at_least);
}

}  // namespace

// The erf term is computed in double and rounded to float once, before the product. For z = 1 erf
// gives about 0.6827, one_plus is 1.6827 and the result is about 0.8413.
float gelu_exact(float z) {
  const float one_plus = static_cast<float>(1.0 + std::erf(static_cast<double>(z) / M_SQRT2));
  return z * 0.5f * one_plus;
}

Px9Encoder build_px9_encoder(const Px9Bundle& bundle, const Px9Kernels& kernels) {
  const Architecture& a = bundle.manifest.architecture;
  if (a.activation != "gelu_exact") {
    throw CoreError::model("bundle declares activation " + quoted(a.activation) +
                           "; this build implements the exact erf gelu only (the tanh approximation differs by ~1e-3)");
  }
  if (!a.norm_first) throw CoreError::model("bundle declares post-LN (norm_first=false); this build implements pre-LN");
  if (a.final_encoder_norm) throw CoreError::model("bundle declares a final encoder norm; the trained model has none");
  if (a.pooling != "mean_over_tokens") {
    throw CoreError::model("bundle declares pooling " + quoted(a.pooling) + "; this build implements mean_over_tokens");
  }
  // The zero test has to come first, because the modulo would otherwise divide by zero. A d_model
  // of 0 passes this check, since 0 % n is 0, and is caught by the next one.
  if (a.n_heads == 0 || a.d_model % a.n_heads != 0) {
    throw CoreError::model("d_model " + std::to_string(a.d_model) + " is not divisible by n_heads " +
                           std::to_string(a.n_heads));
  }
  if (a.d_model == 0) throw CoreError::model("bundle declares d_model 0");
  // At the limit the largest product, 3 * d * d, is 3 * 2^40, which fits a 64-bit size.
  constexpr std::uint64_t kLimit = 1u << 20;  // keeps every size product below overflow
  if (a.d_model > kLimit || a.ff > kLimit) {
    throw CoreError::model("bundle declares d_model " + std::to_string(a.d_model) + " and ff " + std::to_string(a.ff) +
                           "; this build supports widths up to " + std::to_string(kLimit));
  }
  const std::size_t d = a.d_model, f = a.ff;
  Px9Encoder e;
  e.d_model = d;
  e.n_heads = a.n_heads;
  e.head_dim = d / a.n_heads;
  e.kernels = &kernels;
  // Only the reservation is capped, so a huge declared layer count cannot demand a huge allocation
  // before a single tensor has been looked up. The loop still goes through the declared count.
  e.layers.reserve(std::min<std::uint64_t>(a.n_layers, 1024));
  for (std::uint64_t i = 0; i < a.n_layers; ++i) {
    const std::string p = "encoder.layers." + std::to_string(i) + ".";
    EncoderLayer L;
    L.in_proj_weight = fetch(bundle, p + "self_attn.in_proj_weight", 3 * d * d);
    L.in_proj_bias = fetch(bundle, p + "self_attn.in_proj_bias", 3 * d);
    L.out_proj_weight = fetch(bundle, p + "self_attn.out_proj.weight", d * d);
    L.out_proj_bias = fetch(bundle, p + "self_attn.out_proj.bias", d);
    L.linear1_weight = fetch(bundle, p + "linear1.weight", f * d);
    L.linear1_bias = fetch(bundle, p + "linear1.bias", f);
    L.linear2_weight = fetch(bundle, p + "linear2.weight", d * f);
    L.linear2_bias = fetch(bundle, p + "linear2.bias", d);
    L.norm1_weight = fetch(bundle, p + "norm1.weight", d);
    L.norm1_bias = fetch(bundle, p + "norm1.bias", d);
    L.norm2_weight = fetch(bundle, p + "norm2.weight", d);
    L.norm2_bias = fetch(bundle, p + "norm2.bias", d);
    e.layers.push_back(std::move(L));
  }
  e.marker_embedding = bundle.tensor("marker_emb.weight");
  // The vocabulary size is not declared here: encode_cells derives it as size / d, which is only
  // meaningful for whole rows. With d = 128, 5,120 elements are 40 markers.
  if (e.marker_embedding.size() % d != 0) {
    throw CoreError::model("PX-9 bundle tensor marker_emb.weight has " + std::to_string(e.marker_embedding.size()) +
                           " element(s), not whole rows of d_model " + std::to_string(d));
  }
  e.value_weight = fetch(bundle, "val_proj.weight", d);
  e.value_bias = fetch(bundle, "val_proj.bias", d);
  e.ff = f;
  e.layer_norm_eps = a.layer_norm_eps;
  // Packing is the one copy of the weights a run makes: the kernels read
  // 16-wide column panels.
  for (EncoderLayer& L : e.layers) {
    // One product yields queries, keys and values side by side: of the 3d outputs, the first 2d
    // are queries and keys, and the values start at 2d.
    L.in_proj = pack_linear(L.in_proj_weight, L.in_proj_bias, 3 * d, d);
    L.out_proj = pack_linear(L.out_proj_weight, L.out_proj_bias, d, d);
    L.linear1 = pack_linear(L.linear1_weight, L.linear1_bias, f, d);
    L.linear2 = pack_linear(L.linear2_weight, L.linear2_bias, d, f);
  }
  return e;
}

// The mean and variance of a row are finished before its first output is written, so out may be
// the same buffer as in. With eps 0, weight 1 and bias 0 the row (1, 3) has mean 2 and variance 1
// and becomes (-1, 1). A constant row gives the bias alone, as eps keeps the square root above
// zero.
void layer_norm_rows(const float* in, float* out, std::size_t rows, std::size_t width, float eps,
                     std::span<const float> weight, std::span<const float> bias) {
  const float w = static_cast<float>(width);
  for (std::size_t r = 0; r < rows; ++r) {
    const float* x = in + r * width;
    float* y = out + r * width;
    float sum = 0.0f;
    for (std::size_t k = 0; k < width; ++k) sum += x[k];
    const float mean = sum / w;
    float sq = 0.0f;
    for (std::size_t k = 0; k < width; ++k) {
      const float c = x[k] - mean;
      sq += c * c;
    }
    const float var = sq / w;
    const float rs = 1.0f / std::sqrt(var + eps);
    for (std::size_t k = 0; k < width; ++k) y[k] = (x[k] - mean) * rs * weight[k] + bias[k];
  }
}

namespace {

// Row operations of the encoder's own loops, one element at a time in the
// order written (no sums are reordered).
QV_VECTOR_CLONES
void embed_row(const float* __restrict w, float v, const float* __restrict e, const float* __restrict b,
               float* __restrict y, std::size_t d) {
  for (std::size_t k = 0; k < d; ++k) y[k] = (w[k] * v + e[k]) + b[k];
}

// One token's row of the closed form described below. a is shared by all tokens and b belongs to
// the token's marker; c stays outside the scale r because the bias terms are added after the
// normalisation.
QV_VECTOR_CLONES
void project_row(float r, float v, const float* __restrict a, const float* __restrict b, const float* __restrict c,
                 float* __restrict p, std::size_t m) {
  for (std::size_t k = 0; k < m; ++k) p[k] = r * (v * a[k] + b[k]) + c[k];
}

QV_VECTOR_CLONES
void add_row(float* __restrict y, const float* __restrict x, std::size_t d) {
  for (std::size_t k = 0; k < d; ++k) y[k] = y[k] + x[k];
}

QV_VECTOR_CLONES
void scale_row(float* __restrict y, float f, std::size_t d) {
  for (std::size_t k = 0; k < d; ++k) y[k] *= f;
}

// A first-layer token is v·g + c (g the value weight, c its marker's
// embedding plus the value bias), so its normalised projection is
//   r(v)·(v·A + B) + C,   r(v) = 1 / sqrt((v²·G + 2v·H + J) / d + eps),
// with A = W(g'∘γ), B = W(c'∘γ), C = Wβ + bias, G = |g'|², H = g'·c',
// J = |c'|² (primes: minus the mean over the width). The constants are
// summed in double once per chunk; each cell then costs a few operations per
// output instead of a 3d x d product.
void first_layer_projection(const Px9Encoder& enc, std::span<const std::uint64_t> tokens, FirstLayerProjection& f) {
  const std::size_t d = enc.d_model, n = tokens.size(), rows = 3 * d;
  const EncoderLayer& L = enc.layers.front();
  // assign clears as well as resizes, so scratch that last served another token count leaves
  // nothing behind.
  f.a.assign(rows, 0.0f);
  f.c.assign(rows, 0.0f);
  f.b.assign(n * rows, 0.0f);
  f.h.assign(n, 0.0);
  f.j.assign(n, 0.0);
  std::vector<double> g(d), c(d);
  double gm = 0.0;
  for (std::size_t k = 0; k < d; ++k) gm += enc.value_weight[k];
  gm /= static_cast<double>(d);
  f.g = 0.0;
  for (std::size_t k = 0; k < d; ++k) {
    g[k] = enc.value_weight[k] - gm;
    f.g += g[k] * g[k];
  }
  // A and C do not depend on the marker, so they are computed once for the token set. Only B, H
  // and J are repeated for each token below.
  for (std::size_t r = 0; r < rows; ++r) {
    const float* w = L.in_proj_weight.data() + r * d;
    double a = 0.0, cc = L.in_proj_bias[r];
    for (std::size_t k = 0; k < d; ++k) {
      a += static_cast<double>(w[k]) * g[k] * L.norm1_weight[k];
      cc += static_cast<double>(w[k]) * L.norm1_bias[k];
    }
    f.a[r] = static_cast<float>(a);
    f.c[r] = static_cast<float>(cc);
  }
  // The value bias is added to the embedding before centring, because it shifts the token
  // independently of the cell's value. That makes c' a constant of the marker.
  for (std::size_t i = 0; i < n; ++i) {
    const float* e = enc.marker_embedding.data() + tokens[i] * d;
    double cm = 0.0;
    for (std::size_t k = 0; k < d; ++k) cm += static_cast<double>(e[k]) + enc.value_bias[k];
    cm /= static_cast<double>(d);
    double h = 0.0, j = 0.0;
    for (std::size_t k = 0; k < d; ++k) {
      c[k] = static_cast<double>(e[k]) + enc.value_bias[k] - cm;
      h += g[k] * c[k];
      j += c[k] * c[k];
    }
    f.h[i] = h;
    f.j[i] = j;
    for (std::size_t r = 0; r < rows; ++r) {
      const float* w = L.in_proj_weight.data() + r * d;
      double b = 0.0;
      for (std::size_t k = 0; k < d; ++k) b += static_cast<double>(w[k]) * c[k] * L.norm1_weight[k];
      f.b[i * rows + r] = static_cast<float>(b);
    }
  }
  // A query's values part is sum_j w_j·(r_j·(v_j·A + B_j) + C) for each head:
  // with the output projection W applied, the columns W·A per head (taking
  // sum_j w_j·r_j·v_j), W·B_j per head and key (taking w_j·r_j), and the bias
  // W·C + b, the weights summing to 1.
  const std::size_t heads = enc.n_heads, hd = enc.head_dim, ldc = heads * (n + 1);
  const float* wo = L.out_proj_weight.data();
  // Columns 0 to heads - 1 hold W·A for each head, then come n columns per head for W·B. With 2
  // heads and 3 tokens there are 8 columns, and head 1 with key 2 is column 2 + 3 + 2 = 7. The
  // coefficients attention_fold writes must follow the same layout.
  f.fold_weight.assign(d * ldc, 0.0f);
  f.fold_bias.assign(d, 0.0f);
  for (std::size_t k = 0; k < d; ++k) {
    const float* wr = wo + k * d;
    double bias = L.out_proj_bias[k];
    for (std::size_t m = 0; m < d; ++m) bias += static_cast<double>(wr[m]) * f.c[2 * d + m];
    f.fold_bias[k] = static_cast<float>(bias);
    for (std::size_t t = 0; t < heads; ++t) {
      double u = 0.0;
      // A head fills only its own hd entries of the concatenated attention output, so the sum
      // covers just those columns of the output weight. Reading past them would mix heads.
      for (std::size_t m = t * hd; m < (t + 1) * hd; ++m) u += static_cast<double>(wr[m]) * f.a[2 * d + m];
      f.fold_weight[k * ldc + t] = static_cast<float>(u);
      for (std::size_t i = 0; i < n; ++i) {
        const float* b = f.b.data() + i * rows + 2 * d;
        double tv = 0.0;
        for (std::size_t m = t * hd; m < (t + 1) * hd; ++m) tv += static_cast<double>(wr[m]) * b[m];
        f.fold_weight[k * ldc + heads + t * n + i] = static_cast<float>(tv);
      }
    }
  }
  f.fold = pack_linear(f.fold_weight, f.fold_bias, d, ldc);
}

// Queries and keys of each token, and its scale r and r·v for the folded values.
void project_first_layer(const FirstLayerProjection& f, const float* values, std::size_t cells, std::size_t n,
                         std::size_t d, float eps, float* proj, float* scale, float* scaled_value) {
  const std::size_t rows = 3 * d;
  const double inv_d = 1.0 / static_cast<double>(d);
  // Values lie cell after cell, so t % n recovers the token's position in the set while t itself
  // addresses the output rows.
  for (std::size_t t = 0; t < cells * n; ++t) {
    const std::size_t i = t % n;
    const double v = values[t];
    // The polynomial is a variance and cannot be negative on paper, but rounding can push it just
    // below zero, and the clamp keeps the square root real. With d = 2, value weights (1, 3) and a
    // constant c, G is 2 and H and J are 0; v = 2 gives 4 * 2 / 2 = 4, the variance of the token
    // directly computed.
    const double var = std::max(0.0, (v * v * f.g + 2.0 * v * f.h[i] + f.j[i]) * inv_d);
    const float r = static_cast<float>(1.0 / std::sqrt(var + static_cast<double>(eps)));
    const float vf = values[t];
    const float* b = f.b.data() + i * rows;
    // Rows keep their 3d stride but only the first 2d entries are written. The values part is left
    // as it was, because its effect travels through scale, scaled_value and the folded layer.
    project_row(r, vf, f.a.data(), b, f.c.data(), proj + t * rows, 2 * d);
    scale[t] = r;
    scaled_value[t] = r * vf;
  }
}

}  // namespace

void encode_chunk(const Px9Encoder& enc, std::span<const std::uint64_t> tokens, std::span<const float> values,
                  std::span<float> embeddings, std::size_t n, EncoderScratch& s) {
  if (n == 0) return;
  const std::size_t d = enc.d_model, ff = enc.ff;
  const std::size_t cells = values.size() / n;
  // A chunk is worked in blocks of up to 16 cells, which bounds the scratch whatever the chunk
  // size: 40 cells run as 16, 16 and 8. With no cells the block is 0 and the loop below does not
  // start.
  const std::size_t block = std::min(kBlockCells, cells);
  const std::size_t rows_max = block * n;
  s.x.resize(rows_max * d);
  s.h.resize(rows_max * d);
  s.proj.resize(rows_max * 3 * d);
  s.attn.resize(rows_max * d);
  s.out.resize(rows_max * d);
  s.ffh.resize(rows_max * ff);
  s.weights.resize(n * n);
  s.pooled.resize(block * ff);
  s.r.resize(rows_max);
  s.rv.resize(rows_max);
  s.coef.resize(rows_max * enc.n_heads * (n + 1));
  const Px9Kernels& K = *enc.kernels;
  const float inv_n = 1.0f / static_cast<float>(n);
  const float eps = enc.layer_norm_eps;
  // The constants depend on the tokens and weights but not on the values, so one computation
  // serves the whole chunk. The guard is needed because the function reads layers.front().
  if (!enc.layers.empty()) first_layer_projection(enc, tokens, s.first);

  for (std::size_t c0 = 0; c0 < cells; c0 += block) {
    const std::size_t bc = std::min(block, cells - c0);
    const std::size_t rows = bc * n;
    float* x = s.x.data();
    // Embed.
    for (std::size_t c = 0; c < bc; ++c) {
      for (std::size_t i = 0; i < n; ++i) {
        const float v = values[(c0 + c) * n + i];
        const float* emb = enc.marker_embedding.data() + tokens[i] * d;
        embed_row(enc.value_weight.data(), v, emb, enc.value_bias.data(), x + (c * n + i) * d, d);
      }
    }
    // The feed-forward output waiting to be added to x: each residual is
    // folded into the normalisation that reads it next.
    const float* pending = nullptr;
    for (std::size_t li = 0; li < enc.layers.size(); ++li) {
      const EncoderLayer& L = enc.layers[li];
      // The first layer has no separate normalisation call: the closed form already contains
      // norm1, and no feed-forward output is pending yet.
      if (li == 0) {
        project_first_layer(s.first, values.data() + c0 * n, bc, n, d, eps, s.proj.data(), s.r.data(), s.rv.data());
        K.attention_fold(s.proj.data(), bc, n, d, enc.n_heads, s.r.data(), s.rv.data(), s.weights.data(),
                         s.coef.data());
        K.linear(s.coef.data(), rows, s.first.fold, s.out.data(), d);
      } else {
        // pending points into s.out, so it has to be added to x here, before the attention output
        // of this layer overwrites that buffer.
        K.add_layer_norm(x, pending, s.h.data(), rows, d, eps, L.norm1_weight.data(), L.norm1_bias.data());
        K.linear(s.h.data(), rows, L.in_proj, s.proj.data(), 3 * d);
        K.attention(s.proj.data(), bc, n, d, enc.n_heads, s.weights.data(), s.attn.data());
        K.linear(s.attn.data(), rows, L.out_proj, s.out.data(), d);
      }
      // The attention residual joins x in the same pass that prepares the feed-forward input in
      // s.h. The order matters, because norm2 must see x with the attention output included.
      K.add_layer_norm(x, s.out.data(), s.h.data(), rows, d, eps, L.norm2_weight.data(), L.norm2_bias.data());
      K.linear_gelu(s.h.data(), rows, L.linear1, s.ffh.data(), ff);
      if (li + 1 < enc.layers.size()) {
        K.linear(s.ffh.data(), rows, L.linear2, s.out.data(), d);
        pending = s.out.data();
        continue;
      }
      // Only the mean over tokens leaves the last layer, and linear2 is
      // linear: it runs once per cell on the mean of the hidden values.
      for (std::size_t c = 0; c < bc; ++c) {
        float* m = s.pooled.data() + c * ff;
        const float* fr = s.ffh.data() + c * n * ff;
        std::copy(fr, fr + ff, m);
        for (std::size_t i = 1; i < n; ++i) add_row(m, fr + i * ff, ff);
        scale_row(m, inv_n, ff);
      }
      // s.out now holds one row per cell instead of one per token. For 16 cells of 20 tokens that
      // is 16 rows through linear2 rather than 320.
      K.linear(s.pooled.data(), bc, L.linear2, s.out.data(), d);
      pending = s.out.data();
    }
    // Pool: the mean of the token states, plus the last layer's pooled
    // feed-forward output (one row per cell).
    for (std::size_t c = 0; c < bc; ++c) {
      float* e = embeddings.data() + (c0 + c) * d;
      const float* xr = x + c * n * d;
      std::copy(xr, xr + d, e);
      for (std::size_t i = 1; i < n; ++i) add_row(e, xr + i * d, d);
      // The scaling comes before the pending row is added, because that row is already a mean over
      // the tokens and would otherwise be divided by n twice.
      scale_row(e, inv_n, d);
      // pending is null only when the encoder has no layers; the embedding is then the plain mean
      // of the embedded tokens.
      if (pending) add_row(e, pending + c * d, d);
    }
  }
}

// Gives each worker an equal share but no less than kMinChunk cells. For 8 processors, 100,000
// cells give chunks of 12,500 and 8 threads; 5,000 cells would give 625 each, so the chunk becomes
// 1,024 and 5 threads suffice; 1,000 cells fit one chunk and stay on the calling thread.
EncoderWorkSplit encoder_work_split(std::size_t cells, std::size_t processors) {
  const std::size_t workers = std::min(std::max<std::size_t>(processors, 1), std::max<std::size_t>(cells, 1));
  const std::size_t per_worker = cells / workers;
  const std::size_t chunk = per_worker >= kMinChunk + 1 ? per_worker : kMinChunk;
  if (workers < 2 || cells <= chunk) return {chunk, 0};
  return {chunk, (cells + chunk - 1) / chunk};
}

std::vector<float> encode_cells(const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                                std::span<const float> values) {
  return encode_cells(enc, tokens, values, 0);
}

std::vector<float> encode_cells(const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                                std::span<const float> values, std::size_t processors) {
  const std::size_t n = tokens.size();
  if (n == 0)
    throw CoreError::model("no tokenizable channels resolved for this sample — nothing for the model to read");
  if (values.size() % n != 0) {
    throw CoreError::model("value buffer length " + std::to_string(values.size()) + " is not a multiple of the " +
                           std::to_string(n) + "-token set");
  }
  const std::size_t cells = values.size() / n;
  const std::size_t d = enc.d_model;
  const std::size_t vocab = d == 0 ? 0 : enc.marker_embedding.size() / d;
  // encode_chunk uses the token as a row number without a check of its own, so an index past the
  // table has to be stopped here.
  for (std::uint64_t t : tokens) {
    if (t >= vocab) {
      throw CoreError::model("token index " + std::to_string(t) + " is outside the " + std::to_string(vocab) +
                             "-entry marker vocabulary");
    }
  }
  std::vector<float> emb(cells * d, 0.0f);
  // hardware_concurrency may return 0 when the platform cannot tell, hence the floor of 1.
  if (processors == 0) processors = std::max(1u, std::thread::hardware_concurrency());
  const EncoderWorkSplit split = encoder_work_split(cells, processors);
  if (split.threads == 0) {
    EncoderScratch s;
    encode_chunk(enc, tokens, values, emb, n, s);
    return emb;
  }
  // Pieces of kMinChunk cells are taken in turn; a cell's embedding does
  // not depend on its piece. Helpers of background work step aside while
  // foreground loops run; the calling thread always goes on.
  const std::size_t pieces = (cells + kMinChunk - 1) / kMinChunk;
  // Workers claim pieces from this counter, so no piece is computed twice and the output ranges do
  // not overlap; emb needs no lock. 5,000 cells make 5 pieces, the last with 904 cells.
  std::atomic<std::size_t> next{0};
  std::mutex failure_mutex;
  std::string failure;
  const bool background = in_background_work();
  auto take_pieces = [&](bool yields) {
    EncoderScratch s;
    for (;;) {
      // The check comes before a piece is claimed. A helper that leaves here therefore abandons no
      // work, and the calling thread picks up the remaining pieces.
      if (yields && foreground_loops_running()) return;
      const std::size_t p = next.fetch_add(1);
      if (p >= pieces) return;
      const std::size_t c0 = p * kMinChunk, cc = std::min(kMinChunk, cells - c0);
      try {
        encode_chunk(enc, tokens, values.subspan(c0 * n, cc * n), std::span<float>(emb).subspan(c0 * d, cc * d), n, s);
      } catch (const std::exception& e) {
        // An exception leaving a thread function would end the process, so it is kept as text. The
        // first message wins, an empty one is replaced because an empty string means success, and
        // moving the counter to the end stops further claims.
        std::lock_guard<std::mutex> g(failure_mutex);
        if (failure.empty()) failure = *e.what() ? e.what() : "encoder worker failed";
        next.store(pieces);
        return;
      }
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(split.threads - 1);
  try {
    for (std::size_t t = 1; t < split.threads; ++t) {
      threads.emplace_back([&take_pieces, background] {
        if (background) lower_thread_priority();
        take_pieces(background);
      });
    }
  } catch (const std::system_error& e) {
    // The helpers already started use locals of this function by reference, and destroying a
    // joinable std::thread terminates the process. They are told to stop and joined before the
    // error is thrown.
    next.store(pieces);
    for (std::thread& t : threads) t.join();
    throw CoreError::model(std::string("could not start an encoder worker thread: ") + e.what());
  }
  // The calling thread is one of the counted workers, which is why only threads - 1 helpers are
  // started. It does not yield, so the pieces get finished even if the helpers step aside.
  take_pieces(false);
  for (std::thread& t : threads) t.join();
  // Reading failure without the mutex is fine after the joins, since no other thread can write it
  // any more.
  if (!failure.empty()) throw CoreError::model("encoder worker failed: " + failure);
  return emb;
}

}  // namespace qv
