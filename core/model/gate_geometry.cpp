/*
 * Draws a polygon gate around the cells a model marked positive, on two channels, and tells which
 * cells a finished gate holds. Fitting runs in model space: the positives are boxed by
 * percentiles, sorted, wrapped in a convex hull, trimmed, and the cells inside are counted; just
 * the resulting vertices are converted to data units. The pair search fits the preferred axes on
 * all cells first and tries other pairs on a subsample when that gate is missing or unusable.
 * Applying a gate converts its vertices back, so fitting and applying run the same polygon test on
 * the same scaled values.
 */
#include "core/model/gate_geometry.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "core/parallel.hpp"

namespace qv {

using Point = std::pair<double, double>;

// Markers keep the place where they were first seen, and the last two remain. For {CD45}, {CD45,
// CD3}, {CD4} the list is CD45, CD3, CD4 and the result CD3, CD4; a marker repeated in a later
// list does not move to the end.
std::vector<std::string> gate_axis_markers(const std::vector<std::vector<std::string>>& required_markers) {
  std::vector<std::string> names;
  for (const auto& list : required_markers)
    for (const std::string& m : list)
      if (std::find(names.begin(), names.end(), m) == names.end()) names.push_back(m);
  if (names.size() > 2) names.erase(names.begin(), names.end() - 2);
  return names;
}

// Under the asinh transform, model value 0 gives 0 and 1 gives the scale's top, because sinh
// undoes the asinh of top / cofactor. A linear channel without a percentile scale, like an
// unrecognised transform, returns the value unchanged.
double model_to_data_coordinate(std::string_view transform, const std::optional<double>& percentile_scale,
                                const std::optional<AsinhScale>& asinh_scale, double value) {
  if (transform == kPx9AsinhData) {
    const AsinhScale s = asinh_scale.value_or(AsinhScale{});
    return s.cofactor * std::sinh(value * std::asinh(s.top / s.cofactor));
  }
  if (transform == kPx9LinearPctl) return percentile_scale ? value * *percentile_scale : value;
  return value;
}

// Even-odd test: each edge crossed to the right of the point flips the answer. In the unit square,
// (0.5, 0.5) has only the edge at x = 1 to its right, so one flip leaves it inside. A point at x =
// 0 counts as inside and one at x = 1 as outside. A NaN coordinate or an empty polygon gives
// false.
bool point_in_polygon(double px, double py, std::span<const Point> vertices) {
  constexpr double kFloor = 0x1p-52;
  bool inside = false;
  const std::size_t n = vertices.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = j == 0 ? n - 1 : j - 1;
    const auto [xj, yj] = vertices[j];
    const auto [xk, yk] = vertices[k];
    // The half-open comparison gives a vertex shared by two edges to exactly one of them when the
    // boundary passes through its height, and skips level edges entirely.
    if ((py < yj) != (py < yk)) {
      // Keeps the divisor at 2^-52 or more in size for nearly level edges.
      double d = yk - yj;
      if (std::fabs(d) < kFloor) d = kFloor;
      if (px < (py - yj) * (xk - xj) / d + xj) inside = !inside;
    }
  }
  return inside;
}

namespace detail {

namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the three lie on
// one line.
double cross(const Point& o, const Point& a, const Point& b) {
  return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}
}  // namespace

// Expects points sorted by x then y, without repeats. The forward pass builds the lower side and
// the backward pass the upper, giving a counter-clockwise hull. Turns of zero are popped too, so
// points along a straight side are dropped: (0,0), (1,1), (2,2) leave just the two ends, which the
// caller rejects as no polygon.
std::vector<Point> monotone_chain_hull(const std::vector<Point>& sorted) {
  auto chain = [](auto begin, auto end) {
    std::vector<Point> c;
    for (auto it = begin; it != end; ++it) {
      while (c.size() >= 2 && cross(c[c.size() - 2], c.back(), *it) <= 0.0) c.pop_back();
      c.push_back(*it);
    }
    return c;
  };
  std::vector<Point> lower = chain(sorted.begin(), sorted.end());
  std::vector<Point> upper = chain(sorted.rbegin(), sorted.rend());
  std::vector<Point> hull;
  // Each side ends on the point the other begins with, so its last point is left out to avoid a
  // repeat. A single input point therefore gives an empty hull.
  if (!lower.empty()) hull.insert(hull.end(), lower.begin(), lower.end() - 1);
  if (!upper.empty()) hull.insert(hull.end(), upper.begin(), upper.end() - 1);
  return hull;
}

