// What fresh column memory costs on this machine: a 1,000,000 × 30 file's
// event columns (240 MB of doubles, made as a read makes them) written once
// by every processor and freed, either made again at once or after a pause.
// Where the kernel hands freed memory back to its host after a few seconds
// (a virtual machine reporting free pages), the paused case pays for each
// page again, and that cost lands on the first plot of every file opened.
// Times are wall clock for the write, and processor_ms the processor time
// of every thread; nothing here is judged.
// Run: build/bench/fresh_columns_bench
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <thread>

#include "core/column_memory.hpp"
#include "core/parallel.hpp"

namespace {

constexpr std::size_t kRows = 1'000'000, kCols = 30;

void write_fresh_columns() {
  auto cols = qv::make_column_vectors(kRows, kCols);
  qv::parallel_for(kRows, 8192, [&](std::size_t b, std::size_t e) {
    for (auto& c : cols)
      for (std::size_t r = b; r < e; ++r) c[r] = static_cast<double>(r);
  });
  benchmark::DoNotOptimize(cols.front().data());
}

// Processor time of the whole process (every thread), ms.
double process_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

void BM_FreshColumns(benchmark::State& state) {
  const auto pause = std::chrono::seconds(state.range(0));
  write_fresh_columns();  // the pages' first use since boot is not the case measured
  double spent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(pause);
    const double before = process_ms();
    state.ResumeTiming();
    write_fresh_columns();
    state.PauseTiming();
    spent += process_ms() - before;
    state.ResumeTiming();
  }
  state.counters["processor_ms"] = spent / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kRows * kCols * sizeof(double)));
}
// Seconds between freeing the columns and making them again.
BENCHMARK(BM_FreshColumns)->Arg(0)->Arg(8)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
