/*
 * Turns the text of a delimited label file into one population code per event. Both readers, the
 * column import and the preview, run the same single pass, which cuts the text into lines, settles
 * the delimiter on the first non-blank one and hands each data field to a callback. Most fields
 * travel as views of the caller's text, so that text has to outlive an imported column. The
 * imported cells are then trimmed and coded in order of first appearance, and the remaining
 * functions number, count and check such codes or derive an id for the set.
 */
#include "core/gating/label_import.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/error.hpp"
#include "core/siphash.hpp"
#include "core/markers/text.hpp"

namespace qv {

namespace {

// Calls field(j, text, in_line) for each field of `line` in order, with the
// rules of split_delimited_line. A field without quotes is a view of the
// line (in_line true); one with quotes is unquoted into `scratch`, which the
// next field reuses, so a caller keeping it must copy it. Returns the count.
template <class Field>
std::size_t for_each_delimited_field(std::string_view line, char delimiter, std::string& scratch, Field&& field) {
  // `quoted` means the scan is between quotes now; `unquoting` means the current field has held a
  // quote at some point, so its text is in `scratch` and stays there until the delimiter.
  std::size_t j = 0, start = 0;
  bool quoted = false, unquoting = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        // Skips the second quote of the pair, which would otherwise be read as the closing one.
        if (i + 1 < line.size() && line[i + 1] == '"') {
          scratch.push_back('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        scratch.push_back(c);
      }
    } else if (c == '"') {
      // Only the field's first quote copies the plain text before it: ab"c,d"e starts scratch with
      // ab and ends as the single field abc,de. A later quote in the same field must not reset
      // what is already gathered.
      if (!unquoting) scratch.assign(line.substr(start, i - start));
      unquoting = quoted = true;
    } else if (c == delimiter) {
      if (unquoting)
        field(j++, std::string_view(scratch), false);
      else
        field(j++, line.substr(start, i - start), true);
      unquoting = false;
      start = i + 1;
    } else if (unquoting) {
      scratch.push_back(c);
    }
  }
  // The last field has no delimiter after it, so it is reported here. This also makes an empty
  // line give one empty field, and lets an unclosed quote run to the end of the line.
  if (unquoting)
    field(j++, std::string_view(scratch), false);
  else
    field(j++, line.substr(start), true);
  return j;
}

// One pass over the non-blank lines: picks the delimiter, keeps the first
// line's fields, counts columns and data rows, and hands each data row's
// fields to field(row, j, text, in_text) (text valid during the call only
// unless in_text). `f` fills as the pass goes: `field` may read f.first_row.
template <class Field>
void scan_label_file(std::string_view text, bool has_header, LabelFileShape& f, Field&& field) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string scratch;
  bool first = true;
  std::size_t columns = 0;
  auto data_row = [&](std::string_view line) {
    // Rows are numbered from 0 and counted before their fields are reported; a header line never
    // comes through here, so it takes no number.
    const std::size_t row = f.row_count++;
    std::size_t n =
        for_each_delimited_field(line, f.delimiter, scratch,
                                 [&](std::size_t j, std::string_view t, bool in_line) { field(row, j, t, in_line); });
    columns = std::max(columns, n);
  };
  std::size_t start = 0;
  // `<=` lets start reach text.size() after a final newline: substr then gives an empty line,
  // which is skipped as blank, and the loop ends because no newline is found.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!trim_unicode(line).empty()) {
      if (first) {
        first = false;
        auto count = [&](char d) {
          return for_each_delimited_field(line, d, scratch, [](std::size_t, std::string_view, bool) {});
        };
        std::size_t best = count(',');
        // Only a strictly higher field count replaces the comma, so ties keep the earlier
        // candidate and f.delimiter keeps its default when nothing beats it. For a;b;c the counts
        // are 1 for comma, 1 for tab and 3 for semicolon, so semicolon wins.
        for (char d : {'\t', ';', ' '}) {
          if (std::size_t n = count(d); n > best) {
            best = n;
            f.delimiter = d;
          }
        }
        // Must be filled before data_row runs on this same line, because the preview's callback
        // compares fields with f.first_row.
        f.first_row = split_delimited_line(line, f.delimiter);
        columns = f.first_row.size();
        if (!has_header) data_row(line);
      } else {
        data_row(line);
      }
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (first) throw CoreError::gating("this file has no rows, so it cannot label anything");
  if (has_header && f.row_count == 0) throw CoreError::gating("this file has a header and no data rows");
  f.column_names.reserve(columns);
  // A header cell that is missing or blank gets a numbered name counted from 1: header a,,c over a
  // row of four fields gives a, Column 2, c, Column 4.
  for (std::size_t i = 0; i < columns; ++i) {
    std::string_view name = has_header && i < f.first_row.size() ? trim_unicode(f.first_row[i]) : std::string_view();
    f.column_names.push_back(name.empty() ? "Column " + std::to_string(i + 1) : std::string(name));
  }
}

}  // namespace

