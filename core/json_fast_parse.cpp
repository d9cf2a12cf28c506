#include "core/json_fast_parse.hpp"

#include <simdjson.h>

#include <set>

namespace qv {

namespace {

struct Refused {};

Json convert(simdjson::dom::element e, DuplicateKeys duplicates) {
  using T = simdjson::dom::element_type;
  switch (e.type()) {
    case T::OBJECT: {
      Json out = Json::object();
      simdjson::dom::object obj;
      if (e.get(obj) != simdjson::SUCCESS) throw Refused{};
      std::set<std::string_view> seen;
      for (auto field : obj) {
        if (!seen.insert(field.key).second) {
          if (duplicates == DuplicateKeys::refuse) throw Refused{};
          out.get_ref<Json::object_t&>().find(field.key)->second = convert(field.value, duplicates);
          continue;
        }
        out.emplace(std::string(field.key), convert(field.value, duplicates));
      }
      return out;
    }
    case T::ARRAY: {
      Json out = Json::array();
      simdjson::dom::array arr;
      if (e.get(arr) != simdjson::SUCCESS) throw Refused{};
      for (auto v : arr) out.push_back(convert(v, duplicates));
      return out;
    }
    case T::STRING: return Json(std::string(e.get_string().value_unsafe()));
    case T::INT64: {
      std::int64_t n = e.get_int64().value_unsafe();
      // parse_json keeps non-negative integers unsigned.
      if (n >= 0) return Json(static_cast<std::uint64_t>(n));
      return Json(n);
    }
    case T::UINT64: return Json(e.get_uint64().value_unsafe());
    case T::DOUBLE: return Json(e.get_double().value_unsafe());
    case T::BOOL: return Json(e.get_bool().value_unsafe());
    case T::NULL_VALUE: return Json(nullptr);
  }
  throw Refused{};
}

}  // namespace

Json parse_json_fast(std::string_view text) { return parse_json_fast(text, DuplicateKeys::refuse); }

Json parse_json_fast(std::string_view text, DuplicateKeys duplicates) {
  thread_local simdjson::dom::parser parser;
  simdjson::padded_string padded(text);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
    try {
      return convert(root, duplicates);
    } catch (const Refused&) {
    }
  }
  return parse_json(text, duplicates);
}

}  // namespace qv
