/*
 * Reads JSON text into Json values, writes them back, and supplies the checks and error wording
 * with which typed readers take values out of a document. Parsing runs nlohmann's SAX parser over
 * TrackedChars into StrictDomBuilder; the two share a pointer to the last byte taken, from which
 * positions are worked out. Readers throw JsonError without a position, and LocatedJson::error_at
 * adds one afterwards from the end offsets noted during parsing. Writing uses nlohmann's plain
 * dump unless a large number array lies near the top of the value; such an array is formatted in
 * chunks through parallel_for.
 */
#include "core/json.hpp"

#include "core/parallel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>

namespace qv {

JsonError::JsonError(std::string message, std::size_t line, std::size_t column)
    : message_(std::move(message)), line_(line), column_(column) {
  full_ = message_;
  if (line_ > 0) full_ += " at line " + std::to_string(line_) + " column " + std::to_string(column_);
}

namespace {

void line_column(std::string_view text, std::size_t byte_pos, std::size_t& line, std::size_t& col) {
  line = 1;
  col = 0;
  if (byte_pos > text.size()) byte_pos = text.size();
  for (std::size_t i = 0; i < byte_pos; ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 0;
    } else {
      ++col;
    }
  }
}

// nlohmann's texts look like "[json.exception.parse_error.101] parse error at
// line 1, column 5: syntax error while parsing value - ..."; keep the reason.
std::string parse_reason(const char* what) {
  std::string s(what);
  auto p = s.find(": ");
  // Cuts through the first ": ", leaving "syntax error while parsing value - ..." from the text
  // above. A message without nlohmann's bracketed start passes unchanged.
  if (s.rfind("[json.exception", 0) == 0 && p != std::string::npos) s = s.substr(p + 2);
  return s;
}

}  // namespace

namespace {

// Builds the document as nlohmann's own DOM builder does, refusing a key
// already in its object (the object's index answers in constant time) or,
// when asked to, letting its last value replace the earlier one in place.
// Hands the parser the text one byte at a time and remembers the last byte it
// took, so a fault found between tokens (a repeated key, a reader's refusal)
// can say where the parser was.
struct TrackedChars {
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;
  const char* p = nullptr;
  // Points at a variable outside the iterator: the parser works on copies, and they must all
  // report to the same place.
  const char** last = nullptr;
  reference operator*() const { return *p; }
  TrackedChars& operator++() {
    *last = p++;
    return *this;
  }
  // Goes through the prefix form so that this step is recorded too.
  TrackedChars operator++(int) {
    TrackedChars old = *this;
    ++*this;
    return old;
  }
  bool operator==(const TrackedChars& o) const { return p == o.p; }
  bool operator!=(const TrackedChars& o) const { return p != o.p; }
};

// With `ends` set, each value gets one slot for the number of text bytes taken when it ended, in
// the order the values begin. A container reserves its slot on opening and fills it on closing, so
// `[1,[2]]` gives {7, 2, 6, 5}: outer array, 1, inner array, 2. Keys get no slot.
class StrictDomBuilder {
 public:
  StrictDomBuilder(Json& root, DuplicateKeys duplicates, std::string_view text, const char* const* last,
                   std::vector<std::size_t>* ends)
      : root_(root), duplicates_(duplicates), text_(text), last_(last), ends_(ends) {}

  bool null() { return put(nullptr), scalar_end(), true; }
  bool boolean(bool v) { return put(v), scalar_end(), true; }
  // A number is seen once the byte after it is read.
  bool number_integer(Json::number_integer_t v) { return put(v), scalar_end(1), true; }
  // In `[12,3]` the parser has already taken the comma, byte 4, when it reports 12; the lookahead
  // of 1 puts the end at 3.
  bool number_unsigned(Json::number_unsigned_t v) { return put(v), scalar_end(1), true; }
  bool number_float(Json::number_float_t v, const std::string&) { return put(v), scalar_end(1), true; }
  bool string(std::string& v) { return put(std::move(v)), scalar_end(), true; }
  bool binary(Json::binary_t& v) { return put(std::move(v)), scalar_end(), true; }
  bool start_object(std::size_t) {
    stack_.push_back(put(Json::value_t::object));
    open();
    return true;
  }
  bool key(std::string& k) {
    auto& obj = stack_.back()->get_ref<Json::object_t&>();
    // The key may be moved from by this call, so the code below takes the name from `it->first`.
    auto [it, fresh] = obj.emplace(std::move(k), Json());
    if (!fresh) {
      if (duplicates_ == DuplicateKeys::refuse) {
        if (!ends_) json::duplicate_field(it->first);
        std::size_t line, col;
        // The parser has just taken the closing quote of the repeated key, so that is the position
        // given: column 10 in `{"a":1,"a":2}`.
        line_column(text_, consumed(), line, col);
        throw JsonError("duplicate field `" + it->first + "`", line, col);
      }
      // The note lets ObjectReader refuse the key later, when it is asked for. In the remaining
      // mode the last value wins without a trace.
      if (duplicates_ == DuplicateKeys::mark) obj.note_repeated(it->first);
      it->second = Json();
    }
    // The next value event belongs to this key; put() stores it through this pointer.
    element_ = &it->second;
    return true;
  }
  bool end_object() {
    stack_.pop_back();
    close();
    return true;
  }
  bool start_array(std::size_t) {
    stack_.push_back(put(Json::value_t::array));
    open();
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    close();
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& ex) {
    // Returning false would merely stop the parser, and parse_tracked, which ignores that result,
    // would hand back a half-built document.
    throw ex;
  }

