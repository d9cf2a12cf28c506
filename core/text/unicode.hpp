// Unicode character classes and case mapping over UTF-8 text, after ICU:
// decoding one character forwards or backwards (an ill-formed byte counts as
// one U+FFFD), Alphabetic, numeric (general categories Nd, Nl, No),
// White_Space, and the full lower-case mapping.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t cp;
  std::size_t len;  // bytes taken: 1 for an ill-formed byte
};

namespace detail {
Decoded decode_multibyte(std::string_view s, std::size_t pos);
}

// The character starting at byte `pos` (< s.size()).
inline Decoded decode_at(std::string_view s, std::size_t pos) {
  auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) return {b, 1};
  return detail::decode_multibyte(s, pos);
}
// The character ending just before byte `pos` (> 0); `len` is its length.
Decoded decode_before(std::string_view s, std::size_t pos);

bool is_alphabetic(char32_t c);
// General category Nd, Nl or No.
bool is_numeric(char32_t c);
inline bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }
bool is_white_space(char32_t c);

// Full lower-case mapping (language-neutral); ill-formed bytes become U+FFFD.
std::string to_lower(std::string_view s);

// Appends the UTF-8 form of `c`.
void append_utf8(std::string& out, char32_t c);

}  // namespace qv::unicode
