/*
 * Appends numbers and text fields to a caller's string in CSV form; the returning variants wrap
 * the appending ones.
 */
#include "core/analysis/csv_format.hpp"

#include <charconv>
#include <cmath>

namespace qv {

void append_csv_number(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v > 0 ? "inf" : "-inf";
    return;
  }
  // The longest fixed form (the smallest subnormal) is about 330 characters.
  char buf[400];
  // to_chars writes no terminating null, so the end pointer it returns sets the length to append.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  out.append(buf, r.ptr);
}

std::string csv_number(double v) {
  std::string s;
  append_csv_number(s, v);
  return s;
}

void append_csv_number_or_empty(std::string& out, double v) {
  if (std::isfinite(v)) append_csv_number(out, v);
}

void append_csv_field(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    // Doubling turns a"b into "a""b" once the outer quotes are added.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string csv_field(std::string_view field) {
  std::string s;
  append_csv_field(s, field);
  return s;
}

}  // namespace qv
