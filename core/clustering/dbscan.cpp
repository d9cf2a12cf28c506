#include "core/clustering/dbscan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "core/clustering/chunks.hpp"
#include "core/clustering/kmeans.hpp"

namespace qv {

namespace {

inline bool within(const double* a, const double* b, std::size_t cols, double eps2) {
  double s = 0.0;
  for (std::size_t c = 0; c < cols; ++c) {
    const double t = a[c] - b[c];
    s += t * t;
    if (s > eps2) return false;
  }
  return s <= eps2;
}

// Rows sorted by their cell on the first two coordinates. A neighbour lies in
// one of the 3 × 3 cells around a row's own: cells are a little wider than ε
// (and never so narrow that cell numbers lose precision), so rounding in the
// cell arithmetic cannot push a neighbour two cells away. Rows with a
// non-finite coordinate are left out: they have no neighbours.
class CellGrid {
 public:
  CellGrid(const double* x, std::size_t rows, std::size_t cols, double eps, double eps2)
      : x_(x), cols_(cols), eps2_(eps2), cell_x_(rows, 0), cell_y_(rows, 0), finite_(rows, 0) {
    const std::size_t dims = std::min<std::size_t>(cols, 2);
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    bool any = false;
    for (std::size_t i = 0; i < rows; ++i) {
      bool ok = true;
      for (std::size_t c = 0; c < cols && ok; ++c) ok = std::isfinite(x[i * cols + c]);
      finite_[i] = ok;
      if (!ok) continue;
      for (std::size_t c = 0; c < dims; ++c) {
        const double v = x[i * cols + c];
        if (!any || v < lo[c]) lo[c] = v;
        if (!any || v > hi[c]) hi[c] = v;
      }
      any = true;
    }
    double span = 0.0;
    for (std::size_t c = 0; c < dims; ++c) span = std::max(span, hi[c] - lo[c]);
    double width = std::fabs(eps) * (1.0 + 1e-3);
    width = std::max(width, span * 0x1p-30);
    if (!(width > 0.0) || !std::isfinite(width)) width = std::isfinite(span) && span > 0 ? span : 1.0;
    entries_.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      if (!finite_[i]) continue;
      const double* r = x + i * cols;
      cell_x_[i] = dims > 0 ? static_cast<std::int64_t>(std::floor((r[0] - lo[0]) / width)) : 0;
      cell_y_[i] = dims > 1 ? static_cast<std::int64_t>(std::floor((r[1] - lo[1]) / width)) : 0;
      entries_.push_back({cell_x_[i], cell_y_[i], static_cast<std::uint64_t>(i)});
    }
    std::sort(entries_.begin(), entries_.end());
  }

  // f(q) for every neighbour q of p (p included), in no particular order.
  template <class F>
  void for_each_neighbour(std::size_t p, const F& f) const {
    if (!finite_[p]) return;
    const double* a = x_ + p * cols_;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      const Entry lo{cell_x_[p] + dx, cell_y_[p] - 1, 0};
      const Entry hi{cell_x_[p] + dx, cell_y_[p] + 1, std::numeric_limits<std::uint64_t>::max()};
      auto it = std::lower_bound(entries_.begin(), entries_.end(), lo);
      for (; it != entries_.end() && !(hi < *it); ++it) {
        const std::size_t q = static_cast<std::size_t>(it->row);
        if (within(a, x_ + q * cols_, cols_, eps2_)) f(q);
      }
    }
  }

  std::size_t count(std::size_t p) const {
    std::size_t n = 0;
    for_each_neighbour(p, [&](std::size_t) { ++n; });
    return n;
  }

 private:
  struct Entry {
    std::int64_t cx, cy;
    std::uint64_t row;
    bool operator<(const Entry& o) const {
      if (cx != o.cx) return cx < o.cx;
      if (cy != o.cy) return cy < o.cy;
      return row < o.row;
    }
  };
  const double* x_;
  std::size_t cols_;
  double eps2_;
  std::vector<std::int64_t> cell_x_, cell_y_;
  std::vector<char> finite_;
  std::vector<Entry> entries_;
};

// Two-dimensional (or one-dimensional) rows in cells of side a little under
// ε/√2: every two rows of one cell are neighbours, so a cell holding
// `min_samples` rows is all core rows, and the core rows of a cell are all
// connected. Neighbours of a row lie in the 5 × 5 cells around its own. The
// margin on the side keeps this true through the rounding of the cell
// arithmetic and of the distance sum.
class DenseGrid {
 public:
  static constexpr double kSide = 0.70710678118654752 * (1.0 - 1e-3);

