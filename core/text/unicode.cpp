/*
 * Decodes multi-byte UTF-8 sequences forwards and finds the character that ends at a position.
 * Failures consume one byte, so a caller stepping by len always advances.
 */
#include "core/text/unicode.hpp"

namespace qv::unicode {

namespace {

inline unsigned char byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

}  // namespace

Decoded detail::decode_multibyte(std::string_view s, std::size_t pos) {
  unsigned char c = byte(s, pos);
  std::size_t n;
  char32_t cp;
  char32_t min;
  // C0 and C1 could only start overlong forms, and bytes above F4 only code points past the
  // Unicode range.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (pos + n > s.size()) return {kReplacement, 1};
  for (std::size_t i = 1; i < n; ++i) {
    unsigned char b = byte(s, pos + i);
    if ((b & 0xC0) != 0x80) return {kReplacement, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are ill-formed.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {kReplacement, 1};
  return {cp, n};
}

// Steps back over continuation bytes, then accepts the decoded character only if it ends exactly
// at pos. For C3 A9 80 and pos 3, the character at 0 ends at 2, so the last byte counts as
// ill-formed.
Decoded decode_before(std::string_view s, std::size_t pos) {
  std::size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && (byte(s, start) & 0xC0) == 0x80) --start;
  Decoded d = decode_at(s, start);
  if (start + d.len == pos) return d;
  return {kReplacement, 1};
}

}  // namespace qv::unicode
