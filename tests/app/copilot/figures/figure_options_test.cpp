/*
 * Checks how option words from a model become the canonical values used for figures. Text is
 * trimmed and normalised first, then matched against the accepted words of each option. The
 * readers tell three results apart: absent, a value, or a refusal that lists the accepted words.
 * The normalisation itself is also compared with a table of reference results.
 */
#include "app/copilot/figures/figure_options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns Json.
Json fixture_json(const std::string& name) {
  std::ifstream in(test::fixture(name), std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << name;
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_json(ss.str());
}

// Python's strip/lower/replace, written by tools/reference/figure_numbers.py.
TEST(FigureOptions, NormalisationAgreesWithPython) {
  const Json cases = fixture_json("figures/option_words.json");
  // Keeps an empty fixture from passing with no comparison made.
  ASSERT_GT(cases.size(), 20u);
  for (const Json& c : cases) {
    const std::string text = c.at("text").get<std::string>();
    EXPECT_EQ(normalize_option_word(text), c.at("normalised").get<std::string>()) << text;
  }
  // Three separators leave two underscores; tabs are kept.
  EXPECT_EQ(normalize_option_word("box   and whisker"), "box__and_whisker");
  EXPECT_EQ(normalize_option_word("a\tb"), "a\tb");
}

TEST(FigureOptions, ArgumentTextReadsStringsAndNumbersOnly) {
  const Json args = parse_json(R"({"s": "  box \u3000", "blank": " \t", "i": 3, "f": 2.5, "b": true,
                                   "n": null, "a": ["x"], "o": {}})");
  EXPECT_EQ(figure_argument_text(args, "s"), "box");
  EXPECT_EQ(figure_argument_text(args, "i"), "3");
  EXPECT_EQ(figure_argument_text(args, "f"), "2.5");
  // Blank text counts as absent, just like a missing key. Booleans, null, arrays and objects are
  // not turned into text.
  for (const char* key : {"blank", "b", "n", "a", "o", "missing"}) {
    EXPECT_EQ(figure_argument_text(args, key), std::nullopt) << key;
  }
  // Arguments that are not an object give no value, even when the array holds the key as an
  // element.
  EXPECT_EQ(figure_argument_text(Json::array({"s"}), "s"), std::nullopt);
}

TEST(FigureOptions, WordsOfTheModelGiveCanonicalValues) {
  // Case, spaces and hyphens do not matter, and abbreviations such as "pct" are known.
  // "percentage" alone does not say of what, so it gives no value.
  EXPECT_EQ(parse_measure("MFI"), "parameter");
  EXPECT_EQ(parse_measure("% of parent"), "percent_of_parent");
  EXPECT_EQ(parse_measure("pct of total"), "percent_of_total");
  EXPECT_EQ(parse_measure("Event-count"), "count");
  EXPECT_EQ(parse_measure("percentage"), std::nullopt);
  EXPECT_EQ(parse_compare_by("Sample groups"), "sample_groups");
  EXPECT_EQ(parse_compare_by("samples"), "files");

  // Two fields are needed because an empty test has two meanings: "None" is understood as a
  // request for no test, while "chi2" is not understood at all.
  struct TestCase {
    const char* word;
    bool recognised;
    std::optional<std::string> test;
  };
  // The apostrophe matters: "welchs t test" is a known word and "Welch's t-test" is not.
  for (const TestCase& c : std::vector<TestCase>{{"Mann-Whitney U", true, "mann-whitney"},
                                                 {"KW", true, "kruskal-wallis"},
                                                 {"Welch", true, "t-test"},
                                                 {"welchs t test", true, "t-test"},
                                                 {"Welch's t-test", false, std::nullopt},
                                                 {"one-way ANOVA", true, "anova"},
                                                 {"None", true, std::nullopt},
                                                 {"chi2", false, std::nullopt}}) {
    ParsedTest p = parse_test(c.word);
    EXPECT_EQ(p.recognised, c.recognised) << c.word;
    EXPECT_EQ(p.test, c.test) << c.word;
  }

  // The flag changes what "Bonferroni" means: Welch comparisons when true, Dunn's when false.
  // "Dunn's" names its method outright and keeps it even with true.
  EXPECT_EQ(parse_post_hoc("Bonferroni", true), "welch-bonferroni");
  EXPECT_EQ(parse_post_hoc("Bonferroni", false), "dunn-bonferroni");
  EXPECT_EQ(parse_post_hoc("Holm-Šídák", true), "holm-sidak");
  // The capitals Š and Í must be lowered as well, so lowering only ASCII letters would not find
  // this word.
  EXPECT_EQ(parse_post_hoc("HOLM-ŠÍDÁK", false), "holm-sidak");
  EXPECT_EQ(parse_post_hoc("Dunn's", true), "dunn-bonferroni");
  EXPECT_EQ(parse_post_hoc("Tukey's HSD", true), std::nullopt);  // "tukey_s_hsd"
  EXPECT_EQ(parse_post_hoc("Benjamini-Hochberg", false), "fdr-bh");
  EXPECT_TRUE(is_parametric_test("paired-t"));
  EXPECT_FALSE(is_parametric_test("wilcoxon"));
}

