#include "app/commands/plots/plot_reply.hpp"

#include "app/dispatch/dispatcher.hpp"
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
  if (!channels || !values) return std::nullopt;
  return SpilloverArgs{*channels, *values};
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

}  // namespace qv