 private:
  template <class V>
  Json* put(V&& v) {
    // A value is the root when nothing is open, a new last element when the innermost container is
    // an array, and otherwise the member that key() has just made ready.
    if (stack_.empty()) {
      root_ = Json(std::forward<V>(v));
      return &root_;
    }
    Json* top = stack_.back();
    if (top->is_array()) {
      auto& arr = top->get_ref<Json::array_t&>();
      arr.emplace_back(std::forward<V>(v));
      return &arr.back();
    }
    *element_ = Json(std::forward<V>(v));
    return element_;
  }

  // Bytes of the text the parser has taken so far.
  std::size_t consumed(std::size_t lookahead = 0) const {
    // Nothing has been taken yet, so there is no byte to measure from.
    if (!*last_) return 0;
    const std::size_t n = static_cast<std::size_t>(*last_ - text_.data()) + 1;
    return n > lookahead ? n - lookahead : 0;
  }
  void scalar_end(std::size_t lookahead = 0) {
    if (ends_) ends_->push_back(consumed(lookahead));
  }
  void open() {
    if (!ends_) return;
    // Remembers which slot to fill, since the children add theirs behind it before the container
    // closes.
    open_.push_back(ends_->size());
    ends_->push_back(0);
  }
  void close() {
    if (!ends_) return;
    (*ends_)[open_.back()] = consumed();
    open_.pop_back();
  }

  Json& root_;
  DuplicateKeys duplicates_;
  std::string_view text_;
  const char* const* last_;
  std::vector<std::size_t>* ends_;
  std::vector<std::size_t> open_;
  // Open containers, outermost first. A container gains members only while it is on top, when no
  // member of its own is on the stack, so an array that moves its elements as it grows leaves no
  // stale pointer here.
  std::vector<Json*> stack_;
  Json* element_ = nullptr;
};

Json parse_tracked(std::string_view text, DuplicateKeys duplicates, std::vector<std::size_t>* ends) {
  Json out;
  const char* last = nullptr;
  StrictDomBuilder builder(out, duplicates, text, &last, ends);
  try {
    TrackedChars first{text.data(), &last}, end{text.data() + text.size(), &last};
    Json::sax_parse(first, end, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/false);
    return out;
  } catch (const nlohmann::json::parse_error& e) {
    std::size_t line, col;
    // `e.byte` counts from 1. A fault at byte 5 of the first line measures the 4 bytes before it,
    // and adding 1 below gives column 5.
    line_column(text, e.byte == 0 ? 0 : e.byte - 1, line, col);
    std::string reason = parse_reason(e.what());
    // Only text after a whole value ends in "expected end of input"; an empty
    // or cut-short text says "unexpected end of input" and keeps its reason.
    static constexpr std::string_view kAfterValue = "; expected end of input";
    if (ends && reason.ends_with(kAfterValue)) reason = "trailing characters";
    throw JsonError(std::move(reason), line, col + 1);
  } catch (const nlohmann::json::exception& e) {
    // Errors of other kinds, such as the out-of-range error for 1e999, bring no byte position, so
    // the JsonError has none.
    throw JsonError(parse_reason(e.what()));
  }
}

}  // namespace

Json parse_json(std::string_view text) { return parse_json(text, DuplicateKeys::refuse); }

Json parse_json(std::string_view text, DuplicateKeys duplicates) { return parse_tracked(text, duplicates, nullptr); }

