#include "core/regex.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

TEST(Regex, SplitReplaceAndSearchOverUnicodeText) {
  Regex sep(R"([\s/+&,]+)");
  const std::pair<std::string, Strings> splits[] = {
      {"", {""}},
      {"CD3", {"CD3"}},
      {"/CD3 / CD4,", {"", "CD3", "CD4", ""}},
      {"CD3\xE2\x80\x83"
       "CD4",
       {"CD3", "CD4"}},                     // em space is white space
      {"CD3\xFF/CD4", {"CD3\xFF", "CD4"}},  // a stray byte is kept, never matched
  };
  for (const auto& [in, out] : splits) EXPECT_EQ(sep.split(in), out) << in;

  Regex digits(R"(\d+)");
  EXPECT_EQ(digits.replace_all("a1b\xEF\xBC\x92\xEF\xBC\x93"
                               "c",
                               "#"),
            "a#b#c");  // full-width digits
  EXPECT_EQ(digits.replace_all("", "#"), "");

  Regex word(R"((?i)\bh\b)");
  EXPECT_TRUE(word.search("FSC H"));
  EXPECT_FALSE(word.search("FSC\xC3\xA9h"));  // e-acute is a word character
  EXPECT_TRUE(Regex("^x*$").search(""));
  EXPECT_EQ(Regex("x*").split("ab"), (Strings{"a", "b"}));  // empty matches between characters

  EXPECT_THROW(Regex("(unclosed"), std::logic_error);
}

}  // namespace
}  // namespace qv
