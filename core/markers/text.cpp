#include "core/markers/text.hpp"

namespace qv {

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

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the character at `pos`; `len` gets its byte length (1 for an invalid byte).
char32_t decode_at(std::string_view s, std::size_t pos, std::size_t& len) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(pos);
  len = 1;
  if (c < 0x80) return c;
  std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (n == 0 || c >= 0xF8 || pos + n > s.size()) return kInvalid;
  char32_t cp = c & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(pos + i) & 0xC0) != 0x80) return kInvalid;
    cp = (cp << 6) | (b(pos + i) & 0x3F);
  }
  len = n;
  return cp;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

char32_t ascii_lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

}  // namespace

std::string_view trim_unicode(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size()) {
    std::size_t len = 1;
    char32_t c = decode_at(s, b, len);
    if (c == kInvalid || !is_white_space(c)) break;
    b += len;
  }
  std::size_t e = s.size();
  while (e > b) {
    std::size_t start = e - 1;
    while (start > b && e - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
      --start;
    }
    std::size_t len = 1;
    char32_t c = decode_at(s, start, len);
    if (c == kInvalid || start + len != e || !is_white_space(c)) break;
    e = start;
  }
  return s.substr(b, e - b);
}

bool is_placeholder(std::string_view s) {
  std::size_t count = 0;
  char32_t first = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t len = 1;
    char32_t c = decode_at(s, pos, len);
    if (c == kInvalid) c = 0x110000 + static_cast<unsigned char>(s[pos]);  // compare raw bytes
    pos += len;
    if (is_white_space(c)) continue;
    c = ascii_lower(c);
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

}  // namespace qv
