#include "core/gating/polygon.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qv {

PolygonGate::PolygonGate(std::string name, std::vector<Vertex> vertices, ParamRef x, ParamRef y)
    : ShapeCommon(std::move(name), std::move(x), std::move(y)), vertices_(std::move(vertices)) {
  build_bands();
  build_edge_rows();
}

namespace {

// Four doubles; GCC splits it into two halves where AVX is not available.
// The helpers are internal, so the ABI note about passing them is moot.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double V4 __attribute__((vector_size(32)));
typedef std::int64_t M4 __attribute__((vector_size(32)));

// The crossing test over every edge, four events at a time: per edge and
// event the same comparisons and the same operations in the same order as
// crossing_test, so the same flips. Returns how many events it did (a
// multiple of four).
__attribute__((target_clones("avx2", "default"))) std::size_t crossings_by_four(const double* exi, const double* eyi,
                                                                                const double* eyj, const double* edx,
                                                                                const double* edy, std::size_t edges,
                                                                                const double* x, const double* y,
                                                                                std::size_t len, std::uint8_t* out) {
  std::size_t i = 0;
  for (; i + 4 <= len; i += 4) {
    V4 px, py;
    std::memcpy(&px, x + i, sizeof px);
    std::memcpy(&py, y + i, sizeof py);
    M4 inside = {};
    for (std::size_t e = 0; e < edges; ++e) {
      const M4 spans = (py < eyi[e]) ^ (py < eyj[e]);
      const V4 c = (py - eyi[e]) * edx[e] / edy[e] + exi[e];
      inside ^= spans & (px < c);
    }
    for (int k = 0; k < 4; ++k) out[i + k] = static_cast<std::uint8_t>(inside[k] & 1);
  }
  return i;
}

#pragma GCC diagnostic pop

// Up to this many edges every edge is tested four events at a time; more,
// and the bands' few edges per event cost less.
constexpr std::size_t kMaxEdgesByFour = 16;

}  // namespace

void PolygonGate::build_edge_rows() {
  const std::size_t n = vertices_.size();
  if (n < 3 || n > kMaxEdgesByFour) return;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = vertices_[i].first, yi = vertices_[i].second;
    const double xj = vertices_[j].first, yj = vertices_[j].second;
    edge_xi_.push_back(xi);
    edge_yi_.push_back(yi);
    edge_yj_.push_back(yj);
    edge_dx_.push_back(xj - xi);
    edge_dy_.push_back(yj - yi);
  }
}

void PolygonGate::contains_block(const double* x, const double* y, std::size_t len, std::uint8_t* out) const {
  std::size_t i = 0;
  if (tests_every_edge())
    i = crossings_by_four(edge_xi_.data(), edge_yi_.data(), edge_yj_.data(), edge_dx_.data(), edge_dy_.data(),
                          edge_xi_.size(), x, y, len, out);
  for (; i < len; ++i) out[i] = contains_xy(x[i], y[i]);
}

void PolygonGate::build_bands() {
  std::size_t n = vertices_.size();
  if (n < 3 || n > std::numeric_limits<std::uint32_t>::max() / 4) return;
  for (const auto& v : vertices_)
    if (std::isnan(v.second)) return;  // NaN cannot be sorted into bands

  edges_.reserve(n);
  for (std::size_t i = 0, j = n - 1; i < n; j = i++)
    edges_.push_back({vertices_[i].first, vertices_[i].second, vertices_[j].first, vertices_[j].second});

  band_y_.reserve(n);
  for (const auto& v : vertices_) band_y_.push_back(v.second);
  std::sort(band_y_.begin(), band_y_.end());
  band_y_.erase(std::unique(band_y_.begin(), band_y_.end()), band_y_.end());
  if (band_y_.size() < 2) {
    // Every vertex at one height: no y lies in any edge's span, and the empty
    // range [v, v) says so.
    band_y_.push_back(band_y_.front());
    band_start_.assign({0, 0});
    bucket_band_.assign(1, 0);
    banded_ = true;
    return;
  }
  std::size_t bands = band_y_.size() - 1;

  // An edge spans y (the test (y < yi) != (y < yj)) exactly when
  // min(yi, yj) <= y < max(yi, yj); with vertex y values as band limits that
  // is every band from the one starting at min to the one ending at max.
  auto band_of = [&](double v) {
    return static_cast<std::size_t>(std::lower_bound(band_y_.begin(), band_y_.end(), v) - band_y_.begin());
  };
  std::vector<std::uint32_t> count(bands + 1, 0);
  std::size_t total = 0;
  std::vector<std::pair<std::size_t, std::size_t>> span(edges_.size());
  for (std::size_t e = 0; e < edges_.size(); ++e) {
    double lo = std::min(edges_[e].yi, edges_[e].yj), hi = std::max(edges_[e].yi, edges_[e].yj);
    std::size_t a = band_of(lo), b = band_of(hi);  // bands a .. b-1
    span[e] = {a, b};
    total += b - a;
  }
  // A zigzag polygon can put most edges in most bands; then the plain test
  // over all edges is as good and costs no memory.
  if (total > 64 * n + 4096) {
    edges_.clear();
    band_y_.clear();
    return;
  }
  for (std::size_t e = 0; e < edges_.size(); ++e)
    for (std::size_t b = span[e].first; b < span[e].second; ++b) ++count[b];
  band_start_.assign(bands + 1, 0);
  for (std::size_t b = 0; b < bands; ++b) band_start_[b + 1] = band_start_[b] + count[b];
  band_edges_.assign(total, 0);
  std::vector<std::uint32_t> fill(band_start_.begin(), band_start_.end() - 1);
  for (std::size_t e = 0; e < edges_.size(); ++e)
    for (std::size_t b = span[e].first; b < span[e].second; ++b) band_edges_[fill[b]++] = static_cast<std::uint32_t>(e);

  // Uniform buckets over the y extent, four per band, so that finding the
  // band of an event costs a multiplication and a step or two.
  double lo = band_y_.front(), hi = band_y_.back();
  std::size_t buckets = 4 * bands;
  double scale = static_cast<double>(buckets) / (hi - lo);
  if (!std::isfinite(scale) || !(scale > 0)) {
    buckets = 1;
    scale = 0;
  }
  bucket_scale_ = scale;
  bucket_band_.assign(buckets, 0);
  std::size_t b = 0;
  for (std::size_t k = 0; k < buckets; ++k) {
    double at = scale > 0 ? lo + static_cast<double>(k) / scale : lo;
    while (b + 1 < bands && band_y_[b + 1] <= at) ++b;
    bucket_band_[k] = static_cast<std::uint32_t>(b);
  }
  banded_ = true;
}

ShapeBounds PolygonGate::bounds() const {
  if (vertices_.empty()) return {0, 0, 0, 0};
  double inf = std::numeric_limits<double>::infinity();
  ShapeBounds b{inf, -inf, inf, -inf};
  for (const auto& [x, y] : vertices_) {
    if (!std::isnan(x)) {
      b.x_min = std::min(b.x_min, x);
      b.x_max = std::max(b.x_max, x);
    }
    if (!std::isnan(y)) {
      b.y_min = std::min(b.y_min, y);
      b.y_max = std::max(b.y_max, y);
    }
  }
  return b;
}

Json PolygonGate::to_json() const {
  Json o = common_json("polygon");
  Json vs = Json::array();
  for (const auto& [x, y] : vertices_) vs.push_back(Json::array({finite_or_null(x), finite_or_null(y)}));
  o["vertices"] = std::move(vs);
  return sorted_keys(o);
}

}  // namespace qv
