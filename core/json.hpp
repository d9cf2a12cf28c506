// JSON at the boundary: one value type, a strict parser, the writer, and
// typed readers that fail with the standard wording ("missing field `x`",
// "duplicate field `x`", "unknown variant `x`, expected ...",
// "invalid type: ..., expected ...").
//
// Conventions: records are written with fields in declaration order (Json keeps
// insertion order); free-form objects go through sorted_keys(); non-finite
// numbers are written as null; doubles in shortest round-trip form.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_object_map.hpp"

namespace qv {

using Json = nlohmann::basic_json<JsonObjectMap>;

class JsonError : public std::exception {
 public:
  explicit JsonError(std::string message, std::size_t line = 0, std::size_t column = 0);
  const std::string& message() const noexcept { return message_; }
  std::size_t line() const noexcept { return line_; }
  std::size_t column() const noexcept { return column_; }
  // The message, then " at line {} column {}" when a line is known.
  const char* what() const noexcept override { return full_.c_str(); }

 private:
  std::string message_;
  std::size_t line_, column_;
  std::string full_;
};

// What the parser does with a key written twice in one object.
enum class DuplicateKeys {
  refuse,     // "duplicate field `k`": everything the page and our own files send
  last_wins,  // the last value, in the first one's place: text a model wrote
  // As last_wins, and the object remembers the key: command arguments, whose
  // top level and free-form parts keep the last value while a record with
  // fixed fields read from them refuses it (json::ObjectReader).
  mark,
};

// Parses one JSON document in time linear in its size. Duplicate keys in any
// object are refused ("duplicate field `k`") unless `duplicates` says
// otherwise; anything but white space after the value is refused.
Json parse_json(std::string_view text);
Json parse_json(std::string_view text, DuplicateKeys duplicates);

// A strictly parsed document (repeated keys refused) that remembers where
// each value ends, so a reader's refusal can name the line and column where
// the parser stood when it read the refused value. Its own refusals carry
// positions too: a repeated key, "trailing characters" after the value.
struct LocatedJson {
  Json value;
  std::string_view text;          // borrowed: must outlive the record
  std::vector<std::size_t> ends;  // byte offset after each value, in document order
  // `e` with the position of `node` (a value inside `value`; null or unknown:
  // the end of the text); an error that already has a position is kept.
  JsonError error_at(const Json* node, const JsonError& e) const;
};
LocatedJson parse_json_located(std::string_view text);

// Compact text; NaN and infinities become null.
std::string dump_json(const Json& v);

// Copy with object keys sorted at every depth (for free-form objects).
Json sorted_keys(const Json& v);

// Shortest text that reads back as the same double ("1e21", "0.1", "-0").
std::string format_double(double v);

// A JSON number, or null when absent or not finite (the writer would print
// null anyway; records that are read back need the null explicit).
Json finite_or_null(double v);
Json finite_or_null(std::optional<double> v);

namespace json {

// The "unexpected" part of an invalid-type message: `string "abc"`,
// `integer `5``, `floating point `1.5``, `boolean `true``, `null`, `map`,
// `sequence`.
std::string describe(const Json& v);

[[noreturn]] void invalid_type(const Json& v, std::string_view expected);
[[noreturn]] void invalid_value(std::string_view unexpected, std::string_view expected);
[[noreturn]] void missing_field(std::string_view name);
[[noreturn]] void duplicate_field(std::string_view name);
// "unknown variant `x`, expected `a`" / "`a` or `b`" / "one of `a`, `b`, `c`".
[[noreturn]] void unknown_variant(std::string_view got, const std::vector<std::string_view>& expected);
[[noreturn]] void unknown_field(std::string_view got, const std::vector<std::string_view>& expected);

// Reader<T>::read(value) converts or throws JsonError. Modules specialise it for
// their records; the basic types are here.
template <class T, class Enable = void>
struct Reader;

template <class T>
T read(const Json& v) {
  return Reader<T>::read(v);
}

template <>
struct Reader<Json> {
  static Json read(const Json& v) { return v; }
};
template <>
struct Reader<std::string> {
  static std::string read(const Json& v);
};
template <>
struct Reader<bool> {
  static bool read(const Json& v);
};
template <>
struct Reader<double> {
  static double read(const Json& v);  // integers are converted
};
template <>
struct Reader<float> {
  static float read(const Json& v);
};

// Integers must be JSON integers in range; 1.0 is refused.
std::int64_t read_integer(const Json& v, std::int64_t lo, std::int64_t hi, std::string_view name);
std::uint64_t read_unsigned(const Json& v, std::uint64_t hi, std::string_view name);

template <class T>
struct Reader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static T read(const Json& v) {
    if constexpr (std::is_unsigned_v<T>) {
      return static_cast<T>(read_unsigned(v, std::numeric_limits<T>::max(), type_name()));
    } else {
      return static_cast<T>(read_integer(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), type_name()));
    }
  }
  static const char* type_name() {
    if constexpr (std::is_same_v<T, std::size_t>) return "usize";
    if constexpr (std::is_unsigned_v<T>) {
      return sizeof(T) == 1 ? "u8" : sizeof(T) == 2 ? "u16" : sizeof(T) == 4 ? "u32" : "u64";
    } else {
      return sizeof(T) == 1 ? "i8" : sizeof(T) == 2 ? "i16" : sizeof(T) == 4 ? "i32" : "i64";
    }
  }
};

