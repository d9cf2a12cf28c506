// Automatic compensation over whole control files, and matrix file text.
#include <benchmark/benchmark.h>

#include <random>

#include "core/compensation/auto.hpp"
#include "core/compensation/matrix_file.hpp"

namespace {

// Times compensation on made-up control files and a matrix's trip through text. This function
// builds one control: each event gets noise around 100 in every dye, each third event is bright in
// the stained dye, and every detector also sees 5 % of each other dye. A fixed seed makes each run
// use the same data.
qv::FcsFile control(std::size_t stained, std::size_t n, std::size_t events, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(100.0, 20.0), bright(10000.0, 800.0);
  std::vector<std::vector<double>> cols(n, std::vector<double>(events));
  for (std::size_t e = 0; e < events; ++e) {
    std::vector<double> truth(n);
    for (auto& t : truth) t = noise(rng);
    if (e % 3 == 0) truth[stained] = bright(rng);
    for (std::size_t j = 0; j < n; ++j) {
      double obs = 0;
      // With 8 dyes, a stained value of 10000 and the rest at 100, the stained detector reads
      // 10000 + 7 × 5 = 10035 and any other 100 + 500 + 30 = 630.
      for (std::size_t i = 0; i < n; ++i) obs += truth[i] * (i == j ? 1.0 : 0.05);
      cols[j][e] = obs;
    }
  }
  qv::FcsFile f;
  for (std::size_t i = 0; i < n; ++i) {
    qv::FcsParameter p;
    p.index = i;
    p.short_name = "FL" + std::to_string(i + 1) + "-A";
    f.parameters.push_back(p);
  }
  f.events = qv::EventMatrix(events, std::move(cols));
  return f;
}

// Controls of `range(0)` events each, one per detector (8 detectors).
void BM_AutoCompensate(benchmark::State& state) {
  const std::size_t n = 8, events = static_cast<std::size_t>(state.range(0));
  std::vector<qv::FcsFile> files;
  for (std::size_t s = 0; s < n; ++s) files.push_back(control(s, n, events, 7 + s));
  std::vector<std::string> det;
  std::vector<qv::StainedControl> controls;
  for (std::size_t s = 0; s < n; ++s) {
    det.push_back(files[s].parameters[s].short_name);
    // Points into files, which must not grow from here on.
    controls.push_back({det.back(), &files[s]});
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::auto_compensate(det, controls, nullptr, std::nullopt, std::nullopt));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * events * n));
}
BENCHMARK(BM_AutoCompensate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Export then import of a 64-channel matrix.
void BM_MatrixFileRoundTrip(benchmark::State& state) {
  const std::size_t n = 64;
  std::vector<std::string> channels;
  std::vector<double> values(n * n);
  for (std::size_t i = 0; i < n; ++i) channels.push_back("Channel " + std::to_string(i));
  // The diagonal falls on every 65th value (0, 65, ... 4095) and is 1; the others run from 0 to
  // 0.096.
  for (std::size_t i = 0; i < n * n; ++i) values[i] = i % (n + 1) == 0 ? 1.0 : 0.001 * static_cast<double>(i % 97);
  for (auto _ : state) {
    auto text = qv::format_compensation_matrix(channels, values);
    benchmark::DoNotOptimize(qv::parse_compensation_matrix(text));
  }
}
BENCHMARK(BM_MatrixFileRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
