// PX-9 over many cells: reading a file (channels, scales, model-space
// values), the encoder and heads, the distance check, the suggested gates,
// the chain proposals and refit, and the whole prediction run. A cell of n
// tokens costs about 6·n·(98,304 + 256·n) floating-point operations in the
// encoder; the counters report cells per second and the encoder's GFLOP/s.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/model/chain_proposal.hpp"
#include "app/model/chain_refit.hpp"
#include "app/model/gating_model.hpp"
#include "app/model/px9_stores.hpp"
#include "app/session/file_cache.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/competence.hpp"
#include "core/model/encoder.hpp"
#include "core/model/gate_geometry.hpp"
#include "core/model/gate_heads.hpp"
#include "core/model/preprocess.hpp"
#include "tests/support/fcs_writer.hpp"

namespace {

// Requires a bundle that has loaded, since the pointer is dereferenced directly. The encoder, the
// heads, the gates and the chains all take their model data through here.
const qv::Px9Bundle& bundle() { return *qv::px9_bundle().bundle; }

// Returns the first n ids, so the 7-token set is a prefix of the 13-token one. The table holds 15
// ids, which is the upper limit for n.
std::vector<std::uint64_t> token_set(std::size_t n) {
  static const std::uint64_t ids[] = {39, 52, 18, 19, 30, 11, 56, 8, 10, 14, 27, 42, 22, 40, 53};
  return {ids, ids + n};
}

// One value per cell and token, in the range -3 to 3. A sine of the index gives varied input that
// is the same in every run, without a random generator.
std::vector<float> cell_values(std::size_t cells, std::size_t n) {
  std::vector<float> v(cells * n);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::sin(static_cast<float>(i) * 0.731f) * 3.0f;
  return v;
}

// Operations for one cell. With 13 tokens: 6 · 13 · (98,304 + 3,328) = 7,927,296, so an iteration
// over 65,536 cells is about 520 GFLOP. With 7 tokens it is 4,204,032 per cell.
double encoder_flops(std::size_t n) { return 6.0 * n * (98304.0 + 256.0 * n); }

// The first argument is the token count and the second the thread count. The encoder is built once
// from the given kernels before the loop, so the timing covers encoding only.
void run_encoder(benchmark::State& state, const qv::Px9Kernels& kernels) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t threads = static_cast<std::size_t>(state.range(1));
  const std::size_t cells = 65536;
  const qv::Px9Encoder enc = qv::build_px9_encoder(bundle(), kernels);
  const auto ids = token_set(n);
  const auto values = cell_values(cells, n);
  for (auto _ : state) {
    auto emb = qv::encode_cells(enc, ids, values, threads);
    benchmark::DoNotOptimize(emb.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cells));
  // The counter gets the total for all iterations in units of 1e9 operations; kIsRate then divides
  // it by the elapsed time, which UseRealTime makes wall time.
  state.counters["GFLOP/s"] =
      benchmark::Counter(encoder_flops(n) * cells * 1e-9 * state.iterations(), benchmark::Counter::kIsRate);
}

// The two encoder benchmarks differ only in the kernel set they pass, so comparing them at the
// same arguments shows what the kernel choice is worth.
void BM_EncodeCells(benchmark::State& state) { run_encoder(state, qv::px9_kernels()); }
void BM_EncodeCellsPortable(benchmark::State& state) { run_encoder(state, qv::px9_portable_kernels()); }

