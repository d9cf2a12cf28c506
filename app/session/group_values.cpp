/*
 * Asks the population loader for a single column, gated and compensated as the group says, and
 * hands its values on.
 */
#include "app/session/group_values.hpp"

#include "app/session/compensated_cache.hpp"
#include "app/session/population.hpp"

namespace qv {

std::vector<double> load_group_values(const StatTestGroup& group) {
  const auto spillover = spillover_from_args(group.spillover_channels, group.spillover_values);
  PopulationColumns cols =
      load_population_columns(group.file_path, {group.param_index}, population_gate(group), spillover);
  if (cols.columns.empty()) return {};
  // Moved because returning a member of a local would copy the vector.
  return std::move(cols.columns.back());
}

}  // namespace qv
