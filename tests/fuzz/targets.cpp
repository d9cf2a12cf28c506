#include "tests/fuzz/targets.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "core/compensation/matrix_file.hpp"
#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/gating/label_import.hpp"
#include "core/gatingml/reader.hpp"
#include "core/json.hpp"
#include "tests/support/fcs_writer.hpp"

namespace qv::fuzz {

namespace fs = std::filesystem;

namespace {

std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A reader contract broken: stop here so the fuzzer keeps the input.
[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

}  // namespace

void fcs_reader(const std::uint8_t* data, std::size_t size) {
  // Through a file as the application reads one, but in memory.
  int fd = ::memfd_create("fcs", MFD_CLOEXEC);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < size) {
    ssize_t w = ::write(fd, data + done, size - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
  try {
    (void)read_fcs_file("/proc/self/fd/" + std::to_string(fd));
  } catch (const CoreError&) {
  }
  ::close(fd);
}

void gating_ml_reader(const std::uint8_t* data, std::size_t size) {
  // The dimensions the compliance documents use, with and without labels.
  static const std::vector<gatingml::ReaderParameter> params = {
      {"FSC-H", std::nullopt}, {"SSC-H", std::nullopt}, {"FL1-H", "CD3"}, {"FL2-H", "CD4"},
      {"FL3-H", std::nullopt}, {"FL4-H", std::nullopt}, {"FSC-A", std::nullopt}, {"SSC-A", std::nullopt},
      {"FITC-A", "FITC"},      {"PE-A", "PE"},          {"APC-A", std::nullopt}, {"Time", std::nullopt}};
  static const gatingml::MatrixValues matrix = {{"FITC-A", "PE-A"}, {1, 0.1, 0.05, 1}};
  const bool with_matrix = size > 0 && (data[0] & 1);
  try {
    gatingml::read_gating_ml(text_of(data, size), params, with_matrix ? std::optional(matrix) : std::nullopt,
                             std::nullopt);
  } catch (const CoreError&) {
  }
}

void json_boundary(const std::uint8_t* data, std::size_t size) {
  Json v;
  try {
    v = parse_json(text_of(data, size));
  } catch (const JsonError&) {
    return;
  }
  // What the application writes it must read back as the same value.
  const std::string text = dump_json(v);
  Json back;
  try {
    back = parse_json(text);
  } catch (const JsonError&) {
    broken("written JSON does not read back");
  }
  if (dump_json(back) != text) broken("JSON changes when written and read again");
  (void)dump_json(sorted_keys(v));
  (void)json::describe(v);
  try {
    (void)json::read<std::vector<double>>(v);
  } catch (const JsonError&) {
  }
  try {
    (void)json::read<std::string>(v);
  } catch (const JsonError&) {
  }
  try {
    (void)json::read_unsigned(v, 1u << 20, "n");
  } catch (const JsonError&) {
  }
}

void matrix_file_reader(const std::uint8_t* data, std::size_t size) {
  MatrixFileContent content;
  try {
    content = parse_compensation_matrix(text_of(data, size));
  } catch (const MatrixFileError&) {
    return;
  }
  if (content.values.size() != content.channels.size() * content.channels.size())
    broken("matrix reader gave a value count other than channels squared");
  try {
    // What is read can be written again.
    (void)format_compensation_matrix(content.channels, content.values);
  } catch (const MatrixFileError&) {
  }
}

void label_file_reader(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  static constexpr char kDelimiters[] = {',', '\t', ';', '|'};
  const char delimiter = kDelimiters[data[0] % 4];
  std::string_view text = text_of(data + 1, size - 1);
  std::vector<std::string> names;
  std::vector<std::uint32_t> codes;
  bool first = true;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    auto fields = split_delimited_line(line, delimiter);
    if (fields.empty()) broken("a line split into no fields");
    if (first) {
      names = fields;
      first = false;
      continue;
    }
    // A row's label is its first field; unknown names are unlabelled.
    std::uint32_t code = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == fields[0]) {
        code = static_cast<std::uint32_t>(i);
        break;
      }
    }
    codes.push_back(code);
  }
  auto numbered = number_label_names(names);
  if (numbered.size() != names.size()) broken("names numbered other than one each");
  auto counts = count_label_codes(codes, names.size());
  std::uint64_t total = counts.unlabelled;
  for (auto c : counts.counts) total += c;
  if (total != codes.size()) broken("label counts do not add up");
  try {
    check_label_event_count(codes.size(), size % 7);
  } catch (const CoreError&) {
  }
}

namespace {

// Commands that read an open file or pure values and write nothing.
constexpr const char* kCommands[] = {
    "get_fcs_info",          "get_fcs_keywords",
    "get_histogram_data",    "get_scatter_data",
    "get_density_data",      "get_parameter_data",
    "get_gated_parameter_data", "get_gated_scatter_data",
    "get_colored_scatter_data", "get_compensated_density_data",
    "get_compensated_parameter_data", "get_compensated_scatter_data",
    "evaluate_gate",         "evaluate_gate_with_parent",
    "get_gate_statistics",   "get_batch_gate_statistics",
    "suggest_transforms",    "calculate_fmo_thresholds",
    "spillover_matrix_is_valid", "modify_spillover_value",
    "get_spillover_matrix",  "drop_label_set",
};

class NullChannel : public Channel {
 public:
  void send(const Json&) override {}
};

class NullEvents : public EventSink {
 public:
  void emit(std::string_view, const Json&) override {}
};

// A small file with four parameters (one with a spillover pair) written once.
struct FixtureDir {
  fs::path dir = fs::temp_directory_path() / ("qv-fuzz-" + std::to_string(::getpid()));
  ~FixtureDir() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const std::string& fixture_fcs() {
  static FixtureDir holder;
  static const std::string path = [] {
    const fs::path& dir = holder.dir;
    fs::create_directories(dir);
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}};
    for (int e = 0; e < 200; ++e) {
      s.events.push_back({double(e * 997 % 1000), double(e * 31 % 500), double((e * 7) % 300) - 20,
                          double(e % 17) * 40});
    }
    s.keywords = {{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0.05,1"}};
    return test::write_fcs(dir / "fixture.fcs", s).string();
  }();
  return path;
}

}  // namespace

void command_arguments(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const char* command = kCommands[data[0] % std::size(kCommands)];
  Json args;
  try {
    args = parse_json(text_of(data + 1, size - 1));
  } catch (const JsonError&) {
    return;
  }
  if (args.is_object()) args["path"] = fixture_fcs();
  auto inv = std::make_shared<Invocation>();
  inv->command = command;
  inv->payload = std::move(args);
  auto done = std::make_shared<std::promise<CallResult>>();
  auto result = done->get_future();
  inv->resolve = [done](CallResult r) { done->set_value(std::move(r)); };
  inv->open_channel = [](const Json&) { return std::make_shared<NullChannel>(); };
  inv->events = std::make_shared<NullEvents>();
  invoke(inv);
  CallResult r = result.get();
  if (!r.ok && r.error.empty()) broken("a refused call without a message");
}

}  // namespace qv::fuzz
