/*
 * Turns a nearest-neighbour table into the weighted edge list that the layout follows.
 * smooth_knn_distances runs first and gives each row an offset rho and a width sigma; fuzzy_edges
 * uses them to turn distances into weights from 0 to 1 and merges a pair's two directions into
 * one. The parallel loops write only to slots or parts of their own, so the thread count does not
 * change the result.
 */
#include "core/embedding/fuzzy_graph.hpp"

#include <cmath>
#include <limits>

#include "core/parallel.hpp"

namespace qv {

namespace {

double membership(double distance, double rho, double sigma) {
  const double t = distance - rho;
  // Distances up to rho weigh 1 without reaching the division, so ties at the front of a list keep
  // full weight however small sigma is.
  if (t <= 0.0) return 1.0;
  return std::exp(-(t > 0.0 ? t : 0.0) / sigma);
}

// Position of `row` in i's neighbour list, or k.
std::size_t find_in_row(const NeighbourTable& knn, std::size_t i, std::uint32_t row) {
  const std::uint32_t* r = knn.row(i);
  for (std::size_t s = 0; s < knn.k; ++s)
    if (r[s] == row) return s;
  return knn.k;
}

}  // namespace

SmoothingValues smooth_knn_distances(const NeighbourTable& knn) {
  const std::size_t n = knn.n, k = knn.k;
  SmoothingValues out;
  out.rho.assign(n, 0.0);
  out.sigma.assign(n, 1.0);
  const double target = std::log2(static_cast<double>(k));
  parallel_for(n, 64, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) {
      const double* r = knn.dist(i);
      double rho = 0.0;
      for (std::size_t j = 0; j < k; ++j)
        if (r[j] > 0.0) {
          rho = r[j];
          break;
        }
      // hi stays infinite until a sum exceeds the target, so sigma doubles from 1 before it
      // bisects: too small at 1, too large at 2, next try 1.5. Four equal positive distances give
      // a sum of 4 against a target of 2 at every sigma, so it is halved in all 64 steps and ends
      // tiny but positive.
      double lo = 0.0, hi = std::numeric_limits<double>::infinity(), sigma = 1.0;
      for (int step = 0; step < 64; ++step) {
        double s = 0.0;
        for (std::size_t j = 0; j < k; ++j) {
          const double t = r[j] - rho;
          s += t > 0.0 ? std::exp(-t / sigma) : 1.0;
        }
        if (std::fabs(s - target) < 1e-5) break;
        if (s > target) {
          hi = sigma;
          sigma = (lo + sigma) / 2.0;
        } else {
          lo = sigma;
          sigma = std::isinf(hi) ? 2.0 * sigma : (sigma + hi) / 2.0;
        }
      }
      out.rho[i] = rho;
      out.sigma[i] = sigma;
    }
  });
  return out;
}

// A pair {i, j} was met before row i exactly when j < i and i is in j's list
// (row j handled all of its neighbours), so no set of pairs is needed.
EdgeList fuzzy_edges(const NeighbourTable& knn, const SmoothingValues& s) {
  const std::size_t n = knn.n, k = knn.k;
  // Per row, then joined in row order.
  constexpr std::size_t kRowsPerPart = 1024;
  const std::size_t parts = (n + kRowsPerPart - 1) / kRowsPerPart;
  std::vector<EdgeList> part(parts);
  parallel_for(parts, 1, [&](std::size_t pb, std::size_t pe) {
    for (std::size_t p = pb; p < pe; ++p) {
      EdgeList& out = part[p];
      for (std::size_t i = p * kRowsPerPart, end = std::min(n, (p + 1) * kRowsPerPart); i < end; ++i) {
        const std::uint32_t* nb = knn.row(i);
        for (std::size_t a = 0; a < k; ++a) {
          const std::uint32_t j = nb[a];
          if (j == kNoNeighbour) continue;
          // This reads only the table, so row i can tell that row j emits the pair even while
          // another thread is still filling j's part.
          const std::size_t back = find_in_row(knn, j, static_cast<std::uint32_t>(i));
          if (j < i && back < k) continue;  // met at row j
          const double w_ij = membership(knn.dist(i)[a], s.rho[i], s.sigma[i]);
          const double w_ji = back < k ? membership(knn.dist(j)[back], s.rho[j], s.sigma[j]) : 0.0;
          // One direction is enough for an edge: 0.5 and 0 give 0.5, while 0.5 and 0.5 give 0.75.
          const double w = w_ij + w_ji - w_ij * w_ji;
          if (!(w > 0.0)) continue;
          const std::uint32_t lo = std::min<std::uint32_t>(static_cast<std::uint32_t>(i), j);
          const std::uint32_t hi = std::max<std::uint32_t>(static_cast<std::uint32_t>(i), j);
          // optimize_layout moves only the head of an edge, so both directions are stored to let
          // both points move.
          out.edge_heads.push_back(lo);
          out.edge_tails.push_back(hi);
          out.edge_weights.push_back(w);
          out.edge_heads.push_back(hi);
          out.edge_tails.push_back(lo);
          out.edge_weights.push_back(w);
        }
      }
    }
  });
  EdgeList all;
  std::size_t total = 0;
  for (const auto& p : part) total += p.size();
  all.edge_heads.reserve(total);
  all.edge_tails.reserve(total);
  all.edge_weights.reserve(total);
  for (const auto& p : part) {
    all.edge_heads.insert(all.edge_heads.end(), p.edge_heads.begin(), p.edge_heads.end());
    all.edge_tails.insert(all.edge_tails.end(), p.edge_tails.begin(), p.edge_tails.end());
    all.edge_weights.insert(all.edge_weights.end(), p.edge_weights.begin(), p.edge_weights.end());
  }
  return all;
}

}  // namespace qv
