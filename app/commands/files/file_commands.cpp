// The file commands: open_fcs_file, get_fcs_info, evict_fcs_file,
// get_fcs_keywords and suggest_transforms.
#include "app/commands/files/file_commands.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"

namespace qv {

std::optional<SpilloverMatrixInfo> clone_file_spillover(const std::optional<FileSpillover>& s) {
  if (!s) return std::nullopt;
  return spillover_matrix_info(s->channels, s->values);
}

FcsInfo fcs_info_of(const FcsFile& file, const std::string& path) {
  FcsInfo info;
  info.path = path;
  info.version = fcs_version_name(file.header.version);
  info.total_events = file.total_events;
  info.parameter_count = file.parameters.size();
  info.sample_name = lookup_keyword(file, "$FIL");
  if (!info.sample_name) info.sample_name = lookup_keyword(file, "$SRC");
  info.date = lookup_keyword(file, "$DATE");
  info.cytometer = lookup_keyword(file, "$CYT");
  for (const auto& p : file.parameters)
    info.parameters.push_back({p.index, p.short_name, p.long_name, p.range, p.bit_width, p.derived});
  info.has_compensation = file.spillover.has_value();
  if (file.spillover) info.compensation_channels = file.spillover->channels;
  info.spillover = clone_file_spillover(file.spillover);
  info.warnings = file.warnings;
  return info;
}

FcsInfo build_fcs_info(const std::string& path) {
  auto file = get_or_load_fcs_file(path);
  return fcs_info_of(*file, path);
}

Json to_json(const FcsInfo& info) {
  auto opt = [](const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); };
  Json j = Json::object();
  j["path"] = info.path;
  j["version"] = info.version;
  j["total_events"] = info.total_events;
  j["parameter_count"] = info.parameter_count;
  j["sample_name"] = opt(info.sample_name);
  j["date"] = opt(info.date);
  j["cytometer"] = opt(info.cytometer);
  Json params = Json::array();
  for (const auto& p : info.parameters) {
    Json e = Json::object();
    e["index"] = p.index;
    e["short_name"] = p.short_name;
    e["long_name"] = opt(p.long_name);
    e["range"] = std::isfinite(p.range) ? Json(p.range) : Json(nullptr);
    e["bit_width"] = p.bit_width;
    e["derived"] = p.derived;
    params.push_back(std::move(e));
  }
  j["parameters"] = std::move(params);
  j["has_compensation"] = info.has_compensation;
  j["compensation_channels"] = info.compensation_channels ? Json(*info.compensation_channels) : Json(nullptr);
  j["spillover"] = info.spillover ? to_json(*info.spillover) : Json(nullptr);
  Json warnings = Json::array();
  for (const auto& w : info.warnings) warnings.push_back(fcs_warning_json(w));
  j["warnings"] = std::move(warnings);
  return j;
}

std::vector<std::pair<std::string, std::string>> read_fcs_keywords(const std::string& path) {
  auto file = get_or_load_fcs_file(path);
  std::vector<std::pair<std::string, std::string>> out(file->keywords.begin(), file->keywords.end());
  // std::string compares as unsigned bytes (char_traits<char>::lt).
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

std::optional<SpilloverMatrixInfo> read_file_spillover(const std::string& path) {
  auto file = get_or_load_fcs_file(path);
  return clone_file_spillover(file->spillover);
}

namespace {

Json transform_suggestions(const FcsFile& file) {
  const std::size_t total = file.total_events;
  Json out = Json::array();
  for (const auto& p : file.parameters) {
    if (p.index >= file.events.cols())
      throw CommandError("Failed to get values for parameter " + std::to_string(p.index));
    auto col = file.events.column(p.index);
    const std::size_t len = std::min(total, col.size());
    const std::size_t stride = total <= 10000 ? 1 : total / 10000;
    std::size_t n = 0, negatives = 0;
    double sum = 0.0;
    double mn = std::numeric_limits<double>::max(), mx = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < len; i += stride) {
      const double v = col[i];
      ++n;
      if (v < 0.0) ++negatives;
      sum += v;
      if (v < mn) mn = v;
      if (v > mx) mx = v;
    }
    Json e = Json::object();
    e["param_index"] = p.index;
    e["param_name"] = p.short_name;
    if (n == 0) {
      e["suggested_transform"] = "linear";
      e["has_negatives"] = false;
      e["dynamic_range"] = 1.0;
      out.push_back(std::move(e));
      continue;
    }
    const double N = static_cast<double>(n);
    const double mean = sum / N;
    const double ratio = mx / std::max(mn, 1.0);
    const bool neg = static_cast<double>(negatives) > N * 0.001;
    const std::string up = fcs_upper(p.short_name);
    const char* t = "linear";
    if (up.size() >= 3 && (up.rfind("FSC", 0) == 0 || up.rfind("SSC", 0) == 0)) t = "linear";
    else if (up.find("TIME") != std::string::npos) t = "linear";
    else if (neg) t = "logicle";
    else if (mx > 100.0 && ratio > 1000.0) t = "log";
    else if (mean > 0.0 && mx > 1000.0 && mn < mean * 0.01) t = "logicle";
    e["suggested_transform"] = t;
    e["has_negatives"] = neg;
    e["dynamic_range"] = std::isfinite(ratio) ? Json(ratio) : Json(nullptr);
    out.push_back(std::move(e));
  }
  return out;
}

const CommandRegistration reg_open{"open_fcs_file", Completion::Task, [](Args& a) -> Json {
  auto path = a.req<std::string>("path");
  return to_json(build_fcs_info(path));
}};

const CommandRegistration reg_info{"get_fcs_info", Completion::Task, [](Args& a) -> Json {
  auto path = a.req<std::string>("path");
  return to_json(build_fcs_info(path));
}};

const CommandRegistration reg_evict{"evict_fcs_file", Completion::Task, [](Args& a) -> Json {
  auto path = a.req<std::string>("path");
  evict_fcs_file(path);
  return nullptr;
}};

const CommandRegistration reg_keywords{"get_fcs_keywords", Completion::Task, [](Args& a) -> Json {
  auto path = a.req<std::string>("path");
  Json out = Json::array();
  for (auto& [k, v] : read_fcs_keywords(path)) out.push_back(Json::array({k, v}));
  return out;
}};

const CommandRegistration reg_suggest{"suggest_transforms", Completion::Task, [](Args& a) -> Json {
  auto path = a.req<std::string>("path");
  auto file = get_or_load_fcs_file(path);
  return transform_suggestions(*file);
}};

}  // namespace

}  // namespace qv