// Repeatedly drops the vertex whose triangle with its current neighbours is smallest, which
// changes the outline least at that step. Equal areas drop the lower position first.
std::vector<Point> trim_hull(std::vector<Point> hull, std::size_t limit) {
  const std::size_t n = hull.size();
  if (n <= limit) return hull;
  // A cyclic list with an ordered set of (twice the triangle's area, position):
  // only a removed vertex's two neighbours change their area.
  std::vector<std::size_t> prev(n), next(n);
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = i == 0 ? n - 1 : i - 1;
    next[i] = i + 1 == n ? 0 : i + 1;
  }
  std::vector<double> area(n);
  auto area_of = [&](std::size_t i) { return std::fabs(cross(hull[prev[i]], hull[i], hull[next[i]])); };
  std::set<std::pair<double, std::size_t>> order;
  for (std::size_t i = 0; i < n; ++i) order.emplace(area[i] = area_of(i), i);
  std::vector<bool> removed(n, false);
  for (std::size_t left = n; left > limit; --left) {
    const std::size_t v = order.begin()->second;
    order.erase(order.begin());
    removed[v] = true;
    const std::size_t p = prev[v], q = next[v];
    next[p] = q;
    prev[q] = p;
    for (std::size_t u : {p, q}) {
      // The set entry is found by its stored area, so it has to be erased before area[u] is
      // overwritten; otherwise the stale entry would stay and could name a vertex already removed.
      order.erase({area[u], u});
      order.emplace(area[u] = area_of(u), u);
    }
  }
  std::vector<Point> out;
  out.reserve(limit);
  // Walking the original positions keeps the survivors in hull order, so the outline still runs
  // round in the same direction.
  for (std::size_t i = 0; i < n; ++i)
    if (!removed[i]) out.push_back(hull[i]);
  return out;
}

}  // namespace detail

namespace {

constexpr std::size_t kMaxVertices = 20;
constexpr std::size_t kMaxCandidatePairs = 24;

struct InsideCounts {
  std::uint64_t inside = 0;
  std::uint64_t inside_positive = 0;
};

// Cells of the work list inside the polygon (parent-masked), and the positive
// bytes among them. Integer sums, so the split into chunks does not matter.
template <class CellAt>
InsideCounts count_inside(const PreprocessedSample& s, std::size_t n, CellAt cell_at, std::size_t xc, std::size_t yc,
                          const std::vector<Point>& polygon, std::span<const std::uint8_t> positive,
                          std::optional<std::span<const std::uint8_t>> parent) {
  // Reads the first vertex, so the polygon must not be empty.
  double ymin = polygon.front().second, ymax = ymin;
  for (const Point& p : polygon) {
    ymin = std::min(ymin, p.second);
    ymax = std::max(ymax, p.second);
  }
  std::atomic<std::uint64_t> inside{0}, inside_pos{0};
  parallel_for(n, 65536, [&](std::size_t begin, std::size_t end) {
    // Counted locally and added to the shared atomics once per chunk, which spares the threads an
    // atomic operation per cell.
    std::uint64_t in = 0, ip = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const std::size_t c = cell_at(i);
      if (parent && (*parent)[c] == 0) continue;
      // The range includes ymin but not ymax, matching the half-open edge test: at ymax no vertex
      // lies above the cell. Written as a negation so that a NaN is skipped as well.
      const double py = s.value(c, yc);
      // Outside the polygon's height no edge is crossed.
      if (!(py >= ymin && py < ymax)) continue;
      if (point_in_polygon(s.value(c, xc), py, polygon)) {
        ++in;
        // Adds the byte itself, so this is a count of cells as long as positives are marked with
        // 1.
        ip += positive[c];
      }
    }
    inside += in;
    inside_pos += ip;
  });
  return InsideCounts{inside.load(), inside_pos.load()};
}

}  // namespace

