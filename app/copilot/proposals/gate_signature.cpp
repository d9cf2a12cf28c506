/*
 * Writes a JSON value as one fixed text, so that gate descriptions can be compared as plain
 * strings. append walks the value recursively, sorting object keys and sending numbers and strings
 * through their own writers; gate_signature_text first drops the fields that do not describe the
 * gate's shape. Array order is kept, so the same polygon listed from another starting vertex gives
 * another signature.
 */
#include "app/copilot/proposals/gate_signature.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

namespace qv::ai {

namespace {

// Shortest fixed-point text that reads back as v; no exponent, no point for
// whole values. Non-finite values cannot come from JSON text; they are
// written as null like the JSON writer does.
void append_number(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // Large enough for any double in fixed notation: the largest have 309 digits before the point,
  // and the smallest need well under 400 characters.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (r.ec != std::errc()) {
    out += "null";
    return;
  }
  out.append(buf, r.ptr);
}

void append_string(std::string& out, const std::string& s) { out += dump_json(Json(s)); }

void append(std::string& out, const Json& v) {
  switch (v.type()) {
    // Integers go through double so that 150 and 150.0 both give "150".
    case Json::value_t::number_integer: append_number(out, static_cast<double>(v.get<std::int64_t>())); return;
    case Json::value_t::number_unsigned: append_number(out, static_cast<double>(v.get<std::uint64_t>())); return;
    case Json::value_t::number_float: append_number(out, v.get<double>()); return;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& e : v) {
        if (!first) out += ',';
        first = false;
        append(out, e);
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      // Holds views and pointers into v instead of copies, so v must not change while they are in
      // use. {"b":1.0,"a":[2]} comes out as {"a":[2],"b":1}.
      std::vector<std::pair<std::string_view, const Json*>> entries;
      for (auto it = v.begin(); it != v.end(); ++it) entries.emplace_back(it.key(), &it.value());
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      out += '{';
      bool first = true;
      for (const auto& [key, value] : entries) {
        if (!first) out += ',';
        first = false;
        append_string(out, std::string(key));
        out += ':';
        append(out, *value);
      }
      out += '}';
      return;
    }
    case Json::value_t::string: append_string(out, v.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; return;
    default: out += "null"; return;
  }
}

}  // namespace

std::string canonical_json_text(const Json& v) {
  std::string out;
  append(out, v);
  return out;
}

std::string gate_signature_text(const Json& arguments) {
  // Works on a copy, so the caller keeps its name and identifiers.
  Json copy = arguments;
  // Erasing by key is valid only on an object; other values are written as they are. Only
  // top-level keys go, so a "name" nested deeper still counts, and an absent key is no error.
  if (copy.is_object())
    for (const char* key : {"name", "computed_by", "source", "gate_id", "requested_name", "parent_gate_id"})
      copy.erase(key);
  return canonical_json_text(copy);
}

}  // namespace qv::ai
