/*
 * Fits a mixture of Gaussians by expectation-maximisation and scores rows against one. A Scorer
 * turns components into per-row constants, expectation() runs it over chunks of rows and gathers
 * the log-likelihood, labels, responsibilities and weighted sums, and fit_mixture_components()
 * turns those sums into new components until the likelihood settles. Two-dimensional data on a
 * processor with AVX2 and FMA takes separate kernels that repeat the scalar arithmetic in lanes,
 * so a change to one path has to be made in the other. The two public fits share that loop and
 * differ in what they report.
 */
#include "core/clustering/gmm.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/clustering/chunks.hpp"
#include "core/clustering/seeding.hpp"
#include "core/random.hpp"

#if defined(__x86_64__)
// Declared here: sleef.h declares its 256-bit entry points only when the
// whole file is built for AVX.
// The target attribute keeps the vector passed in registers for the callers
// below, which are built for AVX2 (clang refuses the call otherwise).
extern "C" __attribute__((target("avx2,fma"))) __m256d Sleef_expd4_u10avx2(__m256d);
// Needs no target attribute, since SSE2 belongs to the x86-64 baseline.
extern "C" __m128d Sleef_expd2_u10sse2(__m128d);
#endif

namespace qv {

namespace {

// exp of n values in place, by SLEEF's vector exponential (1-ulp), four
// lanes where the processor has AVX2 and FMA, else two. Each value is its
// own lane, so the results do not depend on n or on the neighbours.
using ExpInPlace = void (*)(double*, std::size_t);

#if defined(__x86_64__)
// Must run only where AVX2 and FMA are present, which pick_exp() checks. For n = 6 the loop
// handles values 0 to 3, then values 4 and 5 go through a zero-padded buffer and just those two
// are copied back.
__attribute__((target("avx2,fma"))) void exp_avx2(double* v, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) _mm256_storeu_pd(v + i, Sleef_expd4_u10avx2(_mm256_loadu_pd(v + i)));
  if (i < n) {
    alignas(32) double t[4] = {0.0, 0.0, 0.0, 0.0};
    // The remainder uses the same vector routine rather than std::exp, so a value gets the same
    // result wherever it stands in the array. The buffer also avoids reading or writing past v +
    // n.
    for (std::size_t j = i; j < n; ++j) t[j - i] = v[j];
    _mm256_store_pd(t, Sleef_expd4_u10avx2(_mm256_load_pd(t)));
    for (std::size_t j = i; j < n; ++j) v[j] = t[j - i];
  }
}

void exp_sse2(double* v, std::size_t n) {
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) _mm_storeu_pd(v + i, Sleef_expd2_u10sse2(_mm_loadu_pd(v + i)));
  // With two lanes at most one value is left over, when n is odd.
  if (i < n) {
    alignas(16) double t[2] = {v[i], 0.0};
    _mm_store_pd(t, Sleef_expd2_u10sse2(_mm_load_pd(t)));
    v[i] = t[0];
  }
}

ExpInPlace pick_exp() {
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return exp_avx2;
  return exp_sse2;
}
#else
void exp_scalar(double* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) v[i] = std::exp(v[i]);
}
ExpInPlace pick_exp() { return exp_scalar; }
#endif

// Chosen once during static initialisation, so every Scorer in a run uses the same exponential.
// GmmConfig has no influence on it.
const ExpInPlace exp_in_place = pick_exp();

constexpr double kLn2Pi = 1.8378770664093453;
// Lower limit for the two-dimensional determinant and for each Cholesky pivot. A singular or
// slightly negative value becomes 1e-300, whose logarithm is about −690.8, so the logarithm, the
// square root and the division stay finite.
constexpr double kDetFloor = 1e-300;
// Serves twice: as the least starting variance, and as the amount added to each covariance
// diagonal entry after an update.
constexpr double kRegularisation = 0.000001;
constexpr double kNegInf = -std::numeric_limits<double>::infinity();
// Responsibilities are kept whole up to this many entries (32 MB); above it
// they are recomputed, block by block, for the covariance pass.
constexpr std::size_t kKeepResponsibilities = std::size_t{1} << 22;

// One component's constants for the expectation step.
struct Prepared {
  // Borrowed from the GaussianComponent, not copied, while the other fields are copies. The
  // component must outlive the Prepared, and changing its mean in place would mix a new mean with
  // old covariance constants.
  const double* mean = nullptr;
  double ln_weight = 0.0;
  double log_det = 0.0;
  double c00 = 1.0, c11 = 1.0, c01_c10 = 0.0, det = 1.0;  // one and two dimensions
  std::vector<double> chol;                               // lower factor, three or more
};

