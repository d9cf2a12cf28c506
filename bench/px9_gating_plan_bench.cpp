// The gating plan's own work, its tools answered at once: a 30-channel file,
// 50 workspace gates, and a request that runs every stage (scatter,
// singlets, a data-driven live cut, data-driven CD3 and CD4/CD8, memory
// subsets of the CD4 T cells). Goal: under 1 ms per plan.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/gating_plan/gating_plan.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "tests/support/scripted_plan_copilot.hpp"

namespace {

using namespace qv::ai;

// Every tool answers by its name, so nothing is set up per plan.
class InstantCopilot : public plan_testing::ScriptedPlanCopilot {
 public:
  TurnToolOutcome execute_gate_tool(const ToolCall& call) override {
    ++calls_made;
    if (call.name == "create_gate") {
      pending.push_back(call.arguments["name"].get<std::string>());
      return plan_testing::created(call.arguments["name"].get<std::string>());
    }
    if (call.name == "find_threshold") {
      return plan_testing::proposals_made(
          "Cut inside the parent.\nProposals: P3 = 'CD3+', P4 = 'CD4+CD8-', P5 = 'CD4-CD8+', P6 = 'Viability-', "
          "P7 = 'CCR7+CD45RA+', P8 = 'CCR7+CD45RA-', P9 = 'CCR7-CD45RA-', P10 = 'CCR7-CD45RA+', P11 = 'FL29-A-'",
          {{"P3", "CD3+"},
           {"P4", "CD4+CD8-"},
           {"P5", "CD4-CD8+"},
           {"P6", "Viability-"},
           {"P7", "CCR7+CD45RA+"},
           {"P8", "CCR7+CD45RA-"},
           {"P9", "CCR7-CD45RA-"},
           {"P10", "CCR7-CD45RA+"},
           {"P11", "FL29-A-"}});
    }
    if (call.name == "predict_populations") return plan_testing::ok("PX-9 prediction.");
    return plan_testing::proposals_made("Proposal P1: a gate on FSC-A x SSC-A.\nTo propose it, call create_gate.",
                                        {{"P1", "Cells"}});
  }
  // The Copilot's channel tests answer from a table made once, so the
  // figure is the plan's own work.
  qv::MarkerTokenSet channel_marker_tokens(const qv::ChannelLabel& channel) override {
    auto it = tokens_.find(channel.name);
    if (it == tokens_.end()) it = tokens_.emplace(channel.name, qv::channel_marker_tokens(channel)).first;
    return it->second;
  }
  std::optional<std::string> single_marker_of_channel(const qv::ChannelLabel& channel) override {
    const qv::MarkerTokenSet t = channel_marker_tokens(channel);
    if (t.size() != 1) return std::nullopt;
    return *t.begin();
  }
  bool is_viability_channel(const qv::ChannelLabel& channel) override {
    return channel_marker_tokens(channel).contains("VIABILITY");
  }
  std::optional<std::size_t> resolve_marker_channel(const qv::Json& arguments,
                                                    std::span<const qv::ChannelLabel> chs) override {
    const std::string marker = arguments.at("marker").get<std::string>();
    for (std::size_t i = 0; i < chs.size(); ++i) {
      const qv::MarkerTokenSet t = channel_marker_tokens(chs[i]);
      if (t.size() == 1 && *t.begin() == marker) return i;
    }
    return std::nullopt;
  }
  std::size_t calls_made = 0;

 private:
  std::map<std::string, qv::MarkerTokenSet> tokens_;
};

std::vector<qv::ChannelLabel> thirty_channels() {
  std::vector<qv::ChannelLabel> c{{"FSC-A", ""}, {"FSC-H", ""}, {"SSC-A", ""}, {"SSC-H", ""}, {"Time", ""}};
  const char* markers[] = {"CD3",    "CD4",   "CD8",   "CCR7",  "CD45RA", "CD19",  "CD20", "CD14",
                           "CD16",   "CD56",  "CD25",  "CD127", "CD27",   "CD28",  "CD38", "CD57",
                           "HLA-DR", "CD11c", "CD123", "CD45",  "CD95",   "CD161", "CD69", "PD-1"};
  int i = 1;
  for (const char* m : markers) c.push_back({"FL" + std::to_string(i++) + "-A", std::string(m) + " FITC"});
  c.push_back({"FL29-A", "Zombie NIR"});
  return c;
}

void BM_GatingPlan(benchmark::State& state) {
  InstantCopilot copilot;
  copilot.channels = thirty_channels();
  GatingRequest r;
  r.populations = {"CD4-T", "CD8-T"};
  r.wants_singlets = true;
  r.wants_live = true;
  r.scatter = ScatterChoice::lymphocytes;
  r.subsets = {SubsetSplit{std::nullopt, "CD4-T", SplitKind::memory}};
  copilot.request_override = r;

  WorkspaceContext context;
  context.active_file_path = "/data/sample.fcs";
  for (int g = 0; g < 50; ++g) {
    GateContextEntry e;
    e.id = "g" + std::to_string(g);
    e.name = (g % 2 ? "Debris " : "Cells ") + std::to_string(g);
    if (g % 2 == 0) copilot.qc_kinds[e.name] = QcKind::scatter;
    if (g) e.parent_id = "g" + std::to_string(g - 1);
    e.axis_indices = std::vector<std::uint64_t>{5, 6};
    e.event_count = 1000 + g;
    context.gates.push_back(e);
  }
  const std::vector<ChatMessage> messages{
      {ChatRole::User,
       "Gate live singlet lymphocytes, CD4 and CD8 T cells, and memory subsets of the CD4 T cells",
       {},
       {},
       {}}};
  const std::vector<ToolDefinition> tools = build_tool_catalogue();
  Px9Report prediction;
  prediction.verdict = "answer";
  const Px9PredictionReads reads{
      [](const std::string&, const std::vector<std::string>&) { return std::optional<Px9Report>(); },
      [&](const std::string&) { return std::optional<Px9Report>(prediction); }};
  const PlanRequest request{messages, tools, context, IntentKind::Action, IntentSource::Hint};
  std::size_t text_bytes = 0;
  for (auto _ : state) {
    copilot.pending.clear();
    std::optional<GatingPlan> plan = build_px9_gating_plan(request, copilot, reads, [](bool) {});
    text_bytes = plan ? plan->prompt_section.size() : 0;
    benchmark::DoNotOptimize(plan);
  }
  state.counters["tool_calls_per_plan"] =
      static_cast<double>(copilot.calls_made) / static_cast<double>(state.iterations());
  state.counters["text_bytes"] = static_cast<double>(text_bytes);
}
BENCHMARK(BM_GatingPlan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
