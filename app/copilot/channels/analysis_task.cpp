/*
 * Runs the population loader on the blocking pool and folds its outcome into one variant: the
 * columns, or the text of a CommandError.
 */
#include "app/copilot/channels/analysis_task.hpp"

#include "app/dispatch/blocking_call.hpp"

namespace qv::ai {

std::variant<PopulationColumns, std::string> run_population_columns_task(
    const std::vector<std::uint64_t>& indices, const std::string& path, const std::optional<GateSpec>& population,
    const std::optional<CompensationContext>& compensation) {
  try {
    return run_on_blocking_pool_as<PopulationColumns>(
        "the analysis task failed to complete", [indices, path, population, compensation] {
          return load_population_columns(path, indices, population, compensation);
        });
  } catch (const CommandError& e) {
    // Another exception type is not turned into text here and reaches the caller.
    return std::string(e.what());
  }
}

}  // namespace qv::ai
