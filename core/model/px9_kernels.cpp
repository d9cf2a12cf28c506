/*
 * Holds the numeric kernels of a transformer encoder: dense layers, GELU, multi-head attention,
 * and layer normalization with an optional residual add. Dense kernels read weights that
 * pack_linear has regrouped into panels of 16 outputs; attention kernels read rows of joined
 * queries, keys and values and write either mixed values or folded coefficients. A portable
 * version of each sits beside an AVX2 one, and GELU also has an AVX-512 one. Tables of function
 * pointers tie a set together, and px9_kernels picks one table per process after asking the CPU.
 * Vector code must be reached only through a table chosen that way. The kernels share the constant
 * erf coefficients and, in AVX2 attention, a scratch buffer per thread.
 */
#include "core/model/px9_kernels.hpp"

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

// Declared here rather than through sleef.h, which only declares its 256-bit
// entry points when the whole file is built for AVX.
// Both compilers build the vector kernels: the sanitizer build (clang) checks
// the code that ships, not only the portable kernels.
#if defined(__GNUC__) || defined(__clang__)
#define QV_PX9_VECTOR_KERNELS 1
extern "C" __attribute__((target("avx2,fma"))) __m256d Sleef_erfd4_u10avx2(__m256d);
// SLEEF's u10 suffix means an error bound of 1.0 ULP, so results may differ in the last bits from
// the std::exp and std::erf that the portable kernels call.
extern "C" __attribute__((target("avx2,fma"))) __m256 Sleef_expf8_u10avx2(__m256);
extern "C" __attribute__((target("avx2,fma,avx512f"))) __m512d Sleef_erfd8_u10avx512f(__m512d);
#else
// With 0, the vector section and its tables drop out, and both selectors at the end of the file
// can only yield kPortable.
#define QV_PX9_VECTOR_KERNELS 0
#endif

// Regions whose functions are built for extra instructions: GCC's target
// pragmas, clang's attribute pragma (clang has no GCC target pragma).
#if defined(__clang__)
#define QV_TARGET_BEGIN(isa) \
  _Pragma(QV_TARGET_STR(clang attribute push(__attribute__((target(isa))), apply_to = function)))
#define QV_TARGET_END() _Pragma("clang attribute pop")
#else
#define QV_TARGET_BEGIN(isa) _Pragma("GCC push_options") _Pragma(QV_TARGET_STR(GCC target(isa)))
#define QV_TARGET_END() _Pragma("GCC pop_options")
#endif
#define QV_TARGET_STR(x) #x

