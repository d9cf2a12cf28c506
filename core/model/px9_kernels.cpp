#include "core/model/px9_kernels.hpp"

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <limits>

// Declared here rather than through sleef.h, which only declares its 256-bit
// entry points when the whole file is built for AVX.
// The vector kernels use GCC's target pragmas; other compilers (the
// sanitizer build uses clang) get the portable kernels only.
#if defined(__GNUC__) && !defined(__clang__)
#define QV_PX9_VECTOR_KERNELS 1
extern "C" __m256d Sleef_erfd4_u10avx2(__m256d);
extern "C" __m512d Sleef_erfd8_u10avx512f(__m512d);
#else
#define QV_PX9_VECTOR_KERNELS 0
#endif

namespace qv {

PackedLinear pack_linear(std::span<const float> weight, std::span<const float> bias, std::size_t outputs,
                         std::size_t inputs) {
  PackedLinear p;
  p.inputs = inputs;
  p.outputs = outputs;
  p.n_padded = (outputs + 15) / 16 * 16;
  p.bias = bias.data();
  p.w.assign(inputs * p.n_padded, 0.0f);
  for (std::size_t n = 0; n < outputs; ++n) {
    for (std::size_t k = 0; k < inputs; ++k) p.w[k * p.n_padded + n] = weight[n * inputs + k];
  }
  return p;
}

namespace {

// ---- Portable -------------------------------------------------------------

void linear_portable(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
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
      const std::size_t width = N - n0 < 16 ? N - n0 : 16;
      for (std::size_t j = 0; j < width; ++j) out[m * ldo + n0 + j] = acc[j] + p.bias[n0 + j];
    }
  }
}

void gelu_portable(float* x, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const float z = x[i];
    const float one_plus = static_cast<float>(1.0 + std::erf(static_cast<double>(z) / M_SQRT2));
    x[i] = z * 0.5f * one_plus;
  }
}

void attention_portable(const float* p, std::size_t n, std::size_t d, std::size_t n_heads, float* wbuf, float* a) {
  const std::size_t hd = d / n_heads;
  const float scale = 1.0f / std::sqrt(static_cast<float>(hd));
  for (std::size_t t = 0; t < n_heads; ++t) {
    const std::size_t qo = t * hd, ko = d + t * hd, vo = 2 * d + t * hd;
    for (std::size_t i = 0; i < n; ++i) {
      const float* q = p + i * 3 * d + qo;
      float* w = wbuf + i * n;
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

#if QV_PX9_VECTOR_KERNELS
// ---- AVX2 + FMA -------------------------------------------------------------
// Only functions with internal linkage are built for these instructions.

#pragma GCC push_options
#pragma GCC target("avx2,fma")

template <int MR>
inline __attribute__((always_inline)) void tile_avx2(const float* in, std::size_t K, const float* w,
                                                     std::size_t NP, __m256 acc[MR][2]) {
#pragma GCC unroll 8
  for (int r = 0; r < MR; ++r) acc[r][0] = acc[r][1] = _mm256_setzero_ps();
  for (std::size_t k = 0; k < K; ++k) {
    const __m256 w0 = _mm256_loadu_ps(w + k * NP);
    const __m256 w1 = _mm256_loadu_ps(w + k * NP + 8);
#pragma GCC unroll 8
    for (int r = 0; r < MR; ++r) {
      const __m256 a = _mm256_broadcast_ss(in + static_cast<std::size_t>(r) * K + k);
      acc[r][0] = _mm256_fmadd_ps(a, w0, acc[r][0]);
      acc[r][1] = _mm256_fmadd_ps(a, w1, acc[r][1]);
    }
  }
}

template <int MR>
inline __attribute__((always_inline)) void store_avx2(__m256 acc[MR][2], const float* bias, std::size_t width,
                                                      float* out, std::size_t ldo) {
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
      alignas(32) float t[16];
      _mm256_store_ps(t, c0);
      _mm256_store_ps(t + 8, c1);
      std::memcpy(o, t, width * sizeof(float));
    }
  }
}

void linear_avx2(const float* in, std::size_t rows, const PackedLinear& p, float* out, std::size_t ldo) {
  constexpr int MR = 6;
  const std::size_t K = p.inputs, N = p.outputs, NP = p.n_padded;
  for (std::size_t n0 = 0; n0 < N; n0 += 16) {
    const float* w = p.w.data() + n0;
    const std::size_t width = N - n0 < 16 ? N - n0 : 16;
    std::size_t m = 0;
    for (; m + MR <= rows; m += MR) {
      __m256 acc[MR][2];
      tile_avx2<MR>(in + m * K, K, w, NP, acc);
      store_avx2<MR>(acc, p.bias + n0, width, out + m * ldo + n0, ldo);
    }
    for (; m < rows; ++m) {
      __m256 acc[1][2];
      tile_avx2<1>(in + m * K, K, w, NP, acc);
      store_avx2<1>(acc, p.bias + n0, width, out + m * ldo + n0, ldo);
    }
  }
}

void gelu_avx2(float* x, std::size_t count) {
  const __m256d inv = _mm256_set1_pd(M_SQRT2);
  const __m256d one = _mm256_set1_pd(1.0);
  const __m128 half = _mm_set1_ps(0.5f);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128 z = _mm_loadu_ps(x + i);
    const __m256d e = Sleef_erfd4_u10avx2(_mm256_div_pd(_mm256_cvtps_pd(z), inv));
    const __m128 one_plus = _mm256_cvtpd_ps(_mm256_add_pd(one, e));
    _mm_storeu_ps(x + i, _mm_mul_ps(_mm_mul_ps(z, half), one_plus));
  }
  if (i < count) {
    alignas(16) float t[4] = {};
    std::memcpy(t, x + i, (count - i) * sizeof(float));
    const __m128 z = _mm_load_ps(t);
    const __m256d e = Sleef_erfd4_u10avx2(_mm256_div_pd(_mm256_cvtps_pd(z), inv));
    const __m128 one_plus = _mm256_cvtpd_ps(_mm256_add_pd(one, e));
    _mm_store_ps(t, _mm_mul_ps(_mm_mul_ps(z, half), one_plus));
    std::memcpy(x + i, t, (count - i) * sizeof(float));
  }
}