// Does the work that depends on the component alone, once per expectation step instead of once per
// row. The covariance is d × d in row-major order; from three dimensions up only its lower
// triangle is read.
Prepared prepare(const GaussianComponent& g, std::size_t d) {
  Prepared p;
  p.mean = g.mean.data();
  p.ln_weight = std::log(g.weight);
  const auto& C = g.covariance;
  if (d == 1) {
    p.c00 = C[0];
    p.log_det = std::log(C[0]);
  } else if (d == 2) {
    p.c00 = C[0];
    p.c11 = C[3];
    // The two off-diagonal entries are summed because both multiply the same product d0·d1 in the
    // quadratic form.
    p.c01_c10 = C[1] + C[2];
    double det = C[0] * C[3] - C[1] * C[2];
    if (det < kDetFloor) det = kDetFloor;
    p.det = det;
    p.log_det = std::log(det);
  } else if (d >= 3) {
    p.chol.assign(d * d, 0.0);
    double log_det = 0.0;
    // Cholesky factorisation column by column: column m needs the finished columns before it. For
    // the covariance rows (4,2,0), (2,5,0), (0,0,1) the pivots are 4, 5 − 1 = 4 and 1, so log_det
    // = ln 4 + ln 4 + ln 1 = ln 16, the log of the determinant.
    for (std::size_t m = 0; m < d; ++m) {
      double pivot = C[m * d + m];
      for (std::size_t t = 0; t < m; ++t) pivot -= p.chol[m * d + t] * p.chol[m * d + t];
      if (pivot < kDetFloor) pivot = kDetFloor;
      const double l = std::sqrt(pivot);
      p.chol[m * d + m] = l;
      // The determinant is the product of the pivots, so their logs add up. Summing logs avoids
      // the overflow or underflow that the product could reach in many dimensions.
      log_det += std::log(pivot);
      for (std::size_t r = m + 1; r < d; ++r) {
        double v = C[r * d + m];
        for (std::size_t t = 0; t < m; ++t) v -= p.chol[r * d + t] * p.chol[m * d + t];
        p.chol[r * d + m] = v / l;
      }
    }
    p.log_det = log_det;
  }
  return p;
}

// Read-only after construction: score_row() writes only to buffers the caller passes, so one
// Scorer can serve all chunks as long as each has its own buffers. It inherits the lifetime rule
// of Prepared::mean.
class Scorer {
 public:
  Scorer(const std::vector<GaussianComponent>& comps, std::size_t d)
      : d_(d), d_ln_2pi_(static_cast<double>(d) * kLn2Pi) {
    prepared_.reserve(comps.size());
    for (const auto& g : comps) prepared_.push_back(prepare(g, d));
  }
  std::size_t k() const { return prepared_.size(); }
  const std::vector<Prepared>& prepared() const { return prepared_; }
  double d_ln_2pi() const { return d_ln_2pi_; }

  // Writes the row's responsibilities (k values); returns its log-sum-exp.
  // `scratch` holds at least max(k, d) values.
  double score_row(const double* row, double* resp, double* scratch) const {
    const std::size_t k = prepared_.size();
    double m = kNegInf;
    for (std::size_t j = 0; j < k; ++j) {
      const double lp = log_density(prepared_[j], row, scratch);
      resp[j] = lp;
      if (lp > m) m = lp;
    }
    // Responsibilities exp(lp - lse) as exp(lp - m) / s: one exponential
    // per component instead of two.
    for (std::size_t j = 0; j < k; ++j) resp[j] -= m;
    // After the shift the largest entry is 0 and its exponential 1, so s is at least 1 even where
    // the densities themselves would underflow. Log densities −1000 and −1001 become 0 and −1,
    // then 1 and 0.368; s = 1.368 gives responsibilities 0.731 and 0.269, and the result is −1000
    // + 0.313.
    exp_in_place(resp, k);
    double s = 0.0;
    for (std::size_t j = 0; j < k; ++j) s += resp[j];
    for (std::size_t j = 0; j < k; ++j) resp[j] /= s;
    return m + std::log(s);
  }

 private:
  double log_density(const Prepared& p, const double* row, double* z) const {
    double quad = 0.0;
    if (d_ == 1) {
      const double d0 = row[0] - p.mean[0];
      quad = d0 * d0 / p.c00;
    } else if (d_ == 2) {
      const double d0 = row[0] - p.mean[0], d1 = row[1] - p.mean[1];
      // The inverse of a 2 × 2 matrix written out. With c00 = c11 = 2 and c01 = c10 = 1, det is 3
      // and the offset (1, 0) gives 2/3. The grouping of the products matches
      // expect_rows_2d_avx2(); regrouping here would break the equality of bits between the paths.
      quad = (p.c11 * (d0 * d0) - p.c01_c10 * d0 * d1 + p.c00 * (d1 * d1)) / p.det;
    } else if (d_ >= 3) {
      // Forward substitution solves L·z = row − mean, and the squared length of z is the quadratic
      // form, so no inverse is formed. Each z[t] read was written earlier in the same call, so the
      // scratch needs no initial values.
      for (std::size_t m = 0; m < d_; ++m) {
        double v = row[m] - p.mean[m];
        for (std::size_t t = 0; t < m; ++t) v -= p.chol[m * d_ + t] * z[t];
        z[m] = v / p.chol[m * d_ + m];
        quad += z[m] * z[m];
      }
    }
    return p.ln_weight - 0.5 * (quad + d_ln_2pi_ + p.log_det);
  }

