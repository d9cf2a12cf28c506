/*
 * Builds the parts plot replies share: JSON ranges and lists, checked names and columns, and the x
 * and y values of a population. Names and columns are borrowed from the file and matrix, so
 * callers must keep those alive while the results are in use. The columns given to population_pair
 * should come from the matrix its gate is evaluated on.
 */
#include "app/commands/plots/plot_reply.hpp"

#include <algorithm>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/population.hpp"
#include "core/analysis/thinning.hpp"
#include "core/error.hpp"
#include "core/parallel.hpp"

namespace qv {

Json range_json(AxisRange r) {
  Json j = Json::object();
  j["min"] = r.min;
  j["max"] = r.max;
  return j;
}

Json numbers_json(const std::vector<double>& v) {
  Json a = Json::array();
  auto& arr = a.get_ref<Json::array_t&>();
  arr.resize(v.size());
  parallel_for(v.size(), 16384, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) arr[i] = v[i];
  });
  return a;
}

std::optional<SpilloverArgs> plot_spillover(const std::optional<std::vector<std::string>>& channels,
                                            const std::optional<std::vector<double>>& values) {
  // One list alone counts as no compensation. Their lengths are not compared here.
  if (!channels || !values) return std::nullopt;
  return SpilloverArgs{*channels, *values};
}

PopulationPair population_pair(const FcsFile& file, const EventMatrix& events, const std::optional<GateSpec>& gate,
                               std::span<const double> xcol, std::span<const double> ycol) {
  PopulationPair p;
  p.x = xcol;
  p.y = ycol;
  if (!gate) return p;
  EventMask mask = population_mask_for_file(file, events, *gate);
  p.positions = mask_positions(mask, std::min(xcol.size(), ycol.size()));
  p.x_owned_ = gather_by_indices(p.positions, xcol);
  p.y_owned_ = gather_by_indices(p.positions, ycol);
  // The spans are pointed at the buffers only once these are filled, since an earlier span would
  // miss the new storage.
  p.x = p.x_owned_;
  p.y = p.y_owned_;
  p.gated = true;
  return p;
}

const std::string& parameter_name(const FcsFile& file, std::uint64_t index, const char* axis) {
  if (index >= file.parameters.size()) throw CommandError(axis_parameter_index_out_of_range(axis, index));
  return file.parameters[index].short_name;
}

std::span<const double> event_column(const EventMatrix& events, std::uint64_t index, const char* what) {
  if (index >= events.cols()) throw CommandError(std::string("Failed to get ") + what + " parameter values");
  return events.column(index);
}

}  // namespace qv