namespace qv {

// Transposes the weights from outputs x inputs to inputs x padded outputs, so the 16 weights that
// one input value feeds in a panel lie next to each other. With 20 outputs, n_padded is (20 + 15)
// / 16 * 16 = 32, and the weight of output 17 for input 3 lands at w[3 * 32 + 17].
PackedLinear pack_linear(std::span<const float> weight, std::span<const float> bias, std::size_t outputs,
                         std::size_t inputs) {
  PackedLinear p;
  p.inputs = inputs;
  p.outputs = outputs;
  p.n_padded = (outputs + 15) / 16 * 16;
  // Borrowed, not copied: the bias storage must outlive the PackedLinear. It is also not padded,
  // so readers may take only `outputs` values from it.
  p.bias = bias.data();
  // The zero fill covers the padding columns, which the panel loops read in full blocks of 16 but
  // whose sums are never stored.
  p.w.assign(inputs * p.n_padded, 0.0f);
  for (std::size_t n = 0; n < outputs; ++n) {
    for (std::size_t k = 0; k < inputs; ++k) p.w[k * p.n_padded + n] = weight[n * inputs + k];
  }
  return p;
}

namespace {

// ---- Portable -------------------------------------------------------------

void linear_portable(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  // Input rows are packed K apart, while output rows are ldo apart, so ldo must be at least N.
  // Each output is summed over the inputs in ascending order, with the bias added last; the AVX2
  // tiles keep the same order.
  const std::size_t K = p.inputs, N = p.outputs, NP = p.n_padded;
  float acc[16];
  for (std::size_t m = 0; m < rows; ++m) {
    const float* a = in + m * K;
    for (std::size_t n0 = 0; n0 < N; n0 += 16) {
      for (float& v : acc) v = 0.0f;
      for (std::size_t k = 0; k < K; ++k) {
        const float av = a[k];
        const float* w = p.w.data() + k * NP + n0;
        for (int j = 0; j < 16; ++j) acc[j] = acc[j] + av * w[j];
      }
      // The last panel may be partly padding: with N = 20 the second panel has width 4, and only
      // those four sums are written, so the output needs no room for padded columns.
      const std::size_t width = N - n0 < 16 ? N - n0 : 16;
      for (std::size_t j = 0; j < width; ++j) out[m * ldo + n0 + j] = acc[j] + p.bias[n0 + j];
    }
  }
}

// Exact GELU, z / 2 * (1 + erf(z / sqrt 2)). The erf and the addition stay in double and are
// rounded to float once, before the two float multiplications; the vector versions keep this
// order. For z = 1, erf gives 0.68269, one_plus is 1.68269 and the result is 0.84134.
void gelu_portable(float* x, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const float z = x[i];
    const float one_plus = static_cast<float>(1.0 + std::erf(static_cast<double>(z) / M_SQRT2));
    x[i] = z * 0.5f * one_plus;
  }
}

// With fold (r and rv given), coef gets the folded weights instead of a.
void attention_one_cell(const float* p, std::size_t n, std::size_t d, std::size_t n_heads, float* wbuf, float* a,
                        const float* r = nullptr, const float* rv = nullptr, float* coef = nullptr) {
  // Each token's row in p is 3 * d wide: queries, then keys, then values, each split into n_heads
  // slices of hd. d must be a multiple of n_heads, or the trailing positions are neither read nor
  // written. wbuf needs n * n floats and is overwritten by each head.
  const std::size_t hd = d / n_heads;
  const std::size_t ldc = n_heads * (n + 1);
  const float scale = 1.0f / std::sqrt(static_cast<float>(hd));
  for (std::size_t t = 0; t < n_heads; ++t) {
    // With d = 64 and 4 heads, head 2 reads its query at 32, its key at 96 and its value at 160
    // within the row.
    const std::size_t qo = t * hd, ko = d + t * hd, vo = 2 * d + t * hd;
    for (std::size_t i = 0; i < n; ++i) {
      const float* q = p + i * 3 * d + qo;
      float* w = wbuf + i * n;
      // Subtracting the row's largest score before exp makes the largest term exp(0) = 1. For
      // finite scores the exponentials cannot overflow, and the sum is at least 1, so its
      // reciprocal is finite.
      float mx = -std::numeric_limits<float>::infinity();
      for (std::size_t j = 0; j < n; ++j) {
        const float* kk = p + j * 3 * d + ko;
        float dot = 0.0f;
        for (std::size_t u = 0; u < hd; ++u) dot += q[u] * kk[u];
        w[j] = dot * scale;
        mx = std::max(mx, w[j]);
      }
      float sum = 0.0f;
      for (std::size_t j = 0; j < n; ++j) {
        w[j] = std::exp(w[j] - mx);
        sum += w[j];
      }
      const float inv = 1.0f / sum;
      for (std::size_t j = 0; j < n; ++j) w[j] *= inv;
      if (coef) {
        // A folded row has ldc = n_heads * (n + 1) columns: first one alpha per head, the weights
        // summed against rv, then n weights per head, each scaled by its key's r. With 4 heads and
        // 3 tokens, ldc is 16 and head 2 fills column 2 and columns 10 to 12.
        float* cr = coef + i * ldc;
        float alpha = 0.0f;
        for (std::size_t j = 0; j < n; ++j) alpha += w[j] * rv[j];
        cr[t] = alpha;
        for (std::size_t j = 0; j < n; ++j) cr[n_heads + t * n + j] = w[j] * r[j];
        // The fold caller passes a null `a`, so the value mixing below must be skipped.
        continue;
      }
      float* ar = a + i * d + qo;
      for (std::size_t u = 0; u < hd; ++u) ar[u] = 0.0f;
      for (std::size_t j = 0; j < n; ++j) {
        const float* vv = p + j * 3 * d + vo;
        const float wj = w[j];
        for (std::size_t u = 0; u < hd; ++u) ar[u] += wj * vv[u];
      }
    }
  }
}

void attention_portable(const float* p, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads,
                        float* wbuf, float* a) {
  // One wbuf serves all cells in turn, so concurrent calls need a buffer each.
  for (std::size_t c = 0; c < cells; ++c) attention_one_cell(p + c * n * 3 * d, n, d, n_heads, wbuf, a + c * n * d);
}

void attention_fold_portable(const float* p, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads,
                             const float* r, const float* rv, float* wbuf, float* coef) {
  // coef holds n rows of ldc floats per cell; r and rv hold one float per token per cell and step
  // along with p.
  const std::size_t ldc = n_heads * (n + 1);
  for (std::size_t c = 0; c < cells; ++c) {
    attention_one_cell(p + c * n * 3 * d, n, d, n_heads, wbuf, nullptr, r + c * n, rv + c * n, coef + c * n * ldc);
  }
}

// When `add` is given, the sum is written back into x, so x holds the residual sum afterwards and
// not its old content. out may be x itself, because each element is read for the last time before
// its place is written; a shifted overlap would not work.
void add_layer_norm_portable(float* x, const float* add, float* out, std::size_t rows, std::size_t width, float eps,
                             const float* weight, const float* bias) {
  const float w = static_cast<float>(width);
  for (std::size_t r = 0; r < rows; ++r) {
    float* xr = x + r * width;
    float* y = out + r * width;
    if (add) {
      const float* ar = add + r * width;
      for (std::size_t k = 0; k < width; ++k) xr[k] = xr[k] + ar[k];
    }
    float sum = 0.0f;
    for (std::size_t k = 0; k < width; ++k) sum += xr[k];
    const float mean = sum / w;
    float sq = 0.0f;
    for (std::size_t k = 0; k < width; ++k) {
      const float c = xr[k] - mean;
      sq += c * c;
    }
    // The variance divides by width, not width - 1. A constant row has variance 0, so a positive
    // eps is what keeps the reciprocal finite, and the row comes out as the bias. For the row {1,
    // 3} the mean is 2 and the variance 1, giving about -1 and 1 before weight and bias.
    const float rs = 1.0f / std::sqrt(sq / w + eps);
    for (std::size_t k = 0; k < width; ++k) y[k] = (xr[k] - mean) * rs * weight[k] + bias[k];
  }
}

void linear_gelu_portable(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  linear_portable(in, rows, p, out, ldo);
  // GELU runs row by row over p.outputs values, so any gap between the outputs and ldo stays
  // untouched.
  for (std::size_t m = 0; m < rows; ++m) gelu_portable(out + m * ldo, p.outputs);
}

#if QV_PX9_VECTOR_KERNELS
// ---- AVX2 + FMA -------------------------------------------------------------
// Only functions with internal linkage are built for these instructions.

// erf(x) for -2.5 <= x <= 3 from its Maclaurin series in x^2, summed in
// double (error far under the float rounding of 1 + erf there); other lanes,
// infinities included, take std::erf.
constexpr int kErfTerms = 50;
// Coefficients of erf(x) = x * sum of c[k] * x^(2k), where c[k] = (-1)^k * 2 / sqrt(pi) / (k! *
// (2k + 1)). The first two are 1.128379 and -0.376126.
struct ErfSeries {
  double c[kErfTerms];
  ErfSeries() {
    double factorial = 1.0;
    for (int k = 0; k < kErfTerms; ++k) {
      // Skipping k = 0 leaves the running product at 1, which is 0!.
      if (k > 0) factorial *= k;
      c[k] = (k % 2 ? -1.0 : 1.0) * (2.0 / std::sqrt(M_PI)) / (factorial * (2 * k + 1));
    }
  }
};
// Built before main on every CPU, so outside the target regions below.
const ErfSeries kErf;

// From here to the matching end marker, functions may use AVX2 and FMA whatever the flags of the
// rest of the file. Calling one on a CPU without them faults, so they are entered only through
// tables guarded by the CPU check.
QV_TARGET_BEGIN("avx2,fma")

template <int MR>
inline __attribute__((always_inline)) void tile_avx2(const float* in, std::size_t K, const float* w, std::size_t NP,
                                                     __m256 acc[MR][2]) {
#pragma GCC unroll 8
  // Computes MR rows by 16 outputs, keeping two 8-float accumulators per row in registers across
  // the whole sum over K, with no store in between.
  for (int r = 0; r < MR; ++r) acc[r][0] = acc[r][1] = _mm256_setzero_ps();
  for (std::size_t k = 0; k < K; ++k) {
    // Both loads stay inside the packed weights for the last panel too, because NP is a multiple
    // of 16.
    const __m256 w0 = _mm256_loadu_ps(w + k * NP);
    const __m256 w1 = _mm256_loadu_ps(w + k * NP + 8);
#pragma GCC unroll 8
    for (int r = 0; r < MR; ++r) {
      const __m256 a = _mm256_broadcast_ss(in + static_cast<std::size_t>(r) * K + k);
      // A fused multiply-add rounds once where a separate product and sum round twice, so results
      // can differ from the portable kernel in the last bits.
      acc[r][0] = _mm256_fmadd_ps(a, w0, acc[r][0]);
      acc[r][1] = _mm256_fmadd_ps(a, w1, acc[r][1]);
    }
  }
}

template <int MR>
inline __attribute__((always_inline)) void store_avx2(__m256 acc[MR][2], const float* bias, std::size_t width,
                                                      float* out, std::size_t ldo) {
  // The bias array ends at the real output count, so only `width` values are copied and the rest
  // stay zero; loading 16 directly could read past its end in the last panel.
  alignas(32) float b[16] = {};
  std::memcpy(b, bias, width * sizeof(float));
  const __m256 b0 = _mm256_load_ps(b), b1 = _mm256_load_ps(b + 8);
#pragma GCC unroll 8
  for (int r = 0; r < MR; ++r) {
    const __m256 c0 = _mm256_add_ps(acc[r][0], b0), c1 = _mm256_add_ps(acc[r][1], b1);
    float* o = out + static_cast<std::size_t>(r) * ldo;
    if (width == 16) {
      _mm256_storeu_ps(o, c0);
      _mm256_storeu_ps(o + 8, c1);
    } else {
      // A narrow panel goes through a local buffer, so nothing beyond `width` is written: those
      // places may belong to the next row or lie outside the output.
      alignas(32) float t[16];
      _mm256_store_ps(t, c0);
      _mm256_store_ps(t + 8, c1);
      std::memcpy(o, t, width * sizeof(float));
    }
  }
}

// N vectors at a time, each series split into its even and odd powers of
// x^2, so 2N short chains of multiply-adds overlap instead of one long one.
template <int N>
inline __attribute__((always_inline)) void erf_avx2(__m256d x[N]) {
  __m256d y[N], y2[N], ev[N], od[N];
#pragma GCC unroll 4
  for (int v = 0; v < N; ++v) {
    y[v] = _mm256_mul_pd(x[v], x[v]);
    y2[v] = _mm256_mul_pd(y[v], y[v]);
    // Both chains start at their highest coefficient, c[48] for the even and c[49] for the odd
    // powers of x^2, and step by x^4.
    ev[v] = _mm256_set1_pd(kErf.c[kErfTerms - 2]);
    od[v] = _mm256_set1_pd(kErf.c[kErfTerms - 1]);
  }
  // With an odd count the loop below would end at k = 1, pair the coefficients wrongly and leave
  // out c[0].
  static_assert(kErfTerms % 2 == 0);
#pragma GCC unroll 32
  for (int k = kErfTerms - 4; k >= 0; k -= 2) {
    const __m256d ce = _mm256_set1_pd(kErf.c[k]), co = _mm256_set1_pd(kErf.c[k + 1]);
#pragma GCC unroll 4
    for (int v = 0; v < N; ++v) {
      ev[v] = _mm256_fmadd_pd(ev[v], y2[v], ce);
      od[v] = _mm256_fmadd_pd(od[v], y2[v], co);
    }
  }
#pragma GCC unroll 4
  for (int v = 0; v < N; ++v) {
    // Joins the chains as x * (even + x^2 * odd).
    __m256d e = _mm256_mul_pd(x[v], _mm256_fmadd_pd(od[v], y[v], ev[v]));
    // Below -2.5, 1 + erf is small enough that the series' cancellation
    // would show in its float rounding.
    const int far = _mm256_movemask_pd(_mm256_or_pd(_mm256_cmp_pd(x[v], _mm256_set1_pd(3.0), _CMP_GT_OQ),
                                                    _mm256_cmp_pd(x[v], _mm256_set1_pd(-2.5), _CMP_LT_OQ)));
    // The comparisons are ordered, so a NaN lane is not marked far and keeps the NaN that the
    // series gives it.
    if (far) {
      alignas(32) double xs[4], es[4];
      _mm256_store_pd(xs, x[v]);
      _mm256_store_pd(es, e);
      for (int l = 0; l < 4; ++l) {
        if (far & (1 << l)) es[l] = std::erf(xs[l]);
      }
      e = _mm256_load_pd(es);
    }
    x[v] = e;
  }
}

// Most inputs of the network's GELU lie within 2.5 of zero or far below it.
// Near zero, 1 + erf(z / sqrt 2) is 1 + z·P(z²), P fitted to erf(z / sqrt 2) / z
// on |z| <= 2.5 (relative error of 1 + erf under 5e-14), summed in double.
// Its float rounding is taken only where it is certain: a lane within 1e-12
// of a rounding boundary is redone with std::erf, so each such lane gets the
// scalar GELU's bits. Where erf(z / sqrt 2) is -1 in double (z <= -8.5) the
// scalar's 1 + erf is 0; where 1 + erf rounds to 2 in float (z >= 6), 2.
// Four lanes that hold anything else take the series.
constexpr double kErfOverZ[] = {0.797884560802865,       -0.1329807601337867,    0.019947114019793846,
                                -0.0023746564296918712,  0.0002308693721758929,  -1.8889308059156206e-05,
                                1.3319344311369796e-06,  -8.24505254014531e-08,  4.545732771131404e-09,
                                -2.2557188203841995e-10, 1.011282032770325e-11,  -4.041304013843704e-13,
                                1.3645911820677139e-14,  -3.410591065353307e-16, 4.570093274525508e-18};
// The evaluation in gelu16_avx2 takes exactly seven coefficient pairs plus term 14; another length
// needs another grouping there.
static_assert(sizeof(kErfOverZ) / sizeof(kErfOverZ[0]) == 15);
// At z = 6, 1 + erf falls short of 2 by about 2e-9, far less than the float spacing of about
// 1.2e-7 just below 2. At z = -8.5 it is about 2e-17, too small for erf to differ from -1 in
// double.
constexpr float kNearLimit = 2.5f, kZeroAtOrBelow = -8.5f, kTwoAtOrAbove = 6.0f;
constexpr double kRoundingMargin = 1e-12;
constexpr int kQuarters = 4;

inline __attribute__((always_inline)) __m256d erf_term(int k) { return _mm256_set1_pd(kErfOverZ[k]); }

// Sixteen values in place.
inline __attribute__((always_inline)) void gelu16_avx2(float* p) {
  __m128 z[kQuarters], near[kQuarters], two[kQuarters];
  __m256d zd[kQuarters], acc[kQuarters], w[kQuarters];
  int covered = 0, unsure = 0;
#pragma GCC unroll 4
  for (int v = 0; v < kQuarters; ++v) {
    z[v] = _mm_loadu_ps(p + 4 * v);
    // Clearing the sign bit gives |z|. NaN fails this and the two other ordered comparisons, so
    // its lane stays uncovered and goes to the series.
    near[v] = _mm_cmp_ps(_mm_andnot_ps(_mm_set1_ps(-0.0f), z[v]), _mm_set1_ps(kNearLimit), _CMP_LE_OQ);
    two[v] = _mm_cmp_ps(z[v], _mm_set1_ps(kTwoAtOrAbove), _CMP_GE_OQ);
    const __m128 zero = _mm_cmp_ps(z[v], _mm_set1_ps(kZeroAtOrBelow), _CMP_LE_OQ);
    // Collects one bit per value, four per quarter: quarter 2 owns bits 8 to 11. `unsure` uses the
    // same numbering.
    covered |= _mm_movemask_ps(_mm_or_ps(near[v], _mm_or_ps(two[v], zero))) << (4 * v);
    zd[v] = _mm256_cvtps_pd(z[v]);
    // Lanes outside the near range are replaced below; the bound keeps their sums finite.
    w[v] = _mm256_min_pd(_mm256_mul_pd(zd[v], zd[v]), _mm256_set1_pd(double{kNearLimit} * kNearLimit));
  }
  // Estrin's scheme: four short chains per vector instead of one of 14 steps.
#pragma GCC unroll 4
  for (int v = 0; v < kQuarters; ++v) {
    // The polynomial runs in w = z^2, so w2, w4 and w8 are z^4, z^8 and z^16.
    const __m256d w2 = _mm256_mul_pd(w[v], w[v]);
    const __m256d w4 = _mm256_mul_pd(w2, w2);
    const __m256d w8 = _mm256_mul_pd(w4, w4);
    __m256d pair[7];
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k) pair[k] = _mm256_fmadd_pd(erf_term(2 * k + 1), w[v], erf_term(2 * k));
    const __m256d q0 = _mm256_fmadd_pd(pair[1], w2, pair[0]);
    const __m256d q1 = _mm256_fmadd_pd(pair[3], w2, pair[2]);
    const __m256d q2 = _mm256_fmadd_pd(pair[5], w2, pair[4]);
    // The last group has only three coefficients, 12 to 14, so the lone term takes the place of a
    // pair. The groups then join as (q0 + q1 * w4) + w8 * (q2 + q3 * w4).
    const __m256d q3 = _mm256_fmadd_pd(erf_term(14), w2, pair[6]);
    acc[v] = _mm256_fmadd_pd(_mm256_fmadd_pd(q3, w4, q2), w8, _mm256_fmadd_pd(q1, w4, q0));
  }
#pragma GCC unroll 4
  for (int v = 0; v < kQuarters; ++v) {
    const __m256d o = _mm256_add_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(zd[v], acc[v]));
    // Rounds the value nudged down and up by the margin. If both give the same float, the small
    // polynomial error cannot have changed the rounding and `below` is the answer; if they differ,
    // a near lane is marked unsure.
    const __m128 below = _mm256_cvtpd_ps(_mm256_mul_pd(o, _mm256_set1_pd(1.0 - kRoundingMargin)));
    const __m128 above = _mm256_cvtpd_ps(_mm256_mul_pd(o, _mm256_set1_pd(1.0 + kRoundingMargin)));
    unsure |= _mm_movemask_ps(_mm_and_ps(_mm_cmp_ps(below, above, _CMP_NEQ_UQ), near[v])) << (4 * v);
    // Near lanes take the polynomial's value. The others take 2 where z >= 6 and otherwise 0,
    // which is right for the far negative lanes and a placeholder for uncovered ones.
    const __m128 one_plus = _mm_blendv_ps(_mm_and_ps(two[v], _mm_set1_ps(2.0f)), below, near[v]);
    _mm_storeu_ps(p + 4 * v, _mm_mul_ps(_mm_mul_ps(z[v], _mm_set1_ps(0.5f)), one_plus));
  }
  if (covered != 0xFFFF) {
    for (int v = 0; v < kQuarters; ++v) {
      // One uncovered lane sends its whole quarter through the series, covered lanes included.
      if ((covered >> (4 * v) & 0xF) == 0xF) continue;
      __m256d x[1] = {_mm256_div_pd(zd[v], _mm256_set1_pd(M_SQRT2))};
      erf_avx2<1>(x);
      const __m128 one_plus = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_set1_pd(1.0), x[0]));
      _mm_storeu_ps(p + 4 * v, _mm_mul_ps(_mm_mul_ps(z[v], _mm_set1_ps(0.5f)), one_plus));
      // All four results of the quarter have just been replaced, so its marks from the polynomial
      // no longer apply.
      unsure &= ~(0xF << (4 * v));
    }
  }
  if (unsure) {
    // The inputs are taken from z, because p already holds results by now.
    alignas(16) float zs[16];
#pragma GCC unroll 4
    for (int v = 0; v < kQuarters; ++v) _mm_store_ps(zs + 4 * v, z[v]);
    for (int l = 0; l < 16; ++l) {
      if (unsure & (1 << l)) {
        // Must stay the same expression as in gelu_portable, so that a redone lane has the same
        // bits.
        p[l] = zs[l] * 0.5f * static_cast<float>(1.0 + std::erf(static_cast<double>(zs[l]) / M_SQRT2));
      }
    }
  }
}

