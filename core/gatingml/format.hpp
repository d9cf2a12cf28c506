// Text pieces of the Gating-ML writer.
#pragma once

#include <string>
#include <string_view>

namespace qv::gatingml {

// Replaces the five XML special characters. Control characters that XML 1.0
// cannot carry at all are left out, and a carriage return is written as a
// character reference, so a reader gets back what was written. In an
// attribute value (`attribute` true) tab and line feed are written as
// references as well, since readers turn them into spaces otherwise.
std::string escape_xml(std::string_view text, bool attribute = false);

// Shortest round-trip digits in plain positional notation, never an exponent:
// 1, -3, 0.0000001, 1000000000000000000000, -0, NaN, inf, -inf.
std::string format_f64(double v);

}  // namespace qv::gatingml
