/*
 * Holds the fast JSON parser to the strict one by giving both the same text and comparing values,
 * written output and error messages. The strict parser supplies the expected result almost
 * everywhere, so a change to its wording or rules has to be matched by the fast one.
 */
#include "core/json_fast_parse.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

// An accepted text gives an empty string, so a text that only one parser refuses shows up as a
// difference.
std::string error_of(Json (*parse)(std::string_view), const std::string& text) {
  try {
    parse(text);
  } catch (const JsonError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonFastParse, SameValuesAsTheStrictParser) {
  for (const char* text :
       {R"({"b":1,"a":[true,false,null,-3,18446744073709551615,1.5,-0.25,1e300,"\u00e9\ud83d\ude00"],"c":{}})",
        R"([[],{},"",0])", R"("plain")", "12", " {\"k\" : \"v\" } "}) {
    Json fast = parse_json_fast(text);
    Json strict = parse_json(text);
    EXPECT_EQ(fast, strict) << text;
    EXPECT_EQ(dump_json(fast), dump_json(strict)) << text << " (member order and number kinds)";
  }
}

TEST(JsonFastParse, SameRefusalsAndMessages) {
  for (const char* text : {R"({"a":1,"a":2})", R"({"x":{"k":1,"k":1}})", "{} x", "{", "", "[1,]", "\"\xff\"",
                           "123456789012345678901234567890"}) {
    EXPECT_EQ(error_of(parse_json_fast, text), error_of(parse_json, text)) << text;
  }
}

// With repeated keys allowed, the fast reader gives what the strict one
// gives, also for texts it hands over to it.
TEST(JsonFastParse, RepeatedKeysLastWinsLikeTheStrictParser) {
  for (const char* text : {R"({"a":1,"b":2,"a":3})", R"({"x":{"k":1,"k":[{"q":0,"q":1}]},"x":{"k":2,"k":3}})",
                           R"([{"a":"\u00e9","a":"\ud83d\ude00"}])", R"({"a":1,"a":2} x)", R"({"a":1,"a":)"}) {
    SCOPED_TRACE(text);
    // Each outcome becomes one string, with a prefix on errors, so a value from one parser can't
    // match a refusal from the other.
    std::string fast, strict;
    try {
      fast = dump_json(parse_json_fast(text, DuplicateKeys::last_wins));
    } catch (const JsonError& e) {
      fast = std::string("error: ") + e.what();
    }
    try {
      strict = dump_json(parse_json(text, DuplicateKeys::last_wins));
    } catch (const JsonError& e) {
      strict = std::string("error: ") + e.what();
    }
    EXPECT_EQ(fast, strict);
  }
  // A fixed answer, so both parsers can't be wrong together: the second x replaces the whole first
  // one, and within it 3 replaces 2.
  EXPECT_EQ(
      dump_json(parse_json_fast(R"({"x":{"k":1,"k":[{"q":0,"q":1}]},"x":{"k":2,"k":3}})", DuplicateKeys::last_wins)),
      R"({"x":{"k":3}})");
}

}  // namespace
}  // namespace qv