void gelu_avx2(float* x, std::size_t count) {
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) gelu16_avx2(x + i);
  // A remainder is padded with zeros to a block of 16 and only its real values are copied back: 20
  // values make one full block and one holding 4.
  if (i < count) {
    alignas(16) float t[16] = {};
    const std::size_t m = count - i;
    std::memcpy(t, x + i, m * sizeof(float));
    gelu16_avx2(t);
    std::memcpy(x + i, t, m * sizeof(float));
  }
}

// The rows left after the last full tile, in one tile of their own.
template <int MR, bool kGelu>
inline __attribute__((always_inline)) void rest_tile_avx2(const float* in, std::size_t m, std::size_t K, const float* w,
                                                          std::size_t NP, const float* bias, std::size_t width,
                                                          float* out, std::size_t ldo) {
  // The caller has already moved `out` to the panel's first column, while `in` still points at row
  // 0 and is moved by m here.
  __m256 acc[MR][2];
  tile_avx2<MR>(in + m * K, K, w, NP, acc);
  store_avx2<MR>(acc, bias, width, out + m * ldo, ldo);
  if constexpr (kGelu) {
    for (int r = 0; r < MR; ++r) gelu_avx2(out + (m + static_cast<std::size_t>(r)) * ldo, width);
  }
}

