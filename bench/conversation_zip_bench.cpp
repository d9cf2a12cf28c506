// Conversation export archive: 64 MiB of contents (the largest export
// accepted) as conversation text, a transcript and 200 SVG figures, built in
// memory and written through write_conversation_zip (checks, secret
// replacement with a key held, the temporary file and its rename). Goal:
// under 2 s for the whole command.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/copilot/conversation_export.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace {

using qv::ai::ZipEntry;

// Text like an export's: JSON lines of messages and tool results with numbers.
std::string conversation_text(std::size_t bytes, unsigned seed) {
  static const char* words[] = {
      "gate",  "CD3",       "lymphocytes", "percent",     "events",     "singlets", "FSC-A",
      "SSC-A", "threshold", "median",      "\"result\":", "{\"name\":", "placed",   "<folder>/file-1.fcs"};
  std::string s;
  s.reserve(bytes);
  unsigned x = seed;
  while (s.size() < bytes) {
    x = x * 1664525u + 1013904223u;
    s += words[(x >> 16) % 14];
    s += ' ';
    s += std::to_string((x >> 8) % 100000);
    s += (x & 15) == 0 ? "\n" : ", ";
  }
  s.resize(bytes);
  return s;
}

std::vector<ZipEntry> largest_export() {
  const std::size_t total = qv::ai::kMaxExportContentBytes;
  const std::size_t figure = 64 * 1024;
  std::vector<ZipEntry> e;
  e.push_back({"conversation.json", conversation_text(total / 2, 1)});
  e.push_back({"transcript.md", conversation_text(total / 2 - 200 * figure, 2)});
  for (int i = 1; i <= 200; ++i)
    e.push_back({"figures/figure-" + std::to_string(i) + ".svg", conversation_text(figure, 100 + i)});
  return e;
}

void BM_BuildArchive(benchmark::State& state) {
  const auto entries = largest_export();
  for (auto _ : state) {
    auto bytes = qv::ai::build_conversation_zip(entries);
    benchmark::DoNotOptimize(bytes.data());
    state.counters["archive_MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * qv::ai::kMaxExportContentBytes);
}
BENCHMARK(BM_BuildArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_WriteConversationZip(benchmark::State& state) {
  qv::test::SettingsScope scope(qv::test::with_providers(
      {qv::test::provider_config(qv::ai::ProviderType::Managed, std::string("qv-managed-0123456789abcdef"))}));
  const auto entries = largest_export();
  qv::test::TempDir dir;
  const auto path = (dir / "export.zip").string();
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = entries;  // the command takes its entries
    state.ResumeTiming();
    qv::ai::write_conversation_zip(path, std::move(copy));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * qv::ai::kMaxExportContentBytes);
}
BENCHMARK(BM_WriteConversationZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
