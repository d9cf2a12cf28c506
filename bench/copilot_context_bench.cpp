// The assistant's per-request groundwork: the tool catalogue (built anew for
// every tool call a turn checks), reading a large workspace context, and the
// system prompt written from it.
#include <benchmark/benchmark.h>

#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"

namespace {

using qv::Json;

// Both extents follow from lo: with lo 3, x runs from 3 to 103.5 and y from 6 to 306.25, so gates
// built from different lo values differ in their bounds.
Json rectangle(int x, int y, double lo) {
  return Json{{"type", "rectangle"}, {"x_param_index", x}, {"y_param_index", y},      {"x_min", lo},
              {"x_max", lo + 100.5}, {"y_min", lo * 2},    {"y_max", lo * 2 + 300.25}};
}

// 2,000 gates in chains of up to six, each with its population: its own shape
// "and" the chain of its ancestors.
std::string large_context_text() {
  Json gates = Json::array();
  // The bare shape of each gate, by gate index, from which later gates build their chains: own[i -
  // 1] back to own[i - depth].
  std::vector<Json> own;
  for (int i = 0; i < 2000; ++i) {
    // Gates 0, 6, 12 and so on are roots, and the five after each hang one below the other. As i -
    // depth is the root's index, looking back into own stays within the chain.
    int depth = i % 6;
    Json shape = rectangle(i % 7, (i + 1) % 7, i * 1.5);
    Json population = shape;
    if (depth > 0) {
      Json chain = own[i - 1];
      // Nests one more ancestor per turn. For gate 9, at depth 3, the chain starts as shape 8,
      // becomes (8 and 7), then ((8 and 7) and 6). At depth 1 the loop does not run and the chain
      // is just the parent's shape.
      for (int d = 2; d <= depth; ++d) {
        chain = Json{{"type", "boolean"},
                     {"operation", "and"},
                     {"gate_ids", Json::array()},
                     {"operands", Json::array({chain, own[i - d]})}};
      }
      population = Json{{"type", "boolean"},
                        {"operation", "and"},
                        {"gate_ids", Json::array()},
                        {"operands", Json::array({shape, chain})}};
    }
    // Keeps the shape, not the population: a population already contains its ancestors, so chains
    // built from populations would repeat them.
    own.push_back(shape);
    // A root has a null parent_id; any other gate names the one just before it, matching the chain
    // in its population.
    Json g{{"id", "g-" + std::to_string(i)}, {"name", "Population " + std::to_string(i)},
           {"gate_type", "rectangle"},       {"parent_id", depth ? Json("g-" + std::to_string(i - 1)) : Json(nullptr)},
           {"event_count", 1000 + i},        {"percent_of_parent", 12.5 + i % 80},
           {"axes", "FSC-A vs SSC-A"},       {"axis_indices", Json::array({i % 7, (i + 1) % 7})},
           {"population_gate", population},  {"origin", "drawn by hand"},
           {"this_conversation", i % 3 == 0}};
    gates.push_back(std::move(g));
  }
  Json files = Json::array();
  for (int i = 0; i < 20; ++i) files.push_back(Json{{"name", "f" + std::to_string(i) + ".fcs"}, {"path", "/d/f.fcs"}});
  Json c{{"active_file_path", "/data/runs/donor1.fcs"},
         {"gates", gates},
         {"current_plot", {{"x_parameter", 0}, {"y_parameter", 1}, {"x_transform", "linear"}, {"y_transform", "log"}}},
         {"spillover_channels", Json::array({"FL1", "FL2"})},
         {"spillover_values", Json::array({1, 0.1, 0.2, 1})},
         {"open_files", files},
         {"sample_groups", Json::array()}};
  return c.dump();
}

void BM_ToolCatalogueBuilt(benchmark::State& state) {
  for (auto _ : state) {
    auto tools = qv::ai::build_tool_catalogue();
    benchmark::DoNotOptimize(tools);
  }
}
BENCHMARK(BM_ToolCatalogueBuilt)->Unit(benchmark::kMicrosecond);

// The time beyond BM_ToolCatalogueBuilt is the cost of turning the catalogue into JSON text.
void BM_ToolCatalogueBuiltAndSerialised(benchmark::State& state) {
  for (auto _ : state) {
    auto tools = qv::ai::build_tool_catalogue();
    std::string text = qv::dump_json(qv::ai::tool_catalogue_json(tools));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ToolCatalogueBuiltAndSerialised)->Unit(benchmark::kMicrosecond);

// Parsing happens before the loop, so this times the reading alone;
// BM_ParseAndReadLargeWorkspaceContext has both in each iteration.
void BM_ReadLargeWorkspaceContext(benchmark::State& state) {
  const Json parsed = qv::parse_json(large_context_text());
  for (auto _ : state) {
    auto c = qv::ai::read_workspace_context(parsed);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_ReadLargeWorkspaceContext)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadLargeWorkspaceContext(benchmark::State& state) {
  const std::string text = large_context_text();
  // Reports the size of the context text, to set the time against the amount parsed.
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    auto c = qv::ai::read_workspace_context(qv::parse_json(text));
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_ParseAndReadLargeWorkspaceContext)->Unit(benchmark::kMillisecond);

void BM_SystemPromptOfLargeContext(benchmark::State& state) {
  // The context is read once, outside the loop, so only the writing of the prompt is timed.
  const auto c = qv::ai::read_workspace_context(qv::parse_json(large_context_text()));
  for (auto _ : state) {
    std::string p = qv::ai::build_copilot_system_prompt(std::nullopt, c);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_SystemPromptOfLargeContext)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
