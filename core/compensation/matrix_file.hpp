// Compensation matrix files: comma-separated UTF-8 text, a header row of
// channel names after a corner cell, then one row per source channel (its
// name, then its coefficients). Values are fractions as stored in the matrix.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A file that cannot be read as a matrix; what() is the finished message.
struct MatrixFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// More channels than any cytometer has: refused before n*n values exist.
inline constexpr std::size_t kMaxMatrixFileChannels = 1024;

struct MatrixFileContent {
  std::vector<std::string> channels;
  std::vector<double> values;  // n*n, row-major
};

// Reads the text of a matrix file (a leading byte order mark is skipped).
// Rows whose labels name the header's channels in another order are placed by
// label; otherwise rows are taken in file order. Throws MatrixFileError with
// "Empty compensation file", "No channels found in compensation file header",
// "Expected {} data rows for {} channels, got {}" or
// "Invalid number '{}' at row {}, col {}". The values are not judged here.
MatrixFileContent parse_compensation_matrix(std::string_view text);

// The file's bytes: byte order mark, header, rows, every line ended by "\n".
// Names holding a comma, a quote or white space at either end are quoted.
// Throws MatrixFileError for a name that no file could carry back (empty, or
// holding a line break). `values` holds n*n numbers (checked by the caller).
std::string format_compensation_matrix(const std::vector<std::string>& channels, const std::vector<double>& values);

// Reads a decimal number (sign, digits, point, exponent; inf, infinity and nan
// in any case); false for anything else, also for trailing text.
bool parse_matrix_number(std::string_view text, double& out);

}  // namespace qv
