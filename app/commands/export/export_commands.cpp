// CSV exports of events and of gate statistics.
#include <string>
#include <vector>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/commands/export/export_commands.hpp"

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/paths.hpp"
#include "app/session/population.hpp"
#include "core/analysis/csv_format.hpp"
#include "core/analysis/gate_stats.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

constexpr std::string_view kStatisticsHeader =
    "Gate ID,Gate Name,Count,% of Total,% of Parent,Parameter,Mean,Median,Geo Mean,Std Dev,CV,rCV,Min,Max\n";

// An absent value adds nothing. The caller writes the commas itself, so the field stays empty and
// the later columns keep their places.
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
    // The gate's own fields are formatted once, trailing comma included, and repeated at the start
    // of each of its parameter rows. A gate without parameter statistics therefore gives no row at
    // all.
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
      // From here the order of the fields has to match kStatisticsHeader: mean, median, geometric
      // mean, standard deviation, CV, robust CV, min, max. Changing one means changing the other.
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
  auto source = a.req<std::string>("path");  // names the file the statistics came from; not written
  auto gates = a.req<std::vector<GateStatistics>>("gateStats");
  auto output = a.req<std::string>("outputPath");
  // Both checks come before the output is opened, so a refused path leaves nothing created.
  check_parent_directory(output);
  check_not_source_file(output, source);
  const std::string text = statistics_csv_text(gates);
  AtomicOutputFile f;
  if (auto ec = f.open(output)) throw CommandError("Failed to create file: " + os_error_text(ec));
  if (auto ec = f.write(text)) throw CommandError("Failed to write: " + os_error_text(ec));
  // The output takes its final name only here. Leaving out the commit would lose the export even
  // though the writes succeeded.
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

