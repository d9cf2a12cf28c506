// Cost of naming channels: loading the vocabulary, and matching one parameter
// along each road through the matcher.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/markers/matcher.hpp"
#include "core/markers/vocabulary.hpp"

namespace {

// Times loading the marker vocabulary from its embedded text and matching channels against a
// loaded vocabulary. The matching benchmarks take that vocabulary through vocab(), which needs
// marker_vocabulary() to hold a non-null pointer. Each takes its reference before the timed loop,
// so the lookup stays out of the figures.
const qv::MarkerVocabulary& vocab() { return *qv::marker_vocabulary().vocabulary; }

void BM_LoadVocabulary(benchmark::State& state) {
  const std::string_view text = qv::embedded_marker_vocabulary_text();
  // The text is fetched before the loop, so an iteration covers only the load. DoNotOptimize keeps
  // the compiler from dropping a result nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(qv::load_marker_vocabulary(text));
}
BENCHMARK(BM_LoadVocabulary)->Unit(benchmark::kMicrosecond);

void match(benchmark::State& state, const char* pnn, const char* pns) {
  const auto& v = vocab();
  for (auto _ : state) benchmark::DoNotOptimize(qv::canonical_marker_for_channel(v, pnn, pns));
}
// The strings after the case name become pnn and pns, and the case is reported as match/exact.
BENCHMARK_CAPTURE(match, exact, "FSC-A", "");
BENCHMARK_CAPTURE(match, config_stripped, "FL1-A", "CD45RA 450/50 nm");
BENCHMARK_CAPTURE(match, fluor_stripped, "FL5-A", "CD3 PE-Cy7");
// Here the slashes separate three markers, while in slashed_conjugate the slash belongs to a dye
// name, so the two labels look alike but differ in meaning.
BENCHMARK_CAPTURE(match, dump, "FL3-A", "CD3/CD19/CD56");
BENCHMARK_CAPTURE(match, slashed_conjugate, "FL4-A", "PI/PE-Cy5-A");
BENCHMARK_CAPTURE(match, unresolved, "FL1-A", "");

// Fuzzy matches write a notice per call; standard error goes to /dev/null here.
void match_fuzzy(benchmark::State& state, const char* pns) {
  const auto& v = vocab();
  // Redirected before the loop, so opening the device is not timed.
  std::FILE* saved = std::freopen("/dev/null", "w", stderr);
  for (auto _ : state) benchmark::DoNotOptimize(qv::canonical_marker_for_channel(v, "", pns));
  (void)saved;
}
// FOXP3 with two letters swapped; the next case instead misspells the dye after a correct marker.
BENCHMARK_CAPTURE(match_fuzzy, fuzzy, "FXOP3");
BENCHMARK_CAPTURE(match_fuzzy, fuzzy_fluor, "CD4 FITCC");

// One 20-colour panel, as the built-in model names a whole file.
void BM_MatchPanel(benchmark::State& state) {
  const std::pair<const char*, const char*> panel[] = {{"FSC-A", ""},
                                                       {"FSC-H", ""},
                                                       {"SSC-A", ""},
                                                       {"SSC-H", ""},
                                                       {"Time", ""},
                                                       {"BUV395-A", "CD45RA BUV395"},
                                                       {"BV421-A", "CD3"},
                                                       {"BV510-A", "Live Dead"},
                                                       {"BV605-A", "CD8 BV605"},
                                                       {"BV711-A", "PD-1"},
                                                       {"FITC-A", "CCR7 FITC"},
                                                       {"PE-A", "CD127 PE"},
                                                       {"PE-Cy7-A", "CD4 PE-Cy7"},
                                                       {"APC-A", "CD25 APC"},
                                                       {"APC-H7-A", "CD14/CD19 APC-H7"},
                                                       {"PerCP-Cy5-5-A", "HLA-DR"},
                                                       {"AF700-A", "CD56"},
                                                       {"BV786-A", "KI-67"},
                                                       {"PE-CF594-A", "CD185"},
                                                       {"FL1-A", ""}};
  const auto& v = vocab();
  for (auto _ : state) {
    // One iteration matches the whole panel, so the reported time is per panel, not per channel.
    for (const auto& [pnn, pns] : panel) {
      benchmark::DoNotOptimize(qv::canonical_marker_for_channel(v, pnn, pns));
    }
  }
  // Counts channels as items: 1,000 iterations over 20 entries give 20,000, so the rate reads as
  // channels per second.
  state.SetItemsProcessed(state.iterations() * std::size(panel));
}
BENCHMARK(BM_MatchPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main(), so it must stay outside the anonymous namespace.
BENCHMARK_MAIN();
