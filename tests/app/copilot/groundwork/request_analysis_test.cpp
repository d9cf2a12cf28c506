/*
 * Checks what is drawn from a user's latest chat messages: the numbers typed, with their
 * surrounding words and population, and flags for gating cues, mentions of the root and requests
 * to redo. Most tests pass in simple text services, so the expected values depend on the analysis
 * itself rather than on the full marker and number readers; the last test runs the defaults.
 * Numbers and root mentions come from the two newest user messages, while the cue and redo flags
 * look at the newest alone.
 */
#include "app/copilot/groundwork/request_analysis.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "core/text/decimal.hpp"

namespace qv::ai {
namespace {

ChatMessage msg(ChatRole role, std::string text) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(text);
  return m;
}

// Numbers as ASCII digit runs not glued to a letter, each read one way; tokens the words
// that begin with "cd".
RequestTextServices simple_services() {
  RequestTextServices s;
  s.name_tokens = [](std::string_view text) {
    std::vector<std::string> out;
    // The words arrive in lower case, which is why the lower-case prefix also finds "CD4".
    for (const std::string& w : detail::request_words(text)) {
      if (w.starts_with("cd")) out.push_back(w);
    }
    return out;
  };
  s.extract_numbers = [](std::string_view text) {
    std::vector<WrittenNumber> out;
    std::size_t i = 0;
    while (i < text.size()) {
      // The digit in "CD4" follows a letter, so its whole run is skipped below; otherwise each
      // marker name would add a number. The cast is needed because isalpha is undefined for
      // negative char values, which UTF-8 bytes can be.
      const bool after_letter = i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]));
      if (text[i] >= '0' && text[i] <= '9' && !after_letter) {
        std::size_t j = i;
        while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.')) ++j;
        out.push_back(WrittenNumber{{*parse_decimal(text.substr(i, j - i))}});
        i = j;
      } else if (text[i] >= '0' && text[i] <= '9') {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
      } else {
        ++i;
      }
    }
    return out;
  };
  s.has_gating_cues = [](std::string_view text) { return text.find("gate") != std::string_view::npos; };
  return s;
}

TEST(RequestAnalysis, SentencesEndAtTheirMarksButNotInsideNumbersOrWords) {
  using V = std::vector<std::string>;
  // A comma ends a sentence when a blank follows it, and that blank stays at the head of the next
  // one. In "2,5" a digit follows, so the number remains whole.
  EXPECT_EQ(detail::request_sentences("Gate CD4, then CD8."), (V{"Gate CD4", " then CD8"}));
  EXPECT_EQ(detail::request_sentences("a,b 1.5 and 2,5"), (V{"a,b 1.5 and 2,5"}));
  EXPECT_EQ(detail::request_sentences("one!two;three?four\nfive。six"),
            (V{"one", "two", "three", "four", "five", "six"}));
  EXPECT_EQ(detail::request_sentences("end.\u00a0next"), (V{"end", "\u00a0next"}));  // Unicode white space
  // A full stop needs white space or the end of the text after it, so these two stay as text. Each
  // "!" and the line break end a sentence by themselves, and the empty pieces between them are
  // dropped.
  EXPECT_EQ(detail::request_sentences("..!!\n"), (V{".."}));
  EXPECT_EQ(detail::request_words("CD4-High T-Zellen², über 5%"),
            (std::vector<std::string>{"cd4-high", "t-zellen²", "über", "5"}));
}