  DenseGrid(const double* x, std::size_t rows, std::size_t cols, double width, const double lo[2],
            const std::vector<char>& finite, double eps2)
      : x_(x), cols_(cols), eps2_(eps2), cell_of_(rows, kNone) {
    std::vector<std::pair<Key, std::uint32_t>> entries;
    entries.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      if (!finite[i]) continue;
      const double* r = x + i * cols;
      Key k{static_cast<std::int64_t>(std::floor((r[0] - lo[0]) / width)),
            cols > 1 ? static_cast<std::int64_t>(std::floor((r[1] - lo[1]) / width)) : 0};
      entries.push_back({k, static_cast<std::uint32_t>(i)});
    }
    std::sort(entries.begin(), entries.end());
    for (std::size_t e = 0; e < entries.size(); ++e) {
      if (keys_.empty() || keys_.back() != entries[e].first) {
        keys_.push_back(entries[e].first);
        start_.push_back(static_cast<std::uint32_t>(e));
      }
      rows_.push_back(entries[e].second);
      cell_of_[entries[e].second] = static_cast<std::uint32_t>(keys_.size() - 1);
    }
    start_.push_back(static_cast<std::uint32_t>(rows_.size()));
    // The 5 × 5 block of each cell, as cell numbers.
    near_start_.push_back(0);
    for (std::size_t c = 0; c < keys_.size(); ++c) {
      for (std::int64_t dx = -2; dx <= 2; ++dx)
        for (std::int64_t dy = -2; dy <= 2; ++dy) {
          const Key k{keys_[c].cx + dx, keys_[c].cy + dy};
          auto it = std::lower_bound(keys_.begin(), keys_.end(), k);
          if (it != keys_.end() && *it == k) near_.push_back(static_cast<std::uint32_t>(it - keys_.begin()));
        }
      near_start_.push_back(static_cast<std::uint32_t>(near_.size()));
    }
  }

  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::size_t cells() const { return keys_.size(); }
  std::uint32_t cell_of(std::size_t row) const { return cell_of_[row]; }
  std::span<const std::uint32_t> members(std::size_t c) const {
    return {rows_.data() + start_[c], rows_.data() + start_[c + 1]};
  }
  std::span<const std::uint32_t> near(std::size_t c) const {
    return {near_.data() + near_start_[c], near_.data() + near_start_[c + 1]};
  }
  bool neighbours(std::size_t p, std::size_t q) const { return within(x_ + p * cols_, x_ + q * cols_, cols_, eps2_); }

 private:
  struct Key {
    std::int64_t cx, cy;
    bool operator<(const Key& o) const { return cx != o.cx ? cx < o.cx : cy < o.cy; }
    bool operator==(const Key& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const Key& o) const { return !(*this == o); }
  };
  const double* x_;
  std::size_t cols_;
  double eps2_;
  std::vector<std::uint32_t> cell_of_;
  std::vector<Key> keys_;
  std::vector<std::uint32_t> start_, rows_;
  std::vector<std::uint32_t> near_start_, near_;
};

struct UnionFind {
  std::vector<std::uint32_t> parent;
  explicit UnionFind(std::size_t n) : parent(n) {
    for (std::size_t i = 0; i < n; ++i) parent[i] = static_cast<std::uint32_t>(i);
  }
  std::uint32_t find(std::uint32_t a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  }
  void unite(std::uint32_t a, std::uint32_t b) {
    a = find(a);
    b = find(b);
    if (a != b) parent[std::max(a, b)] = std::min(a, b);
  }
};

// The same labels as the textbook pass: clusters are the connected sets of
// core rows, numbered in the order of their first core row; a border row
// takes the lowest-numbered cluster among its core neighbours.
std::vector<std::int32_t> dense_labels(const double* x, std::size_t rows, std::size_t cols, double width,
                                       const double lo[2], const std::vector<char>& finite, double eps2,
                                       std::size_t min_samples) {
  const DenseGrid grid(x, rows, cols, width, lo, finite, eps2);
  const std::size_t ncells = grid.cells();

  std::vector<char> core(rows, 0);
  for (std::size_t i = 0; i < rows; ++i)
    if (!finite[i]) core[i] = min_samples == 0;
  parallel_for(ncells, 16, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      const auto own = grid.members(c);
      if (own.size() >= min_samples) {
        for (std::uint32_t p : own) core[p] = 1;
        continue;
      }
      for (std::uint32_t p : own) {
        std::size_t count = own.size();
        for (std::uint32_t nc : grid.near(c)) {
          if (nc == c) continue;
          for (std::uint32_t q : grid.members(nc)) {
            if (grid.neighbours(p, q) && ++count >= min_samples) break;
          }
          if (count >= min_samples) break;
        }
        core[p] = count >= min_samples;
      }
    }
  });

  std::vector<std::vector<std::uint32_t>> core_rows(ncells);
  for (std::size_t c = 0; c < ncells; ++c)
    for (std::uint32_t p : grid.members(c))
      if (core[p]) core_rows[c].push_back(p);

  UnionFind uf(ncells);
  for (std::size_t a = 0; a < ncells; ++a) {
    if (core_rows[a].empty()) continue;
    for (std::uint32_t b : grid.near(a)) {
      if (b <= a || core_rows[b].empty() || uf.find(static_cast<std::uint32_t>(a)) == uf.find(b)) continue;
      bool linked = false;
      for (std::uint32_t p : core_rows[a]) {
        for (std::uint32_t q : core_rows[b])
          if (grid.neighbours(p, q)) {
            linked = true;
            break;
          }
        if (linked) break;
      }
      if (linked) uf.unite(static_cast<std::uint32_t>(a), b);
    }
  }

  std::vector<std::int32_t> labels(rows, -1);
  std::vector<std::int32_t> cluster_of_root(ncells, -1);
  std::int32_t next = 0;
  for (std::size_t p = 0; p < rows; ++p) {
    if (!core[p]) continue;
    if (!finite[p]) {
      labels[p] = next++;  // no neighbours: a cluster of its own
      continue;
    }
    std::int32_t& id = cluster_of_root[uf.find(grid.cell_of(p))];
    if (id < 0) id = next++;
    labels[p] = id;
  }
  std::vector<std::int32_t> cell_cluster(ncells, -1);
  for (std::size_t c = 0; c < ncells; ++c)
    if (!core_rows[c].empty()) cell_cluster[c] = cluster_of_root[uf.find(static_cast<std::uint32_t>(c))];
  parallel_for(rows, 1024, [&](std::size_t b, std::size_t e) {
    for (std::size_t p = b; p < e; ++p) {
      if (core[p] || !finite[p]) continue;
      const std::uint32_t c = grid.cell_of(p);
      std::int32_t best = -1;
      for (std::uint32_t nc : grid.near(c)) {
        if (core_rows[nc].empty()) continue;
        const std::int32_t id = cell_cluster[nc];
        if (best >= 0 && id >= best) continue;
        for (std::uint32_t q : core_rows[nc])
          if (nc == c || grid.neighbours(p, q)) {
            best = id;
            break;
          }
      }
      labels[p] = best;
    }
  });
  return labels;
}

}  // namespace