std::vector<std::string> split_delimited_line(std::string_view line, char delimiter) {
  std::vector<std::string> fields;
  std::string scratch;
  for_each_delimited_field(line, delimiter, scratch,
                           [&](std::size_t, std::string_view t, bool) { fields.emplace_back(t); });
  return fields;
}

LabelColumnCells read_label_column(std::string_view text, bool has_header, std::size_t column) {
  LabelColumnCells out;
  // A row per line at most: one allocation instead of doubling growth.
  out.cells.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  scan_label_file(text, has_header, out.shape, [&](std::size_t row, std::size_t j, std::string_view t, bool in_text) {
    if (j != column) return;
    // Earlier rows too short to have this column reported nothing, so they are filled with empty
    // cells first. If rows 1 and 2 were short, cells grows from 1 to 3 and this row's cell lands
    // at index 3.
    out.cells.resize(row);
    if (in_text) {
      out.cells.push_back(t);
    } else {
      // The text sits in the scan's reused buffer, so it is copied; a deque does not move its
      // elements when it grows at the end, which keeps earlier views valid.
      out.cells.push_back(out.unquoted.emplace_back(t));
    }
  });
  // Pads for short rows at the end of the file, and gives all empty cells when `column` lies
  // beyond every row.
  out.cells.resize(out.shape.row_count);
  return out;
}

LabelFilePreview preview_label_text(std::string_view text, bool has_header, std::size_t sample_rows) {
  LabelFilePreview out;
  // A reference, because the vector is still empty here; the scan fills it before the first
  // callback.
  const std::vector<std::string>& first = out.shape.first_row;
  // The first data row is the first line itself when there is no header;
  // when it equals the first line it does not count as a recurrence.
  std::vector<char> recurs, recurs_in_first;
  bool first_equal = true;
  std::size_t first_fields = 0;
  scan_label_file(text, has_header, out.shape, [&](std::size_t row, std::size_t j, std::string_view t, bool) {
    if (row < sample_rows) {
      // True at the first field of each sampled row, since every row reports at least one field.
      if (row == out.rows.size()) out.rows.emplace_back();
      out.rows.back().emplace_back(t);
    }
    if (row == 0) {
      first_fields = j + 1;
      if (j >= first.size()) {
        first_equal = false;
        return;
      }
      recurs_in_first.resize(first.size());
      recurs_in_first[j] = t == first[j];
      first_equal = first_equal && recurs_in_first[j];
    } else if (j < first.size() && t == first[j]) {
      recurs.resize(first.size());
      recurs[j] = 1;
    }
  });
  // Catches a row 0 that matches the first line as far as it goes but has fewer fields.
  first_equal = first_equal && first_fields == first.size();
  const std::size_t skip = first_equal ? 1 : 0;
  // With no header, row 0 is the first line itself, so skip is 1 and three rows are needed: the
  // candidate header and two below it.
  if (out.shape.row_count < skip + 2) return out;
  for (const auto& field : first) {
    if (trim_unicode(field).empty()) return out;
  }
  recurs.resize(first.size());
  recurs_in_first.resize(first.size());
  for (std::size_t j = 0; j < first.size(); ++j) {
    // `recurs` covers rows from 1 on. A match in row 0 counts as a recurrence only when that row
    // differs from the first line somewhere.
    if (!recurs[j] && (first_equal || !recurs_in_first[j])) {
      out.looks_like_header = true;
      break;
    }
  }
  return out;
}