// The dense layer, with GELU applied to each tile while it is still in cache
// when asked.
template <bool kGelu>
void linear_tiles_avx2(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  // Six rows need 12 accumulators; with two weight vectors and one broadcast input that makes 15
  // of the 16 AVX2 registers.
  constexpr int MR = 6;
  const std::size_t K = p.inputs, N = p.outputs, NP = p.n_padded;
  // Panels are the outer loop, so one K x 16 block of weights is reused for all rows. Each tile
  // sums all K inputs before it is stored, so its outputs are final and GELU can be applied at
  // once.
  for (std::size_t n0 = 0; n0 < N; n0 += 16) {
    const float* w = p.w.data() + n0;
    const std::size_t width = N - n0 < 16 ? N - n0 : 16;
    std::size_t m = 0;
    for (; m + MR <= rows; m += MR) {
      __m256 acc[MR][2];
      tile_avx2<MR>(in + m * K, K, w, NP, acc);
      store_avx2<MR>(acc, p.bias + n0, width, out + m * ldo + n0, ldo);
      if constexpr (kGelu) {
        for (int r = 0; r < MR; ++r) gelu_avx2(out + (m + static_cast<std::size_t>(r)) * ldo + n0, width);
      }
    }
    // Turns the leftover row count into a template argument: 14 rows make two tiles of six and one
    // of two. No leftover falls to the default.
    switch (rows - m) {
      case 5: rest_tile_avx2<5, kGelu>(in, m, K, w, NP, p.bias + n0, width, out + n0, ldo); break;
      case 4: rest_tile_avx2<4, kGelu>(in, m, K, w, NP, p.bias + n0, width, out + n0, ldo); break;
      case 3: rest_tile_avx2<3, kGelu>(in, m, K, w, NP, p.bias + n0, width, out + n0, ldo); break;
      case 2: rest_tile_avx2<2, kGelu>(in, m, K, w, NP, p.bias + n0, width, out + n0, ldo); break;
      case 1: rest_tile_avx2<1, kGelu>(in, m, K, w, NP, p.bias + n0, width, out + n0, ldo); break;
      default: break;
    }
  }
}