LocatedJson parse_json_located(std::string_view text) {
  LocatedJson out;
  out.text = text;
  // Refusing repeated keys also keeps the numbering intact: a replaced value would leave a slot in
  // `ends` with no node in the tree to match it.
  out.value = parse_tracked(text, DuplicateKeys::refuse, &out.ends);
  return out;
}

namespace {

// The position of `node` among the values of `root` in document order.
std::optional<std::size_t> document_position(const Json& root, const Json* node) {
  // Counts in the order StrictDomBuilder fills `ends`, a container before its children. In
  // `{"a":[1,2],"b":3}` the root is 0, the array 1, its numbers 2 and 3, and the last 3 is 4.
  // Nodes are compared by address, so a pointer into a copy is not found.
  std::size_t n = 0;
  std::vector<const Json*> todo{&root};
  while (!todo.empty()) {
    const Json* j = todo.back();
    todo.pop_back();
    if (j == node) return n;
    ++n;
    if (j->is_structured()) {
      // Children in reverse so the first is taken next.
      std::vector<const Json*> children;
      for (auto it = j->begin(); it != j->end(); ++it) children.push_back(&*it);
      for (auto it = children.rbegin(); it != children.rend(); ++it) todo.push_back(*it);
    }
  }
  return std::nullopt;
}

}  // namespace

JsonError LocatedJson::error_at(const Json* node, const JsonError& e) const {
  if (e.line() > 0) return e;
  // The end of the text serves when there is no node or it is not part of `value`.
  std::size_t end = text.size();
  if (node) {
    if (auto i = document_position(value, node); i && *i < ends.size()) end = ends[*i];
  }
  std::size_t line, col;
  line_column(text, end == 0 ? 0 : end - 1, line, col);
  return JsonError(e.message(), line, col + 1);
}

namespace {

// Compact output. The replace handler puts U+FFFD for invalid UTF-8, where the default would
// throw.
std::string plain_dump(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

constexpr std::size_t kParallelArray = 8192;

bool is_big_number_array(const Json& v) {
  if (!v.is_array() || v.size() < kParallelArray) return false;
  // put_number treats whatever is neither float nor unsigned as a signed integer, so a single
  // element of another type sends the array to the plain writer.
  for (const auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

// Replies with large number arrays (plot points, grid counts) are worth
// formatting on several threads; nothing else is.
bool worth_parallel(const Json& v, int depth) {
  // Tested before the depth, so an array at depth 0 still counts. Starting from 2,
  // `{"a":{"x":[...]}}` is searched down to x, but with one more object around it x is not
  // reached. Arrays are not searched for arrays inside them.
  if (is_big_number_array(v)) return true;
  if (depth == 0 || !v.is_object()) return false;
  for (const auto& e : v)
    if (worth_parallel(e, depth - 1)) return true;
  return false;
}

// One number exactly as the plain writer puts it.
inline char* put_number(char* p, const Json& e) {
  switch (e.type()) {
    case Json::value_t::number_float: {
      double x = e.get<double>();
      if (!std::isfinite(x)) {
        std::memcpy(p, "null", 4);
        return p + 4;
      }
      // nlohmann's own routine, because std::to_chars writes 1.0 as "1" where the plain writer
      // puts "1.0".
      return nlohmann::detail::to_chars(p, p + 64, x);
    }
    case Json::value_t::number_unsigned: return std::to_chars(p, p + 64, e.get<std::uint64_t>()).ptr;
    default: return std::to_chars(p, p + 64, e.get<std::int64_t>()).ptr;
  }
}

void append_number_array(std::string& out, const Json& v) {
  const auto& arr = v.get_ref<const Json::array_t&>();
  const std::size_t n = arr.size();
  const std::size_t chunk = 4096;
  const std::size_t chunks = (n + chunk - 1) / chunk;
  // One string per chunk, so threads share no output and the order is restored by index. 10000
  // numbers make 3 chunks, the last covering 8192 to 9999. The parts must be finished when
  // parallel_for returns, since they are joined right after.
  std::vector<std::string> parts(chunks);
  parallel_for(chunks, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) {
      std::string& s = parts[c];
      const std::size_t lo = c * chunk, hi = std::min(n, lo + chunk);
      // Room for the worst case: 64 bytes that put_number may use plus a comma. The string is cut
      // to the length used afterwards.
      s.resize((hi - lo) * 66);
      char* p = s.data();
      for (std::size_t i = lo; i < hi; ++i) {
        // `i` runs over the whole array, so each chunk but the first begins with a comma and the
        // parts join without separators.
        if (i) *p++ = ',';
        p = put_number(p, arr[i]);
      }
      s.resize(static_cast<std::size_t>(p - s.data()));
    }
  });
  std::size_t size = out.size() + 2;
  for (const auto& s : parts) size += s.size();
  out.reserve(size);
  out += '[';
  for (const auto& s : parts) out += s;
  out += ']';
}

void dump_into(std::string& out, const Json& v, int depth) {
  // Takes apart only objects that lead to a large array; other values go to plain_dump whole.
  // `depth` must start at the value dump_json gave worth_parallel, or an array found there would
  // not be reached here.
  if (is_big_number_array(v)) {
    append_number_array(out, v);
  } else if (depth > 0 && v.is_object() && worth_parallel(v, depth)) {
    out += '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ',';
      first = false;
      // Dumping the key as a JSON string supplies its quotes and escapes.
      out += plain_dump(Json(it.key()));
      out += ':';
      dump_into(out, it.value(), depth - 1);
    }
    out += '}';
  } else {
    out += plain_dump(v);
  }
}

}  // namespace

