// Per-event labels: splitting and reading a delimited label file's text in
// one pass (one column for an import, the first rows for a preview), coding
// one label per event into population codes and names, numbering
// names, checking a label column against the file and counting events per
// population.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Splits at `delimiter` outside double quotes. A quote outside quotes opens
// quoting, "" inside quotes is one quote, any other quote inside closes it;
// quotes are never kept. Nothing is trimmed; k delimiters give k + 1 fields.
std::vector<std::string> split_delimited_line(std::string_view line, char delimiter);

inline constexpr std::size_t kMaxLabelNames = 1000;

struct EncodedLabels {
  std::vector<std::uint32_t> codes;  // 0xFFFFFFFF: unlabelled
  std::vector<std::string> names;    // code c names names[c]
};

// Trims each text; empty is unlabelled; codes in order of first appearance.
// Throws CoreError (Gating) past 1,000 distinct names or for no texts at all.
template <class Texts>
EncodedLabels encode_label_column(const Texts& texts);
EncodedLabels encode_label_column(const std::vector<std::string_view>& texts);

// What one pass over a label file's text learns (BOM dropped, CRLF or LF,
// blank lines skipped, delimiter from the first non-blank line): column
// names as wide as the widest row, the first non-blank line's fields, the
// number of data rows and the delimiter. Readers throw CoreError (Gating)
// for a file without rows or a header without data rows.
struct LabelFileShape {
  std::vector<std::string> column_names;
  std::vector<std::string> first_row;
  std::size_t row_count = 0;
  char delimiter = ',';
};

// One column of every data row; nothing else of the file is kept. Cells view
// the text read (which must outlive them) or, for fields that held quotes,
// `unquoted`, whose strings stay put when this is moved: move it, never copy.
struct LabelColumnCells {
  LabelFileShape shape;
  std::vector<std::string_view> cells;  // one per data row, "" past a short row's end
  std::deque<std::string> unquoted;
};

LabelColumnCells read_label_column(std::string_view text, bool has_header, std::size_t column);

// The first `sample_rows` data rows, the shape, and whether the first line
// looks like a header: no empty field, at least two data rows after it, and
// some column whose first-line text never recurs below it.
struct LabelFilePreview {
  LabelFileShape shape;
  std::vector<std::vector<std::string>> rows;
  bool looks_like_header = false;
};

LabelFilePreview preview_label_text(std::string_view text, bool has_header, std::size_t sample_rows);

// "labels-" and 16 hex digits of SipHash-1-3 (zero keys) over the FCS path,
// 0xFF, the label file's name, 0xFF and the column as 8 bytes little-endian:
// the same import asked again replaces its set.
std::string label_set_id(std::string_view fcs_path, std::string_view source, std::uint64_t column);

// (code, name) pairs, the i-th name getting code i.
std::vector<std::pair<std::uint32_t, std::string_view>> number_label_names(const std::vector<std::string>& names);

// Throws CoreError (Gating) when the label count is not the file's event count.
void check_label_event_count(std::size_t labels, std::size_t events);

struct LabelCodeCounts {
  std::vector<std::uint64_t> counts;  // one per name, in name order
  std::uint64_t unlabelled = 0;       // codes at or above the number of names
};

LabelCodeCounts count_label_codes(std::span<const std::uint32_t> codes, std::size_t name_count);

// For any label set with `codes` and `names`.
template <class LabelSetLike>
LabelCodeCounts count_label_codes(const LabelSetLike& set) {
  return count_label_codes(std::span<const std::uint32_t>(set.codes), set.names.size());
}

}  // namespace qv
