// Opening a 1,000,000-event, 30-parameter float32 file: DATA throughput and
// peak memory against the event matrix plus the DATA segment.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/file_cache.hpp"
#include "core/fcs/reader.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr std::size_t kEvents = 1'000'000;
constexpr std::size_t kParams = 30;

struct BigFile {
  qv::test::TempDir dir;
  std::filesystem::path path;
  std::uint64_t data_bytes = 0;
  BigFile() {
    qv::test::FcsSpec s;
    s.datatype = 'F';
    for (std::size_t p = 0; p < kParams; ++p) s.params.emplace_back("P" + std::to_string(p + 1) + "-A");
    // The events go in as raw bytes: building a million row vectors would
    // dominate the set-up for no gain.
    std::string raw(kEvents * kParams * 4, '\0');
    for (std::size_t i = 0; i < kEvents * kParams; ++i) {
      float v = static_cast<float>((i * 2654435761u) % 262144);
      std::memcpy(raw.data() + 4 * i, &v, 4);
    }
    s.events.assign(kEvents, {});  // for $TOT only
    s.raw_data = std::move(raw);
    path = qv::test::write_fcs(dir / "big.fcs", s);
    data_bytes = kEvents * kParams * 4;
  }
};

BigFile& big() {
  static BigFile f;
  return f;
}

long vm_hwm_kib() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void reset_hwm() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
}

void BM_OpenFloat32(benchmark::State& state) {
  auto& f = big();
  for (auto _ : state) {
    auto file = qv::read_fcs_file(f.path.string());
    benchmark::DoNotOptimize(file.events.rows());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.data_bytes));
}
BENCHMARK(BM_OpenFloat32)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Peak memory of one load, measured in a child process that does nothing else.
void BM_OpenFloat32PeakMemory(benchmark::State& state) {
  auto& f = big();
  double peak_mib = 0, budget_mib = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) state.SkipWithError("pipe");
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      reset_hwm();
      long before = vm_hwm_kib();
      {
        auto file = qv::read_fcs_file(f.path.string());
        benchmark::DoNotOptimize(file.events.rows());
      }
      long after = vm_hwm_kib();
      long delta = after - before;
      (void)!write(fds[1], &delta, sizeof delta);
      _exit(0);
    }
    close(fds[1]);
    long delta = 0;
    (void)!read(fds[0], &delta, sizeof delta);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    peak_mib = static_cast<double>(delta) / 1024.0;
    budget_mib = static_cast<double>(kEvents * kParams * 8 + f.data_bytes) / (1024.0 * 1024.0);
  }
  state.counters["peak_MiB"] = peak_mib;
  state.counters["matrix_plus_data_MiB"] = budget_mib;
  state.counters["peak_over_budget"] = peak_mib / budget_mib;
}
BENCHMARK(BM_OpenFloat32PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A cached path: no read at all.
void BM_OpenCached(benchmark::State& state) {
  auto& f = big();
  const std::string p = f.path.string();
  qv::get_or_load_fcs_file(p);
  const std::size_t loads = qv::fcs_file_load_count();
  for (auto _ : state) benchmark::DoNotOptimize(qv::get_or_load_fcs_file(p));
  if (qv::fcs_file_load_count() != loads) state.SkipWithError("cached open read the file again");
  qv::evict_fcs_file(p);
}
BENCHMARK(BM_OpenCached);

}  // namespace

BENCHMARK_MAIN();
