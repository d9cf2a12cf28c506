// The back end's share of an analyst's session on a 1,000,000-event,
// 10-parameter file that carries its own spillover matrix, each step through
// the commands as the page calls them: open, compensate, count 20 gates,
// a gated histogram, a gated density map and the batch statistics of the
// whole gate tree. One line per step, in the order of the session.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

constexpr std::size_t kEvents = 1'000'000;
// FSC-A, SSC-A, FSC-H, then seven fluorescence channels.
constexpr std::size_t kParams = 10, kFluor = 7, kFirstFluor = 3;

double spill(std::size_t from, std::size_t to) {
  if (from == to) return 1.0;
  if (to == from + 1) return 0.12;
  if (from == to + 1) return 0.03;
  return 0.0;
}

struct JourneyFile {
  qv::test::TempDir dir;
  std::string path;
  qv::Json spillover;  // {spilloverChannels, spilloverValues} as the page sends them

  JourneyFile() {
    qv::test::FcsSpec s;
    s.datatype = 'F';
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FSC-H"}};
    for (std::size_t k = 0; k < kFluor; ++k) s.params.emplace_back("FL" + std::to_string(k + 1) + "-A");
    std::string matrix = std::to_string(kFluor);
    for (std::size_t k = 0; k < kFluor; ++k) matrix += ",FL" + std::to_string(k + 1) + "-A";
    for (std::size_t i = 0; i < kFluor; ++i)
      for (std::size_t j = 0; j < kFluor; ++j) matrix += "," + qv::format_double(spill(i, j));
    s.keywords = {{"$SPILLOVER", matrix}};

    // Cells and debris on scatter; each marker bright on a third of the
    // cells, dim around zero otherwise, then spilled into its neighbours.
    std::mt19937_64 rng(11);
    std::normal_distribution<double> fsc(60000, 9000), ssc(22000, 5000), debris(8000, 3000), dim(0, 120);
    std::lognormal_distribution<double> bright(8.5, 0.8);
    std::string raw(kEvents * kParams * 4, '\0');
    float row[kParams];
    double pure[kFluor];
    for (std::size_t e = 0; e < kEvents; ++e) {
      const bool cell = rng() % 10 < 8;
      const double a = cell ? fsc(rng) : debris(rng);
      row[0] = static_cast<float>(a);
      row[1] = static_cast<float>(cell ? ssc(rng) : debris(rng) * 0.5);
      row[2] = static_cast<float>(a * 0.85);
      for (std::size_t k = 0; k < kFluor; ++k) pure[k] = rng() % 3 == 0 ? bright(rng) : dim(rng);
      for (std::size_t j = 0; j < kFluor; ++j) {
        double v = 0;
        for (std::size_t i = 0; i < kFluor; ++i) v += pure[i] * spill(i, j);
        row[kFirstFluor + j] = static_cast<float>(v);
      }
      std::memcpy(raw.data() + e * kParams * 4, row, sizeof row);
    }
    s.events.assign(kEvents, {});  // for $TOT only
    s.raw_data = std::move(raw);
    path = qv::test::write_fcs(dir / "journey.fcs", s).string();

    qv::test::call_command("open_fcs_file", {{"path", path}});
    qv::CallResult m = qv::test::call_command("get_spillover_matrix", {{"path", path}});
    if (!m.ok || m.value.is_null()) throw std::runtime_error("the journey file carries no matrix: " + m.error);
    spillover = {{"spilloverChannels", m.value["channels"]}, {"spilloverValues", m.value["values"]}};
  }
};

JourneyFile& file() {
  static JourneyFile f;
  return f;
}

qv::Json with_file(qv::Json args, bool compensated = true) {
  args["path"] = file().path;
  if (compensated)
    for (auto& [k, v] : file().spillover.items()) args[k] = v;
  return args;
}

qv::Json call(benchmark::State& state, const char* cmd, const qv::Json& args) {
  qv::CallResult r = qv::test::call_command(cmd, args);
  if (!r.ok) state.SkipWithError((std::string(cmd) + ": " + r.error).c_str());
  return r.value;
}

// ---- the gate tree ---------------------------------------------------------

struct Gate {
  std::string id;
  qv::Json spec;
  std::vector<std::string> ancestors;
};

qv::Json rect(std::size_t x, std::size_t y, double x0, double x1, double y0, double y1) {
  return {{"type", "rectangle"}, {"x_param_index", x}, {"y_param_index", y}, {"x_min", x0},
          {"x_max", x1},         {"y_min", y0},        {"y_max", y1}};
}

