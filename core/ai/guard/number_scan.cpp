#include "core/ai/guard/number_scan.hpp"

#include <unicode/uscript.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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
  return script != USCRIPT_HAN && script != USCRIPT_HIRAGANA && script != USCRIPT_KATAKANA && script != USCRIPT_HANGUL;
}

// At most 15 digits: the integer and the power of ten are exact doubles, so
// one division gives the correctly rounded value, as the full reader would.
double exact_value(std::uint64_t mantissa, unsigned decimals) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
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
    bool starts =
        digit_of(d.cp) && !(prev_ != 0 && (is_numeric(prev_) || letter_beside_numbers(prev_) || is_point(prev_)));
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

// ---- extract_numbers ------------------------------------------------------

namespace {

// The normalised text keeps one byte per character: ASCII as it is (the
// full-width digits, comma and point and the minus sign become ASCII), every
// other character one of four class bytes, which is all the walk asks of it.
constexpr char kOther = '\x80';      // no letter or numeral
constexpr char kLetter = '\x81';     // a letter above U+00A9
constexpr char kNumeral = '\x82';    // a numeral above U+00A9 that is no letter
constexpr char kLowLetter = '\x83';  // a letter or numeral from U+0080 to U+00A9

char normalised_byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= 0xFF10 && c <= 0xFF19) return static_cast<char>('0' + (c - 0xFF10));
  switch (c) {
    case 0x2212: return '-';
    case 0xFF0C: return ',';
    case 0xFF0E: return '.';
    default: break;
  }
  const bool alpha = qv::is_alphabetic(c), numeral = qv::is_numeric(c);
  if (!alpha && !numeral) return kOther;
  if (c <= 0xA9) return kLowLetter;
  return alpha ? kLetter : kNumeral;
}

// ASCII runs are copied whole; a text without other bytes stays as it is.
std::string_view normalise(std::string_view text, std::string& out) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  if (i == text.size()) return text;
  out.clear();
  out.reserve(text.size());
  std::size_t run = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    out.append(text.substr(run, i - run));
    Utf8Char c = utf8_at(text, i);
    out.push_back(normalised_byte(c.cp));
    i += c.len;
    run = i;
  }
  out.append(text.substr(run));
  return out;
}

inline bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool ascii_letter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// ASCII letters and digits, Unicode letters and numerals.
inline bool alnum_like(char c) {
  return ascii_digit(c) || ascii_letter(c) || c == kLetter || c == kNumeral || c == kLowLetter;
}

// A character that makes a following digit part of its word.
inline bool word_char(char c) {
  return ascii_digit(c) || ascii_letter(c) || c == ',' || c == '.' || c == '_' || c == kLetter || c == kNumeral;
}

// A letter after a number makes it part of a word (5kg, 3rd); x (10x) does not.
inline bool drops_number(char c) { return (ascii_letter(c) && c != 'x' && c != 'X') || c == kLetter; }

// Digits "." digits, separators dropped before the point.
void last_separator_as_point(std::string_view body, std::string& out) {
  const std::size_t last = body.find_last_of(".,");
  out.clear();
  for (std::size_t i = 0; i < last; ++i) {
    if (body[i] != '.' && body[i] != ',') out.push_back(body[i]);
  }
  out.push_back('.');
  out.append(body.substr(last + 1));
}

void without(std::string_view body, char sep, std::string& out) {
  out.clear();
  for (char c : body) {
    if (c != sep) out.push_back(c);
  }
}

void with_point(std::string_view body, char sep, std::string& out) {
  out.assign(body);
  for (char& c : out) {
    if (c == sep) c = '.';
  }
}

// The decimal texts the body may be read as, in reading order, written into
// reused buffers; their count (1 or 2).
std::size_t body_readings(std::string_view body, std::string (&out)[2]) {
  std::size_t points = 0, commas = 0;
  for (char c : body) {
    points += c == '.';
    commas += c == ',';
  }
  if (points == 0 && commas == 0) {
    out[0].assign(body);
    return 1;
  }
  if (points == 1 && commas == 0) {
    out[0].assign(body);
    if (!has_thousands_groups(body, '.')) return 1;
    without(body, '.', out[1]);
    return 2;
  }
  if (points >= 2 && commas == 0 && has_thousands_groups(body, '.')) {
    without(body, '.', out[0]);
    return 1;
  }
  if (commas == 1 && points == 0) {
    if (!has_thousands_groups(body, ',')) {
      with_point(body, ',', out[0]);
      return 1;
    }
    without(body, ',', out[0]);
    with_point(body, ',', out[1]);
    return 2;
  }
  if (commas >= 2 && points == 0) {
    without(body, ',', out[0]);
    return 1;
  }
  last_separator_as_point(body, out[0]);
  return 1;
}

enum class Scale { none, exponent, power, thousand };

