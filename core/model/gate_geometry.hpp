// Suggested gates of PX-9: the cells the model calls positive for a
// population become a polygon of at most 20 vertices on two of the file's
// channels, drawn as the convex hull of the positives' core in model space,
// converted back into data units, with the share of positives it captures
// and the share of other cells it lets in. Also the conversions between
// model space and data units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/preprocess.hpp"

namespace qv {

struct Px9SuggestedGate {
  std::string population;
  std::optional<std::string> parent_population;
  std::string label;
  std::uint64_t x_param_index = 0;
  std::uint64_t y_param_index = 0;
  std::string x_name;  // token, else $PnN
  std::string y_name;
  std::vector<std::pair<double, double>> vertices;  // data units, counter-clockwise in model space, not closed
  double captured_fraction = 0.0;
  double contamination_fraction = 0.0;
  std::uint64_t n_model_positive = 0;
  bool usable = false;
};

// At most two axis markers of a chain: the distinct names in first-met
// order, only the last two when there are more.
std::vector<std::string> gate_axis_markers(const std::vector<std::vector<std::string>>& required_markers);

// Masks hold one byte per cell: positive 1 = model-positive; parent non-zero = inside.
std::optional<Px9SuggestedGate> suggest_population_gate(const PreprocessedSample& sample, std::string_view population,
                                                        std::string_view label, const std::vector<std::string>& markers,
                                                        std::span<const std::uint8_t> positive,
                                                        std::optional<std::span<const std::uint8_t>> parent,
                                                        const std::optional<std::string>& parent_population);

// The gate of one channel pair, fitted on the given cells (all when absent).
std::optional<Px9SuggestedGate> fit_gate_for_pair(const PreprocessedSample& sample, std::string_view population,
                                                  std::string_view label, std::span<const std::uint8_t> positive,
                                                  std::optional<std::span<const std::uint8_t>> parent,
                                                  const std::optional<std::string>& parent_population,
                                                  const PanelChannel& x, const PanelChannel& y,
                                                  std::optional<std::span<const std::size_t>> cells = std::nullopt);

// 1 for every cell inside the gate's polygon, tested in model space.
std::vector<std::uint8_t> cells_inside_gate(const PreprocessedSample& sample, const Px9SuggestedGate& gate);

// A model-space value back into data units through a channel's transform.
double model_to_data_coordinate(std::string_view transform, const std::optional<double>& percentile_scale,
                                const std::optional<AsinhScale>& asinh_scale, double value);

// The even-odd ray test against a polygon's vertices (nearly flat edges use a
// 2^-52 floor for their height).
bool point_in_polygon(double px, double py, std::span<const std::pair<double, double>> vertices);

namespace detail {

// Counter-clockwise hull by the monotone chain over points sorted by x then
// y without repeats, collinear points dropped.
std::vector<std::pair<double, double>> monotone_chain_hull(const std::vector<std::pair<double, double>>& sorted);

// Removes, while more than `limit` remain, the vertex spanning the smallest
// triangle with its neighbours (the first on ties).
std::vector<std::pair<double, double>> trim_hull(std::vector<std::pair<double, double>> hull, std::size_t limit);

// Stable ascending sort by x, then y (the order of std::stable_sort), in parallel.
void stable_sort_points(std::vector<std::pair<double, double>>& points);

}  // namespace detail

}  // namespace qv
