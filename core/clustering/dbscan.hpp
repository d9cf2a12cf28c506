// DBSCAN labelling: rows within ε of each other are neighbours (the row
// itself included); a row with at least `min_samples` neighbours is a core
// row, and clusters grow from core rows in index order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/clustering/matrix_view.hpp"

namespace qv {

// Every row q, p included, in increasing index order, whose squared distance
// to p is at most eps2 (the sum over coordinates is abandoned once it exceeds
// eps2). A row with a non-finite coordinate has no neighbours at all.
std::vector<std::size_t> dbscan_region_query(const MatrixView& x, std::size_t p, double eps2);

// One label per row: cluster numbers from 0 in the order their first core row
// appears, −1 for noise. A border row reachable from two clusters belongs to
// the first. Neighbours are found through a grid of ε-sized cells (the same
// neighbour sets as dbscan_region_query); `eps` enters only squared.
std::vector<std::int32_t> dbscan_labels(const MatrixView& x, double eps, std::size_t min_samples);

}  // namespace qv
