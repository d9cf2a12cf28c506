// The two inner kernels of the PX-9 network: a dense layer over many rows at
// once (weights packed once, column-major in 16-wide panels) and the exact
// GELU with its error function in double precision.
//
// px9_kernels() picks, once per process, an AVX2+FMA version when the CPU has
// it and the portable one otherwise (the AVX2 GELU gives the scalar's bits for
// |z| <= 2.5, z <= -8.5 and z >= 6, and within one float step elsewhere); the
// same choice serves every block, so equal inputs give equal bits within a
// process.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace qv {

// A dense layer's weight, transposed for the kernels: w[k * n_padded + n] is
// the weight of output n for input k; columns N..n_padded-1 are zero.
struct PackedLinear {
  std::vector<float> w;
  const float* bias = nullptr;  // N values, borrowed
  std::size_t inputs = 0;       // K
  std::size_t outputs = 0;      // N
  std::size_t n_padded = 0;     // N rounded up to 16
};

// `weight` is N x K row-major (one row per output); reads N*K and N values.
PackedLinear pack_linear(std::span<const float> weight, std::span<const float> bias, std::size_t outputs,
                         std::size_t inputs);

struct Px9Kernels {
  const char* name;
  // out[m * ldo + n] = (sum over k ascending of in[m * K + k] * W[n][k]) + bias[n]
  // for m < rows, n < N. Each output depends only on its own row.
  void (*linear)(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo);
  // x[i] = x[i] * 0.5 * (1 + erf(x[i] / sqrt 2)), erf and the division in double.
  void (*gelu)(float* x, std::size_t count);
  // Self-attention within each of `cells` cells: proj holds n rows of 3d
  // (queries, keys, values) per cell; out gets n rows of d per cell; w is
  // n x n scratch. A cell's outputs depend only on its own rows.
  void (*attention)(const float* proj, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads, float* w,
                    float* out);
  // The first layer's attention weights folded with its values: per cell c,
  // query i and head t, coef[(c·n + i)·ldc + t] = sum over keys j of
  // w_tij·rv[c·n + j] and coef[(c·n + i)·ldc + H + t·n + j] = w_tij·r[c·n + j],
  // ldc = H·(n + 1). Only the queries and keys of proj are read.
  void (*attention_fold)(const float* proj, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads,
                         const float* r, const float* rv, float* w, float* coef);
  // x[r] = x[r] + add[r] when add is given, then out[r] = the layer
  // normalisation of x[r] (biased variance), for rows of `width`.
  void (*add_layer_norm)(float* x, const float* add, float* out, std::size_t rows, std::size_t width, float eps,
                         const float* weight, const float* bias);
  // linear followed by the exact GELU of each output.
  void (*linear_gelu)(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo);
};

const Px9Kernels& px9_portable_kernels();
const Px9Kernels& px9_kernels();
// Every version this CPU can run, the portable one first.
std::vector<const Px9Kernels*> px9_available_kernels();

}  // namespace qv
