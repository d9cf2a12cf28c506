/*
 * Produces one membership byte per event for each labelled population, from either of two sources.
 * A truth file is found by name and its 0/1 columns are copied; reference gates are parsed once,
 * looked up by the file's path and then applied to its raw events. Both ways end in the same
 * LabelMasks, so the scoring code need not know which was used. Malformed input throws instead of
 * yielding partial masks.
 */
#include "tools/px9_eval/truth_labels.hpp"

#include <stdexcept>

#include "core/json.hpp"

namespace qv::px9eval {

namespace {

// N commas always give N + 1 cells, so "1,,0" has an empty middle cell and a trailing comma adds
// an empty last one. Quotes have no meaning here. The views point into the caller's text, which
// must outlive them.
std::vector<std::string_view> split_row(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    out.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::optional<double> bound_value(const Json& v, const std::string& where) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_number()) throw std::runtime_error(where + ": a bound must be a number or null");
  return v.get<double>();
}

}  // namespace

std::optional<std::filesystem::path> truth_path_for(const std::filesystem::path& fcs) {
  std::filesystem::path p = fcs;
  // Only the last extension is replaced: "run.1.fcs" looks for "run.1.truth.csv".
  p.replace_extension(".truth.csv");
  std::error_code ec;
  if (std::filesystem::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

LabelMasks read_truth_csv(std::string_view text, const std::vector<std::string>& populations) {
  std::size_t pos = 0, line_no = 0;
  // Accepts both LF and CRLF endings. After a last line without a newline `pos` is one past the
  // size, hence the >= test.
  auto next_line = [&](std::string_view& line) {
    if (pos >= text.size()) return false;
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++line_no;
    return true;
  };
  std::string_view line;
  if (!next_line(line)) throw std::runtime_error("the truth file is empty");
  const std::vector<std::string_view> header = split_row(line);
  std::vector<std::pair<std::size_t, std::vector<std::uint8_t>*>> columns;
  LabelMasks out;
  for (std::size_t c = 0; c < header.size(); ++c) {
    // Pointers to map values stay valid while further keys are inserted, so the columns can keep
    // them. Unmatched columns are not stored, but their cells still count towards the row width.
    for (const std::string& pop : populations)
      if (header[c] == pop) columns.emplace_back(c, &out[pop]);
  }
  while (next_line(line)) {
    // Tolerates one empty line at the very end; an empty line further up goes through the column
    // check like any other row.
    if (line.empty() && pos >= text.size()) break;
    const std::vector<std::string_view> cells = split_row(line);
    if (cells.size() != header.size())
      throw std::runtime_error("line " + std::to_string(line_no) + " of the truth file has " +
                               std::to_string(cells.size()) + " columns, the header " + std::to_string(header.size()));
    for (auto& [c, mask] : columns) {
      if (cells[c] != "0" && cells[c] != "1")
        throw std::runtime_error("line " + std::to_string(line_no) + " of the truth file: column " +
                                 std::string(header[c]) + " must be 0 or 1");
      mask->push_back(cells[c] == "1" ? 1 : 0);
    }
  }
  return out;
}

ReferenceGates parse_reference_gates(std::string_view text) {
  const Json doc = parse_json(text);
  if (!doc.is_object() || !doc.contains("files") || !doc.at("files").is_object())
    throw std::runtime_error("reference gates: expected an object with \"files\"");
  ReferenceGates out;
  for (const auto& [path, pops] : doc.at("files").items()) {
    if (!pops.is_object()) throw std::runtime_error("reference gates of " + path + ": expected an object");
    // A path with an empty object still gets an entry, so the file counts as having reference
    // gates although no population is labelled.
    auto& file = out[path];
    for (const auto& [pop, bounds] : pops.items()) {
      const std::string where = "reference gate " + pop + " of " + path;
      if (!bounds.is_object()) throw std::runtime_error(where + ": expected an object of channels");
      std::vector<ChannelBound>& list = file[pop];
      for (const auto& [channel, range] : bounds.items()) {
        if (!range.is_array() || range.size() != 2)
          throw std::runtime_error(where + ": channel " + channel + " needs [low, high]");
        list.push_back(ChannelBound{channel, bound_value(range[0], where), bound_value(range[1], where)});
      }
    }
  }
  return out;
}

const std::map<std::string, std::vector<ChannelBound>>* reference_gates_for(const ReferenceGates& gates,
                                                                            const std::string& path) {
  const std::string p = std::filesystem::path(path).lexically_normal().generic_string();
  for (const auto& [key, pops] : gates) {
    // The character before the match must be a slash: key "b/x.fcs" fits "/a/b/x.fcs" but not
    // "/a/bb/x.fcs". The first match in key order wins, even if a later key is longer.
    if (p == key || (p.size() > key.size() && p.ends_with(key) && p[p.size() - key.size() - 1] == '/')) return &pops;
  }
  return nullptr;
}

LabelMasks reference_masks(const FcsFile& file, const std::map<std::string, std::vector<ChannelBound>>& gates) {
  LabelMasks out;
  const std::size_t n = file.events.rows();
  for (const auto& [pop, bounds] : gates) {
    // Every event starts as a member and each bound can only remove it, which makes the channels
    // combine as AND. A population without bounds keeps all events.
    std::vector<std::uint8_t> mask(n, 1);
    for (const ChannelBound& b : bounds) {
      const FcsParameter* p = find_parameter(file, b.channel);
      if (!p) throw std::runtime_error("reference gate " + pop + ": the file has no channel " + b.channel);
      const std::span<const double> x = file.events.column(p->index);
      for (std::size_t i = 0; i < n; ++i) {
        // NaN fails both comparisons, so it is never inside.
        const bool in = (!b.low || x[i] >= *b.low) && (!b.high || x[i] < *b.high) && x[i] == x[i];
        if (!in) mask[i] = 0;
      }
    }
    out.emplace(pop, std::move(mask));
  }
  return out;
}

}  // namespace qv::px9eval
