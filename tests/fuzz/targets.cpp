/*
 * Runs arbitrary bytes through the application's readers, its command dispatcher and its reply
 * parsers. Each harness catches the error type that its reader uses to refuse input and lets
 * anything else escape, which ends the run as a failure. Where a result can be checked against
 * itself, broken() aborts on a violated contract. Several harnesses spend the first byte on
 * choosing a variant, so stored inputs depend on the order of those choices. Readers that need a
 * path get the bytes through an in-memory file, and commands get a small generated FCS file.
 */
#include "tests/fuzz/targets.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/copilot/groundwork/workspace_context.hpp"
#include "app/local_engine/gguf_metadata.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/ai/wire/anthropic_wire.hpp"
#include "core/ai/wire/bedrock_wire.hpp"
#include "core/ai/wire/openai_wire.hpp"
#include "core/ai/stream/stream_readers.hpp"
#include "core/compensation/matrix_file.hpp"
#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/gating/label_import.hpp"
#include "core/gatingml/reader.hpp"
#include "core/json.hpp"
#include "core/json_fast_parse.hpp"
#include "core/model/bundle.hpp"
#include "tests/support/fcs_writer.hpp"

namespace qv::fuzz {

namespace fs = std::filesystem;

namespace {

// A view of the input without a copy, valid only while the fuzzer's buffer lives.
std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A reader contract broken: stop here so the fuzzer keeps the input.
[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  // Aborting cannot be swallowed by a harness's catch blocks, as an exception could be.
  std::abort();
}

}  // namespace

namespace {

// The bytes as a file in memory, for readers that take a path; -1 on failure.
int memory_file(const char* name, const std::uint8_t* data, std::size_t size) {
  // The file has no directory entry and vanishes with its last descriptor, so nothing is left on
  // disk. The caller owns the descriptor and closes it.
  int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t done = 0;
  while (done < size) {
    // A write may take only part of the bytes, so it repeats from where the last one stopped. On
    // an error the loop ends and the reader gets a shorter file.
    ssize_t w = ::write(fd, data + done, size - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
  return fd;
}

}  // namespace

void fcs_reader(const std::uint8_t* data, std::size_t size) {
  // Through a file as the application reads one, but in memory.
  int fd = memory_file("fcs", data, size);
  if (fd < 0) return;
  // The /proc/self/fd path opens the file anew, so reading starts at offset 0 although the writes
  // left this descriptor at the end. CoreError is the expected refusal, and the descriptor is
  // closed after it as well.
  try {
    (void)read_fcs_file("/proc/self/fd/" + std::to_string(fd));
  } catch (const CoreError&) {
  }
  ::close(fd);
}

void gating_ml_reader(const std::uint8_t* data, std::size_t size) {
  // The dimensions the compliance documents use, with and without labels.
  static const std::vector<gatingml::ReaderParameter> params = {
      {"FSC-H", std::nullopt}, {"SSC-H", std::nullopt}, {"FL1-H", "CD3"},        {"FL2-H", "CD4"},
      {"FL3-H", std::nullopt}, {"FL4-H", std::nullopt}, {"FSC-A", std::nullopt}, {"SSC-A", std::nullopt},
      {"FITC-A", "FITC"},      {"PE-A", "PE"},          {"APC-A", std::nullopt}, {"Time", std::nullopt}};
  // Two channels and their 2 x 2 matrix, row by row. Being static, it is built once rather than
  // for each input.
  static const gatingml::MatrixValues matrix = {{"FITC-A", "PE-A"}, {1, 0.1, 0.05, 1}};
  // The first byte picks the variant but stays part of the document. A text starting with '<'
  // (0x3C, even) runs without the matrix; one starting with a tab (0x09, odd) runs with it.
  const bool with_matrix = size > 0 && (data[0] & 1);
  try {
    gatingml::read_gating_ml(text_of(data, size), params, with_matrix ? std::optional(matrix) : std::nullopt,
                             std::nullopt);
  } catch (const CoreError&) {
  }
}

// Input that does not parse ends the harness early. For the rest, writing, reading and writing
// again must give the same text, after which the typed readers are tried on the value whatever its
// shape.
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
  // The comparison is between the two written texts, so a change in key order or number form also
  // counts as a difference.
  if (dump_json(back) != text) broken("JSON changes when written and read again");
  (void)dump_json(sorted_keys(v));
  (void)json::describe(v);
  // Most inputs do not have the type asked for; a JsonError is then the right answer, and each
  // reader has its own try so that one refusal does not skip the next.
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
  // The assistant's workspace snapshot: any value is read or refused with a message.
  try {
    (void)ai::read_workspace_context(v);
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
  // The matrix must be square: two channels need four values, three need nine.
  if (content.values.size() != content.channels.size() * content.channels.size())
    broken("matrix reader gave a value count other than channels squared");
  // The writer may refuse the content with a MatrixFileError; any other exception fails the run.
  try {
    // What is read can be written again.
    (void)format_compensation_matrix(content.channels, content.values);
  } catch (const MatrixFileError&) {
  }
}

// Reads the same text by the import path and the preview path and requires them to agree, then
// encodes the cells and checks that codes, names and counts fit together. A refusal by the reader,
// the preview or the encoder ends the harness without a failure.
void label_file_reader(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  // First byte: header or not, and which column is taken.
  const bool has_header = data[0] & 1;
  // Bits 1 and 2 give a column from 0 to 3. Byte 5, for example, means a header (bit 0 set) and
  // column 5 >> 1 = 2. A column beyond the file's width is possible.
  const std::size_t column = (data[0] >> 1) % 4;
  const std::string_view text = text_of(data + 1, size - 1);
  LabelColumnCells read;
  LabelFilePreview preview;
  try {
    read = read_label_column(text, has_header, column);
    preview = preview_label_text(text, has_header, 8);
  } catch (const CoreError&) {
    return;
  }
  if (read.cells.size() != read.shape.row_count) broken("a cell per data row was not given");
  if (preview.shape.row_count != read.shape.row_count || preview.shape.column_names != read.shape.column_names)
    broken("preview and import read different shapes");
  // The preview was asked for 8 rows, so a file with 3 data rows must show 3 and one with 20 must
  // show 8.
  if (preview.rows.size() != std::min<std::size_t>(8, read.shape.row_count)) broken("preview kept the wrong rows");
  for (std::size_t r = 0; r < preview.rows.size(); ++r) {
    const auto& row = preview.rows[r];
    if (row.size() > read.shape.column_names.size()) broken("a row wider than the columns");
    // A row may be shorter than the header. When the chosen column lies past its end, the import
    // must give an empty cell: a row of 2 cells read at column 3 counts as "".
    if (read.cells[r] != (column < row.size() ? std::string_view(row[column]) : ""))
      broken("preview and import disagree");
  }
  const std::vector<std::string_view>& texts = read.cells;
  EncodedLabels encoded;
  try {
    encoded = encode_label_column(texts);
  } catch (const CoreError&) {
    return;
  }
  if (encoded.codes.size() != texts.size()) broken("a code per row was not given");
  if (encoded.names.size() > kMaxLabelNames) broken("more names than the limit");
  for (auto c : encoded.codes) {
    // 0xFFFFFFFF is the one code allowed without a name; other codes are indexes into names.
    if (c != 0xFFFFFFFFu && c >= encoded.names.size()) broken("a code without a name");
  }
  auto numbered = number_label_names(encoded.names);
  if (numbered.size() != encoded.names.size()) broken("names numbered other than one each");
  auto counts = count_label_codes(encoded);
  // Starting from the unlabelled rows, the sum over all names must reach the number of rows, so no
  // row is lost or counted twice.
  std::uint64_t total = counts.unlabelled;
  for (auto c : counts.counts) total += c;
  if (total != encoded.codes.size()) broken("label counts do not add up");
  (void)label_set_id("/data/a.fcs", text_of(data, std::min<std::size_t>(size, 64)), column);
}

namespace {

// Commands that read an open file or pure values and write nothing.
constexpr const char* kCommands[] = {
    "get_fcs_info",
    "get_fcs_keywords",
    "get_histogram_data",
    "get_scatter_data",
    "get_density_data",
    "get_parameter_data",
    "get_gated_parameter_data",
    "get_gated_scatter_data",
    "get_colored_scatter_data",
    "get_compensated_density_data",
    "get_compensated_parameter_data",
    "get_compensated_scatter_data",
    "evaluate_gate",
    "evaluate_gate_with_parent",
    "get_gate_statistics",
    "get_batch_gate_statistics",
    "suggest_transforms",
    "calculate_fmo_thresholds",
    "spillover_matrix_is_valid",
    "modify_spillover_value",
    "get_spillover_matrix",
    "drop_label_set",
    // New ones go at the end: a seed's first byte picks its command.
    "analyze_proliferation_cmd",
    "snapshot_label_sets",
    "restore_label_sets",
};

// Takes what a command streams and drops it, as NullEvents does for events, so commands can run
// without a user interface.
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
  // The process id keeps fuzzers running side by side from sharing, and deleting, each other's
  // directory.
  fs::path dir = fs::temp_directory_path() / ("qv-fuzz-" + std::to_string(::getpid()));
  ~FixtureDir() {
    // The error_code overload keeps remove_all from throwing on a filesystem error inside a
    // destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Creates the file on first use and returns the same path afterwards. holder is declared before
// path because the lambda that fills path uses its directory; the directory is removed when the
// process exits normally.
const std::string& fixture_fcs() {
  static FixtureDir holder;
  static const std::string path = [] {
    const fs::path& dir = holder.dir;
    fs::create_directories(dir);
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}};
    for (int e = 0; e < 200; ++e) {
      // The values follow from the event number, so each run sees the same file. Event 1 is 997,
      // 31, -13, 40; the third parameter goes below 0 to cover negative signals.
      s.events.push_back(
          {double(e * 997 % 1000), double(e * 31 % 500), double((e * 7) % 300) - 20, double(e % 17) * 40});
    }
    // The value gives the channel count, the channel names, then the 2 x 2 matrix row by row.
    s.keywords = {{"$SPILLOVER", "2,FL1-A,FL2-A,1,0.1,0.05,1"}};
    return test::write_fcs(dir / "fixture.fcs", s).string();
  }();
  return path;
}

}  // namespace

// The first byte picks the command and the rest is its JSON arguments. The call goes through
// invoke with sinks that discard output, and the harness waits for the answer.
void command_arguments(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  // The list has 25 entries, so byte 27 picks index 2, get_histogram_data. A longer list changes
  // the choice for bytes at or above the old length, so stored seeds should start with a byte
  // below it.
  const char* command = kCommands[data[0] % std::size(kCommands)];
  Json args;
  try {
    args = parse_json(text_of(data + 1, size - 1));
  } catch (const JsonError&) {
    return;
  }
  if (args.is_object()) {
    // Random text would hardly ever name a readable file. Forcing the path lets commands get past
    // opening it and work on the remaining arguments.
    args["path"] = fixture_fcs();
    if (args.contains("fcsPath")) args["fcsPath"] = fixture_fcs();
  }
  auto inv = std::make_shared<Invocation>();
  inv->command = command;
  inv->payload = std::move(args);
  // A promise can only be moved; sharing it lets the resolve callback be copied and keeps the
  // promise alive as long as a copy of the callback exists.
  auto done = std::make_shared<std::promise<CallResult>>();
  auto result = done->get_future();
  // The promise can be set once: a second call of resolve would throw.
  inv->resolve = [done](CallResult r) { done->set_value(std::move(r)); };
  inv->open_channel = [](const Json&) { return std::make_shared<NullChannel>(); };
  inv->events = std::make_shared<NullEvents>();
  invoke(inv);
  // Blocks until the command resolves, so a command that never answers shows up as a hang.
  CallResult r = result.get();
  if (!r.ok && r.error.empty()) broken("a refused call without a message");
}

// The first byte picks one of four reply formats. Two readers take a parsed value and two take the
// raw text, so malformed JSON is refused either here or inside the reader, with a JsonError in
// both cases.
void provider_reply(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::string_view body = text_of(data + 1, size - 1);
  // The clients parse as they do (parse_json_fast), then read; a refusal is
  // a JsonError.
  try {
    switch (data[0] % 4) {
      case 0: {
        const Json parsed = parse_json_fast(body);
        (void)ai::claude_content_block_types(parsed);
        (void)ai::read_claude_reply(parsed);
        break;
      }
      case 1: (void)ai::read_chat_completions_reply(body); break;
      case 2: (void)ai::read_responses_reply(parse_json_fast(body)); break;
      default: (void)ai::read_converse_reply(body); break;
    }
  } catch (const JsonError&) {
  }
}

// Feeds one body in pieces to the stream reader chosen by the first byte. Besides crashes, this
// exercises events that are split between pieces.
void provider_stream(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  std::unique_ptr<ai::StreamReader> reader;
  switch (data[0] % 5) {
    case 0: reader = std::make_unique<ai::ClaudeStreamReader>(); break;
    case 1: reader = std::make_unique<ai::ResponsesStreamReader>(); break;
    case 2: reader = std::make_unique<ai::ChatCompletionsStreamReader>(); break;
    case 3: reader = std::make_unique<ai::EngineStreamReader>(); break;
    default: reader = std::make_unique<ai::OllamaStreamReader>(); break;
  }
  // Network pieces of 1 to 32 bytes, so events and characters are cut anywhere;
  // a small event limit reaches the too-long path too.
  const std::size_t piece = 1 + (data[0] / 5) % 32;
  ai::ReplyStream stream(std::move(reader), 4096);
  std::size_t chunks = 0;
  const ai::ReplyStream::Emit emit = [&](const ai::StreamChunk&) { ++chunks; };
  const std::string_view body = text_of(data + 1, size - 1);
  try {
    bool more = true;
    // feed returns false when it wants no more, which stops the loop. substr shortens the last
    // piece to what is left.
    for (std::size_t at = 0; more && at < body.size(); at += piece) more = stream.feed(body.substr(at, piece), emit);
    // finish is called only for a stream that still wanted input and has not failed.
    if (more && !stream.failure()) stream.finish(emit);
  } catch (const ai::EventTooLong&) {
  }
}

// Takes the same in-memory file route as fcs_reader, but the refusal expected here is GgufError.
void gguf_metadata(const std::uint8_t* data, std::size_t size) {
  int fd = memory_file("gguf", data, size);
  if (fd < 0) return;
  try {
    (void)read_gguf_metadata("/proc/self/fd/" + std::to_string(fd));
  } catch (const GgufError&) {
  }
  ::close(fd);
}

void px9_manifest(const std::uint8_t* data, std::size_t size) {
  try {
    (void)parse_px9_manifest(text_of(data, size));
  } catch (const JsonError&) {
  }
}

}  // namespace qv::fuzz