std::vector<std::size_t> dbscan_region_query(const MatrixView& x, std::size_t p, double eps2) {
  std::vector<std::size_t> out;
  std::vector<double> a(x.cols), b(x.cols);
  for (std::size_t c = 0; c < x.cols; ++c) a[c] = x(p, c);
  for (std::size_t q = 0; q < x.rows; ++q) {
    for (std::size_t c = 0; c < x.cols; ++c) b[c] = x(q, c);
    if (within(a.data(), b.data(), x.cols, eps2)) out.push_back(q);
  }
  return out;
}

// The labels are those of the textbook pass (rows in index order, seed lists
// worked from the front): a cluster is every row reachable through core rows
// from its first core row that no earlier cluster took, and that set does not
// depend on the order in which a neighbour list is walked. So core rows are
// found first (in parallel), and only core rows' neighbours are listed.
std::vector<std::int32_t> dbscan_labels(const MatrixView& view, double eps, std::size_t min_samples) {
  const std::size_t rows = view.rows, cols = view.cols;
  std::vector<std::int32_t> labels(rows, -1);
  if (rows == 0) return labels;
  const double eps2 = eps * eps;
  const std::vector<double> x = to_row_major(view);
  if (cols == 1 || cols == 2) {
    std::vector<char> finite(rows, 0);
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    bool any = false;
    for (std::size_t i = 0; i < rows; ++i) {
      bool ok = true;
      for (std::size_t c = 0; c < cols; ++c) ok = ok && std::isfinite(x[i * cols + c]);
      finite[i] = ok;
      if (!ok) continue;
      for (std::size_t c = 0; c < cols; ++c) {
        const double v = x[i * cols + c];
        if (!any || v < lo[c]) lo[c] = v;
        if (!any || v > hi[c]) hi[c] = v;
      }
      any = true;
    }
    const double span = std::max(hi[0] - lo[0], hi[1] - lo[1]);
    const double width = std::fabs(eps) * DenseGrid::kSide;
    // Cells that fine would lose precision in their numbers (ε tiny against
    // the data's span, ε = 0 included): the general grid below serves.
    if (std::isfinite(width) && width > 0.0 && width >= span * 0x1p-30 && rows < 0xFFFFFFFFu)
      return dense_labels(x.data(), rows, cols, width, lo, finite, eps2, min_samples);
  }
  const CellGrid grid(x.data(), rows, cols, eps, eps2);

  std::vector<char> core(rows, 0);
  chunks::for_each(rows, [&](std::size_t, std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) core[i] = grid.count(i) >= min_samples;
  });

  std::int32_t cluster = 0;
  std::vector<std::size_t> seeds;
  for (std::size_t p = 0; p < rows; ++p) {
    if (labels[p] != -1 || !core[p]) continue;
    labels[p] = cluster;
    seeds.clear();
    auto claim = [&](std::size_t q) {
      if (labels[q] == -1) {
        labels[q] = cluster;
        seeds.push_back(q);
      }
    };
    grid.for_each_neighbour(p, claim);
    for (std::size_t s = 0; s < seeds.size(); ++s) {
      const std::size_t q = seeds[s];
      if (core[q]) grid.for_each_neighbour(q, claim);
    }
    ++cluster;
  }
  return labels;
}

}  // namespace qv
