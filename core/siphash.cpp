/*
 * Computes a 64-bit keyed hash of a byte stream. Bytes gather in a little-endian tail word, each
 * full word is mixed into the four state words, and finish works on copies of them, so a hash can
 * be read and then fed further.
 */
#include "core/siphash.hpp"

#include <cstdio>

namespace qv {

namespace {
// b must stay within 1 to 63, since shifting a 64-bit value by 64 is undefined.
inline std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline void round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1;
  v1 = rotl(v1, 13);
  v1 ^= v0;
  v0 = rotl(v0, 32);
  v2 += v3;
  v3 = rotl(v3, 16);
  v3 ^= v2;
  v0 += v3;
  v3 = rotl(v3, 21);
  v3 ^= v0;
  v2 += v1;
  v1 = rotl(v1, 17);
  v1 ^= v2;
  v2 = rotl(v2, 32);
}
}  // namespace

SipHash13::SipHash13(std::uint64_t k0, std::uint64_t k1)
    : v0_(k0 ^ 0x736f6d6570736575ULL),
      v1_(k1 ^ 0x646f72616e646f6dULL),
      v2_(k0 ^ 0x6c7967656e657261ULL),
      v3_(k1 ^ 0x7465646279746573ULL) {}

void SipHash13::compress(std::uint64_t m) {
  v3_ ^= m;
  round(v0_, v1_, v2_, v3_);
  v0_ ^= m;
}

void SipHash13::update_byte(std::uint8_t b) {
  tail_ |= static_cast<std::uint64_t>(b) << (8 * tail_len_);
  ++total_;
  if (++tail_len_ == 8) {
    compress(tail_);
    tail_ = 0;
    tail_len_ = 0;
  }
}

void SipHash13::update(std::string_view bytes) {
  for (unsigned char c : bytes) update_byte(c);
}

void SipHash13::update_u64_le(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) update_byte(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t SipHash13::finish() const {
  std::uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
  // The tail holds at most seven bytes here, which leaves the top byte free for the length modulo
  // 256.
  std::uint64_t b = (total_ << 56) | tail_;
  v3 ^= b;
  round(v0, v1, v2, v3);
  v0 ^= b;
  v2 ^= 0xff;
  for (int i = 0; i < 3; ++i) round(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

std::string hex64(std::uint64_t v) {
  // Sixteen digits and the terminating zero.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace qv