// The views point into `names`, which must outlive the result and stay unchanged.
std::vector<std::pair<std::uint32_t, std::string_view>> number_label_names(const std::vector<std::string>& names) {
  std::vector<std::pair<std::uint32_t, std::string_view>> out;
  out.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) out.emplace_back(static_cast<std::uint32_t>(i), names[i]);
  return out;
}

void check_label_event_count(std::size_t labels, std::size_t events) {
  if (labels != events)
    throw CoreError::gating("these labels describe " + std::to_string(labels) + " events but the file has " +
                            std::to_string(events) +
                            "; they are addressed by event index, so they are not labels for this file");
}

namespace {

[[noreturn]] void too_many_labels() {
  throw CoreError::gating("this column has more than " + std::to_string(kMaxLabelNames) +
                          " distinct values, so it is not a clustering result -- it looks like an event id. Every "
                          "distinct label becomes a population, and that many would be unusable. Pick the column "
                          "holding cluster names.");
}

}  // namespace

template <class Texts>
EncodedLabels encode_label_column(const Texts& texts) {
  EncodedLabels out;
  std::unordered_map<std::string_view, std::uint32_t> index;
  out.codes.reserve(texts.size());
  for (const auto& raw : texts) {
    std::string_view t = trim_unicode(raw);
    if (t.empty()) {
      out.codes.push_back(0xFFFFFFFFu);
      continue;
    }
    auto it = index.find(t);
    if (it == index.end()) {
      // Checked before the name is added, so exactly kMaxLabelNames names pass and the next new
      // one throws.
      if (out.names.size() >= kMaxLabelNames) too_many_labels();
      auto code = static_cast<std::uint32_t>(out.names.size());
      out.names.emplace_back(t);
      // Keys view the caller's texts, which outlive this loop.
      it = index.emplace(t, code).first;
    }
    out.codes.push_back(it->second);
  }
  if (out.codes.empty()) throw CoreError::gating("a label column needs at least one event");
  return out;
}

EncodedLabels encode_label_column(const std::vector<std::string_view>& texts) {
  // The explicit template argument picks the template; a plain call would prefer this overload and
  // recurse without end.
  return encode_label_column<std::vector<std::string_view>>(texts);
}
// The template's body is only in this source file, so the string version is instantiated here for
// other files to link against.
template EncodedLabels encode_label_column<std::vector<std::string>>(const std::vector<std::string>&);

std::string label_set_id(std::string_view fcs_path, std::string_view source, std::uint64_t column) {
  SipHash13 h;
  h.update(fcs_path);
  // 0xFF never occurs in UTF-8, so as a separator it keeps the pair ab, c from feeding the same
  // bytes as a, bc.
  h.update_byte(0xFF);
  h.update(source);
  h.update_byte(0xFF);
  h.update_u64_le(column);
  return "labels-" + hex64(h.finish());
}

LabelCodeCounts count_label_codes(std::span<const std::uint32_t> codes, std::size_t name_count) {
  LabelCodeCounts out;
  out.counts.assign(name_count, 0);
  for (std::uint32_t c : codes) {
    // The bound check also sends 0xFFFFFFFF to `unlabelled`, so the counts and `unlabelled`
    // together add up to codes.size().
    if (c < name_count)
      ++out.counts[c];
    else
      ++out.unlabelled;
  }
  return out;
}

}  // namespace qv
