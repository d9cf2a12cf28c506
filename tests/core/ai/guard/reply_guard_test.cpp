/*
 * Tests the guard that a model's reply passes through: sentences naming an internal tool are cut
 * out, and figures in what remains are checked against evidence texts. The lower steps, finding a
 * tool name and splitting a line into sentences, are tested first, then the whole guard through a
 * small helper. The last test compares the fast evidence lookup with a plain comparison against
 * each value, on random numbers placed close to the tolerance limits.
 */
#include "core/ai/guard/reply_guard.hpp"

#include <gtest/gtest.h>

#include <random>

#include "app/copilot/groundwork/tool_table.hpp"
#include "core/ai/guard/number_evidence.hpp"

namespace qv::ai {
namespace {

// The names of the assistant's whole tool catalogue.
#define QV_TOOL_NAME(name, ...) #name,
// The table macro applies QV_TOOL_NAME to its entries, and the macro turns the first argument of
// each into a string. A tool added to the table is thus covered here without a change.
const std::vector<std::string> kToolNames{QV_COPILOT_TOOL_TABLE(QV_TOOL_NAME)};
#undef QV_TOOL_NAME

// Runs the guard with the full tool list. The evidence is passed as views, so the texts must
// outlive the call, which literals and the caller's own strings do.
GuardedReply guard(std::string_view reply, std::vector<std::string_view> evidence = {}) {
  return guard_reply(reply, evidence, kToolNames);
}

TEST(MentionsToolName, WholeWordsOnly) {
  struct Case {
    const char* text;
    bool mentions;
  };
  // A match needs a non-word character or the end of the text on both sides, and letter case
  // matters. Kana, Han and numeric characters count as word characters, while punctuation such as
  // a backtick or a corner bracket does not.
  const Case cases[] = {
      {"I will call `list_gates`.", true},
      {"list_gates(parent)", true},
      {"see list_gates.", true},
      {"\u300Clist_gates\u300D\u3092\u4F7F\u3044\u307E\u3057\u305F", true},  // between 「」
      {"\u3067list_gates", false},                                           // kana before it: inside a word
      {"list_gates\u3092", false},                                           // kana after it
      {"list_gates\u4F7F", false},                                           // Han after it
      {"list_gates\u3002", true},
      {"my_list_gates", false},
      {"list_gates2 then list_gates_x", false},
      {"List_gates", false},
      {"\u00E9get_statistics", false},
      {"get_statistics\u00B2", false},            // a numeric character is a word character
      {"list_gates2 and then list_gates", true},  // a later occurrence counts
      {"list", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(mentions_tool_name(kToolNames, c.text), c.mentions) << c.text;
}

TEST(SplitSentences, RunsBeforeWhiteSpaceAndWideStopsAlways) {
  struct Case {
    const char* line;
    std::vector<std::string_view> sentences;
  };
  // A sentence keeps its stop and the white space after it, so the pieces joined together give the
  // line back. An ASCII stop ends a sentence only before white space or the line's end, which
  // keeps 3.5 and sample.fcs whole; a wide stop needs no space. The splitter knows no
  // abbreviations, so e.g. before a space is cut.
  const Case cases[] = {
      {"One. Two!  Three?", {"One. ", "Two!  ", "Three?"}},
      {"Wait... really?! Yes", {"Wait... ", "really?! ", "Yes"}},
      {"Use 3.5 or e.g., sample.fcs.", {"Use 3.5 or e.g., sample.fcs."}},
      {"e.g. this", {"e.g. ", "this"}},
      {"\u4E00\u3002\u4E8C\u3002 \u4E09\uFF01\u56DB\uFF1F",
       {"\u4E00\u3002", "\u4E8C\u3002 ", "\u4E09\uFF01", "\u56DB\uFF1F"}},
      {"end.\u3000next", {"end.\u3000", "next"}},
      {"?\u3002x", {"?\u3002", "x"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(detail::split_sentences(c.line), c.sentences) << c.line;
}

TEST(GuardReply, RemovesToolSentencesLineByLine) {
  struct Case {
    const char* reply;
    const char* content;
  };
  // A line emptied by the removal disappears, and so does one with only its bullet left, but a
  // list number such as 1. stays. Blank lines that were there before are kept, CR LF becomes LF,
  // and a final line break survives even when the only line goes.
  const Case cases[] = {
      {"", ""},
      {"Intro\nI will now call list_gates.\nDone", "Intro\nDone"},
      {"Lymphocytes are 45.2% of events. I used get_statistics to check this.", "Lymphocytes are 45.2% of events."},
      {"- `list_gates` returned three gates.", ""},
      {"Gates:\n- `list_gates` returned three gates.\n- CD3+ 40%", "Gates:\n- CD3+ 40%"},
      {"* I called list_gates.\n\u2022 list_gates ran\n  -  get_statistics. ", ""},
      {"  - Keep this. list_gates said so.", "  - Keep this."},
      {"1. I called list_gates.", "1."},
      {"The list_gates2 result", "The list_gates2 result"},
      {"  indented\n\n\tline\r\nnext\n", "  indented\n\n\tline\nnext\n"},
      {"a\rb\r\n", "a\rb\n"},
      {"One. I ran find_threshold! Two?  Three", "One. Two?  Three"},
      {"e.g. list_gates works", "e.g."},
      {"Use sample.fcs with list_gates. Then stop.", "Then stop."},
      {"Text with list_gates only\n", "\n"},
      {"\u300Clist_gates\u300D\u3092\u4F7F\u3044\u307E\u3057\u305F\u3002\u30EA\u30F3\u30D1\u7403\u306F45.2%"
       "\u3067\u3059\u3002",
       "\u30EA\u30F3\u30D1\u7403\u306F45.2%\u3067\u3059\u3002"},
      {"list_gates\u3092\u4F7F\u3044\u307E\u3057\u305F\u3002\u6B21\u3067\u3059\u3002",
       "list_gates\u3092\u4F7F\u3044\u307E\u3057\u305F\u3002\u6B21\u3067\u3059\u3002"},
  };
  for (const auto& c : cases) EXPECT_EQ(guard(c.reply, {"45.2 40"}).content, c.content) << c.reply;
}

TEST(GuardReply, WithoutUsableToolNamesTheTextStaysAsItIs) {
  // Neither the three-letter name nor the empty one is searched for. The untouched CR LF shows
  // that the text then skips the line handling, which would have turned it into LF.
  const std::vector<std::string> short_names{"abc", ""};
  auto g = guard_reply("x abc.\r\ny", {}, short_names);
  EXPECT_EQ(g.content, "x abc.\r\ny");
}

TEST(GuardReply, UnsupportedNumbers) {
  struct Case {
    const char* reply;
    const char* evidence;
    std::vector<std::string> unmatched;
  };
  // A percentage also matches a fraction times 100 or the rest to 100: 54.8% is backed by 45.2.
  // Whole percentages allow a distance of 0.5, those with decimals 0.05, so 45.25% passes against
  // 45.2 and 45.26% does not. For 12,000 the allowance is 0.5% of the evidence value: 60.3 for
  // 12060, enough for the distance of 60, but 59.7 for 11940, too little. Plain figures below
  // 1,000, such as 350, are not reported.
  const Case cases[] = {
      {"45% of events", "fraction 0.452", {}},
      {"54.8% are negative", "45.2%", {}},
      {"45.3% of events", "45.2", {"45.3%"}},
      {"45% of events", "45.4", {}},
      {"45% of events", "44.5", {}},
      {"45.25% of events", "45.2", {}},
      {"45.26% of events", "45.2", {"45.26%"}},
      {"0.5% of events", "0.54", {}},
      {"0.5% of events", "0.56", {"0.5%"}},
      {"4.5% of events", "0.045", {}},
      {"100% of events", "0", {}},
      {"-12% change", "12", {}},
      {"12,000 events", "12043", {}},
      {"12,000 events", "11900", {"12,000"}},
      {"12,000 events", "12060", {}},
      {"12,000 events", "11940", {"12,000"}},  // relative to the computed value
      {"12,345 events", "12345.4", {}},
      {"12,345 events", "12346", {"12,345"}},
      {"1,500 events", "1500.5", {"1,500"}},
      {"350 events and 3.5 and 999", "", {}},
      {"1,000.0 events", "", {}},
      {"In 2024 we saw 2024 again", "", {"2024"}},
      {"45% and 45 % and 45%", "", {"45%", "45 %"}},
      {"7% of 12,000, 12.5% of 1,200", "no numbers here", {"7%", "12,000", "12.5%", "1,200"}},
      {"CD45 and FL1-A at 10x, 1e6 and 10\u00B5L", "", {}},
      {"1,23 and 2024-05-01", "", {"2024"}},
      {"\uFF14\uFF15\uFF0E\uFF12\uFF05", "45.2", {}},
      {"\uFF14\uFF15\uFF0E\uFF12\uFF05", "", {"\uFF14\uFF15\uFF0E\uFF12\uFF05"}},
      {"\u30EA\u30F3\u30D1\u7403\u306F\uFF14\uFF15\uFF0E\uFF13\uFF05\u3067\u3059",
       "45.2",
       {"\uFF14\uFF15\uFF0E\uFF13\uFF05"}},
      {"I called get_statistics and saw 99.9%.\nOK", "", {}},  // removed sentences are not checked
  };
  for (const auto& c : cases) {
    // Repeats are reported once, judged by their raw text, so 45% and 45 % are two entries.
    EXPECT_EQ(guard(c.reply, {c.evidence}).unmatched_numbers, c.unmatched) << c.reply << " | " << c.evidence;
  }
  // Every evidence text counts, in any order.
  auto a = guard("12,345 and 45.3%", {"x 12345", "y 45.3"});
  auto b = guard("12,345 and 45.3%", {"y 45.3", "x 12345"});
  EXPECT_TRUE(a.unmatched_numbers.empty());
  // Compares the whole result, so the order of the evidence may not affect the content either.
  EXPECT_EQ(a, b);
  // A 400-digit figure is reported, whatever the evidence.
  std::string big(400, '9');
  EXPECT_EQ(guard(big + " cells", {big}).unmatched_numbers, std::vector<std::string>{big});
}

// The binary searches give exactly what comparing with every value gives,
// also at the edges of every window.
TEST(NumberEvidence, SameAnswersAsComparingEveryValue) {
  std::mt19937_64 rng(20261219);
  // Gives a number from 0 to n - 1; n must be positive.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
  // Rounds to the given number of decimals. The largest value made below is 13060 with four
  // decimals, far within the buffer.
  auto written = [&](double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return std::string(buf);
  };
  for (int round = 0; round < 40; ++round) {
    std::string evidence;
    for (int i = 0; i < 200; ++i) {
      double base = std::vector<double>{45.2, 0.452, 54.8, 12000, 12060, 11940, 1500, 100, 0}[pick(9)];
      // The shift is up to 1000 in size, scaled down by as much as 10,000, so values fall both
      // well outside and right at the edge of a tolerance window.
      double off = (pick(2001) - 1000) * std::pow(10.0, -pick(5));
      // The absolute value avoids a minus sign, and the trailing space keeps neighbouring figures
      // apart.
      evidence += written(std::abs(base + off), pick(5)) + (pick(3) == 0 ? "% " : " ");
    }
    NumberEvidence ev(std::vector<std::string_view>{evidence});
    std::string reply;
    for (int i = 0; i < 300; ++i) {
      double base = std::vector<double>{45, 45.2, 54.8, 12000, 1500, 100, 0.5, 2000, 99.95}[pick(9)];
      double off = (pick(201) - 100) * std::pow(10.0, -pick(4));
      reply += written(std::abs(base + off), pick(3)) + (pick(2) == 0 ? "% " : " ");
    }
    NumberScanner scanner(reply);
    NumberSpan n;
    int checked = 0;
    while (scanner.next(n)) {
      // The slow comparison over the same values serves as the reference, so the test checks the
      // search and not the tolerance rule itself.
      ASSERT_EQ(ev.supports(n), detail::supported_by_any(n, ev.values())) << n.raw << " in round " << round;
      ++checked;
    }
    // Without this a scanner that found nothing would let the round pass with no comparison made.
    ASSERT_GT(checked, 100);
  }
}

}  // namespace
}  // namespace qv::ai