  std::size_t d_;
  double d_ln_2pi_;
  std::vector<Prepared> prepared_;
};

// Ties go to the higher component; a NaN never counts as greater.
std::int32_t best_component(const double* resp, std::size_t k) {
  double best = kNegInf;
  std::int32_t label = 0;
  for (std::size_t j = 0; j < k; ++j) {
    // With {0.5, 0.5} the label is 1. A row whose responsibilities are all NaN, as a NaN
    // coordinate produces, ends at k − 1. The label therefore stays within 0 to k − 1 for k > 0,
    // which the size counts rely on when they index by it.
    if (!(best > resp[j])) {
      best = resp[j];
      label = static_cast<std::int32_t>(j);
    }
  }
  return label;
}

#if defined(__x86_64__)
// Lane sums of the two-dimensional kernels: three rows of kp values (one
// lane per component, kp = k rounded up to 4) held in vector registers when
// NB > 0 (k ≤ 4·NB), in memory at `mem` (3 × kp) when NB = 0. Either way the
// same additions in the same order, so the same bits; the registers only
// spare a load and a store per step.
template <std::size_t NB>
struct LaneSums {
  __m256d v[3][NB];
  __attribute__((target("avx2,fma"), always_inline)) inline LaneSums(double*, std::size_t) {
    for (std::size_t q = 0; q < NB; ++q) v[0][q] = v[1][q] = v[2][q] = _mm256_setzero_pd();
  }
  // A compile-time count here, so the block loops have a fixed length. The padded width must equal
  // 4·NB exactly: with a narrower kp, store() would write one row of sums over the next.
  static constexpr std::size_t blocks(std::size_t) { return NB; }
  __attribute__((target("avx2,fma"), always_inline)) inline void add(std::size_t s, std::size_t q, __m256d x) {
    v[s][q] = _mm256_add_pd(v[s][q], x);
  }
  // Writes the sums to `mem`, where the memory-held ones already are.
  __attribute__((target("avx2,fma"), always_inline)) inline void store(double* mem, std::size_t kp) const {
    for (std::size_t q = 0; q < NB; ++q)
      for (std::size_t s = 0; s < 3; ++s) _mm256_storeu_pd(mem + s * kp + 4 * q, v[s][q]);
  }
};

template <>
struct LaneSums<0> {
  double* mem;
  std::size_t kp;
  // Does not clear the memory, unlike the register version, so the caller has to zero 3 × kp
  // values first.
  LaneSums(double* m, std::size_t padded) : mem(m), kp(padded) {}
  static constexpr std::size_t blocks(std::size_t padded) { return padded / 4; }
  __attribute__((target("avx2,fma"), always_inline)) inline void add(std::size_t s, std::size_t q, __m256d x) {
    double* at = mem + s * kp + 4 * q;
    _mm256_storeu_pd(at, _mm256_add_pd(_mm256_loadu_pd(at), x));
  }
  void store(double*, std::size_t) const {}
};

// Two rows of kp values read in every step (the scatter's means): copied to
// registers when NB > 0, read from memory when NB = 0.
template <std::size_t NB>
struct LaneValues {
  __m256d v[2][NB];
  __attribute__((target("avx2,fma"), always_inline)) inline LaneValues(const double* a, const double* b) {
    for (std::size_t q = 0; q < NB; ++q) {
      v[0][q] = _mm256_loadu_pd(a + 4 * q);
      v[1][q] = _mm256_loadu_pd(b + 4 * q);
    }
  }
  __attribute__((target("avx2,fma"), always_inline)) inline __m256d get(std::size_t s, std::size_t q) const {
    return v[s][q];
  }
};

template <>
struct LaneValues<0> {
  // Points into the caller's work buffer, which must stay unchanged while the kernel runs.
  const double* row[2];
  LaneValues(const double* a, const double* b) : row{a, b} {}
  __attribute__((target("avx2,fma"), always_inline)) inline __m256d get(std::size_t s, std::size_t q) const {
    return _mm256_loadu_pd(row[s] + 4 * q);
  }
};

