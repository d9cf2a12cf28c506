#include "app/commands/plots/plot_reply.hpp"

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/thinning.hpp"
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

void check_spillover_size(const std::vector<std::string>& channels, const std::vector<double>& values) {
  const std::size_t n = channels.size();
  std::size_t want = 0;
  if (__builtin_mul_overflow(n, n, &want) || values.size() != want) {
    throw CommandError("Invalid spillover matrix: expected " + std::to_string(n * n) + " values for " +
                       std::to_string(n) + " channels");
  }
}

CompensatedEvents compensated_events(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                                     const std::vector<std::string>& channels, const std::vector<double>& values) {
  check_spillover_size(channels, values);
  return get_or_compute_compensated_events(path, file, SpilloverArgs{channels, values});
}

const std::string& parameter_name(const FcsFile& file, std::uint64_t index, const char* axis) {
  if (index >= file.parameters.size())
    throw CommandError(std::string(axis) + " parameter index " + std::to_string(index) + " out of range");
  return file.parameters[index].short_name;
}

std::span<const double> event_column(const EventMatrix& events, std::uint64_t index, const char* what) {
  if (index >= events.cols()) throw CommandError(std::string("Failed to get ") + what + " parameter values");
  return events.column(index);
}

PopulationValues load_population_values(const std::string& path, std::uint64_t parameter_index,
                                        const std::optional<GateSpec>& gate,
                                        const std::optional<std::vector<std::string>>& spillover_channels,
                                        const std::optional<std::vector<double>>& spillover_values) {
  auto file = get_or_load_fcs_file(path);
  if (parameter_index >= file->parameters.size())
    throw CommandError("Parameter index " + std::to_string(parameter_index) + " out of range");
  PopulationValues out;
  out.name = file->parameters[parameter_index].short_name;

  CompensatedEvents comp;
  if (spillover_channels && spillover_values) {
    comp = compensated_events(path, file, *spillover_channels, *spillover_values);
    if (parameter_index >= comp->cols())
      throw CommandError("Parameter index " + std::to_string(parameter_index) + " out of range");
  } else if (parameter_index >= file->events.cols()) {
    throw CommandError("Failed to get parameter values");
  }
  const EventMatrix& events = comp ? *comp : file->events;
  auto col = events.column(parameter_index);
  if (gate) {
    EventMask mask = population_mask_for_file(*file, events, *gate);
    out.owned = gather_by_indices(mask_positions(mask, col.size()), col);
    out.values = out.owned;
  } else {
    out.values = col;
  }
  if (comp) {
    out.holder = comp;
  } else {
    out.holder = file;
  }
  return out;
}

}  // namespace qv
