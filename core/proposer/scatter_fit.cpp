/*
 * Turns paired forward- and side-scatter values into one polygon gate with event counts.
 * fit_scatter_gate takes a debris cut and a saturation limit per axis from sorted copies, then
 * either emits a rectangle or grows a cluster on a smoothed grid. The cluster path is linear in x
 * and logarithmic in y: flooded cells give corners, convex_hull wraps them, simplify_polygon thins
 * them, and y returns to data units last. The final inside count runs over all finite pairs,
 * including those left out of the clustering. No state survives a call.
 */
#include "core/proposer/scatter_fit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "core/stats/descriptive.hpp"
#include "core/proposer/numerics.hpp"
#include "core/analysis/sorting.hpp"

namespace qv::proposer {

namespace {

// Bins per axis. Grids are stored row by row, cell (c, r) at r * kGrid + c; grid_neighbours clips
// to the same bounds, so its cells can index the arrays unchecked.
constexpr int kGrid = 80;

// Twice the signed area of triangle o, a, p, positive for a left turn: (0,0), (1,0), (1,1) gives
// 1.
double cross(const Point& o, const Point& a, const Point& p) {
  return (a.first - o.first) * (p.second - o.second) - (a.second - o.second) * (p.first - o.first);
}

bool total_less(const Point& a, const Point& b) {
  const auto ax = order_key(a.first), bx = order_key(b.first);
  if (ax != bx) return ax < bx;
  return order_key(a.second) < order_key(b.second);
}

struct AxisLimit {
  bool saturated = false;
  double limit = 0;
};

AxisLimit axis_limit(const std::vector<double>& sorted, std::size_t analyzed) {
  const double top = sorted.back();
  const std::size_t k =
      static_cast<std::size_t>(sorted.end() - std::lower_bound(sorted.begin(), sorted.end(), 0.9995 * top));
  if (top > 0 && static_cast<double>(k) > 0.002 * static_cast<double>(analyzed)) return {true, 0.999 * top};
  return {false, top + std::max(0.001 * std::abs(top), 1.0)};
}

}  // namespace

std::vector<std::pair<int, int>> grid_neighbours(int column, int row) {
  static constexpr std::array<std::pair<int, int>, 8> kOffsets{
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  std::vector<std::pair<int, int>> out;
  out.reserve(8);
  for (auto [dc, dr] : kOffsets) {
    const int c = column + dc, r = row + dr;
    if (c >= 0 && c < kGrid && r >= 0 && r < kGrid) out.emplace_back(c, r);
  }
  return out;
}

std::vector<Point> convex_hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(), total_less);
  // Equality comes from the sorting order itself, so duplicates are adjacent and go in one pass.
  points.erase(std::unique(points.begin(), points.end(),
                           [](const Point& a, const Point& b) { return !total_less(a, b) && !total_less(b, a); }),
               points.end());
  if (points.size() <= 2) return points;
  std::vector<Point> lower, upper;
  for (const Point& p : points) {
    while (lower.size() >= 2 && cross(lower[lower.size() - 2], lower.back(), p) <= 0) lower.pop_back();
    lower.push_back(p);
  }
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    while (upper.size() >= 2 && cross(upper[upper.size() - 2], upper.back(), *it) <= 0) upper.pop_back();
    upper.push_back(*it);
  }
  // Each chain ends where the other starts; dropping both ends keeps those points from appearing
  // twice. Collinear input leaves just its two extremes, which fit_scatter_gate rejects as too
  // small.
  lower.pop_back();
  upper.pop_back();
  lower.insert(lower.end(), upper.begin(), upper.end());
  return lower;
}

std::vector<Point> simplify_polygon(std::vector<Point> poly, std::size_t max_vertices) {
  while (poly.size() > max_vertices && poly.size() >= 3) {
    // Areas are recomputed on every round because a removal changes the triangles of both
    // neighbours. On a convex polygon each removal can only shrink the outline. The first vertex
    // wins a tie.
    const std::size_t n = poly.size();
    std::size_t drop = 0;
    double smallest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Point& prev = poly[(i + n - 1) % n];
      const Point& next = poly[(i + 1) % n];
      const double area = std::abs((next.first - prev.first) * (poly[i].second - prev.second) -
                                   (next.second - prev.second) * (poly[i].first - prev.first));
      if (i == 0 || area < smallest) drop = i, smallest = area;
    }
    poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  return poly;
}

