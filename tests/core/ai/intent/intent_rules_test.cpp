#include "core/ai/intent/intent_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ai/intent/intent_words.hpp"

namespace qv::ai {
namespace {

ChatMessage msg(ChatRole role, std::string text) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(text);
  return m;
}

// The conversation: an optional previous assistant message, then the user's.
std::vector<ChatMessage> after(const char* assistant, const char* user) {
  std::vector<ChatMessage> m;
  if (assistant) m.push_back(msg(ChatRole::Assistant, assistant));
  m.push_back(msg(ChatRole::User, user));
  return m;
}

const char* name_of(std::optional<IntentKind> k) { return k ? intent_kind_name(*k) : "none"; }

constexpr const char* kOffer = "Would you like me to gate the CD4+ T cells?";
constexpr const char* kNoOffer = "Here are the gates of this file.";

TEST(IntentRules, SampleMessages) {
  struct Case {
    const char* assistant;  // null: none
    const char* user;
    const char* expected;  // "chat", "action" or "none"
  };
  const Case cases[] = {
      // Empty and blank messages are chat.
      {nullptr, "", "chat"},
      {kOffer, " \n\t\u3000", "chat"},
      // Declines come before the offer test.
      {"Shall I gate the B cells?", "No thanks", "chat"},
      {kOffer, "No, I\u2019m good", "chat"},
      {kOffer, "'no'", "chat"},
      {kOffer, "Nein, danke.", "chat"},
      {kOffer, "not now", "chat"},
      {kOffer, "I'm good", "none"},  // no core word of the declines
      {kOffer, "不用了，谢谢", "chat"},
      {kOffer, "いいえ、結構です。", "chat"},
      {kOffer, "아니요", "chat"},
      {kOffer, "谢谢", "none"},  // a phrase of the declines, but no decline opening
      {kOffer, "大丈夫です", "none"},
      {kOffer, "괜찮아요", "none"},
      // Answers to an offer.
      {kOffer, "Yes please", "action"},
      {kOffer, "What are CD4 cells?", "none"},
      {"Do you want me to continue?**", "Go ahead", "action"},
      {"Shall I gate the B cells?**", "sure", "action"},
      {"Would you like me to proceed?\")", "ok", "action"},
      {"B細胞をゲートしましょうか？", "はい、お願いします！", "action"},
      {"要我继续吗？", "好的", "action"},
      {"계속할까요?", "네", "action"},
      {kOffer, "Let\u2019s go", "action"},
      {kOffer, "yes yes yes yes yes yes yes yes", "action"},
      {kOffer, "yes yes yes yes yes yes yes yes yes", "none"},  // nine words
      {kOffer, "thanks", "none"},
      {kOffer, "Got it", "none"},
      {kOffer, "\U0001F44D", "none"},
      {kOffer, "?!", "none"},
      {"Here are the results.\nShould I also gate the monocytes?", "yes", "action"},
      {"Soll ich die T-Zellen gaten?", "ja", "action"},
      {"¿Quieres que cree la compuerta?", "sí", "action"},
      // The offer must stand in the last sentence before the final "?".
      {"Shall I gate it? Here are the stats. Anything else?", "yes", "none"},
      {"Shall I gate it. Here are the stats", "yes", "none"},
      {"What else?", "ok", "none"},
      // Stop notices count as offers.
      {"I stopped after proposing gates that were already awaiting your approval 3 times in a row.", "go on", "action"},
      {"The Quarivent gating model (PX-9) has run. Ask me for the next population.", "continue", "action"},
      // The first message of a conversation.
      {nullptr, "yes", "chat"},
      {nullptr, "ok!!!", "chat"},
      {nullptr, "go ahead", "none"},
      {nullptr, "はい", "none"},  // a CJK affirmation is no small talk
      // Greetings, thanks, acknowledgements.
      {kNoOffer, "ok", "none"},
      {kNoOffer, "ok thanks", "chat"},
      {kNoOffer, "Thank you so much!", "chat"},
      {kNoOffer, "Guten Morgen", "chat"},
      {kNoOffer, "dziękuję bardzo", "chat"},
      {kNoOffer, "谢谢", "chat"},
      {kNoOffer, "谢谢你", "chat"},
      {kNoOffer, "你好谢谢", "chat"},
      {kNoOffer, "谢谢你好", "none"},  // greedy: 谢谢你 then 好, no backtracking to 谢谢 + 你好
      {kNoOffer, "ありがとうございます！", "chat"},
      {kNoOffer, "thanks, now the B cells", "none"},
      {kNoOffer, "What is FSC?", "none"},
      {kNoOffer, "ok 谢谢", "none"},  // mixed scripts fit neither test
      // Only punctuation, symbols and emoji.
      {nullptr, "\U0001F44D", "chat"},
      {nullptr, "?!", "chat"},
      {kNoOffer, "\U0001F389\U0001F389 \u2026", "chat"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(name_of(classify_by_rules(after(c.assistant, c.user))), c.expected)
        << "assistant: " << (c.assistant ? c.assistant : "(none)") << "\nuser: " << c.user;
  }
}

TEST(IntentRules, MessageSelection) {
  // No user message: no verdict.
  EXPECT_FALSE(classify_by_rules({msg(ChatRole::Assistant, "Shall I?")}));
  EXPECT_FALSE(classify_by_rules({}));
  // The last user message counts; a blank assistant message in between is
  // passed over for the one before it.
  std::vector<ChatMessage> m{msg(ChatRole::User, "gate the T cells"), msg(ChatRole::Assistant, kOffer),
                             msg(ChatRole::Tool, "result"), msg(ChatRole::Assistant, "  \n"),
                             msg(ChatRole::User, "yes")};
  EXPECT_EQ(previous_assistant_index(m, 4), 1u);
  EXPECT_EQ(classify_by_rules(m), IntentKind::Action);
  // An assistant message after the user's is not the previous one.
  std::vector<ChatMessage> later{msg(ChatRole::User, "yes"), msg(ChatRole::Assistant, kOffer)};
  EXPECT_FALSE(previous_assistant_index(later, 0));
  EXPECT_EQ(classify_by_rules(later), IntentKind::Chat);
}

TEST(IntentRules, WordTest) {
  namespace w = intent_words;
  struct Case {
    const char* text;
    bool greeting;
    bool go_ahead;
  };
  const Case cases[] = {
      {"Hello", true, false},
      {"HELLO THERE!", true, false},
      {"there", false, false},  // no core word
      {"ok", false, false},
      {"Let\u2019s continue", false, true},
      {"lets go", false, true},
      {"'''", false, false},  // apostrophes only: no word
      {"good morning, thanks a lot ... cheers", true, false},
      {"hi hi hi hi hi hi hi hi", true, false},
      {"hi hi hi hi hi hi hi hi hi", false, false},
      {"Schön, vielen Dank", true, false},
      {"DZIĘKUJĘ", true, false},      // full lower-case mapping
      {"hello\u00B9", false, false},  // U+00B9 is numeric: one word "hello¹"
      {"hello\u00A9", true, false},   // U+00A9 separates
      {"go_ahead", false, true},      // "_" separates
  };
  for (const auto& c : cases) {
    EXPECT_EQ(all_words_in_vocabulary(c.text, w::kGreetingWords, w::kGreetingCore), c.greeting) << c.text;
    EXPECT_EQ(all_words_in_vocabulary(c.text, w::kGoAheadWords, w::kGoAheadCore), c.go_ahead) << c.text;
  }
}

TEST(IntentRules, PhraseSequenceTest) {
  namespace w = intent_words;
  struct Case {
    const char* text;
    bool affirmation;
  };
  const Case cases[] = {
      {"はい、お願いします！", true},
      {"お願いします", true},  // the longer phrase first, not お願い + します
      {"はいはい", true},
      {"はい ok", false},  // an ASCII letter
      {"はい1", false},
      {"", false},
      {"、！？", false},  // nothing left
      {"好的好", true},
      {"是的吗", false},
      {"ＯＫ", false},  // full-width letters are no phrase
  };
  for (const auto& c : cases) EXPECT_EQ(is_phrase_sequence(c.text, w::kCjkAffirmations), c.affirmation) << c.text;
  // Longest first, and no backtracking once a phrase is taken.
  const std::string_view phrases[] = {"あい", "あいう", "うえお"};
  const std::string_view without_longest[] = {"あい", "うえお"};
  EXPECT_TRUE(is_phrase_sequence("あいうえお", without_longest));
  EXPECT_TRUE(is_phrase_sequence("あいう", phrases));
  EXPECT_TRUE(is_phrase_sequence("あいあいう", phrases));
  EXPECT_FALSE(is_phrase_sequence("あいうえお", phrases));  // あいう, then えお fits nothing
}

TEST(IntentRules, OfferPreparation) {
  struct Case {
    const char* text;
    bool offer;
  };
  const Case cases[] = {
      {"Shall I gate the B cells?", true},
      {"  Shall I gate the B cells?  \n", true},
      {"**Shall I gate the B cells?**", true},
      {"Shall I gate the B cells?_`]) \" ", true},
      {"Shall I gate the B cells? Thanks.", false},
      {"SHALL I gate them？", true},
      {"Gate done.\nshould we export it?", true},
      {"Should I? No.\nWhat next?", false},
      {"i stopped because the marker channels are missing", true},
      {"I STOPPED RATHER THAN guessing", true},
      {"Anything else?", false},
      {"Debo crear la puerta?", true},
      {"Debocrear?", false},  // "debo " ends in a space
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(detail::is_offer(c.text), c.offer) << c.text;
}

}  // namespace
}  // namespace qv::ai
