// The correlation matrix of a file's parameters over one population, on a
// fixed-seed sample of its events with each parameter on its display scale.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/compensated_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/correlation.hpp"
#include "core/scaling.hpp"
#include "core/stats/results.hpp"

namespace qv {

namespace {

// Answers one command: sample the population's events, put the sampled columns on their scales,
// correlate them and pack the matrix with its counts. Scaling has to come before the correlation,
// which works on the scaled values. The reply carries three counts, for the sample, the population
// and the file.
constexpr std::uint64_t kDefaultMaxEvents = 10000;

Json get_correlation_matrix(Args& a) {
  auto path = a.req<std::string>("path");
  auto indices = a.req<std::vector<std::uint64_t>>("parameterIndices");
  const std::uint64_t max_events = a.opt<std::uint64_t>("maxEvents").value_or(kDefaultMaxEvents);
  auto spillover = spillover_from_args(a);
  auto population = a.opt<GateSpec>("population");
  auto scales = a.opt<std::vector<std::string>>("scales").value_or(std::vector<std::string>{});
  const CorrelationMethod method = parse_correlation_method(a.opt<std::string>("method").value_or(""));

  // A malformed matrix is refused before the file is read.
  if (spillover) check_spillover_size(*spillover);

  // Declared outside the callback so that the chosen events outlive the load; its size becomes
  // n_events in the reply.
  std::vector<std::uint64_t> sampled;
  PopulationColumns pc = load_population_sample(path, indices, population, spillover, [&](std::size_t n) {
    // With no parameters requested the sample is drawn from 0 events, and population_events is set
    // to 0 below to agree with it.
    sampled = sample_indices(indices.empty() ? 0 : n, max_events);
    return sampled;
  });
  const std::size_t population_events = indices.empty() ? 0 : pc.population_events;

  for (std::size_t k = 0; k < pc.columns.size(); ++k) {
    // Scales match columns by position, and a short list is filled up with Linear: three columns
    // with one scale given leave columns 1 and 2 linear.
    const AxisScale scale = k < scales.size() ? parse_axis_scale(scales[k]) : AxisScale::Linear;
    scale_sampled_column(pc.columns[k], scale);
  }
  const std::vector<double> matrix = correlation_matrix(pc.columns, method);

  Json values = Json::array();
  // JSON has no NaN or infinity, so an undefined coefficient is sent as null and keeps its place
  // in the flat array.
  for (double r : matrix) values.push_back(finite_or_null(r));
  Json names = Json::array();
  for (const auto& s : pc.names) names.push_back(s);
  Json idx = Json::array();
  for (std::uint64_t i : indices) idx.push_back(i);
  Json out = Json::object();
  out["param_names"] = std::move(names);
  out["param_indices"] = std::move(idx);
  out["values"] = std::move(values);
  // The number of requested parameters, which a reader needs to split the flat values array into
  // rows.
  out["size"] = static_cast<std::uint64_t>(indices.size());
  out["method"] = correlation_method_word(method);
  out["n_events"] = static_cast<std::uint64_t>(sampled.size());
  out["population_events"] = static_cast<std::uint64_t>(population_events);
  out["total_events"] = static_cast<std::uint64_t>(pc.total_events);
  return out;
}

const CommandRegistration reg_correlation{"get_correlation_matrix", Completion::Task, get_correlation_matrix};

}  // namespace

}  // namespace qv