bool polygon_contains(const std::vector<Point>& poly, double x, double y) {
  bool inside = false;
  const std::size_t n = poly.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [xi, yi] = poly[i];
    const auto [xj, yj] = poly[j];
    // The half-open test in y counts a vertex shared by two edges once and skips horizontal edges,
    // so the division never sees yj equal to yi. With x edges at 0 and 10, x = 0 is inside and x =
    // 10 outside. An empty polygon contains nothing.
    if ((y < yi) != (y < yj) && x < (y - yi) * (xj - xi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

std::variant<ScatterFit, std::string> fit_scatter_gate(std::span<const double> fsc, std::span<const double> ssc,
                                                       ScatterTarget target) {
  const std::vector<ScatterPair> pairs = finite_scatter_pairs(fsc, ssc);
  ScatterFit fit;
  fit.analyzed = pairs.size();
  if (pairs.size() < 500)
    return "only " + std::to_string(pairs.size()) +
           " events with finite scatter values; a scatter gate needs at least 500";

  std::vector<double> xs(pairs.size()), ys(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) xs[i] = pairs[i].x, ys[i] = pairs[i].y;
  // The axes are sorted independently, so xs[i] and ys[i] no longer belong to one event; per-event
  // tests go back to pairs.
  sort_ascending(xs);
  sort_ascending(ys);
  const DebrisCut debris = debris_cut(xs);
  fit.debris_valley = debris.valley;
  fit.fsc_cut = debris.cut;

  const AxisLimit fx = axis_limit(xs, pairs.size()), fy = axis_limit(ys, pairs.size());
  for (const ScatterPair& p : pairs) {
    // The two counts are independent: an event below the cut with a saturated y adds to both.
    if ((fx.saturated && p.x > fx.limit) || (fy.saturated && p.y > fy.limit)) ++fit.saturated;
    if (p.x < fit.fsc_cut) ++fit.below_cut;
  }

  if (target == ScatterTarget::Cells) {
    const double y0 = ys.front();
    const double y_floor = y0 - std::max(0.01 * std::abs(y0), 1.0);
    fit.polygon = {{fit.fsc_cut, y_floor}, {fx.limit, y_floor}, {fx.limit, fy.limit}, {fit.fsc_cut, fy.limit}};
  } else {
    std::vector<ScatterPair> cand;
    for (const ScatterPair& p : pairs)
      if (p.x >= fit.fsc_cut && p.x <= fx.limit && p.y <= fy.limit) cand.push_back(p);
    if (cand.size() < 500) return std::string("fewer than 500 events remain after debris exclusion");

    std::vector<double> cx(cand.size()), cy(cand.size());
    for (std::size_t i = 0; i < cand.size(); ++i) cx[i] = cand[i].x, cy[i] = cand[i].y;
    sort_ascending(cx);
    sort_ascending(cy);
    const double p1 = interpolated_percentile(cy, 0.01);
    const double scaled = 0.00001 * cy.back();
    // The logarithm needs a positive floor. A 1st percentile of -300 with a maximum of 250,000
    // gives 2.5; if both terms are zero or negative, 0.000001 takes over.
    double floor = std::isnan(scaled) ? p1 : std::max(p1, scaled);
    floor = std::max(floor, 0.000001);
    const double x_lo = fit.fsc_cut, x_hi = interpolated_percentile(cx, 0.995);
    // The floor is never below the 1st percentile, so ly_lo equals log(floor), and events beneath
    // the floor collect in row 0.
    const double ly_lo = std::log(std::max(interpolated_percentile(cy, 0.002), floor));
    const double ly_hi = std::log(std::max(interpolated_percentile(cy, 0.995), floor));
    if (x_lo >= x_hi || ly_hi <= ly_lo) return std::string("scatter has no spread to find a cluster in");

    const double dx = (x_hi - x_lo) / kGrid, dy = (ly_hi - ly_lo) / kGrid;
    std::vector<double> grid(kGrid * kGrid, 0.0);
    // A value exactly on the upper edge gives q = 80 and is clamped into bin 79.
    const auto cell_index = [](double q) {
      return static_cast<std::size_t>(std::clamp(std::trunc(q), 0.0, double(kGrid - 1)));
    };
    for (const ScatterPair& p : cand) {
      const double ly = std::log(std::max(p.y, floor));
      if (ly > ly_hi || p.x < x_lo || p.x > x_hi || ly < ly_lo) continue;
      grid[cell_index((ly - ly_lo) / dy) * kGrid + cell_index((p.x - x_lo) / dx)] += 1.0;
    }
    // Two 3 × 3 box averages. Border cells divide by the neighbours they have (4 in a corner), so
    // density does not fade at the edges; the separate output keeps a pass from reading its own
    // results.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<double> next(grid.size(), 0.0);
      for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c) {
          double sum = 0;
          int count = 0;
          for (int rr = std::max(r - 1, 0); rr <= std::min(r + 1, kGrid - 1); ++rr)
            for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, kGrid - 1); ++cc)
              sum += grid[rr * kGrid + cc], ++count;
          next[r * kGrid + c] = sum / count;
        }
      grid.swap(next);
    }
    const double top = *std::max_element(grid.begin(), grid.end());
    if (!(top > 0)) return std::string("no events to find a cluster in");
    const auto density = [&](int c, int r) { return grid[static_cast<std::size_t>(r * kGrid + c)]; };

    // Scans from the lowest side-scatter row up and stops at the first local maximum with at least
    // 15 % of the top density, so a denser peak higher up does not win. Columns 0 and 1 cannot
    // seed, though the flood may still enter them.
    int seed_c = -1, seed_r = -1;
    for (int r = 0; r < kGrid && seed_c < 0; ++r)
      for (int c = 2; c < kGrid; ++c) {
        const double dcell = density(c, r);
        if (!(dcell >= 0.15 * top)) continue;
        bool local_max = true;
        for (auto [nc, nr] : grid_neighbours(c, r))
          if (!(dcell >= density(nc, nr))) local_max = false;
        if (local_max) {
          seed_c = c, seed_r = r;
          break;
        }
      }
    if (seed_c < 0) return std::string("no dense low side-scatter cluster was found");

    const double low = 0.12 * density(seed_c, seed_r);
    std::vector<char> visited(kGrid * kGrid, 0);
    std::deque<std::pair<int, int>> queue{{seed_c, seed_r}};
    visited[seed_r * kGrid + seed_c] = 1;
    std::vector<Point> corners;
    while (!queue.empty()) {
      const auto [c, r] = queue.front();
      queue.pop_front();
      const double x0 = x_lo + c * dx, x1 = x_lo + (c + 1) * dx;
      const double y0 = ly_lo + r * dy, y1 = ly_lo + (r + 1) * dy;
      // Whole cell corners rather than centres, so even a single cell yields a polygon with area.
      corners.insert(corners.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
      const double here = density(c, r);
      for (auto [nc, nr] : grid_neighbours(c, r)) {
        const double dn = density(nc, nr);
        char& seen = visited[nr * kGrid + nc];
        // The flood runs downhill, tolerating a 5 % rise: from density 10 it enters up to 10.5.
        // This stops it at the valley before another peak, and below 12 % of the seed. A refused
        // cell stays unmarked, so a denser neighbour can still admit it.
        if (dn <= 1.05 * here + 0.000000001 && dn >= low && !seen) {
          seen = 1;
          queue.emplace_back(nc, nr);
        }
      }
    }
    fit.polygon = simplify_polygon(convex_hull(std::move(corners)), 16);
    if (fit.polygon.size() <= 2) return std::string("the lymphocyte cluster is too small to bound");
    // Hull and thinning worked in log y; moving the vertices back afterwards joins them by
    // straight edges in data units, where containment is tested.
    for (Point& v : fit.polygon) v.second = std::exp(v.second);
  }

  for (const ScatterPair& p : pairs) fit.inside += polygon_contains(fit.polygon, p.x, p.y) ? 1 : 0;
  return fit;
}

}  // namespace qv::proposer