TEST(RequestAnalysis, NumbersOfTheTwoNewestUserMessagesNewestFirst) {
  const std::vector<ChatMessage> messages{
      msg(ChatRole::User, "Use 111 here."),  // third newest user message: not read
      msg(ChatRole::User, "Set CD3 above 200"),
      msg(ChatRole::Assistant, "Sure, 300?"),
      msg(ChatRole::User, "No, CD4 at 1.5, and CD4 CD8 at 7"),
  };
  RequestAnalysis a;
  analyze_recent_requests(messages, a, simple_services());
  // Messages run newest first, but numbers within one message keep their text order. The words
  // come from the number's own sentence, where "1.5" splits into "1" and "5". The sentence with 7
  // holds two tokens, CD4 and CD8, so no single population can be given.
  const std::vector<TypedNumber> expected{
      {{"cd4", "at", "1", "5"}, "cd4", 1.5},
      {{"and", "cd4", "cd8", "at", "7"}, std::nullopt, 7},
      {{"set", "cd3", "above", "200"}, "cd3", 200},
  };
  EXPECT_EQ(a.typed_numbers, expected);
  EXPECT_FALSE(a.has_cues);  // the newest message names no gate
}

TEST(RequestAnalysis, FlagsRootCuesAndRedo) {
  struct Case {
    std::vector<std::string> users;  // oldest first
    bool root, cues, redo;
  };
  const std::vector<Case> cases{
      {{}, false, false, false},
      {{"Put it at the TOP LEVEL please"}, true, false, false},
      {{"ungated events", "thanks"}, true, false, false},  // root from the older message too
      {{"tighten the gate"}, false, true, true},
      {{"I redone it"}, false, false, false},  // redo is 4 bytes: no prefix match
      {{"the gate I replaced"}, false, true, true},
      {{"Redo the gate", "ok now"}, false, false, false},  // redo only counts in the newest
      {{"ゲートをやり直してください"}, false, false, true},
      {{"다 시 해줘"}, false, false, true},  // blanks removed before the fragment test
      {{"Bitte nochmal"}, false, false, true},
  };
  for (const Case& c : cases) {
    std::vector<ChatMessage> messages;
    for (const auto& u : c.users) {
      messages.push_back(msg(ChatRole::User, u));
      // The reply contains "gate", which the stub takes as a cue, so reading assistant messages by
      // mistake would turn the cue flag on in cases that expect it off.
      messages.push_back(msg(ChatRole::Assistant, "Done, the gate is at the root level."));
    }
    RequestAnalysis a;
    analyze_recent_requests(messages, a, simple_services());
    // back() on an empty vector is undefined, so the case without messages needs its own label.
    const std::string trace = c.users.empty() ? std::string("(none)") : c.users.back();
    EXPECT_EQ(a.names_root, c.root) << trace;
    EXPECT_EQ(a.has_cues, c.cues) << trace;
    EXPECT_EQ(a.asks_redo, c.redo) << trace;
    EXPECT_TRUE(a.typed_numbers.empty()) << trace;
  }
}

TEST(RequestAnalysis, DefaultServicesGiveMarkerTokensAndGatingCues) {
  RequestAnalysis a;
  // The 3 in "CD3+" belongs to the marker, so the default number reader must not report it.
  analyze_recent_requests({msg(ChatRole::User, "Gate the CD3+ T cells")}, a);
  EXPECT_TRUE(a.has_cues);
  EXPECT_TRUE(a.typed_numbers.empty());
  std::vector<std::string> tokens = default_request_text_services().name_tokens("CD3+ CD19- cells");
  // The tokens come back in byte order, not text order: "CD19-" precedes "CD3+" because '1' sorts
  // before '3'.
  EXPECT_EQ(tokens, (std::vector<std::string>{"CD19-", "CD3+"}));

  RequestAnalysis cut;
  // One written number gives an entry for each way of reading it, 1200 before 1.2. Both share the
  // same words, and the bare "CD4" is reported as the population "CD4+".
  analyze_recent_requests({msg(ChatRole::User, "cut CD4 at 1,200")}, cut);
  ASSERT_EQ(cut.typed_numbers.size(), 2u);  // thousands comma or decimal comma
  EXPECT_EQ(cut.typed_numbers[0].value, 1200);
  EXPECT_EQ(cut.typed_numbers[1].value, 1.2);
  EXPECT_EQ(cut.typed_numbers[0].population, "CD4+");
  EXPECT_EQ(cut.typed_numbers[0].words, (std::vector<std::string>{"cut", "cd4", "at", "1", "200"}));
}

}  // namespace
}  // namespace qv::ai
