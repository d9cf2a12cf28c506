#include "core/compensation/matrix_file.hpp"

#include "core/ascii.hpp"

#include <charconv>
#include <limits>
#include <optional>
#include <unordered_map>

#include "core/analysis/csv_format.hpp"

namespace qv {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the Unicode white-space character that starts `s`, or 0.
std::size_t space_len(std::string_view s) {
  if (s.empty()) return 0;
  const auto b = static_cast<unsigned char>(s[0]);
  if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
  auto at = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  if (b == 0xC2 && (at(1) == 0x85 || at(1) == 0xA0)) return 2;
  if (b == 0xE1 && at(1) == 0x9A && at(2) == 0x80) return 3;  // U+1680
  if (b == 0xE2 && at(1) == 0x80) {
    const unsigned c = at(2);
    if ((c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF) return 3;
  }
  if (b == 0xE2 && at(1) == 0x81 && at(2) == 0x9F) return 3;  // U+205F
  if (b == 0xE3 && at(1) == 0x80 && at(2) == 0x80) return 3;  // U+3000
  return 0;
}

// Length of the white-space character that ends `s`, or 0.
std::size_t trailing_space_len(std::string_view s) {
  for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len) {
    std::string_view tail = s.substr(s.size() - len);
    if (space_len(tail) == len) return len;
  }
  return 0;
}

std::string_view trim(std::string_view s) {
  while (std::size_t l = space_len(s)) s.remove_prefix(l);
  while (std::size_t l = trailing_space_len(s)) s.remove_suffix(l);
  return s;
}

// Cells split at commas outside double quotes, each trimmed; a cell enclosed
// in quotes loses them and its doubled quotes become one. At most `keep`
// cells are kept (a line of commas would otherwise cost a string per comma);
// `total` receives how many there are.
std::vector<std::string> split_cells(std::string_view line, std::size_t keep = SIZE_MAX, std::size_t* total = nullptr) {
  std::vector<std::string> cells;
  std::size_t count = 0;
  auto finish = [&](std::string_view raw) {
    if (count++ >= keep) return;
    raw = trim(raw);
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') {
      std::string out;
      for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        out.push_back(raw[i]);
        if (raw[i] == '"' && i + 2 < raw.size() && raw[i + 1] == '"') ++i;
      }
      cells.push_back(std::move(out));
    } else {
      cells.emplace_back(raw);
    }
  };
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      finish(line.substr(start, i - start));
      start = i + 1;
    }
  }
  finish(line.substr(start));
  if (total) *total = count;
  return cells;
}

bool is_blank(std::string_view s) { return trim(s).empty(); }

// The row index each data row belongs to when the rows carry the header's
// channel names as labels in some order; nothing when they do not.
std::optional<std::vector<std::size_t>> rows_by_label(const std::vector<std::string>& channels,
                                                      const std::vector<std::vector<std::string>>& rows) {
  const std::size_t n = channels.size();
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < n; ++i)
    if (!index.emplace(channels[i], i).second) return std::nullopt;  // names repeat: labels are ambiguous
  std::vector<std::size_t> target(rows.size());
  std::vector<bool> seen(n, false);
  bool reordered = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() <= n) return std::nullopt;
    auto it = index.find(rows[r][0]);
    if (it == index.end() || seen[it->second]) return std::nullopt;
    seen[it->second] = true;
    target[r] = it->second;
    reordered = reordered || it->second != r;
  }
  if (!reordered) return std::nullopt;
  return target;
}

}  // namespace

