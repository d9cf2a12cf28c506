// Walking UTF-8 text in place: the character at a byte position, forwards
// or backwards, an ill-formed byte counting as one U+FFFD. The character
// properties and lower-casing are in core/markers/text.hpp.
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

}  // namespace qv::unicode