std::string dump_json(const Json& v) {
  if (!worth_parallel(v, 2)) return plain_dump(v);
  std::string out;
  dump_into(out, v, 2);
  return out;
}

Json sorted_keys(const Json& v) {
  if (v.is_object()) {
    // The map orders the keys by byte value and holds pointers, so a member is copied only when
    // its sorted form is built. Arrays keep their order, but objects inside them are sorted too.
    std::map<std::string, const Json*> keys;
    for (auto it = v.begin(); it != v.end(); ++it) keys.emplace(it.key(), &it.value());
    Json out = Json::object();
    for (const auto& [k, val] : keys) out[k] = sorted_keys(*val);
    return out;
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(sorted_keys(e));
    return out;
  }
  return v;
}

// JSON has no form for NaN or infinity.
Json finite_or_null(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

Json finite_or_null(std::optional<double> v) { return v ? finite_or_null(*v) : Json(nullptr); }

std::string format_double(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  // "1e+21" and "1e-07" become "1e21" and "1e-7".
  auto e = s.find('e');
  if (e != std::string::npos) {
    std::size_t d = e + 1;
    // Once a '+' is erased, `d` is on the first digit; a '-' is stepped over instead. The loop
    // then drops leading zeros but leaves at least one digit.
    if (d < s.size() && s[d] == '+') s.erase(d, 1);
    if (d < s.size() && s[d] == '-') ++d;
    while (d + 1 < s.size() && s[d] == '0') s.erase(d, 1);
  }
  return s;
}

namespace json {

namespace {
std::string float_text(double d) {
  std::string s = format_double(d);
  // Keeps a float recognisable in messages: 3 is shown as "3.0", while "0.5" and "1e21" already
  // show it.
  if (std::isfinite(d) && s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}
}  // namespace

std::string describe(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer: return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
    case Json::value_t::number_unsigned: return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
    case Json::value_t::number_float: return "floating point `" + float_text(v.get<double>()) + "`";
    case Json::value_t::string:
      // The dump adds quotes and escapes, so control characters in the input do not reach the
      // message raw.
      return "string " + Json(v.get_ref<const std::string&>()).dump(-1, ' ', false, Json::error_handler_t::replace);
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

void invalid_type(const Json& v, std::string_view expected) {
  // Thrown without a position, as are the errors of the functions below; whoever holds the
  // LocatedJson and the node can add it with error_at.
  throw JsonError("invalid type: " + describe(v) + ", expected " + std::string(expected));
}

void invalid_value(std::string_view unexpected, std::string_view expected) {
  throw JsonError("invalid value: " + std::string(unexpected) + ", expected " + std::string(expected));
}

void missing_field(std::string_view name) { throw JsonError("missing field `" + std::string(name) + "`"); }

void duplicate_field(std::string_view name) { throw JsonError("duplicate field `" + std::string(name) + "`"); }

namespace {
std::string one_of(const std::vector<std::string_view>& expected) {
  if (expected.empty()) return "there are no variants";
  if (expected.size() == 1) return "`" + std::string(expected[0]) + "`";
  if (expected.size() == 2) return "`" + std::string(expected[0]) + "` or `" + std::string(expected[1]) + "`";
  // Three names or more give "one of `a`, `b`, `c`"; two are joined by "or".
  std::string s = "one of ";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i) s += ", ";
    s += "`" + std::string(expected[i]) + "`";
  }
  return s;
}
}  // namespace

void unknown_variant(std::string_view got, const std::vector<std::string_view>& expected) {
  throw JsonError("unknown variant `" + std::string(got) + "`, expected " + one_of(expected));
}

void unknown_field(std::string_view got, const std::vector<std::string_view>& expected) {
  throw JsonError("unknown field `" + std::string(got) + "`, expected " + one_of(expected));
}

std::string Reader<std::string>::read(const Json& v) {
  if (!v.is_string()) invalid_type(v, "a string");
  return v.get<std::string>();
}

bool Reader<bool>::read(const Json& v) {
  if (!v.is_boolean()) invalid_type(v, "a boolean");
  return v.get<bool>();
}

double Reader<double>::read(const Json& v) {
  if (!v.is_number()) invalid_type(v, "f64");
  // Integers are accepted as well, so 3 reads as 3.0.
  return v.get<double>();
}

float Reader<float>::read(const Json& v) {
  if (!v.is_number()) invalid_type(v, "f32");
  return static_cast<float>(v.get<double>());
}

std::int64_t read_integer(const Json& v, std::int64_t lo, std::int64_t hi, std::string_view name) {
  // Tested first because is_number_integer is true for unsigned values too. Comparing as unsigned
  // refuses 2^63 and above before the cast could turn them negative; `hi` itself must not be
  // negative.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) invalid_value("integer `" + std::to_string(u) + "`", name);
    return static_cast<std::int64_t>(u);
  }
  // A float is refused even when it is whole: 3.0 is an invalid type, not 3.
  if (!v.is_number_integer()) invalid_type(v, name);
  auto i = v.get<std::int64_t>();
  if (i < lo || i > hi) invalid_value("integer `" + std::to_string(i) + "`", name);
  return i;
}

std::uint64_t read_unsigned(const Json& v, std::uint64_t hi, std::string_view name) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > hi) invalid_value("integer `" + std::to_string(u) + "`", name);
    return u;
  }
  if (v.is_number_integer()) {
    // Values built in code hold small non-negative integers as signed.
    auto i = v.get<std::int64_t>();
    if (i >= 0 && static_cast<std::uint64_t>(i) <= hi) return static_cast<std::uint64_t>(i);
    invalid_value("integer `" + std::to_string(i) + "`", name);
  }
  // Reached by values that are not integers; the call throws, so no return is needed.
  invalid_type(v, name);
}