// Each pair is tokens, then threads. 13 tokens at 8 and at 1 thread show the scaling; 13 and 7
// tokens at 8 threads show the cost of panel size.
BENCHMARK(BM_EncodeCells)->Args({13, 8})->Args({7, 8})->Args({13, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeCellsPortable)->Args({13, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

// All eight heads over the embeddings of 65,536 cells (blocks of cells in parallel).
void BM_AllHeads(benchmark::State& state) {
  const std::size_t cells = 65536;
  std::vector<float> emb(cells * 128);
  for (std::size_t i = 0; i < emb.size(); ++i) emb[i] = std::cos(static_cast<float>(i) * 0.1f);
  for (auto _ : state) {
    // Created anew in each iteration and shared by all populations within it. Carried over between
    // iterations, it could spare later ones work that the first had to do.
    qv::CascadeCaches caches;
    for (const auto& [key, spec] : bundle().manifest.cascade) {
      auto ev = qv::evaluate_cascade(bundle(), key, emb, cells, caches);
      benchmark::DoNotOptimize(ev.member_count);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cells));
}
BENCHMARK(BM_AllHeads)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Reading a file: 1,000,000 events x 20 parameters ----

constexpr std::size_t kFileCells = 1000000;

// A small generator with its whole state in one integer: the same seed gives the same sequence on
// any standard library, which the std distributions do not promise.
struct Rng {
  std::uint64_t s;
  double uniform() {
    // Unsigned arithmetic wraps modulo 2^64, which is well defined and is what the recurrence
    // relies on.
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // The shift keeps the upper 53 bits, as many as a double holds exactly, so the result is at
    // least 0 and at most 1 - 2^-53, never 1.
    return static_cast<double>(s >> 11) * 0x1p-53;
  }
  double normal() {
    // Box-Muller needs the logarithm of the first draw, which can be exactly 0. Adding 1e-300
    // keeps it finite: the log is then about -691 and the radius about 37. It vanishes in rounding
    // for ordinary draws. Each normal value uses two uniform ones.
    const double u = uniform() + 1e-300, v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }
};

// Cell kinds of a blood sample and the markers each is positive for.
enum Kind : std::uint8_t { Cd4T, Cd8T, BCell, Nk, NkT, Mono, Dead, kKinds };

// Entry c of kind is the true cell kind of event c, so the masks of the gate and chain benchmarks
// can be derived from it without running the model.
struct SimFile {
  std::vector<qv::FcsParameter> params;
  qv::EventMatrix events;
  std::vector<std::uint8_t> kind;
};

// Built once on first use and then shared by every benchmark that needs the file, so they all see
// the same cells. Callers touch it before their loop to keep the simulation out of the timing.
const SimFile& sim_file() {
  static const SimFile f = [] {
    SimFile f;
    const char* names[][2] = {{"FSC-A", ""},
                              {"SSC-A", ""},
                              {"FSC-H", ""},
                              {"SSC-H", ""},
                              {"FL1-A", "CD3 FITC"},
                              {"FL2-A", "CD4 PE"},
                              {"FL3-A", "CD8 PerCP"},
                              {"FL4-A", "CD56 APC"},
                              {"FL5-A", "CD20 BV421"},
                              {"FL6-A", "CD14 BV510"},
                              {"FL7-A", "CD16 BV605"},
                              {"FL8-A", "Live/Dead"},
                              {"FL9-A", "CD19 BV650"},
                              {"FL10-A", "CD45 BV711"},
                              {"FL11-A", "HLA-DR BV786"},
                              {"FL12-A", "CD11c PE-Cy7"},
                              {"FL13-A", "CD123 APC-Cy7"},
                              {"FL14-A", "CD25 PE-Cy5"},
                              {"FL15-A", "CD127 BUV395"},
                              {"Time", ""}};
    for (std::size_t j = 0; j < 20; ++j) {
      qv::FcsParameter p;
      p.index = j;
      p.short_name = names[j][0];
      // Scatter channels and Time have an empty label here, and their long name stays unset
      // instead of becoming an empty string.
      if (*names[j][1]) p.long_name = names[j][1];
      f.params.push_back(p);
    }
    // Positive markers per kind, by column.
    const std::vector<std::vector<int>> positive = {
        {4, 5, 13, 18}, {4, 6, 13, 17}, {8, 12, 13, 14}, {7, 10, 13}, {4, 7, 13}, {9, 10, 13, 14, 15}, {}};
    // Fractions in the order of the enum, adding up to 1.
    const double share[kKinds] = {0.30, 0.18, 0.10, 0.08, 0.04, 0.15, 0.15};
    Rng rng{2026};
    std::vector<qv::EventMatrix::Column> cols(20, qv::EventMatrix::Column(kFileCells, 0.0));
    f.kind.resize(kFileCells);
    for (std::size_t c = 0; c < kFileCells; ++c) {
      // One uniform draw picks the kind by walking the shares. For u = 0.55: 0.55 - 0.30 = 0.25,
      // 0.25 - 0.18 = 0.07, and 0.07 < 0.10, so the cell is a BCell. The bound on k makes the last
      // kind take whatever rounding leaves over.
      double u = rng.uniform();
      std::uint8_t k = 0;
      while (k + 1 < kKinds && u >= share[k]) u -= share[k++];
      f.kind[c] = k;
      const bool mono = k == Mono, dead = k == Dead;
      // The exponential of a normal draw makes each scatter value log-normal, with the listed
      // number as its median: monocytes are the largest and most granular, dead cells the
      // smallest.
      cols[0][c] = (mono ? 110000.0 : dead ? 30000.0 : 70000.0) * std::exp(0.15 * rng.normal());
      cols[1][c] = (mono ? 80000.0 : dead ? 20000.0 : 25000.0) * std::exp(0.25 * rng.normal());
      // Heights follow the areas already drawn for the same cell, so the area columns must be
      // filled first. An area of 70,000 gives a height near 56,000.
      cols[2][c] = cols[0][c] * 0.8 + 2000.0 * rng.normal();
      cols[3][c] = cols[1][c] * 0.8 + 1000.0 * rng.normal();
      // Background for all 15 marker columns, centred on zero and so partly negative. It has to
      // come before the next two lines, which overwrite the columns the cell is positive for.
      for (int j = 4; j < 19; ++j) cols[j][c] = 300.0 * rng.normal();
      for (int j : positive[k]) cols[j][c] = 20000.0 * std::exp(0.6 * rng.normal());
      // Column 11 is the Live/Dead channel. Dead cells have an empty list of positive markers, so
      // this is the only bright marker column they get.
      if (dead) cols[11][c] = 40000.0 * std::exp(0.4 * rng.normal());
      cols[19][c] = static_cast<double>(c) * 0.01;
    }
    // The columns are moved, not copied: 20 columns of a million doubles are about 160 MB.
    f.events = qv::EventMatrix(kFileCells, std::move(cols));
    return f;
  }();
  return f;
}

const qv::MarkerVocabulary& vocab() { return *qv::marker_vocabulary().vocabulary; }

// Builds the panel channels and preprocesses the whole matrix anew on every call. BM_ReadFile
// times this; the gate and chain benchmarks call it only for their setup.
qv::PreprocessedSample read_sim_file() {
  const SimFile& f = sim_file();
  return qv::preprocess_px9_sample("sim", qv::build_panel_channels(f.params, vocab()), f.events, false);
}

// Channels, scales and model-space values.
void BM_ReadFile(benchmark::State& state) {
  // Called for its side effect: it builds the static file now, so the first iteration does not
  // include the simulation.
  sim_file();
  for (auto _ : state) {
    auto s = read_sim_file();
    benchmark::DoNotOptimize(s.values.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileCells));
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nearest of 32 centroids of width 128 for every 20th of 1,000,000 cells.
void BM_OodCheck(benchmark::State& state) {
  // 128 million floats, about 512 MB, so the array is static and built once. Since 128 and 9973
  // share no factor, the rows start at different phases and repeat only after 9,973 cells.
  static const std::vector<float> emb = [] {
    std::vector<float> e(kFileCells * 128);
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = std::sin(static_cast<float>(i % 9973) * 0.37f);
    return e;
  }();
  qv::OodStats ood;
  ood.status = "populated";
  ood.n_centroids = 32;
  ood.d_model = 128;
  ood.novel_cell_threshold = 5.5f;
  // Must hold n_centroids · d_model floats, here 32 · 128 = 4,096, one row per centroid.
  ood.centroids.resize(32 * 128);
  for (std::size_t i = 0; i < ood.centroids.size(); ++i) ood.centroids[i] = std::cos(static_cast<float>(i) * 0.11f);
  // At a stride of 20 the check visits 50,000 cells, which makes 1.6 million distances per
  // iteration. The same stride goes into each timed call.
  const std::size_t stride = qv::px9_cell_stride(kFileCells);
  for (auto _ : state) {
    auto r = qv::check_out_of_distribution(ood, emb, stride, 128);
    benchmark::DoNotOptimize(r.median_distance);
  }
}
BENCHMARK(BM_OodCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// One suggested gate for each of the eight populations of the bundle, from
// masks that miss a few members and take in a few others. With 30 per
// thousand taken in, every first gate but the scatter ones is unusable and
// the pair search runs with its refits.
void BM_SuggestedGates(benchmark::State& state) {
  // The benchmark argument is a rate per thousand: 30 becomes a probability of 0.03.
  const double false_positive = static_cast<double>(state.range(0)) / 1000.0;
  const SimFile& f = sim_file();
  // Preprocessing is costly and its result is the same for both arguments, so it is kept in a
  // static.
  static const qv::PreprocessedSample sample = read_sim_file();
  const qv::Manifest& m = bundle().manifest;
  struct Pop {
    std::string name;
    std::vector<std::string> axes;
    std::vector<std::uint8_t> mask;
  };
  std::vector<Pop> pops;
  Rng rng{99};
  for (const auto& [key, spec] : m.cascade) {
    std::vector<std::vector<std::string>> required;
    // Collects the required markers of each gate in chain order, from which the axes to draw the
    // gate on are derived. A chain that names a gate absent from the manifest makes at() throw.
    for (const std::string& g : spec.chain) required.push_back(m.gates.at(g).required_markers);
    Pop p{key, qv::gate_axis_markers(required), std::vector<std::uint8_t>(kFileCells)};
    for (std::size_t c = 0; c < kFileCells; ++c) {
      const std::uint8_t k = f.kind[c];
      // The test k <= NkT relies on the enum listing the five lymphocyte kinds first, so
      // reordering it changes these masks. Any key not named here gets the monocytes.
      bool member = key == "Lymphocytes" ? (k <= NkT)
                    : key == "Live"      ? (k <= NkT)
                    : key == "CD4-T"     ? (k == Cd4T)
                    : key == "CD8-T"     ? (k == Cd8T)
                    : key == "B-cell"    ? (k == BCell)
                    : key == "NK"        ? (k == Nk)
                    : key == "NK-T"      ? (k == NkT)
                                         : (k == Mono);
      // Members missed at 2 %, others taken in at the given rate per thousand.
      if (member ? rng.uniform() < 0.02 : rng.uniform() < false_positive) member = !member;
      p.mask[c] = member ? 1 : 0;
    }
    pops.push_back(std::move(p));
  }
  for (auto _ : state) {
    std::size_t vertices = 0;
    for (const Pop& p : pops) {
      // The masks and axes were prepared before the loop, so only the gate search is timed. A
      // population may yield no gate, which then adds nothing to the vertex sum; the sum gives the
      // compiler a result it can't discard.
      auto g = qv::suggest_population_gate(sample, p.name, p.name, p.axes, p.mask, std::nullopt, std::nullopt);
      if (g) vertices += g->vertices.size();
    }
    benchmark::DoNotOptimize(vertices);
  }
}
// For NK-T, about 40,000 of the million cells are members. Argument 1 adds roughly 960 cells from
// outside, argument 30 roughly 28,800, nearly as many as the members.
BENCHMARK(BM_SuggestedGates)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Chains: every population of the bundle on the 1,000,000-cell file ----

std::vector<qv::ai::ChainPopulation> sim_chain_populations() {
  const SimFile& f = sim_file();
  const std::pair<const char*, const char*> pops[] = {
      {"bcell", "B-cell"},      {"cd4", "CD4-T"}, {"cd8", "CD8-T"}, {"live", "Live"}, {"lymphocytes", "Lymphocytes"},
      {"monocyte", "Monocyte"}, {"nk", "NK"},     {"nkt", "NK-T"}};
  std::vector<qv::ai::ChainPopulation> out;
  for (const auto& [name, label] : pops) {
    // One byte per cell, filled below with 0 or 1; the two optional fields start empty.
    qv::ai::ChainPopulation p{name, label, std::vector<std::uint8_t>(kFileCells), std::nullopt, std::nullopt};
    const std::string n = name;
    for (std::size_t c = 0; c < kFileCells; ++c) {
      const std::uint8_t k = f.kind[c];
      // The masks here are the exact kinds, without the misses and false positives of the gate
      // benchmark. As there, k <= NkT depends on the enum order, and it serves both live and
      // lymphocytes.
      p.members[c] = n == "cd4"        ? k == Cd4T
                     : n == "cd8"      ? k == Cd8T
                     : n == "bcell"    ? k == BCell
                     : n == "nk"       ? k == Nk
                     : n == "nkt"      ? k == NkT
                     : n == "monocyte" ? k == Mono
                                       : k <= NkT;
    }
    out.push_back(std::move(p));
  }
  return out;
}

// All eight proposals: walks, survivors, derived rules (sorting every column
// twice), as a prediction run builds them.
void BM_ChainProposals(benchmark::State& state) {
  // The sample and the populations don't change between calls, so both are static; only building
  // the proposals falls in the timed loop.
  static const qv::PreprocessedSample sample = read_sim_file();
  static const auto pops = sim_chain_populations();
  const auto gates = qv::ai::chain_gate_names(bundle().manifest);
  const auto ids = qv::known_identity_set(vocab());
  for (auto _ : state) {
    auto r = qv::ai::build_chain_proposals(sample, pops, gates, ids, {});
    benchmark::DoNotOptimize(r.proposals.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileCells));
}
BENCHMARK(BM_ChainProposals)->Unit(benchmark::kMillisecond)->UseRealTime();

// The refit command's body with one override, from a context as a run
// leaves it (with the derived rules it found).
void BM_ChainRefit(benchmark::State& state) {
  // The same string goes into the refit context and into the refit call. It is only a label here:
  // this benchmark writes no file at that place.
  const std::string path = "/bench/sim.fcs";
  const qv::PreprocessedSample sample = read_sim_file();
  // A local copy, not a static, because the derived rules are written into it below.
  auto pops = sim_chain_populations();
  const auto run = qv::ai::build_chain_proposals(sample, pops, qv::ai::chain_gate_names(bundle().manifest),
                                                 qv::known_identity_set(vocab()), {});
  // Proposal i supplies the rule of population i, so this relies on both lists being in the same
  // order; the double bound stops at the shorter one.
  for (std::size_t i = 0; i < pops.size() && i < run.proposals.size(); ++i)
    pops[i].derived_rules = run.proposals[i].derived_rule;
  *qv::ai::chain_refit_slot().lock() = qv::ai::build_chain_refit_context(path, sample, pops);
  // The context must be in the slot before the first refit. The slot is shared by the process, so
  // it is emptied after the loop, which also drops its hold on the context.
  for (auto _ : state) {
    auto r = qv::ai::refit_chain(path, {{"CD3:high", 25.0}});
    benchmark::DoNotOptimize(r.data());
  }
  *qv::ai::chain_refit_slot().lock() = nullptr;
}
BENCHMARK(BM_ChainRefit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole prediction run on the simulated file written as FCS 3.1 floats:
// file read, preprocessing, encoder, heads, competence, gates, chains, stores.
// The run happens in a fresh child process, so its CPU seconds (all threads)
// and peak resident memory are the run's own, not the bench's setup.
constexpr const char* kPredictOnce = "--px9-predict-once";

// The argument is how many of the file's first parameters are written: 20
// (19 tokens: four scatter channels and 15 markers) or 10 (ten tokens).
void BM_PredictionRun(benchmark::State& state) {
  const SimFile& f = sim_file();
  // Never more columns than the simulated file has, so a larger argument can't index past the
  // parameters.
  const std::size_t columns = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), f.params.size());
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "quarivent-px9-bench.fcs";
  {
    // The enclosing block frees the spec, with its million separate row vectors, before the loop
    // starts a child, so the parent does not hold that memory during the measured run.
    qv::test::FcsSpec spec;
    for (std::size_t j = 0; j < columns; ++j) {
      const qv::FcsParameter& p = f.params[j];
      qv::test::FcsWriterParam w(p.short_name);
      if (p.long_name) w.long_name = *p.long_name;
      spec.params.push_back(w);
    }
    // The writer takes one vector per event while the matrix is stored by column, so the loops
    // below transpose it.
    spec.events.assign(kFileCells, std::vector<double>(columns));
    for (std::size_t c = 0; c < kFileCells; ++c)
      for (std::size_t j = 0; j < columns; ++j) spec.events[c][j] = f.events.column(j)[c];
    qv::test::write_fcs(path, spec);
  }
  double cpu = 0.0, rss_mb = 0.0;
  for (auto _ : state) {
    // The child goes straight to exec. Running the prediction in the forked copy would start from
    // the parent's memory and without its other threads, since fork keeps only the calling one.
    const pid_t child = fork();
    if (child == 0) {
      // Starts this same program again through Linux's /proc. Program name, flag and path make
      // three arguments, which is exactly what main tests for.
      execl("/proc/self/exe", "px9_bench", kPredictOnce, path.c_str(), static_cast<char*>(nullptr));
      // Reached only when exec fails. _exit skips the exit handlers and buffered output inherited
      // from the parent, and the nonzero status makes the parent report the failure.
      _exit(127);
    }
    int status = 0;
    rusage use{};
    // The order matters: a failed fork gives -1, and wait4 with -1 would wait for any child. After
    // that the child must have ended normally with status 0; a signal or a caught exception counts
    // as a failure. wait4 also fills in the resource use of this one child.
    if (child < 0 || wait4(child, &status, 0, &use) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the prediction run failed in its child process");
      break;
    }
    // User and system time of the child over all its threads. The value is overwritten, not
    // summed, which fits the single iteration set below.
    cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
          1e-6 * static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
    // Linux reports the peak in KiB, so dividing by 1,024 gives MiB: 2,097,152 becomes 2,048.
    rss_mb = static_cast<double>(use.ru_maxrss) / 1024.0;
  }
  state.counters["cpu_s"] = cpu;
  state.counters["peak_rss_MB"] = rss_mb;
  std::filesystem::remove(path);
}
// One iteration per argument, since each one is a complete run in its own process.
BENCHMARK(BM_PredictionRun)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Tested before the benchmark library sees the arguments, so the child does the prediction and
  // never starts the benchmarks. The string_view compares the characters, not the pointers.
  if (argc == 3 && std::string_view(argv[1]) == kPredictOnce) {
    try {
      const qv::ai::Px9Report r = qv::ai::run_px9_prediction(argv[2], std::nullopt);
      std::printf("%zu populations over %zu cells; %zu markers read\n", r.populations.size(),
                  static_cast<std::size_t>(r.n_cells), r.markers_read.size());
      // The exit status is how the result gets back to the parent: 0 here, 1 after an exception,
      // whose text goes to the error stream the child inherited.
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  // Initialize removes the flags it knows from argv, so whatever is left over is a mistyped option
  // and ends the program with 1 before anything runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
