#include "core/json_fast_parse.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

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

}  // namespace
}  // namespace qv
