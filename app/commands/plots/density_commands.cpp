// get_density_data, get_compensated_density_data: two-parameter count grids
// of a population on chosen axis scales.
#include <algorithm>

#include "app/commands/plots/plot_reply.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/density.hpp"
#include "core/analysis/thinning.hpp"
#include "core/scaling.hpp"

namespace qv {

namespace {

// Grid sides: absent gives 256, else clamped to 64 … 512.
std::size_t density_bin_count(std::optional<std::uint64_t> requested) {
  // An absent value differs from zero: 0 and 10 both become 64, and 1000 becomes 512. Clamping
  // happens in 64 bits, before the cast.
  if (!requested) return 256;
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(*requested, 64, 512));
}

// What both density commands hand to density_reply. Absent scales are read as "linear" there, and
// absent bin counts get their default there too.
struct DensityRequest {
  std::size_t x_index = 0, y_index = 0;
  std::optional<GateSpec> gate;
  std::optional<std::size_t> x_bins, y_bins;
  std::optional<std::string> x_scale, y_scale;
};

// Reads the optional arguments the two commands have in common. Each command reads its required
// ones first, so a new shared option belongs here to reach both.
void read_density_tail(Args& a, DensityRequest& r) {
  r.gate = a.opt<GateSpec>("gate");
  r.x_bins = a.opt<std::size_t>("xBins");
  r.y_bins = a.opt<std::size_t>("yBins");
  r.x_scale = a.opt<std::string>("xScale");
  r.y_scale = a.opt<std::string>("yScale");
}

// Common end of both commands. The matrix passed as events is the one the columns were taken from,
// raw or compensated, so gate and axes work on the same values.
Json density_reply(const FcsFile& file, const EventMatrix& events, const DensityRequest& r, const std::string& x_name,
                   const std::string& y_name, std::span<const double> xcol, std::span<const double> ycol) {
  const PopulationPair pop = population_pair(file, events, r.gate, xcol, ycol);
  // These spans own nothing; pop has to stay in scope until the grid is built.
  std::span<const double> xs = pop.x, ys = pop.y;
  const std::size_t xb = density_bin_count(r.x_bins), yb = density_bin_count(r.y_bins);
  DensityGrid g = density_grid(xs, ys, xb, yb, parse_axis_scale(r.x_scale.value_or("linear")),
                               parse_axis_scale(r.y_scale.value_or("linear")));
  Json j = Json::object();
  j["x_name"] = x_name;
  j["y_name"] = y_name;
  j["x_bins"] = static_cast<std::uint64_t>(xb);
  j["y_bins"] = static_cast<std::uint64_t>(yb);
  j["x_min"] = g.x_min;
  j["x_max"] = g.x_max;
  j["y_min"] = g.y_min;
  j["y_max"] = g.y_max;
  j["counts"] = integers_json(g.counts);
  j["max_count"] = g.max_count;
  // The first count covers the whole file, the second the population after gating. With 50,000
  // events and a gate that keeps 8,000, the reply holds 50,000 and 8,000.
  j["total_events"] = file.total_events;
  j["displayed_events"] = static_cast<std::uint64_t>(xs.size());
  return j;
}

Json density_body(Args& a) {
  auto path = a.req<std::string>("path");
  DensityRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  read_density_tail(a, r);
  auto file = get_or_load_fcs_file(path);
  const std::string& xn = parameter_name(*file, r.x_index, "X");
  const std::string& yn = parameter_name(*file, r.y_index, "Y");
  // The columns are views into the loaded file, so the local pointer must be held until the reply
  // is complete.
  auto xcol = event_column(file->events, r.x_index, "X");
  auto ycol = event_column(file->events, r.y_index, "Y");
  return density_reply(*file, file->events, r, xn, yn, xcol, ycol);
}

// Compensated events come from the compensated-data cache (identical values
// to compensating afresh), so a redraw under the same matrix costs no
// compensation.
Json compensated_density_body(Args& a) {
  auto path = a.req<std::string>("path");
  DensityRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  auto channels = a.req<std::vector<std::string>>("spilloverChannels");
  auto values = a.req<std::vector<double>>("spilloverValues");
  read_density_tail(a, r);
  auto file = get_or_load_fcs_file(path);
  // The reads are declared up front: both axes, and the gate or a null pointer when there is none.
  // Another column used further down would have to be added to this list.
  const PopulationEvents ev =
      population_events(path, file, SpilloverArgs{channels, values},
                        population_reads({r.x_index, r.y_index}, {r.gate ? &*r.gate : nullptr}));
  // A reference into ev, which therefore must outlive the reply. From here on comp takes the place
  // of file->events, while names and the total still come from the file.
  const EventMatrix& comp = ev.matrix();
  const std::string& xn = parameter_name(*file, r.x_index, "X");
  const std::string& yn = parameter_name(*file, r.y_index, "Y");
  auto xcol = event_column(comp, r.x_index, "X");
  auto ycol = event_column(comp, r.y_index, "Y");
  return density_reply(*file, comp, r, xn, yn, xcol, ycol);
}

const CommandRegistration reg_density{"get_density_data", Completion::Task, density_body};
const CommandRegistration reg_comp_density{"get_compensated_density_data", Completion::Task, compensated_density_body};

}  // namespace

}  // namespace qv