ObjectReader::ObjectReader(const Json& v, std::string_view expected, std::vector<std::string_view> fields)
    : ObjectReader(v, expected, std::move(fields), Repeated::refuse) {}

ObjectReader::ObjectReader(const Json& v, std::string_view expected, std::vector<std::string_view> fields,
                           Repeated repeated)
    : fields_(std::move(fields)), repeated_(repeated) {
  if (v.is_object()) {
    // The reader keeps a pointer to `v`, not a copy, so `v` must outlive it.
    obj_ = &v;
  } else if (v.is_array() && !fields_.empty()) {
    // An array is read by position against `fields_`. A shorter one is accepted, and its missing
    // tail counts as absent fields.
    if (v.size() > fields_.size()) {
      throw JsonError("invalid length " + std::to_string(v.size()) + ", expected " + std::string(expected) + " with " +
                      std::to_string(fields_.size()) + " elements");
    }
    arr_ = &v;
  } else {
    invalid_type(v, expected);
  }
}

const Json* ObjectReader::find(std::string_view key) const {
  if (obj_) {
    auto it = obj_->find(key);
    if (it == obj_->end()) return nullptr;
    // Checked when the key is asked for, so a repeated key that no one reads raises nothing.
    if (repeated_ == Repeated::refuse && obj_->get_ref<const Json::object_t&>().repeated(key)) duplicate_field(key);
    return &*it;
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // With fields x, y, z and the array [1,2], y gives 2 and z gives nullptr.
    if (fields_[i] == key) return i < arr_->size() ? &(*arr_)[i] : nullptr;
  }
  return nullptr;
}

Json forget_repeated_keys(Json v) {
  // Walks the tree with its own list instead of recursion. Afterwards even a reader set to refuse
  // repeated keys takes the value that was kept.
  std::vector<Json*> todo{&v};
  while (!todo.empty()) {
    Json* j = todo.back();
    todo.pop_back();
    if (j->is_object()) {
      j->get_ref<Json::object_t&>().forget_repeated();
      for (auto it = j->begin(); it != j->end(); ++it) todo.push_back(&it.value());
    } else if (j->is_array()) {
      for (auto& child : *j) todo.push_back(&child);
    }
  }
  return v;
}

bool ObjectReader::has(std::string_view key) const {
  const Json* f = find(key);
  // An explicit null counts as absent here, although find returns it.
  return f && !f->is_null();
}

}  // namespace json
}  // namespace qv
