// Label files of 1,000,000 rows and 10 columns: preview and import through
// the dispatcher, with the bytes each call holds at its peak; snapshot and
// restore of a 1,000,000-event set.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>

#include "app/session/label_store.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

// Counting allocator: live heap bytes and their high-water mark, so each
// call's peak is its own and not whatever the process reached before.
namespace {
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

// Asks for at least one byte, because operator new must return a real pointer even for size zero,
// while malloc(0) may return null.
void* counted(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  // Counts the block's usable size, not the requested one, because the release has only the
  // pointer to go by and must subtract the same amount. fetch_add returns the total before the
  // addition, so the size is added again to get the new one.
  std::int64_t now = g_live.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                     static_cast<std::int64_t>(malloc_usable_size(p));
  std::int64_t peak = g_peak.load();
  // A failed exchange reloads the peak, so the loop ends once this thread has stored its total or
  // another has stored one at least as high.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}
void uncounted(void* p) {
  if (!p) return;
  // The size must be read before the block is freed.
  g_live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

// These replace the global operators for the whole program, so every new and delete pair must go
// through the same two functions. Memory taken straight from malloc stays out of the counts.
void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

constexpr int kEvents = 1'000'000;

struct Fixture {
  qv::test::TempDir dir;
  std::string fcs, labels;
  double label_mb = 0;
  Fixture() {
    qv::test::FcsSpec spec;
    spec.params = {qv::test::FcsWriterParam("FSC-A")};
    spec.events.assign(kEvents, {1.0});
    fcs = qv::test::write_fcs(dir / "big.fcs", spec).string();
    labels = (dir / "labels.csv").string();
    {
      // The enclosing block closes the stream, so all rows are on disk before the size is read
      // below.
      std::ofstream out(labels);
      // The last name holds a comma inside quotes: the header has ten columns, but splitting at
      // every comma would give eleven.
      out << "event,cluster,score,fsc,ssc,cd3,cd4,cd8,cd19,\"time, s\"\n";
      std::mt19937 rng(7);
      for (int i = 0; i < kEvents; ++i) {
        out << i << ",cluster_" << rng() % 12;
        for (int c = 0; c < 8; ++c) out << "," << (rng() % 100000) / 10.0;
        out << "\n";
      }
    }
    label_mb = std::filesystem::file_size(labels) / 1048576.0;
    // The event file is cached before anything is measured.
    (void)qv::test::call_command("preview_label_file",
                                 {{"request", {{"fcsPath", fcs}, {"labelPath", labels}, {"hasHeader", true}}}});
  }
};

Fixture& fixture() {
  // Built on first use and shared by the benchmarks, so the files are written once and the folder
  // lasts until the program ends.
  static Fixture f;
  return f;
}

void check(const qv::CallResult& r, benchmark::State& state) {
  if (!r.ok) state.SkipWithError(r.error.c_str());
}

void report_peak(benchmark::State& state, std::int64_t base, double file_mb) {
  // Only the rise above the starting level counts: a base of 300 MB and a peak of 340 MB report 40
  // MB.
  double mb = (g_peak.load() - base) / 1048576.0;
  state.counters["peak_MB"] = mb;
  state.counters["peak_per_file_size"] = mb / file_mb;
}

void BM_PreviewLabelFile(benchmark::State& state) {
  auto& f = fixture();
  std::int64_t base = g_live.load();
  // Lowers the mark to the present level, so an earlier benchmark's higher peak cannot show up in
  // this one.
  g_peak.store(base);
  for (auto _ : state) {
    check(qv::test::call_command("preview_label_file",
                                 {{"request", {{"fcsPath", f.fcs}, {"labelPath", f.labels}, {"hasHeader", true}}}}),
          state);
  }
  report_peak(state, base, f.label_mb);
}
BENCHMARK(BM_PreviewLabelFile)->Unit(benchmark::kMillisecond);

void BM_ImportLabelColumn(benchmark::State& state) {
  auto& f = fixture();
  std::int64_t base = g_live.load();
  g_peak.store(base);
  for (auto _ : state) {
    check(qv::test::call_command("import_label_column", {{"request", qv::Json::array({f.fcs, f.labels, true, 1})}}),
          state);
  }
  report_peak(state, base, f.label_mb);
}
BENCHMARK(BM_ImportLabelColumn)->Unit(benchmark::kMillisecond);

void BM_SnapshotAndRestore(benchmark::State& state) {
  auto& f = fixture();
  // Imports its own set before the timed loop, so there is one to snapshot even when a filter runs
  // this benchmark alone.
  check(qv::test::call_command("import_label_column", {{"request", qv::Json::array({f.fcs, f.labels, true, 1})}}),
        state);
  for (auto _ : state) {
    auto snaps = qv::test::call_command("snapshot_label_sets", qv::Json::object());
    check(snaps, state);
    check(qv::test::call_command("restore_label_sets", {{"fcsPath", f.fcs}, {"snapshots", snaps.value}}), state);
  }
}
BENCHMARK(BM_SnapshotAndRestore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
