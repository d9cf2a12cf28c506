#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/gating/gate_shape.hpp"

namespace qv {

using Vertex = std::pair<double, double>;

// A polygon closed implicitly (the last vertex joins the first); fewer than 3
// vertices contain nothing. Containment is the even-odd crossing test.
class PolygonGate final : public ShapeCommon {
 public:
  PolygonGate(std::string name, std::vector<Vertex> vertices, ParamRef x, ParamRef y);

  ShapeKind kind() const override { return ShapeKind::Polygon; }
  bool contains(std::span<const double> p) const override { return p.size() >= 2 && contains_xy(p[0], p[1]); }
  ShapeBounds bounds() const override;
  Json to_json() const override;

  const std::vector<Vertex>& vertices() const { return vertices_; }

  bool contains_xy(double x, double y) const {
    if (vertices_.size() < 3) return false;
    if (!banded_) return crossing_test(x, y);
    // Only edges whose y-span holds y can flip the flag, so look up the band
    // of y and test just those edges; the flips are the same as over all
    // edges, in a different order, so the answer is identical.
    if (!(y >= band_y_.front()) || !(y < band_y_.back())) return false;
    std::size_t b = band_of(y);
    bool inside = false;
    for (std::uint32_t k = band_start_[b]; k < band_start_[b + 1]; ++k) {
      const Edge& e = edges_[band_edges_[k]];
      double c = (y - e.yi) * (e.xj - e.xi) / (e.yj - e.yi) + e.xi;
      inside ^= (x < c);
    }
    return inside;
  }

  // out[i] = contains_xy(x[i], y[i]) for i < len.
  void contains_block(const double* x, const double* y, std::size_t len, std::uint8_t* out) const;
  // Whether contains_block takes four events at a time over every edge (a
  // polygon of few edges), so that testing only some events saves nothing.
  bool tests_every_edge() const { return !edge_xi_.empty(); }

  // The band b with band_y_[b] <= y < band_y_[b + 1], for y inside the
  // bands: a uniform bucket gives a nearby band, short steps make it exact.
  std::size_t band_of(double y) const {
    double f = (y - band_y_.front()) * bucket_scale_;
    const double last = static_cast<double>(bucket_band_.size() - 1);
    std::size_t k = f < last ? (f > 0 ? static_cast<std::size_t>(f) : 0) : bucket_band_.size() - 1;
    std::size_t b = bucket_band_[k];
    while (b > 0 && band_y_[b] > y) --b;
    while (band_y_[b + 1] <= y) ++b;
    return b;
  }

  // The plain test over every edge (kept for polygons with NaN vertices).
  bool crossing_test(double x, double y) const {
    std::size_t n = vertices_.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      double xi = vertices_[i].first, yi = vertices_[i].second;
      double xj = vertices_[j].first, yj = vertices_[j].second;
      if ((y < yi) != (y < yj)) {
        double c = (y - yi) * (xj - xi) / (yj - yi) + xi;
        if (x < c) inside = !inside;
      }
    }
    return inside;
  }

 private:
  struct Edge {
    double xi, yi, xj, yj;
  };
  void build_bands();
  void build_edge_rows();

  std::vector<Vertex> vertices_;
  std::vector<Edge> edges_;
  // Sorted distinct vertex y values; band b is [band_y_[b], band_y_[b+1]).
  std::vector<double> band_y_;
  std::vector<std::uint32_t> band_start_;
  std::vector<std::uint32_t> band_edges_;
  // bucket_band_[k]: the band holding the lower limit of bucket k.
  std::vector<std::uint32_t> bucket_band_;
  double bucket_scale_ = 0;
  // Few edges: each edge's xi, yi, yj, xj - xi and yj - yi, as the crossing
  // test computes them; empty otherwise.
  std::vector<double> edge_xi_, edge_yi_, edge_yj_, edge_dx_, edge_dy_;
  bool banded_ = false;
};

}  // namespace qv
