/*
 * Checks the reading, parsing and writing of JSON against fixed texts, and the display text of the
 * core error kinds. Most cases take one path: parse_json turns text into a Json, a reader turns
 * that into a C++ value, and a JsonError from either step is compared word for word. Repeated keys
 * get the closest look, because the DuplicateKeys mode given to the parser decides whether they
 * are refused, settled by the last value or marked for the reader. The writing tests go the other
 * way and feed some of their output back to the parser.
 */
#include "core/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/error.hpp"
#include "core/json_fast_parse.hpp"

namespace qv {
namespace {

// Sample record with one required and one optional field, enough to reach the missing, null,
// wrong-type and repeated-field paths of ObjectReader.
struct Pair {
  std::string name;
  std::optional<std::uint32_t> count;
};

}  // namespace

namespace json {
// The specialization belongs in namespace json beside its primary template, and must be seen
// before the first json::read<Pair>.
template <>
struct Reader<Pair> {
  static Pair read(const Json& v) {
    // The order of the names matters: the array form is read by position, so ["b", 7] gives name
    // "b" and count 7. The second argument is the text that appears after "expected" when the
    // value is neither an object nor an array.
    ObjectReader r(v, "struct Pair", {"name", "count"});
    // A braced list is evaluated left to right, so a problem with `name` is reported before one
    // with `count`. req throws when the field is absent, while opt gives nullopt for an absent
    // field or a null.
    return Pair{r.req<std::string>("name"), r.opt<std::uint32_t>("count")};
  }
};
}  // namespace json

namespace {

// Parsing and reading share one try block, so the caller gets the message of whichever fails
// first. Exceptions other than JsonError pass through and fail the test.
std::string read_error(const std::string& text, const std::function<void(const Json&)>& reader) {
  try {
    reader(parse_json(text));
  } catch (const JsonError& e) {
    return e.what();
  }
  // Differs from every expected message, so a text that is wrongly accepted shows up as a plain
  // mismatch.
  return "<no error>";
}

TEST(JsonReader, MessagesFollowTheStandardWording) {
  auto pair = [](const Json& v) { (void)json::read<Pair>(v); };
  auto u32 = [](const Json& v) { (void)json::read<std::uint32_t>(v); };
  auto str = [](const Json& v) { (void)json::read<std::string>(v); };
  auto f64 = [](const Json& v) { (void)json::read<double>(v); };
  auto vec = [](const Json& v) { (void)json::read<std::vector<double>>(v); };
  // A number of the wrong kind is an "invalid type" (1.0 for a u32), while an integer out of range
  // is an "invalid value": -1, or 4294967296, one more than a u32 holds. The duplicate `name` row
  // is refused by the parser, before its reader runs.
  struct Case {
    const char* text;
    std::function<void(const Json&)> reader;
    const char* message;
  } cases[] = {
      {R"({"count":1})", pair, "missing field `name`"},
      {R"({"name":"a","name":"b"})", pair, "duplicate field `name`"},
      {R"({"name":5})", pair, "invalid type: integer `5`, expected a string"},
      {R"({"name":null})", pair, "invalid type: null, expected a string"},
      {R"("x")", pair, "invalid type: string \"x\", expected struct Pair"},
      {R"({"name":"a","count":1.0})", pair, "invalid type: floating point `1.0`, expected u32"},
      {R"({"name":"a","count":-1})", pair, "invalid value: integer `-1`, expected u32"},
      {"4294967296", u32, "invalid value: integer `4294967296`, expected u32"},
      {"true", u32, "invalid type: boolean `true`, expected u32"},
      {"[1]", str, "invalid type: sequence, expected a string"},
      {"{}", str, "invalid type: map, expected a string"},
      {R"("1")", f64, "invalid type: string \"1\", expected f64"},
      {"[1,\"a\"]", vec, "invalid type: string \"a\", expected f64"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_error(c.text, c.reader), c.message) << c.text;
}

// Text a model wrote may repeat a key: read that way, the last value stands
// in the first one's place, at any depth and in indexed (large) objects too;
// read the ordinary way, the same text is refused.
TEST(JsonReader, RepeatedKeysLastWinsOnlyWhenAsked) {
  // Forty keys (an indexed object), two of them written again at the end.
  std::string wide = "{", wide_last = "{";
  for (int i = 0; i < 40; ++i) {
    const std::string key = "\"k" + std::to_string(i) + "\":";
    wide += key + std::to_string(i) + ",";
    // Keys 7 and 39 get the values that the repeats will carry, but stay at their first positions;
    // the other 38 keep their own number.
    const std::string last = i == 7 ? R"({"a":1})" : i == 39 ? R"("end")" : std::to_string(i);
    wide_last += key + last + (i < 39 ? "," : "}");
  }
  // The loop left a comma after k39, so the two repeats follow directly and close the object.
  wide += R"("k7":{"a":1},"k39":"end"})";
  struct Case {
    std::string text;
    std::string last_wins;  // dump_json of the value read
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})", "duplicate field `a`"},
      {R"({"a":{"x":[1,2]},"a":null})", R"({"a":null})", "duplicate field `a`"},
      {R"([{"n":"p","n":"q"},{"m":{"k":1,"k":{"z":true},"j":0}}])", R"([{"n":"q"},{"m":{"k":{"z":true},"j":0}}])",
       "duplicate field `n`"},
      {wide, wide_last, "duplicate field `k7`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(dump_json(parse_json(c.text, DuplicateKeys::last_wins)), c.last_wins);
    // The reader does nothing, so the refusal comes from the parser alone, and the default mode
    // must give the same message as an explicit refuse. Where several keys repeat, the first
    // repeat met in the text is named: `n` before `k`, k7 before k39.
    EXPECT_EQ(read_error(c.text, [](const Json&) {}), c.refusal);
    try {
      (void)parse_json(c.text, DuplicateKeys::refuse);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), c.refusal);
    }
  }
  // A syntax error inside a repeated value still refuses the text.
  EXPECT_THROW(parse_json(R"({"a":1,"a":[1,]})", DuplicateKeys::last_wins), JsonError);
}

