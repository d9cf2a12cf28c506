// Reading a decimal number written in text into a double, independent of the
// process locale: digits with an optional point and exponent ("inf" and "nan"
// too). A value past the double range reads as infinity, one below it as zero.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// The whole text must be the number; an optional leading "+" or "-".
std::optional<double> parse_decimal(std::string_view text);

}  // namespace qv
