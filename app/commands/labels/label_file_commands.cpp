// preview_label_file and import_label_column: per-event labels from a
// delimited file become a registered label set.
#include <filesystem>
#include <unordered_set>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "core/error.hpp"
#include "core/gating/label_import.hpp"
#include "core/markers/text.hpp"

namespace qv {
namespace {

// Turns one column of a delimited text file into a label set, in two steps that share a request
// shape but no state. Both commands load the FCS file and read the label text afresh. The preview
// only describes the columns and whether the row count fits, and stores nothing. The import parses
// the chosen column, checks it, encodes it and inserts the set into the label store as its last
// step before replying, so a failed check registers nothing.
struct LabelFileRequest {
  std::string fcs_path;
  std::string label_path;
  bool has_header = true;
  std::optional<std::uint64_t> column;  // the import's only
};

// Two empty types over one struct let each command have its own JSON reader. They add no members,
// so assigning one to a LabelFileRequest loses nothing.
struct PreviewRequest : LabelFileRequest {};
struct ImportRequest : LabelFileRequest {};

LabelFileRequest read_request(const Json& v, bool with_column) {
  std::vector<std::string_view> fields{"fcsPath", "labelPath", "hasHeader"};
  if (with_column) fields.push_back("column");
  json::ObjectReader r(v, with_column ? "struct ImportRequest" : "struct PreviewRequest", fields);
  LabelFileRequest q;
  q.fcs_path = r.req<std::string>("fcsPath");
  q.label_path = r.req<std::string>("labelPath");
  q.has_header = r.req<bool>("hasHeader");
  if (with_column) q.column = r.req<std::uint64_t>("column");
  return q;
}

}  // namespace

namespace json {
template <>
struct Reader<PreviewRequest> {
  static PreviewRequest read(const Json& v) { return {read_request(v, false)}; }
};
template <>
struct Reader<ImportRequest> {
  static ImportRequest read(const Json& v) { return {read_request(v, true)}; }
};
}  // namespace json

namespace {

std::string read_label_file(const std::string& path) {
  try {
    return read_regular_text_file(path);
  } catch (const FileReadError& e) {
    throw CommandError("Could not read " + path + ": " + e.what());
  } catch (const std::system_error& e) {
    throw CommandError("Could not read " + path + ": " + e.what());
  }
}

const char* delimiter_word(char d) {
  switch (d) {
    case '\t': return "tab";
    case ' ': return "space";
    case ';': return ";";
    default: return ",";
  }
}

// A row shorter than the header yields an empty cell instead of an out-of-range read. The view
// points into the row, which must outlive it.
std::string_view cell(const std::vector<std::string>& row, std::size_t j) {
  return j < row.size() ? std::string_view(row[j]) : std::string_view();
}

Json preview_label_file(Args& a) {
  LabelFileRequest q = a.req<PreviewRequest>("request");
  auto file = get_or_load_fcs_file(q.fcs_path);
  const std::string text = read_label_file(q.label_path);
  LabelFilePreview p;
  try {
    p = preview_label_text(text, q.has_header, 8);
  } catch (const CoreError& e) {
    throw CommandError(e.display());
  }
  const LabelFileShape& f = p.shape;
  Json columns = Json::array();
  for (std::size_t j = 0; j < f.column_names.size(); ++j) {
    Json sample = Json::array();
    // Counts trimmed, non-empty values, while the sample keeps the cells untrimmed: "A", " A " and
    // "" give three samples but one distinct value.
    std::unordered_set<std::string_view> distinct;
    for (const auto& row : p.rows) {
      std::string_view c = cell(row, j);
      sample.push_back(std::string(c));
      if (auto t = trim_unicode(c); !t.empty()) distinct.insert(t);
    }
    Json col = Json::object();
    col["index"] = j;
    col["name"] = f.column_names[j];
    col["sample"] = std::move(sample);
    col["distinctInSample"] = distinct.size();
    columns.push_back(std::move(col));
  }
  const std::size_t events = file->events.rows();
  Json out = Json::object();
  out["columns"] = std::move(columns);
  out["rowCount"] = f.row_count;
  out["fileEvents"] = events;
  // Compares the row count of the parsed shape, not the number of sampled rows. A mismatch is only
  // reported here; the import refuses it.
  out["matchesFile"] = f.row_count == events;
  out["looksLikeHeader"] = p.looks_like_header;
  out["delimiter"] = delimiter_word(f.delimiter);
  return out;
}

// "/data/labels.csv" becomes "labels.csv". A path with no usable last part, such as "/data/", is
// returned whole, so the source is not blank.
std::string label_source_name(const std::string& path) {
  std::filesystem::path p(path);
  std::string name = p.filename().string();
  if (name.empty() || name == "." || name == "..") return path;
  return name;
}

Json import_label_column(Args& a) {
  LabelFileRequest q = a.req<ImportRequest>("request");
  auto file = get_or_load_fcs_file(q.fcs_path);
  const std::string text = read_label_file(q.label_path);
  const std::string source = label_source_name(q.label_path);
  // The import's reader requires the column, so the optional is filled by the time it is
  // dereferenced.
  const std::uint64_t column = *q.column;
  try {
    LabelColumnCells read = read_label_column(text, q.has_header, static_cast<std::size_t>(column));
    const LabelFileShape& f = read.shape;
    // Must precede the indexing of column_names below. The request counts from 0 and the message
    // from 1: column 3 of a three-column file reports that column 4 does not exist.
    if (column >= f.column_names.size()) {
      throw CoreError::gating("column " + std::to_string(column + 1) + " does not exist; this file has " +
                              std::to_string(f.column_names.size()));
    }
    EncodedLabels enc = encode_label_column(read.cells);
    if (enc.names.empty()) {
      throw CoreError::gating("column '" + f.column_names[column] + "' has no labels in it -- every value is empty");
    }
    // Labels attach to events by position, so the row count has to agree with the file's event
    // count before anything is stored.
    check_label_event_count(f.row_count, file->events.rows());
    const std::string id = label_set_id(q.fcs_path, source, column);
    auto labels = std::make_shared<LabelSet>(LabelSet{std::move(enc.codes), std::move(enc.names), source});
    insert_label_set(id, SourceFile{q.fcs_path, file_fingerprint(*file)}, labels);
    return label_set_info(id, *labels);
  } catch (const CoreError& e) {
    throw CommandError(e.display());
  }
}

const CommandRegistration preview_reg{"preview_label_file", Completion::Task, preview_label_file};
const CommandRegistration import_reg{"import_label_column", Completion::Task, import_label_column};

}  // namespace
}  // namespace qv