bool parse_matrix_number(std::string_view text, double& out) {
  std::string_view s = text;
  if (s.empty()) return false;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s[0] == '+' || s[0] == '-') return false;
  // Only the plain words: from_chars would also take "nan(...)" and hex digits
  // after "0x" are excluded by the general format already.
  if (ascii_iequals(s, "inf") || ascii_iequals(s, "infinity")) {
    out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  if (ascii_iequals(s, "nan")) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ptr != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, as a decimal parser would.
    bool big = false;
    auto e = s.find_first_of("eE");
    if (e != std::string_view::npos)
      big = s.substr(e + 1).find('-') == std::string_view::npos;
    else
      big = true;
    v = big ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

MatrixFileContent parse_compensation_matrix(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

  // More lines or cells than the largest matrix has are counted, not kept:
  // the reader's memory stays a small multiple of the file's.
  constexpr std::size_t kKeep = kMaxMatrixFileChannels + 2;
  std::vector<std::string_view> lines;
  std::size_t line_count = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!is_blank(line)) {
      if (line_count < kKeep) lines.push_back(line);
      ++line_count;
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  if (lines.empty()) throw MatrixFileError("Empty compensation file");

  // The header keeps its first cell and the names that follow it.
  std::vector<std::string> header;
  std::size_t named = 0;
  {
    bool quoted = false;
    std::size_t start = 0, index = 0;
    const std::string_view h = lines[0];
    auto cell = [&](std::string_view raw) {
      std::vector<std::string> one = split_cells(raw);
      std::string c = one.empty() ? std::string() : one[0];
      if (index++ == 0) {
        header.push_back(std::move(c));
      } else if (!c.empty()) {
        if (named < kKeep) header.push_back(std::move(c));
        ++named;
      }
    };
    for (std::size_t i = 0; i < h.size(); ++i) {
      if (h[i] == '"') {
        quoted = !quoted;
      } else if (h[i] == ',' && !quoted) {
        cell(h.substr(start, i - start));
        start = i + 1;
      }
    }
    cell(h.substr(start));
  }
  MatrixFileContent out;
  for (std::size_t i = 1; i < header.size(); ++i) out.channels.push_back(header[i]);
  const std::size_t following = line_count - 1;
  // A header without a corner cell: its first cell is a channel too when
  // exactly one row more follows than the other cells name.
  const bool corner_is_channel = !header[0].empty() && following == named + 1;
  if (corner_is_channel) out.channels.insert(out.channels.begin(), header[0]);
  const std::size_t n = named + (corner_is_channel ? 1 : 0);
  if (n == 0) throw MatrixFileError("No channels found in compensation file header");
  if (following != n)
    throw MatrixFileError("Expected " + std::to_string(n) + " data rows for " + std::to_string(n) + " channels, got " +
                          std::to_string(following));
  if (n > kMaxMatrixFileChannels)
    throw MatrixFileError("Too many channels in compensation file header: " + std::to_string(n) + " (at most " +
                          std::to_string(kMaxMatrixFileChannels) + ")");

  std::vector<std::vector<std::string>> rows;
  rows.reserve(n);
  std::vector<std::size_t> row_cells(n);
  for (std::size_t r = 0; r < n; ++r) rows.push_back(split_cells(lines[r + 1], n + 1, &row_cells[r]));
  const auto placement = rows_by_label(out.channels, rows);

  out.values.assign(n * n, 0.0);
  for (std::size_t r = 0; r < n; ++r) {
    const auto& cells = rows[r];
    const std::size_t first = row_cells[r] > n ? 1 : 0;
    const std::size_t used = std::min(n, cells.size() - first);
    const std::size_t target = placement ? (*placement)[r] : r;
    for (std::size_t c = 0; c < used; ++c) {
      const std::string& cell = cells[first + c];
      double v = 0.0;
      if (!parse_matrix_number(cell, v))
        throw MatrixFileError("Invalid number '" + cell + "' at row " + std::to_string(r + 1) + ", col " +
                              std::to_string(c + 1));
      out.values[target * n + c] = v;
    }
  }
  return out;
}

namespace {

void append_name(std::string& out, const std::string& name) {
  if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
    throw MatrixFileError("Channel name '" + name + "' cannot be written to a compensation file");
  const bool needs_quotes =
      name.find_first_of(",\"") != std::string::npos || space_len(name) > 0 || trailing_space_len(name) > 0;
  if (!needs_quotes) {
    out += name;
    return;
  }
  out.push_back('"');
  for (char c : name) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

std::string format_compensation_matrix(const std::vector<std::string>& channels, const std::vector<double>& values) {
  const std::size_t n = channels.size();
  std::string out(kBom);
  out.push_back(',');
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out.push_back(',');
    append_name(out, channels[i]);
  }
  out.push_back('\n');
  for (std::size_t i = 0; i < n; ++i) {
    append_name(out, channels[i]);
    for (std::size_t j = 0; j < n; ++j) {
      out.push_back(',');
      append_csv_number(out, values[i * n + j]);
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace qv
