// CSV exports of events and of gate statistics.
#include <string>
#include <vector>

#include "app/export_commands.hpp"

#include "app/dispatcher.hpp"
#include "app/export_files.hpp"
#include "app/paths.hpp"
#include "core/analysis/csv_format.hpp"
#include "core/analysis/gate_stats.hpp"

namespace qv {

namespace {

constexpr std::string_view kStatisticsHeader =
    "Gate ID,Gate Name,Count,% of Total,% of Parent,Parameter,Mean,Median,Geo Mean,Std Dev,CV,rCV,Min,Max\n";

void append_optional(std::string& out, const std::optional<double>& v) {
  if (v) append_csv_number_or_empty(out, *v);
}

}  // namespace

// The statistics CSV text, byte order mark included: one row per gate and
// described parameter.
std::string statistics_csv_text(const std::vector<GateStatistics>& gates) {
  std::string out(kUtf8Bom);
  out += kStatisticsHeader;
  for (const auto& g : gates) {
    std::string lead;
    append_csv_field(lead, g.gate_id);
    lead += ',';
    append_csv_field(lead, g.gate_name);
    lead += ',';
    lead += std::to_string(g.count);
    lead += ',';
    append_csv_number_or_empty(lead, g.percent_of_total);
    lead += ',';
    append_optional(lead, g.percent_of_parent);
    lead += ',';
    for (const auto& p : g.parameter_stats) {
      const SummaryStatistics& s = p.stats;
      out += lead;
      append_csv_field(out, p.param_name);
      for (double v : {s.mean, s.median}) {
        out += ',';
        append_csv_number_or_empty(out, v);
      }
      out += ',';
      append_optional(out, s.geometric_mean);
      for (double v : {s.std_dev, s.cv}) {
        out += ',';
        append_csv_number_or_empty(out, v);
      }
      out += ',';
      append_optional(out, s.robust_cv);
      for (double v : {s.min, s.max}) {
        out += ',';
        append_csv_number_or_empty(out, v);
      }
      out += '\n';
    }
  }
  return out;
}

namespace {

Json export_statistics_csv(Args& a) {
  (void)a.req<std::string>("path");  // names the file the statistics came from; not written
  auto gates = a.req<std::vector<GateStatistics>>("gateStats");
  auto output = a.req<std::string>("outputPath");
  check_parent_directory(output);
  const std::string text = statistics_csv_text(gates);
  AtomicOutputFile f;
  if (auto ec = f.open(output)) throw CommandError("Failed to create file: " + os_error_text(ec));
  if (auto ec = f.write(text)) throw CommandError("Failed to write: " + os_error_text(ec));
  if (auto ec = f.commit()) throw CommandError("Failed to write: " + os_error_text(ec));
  return nullptr;
}

Json write_statistics_csv(Args& a) {
  auto path = a.req<std::string>("path");
  auto contents = a.req<std::string>("contents");
  check_parent_directory(path);
  if (auto err = write_file_atomic(path, add_csv_bom(contents))) {
    throw CommandError("Failed to write CSV: " + os_error_text(err->error));
  }
  return nullptr;
}

const CommandRegistration reg_export_stats{"export_statistics_csv", Completion::Task, export_statistics_csv};
const CommandRegistration reg_write_stats{"write_statistics_csv", Completion::Task, write_statistics_csv};

}  // namespace
}  // namespace qv
