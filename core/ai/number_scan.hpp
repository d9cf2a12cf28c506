// The numbers an answer writes: whole numbers with thousands commas, decimals
// and percentages, read as the reply guard compares them. Digits that belong
// to a name (CD45, FL1-A), to a unit (10µL) or to an exponent (1e6) are no
// numbers; Chinese, Japanese and Korean letters beside digits leave them a
// number. Full-width digits, point, comma and percent sign read like ASCII.
#pragma once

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

}  // namespace qv::ai
