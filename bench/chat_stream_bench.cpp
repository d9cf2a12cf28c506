// The streamed-reply readers: the event-stream reader alone and with the
// Chat Completions reader over a long reply cut into pieces of many sizes
// (throughput must not depend on the cut: no buffer rescans), one event that
// arrives in small pieces, and the time from a network piece to its chunk.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ai/stream/event_stream.hpp"
#include "core/ai/stream/stream_readers.hpp"

namespace {

using namespace qv::ai;

// About 8 MB of Chat Completions chunks with "\r\n" line ends and multi-byte text.
const std::string& long_reply() {
  static const std::string s = [] {
    std::string out;
    const std::string piece =
        "data: "
        "{\"id\":\"chatcmpl-1\",\"object\":\"chat.completion.chunk\",\"model\":\"gpt-5.5\",\"choices\":[{\"index\":0,"
        "\"delta\":{\"content\":\"CD4\u207a T cells \u2014 gated \\ud83e\\uddea and "
        "counted\"},\"finish_reason\":null}]}\r\n\r\n";
    while (out.size() < (8u << 20)) out += piece;
    out += "data: [DONE]\r\n\r\n";
    return out;
  }();
  return s;
}

void feed_in_pieces(benchmark::State& state, bool parse) {
  const std::string& text = long_reply();
  const std::size_t piece = static_cast<std::size_t>(state.range(0));
  std::size_t chunks = 0;
  for (auto _ : state) {
    if (parse) {
      ReplyStream s(std::make_unique<ChatCompletionsStreamReader>());
      auto emit = [&](const StreamChunk&) { ++chunks; };
      for (std::size_t i = 0; i < text.size(); i += piece) s.feed(std::string_view(text).substr(i, piece), emit);
      s.finish(emit);
    } else {
      EventStreamReader r(EventStreamReader::Mode::Events);
      auto on = [&](std::span<const std::string_view> lines) {
        chunks += lines.size();
        return true;
      };
      for (std::size_t i = 0; i < text.size(); i += piece) r.feed(std::string_view(text).substr(i, piece), on);
    }
  }
  benchmark::DoNotOptimize(chunks);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_EventStreamReader(benchmark::State& state) { feed_in_pieces(state, false); }
BENCHMARK(BM_EventStreamReader)->Arg(1)->Arg(64)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_ChatCompletionsStream(benchmark::State& state) { feed_in_pieces(state, true); }
BENCHMARK(BM_ChatCompletionsStream)->Arg(64)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

// One 8 MiB event in 4 KiB pieces: linear, the reader never rescans what it holds.
void BM_OneLongEvent(benchmark::State& state) {
  const std::string event = "data: " + std::string(8u << 20, 'x') + "\r\n\r\n";
  std::size_t seen = 0;
  for (auto _ : state) {
    EventStreamReader r(EventStreamReader::Mode::Events);
    auto on = [&](std::span<const std::string_view> lines) {
      seen += lines[0].size();
      return true;
    };
    for (std::size_t i = 0; i < event.size(); i += 4096) r.feed(std::string_view(event).substr(i, 4096), on);
  }
  benchmark::DoNotOptimize(seen);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * event.size()));
}
BENCHMARK(BM_OneLongEvent)->Unit(benchmark::kMillisecond);

// A network piece holding one Claude text event, fed to a running stream:
// the time until its chunk is handed on.
void BM_TextPieceToChunk(benchmark::State& state) {
  const std::string piece =
      "event: content_block_delta\r\ndata: {\"type\":\"content_block_delta\",\"index\":0,\"delta\":{\"type\":"
      "\"text_delta\",\"text\":\"Lymphocytes \u2014 62.4 %\"}}\r\n\r\n";
  ReplyStream s(std::make_unique<ClaudeStreamReader>());
  std::size_t n = 0;
  auto emit = [&](const StreamChunk& c) { n += c.text.size(); };
  for (auto _ : state) s.feed(piece, emit);
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_TextPieceToChunk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