void linear_avx2(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  linear_tiles_avx2<false>(in, rows, p, out, ldo);
}

void linear_gelu_avx2(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  linear_tiles_avx2<true>(in, rows, p, out, ldo);
}

// Adds the halves, then pairs, then the last two lanes. This order differs from the left-to-right
// sum of the portable code, so the last bits of a mean or variance can differ.
inline __attribute__((always_inline)) float hsum_avx2(__m256 v) {
  __m128 s4 = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
  s4 = _mm_add_ps(s4, _mm_movehl_ps(s4, s4));
  s4 = _mm_add_ss(s4, _mm_shuffle_ps(s4, s4, 1));
  return _mm_cvtss_f32(s4);
}

// Widths that are a multiple of 8 run in vectors; others take the portable path.
void add_layer_norm_avx2(float* x, const float* add, float* out, std::size_t rows, std::size_t width, float eps,
                         const float* weight, const float* bias) {
  if (width % 8 != 0 || width == 0) {
    add_layer_norm_portable(x, add, out, rows, width, eps, weight, bias);
    return;
  }
  const float w = static_cast<float>(width);
  for (std::size_t r = 0; r < rows; ++r) {
    float* xr = x + r * width;
    float* y = out + r * width;
    __m256 acc = _mm256_setzero_ps();
    if (add) {
      const float* ar = add + r * width;
      for (std::size_t k = 0; k < width; k += 8) {
        // The residual add, its write-back to x and the sum for the mean share one pass over the
        // row.
        const __m256 v = _mm256_add_ps(_mm256_loadu_ps(xr + k), _mm256_loadu_ps(ar + k));
        _mm256_storeu_ps(xr + k, v);
        acc = _mm256_add_ps(acc, v);
      }
    } else {
      for (std::size_t k = 0; k < width; k += 8) acc = _mm256_add_ps(acc, _mm256_loadu_ps(xr + k));
    }
    const __m256 mean = _mm256_set1_ps(hsum_avx2(acc) / w);
    __m256 sq = _mm256_setzero_ps();
    for (std::size_t k = 0; k < width; k += 8) {
      const __m256 c = _mm256_sub_ps(_mm256_loadu_ps(xr + k), mean);
      sq = _mm256_add_ps(sq, _mm256_mul_ps(c, c));
    }
    const __m256 rs = _mm256_set1_ps(1.0f / std::sqrt(hsum_avx2(sq) / w + eps));
    for (std::size_t k = 0; k < width; k += 8) {
      const __m256 c = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(xr + k), mean), rs);
      _mm256_storeu_ps(y + k, _mm256_add_ps(_mm256_mul_ps(c, _mm256_loadu_ps(weight + k)), _mm256_loadu_ps(bias + k)));
    }
  }
}

