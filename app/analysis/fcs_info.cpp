/*
 * Copies what callers need out of a cached FCS file: a summary struct, its JSON form, the
 * keywords, or the stored spillover. The path-taking functions load through the file cache and
 * return values of their own. Building the summary and writing it as JSON are separate steps, so a
 * caller can use the struct without the JSON.
 */
#include "app/analysis/fcs_info.hpp"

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
  // $SRC is looked up only when $FIL gave nothing. The test is for presence, not for text, so a
  // $FIL returned as an empty string would be kept.
  if (!info.sample_name) info.sample_name = lookup_keyword(file, "$SRC");
  info.date = lookup_keyword(file, "$DATE");
  info.cytometer = lookup_keyword(file, "$CYT");
  for (const auto& p : file.parameters)
    info.parameters.push_back({p.index, p.short_name, p.long_name, p.range, p.bit_width, p.derived});
  // The flag and the channel list are read from the same optional, so they agree with each other.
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
  // Absent text is written as null, so the key is still there for the reader.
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
    // JSON has no infinity or NaN, so a range that is not finite is sent as null.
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
  // The pairs are copied first, so the sort orders only this call's list and leaves the cached
  // file as it was. By bytes, "$PAR" comes before "APPLY", and "Z" before "a".
  std::vector<std::pair<std::string, std::string>> out(file->keywords.begin(), file->keywords.end());
  // std::string compares as unsigned bytes (char_traits<char>::lt).
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

std::optional<SpilloverMatrixInfo> read_file_spillover(const std::string& path) {
  auto file = get_or_load_fcs_file(path);
  return clone_file_spillover(file->spillover);
}

}  // namespace qv
