/*
 * Reads a file's spillover matrix and prints it as a fixed-width text table with a header row, a
 * rule and one labelled row per channel. Widths are counted in characters so that names outside
 * ASCII stay aligned.
 */
#include "app/copilot/tools/compensation_matrix_listing.hpp"

#include <exception>
#include <optional>

#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

namespace {

// Characters, not bytes: a name such as "CD3 µ" is padded as five.
std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); n++) i += utf8_at(s, i).len;
  return n;
}

// Pads on the left only. Text longer than width is written whole, which shifts the rest of its row
// but loses nothing.
void append_right(std::string& out, std::string_view s, std::size_t width) {
  const std::size_t len = char_count(s);
  if (len < width) out.append(width - len, ' ');
  out += s;
}

}  // namespace

std::string compensation_matrix_listing(const SpilloverMatrixInfo& m) {
  const std::size_t n = m.channels.size();
  std::string out = "Compensation/Spillover Matrix (" + std::to_string(n) + "x" + std::to_string(n) +
                    ", valid: " + (m.is_valid ? "true" : "false") + "):\n  ";
  append_right(out, "", 12);
  out += " | ";
  for (std::size_t j = 0; j < n; ++j) {
    if (j) out += ' ';
    append_right(out, m.channels[j], 8);
  }
  out += "\n  ";
  // Matches the header's width: 12 for the label, 3 for the separator, 8 per column and n - 1
  // spaces between, which is 9n + 14. Three channels give 41 dashes.
  out.append(9 * n + 14, '-');
  for (std::size_t i = 0; i < n; ++i) {
    out += "\n  ";
    append_right(out, m.channels[i], 12);
    out += " | ";
    for (std::size_t j = 0; j < n; ++j) {
      if (j) out += ' ';
      // Values are stored row by row: with three channels, row 1 and column 2 is value 5.
      const std::size_t at = i * n + j;
      // The reader guarantees n*n values; a short list prints what it has.
      if (at < m.values.size()) append_right(out, proposer::fixed_text(m.values[at], 4), 8);
    }
  }
  if (!m.is_valid) out += "\n\nWarning: This matrix is not invertible and cannot be used for compensation.";
  return out;
}

// A file without a matrix is a normal answer, and only a failed read is an error. A matrix that is
// not invertible is still listed, with the warning at its end.
ToolResult get_compensation_matrix_tool(const std::string& path) {
  std::optional<SpilloverMatrixInfo> matrix;
  try {
    matrix = read_file_spillover(path);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  }
  if (!matrix) return tool_text_result("No compensation/spillover matrix found in this FCS file.");
  return tool_text_result(compensation_matrix_listing(*matrix));
}

}  // namespace qv::ai