// Swaps rows and columns of an 8 x 8 block: the unpacks interleave pairs, the shuffles gather
// fours, and the permutes join low halves (0x20) and high halves (0x31). It is its own inverse, so
// attention uses it both to gather cells into lanes and to spread them out again.
inline __attribute__((always_inline)) void transpose8_avx2(__m256 r[8]) {
  __m256 t[8], u[8];
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    t[2 * i] = _mm256_unpacklo_ps(r[2 * i], r[2 * i + 1]);
    t[2 * i + 1] = _mm256_unpackhi_ps(r[2 * i], r[2 * i + 1]);
  }
#pragma GCC unroll 2
  for (int i = 0; i < 2; ++i) {
    u[4 * i] = _mm256_shuffle_ps(t[4 * i], t[4 * i + 2], _MM_SHUFFLE(1, 0, 1, 0));
    u[4 * i + 1] = _mm256_shuffle_ps(t[4 * i], t[4 * i + 2], _MM_SHUFFLE(3, 2, 3, 2));
    u[4 * i + 2] = _mm256_shuffle_ps(t[4 * i + 1], t[4 * i + 3], _MM_SHUFFLE(1, 0, 1, 0));
    u[4 * i + 3] = _mm256_shuffle_ps(t[4 * i + 1], t[4 * i + 3], _MM_SHUFFLE(3, 2, 3, 2));
  }
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    r[i] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x20);
    r[i + 4] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x31);
  }
}