// The two-dimensional expectation step of rows [0, n) four rows at a time,
// each lane one row: the same operations in the same order as
// Scorer::score_row and the accumulation after it, so the same bits. Writes
// the responsibilities to resp[i * stride + j] (stride ≥ k), labels when
// given, and adds to `p` as the scalar body does (`p` is the chunk's zeroed
// partial: log-likelihood, then n_j and Σ r·x when `sums`).
// NB > 0: k ≤ 4·NB, the sums held in registers.
template <std::size_t NB>
__attribute__((target("avx2,fma"))) void expect_rows_2d_avx2(const Prepared* comps, std::size_t k, double d_ln_2pi,
                                                             const double* x, std::size_t n, double* resp,
                                                             std::size_t stride, std::int32_t* labels, bool sums,
                                                             double* p, double* work) {
  // Rounds up to a multiple of four: k = 5 gives 8. The buffers below take 4k + 4kp values, at
  // most 8k + 12.
  const std::size_t kp = (k + 3) & ~std::size_t{3};
  double* lp = work;          // k × 4
  double* rr = work + 4 * k;  // kp: one row's responsibilities, padded with 0
  double* acc = rr + kp;      // 3 × kp: n_j, Σ r·x0, Σ r·x1
  // Clears the padding of rr, which the row loop never writes since it stops at k, and the sums,
  // which the NB = 0 form adds to directly. The padding lanes thus multiply zeros. lp is left
  // alone because each step fills it before reading.
  std::fill(rr, rr + kp + 3 * kp, 0.0);
  LaneSums<NB> lanes(acc, kp);
  const std::size_t blocks = lanes.blocks(kp);
  const __m256d half = _mm256_set1_pd(0.5), c_2pi = _mm256_set1_pd(d_ln_2pi);
  for (std::size_t i = 0; i < n; i += 4) {
    // For n = 6 the second group has w = 2. Its other two lanes are computed from zero
    // coordinates, and the loop over t < w keeps them out of the results.
    const std::size_t w = std::min<std::size_t>(4, n - i);
    alignas(32) double xa[4] = {0.0, 0.0, 0.0, 0.0}, ya[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::size_t t = 0; t < w; ++t) {
      xa[t] = x[2 * (i + t)];
      ya[t] = x[2 * (i + t) + 1];
    }
    const __m256d x0 = _mm256_load_pd(xa), x1 = _mm256_load_pd(ya);
    __m256d m = _mm256_set1_pd(kNegInf);
    for (std::size_t j = 0; j < k; ++j) {
      const Prepared& c = comps[j];
      const __m256d d0 = _mm256_sub_pd(x0, _mm256_set1_pd(c.mean[0]));
      const __m256d d1 = _mm256_sub_pd(x1, _mm256_set1_pd(c.mean[1]));
      const __m256d t1 = _mm256_mul_pd(_mm256_set1_pd(c.c11), _mm256_mul_pd(d0, d0));
      const __m256d t2 = _mm256_mul_pd(_mm256_mul_pd(_mm256_set1_pd(c.c01_c10), d0), d1);
      const __m256d t3 = _mm256_mul_pd(_mm256_set1_pd(c.c00), _mm256_mul_pd(d1, d1));
      const __m256d quad = _mm256_div_pd(_mm256_add_pd(_mm256_sub_pd(t1, t2), t3), _mm256_set1_pd(c.det));
      const __m256d v =
          _mm256_sub_pd(_mm256_set1_pd(c.ln_weight),
                        _mm256_mul_pd(half, _mm256_add_pd(_mm256_add_pd(quad, c_2pi), _mm256_set1_pd(c.log_det))));
      _mm256_storeu_pd(lp + 4 * j, v);
      // The operand order matters: when either value is NaN the instruction returns the second, so
      // m survives a NaN density just as the scalar comparison leaves it.
      m = _mm256_max_pd(v, m);  // v where v > m, as `if (lp > m) m = lp`
    }
    __m256d sum = _mm256_setzero_pd();
    for (std::size_t j = 0; j < k; ++j) {
      // One call covers component j for four rows, where the scalar path covers several components
      // of one row. Since lanes are independent, the values agree.
      const __m256d e = Sleef_expd4_u10avx2(_mm256_sub_pd(_mm256_loadu_pd(lp + 4 * j), m));
      _mm256_storeu_pd(lp + 4 * j, e);
      sum = _mm256_add_pd(sum, e);
    }
    for (std::size_t j = 0; j < k; ++j) _mm256_storeu_pd(lp + 4 * j, _mm256_div_pd(_mm256_loadu_pd(lp + 4 * j), sum));
    alignas(32) double ms[4], ss[4];
    _mm256_store_pd(ms, m);
    _mm256_store_pd(ss, sum);
    // Back to one row at a time, in index order: adding the rows in another order would round
    // differently from the scalar loop.
    for (std::size_t t = 0; t < w; ++t) {
      const std::size_t row = i + t;
      for (std::size_t j = 0; j < k; ++j) rr[j] = lp[4 * j + t];
      if (resp)
        for (std::size_t j = 0; j < k; ++j) resp[row * stride + j] = rr[j];
      p[0] += ms[t] + std::log(ss[t]);
      if (labels) labels[row] = best_component(rr, k);
      if (sums) {
        const __m256d r0 = _mm256_set1_pd(xa[t]), r1 = _mm256_set1_pd(ya[t]);
        for (std::size_t q = 0; q < blocks; ++q) {
          const __m256d r = _mm256_loadu_pd(rr + 4 * q);
          lanes.add(0, q, r);
          lanes.add(1, q, _mm256_mul_pd(r, r0));
          lanes.add(2, q, _mm256_mul_pd(r, r1));
        }
      }
    }
  }
  lanes.store(acc, kp);
  if (sums)
    for (std::size_t j = 0; j < k; ++j) {
      // The layout is log-likelihood, k values n_j, then k pairs of coordinate sums. Adding whole
      // sums to p equals the scalar row-by-row addition only because p starts at zero.
      p[1 + j] += acc[j];
      p[1 + k + 2 * j] += acc[kp + j];
      p[1 + k + 2 * j + 1] += acc[2 * kp + j];
    }
}

