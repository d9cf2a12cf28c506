// Small text readers shared by the FCS reader's parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::fcs_text {

bool valid_utf8(std::string_view s);
// Invalid bytes become U+FFFD.
std::string lossy_utf8(std::string_view s);
// Trims Unicode white space at both ends (valid UTF-8 expected).
std::string_view trim(std::string_view s);
// Optional "+", then one or more decimal digits, within the unsigned 64-bit range.
std::optional<std::uint64_t> parse_whole(std::string_view s);
// Decimal floating point with optional sign, fraction and exponent; also the
// words for infinity and not-a-number. The whole text must be the number.
std::optional<double> parse_float(std::string_view s);
std::vector<std::string_view> split(std::string_view s, char sep);

}  // namespace qv::fcs_text
