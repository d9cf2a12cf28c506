// Redaction of remembered secrets on a hostile answer: a keyword value of n
// backslashes (the dearest text for the escape forms), answered as the
// dispatcher does, with no key held (no redaction, only the JSON text) and
// with 1 or 4 keys held. A key held should cost at most twice what none
// does; the "_BigO" line of the growth run should read O(N).
//
//   build/secret_redaction_bench
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/dispatch/secret_redaction.hpp"
#include "core/json.hpp"

namespace {

const std::vector<std::string> kKeys = {"sk-ant-api03-bench-key-one-0000", "sk-proj-bench-key-two-1111111",
                                        "AKIABENCHKEYTHREE222", "bench/secret+key=four/3333"};

// One answer: the value redacted against `keys` secrets, then the reply's text.
void answer(const std::string& value, std::size_t keys) {
  std::string text = value;
  if (keys > 0) {
    std::vector<std::string_view> held(kKeys.begin(), kKeys.begin() + static_cast<std::ptrdiff_t>(keys));
    benchmark::DoNotOptimize(qv::redact_secret_forms(text, held));
  }
  qv::Json reply = qv::Json::object();
  reply["$COM"] = std::move(text);
  benchmark::DoNotOptimize(qv::dump_json(reply));
}

// range(0): backslashes; range(1): keys held.
void BM_BackslashAnswer(benchmark::State& state) {
  const std::string value(static_cast<std::size_t>(state.range(0)), '\\');
  const auto keys = static_cast<std::size_t>(state.range(1));
  for (auto _ : state) answer(value, keys);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
}
BENCHMARK(BM_BackslashAnswer)
    ->ArgNames({"backslashes", "keys"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 4})
    ->Unit(benchmark::kMillisecond);

// The growth with one key: 250,000 to 16,000,000 backslashes.
void BM_BackslashRedactionGrowth(benchmark::State& state) {
  std::string value(static_cast<std::size_t>(state.range(0)), '\\');
  const std::vector<std::string_view> held{kKeys[0]};
  for (auto _ : state) benchmark::DoNotOptimize(qv::redact_secret_forms(value, held));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BackslashRedactionGrowth)
    ->RangeMultiplier(4)
    ->Range(250'000, 16'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