namespace qv {

namespace {

// Formats rows [begin, end) into `out`, growing it as needed.
void format_rows(const std::vector<std::span<const double>>& columns, std::size_t begin, std::size_t end,
                 std::string& out) {
  // Fixed notation has no exponent, so the largest doubles take about 310 characters and the
  // smallest about 330, both within this bound.
  constexpr std::size_t kRoom = 400;  // longest number text plus separator
  std::size_t pos = 0;
  // A first guess of 12 characters per field: 4096 rows of 10 columns start with 4096 * 121 + 400
  // = 496016 bytes. Longer numbers make the buffer grow below.
  out.resize(std::max<std::size_t>(out.size(), (end - begin) * (columns.size() * 12 + 1) + kRoom));
  const std::size_t ncols = columns.size();
  for (std::size_t r = begin; r < end; ++r) {
    for (std::size_t c = 0; c < ncols; ++c) {
      // Checked before each field, so to_chars cannot run out of space and its error code needs no
      // test. The buffer is never smaller than kRoom here, so one doubling is enough. The pointers
      // are taken after it because a resize may move the buffer.
      if (out.size() - pos < kRoom) out.resize(out.size() * 2);
      char* p = out.data() + pos;
      char* limit = out.data() + out.size();
      double v = columns[c][r];
      if (std::isfinite(v)) {
        p = std::to_chars(p, limit, v, std::chars_format::fixed).ptr;
      } else {
        // Non-finite values are spelled out here, unlike in the statistics CSV, where they give
        // empty fields.
        const char* t = std::isnan(v) ? "NaN" : v > 0 ? "inf" : "-inf";
        while (*t) *p++ = *t++;
      }
      *p++ = c + 1 == ncols ? '\n' : ',';
      pos = static_cast<std::size_t>(p - out.data());
    }
    if (ncols == 0) {
      if (out.size() - pos < kRoom) out.resize(out.size() * 2);
      out[pos++] = '\n';
    }
  }
  // Cuts off the unused room, since the caller writes the whole string to the file.
  out.resize(pos);
}

}  // namespace

std::uint64_t write_events_csv(const std::string& output, const std::vector<std::string>& header,
                               const std::vector<std::span<const double>>& columns) {
  // The first column sets the row count for all of them; format_rows indexes the others up to it
  // without a check. With no columns the file holds only the header line.
  const std::size_t rows = columns.empty() ? 0 : columns[0].size();
  AtomicOutputFile f;
  if (auto ec = f.open(output)) throw CommandError("Failed to create file: " + os_error_text(ec));
  std::string head(kUtf8Bom);
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i) head += ',';
    append_csv_field(head, header[i]);
  }
  head += '\n';
  if (auto ec = f.write(head)) throw CommandError("Failed to write header: " + os_error_text(ec));

  // Rows are formatted in blocks on several threads and written in order, so
  // memory stays at a few blocks however many events there are.
  constexpr std::size_t kBlockRows = 4096;
  // Rounds up so that a partial block counts: 10000 rows give 3 blocks, the last with 10000 - 8192
  // = 1808 rows.
  const std::size_t blocks = (rows + kBlockRows - 1) / kBlockRows;
  // Two blocks per thread are held at once: 8 threads give groups of 16 blocks, or 65536 rows.
  const std::size_t group = std::max<std::size_t>(1, parallel_threads() * 2);
  // One string per block of a group, reused by the next group. A small export gets only as many as
  // it has blocks.
  std::vector<std::string> texts(std::min(group, blocks));
  for (std::size_t g0 = 0; g0 < blocks; g0 += group) {
    const std::size_t g1 = std::min(blocks, g0 + group);
    // Each k has its own string and its own range of rows, so the threads share no output and need
    // no lock.
    parallel_for(g1 - g0, 1, [&](std::size_t b, std::size_t e) {
      for (std::size_t k = b; k < e; ++k) {
        std::size_t r0 = (g0 + k) * kBlockRows;
        format_rows(columns, r0, std::min(rows, r0 + kBlockRows), texts[k]);
      }
    });
    // Writing waits until the whole group is formatted and runs on this thread alone, which keeps
    // the rows in event order.
    for (std::size_t k = 0; k < g1 - g0; ++k) {
      if (auto ec = f.write(texts[k])) throw CommandError("Failed to write event: " + os_error_text(ec));
    }
  }
  if (auto ec = f.commit()) throw CommandError("Failed to write event: " + os_error_text(ec));
  return rows;
}

}  // namespace qv

namespace qv {

namespace {

Json export_events_csv(Args& a) {
  auto path = a.req<std::string>("path");
  auto output = a.req<std::string>("outputPath");
  auto gate = a.opt<GateSpec>("gate");
  auto indices = a.opt<std::vector<std::uint64_t>>("parameterIndices");
  auto spillover = spillover_from_args(a);

  check_parent_directory(output);
  check_not_source_file(output, path);
  auto file = get_or_load_fcs_file(path);
  // Without a list of parameters every column of the file is exported, computed ones such as UMAP1
  // included.
  if (!indices) {
    indices.emplace();
    for (std::size_t k = 0; k < file->parameters.size(); ++k) indices->push_back(k);
  }
  PopulationColumns pop = load_population_columns(path, *indices, gate, spillover);

  // A copy of the names, since the prefixes below belong to the CSV header alone.
  std::vector<std::string> header = pop.names;
  if (spillover) {
    for (auto& name : header) {
      for (const auto& ch : spillover->channels) {
        // Only exact matches with a spillover channel are marked: FL1-A becomes Comp-FL1-A, while
        // a scatter or time channel outside the matrix keeps its plain name. The break stops a
        // name from being prefixed twice.
        if (name == ch) {
          name = "Comp-" + name;
          break;
        }
      }
    }
  }
  // The spans view the values without copying them, so pop has to stay in scope until the write
  // returns.
  std::vector<std::span<const double>> columns(pop.columns.begin(), pop.columns.end());
  return write_events_csv(output, header, columns);
}

const CommandRegistration reg_export_events{"export_events_csv", Completion::Task, export_events_csv};

}  // namespace
}  // namespace qv
