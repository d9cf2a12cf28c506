// get_histogram_data: bin counts of one parameter over a population on a
// chosen axis scale, with the robust range the axis defaults to.
#include <cmath>

#include "app/commands/plots/plot_reply.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/population.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/analysis/histogram.hpp"
#include "core/scaling.hpp"

namespace qv {

namespace {

// Loads one parameter's population values, gated and compensated as requested, and counts them
// into bins along an axis. The axis is the caller's if usable, otherwise the robust range of the
// values. The reply carries both ranges next to the counts.
Json histogram_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto gate = a.opt<GateSpec>("gate");
  auto channels = a.opt<std::vector<std::string>>("spilloverChannels");
  auto values = a.opt<std::vector<double>>("spilloverValues");
  auto scale = a.opt<std::string>("scale");
  auto bins_arg = a.opt<std::size_t>("bins");
  auto axis_min = a.opt<double>("axisMin");
  auto axis_max = a.opt<double>("axisMax");

  PopulationValues pop = load_population_values(path, index, gate, plot_spillover(channels, values));
  // Computed even when the caller sets an axis, since the reply still reports the default.
  const AxisRange range = robust_axis_range(pop.values);
  AxisRange axis = range;
  // Both limits must be present, finite and in order. 0 and 1000 are used; 100 and 100, or a lone
  // minimum, fall back to the robust range without an error.
  if (axis_min && axis_max && std::isfinite(*axis_min) && std::isfinite(*axis_max) && *axis_min < *axis_max)
    axis = {*axis_min, *axis_max};
  const std::size_t bins = histogram_bin_count(bins_arg);
  const AxisScale s = parse_axis_scale(scale.value_or("linear"));
  auto counts = histogram_counts(pop.values, s, axis.min, axis.max, bins);

  Json j = Json::object();
  j["name"] = pop.name;
  j["counts"] = integers_json(counts);
  j["range"] = range_json(range);
  j["axis"] = range_json(axis);
  j["population_events"] = static_cast<std::uint64_t>(pop.values.size());
  return j;
}

const CommandRegistration reg_histogram{"get_histogram_data", Completion::Task, histogram_body};

}  // namespace

}  // namespace qv