TEST(JsonReader, OptionalFieldsAndArrayForm) {
  // The key `other` is no field of the record and is skipped.
  Pair p = json::read<Pair>(parse_json(R"({"name":"a","count":null,"other":[1,2]})"));
  EXPECT_EQ(p.name, "a");
  EXPECT_FALSE(p.count.has_value());
  p = json::read<Pair>(parse_json(R"(["b", 7])"));
  EXPECT_EQ(p.name, "b");
  EXPECT_EQ(p.count, 7u);
  EXPECT_EQ(json::read<double>(parse_json("3")), 3.0);  // integers read as doubles
  EXPECT_EQ(json::read<std::size_t>(Json(0)), 0u);      // signed in memory, still a valid size
  EXPECT_THROW(json::read<std::uint32_t>(Json(-2)), JsonError);
}

// Command arguments: a key repeated at the top or in a free-form part keeps
// its last value; a record read from the object refuses a repeated field it
// has, and ignores one it does not.
TEST(JsonReader, MarkedRepeatedKeysAreRefusedOnlyByRecords) {
  // The unary plus turns each lambda into a plain function pointer; two lambdas have different
  // types and could not share one braced list. Both parsers must pass the same checks.
  for (auto parse : {+[](std::string_view t) { return parse_json(t, DuplicateKeys::mark); },
                     +[](std::string_view t) { return parse_json_fast(t, DuplicateKeys::mark); }}) {
    const Json args = parse(R"({"path":"a","path":"b","pair":{"name":"x","name":"y"},"free":{"k":1,"k":2},)"
                            R"("other":{"name":"x","extra":1,"extra":2}})");
    // Plain lookup sees the last value and takes no notice of marks; they matter once a record
    // reader asks for the field.
    EXPECT_EQ(args["path"], "b");
    EXPECT_EQ(args["free"]["k"], 2);
    try {
      (void)json::read<Pair>(args["pair"]);
      ADD_FAILURE() << "a repeated field was read";
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), "duplicate field `name`");
    }
    EXPECT_EQ(json::read<Pair>(args["other"]).name, "x");  // `extra` is not a field of the record
    const Json copy = args;                                // copies keep the marks
    EXPECT_THROW((void)json::read<Pair>(copy["pair"]), JsonError);
    // With the marks dropped, the same object reads as an ordinary one, and the last value "y" is
    // left.
    EXPECT_EQ(json::read<Pair>(json::forget_repeated_keys(args)["pair"]).name, "y");
    // The leniency can also be chosen per reader, leaving the marks in the value untouched.
    const json::ObjectReader lenient(args["pair"], "struct Pair", {"name"}, json::ObjectReader::Repeated::last_wins);
    EXPECT_EQ(lenient.req<std::string>("name"), "y");
  }
  // A model's text read with last_wins carries no marks.
  EXPECT_EQ(json::read<Pair>(parse_json(R"({"name":"x","name":"y"})", DuplicateKeys::last_wins)).name, "y");
}

