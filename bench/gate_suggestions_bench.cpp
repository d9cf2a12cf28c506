// The gate-suggestion step without the validator: finding and reading the
// block of 500 suggestions (a third of them children of an earlier one, some
// names repeated) and running the ledger over them with checks that pass at
// once. Goal: under 2 ms for the whole step on 500 suggestions.
#include <benchmark/benchmark.h>

#include <string>

#include "app/copilot/gate_suggestions.hpp"
#include "core/json_fast_parse.hpp"

namespace {

using namespace qv::ai;

// Times reading suggestions out of a reply, parsing the JSON block alone, and running the complete
// check with PassingChecks in place of the real services. The reply is built before each loop and
// has prose on both sides of the fenced block, so the block has to be located first. Names wrap at
// 450: suggestions 450 to 499 repeat Gate 0 to Gate 49.
std::string reply_of(int n) {
  std::string s = "I measured the file first.\n\n```json\n{\"gates\": [";
  for (int i = 0; i < n; ++i) {
    if (i) s += ",";
    s += R"({"name": "Gate )" + std::to_string(i % 450) + R"(", "gate_type": "polygon", "x_parameter_index": 1,
             "y_parameter_index": 4, "coordinates": {"vertices": [[1000, 2000], [5000, 2000], [5000, 9000],
             [1000, 9000], [800, 5000]]}, "parent_gate_name": )";
    // Every third suggestion names the one just before it as parent: i = 5 is a child of Gate 4.
    // The same wrap applies here, so i = 452 names Gate 1, a repeated name.
    s += i % 3 == 2 ? "\"Gate " + std::to_string((i - 1) % 450) + "\"" : std::string("null");
    s += R"(, "rationale": "The dense cluster on the scatter plot."})";
  }
  return s + "]}\n```\nApply them from the top.";
}

// Answers at once and keeps no state, so every iteration meets the same conditions and the time
// left is the checking code's own.
class PassingChecks final : public SuggestionCheckServices {
 public:
  // Any path gets the same eight channels, which cover the indices 1 and 4 used by the
  // suggestions.
  std::optional<SuggestionFile> describe_file(const std::string&) override {
    return SuggestionFile{8,
                          100000,
                          {{"FSC-A", ""},
                           {"FSC-H", ""},
                           {"FSC-W", ""},
                           {"SSC-A", ""},
                           {"SSC-H", ""},
                           {"FITC-A", "CD3"},
                           {"PE-A", "CD4"},
                           {"APC-A", "CD8"}}};
  }
  ValidationOutcome validate(const qv::Json&, const GateFileView&, const SelectedMarkers*) override { return {}; }
  SingletTrendOutcome singlet_trend(const std::string&, std::uint64_t, std::uint64_t,
                                    const std::optional<qv::GateSpec>&) override {
    return std::string("not measured here");
  }
};

void BM_ReadSuggestionBlock(benchmark::State& state) {
  const std::string reply = reply_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(read_gate_suggestions(reply));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSuggestionBlock)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ParseBlockOnly(benchmark::State& state) {
  const std::string reply = reply_of(static_cast<int>(state.range(0)));
  // The block is found once, before the loop, so just the parse is timed. The optional is
  // dereferenced unchecked, which relies on reply_of writing a block.
  const std::string_view block = *find_suggestion_block(reply);
  for (auto _ : state) benchmark::DoNotOptimize(qv::parse_json_fast(block));
}
BENCHMARK(BM_ParseBlockOnly)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_CheckSuggestionsWithoutValidator(benchmark::State& state) {
  const std::string reply = reply_of(static_cast<int>(state.range(0)));
  WorkspaceContext context;
  PassingChecks checks;
  for (auto _ : state) benchmark::DoNotOptimize(check_gate_suggestions(reply, "/d/a.fcs", context, checks));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckSuggestionsWithoutValidator)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
