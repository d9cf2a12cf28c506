// A compact form of a command's answer envelope for the page: long arrays of
// finite numbers travel as raw little-endian float64 blocks after the JSON
// text instead of as decimal text. Both transports of the page send it when
// the page asks for it; the page's shell module decodes it into exactly the
// values the JSON text would give. quarivent-invoke and everything else keep
// the JSON text.
//
// Layout: "QVPK" · u32 length of the JSON text · JSON text · zero padding to
// a multiple of 8 · the blocks. In the JSON text each packed array stands as
// {"__packed__":[byte offset into the blocks, element count]}.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace qv {

inline constexpr std::size_t kPackedMinLength = 1024;
inline constexpr std::string_view kPackedContentType = "application/x-quarivent-packed";

// The packed bytes of `envelope`, or none when no array is worth packing or
// the envelope already holds an object with the placeholder's key (the JSON
// text then goes as it is). Arrays packed: at least `min_length` elements,
// every one a finite number (integers up to 2^53 in magnitude), since those
// read back from float64 as the same numbers that reading their text gives.
std::optional<std::string> pack_reply(const Json& envelope, std::size_t min_length = kPackedMinLength);

// The envelope back from packed bytes; throws std::runtime_error on a
// malformed form.
Json unpack_reply(std::string_view bytes);

}  // namespace qv
