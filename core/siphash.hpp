// SipHash-1-3 over a byte string (one compression round, three finalisation
// rounds), fed incrementally; with zero keys it gives the deterministic
// identifiers of label sets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class SipHash13 {
 public:
  explicit SipHash13(std::uint64_t k0 = 0, std::uint64_t k1 = 0);
  void update(std::string_view bytes);
  void update_byte(std::uint8_t b);
  void update_u64_le(std::uint64_t v);
  std::uint64_t finish() const;

 private:
  void compress(std::uint64_t m);
  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t tail_ = 0;  // bytes not yet compressed, little-endian
  unsigned tail_len_ = 0;
  std::uint64_t total_ = 0;
};

// 16 lower-case hexadecimal digits, zero-padded.
std::string hex64(std::uint64_t v);

}  // namespace qv
