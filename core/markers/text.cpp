/*
 * Text helpers for matching marker names: ASCII keys, Unicode character tests, lower-casing,
 * trimming and conversion between UTF-8 and code points. Forward and backward steps through text
 * rest either on ICU's macros or on the strict decoder near the end, and both accept ill-formed
 * bytes as input instead of failing. Code that needs to look around a position works on
 * decode_utf8's output and turns pieces back with append_utf8.
 */
#include "core/markers/text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace qv {

// Bytes outside ASCII are dropped like punctuation, so "HLA-DR" becomes "hladr" and a text of
// symbols alone becomes an empty key.
std::string squash_key(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string digit_sequence(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_alphabetic(char32_t c) {
  return c < 0x110000 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_numeric(char32_t c) {
  if (c >= 0x110000) return false;
  int8_t t = u_charType(static_cast<UChar32>(c));
  return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

// U8_NEXT moves i forward itself and sets c negative for an ill-formed sequence, which becomes
// U+FFFD, so the loop ends on any bytes.
std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto len = static_cast<int32_t>(s.size());
  for (int32_t i = 0; i < len;) {
    if (p[i] < 0x80) {
      out.push_back(p[i++]);
      continue;
    }
    UChar32 c;
    U8_NEXT(p, i, len, c);
    out.push_back(c < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(c));
  }
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The root locale keeps the result independent of the system language, where Turkish rules would
// turn "I" into a dotless i.
std::string full_lower(std::string_view t) {
  bool ascii = true;
  for (char c : t) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  std::string out;
  if (ascii) {
    out.assign(t);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(t.data(), static_cast<int32_t>(t.size())));
  u.toLower(icu::Locale::getRoot());
  u.toUTF8String(out);
  return out;
}

// Returns a view into s, valid as long as its storage. An ill-formed byte stops the trimming, and
// the backward pass cannot go before begin.
std::string_view trim_unicode(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto len = static_cast<int32_t>(s.size());
  int32_t begin = 0;
  while (begin < len) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(p, next, len, c);
    if (c < 0 || !is_white_space(static_cast<char32_t>(c))) break;
    begin = next;
  }
  int32_t end = len;
  while (end > begin) {
    int32_t prev = end;
    UChar32 c;
    U8_PREV(p, begin, prev, c);
    if (c < 0 || !is_white_space(static_cast<char32_t>(c))) break;
    end = prev;
  }
  return s.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

// True for one character repeated at least three times, ignoring white space and ASCII case: "---"
// and "X x X" pass, "--" and a blank text do not.
bool is_placeholder(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto len = static_cast<int32_t>(s.size());
  std::size_t count = 0;
  UChar32 first = 0;
  for (int32_t i = 0; i < len;) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(p, i, len, c);
    if (c < 0) {
      // The sum lies past the last code point, so it cannot equal a real character. Going back to
      // start + 1 makes each bad byte count separately.
      c = 0x110000 + p[start];  // an ill-formed byte compares as itself
      i = start + 1;
    } else if (is_white_space(static_cast<char32_t>(c))) {
      continue;
    }
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (count == 0) {
      first = c;
    } else if (c != first) {
      return false;
    }
    ++count;
  }
  return count > 2;
}

bool is_blank(std::string_view s) { return trim_unicode(s).empty(); }

namespace {

inline unsigned char utf8_byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

}  // namespace

// Failures report length 1 so that a caller can step over the bad byte. For E2 82 AC, cp goes from
// 2 to 0x82 to 0x20AC. min rejects longer spellings of small values, such as E0 80 80.
Utf8Char detail::utf8_multibyte_at(std::string_view s, std::size_t pos) {
  unsigned char c = utf8_byte(s, pos);
  std::size_t n;
  char32_t cp;
  char32_t min;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return {0xFFFD, 1};
  }
  if (pos + n > s.size()) return {0xFFFD, 1};
  for (std::size_t i = 1; i < n; ++i) {
    unsigned char b = utf8_byte(s, pos + i);
    if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are ill-formed.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {0xFFFD, 1};
  return {cp, n};
}

// pos must be at least 1. It backs up to a possible lead byte, at most four bytes from pos, and
// accepts the character only if it ends exactly at pos: after C3 A9 80, the decoded length 2
// misses position 3, so the last byte is reported as ill-formed.
Utf8Char utf8_before(std::string_view s, std::size_t pos) {
  std::size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && (utf8_byte(s, start) & 0xC0) == 0x80) --start;
  Utf8Char d = utf8_at(s, start);
  if (start + d.len == pos) return d;
  return {0xFFFD, 1};
}

std::string truncate_chars(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t count = 0; count < n && pos < text.size(); ++count) pos += utf8_at(text, pos).len;
  return std::string(text.substr(0, pos));
}

}  // namespace qv
