/*
 * Converts between raw bytes and padded base64 text, with one alphabet string serving both
 * directions. Decoding checks the whole text first and throws Base64Error on a refusal, so the
 * loops that build the output can look symbols up without testing them again. Both directions move
 * three bytes at a time through a 24-bit group and treat the one or two bytes left over
 * separately.
 */
#include "core/base64.hpp"

#include <array>
#include <cstdint>

namespace qv {

namespace {

// A symbol's position here is its 6-bit value, so the order of the characters must not change.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside 0 to 63, so it cannot be mistaken for a symbol's value.
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> make_table() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = kInvalid;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return t;
}
constexpr auto kTable = make_table();

[[noreturn]] void invalid_byte(std::size_t offset, unsigned char b) {
  throw Base64Error("Invalid byte " + std::to_string(b) + ", offset " + std::to_string(offset) + ".");
}

}  // namespace

std::string decode_base64(std::string_view text) {
  const std::size_t n = text.size();
  // Padding may only close the last quad, in its third and fourth places.
  std::size_t pads = 0, first_pad = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b == '=') {
      if (pads == 0) first_pad = i;
      // A text with several "=" is refused at the first one: "AA===" fails at index 4 but reports
      // offset 2.
      if (i % 4 < 2) invalid_byte(pads ? first_pad : i, b);
      ++pads;
      continue;
    }
    if (pads > 0) invalid_byte(first_pad, '=');
    if (kTable[b] == kInvalid) invalid_byte(i, b);
  }
  const std::size_t symbols = n - pads;
  if (symbols % 4 == 1) throw Base64Error("Encoded text cannot have a 6-bit remainder.");
  // "AA=" holds enough symbols for one byte but is refused, since its length of 3 leaves the quad
  // open.
  if (n % 4 != 0 || pads > 2 || (symbols % 4 == 0 && pads != 0)) throw Base64Error("Invalid padding");

  std::string out;
  out.reserve(symbols / 4 * 3 + 2);
  std::size_t i = 0;
  for (; i + 4 <= symbols; i += 4) {
    std::uint32_t v = (std::uint32_t{kTable[static_cast<unsigned char>(text[i])]} << 18) |
                      (std::uint32_t{kTable[static_cast<unsigned char>(text[i + 1])]} << 12) |
                      (std::uint32_t{kTable[static_cast<unsigned char>(text[i + 2])]} << 6) |
                      std::uint32_t{kTable[static_cast<unsigned char>(text[i + 3])]};
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
  }
  const std::size_t rest = symbols - i;
  if (rest >= 2) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < rest; ++k)
      v |= std::uint32_t{kTable[static_cast<unsigned char>(text[i + k])]} << (18 - 6 * k);
    // The bits past the last whole byte must be zero, or two texts would
    // decode to the same bytes.
    const std::uint32_t unused = rest == 2 ? 0xFFFF : 0xFF;
    // "AB==" gives v = 0x1000, whose low 16 bits are not zero, so symbol 66 at offset 1 is
    // refused; "AA==" passes and yields one zero byte.
    if (v & unused) {
      std::size_t last = i + rest - 1;
      throw Base64Error("Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[last])) + ", offset " +
                        std::to_string(last) + ".");
    }
    out.push_back(static_cast<char>(v >> 16));
    if (rest == 3) out.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  return out;
}

std::string encode_base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t v = (std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16) |
                      (std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8) |
                      std::uint32_t{static_cast<unsigned char>(bytes[i + 2])};
    for (int k = 3; k >= 0; --k) out.push_back(kAlphabet[(v >> (6 * k)) & 63]);
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing low bytes count as zero, which is what the decoder demands: the single byte 0xFF
    // gives values 63 and 48, hence "/w==".
    std::uint32_t v = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
    if (rest == 2) v |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace qv
