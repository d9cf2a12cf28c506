// get_parameter_data, get_gated_parameter_data,
// get_compensated_parameter_data: one parameter's values over a population,
// thinned to a maximum, with their summary and robust range.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/commands/plots/plot_reply.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/analysis/thinning.hpp"
#include "core/error.hpp"
#include "core/scaling.hpp"

namespace qv {

namespace {

// Answers three commands that differ only in where the values come from: the raw column, a gated
// population or the compensated matrix. Each resolves its parameter and passes the full set of
// values to this function, which thins them if asked and builds the reply. Range and population
// count describe all the values, whereas the statistics describe only those kept.
Json parameter_data_reply(const std::string& name, std::span<const double> all, std::optional<std::size_t> max_events) {
  const AxisRange range = robust_axis_range(all);
  std::vector<double> kept;
  // Thins only when the maximum is below the size. With 10,000 values a maximum of 10,000 copies
  // them all, and 2,000 asks for a subsample.
  if (max_events && *max_events < all.size()) {
    kept = subsample_column(all, *max_events);
  } else {
    kept.assign(all.begin(), all.end());
  }
  // Starting from the infinities lets the first number replace both. If nothing but NaN is kept,
  // or nothing at all, they stay as they are.
  double mn = std::numeric_limits<double>::infinity();
  double mx = -std::numeric_limits<double>::infinity();
  // Negative zero is the neutral start for addition: a column of only -0.0 keeps its sign, which a
  // start of +0.0 would lose.
  double sum = -0.0;
  for (double v : kept) {
    if (!std::isnan(v)) {
      mn = std::min(mn, v);
      mx = std::max(mx, v);
    }
    // NaN is left out of the minimum and maximum but not of the sum, so a single one makes the
    // mean NaN.
    sum += v;
  }
  Json stats = Json::object();
  stats["min"] = mn;
  stats["max"] = mx;
  stats["mean"] = kept.empty() ? 0.0 : sum / static_cast<double>(kept.size());

  Json j = Json::object();
  j["name"] = name;
  j["values"] = numbers_json(kept);
  j["stats"] = std::move(stats);
  j["range"] = range_json(range);
  j["population_events"] = static_cast<std::uint64_t>(all.size());
  return j;
}

Json parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto file = get_or_load_fcs_file(path);
  // The name comes from the parameter list and the values from the event matrix, so the index is
  // checked against each before use.
  if (index >= file->parameters.size()) throw CommandError(parameter_index_out_of_range(index));
  const std::string& name = file->parameters[index].short_name;
  if (index >= file->events.cols()) throw CommandError("Failed to get parameter values");
  return parameter_data_reply(name, file->events.column(index), max_events);
}

// The gate is required here while the spillover stays optional, so the population may be raw or
// compensated.
Json gated_parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto gate = a.req<GateSpec>("gate");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto channels = a.opt<std::vector<std::string>>("spilloverChannels");
  auto values = a.opt<std::vector<double>>("spilloverValues");
  PopulationValues pop = load_population_values(path, index, gate, plot_spillover(channels, values));
  return parameter_data_reply(pop.name, pop.values, max_events);
}

Json compensated_parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto channels = a.req<std::vector<std::string>>("spilloverChannels");
  auto values = a.req<std::vector<double>>("spilloverValues");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto file = get_or_load_fcs_file(path);
  const SpilloverArgs spillover{channels, values};
  // Runs before the index check, so a spillover of the wrong size is the error reported when both
  // are wrong.
  check_spillover_size(spillover);
  if (index >= file->parameters.size()) throw CommandError(parameter_index_out_of_range(index));
  const std::string& name = file->parameters[index].short_name;
  // Declares a single column and no gate, so the values cover every event.
  const PopulationEvents ev = population_events(path, file, spillover, population_reads({index}, {}));
  if (index >= ev.matrix().cols()) throw CommandError(parameter_index_out_of_range(index));
  // The column is a view into ev's matrix, so ev must live until the reply has been built.
  return parameter_data_reply(name, ev.matrix().column(index), max_events);
}

const CommandRegistration reg_param{"get_parameter_data", Completion::Task, parameter_data_body};
const CommandRegistration reg_gated_param{"get_gated_parameter_data", Completion::Task, gated_parameter_data_body};
const CommandRegistration reg_comp_param{"get_compensated_parameter_data", Completion::Task,
                                         compensated_parameter_data_body};

}  // namespace

}  // namespace qv
