// parse_json for large documents (provider replies of a megabyte and more):
// the same value, the same refusals and the same messages as parse_json, read
// through simdjson, whose SIMD kernel is chosen at run time.
#pragma once

#include <string_view>

#include "core/json.hpp"

namespace qv {

// Anything simdjson refuses, or a duplicate key that `duplicates` refuses, is
// read again by parse_json so that the error is the one parse_json gives.
Json parse_json_fast(std::string_view text);
Json parse_json_fast(std::string_view text, DuplicateKeys duplicates);

}  // namespace qv