// The weighted scatter of two-dimensional rows around `means` (k × 2), the
// components in lanes, rows in order: as the scalar loop, p[j·4 + {0, 1, 3}].
// NB > 0: k ≤ 4·NB, the sums and means held in registers.
template <std::size_t NB>
__attribute__((target("avx2,fma"))) void scatter_rows_2d_avx2(const double* x, std::size_t b, std::size_t e,
                                                              const double* resp, std::size_t k, const double* means,
                                                              double* p, double* work) {
  // Here x and resp are the whole matrices, indexed by absolute row, whereas expect_rows_2d_avx2()
  // receives pointers already moved to its chunk. Components that will not be updated are summed
  // too, around a zero mean, and the caller ignores them.
  const std::size_t kp = (k + 3) & ~std::size_t{3};
  double* mx = work;
  double* my = mx + kp;
  double* acc = my + kp;  // 3 × kp
  double* rr = acc + 3 * kp;
  std::fill(work, work + 6 * kp, 0.0);
  for (std::size_t j = 0; j < k; ++j) {
    mx[j] = means[2 * j];
    my[j] = means[2 * j + 1];
  }
  LaneSums<NB> lanes(acc, kp);
  const LaneValues<NB> mean(mx, my);
  const std::size_t blocks = lanes.blocks(kp);
  for (std::size_t i = b; i < e; ++i) {
    // Copied into a padded row because resp is packed with stride k: for k = 3, a load of four
    // from it would take in the next row's first value.
    for (std::size_t j = 0; j < k; ++j) rr[j] = resp[i * k + j];
    const __m256d x0 = _mm256_set1_pd(x[2 * i]), x1 = _mm256_set1_pd(x[2 * i + 1]);
    for (std::size_t q = 0; q < blocks; ++q) {
      const __m256d r = _mm256_loadu_pd(rr + 4 * q);
      const __m256d dx = _mm256_sub_pd(x0, mean.get(0, q));
      const __m256d dy = _mm256_sub_pd(x1, mean.get(1, q));
      const __m256d ra0 = _mm256_mul_pd(r, dx), ra1 = _mm256_mul_pd(r, dy);
      lanes.add(0, q, _mm256_mul_pd(ra0, dx));
      lanes.add(1, q, _mm256_mul_pd(ra0, dy));
      lanes.add(2, q, _mm256_mul_pd(ra1, dy));
    }
  }
  lanes.store(acc, kp);
  for (std::size_t j = 0; j < k; ++j) {
    // Entry 4j + 2, the lower off-diagonal, is left untouched; the caller fills the lower triangle
    // from the upper.
    p[4 * j] += acc[j];
    p[4 * j + 1] += acc[kp + j];
    p[4 * j + 3] += acc[2 * kp + j];
  }
}

using ExpectRows = void (*)(const Prepared*, std::size_t, double, const double*, std::size_t, double*, std::size_t,
                            std::int32_t*, bool, double*, double*);
// Picks NB so that kp = 4·NB: k = 5 gives 2, while k = 13 gives 4 and so the version in memory.
// AVX2 has sixteen vector registers; at NB = 3 the sums take nine and the scatter's means six
// more.
ExpectRows expect_rows_for(std::size_t k) {
  switch ((k + 3) / 4) {
    case 1: return expect_rows_2d_avx2<1>;
    case 2: return expect_rows_2d_avx2<2>;
    case 3: return expect_rows_2d_avx2<3>;
    default: return expect_rows_2d_avx2<0>;
  }
}
using ScatterRows = void (*)(const double*, std::size_t, std::size_t, const double*, std::size_t, const double*,
                             double*, double*);
