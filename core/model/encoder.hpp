// The PX-9 encoder: every cell (one token per resolved channel, carrying the
// marker id and the cell's value) becomes one d_model-wide embedding through
// pre-normalised transformer layers and a mean over the tokens.
//
// Built once per prediction run from the process's bundle; encode_cells cuts
// the cells into chunks of at least 1,024 computed on short-lived threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/bundle.hpp"
#include "core/model/px9_kernels.hpp"

namespace qv {

struct EncoderLayer {
  std::span<const float> in_proj_weight, in_proj_bias, out_proj_weight, out_proj_bias;
  std::span<const float> linear1_weight, linear1_bias, linear2_weight, linear2_bias;
  std::span<const float> norm1_weight, norm1_bias, norm2_weight, norm2_bias;
  // The four dense layers, packed for the kernels.
  PackedLinear in_proj, out_proj, linear1, linear2;
};

struct Px9Encoder {
  std::vector<EncoderLayer> layers;
  std::span<const float> marker_embedding;  // V x d
  std::span<const float> value_weight;      // d
  std::span<const float> value_bias;        // d
  std::size_t d_model = 0;
  std::size_t n_heads = 0;
  std::size_t head_dim = 0;
  std::size_t ff = 0;
  float layer_norm_eps = 0.0f;
  const Px9Kernels* kernels = nullptr;
};

// Checks the architecture and fetches every tensor; a Model error otherwise.
Px9Encoder build_px9_encoder(const Px9Bundle& bundle, const Px9Kernels& kernels = px9_kernels());

// Embeddings of all cells (values.size() / tokens.size() of them), cells x d.
std::vector<float> encode_cells(const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                                std::span<const float> values);
// The same with a given processor count (0: ask the platform).
std::vector<float> encode_cells(const Px9Encoder& enc, std::span<const std::uint64_t> tokens,
                                std::span<const float> values, std::size_t processors);

struct EncoderWorkSplit {
  std::size_t chunk = 0;    // cells per chunk (the last may hold fewer)
  std::size_t threads = 0;  // 0: everything on the calling thread
};
EncoderWorkSplit encoder_work_split(std::size_t cells, std::size_t processors);

// The first layer's normalised projection of one token set, in closed form.
struct FirstLayerProjection {
  std::vector<float> a, c;   // 3d each
  std::vector<float> b;      // per token, 3d
  std::vector<double> h, j;  // per token
  double g = 0.0;
  // The attention's values and output projection in one: a query's output
  // is this layer applied to its folded attention weights.
  std::vector<float> fold_weight, fold_bias;
  PackedLinear fold;
};

// Working memory of one worker, sized on first use and then reused.
struct EncoderScratch {
  FirstLayerProjection first;
  std::vector<float> x, h, proj, attn, out, ffh;
  std::vector<float> r, rv, coef;  // the first layer's per-token scales and folded weights
  std::vector<float> weights;      // n x n attention weights of one cell and head
  std::vector<float> pooled;       // per cell: the last layer's mean hidden values
};

// Cells of one chunk: values hold whole cells of n, embeddings the same cells of d.
void encode_chunk(const Px9Encoder& enc, std::span<const std::uint64_t> tokens, std::span<const float> values,
                  std::span<float> embeddings, std::size_t n, EncoderScratch& scratch);

// Normalises each row of `width` numbers (biased variance) into out.
void layer_norm_rows(const float* in, float* out, std::size_t rows, std::size_t width, float eps,
                     std::span<const float> weight, std::span<const float> bias);

// GELU(z) = z * 0.5 * (1 + erf(z / sqrt 2)), erf in double; one value.
float gelu_exact(float z);

}  // namespace qv
