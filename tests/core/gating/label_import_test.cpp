/*
 * Checks the helpers that turn a delimited label file into numbered labels: splitting a line into
 * fields, numbering the names, tallying codes per name and refusing labels whose count differs
 * from the events. Each is called directly on small literals, without a file.
 */
#include "core/gating/label_import.hpp"

#include <gtest/gtest.h>

#include "core/error.hpp"

namespace qv {
namespace {

TEST(LabelImport, SplitsDelimitedLines) {
  struct Case {
    std::string line;
    char delimiter;
    std::vector<std::string> fields;
  };
  // A quote opens quoting even in the middle of a field. In a"b,c"d the comma is therefore text,
  // both quote marks vanish and one field ab,cd is left.
  const std::vector<Case> cases = {
      {"a,b,", ',', {"a", "b", ""}},
      {"\"x,y\",z", ',', {"x,y", "z"}},
      {"\"say \"\"hi\"\", then\",2", ',', {"say \"hi\", then", "2"}},
      {" a , b ", ',', {" a ", " b "}},
      {"a\"b,c\"d", ',', {"ab,cd"}},
      {"\"open,to the end", ',', {"open,to the end"}},
      {"", ',', {""}},
      {"a\tb;c", '\t', {"a", "b;c"}},
      {"a b  c", ' ', {"a", "b", "", "c"}},
      {"\"\"", ',', {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_delimited_line(c.line, c.delimiter), c.fields) << c.line;
}

TEST(LabelImport, NumbersNamesAndCountsCodes) {
  const std::vector<std::string> names = {"B cells", "T cells"};
  auto numbered = number_label_names(names);
  ASSERT_EQ(numbered.size(), 2u);
  EXPECT_EQ(numbered[0].first, 0u);
  EXPECT_EQ(numbered[0].second, "B cells");
  EXPECT_EQ(numbered[1].first, 1u);
  EXPECT_EQ(numbered[1].second, "T cells");

  // A local type, so count_label_codes must accept any type that has codes and names.
  struct Set {
    std::vector<std::uint32_t> codes;
    std::vector<std::string> names;
  } set{{0, 1, 1, 5, 0xFFFFFFFFu}, names};
  // Code 0 occurs once and code 1 twice. Code 5 is past the two names and counts as unlabelled
  // together with 0xFFFFFFFF.
  auto counts = count_label_codes(set);
  EXPECT_EQ(counts.counts, (std::vector<std::uint64_t>{1, 2}));
  EXPECT_EQ(counts.unlabelled, 2u);

  // With no names every code is out of range, so all five are unlabelled.
  auto none = count_label_codes(std::span<const std::uint32_t>(set.codes), 0);
  EXPECT_TRUE(none.counts.empty());
  EXPECT_EQ(none.unlabelled, 5u);
}

TEST(LabelImport, LabelCountMustMatchEvents) {
  EXPECT_NO_THROW(check_label_event_count(1000, 1000));
  try {
    check_label_event_count(999, 1000);
    FAIL() << "a short label column was accepted";
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::Gating);
    EXPECT_EQ(std::string(e.display()),
              "Gating error: these labels describe 999 events but the file has 1000; they are addressed by event "
              "index, so they are not labels for this file");
  }
}

}  // namespace
}  // namespace qv
