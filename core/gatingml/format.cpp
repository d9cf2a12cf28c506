/*
 * Escapes text for XML and prints doubles in positional notation, without shared state. The number
 * side takes the shortest scientific form from to_chars, strips it to sign, digits and exponent,
 * and sets the decimal point by hand.
 */
#include "core/gatingml/format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qv::gatingml {

std::string escape_xml(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, because UTF-8 bytes from 0x80 up would be negative as a signed char and fall under
    // the control character test.
    unsigned char c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "&quot;"; continue;
      case '&': out += "&amp;"; continue;
      case '\'': out += "&apos;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '\r': out += "&#13;"; continue;
      case '\t':
        if (attribute)
          out += "&#9;";
        else
          out += ch;
        continue;
      case '\n':
        if (attribute)
          out += "&#10;";
        else
          out += ch;
        continue;
      default: break;
    }
    if (c < 0x20) continue;  // not allowed in XML 1.0, not even as a reference
    out += ch;
  }
  return out;
}

std::string format_f64(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  // sci: [-]d[.ddd]e[+-]xx
  bool neg = false;
  if (!sci.empty() && sci.front() == '-') {
    neg = true;
    sci.remove_prefix(1);
  }
  auto e = sci.find('e');
  std::string_view mant = sci.substr(0, e);
  // atoi accepts the plus sign that to_chars writes, as in +02.
  int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Value = 0.d1d2... * 10^(exp + 1)
  long point = static_cast<long>(exp) + 1;  // digits before the decimal point
  std::string out = neg ? "-" : "";
  // Zero leaves here, with its sign kept.
  if (digits == "0") return out + "0";
  long nd = static_cast<long>(digits.size());
  // 1.25e-03 gives digits 125 and point -2, hence 0.00125; 1.2e+03 gives 12 and 4, hence 1200;
  // 1.25e+01 gives 125 and 2, hence 12.5.
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (point >= nd) {
    out += digits;
    out.append(static_cast<std::size_t>(point - nd), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

}  // namespace qv::gatingml
