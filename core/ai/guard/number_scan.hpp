// The numbers an answer writes: whole numbers with thousands commas, decimals
// and percentages, read as the reply guard compares them. Digits that belong
// to a name (CD45, FL1-A), to a unit (10µL) or to an exponent (1e6) are no
// numbers; Chinese, Japanese and Korean letters beside digits leave them a
// number. Full-width digits, point, comma and percent sign read like ASCII.
//
// The numbers an analyst or a tool writes as gate boundaries are read by
// extract_numbers instead: signed, with a k suffix, an exponent or a power,
// and both readings where a separator may be a decimal point or a thousands
// separator (1.500 is 1.5 or 1500). Only finite values are kept.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ai {

struct NumberToken {
  // As written: first digit through last digit, or through the percent sign
  // (spaces before it included); a sign in front is not part of it.
  std::string raw;
  double value = 0;  // never negative; infinite past the double range
  unsigned decimals = 0;
  bool is_percent = false;
  bool operator==(const NumberToken&) const = default;
};

// One number of a text without copying it.
struct NumberSpan {
  std::string_view raw;
  double value = 0;
  unsigned decimals = 0;
  bool is_percent = false;
};

// Walks the numbers of a text in order.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}
  // The next number, or false at the end of the text.
  bool next(NumberSpan& out);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  char32_t prev_ = 0;  // the character before pos_; 0 at the start
  std::string digits_;
};

std::vector<NumberToken> scan_numbers(std::string_view text);

// One number written in a text as extract_numbers reads it. Positions count
// characters of the normalised text (full-width digits, comma and point, and
// the minus sign U+2212 become their ASCII forms), not bytes.
struct QuotedNumber {
  std::size_t start = 0;       // the sign when there is one
  std::size_t end = 0;         // after the suffix or exponent
  std::vector<double> values;  // one or two readings, never empty, all finite
  bool operator==(const QuotedNumber&) const = default;
};

std::vector<QuotedNumber> extract_numbers(std::string_view text);

// Every value of every token of extract_numbers, in order.
std::vector<double> numbers_in_text(std::string_view text);

// An exponent at `pos` of a text (ASCII digits are all it reads): one
// optional "-" or "+", then ASCII digits (0 when they do not fit 32 bits).
// The exponent and the position after its digits; none without a digit.
std::optional<std::pair<std::int32_t, std::size_t>> read_exponent(std::string_view chars, std::size_t pos);

// Every part after the first separator has exactly three characters; true
// without a separator.
bool has_thousands_groups(std::string_view text, char separator);

}  // namespace qv::ai