// Head widths that are a multiple of 8 run in vectors; others take the portable path.
void attention_avx2(const float* p, std::size_t n, std::size_t d, std::size_t n_heads, float* wbuf, float* a) {
  const std::size_t hd = d / n_heads;
  if (hd % 8 != 0) {
    attention_portable(p, n, d, n_heads, wbuf, a);
    return;
  }
  const float scale = 1.0f / std::sqrt(static_cast<float>(hd));
  const std::size_t row = 3 * d;
  for (std::size_t t = 0; t < n_heads; ++t) {
    const std::size_t qo = t * hd, ko = d + t * hd, vo = 2 * d + t * hd;
    for (std::size_t i = 0; i < n; ++i) {
      const float* q = p + i * row + qo;
      float* w = wbuf + i * n;
      float mx = -std::numeric_limits<float>::infinity();
      for (std::size_t j = 0; j < n; ++j) {
        const float* kk = p + j * row + ko;
        __m256 acc = _mm256_mul_ps(_mm256_loadu_ps(q), _mm256_loadu_ps(kk));
        for (std::size_t u = 8; u < hd; u += 8) acc = _mm256_fmadd_ps(_mm256_loadu_ps(q + u), _mm256_loadu_ps(kk + u), acc);
        __m128 s4 = _mm_add_ps(_mm256_castps256_ps128(acc), _mm256_extractf128_ps(acc, 1));
        s4 = _mm_add_ps(s4, _mm_movehl_ps(s4, s4));
        s4 = _mm_add_ss(s4, _mm_shuffle_ps(s4, s4, 1));
        w[j] = _mm_cvtss_f32(s4) * scale;
        mx = std::max(mx, w[j]);
      }
      float sum = 0.0f;
      for (std::size_t j = 0; j < n; ++j) {
        w[j] = std::exp(w[j] - mx);
        sum += w[j];
      }
      const float inv = 1.0f / sum;
      for (std::size_t j = 0; j < n; ++j) w[j] *= inv;
      float* ar = a + i * d + qo;
      for (std::size_t u = 0; u < hd; u += 8) {
        __m256 acc = _mm256_setzero_ps();
        for (std::size_t j = 0; j < n; ++j) {
          acc = _mm256_fmadd_ps(_mm256_set1_ps(w[j]), _mm256_loadu_ps(p + j * row + vo + u), acc);
        }
        _mm256_storeu_ps(ar + u, acc);
      }
    }
  }
}

#pragma GCC pop_options

// The error function eight lanes at a time, where the CPU has AVX-512.
#pragma GCC push_options
#pragma GCC target("avx2,fma,avx512f")

void gelu_avx512(float* x, std::size_t count) {
  const __m512d root2 = _mm512_set1_pd(M_SQRT2);
  const __m512d one = _mm512_set1_pd(1.0);
  const __m256 half = _mm256_set1_ps(0.5f);
  std::size_t i = 0;
  for (; i < count; i += 8) {
    const std::size_t m = count - i < 8 ? count - i : 8;
    alignas(32) float t[8] = {};
    const float* src = x + i;
    if (m < 8) {
      std::memcpy(t, x + i, m * sizeof(float));
      src = t;
    }
    const __m256 z = _mm256_loadu_ps(src);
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

#pragma GCC pop_options
#endif  // QV_PX9_VECTOR_KERNELS

const Px9Kernels kPortable{"portable", linear_portable, gelu_portable, attention_portable};
#if QV_PX9_VECTOR_KERNELS
const Px9Kernels kAvx2{"avx2-fma", linear_avx2, gelu_avx2, attention_avx2};
const Px9Kernels kAvx512Erf{"avx2-fma, avx512 erf", linear_avx2, gelu_avx512, attention_avx2};
#endif

}  // namespace

const Px9Kernels& px9_portable_kernels() { return kPortable; }

std::vector<const Px9Kernels*> px9_available_kernels() {
  __builtin_cpu_init();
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
  static const Px9Kernels& chosen = [&]() -> const Px9Kernels& {
    __builtin_cpu_init();
#if QV_PX9_VECTOR_KERNELS
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
      return __builtin_cpu_supports("avx512f") ? kAvx512Erf : kAvx2;
    }
#endif
    return kPortable;
  }();
  return chosen;
}

}  // namespace qv