// Runs sorted side by side, then merged pairwise in order, each merge taking
// the earlier run's point on ties.
void detail::stable_sort_points(std::vector<Point>& pts) {
  // Up to 65536 points are sorted in one go. With 100000 points there are four runs, merged into
  // two at width 32768 and into one at width 65536.
  constexpr std::size_t kRun = 32768;
  const std::size_t n = pts.size();
  if (n <= 2 * kRun) {
    std::stable_sort(pts.begin(), pts.end());
    return;
  }
  const std::size_t runs = (n + kRun - 1) / kRun;
  parallel_for(runs, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t r = begin; r < end; ++r)
      std::stable_sort(pts.begin() + static_cast<std::ptrdiff_t>(r * kRun),
                       pts.begin() + static_cast<std::ptrdiff_t>(std::min(n, (r + 1) * kRun)));
  });
  std::vector<Point> buf(n);
  for (std::size_t width = kRun; width < n; width *= 2) {
    const std::size_t pairs = (n + 2 * width - 1) / (2 * width);
    parallel_for(pairs, 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t p = begin; p < end; ++p) {
        // Clamping to n covers a short last run and a run without a partner; the latter merges
        // with an empty range, which still copies it to buf, as the swap below requires.
        const std::size_t lo = p * 2 * width, mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
        std::merge(pts.begin() + static_cast<std::ptrdiff_t>(lo), pts.begin() + static_cast<std::ptrdiff_t>(mid),
                   pts.begin() + static_cast<std::ptrdiff_t>(mid), pts.begin() + static_cast<std::ptrdiff_t>(hi),
                   buf.begin() + static_cast<std::ptrdiff_t>(lo));
      }
    });
    pts.swap(buf);
  }
}

namespace {

// Matches by channel index, not by address, so a copy of a PanelChannel works. Returns
// channels.size() when there is no match.
std::size_t channel_position(const PreprocessedSample& s, const PanelChannel& ch) {
  for (std::size_t i = 0; i < s.channels.size(); ++i)
    if (s.channels[i].index == ch.index) return i;
  return s.channels.size();
}

std::string axis_name(const PanelChannel& ch) { return ch.token.value_or(ch.name); }

}  // namespace

// Fits one gate on the pair (x, y), over the listed cells or over all when no list is given.
// Returns none for masks of the wrong length, an unknown channel, a listed cell out of range, or
// positives too few or too flat to span a polygon. A gate that is returned may still be unusable.
std::optional<Px9SuggestedGate> fit_gate_for_pair(const PreprocessedSample& sample, std::string_view population,
                                                  std::string_view label, std::span<const std::uint8_t> positive,
                                                  std::optional<std::span<const std::uint8_t>> parent,
                                                  const std::optional<std::string>& parent_population,
                                                  const PanelChannel& x, const PanelChannel& y,
                                                  std::optional<std::span<const std::size_t>> cells) {
  const std::size_t n_cells = sample.cells();
  if (positive.size() != n_cells) return std::nullopt;
  if (parent && parent->size() != n_cells) return std::nullopt;
  const std::size_t xc = channel_position(sample, x), yc = channel_position(sample, y);
  if (xc >= sample.params() || yc >= sample.params()) return std::nullopt;
  const std::size_t work = cells ? cells->size() : n_cells;
  auto cell_at = [&](std::size_t i) { return cells ? (*cells)[i] : i; };
  for (std::size_t i = 0; cells && i < work; ++i)
    if ((*cells)[i] >= n_cells) return std::nullopt;

  // 2-3. Positives and their 1 %-99 % box. Gathered in chunks and joined in
  // chunk order, so the positives keep their work-list order.
  constexpr std::size_t kChunk = 65536;
  const std::size_t chunks = (work + kChunk - 1) / kChunk;
  std::vector<std::vector<Point>> parts(chunks);
  // Each chunk fills its own vector, so no lock is needed.
  parallel_for(chunks, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      std::vector<Point>& part = parts[k];
      for (std::size_t i = k * kChunk, stop = std::min(work, i + kChunk); i < stop; ++i) {
        const std::size_t c = cell_at(i);
        if (positive[c] == 1) part.emplace_back(sample.value(c, xc), sample.value(c, yc));
      }
    }
  });
  std::size_t total = 0;
  for (const auto& part : parts) total += part.size();
  std::vector<Point> pts;
  pts.reserve(total);
  for (const auto& part : parts) pts.insert(pts.end(), part.begin(), part.end());
  const std::size_t m = pts.size();
  if (m < 3) return std::nullopt;
  // The upper rank comes first, so index 0 of the results is the high bound and index 1 the low.
  // With 101 positives the positions asked for are 99 and 1.
  const std::size_t ranks[] = {clamped_rank(static_cast<double>(m - 1) * 0.99, m),
                               clamped_rank(static_cast<double>(m - 1) * 0.01, m)};
  std::vector<double> xs(m), ys(m);
  for (std::size_t i = 0; i < m; ++i) {
    xs[i] = pts[i].first;
    ys[i] = pts[i].second;
  }
  const std::vector<double> qx = order_statistics(xs, ranks);
  const std::vector<double> qy = order_statistics(ys, ranks);
  // Each axis takes its bounds separately; the corners of the box need not be actual cells.
  const Point hi{qx[0], qy[0]}, lo{qx[1], qy[1]};

  // 4-5. Core points, sorted, without repeats.
  std::vector<Point> core;
  // A point with a NaN coordinate fails these comparisons, so none reaches the sort, whose
  // ordering NaN would break.
  for (const Point& p : pts)
    if (lo.first <= p.first && p.first <= hi.first && lo.second <= p.second && p.second <= hi.second) core.push_back(p);
  if (core.size() < 3) return std::nullopt;
  detail::stable_sort_points(core);
  // std::unique removes only adjacent repeats, hence the sort first. The size is checked again
  // because many cells may share one position.
  core.erase(std::unique(core.begin(), core.end()), core.end());
  if (core.size() < 3) return std::nullopt;

  // 6-7. Hull, trimmed.
  std::vector<Point> hull = detail::monotone_chain_hull(core);
  if (hull.size() <= 2) return std::nullopt;
  hull = detail::trim_hull(std::move(hull), kMaxVertices);

  // 8-9. Counting.
  const InsideCounts counts = count_inside(sample, work, cell_at, xc, yc, hull, positive, parent);
  Px9SuggestedGate g;
  // With 100 positives and 80 cells inside, 60 of them positive, captured is 0.6 and contamination
  // 20 / 80 = 0.25, which is usable. The divisor m counts the positives before the parent mask is
  // applied. With nothing inside, contamination is set to 0 rather than dividing by zero, and the
  // min keeps the unsigned subtraction from wrapping.
  g.captured_fraction = static_cast<double>(counts.inside_positive) / static_cast<double>(m);
  g.contamination_fraction =
      counts.inside == 0 ? 0.0
                         : static_cast<double>(counts.inside - std::min(counts.inside, counts.inside_positive)) /
                               static_cast<double>(counts.inside);
  g.usable = g.contamination_fraction <= 0.5;
  g.n_model_positive = m;

  // 10-11. Data units, names.
  g.vertices.reserve(hull.size());
  for (const Point& p : hull) {
    g.vertices.emplace_back(model_to_data_coordinate(x.transform, x.percentile_scale, x.asinh_scale, p.first),
                            model_to_data_coordinate(y.transform, y.percentile_scale, y.asinh_scale, p.second));
  }
  g.population = std::string(population);
  g.parent_population = parent_population;
  g.label = std::string(label);
  g.x_param_index = x.index;
  g.y_param_index = y.index;
  g.x_name = axis_name(x);
  g.y_name = axis_name(y);
  return g;
}