ScatterRows scatter_rows_for(std::size_t k) {
  switch ((k + 3) / 4) {
    case 1: return scatter_rows_2d_avx2<1>;
    case 2: return scatter_rows_2d_avx2<2>;
    case 3: return scatter_rows_2d_avx2<3>;
    default: return scatter_rows_2d_avx2<0>;
  }
}

// The same test as in pick_exp(). It guards each call to the two-dimensional kernels, which would
// fault on a processor without these instructions.
const bool kHasAvx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
const bool kHasAvx2 = false;
#endif

// Needs rows > 0 and n_components > 0, for the remainder and the first choice;
// fit_mixture_components() returns earlier otherwise. The result depends on the seed through one
// draw per component.
std::vector<GaussianComponent> initial_components(const GmmConfig& config, const std::vector<double>& x,
                                                  std::size_t rows, std::size_t d) {
  const std::size_t k = config.n_components;
  Lcg64 rng(config.seed);
  std::vector<std::size_t> chosen;
  chosen.reserve(k);
  chosen.push_back(static_cast<std::size_t>((rng.next() >> 33) % rows));
  SeedDistances dist(x.data(), rows, d);
  for (std::size_t c = 1; c < k; ++c) {
    dist.add_centre(&x[chosen.back() * d]);
    const double total = dist.total();
    // Drawn before the test on total, so the random sequence advances by one in either branch.
    const std::uint64_t draw = rng.next();
    // With no distance left to weight by, the row is drawn by remainder instead, so a row can be
    // chosen more than once.
    if (total <= 0.0) {
      chosen.push_back(static_cast<std::size_t>((draw >> 33) % rows));
      continue;
    }
    const double target = SplitMix64::unit_double(draw) * total;
    chosen.push_back(dist.walk_to(target).value_or(rows - 1));
  }

  // Column means, then the mean squared distance from them.
  std::vector<double> mu0(d);
  chunks::sum_partials(
      rows, d, mu0.data(),
      [&](std::size_t, std::size_t b, std::size_t e, double* p) {
        for (std::size_t i = b; i < e; ++i)
          for (std::size_t m = 0; m < d; ++m) p[m] += x[i * d + m];
      },
      d);
  for (double& v : mu0) v /= static_cast<double>(rows);
  double S = 0.0;
  chunks::sum_partials(
      rows, 1, &S,
      [&](std::size_t, std::size_t b, std::size_t e, double* p) {
        for (std::size_t i = b; i < e; ++i) p[0] += squared_distance(&x[i * d], mu0.data(), d);
      },
      3 * d);
  // One variance shared by all components and coordinates. Rows (0, 0) and (2, 0) have mean (1, 0)
  // and S = 2, which gives v = 2 / (2·2) = 0.5.
  double v = S / (static_cast<double>(rows) * static_cast<double>(d));
  if (!(v >= kRegularisation)) v = kRegularisation;  // a NaN too

  std::vector<GaussianComponent> comps(k);
  for (std::size_t j = 0; j < k; ++j) {
    comps[j].mean.assign(x.begin() + static_cast<std::ptrdiff_t>(chosen[j] * d),
                         x.begin() + static_cast<std::ptrdiff_t>((chosen[j] + 1) * d));
    comps[j].covariance.assign(d * d, 0.0);
    for (std::size_t m = 0; m < d; ++m) comps[j].covariance[m * d + m] = v;
    comps[j].weight = 1.0 / static_cast<double>(k);
  }
  return comps;
}