// Eight cells at a time, one per lane: every step of a cell's attention is
// then a plain vector operation, with no sums across lanes and no padding of
// short token sets. Lanes past the last cell repeat it and are not stored.
// Head widths that are not a multiple of 8 take the portable path.
// With kFold, the values are not read and coef gets the folded weights.
template <bool kFold>
void attention_cells_avx2(const float* p, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads,
                          float* wbuf, float* a, const float* r, const float* rv, float* coef) {
  const std::size_t hd = d / n_heads;
  if (hd % 8 != 0 || n == 0) {
    if constexpr (kFold) {
      attention_fold_portable(p, cells, n, d, n_heads, r, rv, wbuf, coef);
    } else {
      attention_portable(p, cells, n, d, n_heads, wbuf, a);
    }
    return;
  }
  const std::size_t ldc = n_heads * (n + 1);
  constexpr std::size_t kLanes = 8;
  const __m256 scale = _mm256_set1_ps(1.0f / std::sqrt(static_cast<float>(hd)));
  const std::size_t row = 3 * d;
  // Rounds up to whole tiles of two queries and four keys: 5 tokens give ni = 6 and nj = 8. Scores
  // of padded tokens are computed, but the softmax reads only the first n.
  const std::size_t ni = (n + 1) / 2 * 2, nj = (n + 3) / 4 * 4;
  struct alignas(32) Vector8 {
    float f[8];
  };
  // Each thread has its own buffer, which only grows and is kept between calls. The element type
  // carries the 32-byte alignment that access through __m256 pointers needs.
  thread_local std::vector<Vector8> buf;
  // Counted in vectors of eight floats, in the order the pointers below are laid out: q, k, v, o,
  // s, then the two per-key rows. For n = 5 and hd = 16 this is (6 + 8 + 5 + 6) * 16 + 6 * 8 + 10
  // = 458.
  const std::size_t need = (ni + nj + n + ni) * hd + ni * nj + 2 * n;
  if (buf.size() < need) buf.resize(need);
  __m256* q = reinterpret_cast<__m256*>(buf.data());  // __m256 may alias any type
  __m256* k = q + ni * hd;
  __m256* v = k + nj * hd;
  __m256* o = v + n * hd;
  __m256* s = o + ni * hd;
  __m256* rt = s + ni * nj;  // r and rv of each key, one lane per cell
  __m256* rvt = rt + n;
  // The buffer may hold data from an earlier call of another shape. The loading loop writes only
  // the first n tokens, so zeroing the padded ones once lasts for all groups and heads.
  for (std::size_t i = n * hd; i < ni * hd; ++i) q[i] = _mm256_setzero_ps();
  for (std::size_t i = n * hd; i < nj * hd; ++i) k[i] = _mm256_setzero_ps();
  for (std::size_t g0 = 0; g0 < cells; g0 += kLanes) {
    const std::size_t lanes = std::min(kLanes, cells - g0);
    const float* base[kLanes];
    // With 10 cells the second group has two real lanes, and lanes 2 to 7 point at cell 9 again,
    // which keeps the loads inside p.
    for (std::size_t l = 0; l < kLanes; ++l) base[l] = p + (g0 + std::min(l, lanes - 1)) * n * row;
    if constexpr (kFold) {
      for (std::size_t j = 0; j < n; ++j) {
        alignas(32) float rl[kLanes], rvl[kLanes];
        for (std::size_t l = 0; l < kLanes; ++l) {
          const std::size_t c = g0 + std::min(l, lanes - 1);
          rl[l] = r[c * n + j];
          rvl[l] = rv[c * n + j];
        }
        rt[j] = _mm256_load_ps(rl);
        rvt[j] = _mm256_load_ps(rvl);
      }
    }
    for (std::size_t t = 0; t < n_heads; ++t) {
      __m256* const parts[3] = {q, k, v};
      for (std::size_t i = 0; i < n; ++i) {
        for (int part = 0; part < (kFold ? 2 : 3); ++part) {
          // Part 0, 1 or 2 selects query, key or value within the token's row, the same offsets as
          // qo, ko and vo in attention_one_cell. The transpose then turns eight features of each
          // of eight cells into one vector per feature.
          const std::size_t off = i * row + static_cast<std::size_t>(part) * d + t * hd;
          for (std::size_t f = 0; f < hd; f += 8) {
            __m256 r[8];
#pragma GCC unroll 8
            for (std::size_t l = 0; l < kLanes; ++l) r[l] = _mm256_loadu_ps(base[l] + off + f);
            transpose8_avx2(r);
#pragma GCC unroll 8
            for (std::size_t e = 0; e < 8; ++e) parts[part][i * hd + f + e] = r[e];
          }
        }
      }
      // Scores, two queries by four keys at a time; each a sum over the head
      // in ascending order.
      for (std::size_t i0 = 0; i0 < ni; i0 += 2) {
        for (std::size_t j0 = 0; j0 < nj; j0 += 4) {
          __m256 acc[2][4];
#pragma GCC unroll 2
          for (int ii = 0; ii < 2; ++ii) {
#pragma GCC unroll 4
            for (int jj = 0; jj < 4; ++jj) acc[ii][jj] = _mm256_setzero_ps();
          }
          const __m256* q0 = q + i0 * hd;
          const __m256* k0 = k + j0 * hd;
          for (std::size_t u = 0; u < hd; ++u) {
            // The second query of the tile begins hd vectors after the first; for an odd n the
            // last one is the zeroed padding.
            const __m256 qa = q0[u], qb = q0[hd + u];
#pragma GCC unroll 4
            for (std::size_t jj = 0; jj < 4; ++jj) {
              const __m256 kv = k0[jj * hd + u];
              acc[0][jj] = _mm256_fmadd_ps(qa, kv, acc[0][jj]);
              acc[1][jj] = _mm256_fmadd_ps(qb, kv, acc[1][jj]);
            }
          }
#pragma GCC unroll 2
          for (std::size_t ii = 0; ii < 2; ++ii) {
#pragma GCC unroll 4
            for (std::size_t jj = 0; jj < 4; ++jj) s[(i0 + ii) * nj + j0 + jj] = _mm256_mul_ps(acc[ii][jj], scale);
          }
        }
      }
      for (std::size_t i = 0; i < n; ++i) {
        __m256* si = s + i * nj;
        // Maximum, sum and reciprocal are taken per lane, so each cell gets its own softmax
        // although all eight run together.
        __m256 mx = si[0];
        for (std::size_t j = 1; j < n; ++j) mx = _mm256_max_ps(mx, si[j]);
        __m256 sum = _mm256_setzero_ps();
        for (std::size_t j = 0; j < n; ++j) {
          si[j] = Sleef_expf8_u10avx2(_mm256_sub_ps(si[j], mx));
          sum = _mm256_add_ps(sum, si[j]);
        }
        const __m256 inv = _mm256_div_ps(_mm256_set1_ps(1.0f), sum);
        for (std::size_t j = 0; j < n; ++j) si[j] = _mm256_mul_ps(si[j], inv);
        if constexpr (kFold) {
          alignas(32) float lane[kLanes];
          // Spreads one vector over the rows of its cells in coef, using the column layout of
          // attention_one_cell. The loop stops at `lanes`, since the repeated lanes have no row of
          // their own.
          const auto put = [&](__m256 value, std::size_t col) {
            _mm256_store_ps(lane, value);
            for (std::size_t l = 0; l < lanes; ++l) coef[((g0 + l) * n + i) * ldc + col] = lane[l];
          };
          __m256 alpha = _mm256_setzero_ps();
          for (std::size_t j = 0; j < n; ++j) alpha = _mm256_add_ps(alpha, _mm256_mul_ps(si[j], rvt[j]));
          put(alpha, t);
          for (std::size_t j = 0; j < n; ++j) put(_mm256_mul_ps(si[j], rt[j]), n_heads + t * n + j);
        }
      }
      // Folding has no output `a` and never loaded v, so the value steps below must not run.
      if constexpr (kFold) continue;
      // Weighted values, two queries by four head positions at a time, keys
      // in ascending order.
      for (std::size_t i0 = 0; i0 < ni; i0 += 2) {
        const __m256* w0 = s + i0 * nj;
        // Steps of four always fit, because head widths that are not a multiple of 8 were turned
        // away at the top.
        for (std::size_t u0 = 0; u0 < hd; u0 += 4) {
          __m256 acc[2][4];
#pragma GCC unroll 2
          for (int ii = 0; ii < 2; ++ii) {
#pragma GCC unroll 4
            for (int uu = 0; uu < 4; ++uu) acc[ii][uu] = _mm256_setzero_ps();
          }
          for (std::size_t j = 0; j < n; ++j) {
            const __m256 wa = w0[j], wb = w0[nj + j];
#pragma GCC unroll 4
            for (std::size_t uu = 0; uu < 4; ++uu) {
              const __m256 vv = v[j * hd + u0 + uu];
              acc[0][uu] = _mm256_fmadd_ps(wa, vv, acc[0][uu]);
              acc[1][uu] = _mm256_fmadd_ps(wb, vv, acc[1][uu]);
            }
          }
#pragma GCC unroll 2
          for (std::size_t ii = 0; ii < 2; ++ii) {
#pragma GCC unroll 4
            // For an odd n this also writes the padding query's row, for which o has room; the
            // copy below stops at n.
            for (std::size_t uu = 0; uu < 4; ++uu) o[(i0 + ii) * hd + u0 + uu] = acc[ii][uu];
          }
        }
      }
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t f = 0; f < hd; f += 8) {
          __m256 r[8];
#pragma GCC unroll 8
          // Back from one vector per feature to one vector per cell, so each real cell's eight
          // features can be stored in its own row of a.
          for (std::size_t e = 0; e < 8; ++e) r[e] = o[i * hd + f + e];
          transpose8_avx2(r);
          for (std::size_t l = 0; l < lanes; ++l) _mm256_storeu_ps(a + (g0 + l) * n * d + i * d + t * hd + f, r[l]);
        }
      }
    }
  }
}

