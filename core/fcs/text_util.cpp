/*
 * Checks, repairs, trims, splits and converts text held as raw bytes. UTF-8 checking, repair and
 * trimming all rest on one decoder that measures the sequence at a position and returns 0 for a
 * bad one. The number readers take the whole text or nothing, so surrounding spaces must be
 * trimmed first. Trimming and splitting return views into the caller's text, which must outlive
 * them.
 */
#include "core/fcs/text_util.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdlib>

namespace qv::fcs_text {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t seq_len(std::string_view s, std::size_t i, std::uint32_t* cp = nullptr) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  std::uint32_t v;
  if (c < 0x80) {
    if (cp) *cp = c;
    return 1;
  }
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    v = c & 0x07;
  } else
    return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  // Refuses overlong forms, surrogates and values above 10FFFF: E0 80 80 decodes to 0, which is
  // below 0x800.
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  if (cp) *cp = v;
  return n;
}

bool is_space(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // Runs of ASCII go eight bytes at a time.
    while (i + 8 <= s.size()) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      // A set top bit in any of the eight bytes means non-ASCII, so the sequence check below takes
      // over.
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    // The fast loop can stop exactly at the end, where seq_len would read past the text.
    if (i >= s.size()) break;
    std::size_t n = seq_len(s, i);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string lossy_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = seq_len(s, i);
    if (!n) {
      out += "\xEF\xBF\xBD";
      // Moves on by a single byte, so a cut-off E2 82 becomes two replacement characters.
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string_view trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size()) {
    std::uint32_t cp = 0;
    std::size_t n = seq_len(s, b, &cp);
    if (!n || !is_space(cp)) break;
    b += n;
  }
  std::size_t e = s.size();
  while (e > b) {
    // Step back to the start of the last sequence.
    std::size_t st = e - 1;
    while (st > b && (static_cast<unsigned char>(s[st]) & 0xC0) == 0x80 && e - st < 4) --st;
    std::uint32_t cp = 0;
    std::size_t n = seq_len(s, st, &cp);
    // The sequence must end exactly at e; otherwise stray continuation bytes follow it, and
    // trimming stops there.
    if (!n || st + n != e || !is_space(cp)) break;
    e = st;
  }
  return s.substr(b, e - b);
}

std::optional<std::uint64_t> parse_whole(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so v never wraps: after 1844674407370955161 a final 5 is accepted
    // and a 6 refused.
    if (v > (UINT64_MAX - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

std::optional<double> parse_float(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::string_view body = s;
  bool neg = false;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  // from_chars takes a minus itself, so without this test "+-5" would pass.
  if (body.empty() || body[0] == '+' || body[0] == '-') return std::nullopt;
  // from_chars takes "nan(...)", which is not a number word here.
  if (body.find('(') != std::string_view::npos) return std::nullopt;
  double v = 0.0;
  auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  // Also refuses trailing text after an out-of-range number, before the branch below accepts it.
  if (r.ptr != body.data() + body.size()) return std::nullopt;
  // from_chars leaves v unchanged here, so strtod supplies the value from a terminated copy:
  // "1e999" gives infinity.
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity, underflow as zero, as strtod gives them.
    std::string tmp(body);
    errno = 0;
    v = std::strtod(tmp.c_str(), nullptr);
  } else if (r.ec != std::errc()) {
    return std::nullopt;
  }
  return neg ? -v : v;
}

// Empty fields are kept: "a,,b" gives three parts, "a," two and an empty text one.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + 1;
  }
}

}  // namespace qv::fcs_text
