// Text helpers of channel-name and request matching: the squashed key every
// vocabulary lookup compares, the digits of a name, Unicode white-space
// trimming, the placeholder and blank tests, and the Unicode character
// properties, UTF-8 walking and lower-casing that the marker, request and
// Copilot text readers share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// ASCII letters lower-cased, ASCII digits kept, every other byte dropped.
std::string squash_key(std::string_view text);

// The ASCII digits of a text, in order.
std::string digit_sequence(std::string_view text);

// Trims Unicode White_Space from both ends of UTF-8 text; an ill-formed byte
// stops the trim. The one trim of the code base.
std::string_view trim_unicode(std::string_view text);

// More than two non-white-space characters, all the same one ("-----", "xxX").
bool is_placeholder(std::string_view text);

// Nothing but Unicode white space.
bool is_blank(std::string_view text);

// UTF-8 as scalar values; each ill-formed sequence becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);

// Walking UTF-8 in place: the character at a byte position, or ending just
// before one; an ill-formed byte is one U+FFFD of length 1.
struct Utf8Char {
  char32_t cp;
  std::size_t len;
};
namespace detail {
Utf8Char utf8_multibyte_at(std::string_view s, std::size_t pos);
}
// `pos` < s.size().
inline Utf8Char utf8_at(std::string_view s, std::size_t pos) {
  auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) return {b, 1};
  return detail::utf8_multibyte_at(s, pos);
}
// `pos` > 0.
Utf8Char utf8_before(std::string_view s, std::size_t pos);
void append_utf8(std::string& out, char32_t c);

// Unicode properties: White_Space; Alphabetic; general category Nd, Nl or No.
bool is_white_space(char32_t c);
bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);

// Full Unicode lower-case mapping, root locale (UTF-8 in and out).
std::string full_lower(std::string_view text);

// At most `n` Unicode scalar values of `text`, nothing appended.
std::string truncate_chars(std::string_view text, std::size_t n);

}  // namespace qv
