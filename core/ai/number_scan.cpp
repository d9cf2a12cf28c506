#include "core/ai/number_scan.hpp"

#include <unicode/uscript.h>

#include <cstdint>
#include <optional>

#include "core/text/decimal.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {


// The ASCII digit a character stands for ('0'..'9', full-width too), or 0.
char digit_of(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<char>(c);
  if (c >= 0xFF10 && c <= 0xFF19) return static_cast<char>('0' + (c - 0xFF10));
  return 0;
}

inline Utf8Char char_at(std::string_view s, std::size_t pos) {
  unsigned char b = static_cast<unsigned char>(s[pos]);
  return b < 0x80 ? Utf8Char{b, 1} : utf8_at(s, pos);
}

inline bool is_numeric(char32_t c) { return c < 0x80 ? (c >= '0' && c <= '9') : qv::is_numeric(c); }

bool is_point(char32_t c) { return c == '.' || c == 0xFF0E; }
bool is_comma(char32_t c) { return c == ',' || c == 0xFF0C; }
bool is_percent_sign(char32_t c) { return c == '%' || c == 0xFF05; }

// Chinese, Japanese and Korean write a number straight after or before
// their words ("は45.2%です", "12,000個"); those letters neither hide nor
// discard it as a Latin letter next to digits does (CD45, 10x).
bool letter_beside_numbers(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  if (!qv::is_alphabetic(c)) return false;
  UErrorCode err = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &err);
  if (U_FAILURE(err)) return true;
  return script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA &&
         script != USCRIPT_HANGUL;
}

// At most 15 digits: the integer and the power of ten are exact doubles, so
// one division gives the correctly rounded value, as the full reader would.
double exact_value(std::uint64_t mantissa, unsigned decimals) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  return decimals == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / kPow10[decimals];
}

// The number's digits and point in ASCII, thousands commas left out.
const std::string& ascii_digits(std::string_view raw, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < raw.size();) {
    auto d = char_at(raw, i);
    if (char a = digit_of(d.cp)) {
      out.push_back(a);
    } else if (is_point(d.cp)) {
      out.push_back('.');
    }
    i += d.len;
  }
  return out;
}

bool digit_at(std::string_view s, std::size_t pos, std::size_t& len) {
  if (pos >= s.size()) return false;
  auto d = char_at(s, pos);
  len = d.len;
  return digit_of(d.cp) != 0;
}

}  // namespace

bool NumberScanner::next(NumberSpan& out) {
  const std::string_view s = text_;
  while (pos_ < s.size()) {
    {
      // The common case: ASCII characters that start nothing (kept in
      // registers: the text's bytes may alias the scanner's members).
      std::size_t p = pos_;
      const std::size_t n = s.size();
      const char* data = s.data();
      unsigned char b = 0;
      while (p < n && (b = static_cast<unsigned char>(data[p])) < 0x80 && (b < '0' || b > '9')) ++p;
      if (p > pos_) {
        prev_ = static_cast<unsigned char>(data[p - 1]);
        pos_ = p;
        if (p == n) break;
      }
    }
    unsigned char b = static_cast<unsigned char>(s[pos_]);
    auto d = b < 0x80 ? Utf8Char{b, 1} : utf8_at(s, pos_);
    bool starts = digit_of(d.cp) &&
                  !(prev_ != 0 && (is_numeric(prev_) || letter_beside_numbers(prev_) || is_point(prev_)));
    if (!starts) {
      prev_ = d.cp;
      pos_ += d.len;
      continue;
    }
    // Read the number from its first digit.
    std::size_t start = pos_, j = pos_, last_end = pos_;
    char32_t last_digit = d.cp;
    bool point = false, discarded = false;
    unsigned decimals = 0;
    // The digits as one integer while it is exact; longer numbers are read
    // again from their text below.
    std::uint64_t mantissa = 0;
    std::size_t digit_count = 0;
    while (j < s.size()) {
      auto c = char_at(s, j);
      if (char a = digit_of(c.cp)) {
        if (++digit_count <= 15) mantissa = mantissa * 10 + static_cast<std::uint64_t>(a - '0');
        if (point) ++decimals;
        j += c.len;
        last_end = j;
        last_digit = c.cp;
        continue;
      }
      if (is_comma(c.cp) && !point) {
        // A thousands comma: exactly three digits follow it.
        std::size_t k = j + c.len, len = 0;
        bool group = true;
        for (int n = 0; n < 3 && group; ++n) {
          group = digit_at(s, k, len);
          k += len;
        }
        if (group && digit_at(s, k, len)) group = false;
        if (!group) break;
        j += c.len;
        continue;
      }
      if (is_point(c.cp) && !point) {
        std::size_t len = 0;
        if (!digit_at(s, j + c.len, len)) break;
        point = true;
        j += c.len;
        continue;
      }
      if (letter_beside_numbers(c.cp)) {
        // 10x, 5th, 1e6, 10µL: part of a word, not a number.
        discarded = true;
        pos_ = j;
        prev_ = last_digit;
        break;
      }
      break;
    }
    if (discarded) continue;
    pos_ = last_end;
    prev_ = last_digit;
    std::size_t raw_end = last_end, k = last_end;
    while (k < s.size() && s[k] == ' ') ++k;
    bool percent = false;
    if (k < s.size()) {
      auto c = char_at(s, k);
      if (is_percent_sign(c.cp)) {
        percent = true;
        raw_end = k + c.len;
      }
    }
    std::optional<double> value;
    if (digit_count <= 15) {
      value = exact_value(mantissa, decimals);
    } else {
      value = parse_decimal(ascii_digits(s.substr(start, last_end - start), digits_));
    }
    if (!value) continue;
    out.raw = s.substr(start, raw_end - start);
    out.value = *value;
    out.decimals = decimals;
    out.is_percent = percent;
    return true;
  }
  return false;
}

std::vector<NumberToken> scan_numbers(std::string_view text) {
  std::vector<NumberToken> out;
  NumberScanner scanner(text);
  NumberSpan n;
  while (scanner.next(n)) out.push_back({std::string(n.raw), n.value, n.decimals, n.is_percent});
  return out;
}

}  // namespace qv::ai