// Total log-likelihood over the rows; labels (and, when given, the whole
// responsibility matrix) written on the way.
double expectation(const std::vector<double>& x, std::size_t rows, std::size_t d, const Scorer& scorer,
                   std::vector<std::int32_t>* labels, std::vector<double>* resp_all, double* n_j, double* sum_x,
                   bool vectors = kHasAvx2) {
  const std::size_t k = scorer.k();
  // A null n_j leaves only the log-likelihood; otherwise sum_x must be given too. For k = 3 and d
  // = 2 the width is 1 + 3 + 6 = 10: n_j sits at 1 to 3 and the sums at 4 to 9.
  const std::size_t width = 1 + (n_j ? k + k * d : 0);
  std::vector<double> total(width);
  chunks::sum_partials(
      rows, width, total.data(),
      [&](std::size_t, std::size_t b, std::size_t e, double* p) {
#if defined(__x86_64__)
        if (d == 2 && vectors) {
          // Sized for the 8k + 12 values the kernel may use. It is local to the chunk, as are the
          // scalar buffers below; the shared outputs are written only at the chunk's own rows.
          std::vector<double> work(8 * k + 16);
          expect_rows_for(k)(scorer.prepared().data(), k, scorer.d_ln_2pi(), &x[2 * b], e - b,
                             resp_all ? &(*resp_all)[b * k] : nullptr, k, labels ? &(*labels)[b] : nullptr,
                             n_j != nullptr, p, work.data());
          return;
        }
#endif
        std::vector<double> resp(k), scratch(std::max(k, d) + 1);
        for (std::size_t i = b; i < e; ++i) {
          const double* row = &x[i * d];
          // Scores straight into the kept matrix when there is one, else into a buffer that the
          // next row overwrites.
          double* r = resp_all ? &(*resp_all)[i * k] : resp.data();
          p[0] += scorer.score_row(row, r, scratch.data());
          if (labels) (*labels)[i] = best_component(r, k);
          if (n_j) {
            for (std::size_t j = 0; j < k; ++j) {
              p[1 + j] += r[j];
              double* s = p + 1 + k + j * d;
              for (std::size_t m = 0; m < d; ++m) s[m] += r[j] * row[m];
            }
          }
        }
      },
      k * (d * d + 40));
  if (n_j) {
    for (std::size_t j = 0; j < k; ++j) n_j[j] = total[1 + j];
    for (std::size_t j = 0; j < k * d; ++j) sum_x[j] = total[1 + k + j];
  }
  return total[0];
}

}  // namespace

// Responsibilities come back row-major, rows × components, replacing the vector's former contents.
// The components' means and covariances must have the dimension of the view.
double score_mixture(const MatrixView& view, const std::vector<GaussianComponent>& components,
                     std::vector<double>& responsibilities) {
  const std::size_t rows = view.rows, d = view.cols;
  responsibilities.assign(rows * components.size(), 0.0);
  if (rows == 0) return 0.0;
  const std::vector<double> x = to_row_major(view);
  return expectation(x, rows, d, Scorer(components, d), nullptr, &responsibilities, nullptr, nullptr);
}

// Each pass scores with the current components, tests for convergence, then updates them. With no
// rows or no components the result is empty.
MixtureComponents fit_mixture_components(const GmmConfig& config, const MatrixView& view) {
  MixtureComponents out;
  const std::size_t rows = view.rows, d = view.cols, k = config.n_components;
  if (rows == 0 || k == 0) return out;
  const std::vector<double> x = to_row_major(view);
  std::vector<GaussianComponent> comps = initial_components(config, x, rows, d);
  const bool vectors = kHasAvx2 && config.vector_rows;

  std::vector<std::int32_t> labels(rows, 0);
  // With k = 8 the matrix is kept for up to 524288 rows.
  const bool keep = rows * k <= kKeepResponsibilities;
  std::vector<double> resp_all(keep ? rows * k : 0);
  std::vector<double> n_j(k), sum_x(k * d), sum_xx(k * d * d);
  // Makes the first difference infinite, so the first pass cannot stop the loop and at least one
  // update follows.
  double prev = kNegInf;
  bool labelled = false;
  for (std::size_t iter = 0; iter < config.max_iterations; ++iter) {
    const Scorer scorer(comps, d);
    // Kept responsibilities give the labels once, after the last step.
    const double ll = expectation(x, rows, d, scorer, keep ? nullptr : &labels, keep ? &resp_all : nullptr, n_j.data(),
                                  sum_x.data(), vectors);
    labelled = true;
    // Leaving before the update keeps the components that produced these labels. If max_iterations
    // ends the loop instead, the components are one update newer than the labels.
    if (std::fabs(ll - prev) < config.tolerance) break;

    std::vector<char> update(k, 0);
    std::vector<double> means(k * d);
    for (std::size_t j = 0; j < k; ++j) {
      // A component with almost no responsibility keeps its weight, mean and covariance, which
      // avoids dividing by a sum near zero.
      if (n_j[j] < 1e-10) continue;
      update[j] = 1;
      for (std::size_t m = 0; m < d; ++m) means[j * d + m] = sum_x[j * d + m] / n_j[j];
    }
    // Weighted scatter around the new means, from the same responsibilities.
    chunks::sum_partials(
        rows, k * d * d, sum_xx.data(),
        [&](std::size_t, std::size_t b, std::size_t e, double* p) {
#if defined(__x86_64__)
          // The kernel reads stored responsibilities, so it also needs keep.
          if (d == 2 && keep && vectors) {
            std::vector<double> work(7 * k + 32);
            scatter_rows_for(k)(x.data(), b, e, resp_all.data(), k, means.data(), p, work.data());
            return;
          }
#endif
          std::vector<double> resp(k), scratch(std::max(k, d) + 1), delta(d);
          for (std::size_t i = b; i < e; ++i) {
            const double* row = &x[i * d];
            const double* r = resp.data();
            if (keep) {
              r = &resp_all[i * k];
            } else {
              // Gives the same responsibilities as the expectation step because the scorer still
              // points at the old means: comps must not change until this pass is over.
              scorer.score_row(row, resp.data(), scratch.data());
            }
            for (std::size_t j = 0; j < k; ++j) {
              if (!update[j]) continue;
              for (std::size_t m = 0; m < d; ++m) delta[m] = row[m] - means[j * d + m];
              double* s = p + j * d * d;
              for (std::size_t a = 0; a < d; ++a) {
                const double ra = r[j] * delta[a];
                // Only entries with c ≥ a are summed; the update below writes each one to both
                // triangles, so the covariance is exactly symmetric.
                for (std::size_t c = a; c < d; ++c) s[a * d + c] += ra * delta[c];
              }
            }
          }
        },
        k * (d * d + (keep ? 0 : 40)));
    for (std::size_t j = 0; j < k; ++j) {
      if (!update[j]) continue;
      auto& g = comps[j];
      g.weight = n_j[j] / static_cast<double>(rows);
      for (std::size_t m = 0; m < d; ++m) g.mean[m] = means[j * d + m];
      for (std::size_t a = 0; a < d; ++a) {
        for (std::size_t c = a; c < d; ++c) {
          const double v = sum_xx[j * d * d + a * d + c] / n_j[j];
          g.covariance[a * d + c] = v;
          g.covariance[c * d + a] = v;
        }
        // Added after row a's entries are written, since they include the diagonal itself. A
        // component sitting on identical rows ends with variance 0.000001 instead of 0.
        g.covariance[a * d + a] += kRegularisation;
      }
    }
    prev = ll;
  }
  // Reached only when max_iterations is 0: the labels then come from the starting components.
  if (!labelled) {
    expectation(x, rows, d, Scorer(comps, d), &labels, nullptr, nullptr, nullptr, vectors);
  } else if (keep) {
    // resp_all still holds the last expectation step. Without keep, that step wrote the labels
    // itself.
    for (std::size_t i = 0; i < rows; ++i) labels[i] = best_component(&resp_all[i * k], k);
  }
  out.labels = std::move(labels);
  out.components = std::move(comps);
  return out;
}

