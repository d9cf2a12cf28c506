// Opening a 1,000,000-event, 30-parameter float32 file: DATA throughput and
// peak memory against the event matrix plus the DATA segment; and a 16-bit
// integer file whose values are masked to their range (or not), a third of
// its channels log-amplified.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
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
BENCHMARK(BM_OpenFloat32)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(1.0);

// Range 1024 (values masked to 10 bits) or 65536 (no mask).
struct IntFile {
  qv::test::TempDir dir;
  std::filesystem::path path;
  explicit IntFile(bool masked) {
    qv::test::FcsSpec s;
    s.datatype = 'I';
    for (std::size_t p = 0; p < kParams; ++p) {
      s.params.emplace_back("P" + std::to_string(p + 1) + "-A");
      s.params.back().range = masked ? "1024" : "65536";
      if (p % 3 == 2) s.params.back().amp = "4,1";
    }
    std::string raw(kEvents * kParams * 2, '\0');
    for (std::size_t i = 0; i < kEvents * kParams; ++i) {
      const auto v = static_cast<std::uint16_t>((i * 2654435761u) % 65536);
      std::memcpy(raw.data() + 2 * i, &v, 2);
    }
    s.events.assign(kEvents, {});
    s.raw_data = std::move(raw);
    path = qv::test::write_fcs(dir / "int.fcs", s);
  }
};

void BM_OpenInt16(benchmark::State& state) {
  static IntFile unmasked(false), masked(true);
  const IntFile& f = state.range(0) ? masked : unmasked;
  for (auto _ : state) {
    auto file = qv::read_fcs_file(f.path.string());
    benchmark::DoNotOptimize(file.events.rows());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kEvents * kParams * 2));
  state.SetLabel(state.range(0) ? "masked to $PnR 1024" : "$PnR 65536, no mask");
}
BENCHMARK(BM_OpenInt16)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Peak memory of one load, measured in a fresh process that does nothing
// else (this binary run again with --peak-child PATH): forking a process
// whose worker threads are running is not safe.
long peak_child(const char* path) {
  reset_hwm();
  long before = vm_hwm_kib();
  {
    auto file = qv::read_fcs_file(path);
    benchmark::DoNotOptimize(file.events.rows());
  }
  return vm_hwm_kib() - before;
}

// Open through the file cache, then compensate ten of the thirty channels
// through the compensated-data cache, both kept: what a plot of a
// compensated file holds.
long peak_child_compensate(const char* path) {
  reset_hwm();
  long before = vm_hwm_kib();
  auto file = qv::get_or_load_fcs_file(path);
  qv::SpilloverArgs a;
  for (std::size_t p = 0; p < 10; ++p) a.channels.push_back("P" + std::to_string(3 * p + 1) + "-A");
  a.values.assign(100, 0.0);
  for (std::size_t i = 0; i < 10; ++i)
    for (std::size_t j = 0; j < 10; ++j) a.values[i * 10 + j] = i == j ? 1.0 : 0.01 * ((i * 7 + j * 3) % 5);
  auto comp = qv::get_or_compute_compensated_events(path, file, a);
  benchmark::DoNotOptimize(comp->rows());
  return vm_hwm_kib() - before;
}

double run_peak_child(const char* flag, const std::string& path, benchmark::State& state) {
  const std::string cmd = "/proc/" + std::to_string(getpid()) + "/exe " + flag + " '" + path + "'";
  FILE* p = popen(cmd.c_str(), "r");
  long delta = -1;
  if (!p || std::fscanf(p, "%ld", &delta) != 1) state.SkipWithError("peak child failed");
  if (p) pclose(p);
  return static_cast<double>(delta) / 1024.0;
}

void BM_OpenFloat32PeakMemory(benchmark::State& state) {
  auto& f = big();
  double peak_mib = 0;
  const double budget_mib = static_cast<double>(kEvents * kParams * 8 + f.data_bytes) / (1024.0 * 1024.0);
  for (auto _ : state) peak_mib = run_peak_child("--peak-child", f.path.string(), state);
  state.counters["peak_MiB"] = peak_mib;
  state.counters["matrix_plus_data_MiB"] = budget_mib;
  state.counters["peak_over_budget"] = peak_mib / budget_mib;
}
BENCHMARK(BM_OpenFloat32PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Open, then compensate 10 of the 30 channels; goal: peak at most 320 MiB.
void BM_OpenAndCompensateTenPeakMemory(benchmark::State& state) {
  auto& f = big();
  double peak_mib = 0;
  for (auto _ : state) peak_mib = run_peak_child("--peak-child-compensate", f.path.string(), state);
  state.counters["peak_MiB"] = peak_mib;
  state.counters["goal_MiB"] = 320;
}
BENCHMARK(BM_OpenAndCompensateTenPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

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

int main(int argc, char** argv) {
  // The float32 file itself, for timing one open in a fresh process:
  //   fcs_open_bench --write-file F; /usr/bin/time fcs_open_bench --peak-child F
  if (argc == 3 && std::string(argv[1]) == "--write-file") {
    std::filesystem::copy_file(big().path, argv[2], std::filesystem::copy_options::overwrite_existing);
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--peak-child") {
    std::printf("%ld\n", peak_child(argv[2]));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--peak-child-compensate") {
    std::printf("%ld\n", peak_child_compensate(argv[2]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
