// Per-event labels: splitting and reading a delimited label file's text,
// coding one label per event into population codes and names, numbering
// names, checking a label column against the file and counting events per
// population.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A delimited label file as read: column names, the first non-blank line's
// fields, the data rows (rows may be short), and the delimiter chosen.
struct LabelFile {
  std::vector<std::string> column_names;
  std::vector<std::string> first_row;
  std::vector<std::vector<std::string>> rows;
  char delimiter = ',';
};

// Reads the text of a label file (BOM dropped, CRLF or LF, blank lines
// skipped; delimiter from the first non-blank line). Throws CoreError
// (Gating) for a file without rows or a header without data rows.
LabelFile parse_label_file(std::string_view text, bool has_header);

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
