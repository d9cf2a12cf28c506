// Text forms of the CSV files the back end writes: numbers in plain
// positional notation (never an exponent), and fields quoted only when they
// would otherwise break the row.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Shortest text that reads back as the same double, without an exponent:
// 5 -> "5", 1e21 -> "1000000000000000000000", 1e-7 -> "0.0000001", -0 -> "-0".
// NaN and infinities give "NaN", "inf", "-inf".
void append_csv_number(std::string& out, double v);
std::string csv_number(double v);

// As append_csv_number, but NaN and infinities give an empty field.
void append_csv_number_or_empty(std::string& out, double v);

// A field containing ',', '"', CR or LF is quoted (RFC 4180, inner quotes
// doubled); any other field is written as it is.
void append_csv_field(std::string& out, std::string_view field);
std::string csv_field(std::string_view field);

}  // namespace qv
