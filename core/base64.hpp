// Standard base64 (RFC 4648 section 4) with canonical "=" padding.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// A refused text; what() is the decoder's reason ("Invalid byte 33, offset 2.",
// "Encoded text cannot have a 6-bit remainder.", "Invalid last symbol 66,
// offset 2.", "Invalid padding").
struct Base64Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Strict: no whitespace, padding required, unused trailing bits must be zero.
std::string decode_base64(std::string_view text);
std::string encode_base64(std::string_view bytes);

}  // namespace qv