TEST(JsonReader, UnknownVariantListsTheChoices) {
  auto msg = [](std::vector<std::string_view> choices) {
    try {
      json::unknown_variant("hex", choices);
    } catch (const JsonError& e) {
      // The text is copied into a string here, since the exception is gone once the handler ends.
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(msg({"a"}), "unknown variant `hex`, expected `a`");
  EXPECT_EQ(msg({"a", "b"}), "unknown variant `hex`, expected `a` or `b`");
  EXPECT_EQ(msg({"a", "b", "c"}), "unknown variant `hex`, expected one of `a`, `b`, `c`");
}

TEST(JsonParse, RejectsDuplicatesAtAnyDepthAndTrailingText) {
  EXPECT_THROW(parse_json(R"({"a":{"b":1,"b":2}})"), JsonError);
  EXPECT_NO_THROW(parse_json(R"([{"b":1},{"b":2}])"));  // same key in sibling objects is fine
  try {
    parse_json("{}\n x");
    FAIL();
  } catch (const JsonError& e) {
    // The newline after the closing brace puts the stray x on the second line, so lines count from
    // 1.
    EXPECT_EQ(e.line(), 2u);
  }
}

TEST(JsonWrite, OrderNumbersAndNonFinite) {
  Json rec = Json::object();
  rec["zeta"] = 1;
  rec["alpha"] = std::numeric_limits<double>::quiet_NaN();
  rec["mid"] = 0.1;
  EXPECT_EQ(dump_json(rec), R"({"zeta":1,"alpha":null,"mid":0.1})");
  EXPECT_EQ(dump_json(sorted_keys(rec)), R"({"alpha":null,"mid":0.1,"zeta":1})");
  EXPECT_EQ(dump_json(Json(std::numeric_limits<double>::infinity())), "null");
  // Values that are hard to print exactly: repeating binary fractions, exponents of both signs,
  // the smallest subnormal (5e-324) and negative zero.
  const double samples[] = {0.1, 1.0 / 3.0, 1e21, 1e-7, 123456.789, 5e-324, -0.0};
  for (double d : samples) {
    // Exact equality is meant: the shortest text must still read back to the same double. As -0.0
    // == 0.0, the sign of zero is checked separately below.
    EXPECT_EQ(parse_json(dump_json(Json(d))).get<double>(), d);
    EXPECT_EQ(std::strtod(format_double(d).c_str(), nullptr), d);
  }
  // The exponent has no plus sign and no padding, unlike printf, which would write 1e+21 and
  // 1e-07.
  EXPECT_EQ(format_double(1e21), "1e21");
  EXPECT_EQ(format_double(1e-7), "1e-7");
  EXPECT_EQ(format_double(-0.0), "-0");
  EXPECT_EQ(format_double(2.5), "2.5");
}

TEST(CoreErrorText, EveryKindDisplays) {
  struct Case {
    CoreError e;
    const char* text;
  } cases[] = {
      {CoreError::io("No such file or directory (os error 2)"), "I/O error: No such file or directory (os error 2)"},
      {CoreError::fcs_parse("x"), "FCS parsing error: x"},
      {CoreError::unsupported_version("FCS4.0"), "Unsupported FCS version: FCS4.0"},
      {CoreError::unsupported_data_type('Q'), "Unsupported data type: Q"},
      {CoreError::missing_keyword("$PAR"), "Missing required keyword: $PAR"},
      {CoreError::invalid_keyword("$DATATYPE", ""), "Invalid keyword value for $DATATYPE: "},
      {CoreError::invalid_parameter_index(12), "Invalid parameter index: 12"},
      {CoreError::parameter_not_found("FL1"), "Parameter not found: FL1"},
      {CoreError::compensation("c"), "Compensation error: c"},
      {CoreError::singular_matrix(), "Matrix is singular and cannot be inverted"},
      {CoreError::dimension_mismatch(4, 3), "Dimension mismatch: expected 4, got 3"},
      {CoreError::gating("g"), "Gating error: g"},
      {CoreError::gate_not_found("g"), "Gate not found: g"},
      {CoreError::invalid_gate("g"), "Invalid gate: g"},
      {CoreError::transform("t"), "Transform error: t"},
      {CoreError::invalid_transform_parameters("t"), "Invalid transform parameters: t"},
      {CoreError::statistics("s"), "Statistics error: s"},
      {CoreError::clustering("c"), "Clustering error: c"},
      {CoreError::project("p"), "Project error: p"},
      {CoreError::serialization(JsonError("expected value").what()), "Serialization error: expected value"},
      {CoreError::serialization(JsonError("expected value", 3, 4).what()),
       "Serialization error: expected value at line 3 column 4"},
      {CoreError::export_error("e"), "Export error: e"},
      {CoreError::model("m"), "Model error: m"},
      {CoreError::other("A finished sentence."), "A finished sentence."},
  };
  for (const auto& c : cases) EXPECT_EQ(display_core_error(c.e), c.text);
  // The table above calls 23 different factories; counted from zero, the last kind is 22. A kind
  // added ahead of Other shifts this number, which is the cue to add its row.
  EXPECT_EQ(static_cast<int>(CoreError::Kind::Other), 22);
}

}  // namespace
}  // namespace qv
