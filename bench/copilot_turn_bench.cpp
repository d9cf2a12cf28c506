// The Copilot loop's own work: per tool call (the two guards with their
// catalogue lookups, the create_gate bookkeeping, the execution record and the
// stop checks), and the ending of a 25-call turn (evidence gathered, then the
// reply guard over an answer against it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/copilot/copilot_turn.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "core/ai/guard/reply_guard.hpp"

namespace {

using namespace qv::ai;

// Sends 100 made-up calls per iteration through one ledger. No tool is run: the outcome is either
// the guard's text or the fixed failure, so only the bookkeeping around a call is measured.
void per_tool_call(benchmark::State& state) {
  const std::vector<ToolDefinition> tools = filter_read_only_tools(build_tool_catalogue(), {"predict_populations"});
  const std::vector<std::string> names{"list_gates", "create_gate", "frobnicate", "get_statistics", "delete_gate"};
  const TurnToolOutcome failure{
      "The gate was NOT created: its name or channels do not match this panel. CD99", true, {}, false};
  const qv::Json args{{"gate_id", "g1"}, {"parent_gate_name", "Lymphocytes"}};
  std::size_t i = 0;
  for (auto _ : state) {
    // Each iteration gets a new ledger, so what it records builds up over 100 calls and not over
    // the whole benchmark. Its construction is kept out of the timing.
    state.PauseTiming();
    detail::CallLedger ledger(tools, true, 1u << 30);
    state.ResumeTiming();
    for (int k = 0; k < 100; ++k) {
      // Five names over 100 calls give each name 20 turns. As 100 is a multiple of five, every
      // iteration starts again at list_gates although i is never reset.
      const std::string& name = names[i++ % names.size()];
      auto stop = ledger.guard(name);
      ToolExecution x;
      x.tool_name = name;
      x.arguments = args;
      // A call stopped by the guard takes the guard's text as its result and is not marked as an
      // error. A call let through gets the failure text and is.
      x.result = stop ? std::string(*stop) : failure.result;
      x.is_error = !stop;
      x.status = tool_status_for(name, x.is_error, stop.has_value());
      // Only create_gate is recorded here. A stopped one is entered with an empty outcome, so the
      // failure text reaches the ledger only for calls the guard let through.
      if (name == "create_gate") ledger.record_create_gate(stop ? TurnToolOutcome{} : failure);
      benchmark::DoNotOptimize(ledger.stop_reason());
      benchmark::DoNotOptimize(x);
    }
  }
  // The factor must match the inner loop's count. The time shown is for 100 calls, the item rate
  // for single ones.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(per_tool_call)->Unit(benchmark::kMicrosecond);

void ending_of_25_calls(benchmark::State& state) {
  std::string prompt;
  while (prompt.size() < 12000) prompt += "Gate \"CD4 T\" (rectangle) holds 12,345 events, 41.2% of parent. ";
  std::vector<ToolExecution> executions;
  // Each result repeats one median until it has at least 1500 bytes. For i = 3 that is 1000 + 37 *
  // 3, written as 1111.5.
  for (int i = 0; i < 25; ++i) {
    ToolExecution x;
    x.tool_name = "get_statistics";
    while (x.result.size() < 1500)
      x.result += "Median FL" + std::to_string(i) + "-A: " + std::to_string(1000 + 37 * i) + ".5, ";
    executions.push_back(std::move(x));
  }
  std::vector<ChatMessage> messages;
  for (int i = 0; i < 6; ++i) {
    ChatMessage m;
    m.role = i % 2 ? ChatRole::Assistant : ChatRole::User;
    m.content = "Please gate 3 populations and give the 2 medians of CD" + std::to_string(i) + ".";
    messages.push_back(std::move(m));
  }
  // The answer mixes numbers with and without a source: 1111.5 is in the fourth tool result and
  // 41.2% in the prompt, while 77.7% is in none of the prompt, results or messages.
  std::string answer;
  while (answer.size() < 3000) answer += "The median of FL3-A is 1111.5 and 41.2% sit in CD4 T, about 77.7% overall. ";
  for (auto _ : state) {
    // The evidence is a list of string views, which own no text. The strings they point into must
    // stay alive and unchanged until guard_reply returns.
    std::vector<std::string_view> evidence = collect_evidence_texts(prompt, executions, messages);
    benchmark::DoNotOptimize(guard_reply(answer, evidence, catalogue_tool_names()));
  }
}
BENCHMARK(ending_of_25_calls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
