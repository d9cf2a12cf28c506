#include "core/compensation/matrix.hpp"

#include <Eigen/Dense>

#include <cmath>
#include <cstring>

#include "core/parallel.hpp"

namespace qv {

namespace {

using RowMat = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

template <int N>
std::optional<std::vector<double>> small_inverse(const std::vector<double>& v) {
  Eigen::Matrix<double, N, N, Eigen::RowMajor> m;
  for (int i = 0; i < N * N; ++i) m.data()[i] = v[static_cast<std::size_t>(i)];
  // Singular only when the determinant is exactly zero: no tolerance.
  if (m.determinant() == 0.0) return std::nullopt;
  Eigen::Matrix<double, N, N, Eigen::RowMajor> inv = m.inverse();
  return std::vector<double>(inv.data(), inv.data() + N * N);
}

// Gives the inverse, or nothing when the values cannot be inverted.
std::optional<std::vector<double>> invert(const std::vector<double>& values, std::size_t n) {
  switch (n) {
    case 0: return std::vector<double>{};
    case 1:
      if (values[0] == 0.0) return std::nullopt;
      return std::vector<double>{1.0 / values[0]};
    case 2: return small_inverse<2>(values);
    case 3: return small_inverse<3>(values);
    case 4: return small_inverse<4>(values);
    default: break;
  }
  const auto dim = static_cast<Eigen::Index>(n);
  RowMat m = Eigen::Map<const RowMat>(values.data(), dim, dim);
  Eigen::PartialPivLU<RowMat> lu(m);
  const auto& packed = lu.matrixLU();
  for (Eigen::Index i = 0; i < dim; ++i)
    if (packed(i, i) == 0.0) return std::nullopt;
  RowMat inv = lu.inverse();
  return std::vector<double>(inv.data(), inv.data() + inv.size());
}

bool all_finite(const std::vector<double>& v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

void compute_spillover_inverse(SpilloverMatrix& m) {
  m.inverse.reset();
  auto inv = invert(m.values, m.size());
  // An inverse that overflowed is as useless as none: compensating with it
  // would write infinities and NaN into every event.
  if (!inv || !all_finite(*inv)) throw CoreError::singular_matrix();
  m.inverse = std::move(inv);
}

SpilloverMatrix spillover_matrix_from_values(std::vector<std::string> channels, std::vector<double> values) {
  const std::size_t n = channels.size();
  if (values.size() != n * n) throw CoreError::dimension_mismatch(n * n, values.size());
  // A NaN or infinite coefficient (from a matrix file, an edit or an imported
  // document) is refused here, where every matrix is built: it would turn
  // every compensated event into NaN, and a NaN can slip past the inverse's
  // check as a matrix that merely looks singular or not.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!std::isfinite(values[i]))
      throw CoreError::compensation("Spillover coefficient at row " + std::to_string(i / n + 1) + ", column " +
                                    std::to_string(i % n + 1) + " is not a finite number");
  }
  SpilloverMatrix m{std::move(channels), std::move(values), std::nullopt};
  compute_spillover_inverse(m);
  return m;
}

bool spillover_values_are_valid(const std::vector<std::string>& channels, const std::vector<double>& values) {
  try {
    (void)spillover_matrix_from_values(channels, values);
    return true;
  } catch (const CoreError&) {
    return false;
  }
}

SpilloverMatrix identity_spillover_matrix(std::vector<std::string> channels) {
  const std::size_t n = channels.size();
  std::vector<double> id(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) id[i * n + i] = 1.0;
  SpilloverMatrix m{std::move(channels), id, id};
  return m;
}

void set_spillover_entry(SpilloverMatrix& m, std::size_t row, std::size_t col, double value) {
  const std::size_t n = m.size();
  if (row >= n || col >= n) throw CoreError::compensation("Index out of bounds");
  m.values[row * n + col] = value;
  m.inverse.reset();
  if (!std::isfinite(value))
    throw CoreError::compensation("Spillover coefficient at row " + std::to_string(row + 1) + ", column " +
                                  std::to_string(col + 1) + " is not a finite number");
  compute_spillover_inverse(m);
}

namespace {

void check_apply(const EventMatrix& events, const SpilloverMatrix& m, const std::vector<std::size_t>& columns) {
  const std::size_t n = m.size();
  if (columns.size() != n) throw CoreError::dimension_mismatch(n, columns.size());
  for (std::size_t c : columns)
    if (c >= events.cols()) throw CoreError::invalid_parameter_index(c);
  if (!m.inverse) throw CoreError::compensation("Inverse matrix not computed");
}

// Four doubles; GCC splits it into two halves where AVX is not available.
// The helpers are internal, so the ABI note about passing them is moot.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double V4 __attribute__((vector_size(32)));
// Statements rather than helper functions: clang refuses to pass a 32-byte
// vector through a call in the clone built without AVX.
#define QV_LOAD4(v, p) std::memcpy(&(v), (p), sizeof(V4))
#define QV_STORE4(p, v) std::memcpy((p), &(v), sizeof(V4))

// Eight events and up to four output channels at a time, the sums held in
// registers so each input value is loaded once per channel group. Every sum
// starts at 0 and adds its products in k order, as one event at a time would.
// `js` names the nj output channels to form; out[q] receives channel js[q].
__attribute__((target_clones("avx2", "default"))) void compensate_block(const double* const* in, const double* inv,
                                                                        std::size_t n, const std::size_t* js,
                                                                        std::size_t nj, std::size_t b,
                                                                        double* const* out) {
  std::size_t q = 0;
  for (; q + 4 <= nj; q += 4) {
    const std::size_t j0 = js[q], j1 = js[q + 1], j2 = js[q + 2], j3 = js[q + 3];
    V4 a0 = {}, a1 = {}, b0 = {}, b1 = {}, c0 = {}, c1 = {}, d0 = {}, d1 = {};
    for (std::size_t k = 0; k < n; ++k) {
      const double* w = inv + k * n;
      V4 lo, hi;
      QV_LOAD4(lo, in[k] + b);
      QV_LOAD4(hi, in[k] + b + 4);
      a0 += lo * w[j0];
      a1 += hi * w[j0];
      b0 += lo * w[j1];
      b1 += hi * w[j1];
      c0 += lo * w[j2];
      c1 += hi * w[j2];
      d0 += lo * w[j3];
      d1 += hi * w[j3];
    }
    QV_STORE4(out[q] + b, a0);
    QV_STORE4(out[q] + b + 4, a1);
    QV_STORE4(out[q + 1] + b, b0);
    QV_STORE4(out[q + 1] + b + 4, b1);
    QV_STORE4(out[q + 2] + b, c0);
    QV_STORE4(out[q + 2] + b + 4, c1);
    QV_STORE4(out[q + 3] + b, d0);
    QV_STORE4(out[q + 3] + b + 4, d1);
  }
  for (; q < nj; ++q) {
    const std::size_t j = js[q];
    V4 a0 = {}, a1 = {};
    for (std::size_t k = 0; k < n; ++k) {
      const double w = inv[k * n + j];
      V4 lo, hi;
      QV_LOAD4(lo, in[k] + b);
      QV_LOAD4(hi, in[k] + b + 4);
      a0 += lo * w;
      a1 += hi * w;
    }
    QV_STORE4(out[q] + b, a0);
    QV_STORE4(out[q] + b + 4, a1);
  }
}

#undef QV_LOAD4
#undef QV_STORE4
#pragma GCC diagnostic pop

// out[q][e] = sum_k events(e, columns[k]) * inverse(k, js[q]), summed in k
// order. Events go in blocks that stay in cache with the event loop
// innermost; each sum is formed in the same order as one event at a time,
// whichever channels are formed alongside it.
void compensate_into(const EventMatrix& events, const SpilloverMatrix& m, const std::vector<std::size_t>& columns,
                     const std::vector<std::size_t>& js, std::vector<EventMatrix::Column>& out) {
  const std::size_t n = m.size(), nj = js.size();
  const std::vector<double>& inv = *m.inverse;
  std::vector<const double*> in(n);
  for (std::size_t k = 0; k < n; ++k) in[k] = events.column(columns[k]).data();
  std::vector<double*> dst(nj);
  for (std::size_t q = 0; q < nj; ++q) dst[q] = out[q].data();
  parallel_for(events.rows(), 16384, [&](std::size_t begin, std::size_t end) {
    std::size_t b = begin;
    for (; b + 8 <= end; b += 8) compensate_block(in.data(), inv.data(), n, js.data(), nj, b, dst.data());
    for (; b < end; ++b) {
      for (std::size_t q = 0; q < nj; ++q) {
        const std::size_t j = js[q];
        double acc = 0.0;
        for (std::size_t k = 0; k < n; ++k) acc += in[k][b] * inv[k * n + j];
        dst[q][b] = acc;
      }
    }
  });
}

}  // namespace

std::vector<EventMatrix::Column> compensate_channels(const EventMatrix& events, const SpilloverMatrix& m,
                                                     const std::vector<std::size_t>& columns,
                                                     const std::vector<std::size_t>& channels) {
  check_apply(events, m, columns);
  for (std::size_t j : channels)
    if (j >= m.size()) throw CoreError::compensation("Index out of bounds");
  // Side by side, not zero-filled: every value is written below, and the
  // first touch is spread over the threads there.
  auto out = make_column_vectors(events.rows(), channels.size());
  if (!out.empty()) compensate_into(events, m, columns, channels, out);
  return out;
}

std::vector<EventMatrix::Column> compensate_columns(const EventMatrix& events, const SpilloverMatrix& m,
                                                    const std::vector<std::size_t>& columns) {
  std::vector<std::size_t> all(m.size());
  for (std::size_t j = 0; j < all.size(); ++j) all[j] = j;
  return compensate_channels(events, m, columns, all);
}

EventMatrix apply_compensation(const EventMatrix& events, const SpilloverMatrix& m,
                               const std::vector<std::size_t>& columns) {
  check_apply(events, m, columns);
  auto comp = compensate_columns(events, m, columns);
  // The other columns are shared with the input, not copied.
  EventMatrix out = events;
  // In matrix order, so a later channel mapped to the same column wins.
  for (std::size_t j = 0; j < m.size(); ++j) out.replace_column(columns[j], std::move(comp[j]));
  return out;
}

SpilloverMatrixInfo spillover_matrix_info(const SpilloverMatrix& m) {
  return SpilloverMatrixInfo{m.channels, m.values, m.size(), m.inverse.has_value()};
}

SpilloverMatrixInfo spillover_matrix_info(std::vector<std::string> channels, std::vector<double> values) {
  SpilloverMatrixInfo info;
  info.is_valid = spillover_values_are_valid(channels, values);
  info.size = channels.size();
  info.channels = std::move(channels);
  info.values = std::move(values);
  return info;
}

Json to_json(const SpilloverMatrixInfo& info) {
  Json j = Json::object();
  j["channels"] = info.channels;
  Json vals = Json::array();
  for (double v : info.values) vals.push_back(v);
  j["values"] = std::move(vals);
  j["size"] = info.size;
  j["is_valid"] = info.is_valid;
  return j;
}

}  // namespace qv