// Cells on scatter, a polygon within them, quadrants on two fluorescence
// pairs, a positive range on five markers, three ellipses and two boolean
// populations: 20 gates, up to four levels deep.
const std::vector<Gate>& gates() {
  static const std::vector<Gate> g = [] {
    std::vector<Gate> t;
    t.push_back({"cells", rect(0, 1, 30000, 100000, 5000, 50000), {}});
    qv::Json poly = qv::Json::array();
    for (auto [x, y] :
         {std::pair{35000.0, 8000.0}, {90000.0, 9000.0}, {95000.0, 40000.0}, {60000.0, 48000.0}, {33000.0, 30000.0}})
      poly.push_back({x, y});
    t.push_back(
        {"lymph", {{"type", "polygon"}, {"x_param_index", 0u}, {"y_param_index", 1u}, {"vertices", poly}}, {"cells"}});
    const std::vector<std::string> in_lymph{"cells", "lymph"};
    for (auto [x, y, tag] : {std::tuple{3u, 4u, "a"}, {5u, 6u, "b"}})
      for (unsigned q = 0; q < 4; ++q)
        t.push_back({std::string("q") + tag + std::to_string(q),
                     {{"type", "quadrant"},
                      {"x_param_index", x},
                      {"y_param_index", y},
                      {"center_x", 500.0},
                      {"center_y", 500.0},
                      {"quadrant_index", q}},
                     in_lymph});
    for (unsigned k = 0; k < 5; ++k)
      t.push_back({"pos" + std::to_string(k),
                   {{"type", "range"}, {"param_index", kFirstFluor + k}, {"min", 800.0}, {"max", 262144.0}},
                   in_lymph});
    for (unsigned k = 0; k < 3; ++k)
      t.push_back({"ell" + std::to_string(k),
                   {{"type", "ellipse"},
                    {"x_param_index", kFirstFluor + k},
                    {"y_param_index", kFirstFluor + k + 1},
                    {"center_x", 4000.0},
                    {"center_y", 4000.0},
                    {"radius_x", 3500.0},
                    {"radius_y", 2500.0},
                    {"rotation", 0.4}},
                   {"cells", "lymph", "qa1"}});
    t.push_back(
        {"double_pos", {{"type", "boolean"}, {"operation", "and"}, {"operands", {t[10].spec, t[11].spec}}}, in_lymph});
    t.push_back({"not_q", {{"type", "boolean"}, {"operation", "not"}, {"operands", {t[2].spec}}}, in_lymph});
    return t;
  }();
  return g;
}

// The population a gate's parent stands for: every ancestor at once.
qv::Json parent_gate(const Gate& g) {
  if (g.ancestors.empty()) return nullptr;
  qv::Json ops = qv::Json::array();
  for (const auto& a : g.ancestors)
    for (const auto& other : gates())
      if (other.id == a) ops.push_back(other.spec);
  if (ops.size() == 1) return ops[0];
  return {{"type", "boolean"}, {"operation", "and"}, {"operands", ops}};
}

qv::Json lymph_population() { return parent_gate(gates()[2]); }

// ---- the steps -------------------------------------------------------------

void BM_1_Open(benchmark::State& state) {
  const auto& path = file().path;
  for (auto _ : state) {
    call(state, "evict_fcs_file", {{"path", path}});
    benchmark::DoNotOptimize(call(state, "open_fcs_file", {{"path", path}}));
  }
  state.counters["events"] = kEvents;
}
BENCHMARK(BM_1_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Reading the file's matrix and compensating all of its events; the entry is
// dropped after each round so every round computes.
void BM_2_Compensate(benchmark::State& state) {
  const auto& path = file().path;
  auto loaded = qv::get_or_load_fcs_file(path);
  for (auto _ : state) {
    qv::Json m = call(state, "get_spillover_matrix", {{"path", path}});
    qv::SpilloverArgs args{m["channels"].get<std::vector<std::string>>(), m["values"].get<std::vector<double>>()};
    benchmark::DoNotOptimize(qv::get_or_compute_compensated_events(path, loaded, args));
    state.PauseTiming();
    qv::remove_compensated_events_for_path(path);
    state.ResumeTiming();
  }
  state.counters["channels"] = kFluor;
}
BENCHMARK(BM_2_Compensate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The count and parent share of every gate in the tree, one call each, on
// compensated events (computed once, as on the page).
void BM_3_Evaluate20Gates(benchmark::State& state) {
  std::vector<qv::Json> args;
  for (const auto& g : gates()) {
    qv::Json a = with_file({{"gate", g.spec}});
    if (!g.ancestors.empty()) a["parentGate"] = parent_gate(g);
    args.push_back(qv::parse_json(qv::dump_json(a)));
  }
  std::uint64_t inside = 0;
  for (auto _ : state) {
    inside = 0;
    for (const auto& a : args) inside += call(state, "evaluate_gate_with_parent", a)["count"].get<std::uint64_t>();
  }
  state.counters["gates"] = static_cast<double>(gates().size());
  state.counters["events_inside"] = static_cast<double>(inside);
}
BENCHMARK(BM_3_Evaluate20Gates)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_4_Histogram(benchmark::State& state) {
  qv::Json a =
      with_file({{"parameterIndex", kFirstFluor}, {"gate", lymph_population()}, {"scale", "logicle"}, {"bins", 256u}});
  for (auto _ : state) benchmark::DoNotOptimize(qv::dump_json(call(state, "get_histogram_data", a)));
}
BENCHMARK(BM_4_Histogram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_5_Density(benchmark::State& state) {
  qv::Json a = with_file({{"xIndex", kFirstFluor},
                          {"yIndex", kFirstFluor + 1},
                          {"gate", lymph_population()},
                          {"xBins", 256u},
                          {"yBins", 256u},
                          {"xScale", "logicle"},
                          {"yScale", "logicle"}});
  for (auto _ : state) benchmark::DoNotOptimize(qv::dump_json(call(state, "get_compensated_density_data", a)));
}
BENCHMARK(BM_5_Density)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Count, percentages and per-parameter statistics of all 20 populations.
void BM_6_BatchStatistics(benchmark::State& state) {
  qv::Json requests = qv::Json::array();
  for (const auto& g : gates())
    requests.push_back({{"id", g.id}, {"gate", g.spec}, {"ancestor_ids", g.ancestors}, {"parameter_indices", nullptr}});
  qv::Json a = with_file({{"requests", requests}});
  for (auto _ : state) benchmark::DoNotOptimize(qv::dump_json(call(state, "get_batch_gate_statistics", a)));
  state.counters["populations"] = static_cast<double>(gates().size());
}
BENCHMARK(BM_6_BatchStatistics)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