void attention_avx2(const float* p, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads, float* wbuf,
                    float* a) {
  // wbuf is used only if the call falls back to the portable path; the vector path works in its
  // thread's buffer.
  attention_cells_avx2<false>(p, cells, n, d, n_heads, wbuf, a, nullptr, nullptr, nullptr);
}

void attention_fold_avx2(const float* p, std::size_t cells, std::size_t n, std::size_t d, std::size_t n_heads,
                         const float* r, const float* rv, float* wbuf, float* coef) {
  attention_cells_avx2<true>(p, cells, n, d, n_heads, wbuf, nullptr, r, rv, coef);
}

QV_TARGET_END()

// The error function eight lanes at a time, where the CPU has AVX-512.
QV_TARGET_BEGIN("avx2,fma,avx512f")
// g++ 12's avx512fintrin.h makes the conversions' "undefined" operands from
// themselves (__Y = __Y), which -Wmaybe-uninitialized reports wherever they
// are inlined; nothing here is read uninitialised.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

void gelu_avx512(float* x, std::size_t count) {
  const __m512d root2 = _mm512_set1_pd(M_SQRT2);
  const __m512d one = _mm512_set1_pd(1.0);
  const __m256 half = _mm256_set1_ps(0.5f);
  std::size_t i = 0;
  for (; i < count; i += 8) {
    // The last block may hold fewer than eight values; it is then read from and written through a
    // zeroed buffer, so nothing past `count` is touched.
    const std::size_t m = count - i < 8 ? count - i : 8;
    alignas(32) float t[8] = {};
    const float* src = x + i;
    if (m < 8) {
      std::memcpy(t, x + i, m * sizeof(float));
      src = t;
    }
    const __m256 z = _mm256_loadu_ps(src);
    // Eight floats are widened to doubles, so erf and the addition keep double precision until the
    // single rounding to float, as in gelu_portable. No lane is redone with std::erf here, so the
    // last bit may differ.
    const __m512d e = Sleef_erfd8_u10avx512f(_mm512_div_pd(_mm512_cvtps_pd(z), root2));
    const __m256 one_plus = _mm512_cvtpd_ps(_mm512_add_pd(one, e));
    const __m256 y = _mm256_mul_ps(_mm256_mul_ps(z, half), one_plus);
    if (m == 8) {
      _mm256_storeu_ps(x + i, y);
    } else {
      _mm256_store_ps(t, y);
      std::memcpy(x + i, t, m * sizeof(float));
    }
  }
}

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
QV_TARGET_END()

void linear_gelu_avx512(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  // The dense part is the AVX2 one. GELU follows as a second pass over whole rows once all panels
  // are stored, not tile by tile as in linear_gelu_avx2.
  linear_avx2(in, rows, p, out, ldo);
  for (std::size_t m = 0; m < rows; ++m) gelu_avx512(out + m * ldo, p.outputs);
}
#endif  // QV_PX9_VECTOR_KERNELS

// The initializers are positional. linear and linear_gelu have the same signature, so swapping
// them would still compile and give wrong activations.
const Px9Kernels kPortable{"portable",          linear_portable,         gelu_portable,
                           attention_portable,  attention_fold_portable, add_layer_norm_portable,
                           linear_gelu_portable};
#if QV_PX9_VECTOR_KERNELS
const Px9Kernels kAvx2{"avx2-fma",          linear_avx2,         gelu_avx2,       attention_avx2,
                       attention_fold_avx2, add_layer_norm_avx2, linear_gelu_avx2};
// Differs from kAvx2 only in its name and the two entries that apply GELU.
const Px9Kernels kAvx512Erf{"avx2-fma, avx512 erf", linear_avx2,         gelu_avx512,       attention_avx2,
                            attention_fold_avx2,    add_layer_norm_avx2, linear_gelu_avx512};
#endif

}  // namespace

const Px9Kernels& px9_portable_kernels() { return kPortable; }

std::vector<const Px9Kernels*> px9_available_kernels() {
  __builtin_cpu_init();
  // Portable comes first, followed by the sets this CPU can run, each needing more than the one
  // before. The pointers refer to constant tables that live as long as the program.
  std::vector<const Px9Kernels*> out{&kPortable};
#if QV_PX9_VECTOR_KERNELS
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    out.push_back(&kAvx2);
    if (__builtin_cpu_supports("avx512f")) out.push_back(&kAvx512Erf);
  }
#endif
  return out;
}

const Px9Kernels& px9_kernels() {
  // A function-local static is initialized once, even when several threads make the first call
  // together. The lambda's explicit reference return type matters: without it a copy would be
  // returned, and its address would match none of the pointers from px9_available_kernels.
  static const Px9Kernels& chosen = [&]() -> const Px9Kernels& {
    // The feature checks read data that the runtime fills in at startup; this call makes them
    // valid even if a kernel is requested before constructors have run.
    __builtin_cpu_init();
#if QV_PX9_VECTOR_KERNELS
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
      // AVX-512 is considered only after AVX2 and FMA are confirmed, because that table also holds
      // the AVX2 kernels.
      return __builtin_cpu_supports("avx512f") ? kAvx512Erf : kAvx2;
    }
#endif
    return kPortable;
  }();
  return chosen;
}

}  // namespace qv
