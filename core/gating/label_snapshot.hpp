// The stored form of a label set's codes: 4-byte little-endian codes, one zlib
// stream at level 6, standard base64 with padding; and the checked way back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Throws std::runtime_error with the compressor's text.
std::string encode_label_codes(const std::vector<std::uint32_t>& codes);

struct DecodedLabelCodes {
  std::vector<std::uint32_t> codes;
  std::string problem;  // the message of the first failed check; codes empty then
};

// Base64, then inflate, then unpack. Inflating stops past `max_bytes` of
// output, so a small text cannot expand without bound; `declared_events` is
// the count the snapshot claims, named in that refusal.
DecodedLabelCodes decode_label_codes(std::string_view text, std::size_t max_bytes, std::uint64_t declared_events);

}  // namespace qv