GmmFit fit_gaussian_mixture(const GmmConfig& config, const MatrixView& view) {
  GmmFit fit;
  const std::size_t d = view.cols, k = config.n_components;
  fit.n_features = d;
  if (view.rows == 0 || k == 0) return fit;
  MixtureComponents mc = fit_mixture_components(config, view);
  const std::vector<double> x = to_row_major(view);
  // A further pass over the returned components, because the loop's last value can belong to the
  // components before the final update.
  fit.log_likelihood = expectation(x, view.rows, d, Scorer(mc.components, d), nullptr, nullptr, nullptr, nullptr,
                                   kHasAvx2 && config.vector_rows);
  std::vector<double> centres;
  centres.reserve(k * d);
  for (const auto& g : mc.components) {
    fit.weights.push_back(g.weight);
    fit.means.push_back(g.mean);
    std::vector<double> diag(d);
    for (std::size_t m = 0; m < d; ++m) diag[m] = g.covariance[m * d + m];
    fit.variances.push_back(std::move(diag));
    fit.covariances.push_back(g.covariance);
    centres.insert(centres.end(), g.mean.begin(), g.mean.end());
  }
  // Sizes count hard labels, while the weights come from summed responsibilities, so sizes / rows
  // need not equal the weights. A component that no row prefers has size 0.
  fit.sizes.assign(k, 0);
  for (std::int32_t l : mc.labels) ++fit.sizes[static_cast<std::size_t>(l)];
  fit.labels = std::move(mc.labels);
  fit.n_components = k;
  fit.centres = std::move(centres);
  fit.n_samples = view.rows;
  return fit;
}

// Skips the final likelihood pass of fit_gaussian_mixture(), so it costs one expectation step less
// for the same labels and centres.
ClusteringResult gaussian_mixture_clusters(const GmmConfig& config, const MatrixView& view) {
  ClusteringResult out;
  const std::size_t d = view.cols, k = config.n_components;
  if (view.rows == 0 || k == 0) return out;
  MixtureComponents mc = fit_mixture_components(config, view);
  std::vector<double> centres;
  centres.reserve(k * d);
  for (const auto& g : mc.components) centres.insert(centres.end(), g.mean.begin(), g.mean.end());
  out.sizes.assign(k, 0);
  for (std::int32_t l : mc.labels) ++out.sizes[static_cast<std::size_t>(l)];
  out.labels = std::move(mc.labels);
  // Reports k even when some sizes are 0, so labels, sizes and the k × d centres keep the same
  // numbering.
  out.n_clusters = k;
  out.centres = std::move(centres);
  return out;
}

}  // namespace qv
