// Cost of the Copilot's text rules: the intent word rules on a long message,
// and the reply guard on a long answer against a megabyte of evidence (at
// three reply lengths, to show it grows linearly).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/ai/intent/intent_rules.hpp"
#include "core/ai/guard/number_evidence.hpp"
#include "app/copilot/groundwork/tool_table.hpp"
#include "core/ai/guard/reply_guard.hpp"

namespace {

using qv::ai::ChatMessage;
using qv::ai::ChatRole;

ChatMessage msg(ChatRole role, std::string text) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(text);
  return m;
}

// Appends whole copies until the text is long enough, then cuts it to exactly the requested
// length, so the inputs compare at equal size. The piece must not be empty, or the loop would
// never end.
std::string repeat_to(const std::string& piece, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += piece;
  // The cut counts bytes, not characters. The emoji piece is 9 bytes in UTF-8, so 222 copies give
  // 1998 and the last 2 bytes are half of a four-byte character.
  out.resize(bytes);
  return out;
}

void rules(benchmark::State& state, const char* piece) {
  // Built once, outside the timed loop. The question is added after the cut, so it always ends the
  // assistant's turn whole.
  std::vector<ChatMessage> m{
      msg(ChatRole::Assistant, repeat_to("The CD4+ gate holds 12,345 events. ", 2000) + "Shall I gate the B cells?"),
      msg(ChatRole::User, repeat_to(piece, 2000))};
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::classify_by_rules(m));
}
BENCHMARK_CAPTURE(rules, english, "please gate the lymphocytes on FSC-A against SSC-A and then ")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rules, japanese,
                  "\u30EA\u30F3\u30D1\u7403\u3092\u30B2\u30FC\u30C8\u3057\u3066\u304F\u3060\u3055\u3044\u3002")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rules, emoji, "\U0001F44D\U0001F389 ")->Unit(benchmark::kMicrosecond);

// The table calls this macro once per tool: the first argument becomes a string, the other columns
// are dropped, and the trailing comma separates the list entries.
#define QV_TOOL_NAME(name, ...) #name,
const std::vector<std::string> kToolNames{QV_COPILOT_TOOL_TABLE(QV_TOOL_NAME)};
#undef QV_TOOL_NAME

// Tool results as the statistics tools write them.
std::string evidence_text(std::size_t bytes) {
  // A fixed seed gives the same evidence on every call, so the benchmarks that use it in one build
  // read identical text.
  std::mt19937_64 rng(7);
  std::string out;
  char line[160];
  while (out.size() < bytes) {
    // The longest possible line is 79 characters, well within the buffer. A cut line would lose
    // its newline and run into the next one.
    std::snprintf(line, sizeof line, "Gate P%u (parent P%u): %llu events, %.2f%% of parent, median FSC-A %.1f\n",
                  static_cast<unsigned>(rng() % 90), static_cast<unsigned>(rng() % 90),
                  static_cast<unsigned long long>(rng() % 2'000'000), (rng() % 10000) / 100.0,
                  (rng() % 2'621'440) / 10.0);
    out += line;
  }
  return out;
}

std::string reply_text(std::size_t bytes) {
  // A different seed from the evidence, so the reply's counts are drawn independently and the
  // guard has numbers to look for that may not be there.
  std::mt19937_64 rng(11);
  std::string out;
  char line[200];
  while (out.size() < bytes) {
    std::snprintf(line, sizeof line,
                  "- The CD%u+ population holds %llu events (%.1f%% of its parent). I checked it with "
                  "get_statistics.\n",
                  static_cast<unsigned>(rng() % 60), static_cast<unsigned long long>(rng() % 2'000'000),
                  (rng() % 1000) / 10.0);
    out += line;
  }
  return out;
}

void guard(benchmark::State& state) {
  const std::string evidence = evidence_text(1 << 20);
  const std::string reply = reply_text(static_cast<std::size_t>(state.range(0)));
  // The view points into the evidence string, which must outlive the loop.
  std::vector<std::string_view> ev{evidence};
  std::size_t unmatched = 0;
  for (auto _ : state) {
    auto g = qv::ai::guard_reply(reply, ev, kToolNames);
    // Overwritten each round. The inputs never change, so the last round's count stands for all.
    unmatched = g.unmatched_numbers.size();
    benchmark::DoNotOptimize(g);
  }
  state.counters["unmatched"] = static_cast<double>(unmatched);
}
BENCHMARK(guard)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// The part of the guard that does not depend on the reply: reading and
// sorting the evidence.
void evidence_only(benchmark::State& state) {
  const std::string evidence = evidence_text(1 << 20);
  std::vector<std::string_view> ev{evidence};
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::NumberEvidence(ev));
}
BENCHMARK(evidence_only)->Unit(benchmark::kMillisecond);

void evidence_scan(benchmark::State& state) {
  const std::string evidence = evidence_text(1 << 20);
  std::size_t n = 0;
  for (auto _ : state) {
    qv::ai::NumberScanner scanner(evidence);
    qv::ai::NumberSpan span;
    // Reset each round, so the counter reports the numbers in one scan and not a sum over all
    // rounds.
    n = 0;
    while (scanner.next(span)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.counters["numbers"] = static_cast<double>(n);
}
BENCHMARK(evidence_scan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
