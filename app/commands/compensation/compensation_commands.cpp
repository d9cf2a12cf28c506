// The compensation commands: a file's own spillover matrix, checking and
// editing a matrix, matrix files, automatic compensation from single-stain
// controls and FMO thresholds. None keeps state: the page sends the matrix
// whole with every call.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/file_cache.hpp"
#include "app/analysis/fcs_info.hpp"
#include "app/session/paths.hpp"
#include "core/compensation/auto.hpp"
#include "core/compensation/matrix.hpp"
#include "core/compensation/matrix_file.hpp"

namespace qv {

// Reads, checks, edits and derives spillover matrices, with the matrix passed as channel names
// plus one flat list of values. A matrix of n channels needs n × n values in row order, and the
// handlers that take one from the page check that count before they use it. Results from core code
// go back as JSON, while its exceptions are caught in the handlers and become command errors with
// a prefix naming the failed operation or plain text. The control-based commands load their files
// through the shared cache and keep them alive while computing.
struct SpilloverModification {
  std::vector<std::string> channels;
  std::vector<double> values;
  std::size_t from_index = 0;
  std::size_t into_index = 0;
  double new_value = 0.0;
};

struct SingleStainControlArg {
  std::string channel;
  std::string path;
};

struct FmoControlArg {
  std::string path;
  std::string missing_channel;
};

namespace json {

template <>
struct Reader<SpilloverModification> {
  static SpilloverModification read(const Json& v) {
    ObjectReader r(v, "struct SpilloverModification", {"channels", "values", "from_index", "into_index", "new_value"});
    SpilloverModification m;
    m.channels = r.req<std::vector<std::string>>("channels");
    m.values = r.req<std::vector<double>>("values");
    m.from_index = r.req<std::size_t>("from_index");
    m.into_index = r.req<std::size_t>("into_index");
    m.new_value = r.req<double>("new_value");
    return m;
  }
};

template <>
struct Reader<SingleStainControlArg> {
  static SingleStainControlArg read(const Json& v) {
    ObjectReader r(v, "struct SingleStainControl", {"channel", "path"});
    // The braces fill the struct by position, and both fields are strings, so a changed field
    // order would still compile and silently swap channel and path.
    return {r.req<std::string>("channel"), r.req<std::string>("path")};
  }
};

template <>
struct Reader<FmoControlArg> {
  static FmoControlArg read(const Json& v) {
    ObjectReader r(v, "struct FmoControl", {"path", "missing_channel"});
    // Here the path comes first, the reverse of the single-stain control, and the order must match
    // the struct in the same way.
    return {r.req<std::string>("path"), r.req<std::string>("missing_channel")};
  }
};

}  // namespace json

namespace {

// 64 MiB, that is 67,108,864 bytes, passed to the reader as the largest matrix file to accept.
constexpr std::uint64_t kMatrixFileMaxBytes = 64ull * 1024 * 1024;

void check_value_count(const std::vector<std::string>& channels, const std::vector<double>& values) {
  const std::size_t n = channels.size();
  // Three channels need 9 values. Zero channels with zero values pass this test, so callers that
  // index into the list need their own bounds check.
  if (values.size() != n * n)
    throw CommandError("Invalid matrix: expected " + std::to_string(n * n) + " values for " + std::to_string(n) +
                       " channels, got " + std::to_string(values.size()));
}

Json get_spillover_matrix(Args& a) {
  auto path = a.req<std::string>("path");
  auto info = read_file_spillover(path);
  // A file without a spillover matrix is a normal case and is answered with null, not an error.
  if (!info) return nullptr;
  return to_json(*info);
}

Json import_compensation_matrix(Args& a) {
  auto path = a.req<std::string>("path");
  std::string text;
  try {
    text = read_regular_text_file(path, kMatrixFileMaxBytes);
  } catch (const FileReadError& e) {
    throw CommandError(std::string("Failed to read compensation file: ") + e.what());
  }
  MatrixFileContent content;
  try {
    content = parse_compensation_matrix(text);
  } catch (const MatrixFileError& e) {
    throw CommandError(e.what());
  }
  SpilloverMatrix m;
  try {
    // Building the matrix is the validity test for the imported numbers. The channels and values
    // are still needed afterwards, as the reply is made from them and takes only the size from the
    // built matrix.
    m = spillover_matrix_from_values(content.channels, content.values);
  } catch (const CoreError& e) {
    throw CommandError("Invalid matrix: " + e.display());
  }
  return to_json(SpilloverMatrixInfo{std::move(content.channels), std::move(content.values), m.size(), true});
}

Json export_compensation_matrix(Args& a) {
  auto path = a.req<std::string>("path");
  auto channels = a.req<std::vector<std::string>>("channels");
  auto values = a.req<std::vector<double>>("values");
  // The target directory is checked before any text is formatted or written.
  check_parent_directory(path);
  const std::size_t n = channels.size();
  // Only the count is checked before formatting; this handler does not build the matrix as the
  // import does.
  if (values.size() != n * n)
    throw CommandError("Invalid matrix dimensions: " + std::to_string(n) + " channels but " +
                       std::to_string(values.size()) + " values");
  std::string text;
  try {
    text = format_compensation_matrix(channels, values);
  } catch (const MatrixFileError& e) {
    throw CommandError(e.what());
  }
  // A returned value means failure. The replacing flag tells the final step, putting the finished
  // file in place, from a failure while writing, and the two get different messages.
  if (auto err = write_file_atomic(path, text)) {
    if (err->replacing) throw CommandError("Failed to finalize compensation save: " + os_error_text(err->error));
    throw CommandError("Failed to write compensation file: " + os_error_text(err->error));
  }
  return nullptr;
}

Json spillover_matrix_is_valid(Args& a) {
  auto channels = a.req<std::vector<std::string>>("channels");
  auto values = a.req<std::vector<double>>("values");
  check_value_count(channels, values);
  // A matrix that fails the validity test is a normal answer here. Only a wrong number of values
  // is an error.
  return spillover_values_are_valid(channels, values);
}

Json modify_spillover_value(Args& a) {
  auto mod = a.req<SpilloverModification>("modification");
  check_value_count(mod.channels, mod.values);
  const std::size_t n = mod.channels.size();
  // Both indexes need their own test. With 3 channels, from 0 and into 3 would give position 3,
  // which is inside the list but belongs to row 1, column 0. With no channels, every index is
  // refused.
  if (mod.from_index >= n || mod.into_index >= n)
    throw CommandError("Index out of bounds: from=" + std::to_string(mod.from_index) +
                       ", into=" + std::to_string(mod.into_index) + ", size=" + std::to_string(n));
  // Rows are the from channel and columns the into channel: with 3 channels, from 1 and into 2 is
  // position 1 × 3 + 2 = 5.
  mod.values[mod.from_index * n + mod.into_index] = mod.new_value;
  try {
    (void)spillover_matrix_from_values(mod.channels, mod.values);
  } catch (const CoreError& e) {
    throw CommandError("Failed to modify spillover: " + e.display());
  }
  return to_json(SpilloverMatrixInfo{std::move(mod.channels), std::move(mod.values), n, true});
}

// Past 0 or 100 a threshold position leaves the list of events.
void check_percent(const char* key, const std::optional<double>& v) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. Exactly
  // 0 and 100 are refused, and an absent value passes.
  if (v && !(*v > 0.0 && *v < 100.0))
    throw CommandError(std::string(key) + " must be greater than 0 and less than 100, got " + format_double(*v));
}

Json auto_compensate_cmd(Args& a) {
  auto controls = a.req<std::vector<SingleStainControlArg>>("controls");
  auto unstained_path = a.opt<std::string>("unstainedPath");
  auto detectors = a.req<std::vector<std::string>>("detectorChannels");
  auto positive_percent = read_number_arg(a, "positivePercent");
  auto negative_percent = read_number_arg(a, "negativePercent");
  // The cheap argument checks all come before the first file is loaded.
  if (controls.empty()) throw CommandError("No single-stain controls provided");
  if (detectors.empty()) throw CommandError("No detector channels specified");
  check_percent("positivePercent", positive_percent);
  check_percent("negativePercent", negative_percent);

  // The shared references keep the files alive if the cache drops them meanwhile.
  std::vector<std::shared_ptr<const FcsFile>> files;
  files.reserve(controls.size());
  for (const auto& c : controls) files.push_back(get_or_load_fcs_file(c.path));
  std::shared_ptr<const FcsFile> unstained;
  if (unstained_path) unstained = get_or_load_fcs_file(*unstained_path);

  std::vector<StainedControl> stained;
  // Holds plain pointers into files, so files must outlive this list and the computation. The two
  // vectors share their index: files[i] was loaded from the path of controls[i].
  for (std::size_t i = 0; i < controls.size(); ++i) stained.push_back({controls[i].channel, files[i].get()});
  try {
    // Without an unstained control, the pointer passed here is null.
    return to_json(auto_compensate(detectors, stained, unstained.get(), positive_percent, negative_percent));
  } catch (const CoreError& e) {
    throw CommandError("Auto-compensation failed: " + e.display());
  }
}

Json calculate_fmo_thresholds(Args& a) {
  auto controls = a.req<std::vector<FmoControlArg>>("controls");
  auto detectors = a.req<std::vector<std::string>>("detectorChannels");
  if (controls.empty()) throw CommandError("No FMO controls provided");
  if (detectors.empty()) throw CommandError("No detector channels specified");
  std::vector<std::shared_ptr<const FcsFile>> files;
  files.reserve(controls.size());
  for (const auto& c : controls) files.push_back(get_or_load_fcs_file(c.path));
  Json out = Json::array();
  try {
    // Results follow the order of the controls. A CoreError from one control fails the whole
    // command, so no partial list is returned.
    for (std::size_t i = 0; i < controls.size(); ++i)
      out.push_back(to_json(fmo_threshold(*files[i], controls[i].missing_channel, detectors)));
  } catch (const CoreError& e) {
    throw CommandError("FMO threshold calculation failed: " + e.display());
  }
  return out;
}

const CommandRegistration get_reg{"get_spillover_matrix", Completion::Task, get_spillover_matrix};
const CommandRegistration import_reg{"import_compensation_matrix", Completion::Task, import_compensation_matrix};
const CommandRegistration export_reg{"export_compensation_matrix", Completion::Task, export_compensation_matrix};
const CommandRegistration valid_reg{"spillover_matrix_is_valid", Completion::Task, spillover_matrix_is_valid};
const CommandRegistration modify_reg{"modify_spillover_value", Completion::Task, modify_spillover_value};
const CommandRegistration auto_reg{"auto_compensate", Completion::Task, auto_compensate_cmd};
const CommandRegistration fmo_reg{"calculate_fmo_thresholds", Completion::Task, calculate_fmo_thresholds};

}  // namespace
}  // namespace qv