template <class T>
struct Reader<std::optional<T>> {
  static std::optional<T> read(const Json& v) {
    if (v.is_null()) return std::nullopt;
    return Reader<T>::read(v);
  }
};

template <class T>
struct Reader<std::vector<T>> {
  static std::vector<T> read(const Json& v) {
    if (!v.is_array()) invalid_type(v, "a sequence");
    std::vector<T> out;
    out.reserve(std::min<std::size_t>(v.size(), 131072));
    for (const auto& e : v) out.push_back(Reader<T>::read(e));
    return out;
  }
};

template <class T>
struct Reader<std::map<std::string, T>> {
  static std::map<std::string, T> read(const Json& v) {
    if (!v.is_object()) invalid_type(v, "a map");
    std::map<std::string, T> out;
    for (auto it = v.begin(); it != v.end(); ++it) out.emplace(it.key(), Reader<T>::read(it.value()));
    return out;
  }
};

// A copy without the marks of repeated keys at any depth: for requests whose
// records keep a repeated key's last value.
Json forget_repeated_keys(Json v);

// Reads a record from an object (or, like derived record readers, from an
// array of its fields in declaration order). Keys not asked for are skipped;
// a key the text gave twice (DuplicateKeys::mark) fails when it is asked for,
// "duplicate field `{}`".
class ObjectReader {
 public:
  // `expected` names the record for type errors, e.g. "struct LanguageState".
  // `fields` lists the record's fields in order, for the array form.
  ObjectReader(const Json& v, std::string_view expected, std::vector<std::string_view> fields = {});
  // For records whose repeated keys keep their last value.
  enum class Repeated { refuse, last_wins };
  ObjectReader(const Json& v, std::string_view expected, std::vector<std::string_view> fields, Repeated repeated);

  bool has(std::string_view key) const;  // present and not null
  const Json* find(std::string_view key) const;

  template <class T>
  T req(std::string_view key) const {
    const Json* f = find(key);
    if (!f) missing_field(key);
    return Reader<T>::read(*f);
  }
  template <class T>
  std::optional<T> opt(std::string_view key) const {
    const Json* f = find(key);
    if (!f || f->is_null()) return std::nullopt;
    return Reader<T>::read(*f);
  }
  template <class T>
  T get_or(std::string_view key, T fallback) const {
    const Json* f = find(key);
    if (!f) return fallback;
    return Reader<T>::read(*f);
  }

 private:
  const Json* obj_ = nullptr;
  const Json* arr_ = nullptr;
  std::vector<std::string_view> fields_;
  Repeated repeated_ = Repeated::refuse;
};

}  // namespace json
}  // namespace qv