// Returns the first fit at once if it is usable, otherwise the least contaminated gate the search
// settles on. That one can still have usable false, so callers have to look at the flag.
std::optional<Px9SuggestedGate> suggest_population_gate(const PreprocessedSample& sample, std::string_view population,
                                                        std::string_view label, const std::vector<std::string>& markers,
                                                        std::span<const std::uint8_t> positive,
                                                        std::optional<std::span<const std::uint8_t>> parent,
                                                        const std::optional<std::string>& parent_population) {
  const std::vector<PanelChannel>& chans = sample.channels;
  if (markers.empty() || chans.empty()) return std::nullopt;
  auto first_with_token = [&](std::string_view token) -> const PanelChannel* {
    for (const PanelChannel& ch : chans)
      if (ch.token && *ch.token == token) return &ch;
    return nullptr;
  };

  // Never Time or an event-length channel as a partner: a polygon over
  // acquisition time would drop cells by when they ran, not by what they are.
  auto can_partner = [](const PanelChannel& ch) {
    return ch.kind != IdentityKind::Technical && !(ch.token && *ch.token == "TIME");
  };

  // 2-4. Axes.
  std::vector<const PanelChannel*> found;
  for (const std::string& m : markers)
    if (const PanelChannel* ch = first_with_token(m)) found.push_back(ch);
  if (found.empty()) return std::nullopt;
  const PanelChannel* x = found[0];
  const PanelChannel* y = nullptr;
  // Two markers with channels make the axes in the order given. With one, the partner is SSC-A,
  // then FSC-A, then the first channel allowed as a partner.
  if (found.size() >= 2) {
    y = found[1];
  } else {
    const PanelChannel* ssc = first_with_token("SSC-A");
    const PanelChannel* fsc = first_with_token("FSC-A");
    if (ssc && ssc != x)
      y = ssc;
    else if (fsc && fsc != x)
      y = fsc;
    else
      for (const PanelChannel& ch : chans)
        if (&ch != x && can_partner(ch)) {
          y = &ch;
          break;
        }
    if (!y) return std::nullopt;
  }

  // 5. First fit.
  std::optional<Px9SuggestedGate> best =
      fit_gate_for_pair(sample, population, label, positive, parent, parent_population, *x, *y);
  if (best && best->usable) return best;

  // 6. Other pairs, searched on a subsample.
  const std::size_t n_cells = sample.cells();
  const std::size_t step = px9_cell_stride(n_cells);
  std::vector<std::size_t> sub;
  sub.reserve(n_cells / step + 1);
  // Takes every step-th cell of the file, positive or not, so contamination on the subsample
  // estimates that of the whole.
  for (std::size_t c = 0; c < n_cells; c += step) sub.push_back(c);

  std::vector<const PanelChannel*> w;
  for (const PanelChannel& ch : chans)
    if (ch.token) w.push_back(&ch);
  std::vector<const PanelChannel*> leads;
  for (const std::string& m : markers) {
    auto it = std::find_if(w.begin(), w.end(), [&](const PanelChannel* ch) { return *ch->token == m; });
    if (it != w.end()) leads.push_back(*it);
  }
  if (leads.empty()) leads = w;

  std::vector<std::pair<const PanelChannel*, const PanelChannel*>> pairs;
  for (const PanelChannel* a : leads) {
    for (const PanelChannel* b : w) {
      // This break leaves only the inner loop, so the limit is tested again after it. Pairs of the
      // first marker come first and can use up the limit.
      if (pairs.size() >= kMaxCandidatePairs) break;
      if (a == b || !can_partner(*b)) continue;
      // The pair already fitted is skipped in either orientation, since swapping the axes gives
      // the same outline mirrored.
      if ((a == x && b == y) || (a == y && b == x)) continue;
      pairs.emplace_back(a, b);
    }
    if (pairs.size() >= kMaxCandidatePairs) break;
  }

  for (const auto& [a, b] : pairs) {
    auto candidate = fit_gate_for_pair(sample, population, label, positive, parent, parent_population, *a, *b,
                                       std::span<const std::size_t>(sub));
    if (!candidate) continue;
    // Only a strictly lower contamination goes on, so a tie keeps the earlier pair. With none held
    // yet, the first candidate that fits is taken.
    if (best && !(best->contamination_fraction > candidate->contamination_fraction)) continue;
    // A winner on the subsample is fitted again on all cells, so the hull and fractions kept
    // describe the full file; the subsample's gate stays only if that fit gives none.
    auto full = fit_gate_for_pair(sample, population, label, positive, parent, parent_population, *a, *b);
    best = full ? std::move(full) : std::move(candidate);
  }
  return best;
}