TEST(FigureOptions, OptionReadersGiveAbsentValueOrTheNotOneOfText) {
  using R = OptionRead;
  // The readers share one signature, so a function pointer lets a single table drive them all.
  struct Case {
    Json args;
    OptionRead (*read)(const Json&);
    OptionRead expected;
  };
  // Two spaces still leave one underscore and match, but three leave two and are refused; the
  // refusal quotes the trimmed text, not the normalised one. A boolean counts as absent, whereas
  // the number 5 is read as the text "5" and refused.
  const std::vector<Case> cases{
      {Json{{"chart_type", "Box-and-Whisker"}}, parse_chart_type, R{"box"}},
      {Json{{"chart_type", "Box  and whisker"}}, parse_chart_type, R{"box"}},
      {Json{{"chart_type", "  box   and whisker "}}, parse_chart_type,
       R{FigureRefusal{"chart_type \"box   and whisker\" is not one of bar, box, violin, scatter"}}},
      {Json{{"chart_type", true}}, parse_chart_type, R{}},
      {Json{{"error_bars", "95% CI"}}, parse_error_bars, R{"ci95"}},
      {Json{{"error_bars", "Standard deviation"}}, parse_error_bars, R{"sd"}},
      {Json{{"error_bars", "Off"}}, parse_error_bars, R{"none"}},
      {Json{{"center", 5}}, parse_center, R{FigureRefusal{"center \"5\" is not one of mean, median"}}},
      {Json{{"center", true}}, parse_center, R{}},
      {Json{{"brackets", "None"}}, parse_brackets, R{"chosen"}},
      {Json{{"brackets", "some"}}, parse_brackets,
       R{FigureRefusal{"brackets \"some\" is not one of significant, all, chosen"}}},
      {Json{{"label_style", "   "}}, parse_label_style, R{}},
      {Json{{"label_style", "Stars and P"}}, parse_label_style, R{"stars-p"}},
      {Json{{"label_style", "p-values"}}, parse_label_style, R{"p"}},
      {Json{{"label_style", "bold"}}, parse_label_style,
       R{FigureRefusal{"label_style \"bold\" is not one of stars_p, stars, p"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(c.args), c.expected) << c.args.dump();
  // The lists show the words a model should send, not the stored values: "expression" stands for
  // "parameter" here, as "stars_p" does for "stars-p" above.
  EXPECT_EQ(not_one_of_text("measure", "pct"),
            "measure \"pct\" is not one of expression, percent_of_parent, percent_of_total, count");
  EXPECT_EQ(not_one_of_text("compare_by", "x"), "compare_by \"x\" is not one of gates, files, sample_groups");
}

TEST(FigureOptions, FlagsAcceptBooleansAndWordsOnly) {
  using R = FlagRead;
  // Null and a missing key are absent, not false. Numbers are refused, even 1, and so is the text
  // " 1", which is quoted with its space. That differs from the option words, which are quoted
  // trimmed.
  const std::vector<std::pair<Json, FlagRead>> cases{
      {Json{{"show_n", "Yes"}}, R{true}},
      {Json{{"show_n", " off "}}, R{false}},
      {Json{{"show_n", false}}, R{false}},
      {Json{{"show_n", nullptr}}, R{}},
      {Json::object(), R{}},
      {Json{{"show_n", " 1"}}, R{FigureRefusal{"show_n must be true or false, got \" 1\""}}},
      {Json{{"show_n", 1}}, R{FigureRefusal{"show_n must be true or false, got 1"}}},
      {Json{{"show_n", Json::array({true})}}, R{FigureRefusal{"show_n must be true or false, got [true]"}}},
  };
  for (const auto& [args, expected] : cases) EXPECT_EQ(read_flag_argument(args, "show_n"), expected) << args.dump();
}

}  // namespace
}  // namespace qv::ai
