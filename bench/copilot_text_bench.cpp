// Cost of reading request texts and names: the gating request analysis of a
// long multilingual request, the marker index of a 53-channel mass panel, and
// the marker mentions of a hostile 1 MB name.
#include <benchmark/benchmark.h>

#include "core/ai/request/gating_request.hpp"
#include "core/markers/mentions.hpp"
#include "core/markers/panel_index.hpp"
#include "core/markers/vocabulary.hpp"

namespace {

// Repeats the six parts in turn until there are at least 2000 bytes, cuts to exactly 2000, then
// trims back to an ASCII byte. The result is valid UTF-8 of at most 2000 bytes, and the same on
// every run.
std::string multilingual_request() {
  const std::string parts[] = {
      "Please gate live singlet lymphocytes, then CD4+ and CD8+ T cells, ",
      "memory CD45RA vs CCR7 quadrants on CD8, Tregs CD25+ CD127lo, ",
      "NK細胞とB細胞、単球もお願いします。",
      "lebende Einzelzellen ohne Dubletten, dann CD3- CD56+ NK-Zellen, ",
      "CD4양성 T세포와 기억 세포, ",
      "cellules T CD4/CD8 sans débris, non-CD3 lymphocytes, CD14+ monocytes. ",
  };
  std::string s;
  // The size is tested before each append, so the last part usually runs past 2000 bytes. The
  // resize below then cuts at a byte count, which may fall inside a Japanese, Korean or accented
  // character.
  for (std::size_t i = 0; s.size() < 2000; ++i) s += parts[i % std::size(parts)];
  s.resize(2000);
  // Bytes of the form 10xxxxxx continue a character and bytes from 0xC0 up begin one, so both are
  // dropped until an ASCII byte is last. If the cut fell after the first two bytes of 細 (E7 B4
  // B0), B4 and then E7 would go and the K before them would stay. A whole multibyte character at
  // the end is dropped too. The loop ends because the parts contain ASCII letters.
  while ((static_cast<unsigned char>(s.back()) & 0xC0) == 0x80 || static_cast<unsigned char>(s.back()) >= 0xC0) {
    s.pop_back();  // never cut a character
  }
  return s;
}

void BM_AnalyzeGatingRequest(benchmark::State& state) {
  // The text is built and the vocabulary fetched before the loop, so neither the string building
  // nor any first-use work in the vocabulary is timed.
  const std::string text = multilingual_request();
  (void)qv::marker_vocabulary();
  for (auto _ : state) benchmark::DoNotOptimize(qv::ai::analyze_gating_request(text));
  // The rate counts UTF-8 bytes after trimming, not characters, so it uses text.size() rather than
  // the nominal 2000.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_AnalyzeGatingRequest)->Unit(benchmark::kMicrosecond);

// The labels of mass/130515_C2_stim_CD19-.fcs, as written there.
std::vector<qv::ChannelLabel> mass_panel() {
  // Entry i here belongs to entry i of names below, so a channel must be added, removed or moved
  // in both arrays. The awkward entries are part of the workload: two blank labels, CD14 on both
  // (Cd112)Di and (Cd114)Di, bare numbers such as 191, and the double label IL17_CD95.
  const char* labels[] = {" ",     " ",        "BC103",  "BC104", "Pd105",    "BC106",     "BC108",    "Pd110",
                          "CD14",  "BC113",    "CD14",   "CD57",  "CD45",     "CD5",       "IFNg",     "HLA-DR",
                          "CD62L", "CD69",     "CD16",   "CD8",   "TNFa",     "CD85j",     "CD4",      "GranzymeB",
                          "CD27",  "Vd2",      "CD107a", "CD3",   "CD152",    "CD19",      "TIM3",     "CD56",
                          "IL10",  "CD28",     "CD38",   "IL4",   "CD127",    "IL17_CD95", "CD95",     "IL2",
                          "GDTCR", "CCR7",     "CD25",   "CD161", "CD154",    "GM-CSF",    "Perforin", "CD45RA",
                          "MIP1B", "Va24Ja18", "191",    "193",   "Cisplatin"};
  const char* names[] = {"Time",      "Cell_length", "(Rh103)Di", "(Pd104)Di", "(Pd105)Di", "(Pd106)Di", "(Pd108)Di",
                         "(Pd110)Di", "(Cd112)Di",   "(In113)Di", "(Cd114)Di", "(In115)Di", "(La139)Di", "(Ce140)Di",
                         "(Pr141)Di", "(Nd142)Di",   "(Nd143)Di", "(Nd144)Di", "(Nd145)Di", "(Nd146)Di", "(Pm147)Di",
                         "(Nd148)Di", "(Sm149)Di",   "(Sm150)Di", "(Eu151)Di", "(Sm152)Di", "(Eu153)Di", "(Sm154)Di",
                         "(Gd155)Di", "(Gd156)Di",   "(Gd157)Di", "(Gd158)Di", "(Tb159)Di", "(Gd160)Di", "(Dy161)Di",
                         "(Dy162)Di", "(Dy163)Di",   "(Dy164)Di", "(Ho165)Di", "(Er166)Di", "(Er167)Di", "(Er168)Di",
                         "(Tm169)Di", "(Er170)Di",   "(Yb171)Di", "(Yb172)Di", "(Yb173)Di", "(Yb174)Di", "(Lu175)Di",
                         "(Yb176)Di", "(Ir191)Di",   "(Ir193)Di", "(Pt195)Di"};
  std::vector<qv::ChannelLabel> out;
  // The loop is bounded by names alone, so labels must have at least as many entries or it would
  // be read past its end. The name goes first in each pair, then the label.
  for (std::size_t i = 0; i < std::size(names); ++i) out.push_back({names[i], labels[i]});
  return out;
}

void BM_MassPanelMarkerIndex(benchmark::State& state) {
  const auto panel = mass_panel();
  (void)qv::marker_vocabulary();
  // Redirected before the loop so that the speed of a terminal does not enter the timing. The
  // stream is not restored, so whatever later benchmarks in this process write to stderr is
  // discarded as well.
  std::FILE* saved = std::freopen("/dev/null", "w", stderr);  // fuzzy notices of the whole matcher
  for (auto _ : state) benchmark::DoNotOptimize(qv::build_panel_marker_index(panel));
  (void)saved;
  // Items are channels, 53 per iteration, so the reported rate is channels per second and not
  // panels per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(panel.size()));
}
BENCHMARK(BM_MassPanelMarkerIndex)->Unit(benchmark::kMillisecond);

// "CD4" and 1 MB of letters: one member whose letters are never read.
void BM_MentionsOfLongLetterRun(benchmark::State& state) {
  std::string name = "CD4";
  // The letters run from e to x and start over, with no digit, space or punctuation, so the name
  // stays one unbroken run after CD4. It ends at exactly 1,048,576 bytes, the three of CD4
  // included.
  for (std::size_t i = 0; name.size() < (1u << 20); ++i) name.push_back(static_cast<char>('e' + i % 20));
  (void)qv::marker_vocabulary();
  for (auto _ : state) benchmark::DoNotOptimize(qv::cd_marker_mentions(name));
}
BENCHMARK(BM_MentionsOfLongLetterRun)->Unit(benchmark::kMillisecond);

// 1 MB of "CD4" followed by a few letters, again and again.
void BM_MentionsOfRepeatedMarkers(benchmark::State& state) {
  // Each copy is seven bytes and ends in a space, so the markers stand apart. 149,797 copies are
  // needed to reach 1 MiB, giving 1,048,579 bytes. Where the benchmark above has a single marker,
  // this one has a marker in every copy.
  std::string name;
  while (name.size() < (1u << 20)) name += "CD4abz ";
  (void)qv::marker_vocabulary();
  for (auto _ : state) benchmark::DoNotOptimize(qv::cd_marker_mentions(name));
}
BENCHMARK(BM_MentionsOfRepeatedMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