// Digits with at most one point: exact when there are at most 15 digits,
// else the full decimal reader.
std::optional<double> read_reading(std::string_view reading) {
  if (reading.size() <= 16) {
    std::uint64_t mantissa = 0;
    unsigned digits = 0, decimals = 0;
    bool point = false, plain = true;
    for (char c : reading) {
      if (c == '.' && !point) {
        point = true;
      } else if (ascii_digit(c)) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        ++digits;
        decimals += point;
      } else {
        plain = false;
        break;
      }
    }
    if (plain && digits > 0 && digits <= 15) return exact_value(mantissa, decimals);
  }
  return parse_decimal(reading);
}

}  // namespace

std::optional<std::pair<std::int32_t, std::size_t>> read_exponent(std::string_view chars, std::size_t pos) {
  bool negative = false;
  if (pos < chars.size() && (chars[pos] == '-' || chars[pos] == '+')) {
    negative = chars[pos] == '-';
    ++pos;
  }
  std::size_t end = pos;
  while (end < chars.size() && ascii_digit(chars[end])) ++end;
  if (end == pos) return std::nullopt;
  std::int64_t v = 0;
  bool fits = true;
  for (std::size_t i = pos; i < end && fits; ++i) {
    v = v * 10 + static_cast<std::int64_t>(chars[i] - '0');
    fits = v <= std::numeric_limits<std::int32_t>::max();
  }
  std::int32_t e = fits ? static_cast<std::int32_t>(v) : 0;
  return std::pair{negative ? -e : e, end};
}

bool has_thousands_groups(std::string_view text, char separator) {
  std::size_t pos = text.find(separator);
  while (pos != std::string_view::npos) {
    std::size_t next = text.find(separator, pos + 1);
    std::size_t len = (next == std::string_view::npos ? text.size() : next) - pos - 1;
    if (len != 3) return false;
    pos = next;
  }
  return true;
}

std::vector<QuotedNumber> extract_numbers(std::string_view text) {
  std::vector<QuotedNumber> out;
  std::string buffer;
  const std::string_view s = normalise(text, buffer);
  const std::size_t n = s.size();
  std::string body;
  std::string readings[2];
  std::size_t i = 0;
  while (i < n) {
    const char c = s[i];
    const bool digit_start = ascii_digit(c) || (c == '-' && i + 1 < n && ascii_digit(s[i + 1]));
    if (!digit_start || (i > 0 && word_char(s[i - 1]))) {
      if (alnum_like(c)) {
        while (i < n && (alnum_like(s[i]) || s[i] == '_')) ++i;
      } else {
        ++i;
      }
      continue;
    }
    const std::size_t start = i;
    const bool negative = c == '-';
    std::size_t j = negative ? i + 1 : i;
    body.clear();
    while (j < n) {
      if (ascii_digit(s[j])) {
        body.push_back(s[j]);
        ++j;
      } else if ((s[j] == ',' || s[j] == '.') && j + 1 < n && ascii_digit(s[j + 1])) {
        body.push_back(s[j]);
        ++j;
      } else {
        break;
      }
    }
    std::size_t end = j;
    Scale scale = Scale::none;
    std::int32_t exponent = 0;
    if (j < n) {
      const char after = s[j];
      std::optional<std::pair<std::int32_t, std::size_t>> e;
      if (after == 'e' || after == 'E' || after == '^') e = read_exponent(s, j + 1);
      if (e) {
        scale = after == '^' ? Scale::power : Scale::exponent;
        exponent = e->first;
        end = e->second;
      } else if ((after == 'k' || after == 'K') && (j + 1 >= n || !alnum_like(s[j + 1]))) {
        scale = Scale::thousand;
        end = j + 1;
      }
    }
    if (end < n && drops_number(s[end])) {
      i = end;
      while (i < n && alnum_like(s[i])) ++i;
      continue;
    }
    QuotedNumber token{start, end, {}};
    const std::size_t count = body_readings(body, readings);
    for (std::size_t r = 0; r < count; ++r) {
      std::string& reading = readings[r];
      std::optional<double> v;
      if (scale == Scale::exponent) {
        // The decimal reader rounds mantissa and exponent together once.
        char digits[16];
        auto [p, ec] = std::to_chars(digits, digits + sizeof digits, exponent);
        reading.push_back('e');
        reading.append(digits, p);
        v = parse_decimal(reading);
      } else {
        v = read_reading(reading);
        if (v && scale == Scale::power) v = std::pow(*v, static_cast<double>(exponent));
        if (v && scale == Scale::thousand) *v *= 1000.0;
      }
      if (!v) continue;
      double value = negative ? -*v : *v;
      // A reading past the double range would be a boundary that every
      // value lies within tolerance of.
      if (std::isfinite(value)) token.values.push_back(value);
    }
    if (!token.values.empty()) out.push_back(std::move(token));
    i = end;
  }
  return out;
}

std::vector<double> numbers_in_text(std::string_view text) {
  std::vector<double> out;
  for (QuotedNumber& t : extract_numbers(text)) out.insert(out.end(), t.values.begin(), t.values.end());
  return out;
}

}  // namespace qv::ai
