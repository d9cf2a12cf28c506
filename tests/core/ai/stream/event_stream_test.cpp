#include "core/ai/stream/event_stream.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

using Events = std::vector<std::vector<std::string>>;

Events read_all(EventStreamReader::Mode mode, const std::vector<std::string>& pieces) {
  EventStreamReader r(mode);
  Events out;
  for (const auto& p : pieces) {
    r.feed(p, [&](std::span<const std::string_view> lines) {
      out.emplace_back(lines.begin(), lines.end());
      return true;
    });
  }
  return out;
}

// Every way of cutting the text in two, and one byte at a time.
std::vector<std::vector<std::string>> splits(const std::string& s) {
  std::vector<std::vector<std::string>> all;
  for (std::size_t k = 0; k <= s.size(); ++k) all.push_back({s.substr(0, k), s.substr(k)});
  std::vector<std::string> bytes;
  for (char c : s) bytes.emplace_back(1, c);
  all.push_back(bytes);
  return all;
}

TEST(EventStream, EveryLineEndOfTheEventStreamRuleAtEverySplit) {
  // One stream in LF, CRLF and CR forms, with characters of two to four bytes.
  const std::string lf = "event: a\ndata: µ—🧪\n\n\n\ndata: x\ndata: y\n\ndata: unfinished";
  const Events expected{{"event: a", "data: µ—🧪"}, {"data: x", "data: y"}};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string text;
    for (char c : lf) text += c == '\n' ? std::string(end) : std::string(1, c);
    for (const auto& pieces : splits(text)) {
      ASSERT_EQ(read_all(EventStreamReader::Mode::Events, pieces), expected)
          << "line end " << (end[0] == '\r' ? (end[1] ? "CRLF" : "CR") : "LF");
    }
  }
}

TEST(EventStream, LineModeHandsOverEachLineAtItsEnd) {
  const Events expected{{"data: 1"}, {""}, {"data: [DONE]"}, {""}, {""}};
  for (const auto& pieces : splits("data: 1\r\n\r\ndata: [DONE]\r\r\rtail")) {
    ASSERT_EQ(read_all(EventStreamReader::Mode::Lines, pieces), expected);
  }
}

TEST(EventStream, OnlyInvalidBytesBecomeReplacementCharacters) {
  // A lone continuation byte, a truncated sequence cut by the line end, and
  // an overlong form; the valid characters around them survive every split.
  const std::string text =
      "data: a\x80"
      "b\xE2\x82\n"
      "data: \xC0\xAF\xE2\x82\xAC\n\n";
  const Events expected{
      {"data: a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD",
       "data: \xEF\xBF\xBD\xEF\xBF\xBD\xE2\x82\xAC"}};
  for (const auto& pieces : splits(text)) ASSERT_EQ(read_all(EventStreamReader::Mode::Events, pieces), expected);
}

TEST(EventStream, StopsWhenTheHandlerSaysSoAndIgnoresLaterPieces) {
  EventStreamReader r(EventStreamReader::Mode::Events);
  int seen = 0;
  auto h = [&](std::span<const std::string_view>) { return ++seen < 2; };
  EXPECT_TRUE(r.feed("data: 1\n\n", h));
  EXPECT_FALSE(r.feed("data: 2\n\ndata: 3\n\n", h));
  EXPECT_FALSE(r.feed("data: 4\n\n", h));
  EXPECT_EQ(seen, 2);
}

TEST(EventStream, AnUnfinishedEventPastTheLimitEndsTheRead) {
  auto ok = [](std::span<const std::string_view>) { return true; };
  // Within one unfinished line, and as many finished lines without a blank one.
  for (const char* filler : {"x", "data: x\n"}) {
    EventStreamReader r(EventStreamReader::Mode::Events, 1024);
    std::string piece;
    while (piece.size() < 100) piece += filler;
    EXPECT_THROW(
        {
          for (int i = 0; i < 20; ++i) r.feed(piece, ok);
        },
        EventTooLong);
    EXPECT_LE(r.buffered(), 1024u);
  }
  // Events that end in time never accumulate.
  EventStreamReader r(EventStreamReader::Mode::Events, 1024);
  for (int i = 0; i < 10000; ++i) r.feed("data: 0123456789\r\n\r\n", ok);
  EXPECT_EQ(r.buffered(), 0u);
}

}  // namespace
}  // namespace qv::ai
