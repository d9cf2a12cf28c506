// Label files of 1,000,000 rows: preview and import through the dispatcher;
// snapshot and restore of a 1,000,000-event set.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <random>

#include "app/session/label_store.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr int kEvents = 1'000'000;

struct Fixture {
  qv::test::TempDir dir;
  std::string fcs, labels;
  Fixture() {
    qv::test::FcsSpec spec;
    spec.params = {qv::test::FcsWriterParam("FSC-A")};
    spec.events.assign(kEvents, {1.0});
    fcs = qv::test::write_fcs(dir / "big.fcs", spec).string();
    labels = (dir / "labels.csv").string();
    std::ofstream out(labels);
    out << "event,cluster,score\n";
    std::mt19937 rng(7);
    for (int i = 0; i < kEvents; ++i) out << i << ",cluster_" << rng() % 12 << "," << (rng() % 1000) / 10.0 << "\n";
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void check(const qv::CallResult& r, benchmark::State& state) {
  if (!r.ok) state.SkipWithError(r.error.c_str());
}

void BM_PreviewLabelFile(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    check(qv::test::call_command("preview_label_file", {{"request", {{"fcsPath", f.fcs}, {"labelPath", f.labels}, {"hasHeader", true}}}}), state);
  }
}
BENCHMARK(BM_PreviewLabelFile)->Unit(benchmark::kMillisecond);

void BM_ImportLabelColumn(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    check(qv::test::call_command("import_label_column", {{"request", qv::Json::array({f.fcs, f.labels, true, 1})}}), state);
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_MB"] = ru.ru_maxrss / 1024.0;
}
BENCHMARK(BM_ImportLabelColumn)->Unit(benchmark::kMillisecond);

void BM_SnapshotAndRestore(benchmark::State& state) {
  auto& f = fixture();
  check(qv::test::call_command("import_label_column", {{"request", qv::Json::array({f.fcs, f.labels, true, 1})}}), state);
  for (auto _ : state) {
    auto snaps = qv::test::call_command("snapshot_label_sets", qv::Json::object());
    check(snaps, state);
    check(qv::test::call_command("restore_label_sets", {{"fcsPath", f.fcs}, {"snapshots", snaps.value}}), state);
  }
}
BENCHMARK(BM_SnapshotAndRestore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
