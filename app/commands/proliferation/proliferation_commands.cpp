// The proliferation analysis of one dye parameter of one population.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/compensated_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/proliferation.hpp"

namespace qv {

namespace {

// Runs the analysis on a single column: the gate and spillover shape the population that is
// loaded, and the result goes back as JSON.
Json analyze_proliferation_cmd(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::uint64_t>("paramIndex");
  auto gate = a.opt<GateSpec>("gate");
  auto max_generations = a.opt<std::uint64_t>("maxGenerations");
  auto spillover = spillover_from_args(a);

  PopulationColumns pop = load_population_columns(path, {index}, gate, spillover);
  // Position 0 holds the one column requested above, whatever paramIndex was; at() throws if no
  // column came back.
  const ProliferationResult result = analyze_proliferation(pop.columns.at(0), max_generations);
  // The try covers serialization alone, so errors from loading or analysis keep their own text.
  try {
    return proliferation_result_json(result);
  } catch (const std::exception& e) {
    throw CommandError(std::string("Failed to serialize result: ") + e.what());
  }
}

const CommandRegistration reg{"analyze_proliferation_cmd", Completion::Task, analyze_proliferation_cmd};

}  // namespace

}  // namespace qv
