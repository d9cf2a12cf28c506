// The embedding commands on 1,000,000 events × 20 parameters: a repeated
// compute_embedding answered from the result cache, embedding_progress polled
// while a run goes on, and how often a 20,000-event run's sink takes the
// progress lock.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/commands/embedding/embedding_progress.hpp"
#include "app/session/file_cache.hpp"
#include "core/embedding/umap_pipeline.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

using qv::Json;

// The folder is held beside the path because the file lives in it; the path is of use only while
// dir exists.
struct BigFile {
  qv::test::TempDir dir;
  std::string path;
};

// Built on first use and never deleted, so the path stays valid until the process ends, also for a
// run on another thread. Initialisation of a function's static is thread-safe, so concurrent first
// calls still build one file.
const BigFile& big_file() {
  static const BigFile* f = [] {
    auto* b = new BigFile;
    qv::test::FcsSpec s;
    for (int p = 0; p < 20; ++p) s.params.push_back({"CD" + std::to_string(p + 1)});
    std::mt19937_64 rng(3);
    std::normal_distribution<double> n(0, 1);
    s.events.resize(1000000, std::vector<double>(20));
    // Events fall into four groups by e % 4, with channel centres 100 apart and a spread of 10.
    // Group 0 has centres 0, 100, 200, 300 and so on, group 1 has 100, 200, 300, 0.
    for (std::size_t e = 0; e < s.events.size(); ++e)
      for (int p = 0; p < 20; ++p) s.events[e][p] = 100.0 * ((e + p) % 4) + 10 * n(rng);
    b->path = qv::test::write_fcs(b->dir / "big.fcs", s).string();
    return b;
  }();
  return *f;
}

Json request(std::uint64_t seed, const std::string& token) {
  return Json{
      {"request",
       {{"path", big_file().path}, {"parameters", {0, 1, 2, 3, 4, 5, 6, 7}}, {"seed", seed}, {"token", token}}}};
}

void BM_CachedComputeEmbedding(benchmark::State& state) {
  // This untimed call fills the result cache. The timed ones differ only in their token, so the
  // check for "cached" also requires that the token plays no part in the lookup.
  const auto first = qv::test::call_command("compute_embedding", request(42, "first"));
  if (!first.ok) state.SkipWithError(first.error.c_str());
  for (auto _ : state) {
    auto r = qv::test::call_command("compute_embedding", request(42, "again"));
    if (!r.value.value("cached", false)) state.SkipWithError("not cached");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CachedComputeEmbedding)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EmbeddingProgressDuringRun(benchmark::State& state) {
  // The seed differs from the 42 used above, whose result may already be cached; an answer from
  // the cache would leave no run to poll. Polling starts only once progress for this token exists.
  std::thread run([] { qv::test::call_command("compute_embedding", request(7, "running")); });
  while (!qv::embedding_progress_for("running")) std::this_thread::yield();
  // Counts the polls that got a non-null answer. If the run ends before the 2000 polls do, the
  // counter shows how many really fell within it.
  std::int64_t during = 0;
  for (auto _ : state) {
    auto r = qv::test::call_command("embedding_progress", Json{{"token", "running"}});
    during += !r.value.is_null();
    benchmark::DoNotOptimize(r);
  }
  state.counters["polls_during_run"] = static_cast<double>(during);
  // A std::thread destroyed while still joinable terminates the program, so the run is waited for
  // here, outside the timed loop.
  run.join();
}
// The fixed count keeps the library from calling the function again to calibrate, which would
// start the embedding anew each time.
BENCHMARK(BM_EmbeddingProgressDuringRun)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

void BM_SinkLocksPerRun(benchmark::State& state) {
  auto file = qv::get_or_load_fcs_file(big_file().path);
  std::size_t locks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The pipeline works on its own copy, so nothing it changes can reach the file held by the
    // cache. The copying is not timed.
    qv::FcsFile copy = *file;
    state.ResumeTiming();
    qv::ProgressSink rec("locks");
    qv::UmapSettings s;
    s.parameters = {0, 1, 2, 3, 4, 5, 6, 7};
    qv::run_umap_pipeline(copy, s, [&](const qv::UmapProgress& p) { rec.report_embedding_progress(p); });
    // Read after the pipeline has returned, so it covers the whole run. Each iteration overwrites
    // it, and one iteration is registered.
    locks = rec.recorded();
  }
  qv::remove_embedding_progress("locks");
  state.counters["locks_per_run"] = static_cast<double>(locks);
}
BENCHMARK(BM_SinkLocksPerRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
