// Helpers of per-event label import: splitting a line of a label file,
// numbering population names, checking a label column against the file and
// counting events per population.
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
