// The forward- against side-scatter gate of one population: a rectangle that
// leaves out debris and saturated events (cells, leukocytes), or the densest
// low side-scatter cluster of a smoothed 80 × 80 density grown from its peak
// and bounded by a convex polygon of at most 16 vertices (lymphocytes).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv::proposer {

enum class ScatterTarget : std::uint8_t { Cells, Lymphocytes };

using Point = std::pair<double, double>;

struct ScatterFit {
  std::vector<Point> polygon;  // data units, x = FSC, y = SSC
  std::uint64_t analyzed = 0;  // finite pairs analysed (at most 200,000)
  std::uint64_t inside = 0;
  double fsc_cut = 0;
  std::uint64_t below_cut = 0;
  std::uint64_t saturated = 0;
  bool debris_valley = false;
};

// The fit, or one of six failure texts.
std::variant<ScatterFit, std::string> fit_scatter_gate(std::span<const double> fsc, std::span<const double> ssc,
                                                       ScatterTarget target);

// The in-range 8-neighbours of a cell of the 80 × 80 grid, row above first.
std::vector<std::pair<int, int>> grid_neighbours(int column, int row);

// Counter-clockwise monotone-chain hull from the point of smallest x,
// collinear points dropped; two points or fewer come back as they are.
std::vector<Point> convex_hull(std::vector<Point> points);

// Drops the vertex spanning the smallest triangle with its neighbours until
// at most max_vertices remain.
std::vector<Point> simplify_polygon(std::vector<Point> polygon, std::size_t max_vertices);

// Even-odd containment: a point on a left edge is inside, on a right edge outside.
bool polygon_contains(const std::vector<Point>& polygon, double x, double y);

}  // namespace qv::proposer
