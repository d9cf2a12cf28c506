// PX-9 on the assistant's side: a reuse from a full prediction history (one
// metadata query, a scan of 16 entries, two copies of a 10-population
// report; goal under 100 µs) and both request-cue tests over a 2,000-character
// message (goal under 50 µs each).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/model/prediction_memory.hpp"
#include "app/model/px9_stores.hpp"
#include "core/ai/request/gating_request_cues.hpp"

namespace {

// Only the sample name depends on the id, so all entries weigh the same. Ten populations with a
// three-step chain each and ten gates of 24 vertices give a copy of the report many small
// allocations and 240 points.
qv::ai::Px9Report ten_population_report(int id) {
  qv::ai::Px9Report r;
  r.sample_id = "sample " + std::to_string(id);
  r.verdict = "answer";
  r.headline = "The model read this panel well enough to answer.";
  r.reasons = {"markers resolved", "scatter in range"};
  r.model_provenance = "trained on four studies (human); thresholds fit on held-out donors";
  for (int p = 0; p < 10; ++p) {
    qv::ai::Px9PopulationResult pop;
    pop.population = "Population-" + std::to_string(p);
    pop.label = "Population " + std::to_string(p) + " label";
    pop.threshold_chain = {{"lymphocytes", 0.5f}, {"cd3", 0.7f}, {"cd4", 0.2f}};
    r.populations.push_back(pop);
    qv::Px9SuggestedGate g;
    g.population = pop.population;
    g.label = pop.label;
    g.x_name = "FSC-A";
    g.y_name = "SSC-A";
    for (int v = 0; v < 24; ++v) g.vertices.emplace_back(v * 1000.0, v * 500.0);
    r.suggested_gates.push_back(g);
  }
  return r;
}

void BM_ReuseFromFullHistory(benchmark::State& state) {
  setenv("QUARIVENT_CHAIN_GATES", "0", 1);  // every entry eligible: the hit is the oldest, the scan the longest
  // The process id in the name keeps two runs at the same time from writing to, or deleting, each
  // other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("qv_px9_reuse_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> paths;
  for (int i = 0; i < 16; ++i) {
    paths.push_back((dir / ("f" + std::to_string(i) + ".fcs")).string());
    // The files need to exist because a reuse queries their metadata; one byte is enough. The
    // temporary stream closes at the end of the statement, so each file is complete before its
    // prediction is recorded.
    std::ofstream(paths.back()) << "x";
  }
  // The history is shared by the whole process, and the library may call this function more than
  // once. Clearing it first leaves exactly the 16 entries recorded next, oldest first, with
  // paths[0] as the oldest.
  qv::ai::px9_prediction_history().lock()->clear();
  for (int i = 0; i < 16; ++i) qv::ai::record_px9_prediction(paths[i], {"Live"}, ten_population_report(i), nullptr);
  // Names the same population as the recorded entries, so the lookup can match them.
  const std::optional<std::vector<std::string>> request = std::vector<std::string>{"Live"};
  for (auto _ : state) {
    auto r = qv::ai::find_reusable_px9_prediction(paths[0], request);
    benchmark::DoNotOptimize(r);
  }
  // Undoes the setup after the loop, so neither the entries nor the files stay behind for a later
  // call.
  qv::ai::px9_prediction_history().lock()->clear();
  std::filesystem::remove_all(dir);
  unsetenv("QUARIVENT_CHAIN_GATES");
}
BENCHMARK(BM_ReuseFromFullHistory)->Unit(benchmark::kMicrosecond);

std::string long_message() {
  const std::string piece =
      "Could you please gate the lymphocytes using the FMO control, then CD4 vs CD8 in quadrants without the singlet "
      "gate, CD4 above 1000 on my existing gates; CD4 T細胞のゲートを作成して ";
  std::string s;
  while (s.size() < 2000) s += piece;
  // The cut counts bytes, not characters, so it can fall inside one of the three-byte Japanese
  // characters.
  s.resize(2000);
  // Drops trailing UTF-8 continuation bytes (10xxxxxx) and lead bytes (0xC0 and up), so the text
  // ends in an ASCII character and stays valid. A tail of E3 81 loses both bytes; a complete
  // Japanese character at the end is dropped as well. The result is therefore at most 2,000 bytes,
  // and the loop stops because the piece starts with ASCII.
  while ((static_cast<unsigned char>(s.back()) & 0xC0) == 0x80 || static_cast<unsigned char>(s.back()) >= 0xC0)
    s.pop_back();
  return s;
}

void BM_IsGatingActionRequest(benchmark::State& state) {
  const std::string text = long_message();
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::is_gating_action_request(3, 3, text));
}
BENCHMARK(BM_IsGatingActionRequest)->Unit(benchmark::kMicrosecond);

void BM_DetectGatingRequestCues(benchmark::State& state) {
  const std::string text = long_message();
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::detect_gating_request_cues(text));
}
BENCHMARK(BM_DetectGatingRequestCues)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
