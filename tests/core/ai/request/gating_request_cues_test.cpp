/*
 * Checks two readings of a gating message: whether an intent verdict stands as a request to act,
 * and which cue labels the text carries. The first reading weighs the intent, then where the
 * verdict came from, and turns to the wording only for the assumed sources. The second returns a
 * list that is compared whole, so the order of the labels and the absence of extra ones are part
 * of the contract. Each table row is independent, and no state passes between calls.
 */
#include "core/ai/request/gating_request_cues.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

// The calls take plain numbers, so these must follow the numbering that is_gating_action_request
// uses; a mismatch would still compile and test other cases.
constexpr std::uint8_t kAction = 3;
constexpr std::uint8_t kFallback = 3, kTimedOut = 4, kSkipped = 5;

TEST(GatingActionRequest, TrustsEveryActionSourceButTheAssumedOnes) {
  // Source 1 is accepted below even with an empty text, so a false here can only come from the
  // intent.
  for (std::uint8_t intent : {0, 1, 2, 4, 5}) EXPECT_FALSE(is_gating_action_request(intent, 1, "gate CD4")) << +intent;
  // The empty text and the plain question both pass, which shows that the wording is not consulted
  // for these sources.
  for (std::uint8_t source : {0, 1, 2, 6}) {
    EXPECT_TRUE(is_gating_action_request(kAction, source, "")) << +source;
    EXPECT_TRUE(is_gating_action_request(kAction, source, "how many CD4 T cells?")) << +source;
  }
}

TEST(GatingActionRequest, AssumedActionReadsTheText) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Word position matters: "Explain how to gate CD4" is refused while "Gate CD4, then tell me how"
  // passes, and a "gate" that comes only as the twelfth word no longer counts.
  const Case cases[] = {
      {"", false},
      {"   ", false},
      {"?!", false},
      {"how many CD4 T cells?", false},
      {"¿Cómo separo los linfocitos?", false},
      {"How about gating CD4 vs CD8", true},
      {"Set up a lymphocyte gate", true},
      {"CD4 T細胞のゲートを作成してください", true},
      {"CD4はいくつですか?", false},
      {"Explain how to gate CD4", false},
      {"Gate CD4, then tell me how", true},
      {"please could you now for the whole of my sample quickly gate CD4", false},
      // A question mark with a question word anywhere; an ending particle
      // without an action word.
      {"gate CD4 or is that wrong?", false},
      {"CD4 できますか?", false},
      {"CD4 ゲートできますか?", true},  // the ending particle yields to an action word
      {"これは正しいか?", false},
      {"  ¡Erstelle ein Lymphozyten-Gate!", true},
      {"Qu'est-ce que tu vois", false},
  };
  for (const Case& c : cases)
    for (std::uint8_t source : {kFallback, kTimedOut, kSkipped})
      EXPECT_EQ(is_gating_action_request(kAction, source, c.text), c.expected) << c.text << " source " << +source;
}

TEST(GatingRequestCues, ExamplesGiveTheirCuesInOrder) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V expected;
  };
  // The labels have a fixed order, not that of the text: "CD4 vs CD8 in quadrants" names the axes
  // first but yields "quadrants" first. A number needs support: "CD4 500" and "CD4 at 50" count,
  // "CD4 50" and "1000 500" do not.
  const Case cases[] = {
      {"", {}},
      {"Gate the lymphocytes using the FMO control", {"a control"}},
      {"Gate CD4 relative to the unstained control", {"a control"}},
      {"control gate", {}},
      {"use the isotypes", {"a control"}},
      {"コントロール を 使って CD4 をゲート", {"a control"}},
      {"show CD3 on a histogram", {"a histogram"}},
      {"CD3をヒストグラムで", {"a histogram"}},
      {"CD4 vs CD8 in quadrants", {"quadrants", "its own axes"}},
      {"CD4×CD8", {"its own axes"}},
      {"FSC-A x SSC-A", {"its own axes"}},
      {"CD4 and CD8", {}},
      {"CD4 − CD8 vs CD3", {"its own axes"}},
      {"without the singlet gate", {"skipping a parent gate"}},
      {"ohne CD45", {"skipping a parent gate"}},
      {"without the nice big round singlet gate", {}},
      {"set CD4 above 1000 on my existing gates", {"its own numbers", "its existing gates"}},
      {"use my gates", {"its existing gates"}},
      {"CD4 > 500", {"its own numbers"}},
      {"CD4 500", {"its own numbers"}},
      {"CD4 at 50", {"its own numbers"}},
      {"CD4 50", {}},
      {"day 3", {}},
      {"阈值 0.5", {"its own numbers"}},
      {"500以上", {"its own numbers"}},
      {"CD4大于500", {"its own numbers"}},
      {"CD4 around 2.5e3", {"its own numbers"}},
      {"1000 500", {}},
      {"既存のゲート", {"its existing gates"}},
      {"using the FMO control, quadrants on CD4 vs CD8 without CD45, CD4 > 5 on my gates",
       {"a control", "quadrants", "its own axes", "skipping a parent gate", "its own numbers", "its existing gates"}},
  };
  for (const Case& c : cases) EXPECT_EQ(detect_gating_request_cues(c.text), c.expected) << c.text;
}

TEST(GatingRequestCues, ChannelLikeWords) {
  // "cd" needs a digit after it while "fsc" stands alone, and "xcd4" shows that the match starts
  // at the first character.
  for (const char* w : {"cd4", "cd45ra", "fsc-a", "ssc-h", "fsc"}) EXPECT_TRUE(is_channel_like_word(w)) << w;
  for (const char* w : {"cd", "cdx", "fs", "", "xcd4"}) EXPECT_FALSE(is_channel_like_word(w)) << w;
}

}  // namespace
}  // namespace qv::ai