// One byte per cell, 1 for inside. No parent mask is applied here, so a caller wanting only cells
// of the parent has to combine the two.
std::vector<std::uint8_t> cells_inside_gate(const PreprocessedSample& sample, const Px9SuggestedGate& gate) {
  const std::size_t n_cells = sample.cells();
  std::vector<std::uint8_t> out(n_cells, 0);
  const PanelChannel* xch = nullptr;
  const PanelChannel* ych = nullptr;
  std::size_t xc = 0, yc = 0;
  for (std::size_t i = 0; i < sample.channels.size(); ++i) {
    if (!xch && sample.channels[i].index == gate.x_param_index) xch = &sample.channels[xc = i];
    if (!ych && sample.channels[i].index == gate.y_param_index) ych = &sample.channels[yc = i];
  }
  if (gate.vertices.size() <= 2 || !xch || !ych) return out;  // an axis without values has no cell inside
  auto to_model = [](const PanelChannel* ch, double v) { return px9_data_to_model(*ch, v); };
  std::vector<Point> polygon;
  polygon.reserve(gate.vertices.size());
  // Vertices go back to model space because the edges were straight there; under asinh, a straight
  // edge between data-unit vertices would enclose different cells.
  for (const auto& [vx, vy] : gate.vertices) polygon.emplace_back(to_model(xch, vx), to_model(ych, vy));
  parallel_for(n_cells, 65536, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c)
      out[c] = point_in_polygon(sample.value(c, xc), sample.value(c, yc), polygon) ? 1 : 0;
  });
  return out;
}

}  // namespace qv
