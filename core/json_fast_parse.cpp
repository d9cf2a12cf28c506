#include "core/json_fast_parse.hpp"

#include <simdjson.h>

namespace qv {

namespace {

struct Refused {};

// simdjson counts the members of an object or array up to 0xFFFFFF, a value
// that stands for "that many or more"; below it the count is exact, and
// reserving it spares the vector's regrowth.
template <class Vector>
void reserve_for(Vector& v, std::size_t counted) {
  if (counted < 0xFFFFFF) v.reserve(counted);
}

Json convert(simdjson::dom::element e, DuplicateKeys duplicates) {
  using T = simdjson::dom::element_type;
  switch (e.type()) {
    case T::OBJECT: {
      Json out = Json::object();
      simdjson::dom::object obj;
      if (e.get(obj) != simdjson::SUCCESS) throw Refused{};
      auto& members = out.get_ref<Json::object_t&>();
      reserve_for(members, obj.size());
      for (auto field : obj) {
        // The object's own lookup tells a repeated key; a value not taken
        // by emplace is still ours.
        Json value = convert(field.value, duplicates);
        auto [it, fresh] = members.emplace(std::string(field.key), std::move(value));
        if (!fresh) {
          if (duplicates == DuplicateKeys::refuse) throw Refused{};
          if (duplicates == DuplicateKeys::mark) members.note_repeated(it->first);
          it->second = std::move(value);
        }
      }
      return out;
    }
    case T::ARRAY: {
      Json out = Json::array();
      simdjson::dom::array arr;
      if (e.get(arr) != simdjson::SUCCESS) throw Refused{};
      auto& items = out.get_ref<Json::array_t&>();
      reserve_for(items, arr.size());
      for (auto v : arr) items.push_back(convert(v, duplicates));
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
