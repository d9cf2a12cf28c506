// Readers against inputs built to be expensive: each runs at 1x, 4x and 16x
// the input, and Google Benchmark fits the growth (the "_BigO" line should
// read O(N) with a small RMS). N is the input's size in bytes.
//
//   build/hostile_inputs_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/compensation/matrix_file.hpp"
#include "core/fcs/reader.hpp"
#include "core/gating/gate_description.hpp"
#include "core/gatingml/reader.hpp"
#include "core/json.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

void finish(benchmark::State& state, std::size_t bytes) {
  state.SetComplexityN(static_cast<benchmark::IterationCount>(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["input_bytes"] = static_cast<double>(bytes);
}

// A file of `n` parameters and 10 events: TEXT grows with n.
void BM_FcsManyParameters(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  qv::test::TempDir dir;
  qv::test::FcsSpec s;
  s.datatype = 'F';
  for (std::size_t p = 0; p < n; ++p)
    s.params.emplace_back("FL" + std::to_string(p + 1) + "-A", "CD" + std::to_string(p));
  s.events.assign(10, std::vector<double>(n, 1.0));
  const auto path = qv::test::write_fcs(dir / "many.fcs", s);
  for (auto _ : state) benchmark::DoNotOptimize(qv::read_fcs_file(path.string()));
  finish(state, std::filesystem::file_size(path));
}
BENCHMARK(BM_FcsManyParameters)
    ->Arg(600)
    ->Arg(2400)
    ->Arg(9600)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// $SPILLOVER, $SPILL and SPILL over n channels named in reverse order, in a
// file of n²/4 parameters with the matrix channels last: the input (values
// and parameter names) grows with n², so n doubles for each 4x.
void BM_SpilloverKeywords(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t total = n * n / 4;
  std::vector<qv::FcsParameter> params(total);
  std::size_t name_bytes = 0;
  for (std::size_t i = 0; i < total; ++i) {
    params[i].index = i;
    params[i].short_name = (i + n < total ? "Other" : "FL") + std::to_string(i + 1) + "-A";
    name_bytes += params[i].short_name.size();
  }
  std::string spill = std::to_string(n);
  for (std::size_t i = 0; i < n; ++i) spill += "," + params[total - 1 - i].short_name;
  for (std::size_t i = 0; i < n * n; ++i) spill += i % (n + 1) == 0 ? ",1" : ",0";
  // An unknown first channel in the first two keywords: each is read up to
  // its channels, the third is used.
  std::string broken = spill;
  broken.replace(broken.find(',') + 1, 2, "XX");
  qv::KeywordMap kw{{"$SPILLOVER", broken}, {"$SPILL", broken}, {"SPILL", spill}};
  for (auto _ : state) benchmark::DoNotOptimize(qv::read_spillover_keywords(kw, params));
  finish(state, spill.size() * 3 + name_bytes);
}
BENCHMARK(BM_SpilloverKeywords)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_JsonManyKeys(benchmark::State& state) {
  std::string t = "{";
  for (long i = 0; i < state.range(0); ++i) t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  t += "}";
  for (auto _ : state) benchmark::DoNotOptimize(qv::parse_json(t));
  finish(state, t.size());
}
BENCHMARK(BM_JsonManyKeys)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_JsonManyObjects(benchmark::State& state) {
  std::string t = "[";
  for (long i = 0; i < state.range(0); ++i) t += i ? ",{\"a\":1,\"b\":[2]}" : "{\"a\":1,\"b\":[2]}";
  t += "]";
  for (auto _ : state) benchmark::DoNotOptimize(qv::parse_json(t));
  finish(state, t.size());
}
BENCHMARK(BM_JsonManyObjects)
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A polygon gate as the page sends it: parsed, then read as a gate.
void BM_BigGate(benchmark::State& state) {
  std::string t = R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[)";
  for (long i = 0; i < state.range(0); ++i)
    t += (i ? ",[" : "[") + std::to_string(i * 0.5) + "," + std::to_string(i % 977) + "]";
  t += "]}";
  for (auto _ : state) benchmark::DoNotOptimize(qv::json::read<qv::GateSpec>(qv::parse_json(t)));
  finish(state, t.size());
}
BENCHMARK(BM_BigGate)->Arg(50000)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A Gating-ML document of many rectangle gates.
void BM_GatingMl(benchmark::State& state) {
  std::string t = R"(<?xml version="1.0"?>
<gating:Gating-ML xmlns:gating="http://www.isac-net.org/std/Gating-ML/v2.0/gating"
 xmlns:data-type="http://www.isac-net.org/std/Gating-ML/v2.0/datatypes">)";
  for (long i = 0; i < state.range(0); ++i) {
    t += "<gating:RectangleGate gating:id=\"G" + std::to_string(i) +
         "&#x41;&amp;\"><gating:dimension gating:min=\"1\" gating:max=\"2\"><data-type:fcs-dimension "
         "data-type:name=\"FSC-A\"/></gating:dimension></gating:RectangleGate>\n";
  }
  t += "</gating:Gating-ML>";
  const std::vector<qv::gatingml::ReaderParameter> params = {{"FSC-A", std::nullopt}};
  for (auto _ : state) benchmark::DoNotOptimize(qv::gatingml::read_gating_ml(t, params, std::nullopt, std::nullopt));
  finish(state, t.size());
}
BENCHMARK(BM_GatingMl)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A compensation file that is nothing but commas, on one line and on many.
void BM_MatrixCommas(benchmark::State& state) {
  std::string t(static_cast<std::size_t>(state.range(0)), ',');
  for (std::size_t i = 64; i < t.size(); i += 64) t[i] = '\n';
  for (auto _ : state) {
    try {
      qv::parse_compensation_matrix(t);
    } catch (const qv::MatrixFileError&) {
    }
  }
  finish(state, t.size());
}
BENCHMARK(BM_MatrixCommas)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
