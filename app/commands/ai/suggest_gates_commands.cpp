// ai_suggest_gates: a short tool loop of its own over the tool executor (no
// intent step, budget, pending gates or reply guard), then the suggestion
// checks on the final reply.
#include <chrono>
#include <utility>

#include "app/copilot/copilot_turn.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/providers/provider_http.hpp"
#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "app/commands/ai/suggest_gates.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

// Runs a bounded conversation between the configured model and the measuring tools, then turns the
// model's last reply into checked gate suggestions. The request supplies the first user message,
// and the fixed instructions below plus the workspace context form the system prompt. Each round
// sends the whole message list, executes the tools the model asked for and appends their results,
// until a reply asks for no tool or the call limit is reached. Tool runs and token counts gather
// in one reply object, which the command handler writes out as JSON.
constexpr std::string_view kInstructions =
    R"TEXT(You are an expert flow cytometry gating assistant. Your task is to help the user create gates on their data.

IMPORTANT: Never guess coordinates. Call list_parameters first, then measure the data before every gate:
- A 1-D threshold or range gate: analyze_distributions on that parameter.
- Any 2-D gate (FSC vs SSC, singlets, polygon, ellipse, rectangle): analyze_bivariate_distribution on the X/Y pair. Separate 1-D percentiles cannot place a 2-D shape.
- When the parent is an existing gate, pass its gate_id so the numbers come from inside that population. When the parent is a gate you are only proposing, say that the numbers are from the whole file (or from the nearest existing ancestor).

Marker availability: find every marker the request needs in list_parameters first. A channel naming several markers (a dump channel) identifies none of them on its own. Never substitute a missing defining marker: say exactly what is missing and suggest only the gates that remain valid, or none.

Workflow: identify the assay, or say that it is unclear. Conventional immunophenotyping default: scatter → singlets → viability (if a dye is present) → lineage → subsets. It is a default, not a law: cell cycle, apoptosis, proliferation, sorting and non-immune assays need their own workflow. For hierarchical gating, set parent_gate_name to the EXACT name of the parent gate (an existing gate, or one earlier in your list). A top-level gate has no parent.

Compensation is a PREREQUISITE, not a step in the hierarchy: resolve spillover before any fluorescence gate. Only FSC/SSC gates are unaffected; viability dyes are fluorescence. If the file has a spillover matrix that is not applied, that must be resolved first; if it has none, say that compensation could not be verified. NEVER propose compensation as a later step or cleanup pass.

Controls: single-stain controls define spillover, not positivity. Positivity boundaries come from FMO, unstained or biological controls; without such a control, call the cutoff data-driven and provisional.

Gate type selection guidelines:
- Scatter gates: a POLYGON of 5-8 vertices around the dense region.
- Singlet gates: a narrow diagonal POLYGON (4-6 vertices) built from the trend line and residual band that analyze_bivariate_distribution returns, never from independent X and Y percentiles; pull a one-sided residual edge in toward the P25/P75 residual. NOT a rectangle.
- Viability gates: a RANGE on the dye channel.
- Marker gates: a RECTANGLE for clean separation, a POLYGON otherwise.
- Ellipses: centred on the densest cells; rotation is its principal-axis angle in radians, with radius_x along the major axis.
IMPORTANT: NEVER use a rectangle for singlet discrimination — it defeats the purpose since it captures non-singlets. A singlet gate must be a narrow diagonal polygon.

For the gate coordinates, use these formats:
- Rectangle: {"x_min": N, "x_max": N, "y_min": N, "y_max": N}
- Range (1D): {"min": N, "max": N}
- Ellipse: {"center_x": N, "center_y": N, "radius_x": N, "radius_y": N, "rotation": 0}
- Polygon: {"vertices": [[x1,y1], [x2,y2], ...]}

Respond with a JSON block containing your gate suggestions in this exact format:
```json
{
  "gates": [
    {
      "name": "Gate Name",
      "gate_type": "rectangle|range|ellipse|polygon",
      "x_parameter_index": 0,
      "y_parameter_index": 1,
      "coordinates": {...},
      "parent_gate_name": "Parent Gate Name or null",
      "rationale": "Brief explanation"
    }
  ]
}
```

)TEXT";

// Whole milliseconds, rounded down: 1.9 ms gives 1. The negative case is cut to 0 because the cast
// to an unsigned type would otherwise turn it into a huge number.
std::uint64_t elapsed_ms(std::chrono::steady_clock::time_point start) {
  const auto d = std::chrono::steady_clock::now() - start;
  if (d.count() < 0) return 0;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

Json ai_suggest_gates(Args& a) {
  auto request = a.req<AiGateSuggestionRequest>("request");
  return gate_suggestion_reply_json(suggest_gates(request));
}

const CommandRegistration reg{"ai_suggest_gates", Completion::Blocking, ai_suggest_gates};

}  // namespace

std::string_view gate_suggestion_instructions() { return kInstructions; }

std::string gate_suggestion_system_prompt(const WorkspaceContext& context) {
  // Joined with no separator, so the blank line that ends the fixed text is what keeps the two
  // prompts apart.
  return std::string(kInstructions) + build_copilot_system_prompt(std::nullopt, context);
}

GateSuggestionReply suggest_gates(const AiGateSuggestionRequest& request) {
  // The settings are cloned under the lock and the lock is released before the first model call. A
  // change of settings during the loop therefore does not affect this run, and other commands are
  // not held up by it.
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  if (!settings.active_provider) throw CommandError("No AI provider configured.");
  const ProviderType type = *settings.active_provider;
  if (!active_provider_ready(settings)) throw CommandError("Active provider is not properly configured");
  // The dereference relies on the readiness check above: an active provider without an entry must
  // not get this far.
  const ProviderConfig provider = clone_provider_config(*settings.find(type));

  // One request object serves the whole loop and only its message list grows. The prompt, the
  // tools and the token limit are set once and sent with each call, so the limit applies to a
  // single reply, not to the whole run.
  ProviderChatRequest call;
  call.system_prompt = gate_suggestion_system_prompt(request.workspace_context);
  call.tools = build_tool_catalogue();
  call.max_tokens = kSuggestGatesMaxTokens;
  ChatMessage user;
  user.role = ChatRole::User;
  user.content = request.instruction;
  call.messages.push_back(std::move(user));

  GateSuggestionReply out;
  // Counts model calls, not tool calls: one reply may ask for several tools and still uses up one
  // of the ten.
  for (std::uint64_t calls = 1; calls <= kSuggestGatesCallLimit; ++calls) {
    ChatReply reply;
    try {
      reply = chat_with_provider(type, provider, call);
    } catch (const ProviderError& e) {
      // From the second call on, a full context window ends the run normally: the caller gets a
      // notice, the tools run so far and their usage, but no suggestions. On the first call there
      // is nothing to hand back, so the same failure is rethrown like any other provider error.
      if (calls > 1 && is_context_window_failure(e.what())) {
        add_turn_usage_to_totals(out.usage);
        out.explanation = context_window_notice(0);
        return out;
      }
      throw;
    }
    // Usage is optional in a reply; one without it adds nothing. The sum runs over the calls, so
    // replies with 100 and 150 input tokens give 250.
    if (reply.usage) {
      out.usage.input_tokens += reply.usage->input_tokens;
      out.usage.output_tokens += reply.usage->output_tokens;
    }
    // Both conditions must hold for another round. A reply that claims tool use but lists no calls
    // is taken as the final answer, since there would be no result to send back.
    if (reply.finish_reason != FinishReason::ToolUse || reply.tool_calls.empty()) {
      // The checks must read the reply text before it is moved into the explanation below.
      GateSuggestionOutcome checked =
          check_gate_suggestions(reply.content, request.file_path, request.workspace_context);
      // Done once on the way out, because out.usage is already a running sum; adding it in every
      // round would count the early calls again.
      add_turn_usage_to_totals(out.usage);
      out.explanation = std::move(reply.content);
      out.suggestions = std::move(checked.accepted);
      out.withheld = std::move(checked.withheld);
      return out;
    }

    // The assistant's message goes in before the tool results, so that each result follows the
    // call it answers. With one user message and a reply asking for two tools, the list grows from
    // 1 to 4 entries.
    ChatMessage assistant;
    assistant.role = ChatRole::Assistant;
    assistant.content = reply.content;
    assistant.tool_calls = reply.tool_calls;
    assistant.raw_content = reply.raw_content;
    call.messages.push_back(std::move(assistant));
    for (const ToolCall& tc : reply.tool_calls) {
      const auto start = std::chrono::steady_clock::now();
      ToolResult r = execute_tool(tc, request.workspace_context);
      ToolExecution x;
      x.tool_name = tc.name;
      x.arguments = tc.arguments;
      // Has to be a copy: the same text is moved into the message for the model further down.
      x.result = r.text;
      // A failed tool does not end the loop. Its text goes back to the model like any other
      // result, and the error flag is kept in the execution record.
      x.is_error = r.is_error;
      x.status = tool_status_for(tc.name, r.is_error, false);
      x.duration_ms = elapsed_ms(start);
      out.tool_executions.push_back(std::move(x));

      ChatMessage result;
      result.role = ChatRole::Tool;
      result.content = std::move(r.text);
      // Ties the result to its call, which matters when one reply asks for several tools.
      result.tool_call_id = tc.id;
      call.messages.push_back(std::move(result));
    }
  }
  // Reached when the tenth reply still asks for tools. Those tools have run and appear in the
  // reply, but their results are not sent to the model, and the suggestion lists stay empty.
  add_turn_usage_to_totals(out.usage);
  out.explanation = iteration_limit_notice(kSuggestGatesCallLimit, 0);
  return out;
}

Json gate_suggestion_reply_json(const GateSuggestionReply& reply) {
  Json out = Json::object();
  out["explanation"] = reply.explanation;
  Json suggestions = Json::array();
  // Accepted and withheld suggestions stay in separate arrays. Both arrays are present even when
  // empty, so a run that ended on a notice has the same shape as a full one.
  for (const RawGateSuggestion& s : reply.suggestions) suggestions.push_back(raw_gate_suggestion_json(s));
  out["suggestions"] = std::move(suggestions);
  Json withheld = Json::array();
  for (const WithheldSuggestion& w : reply.withheld) withheld.push_back(withheld_suggestion_json(w));
  out["withheld"] = std::move(withheld);
  write_tool_executions(out, reply.tool_executions);
  write_token_usage(out, reply.usage);
  return out;
}

}  // namespace qv::ai

namespace qv::json {

ai::AiGateSuggestionRequest Reader<ai::AiGateSuggestionRequest>::read(const Json& v) {
  ObjectReader r(v, "struct AiGateSuggestionRequest", {"instruction", "file_path", "workspace_context"});
  ai::AiGateSuggestionRequest q;
  q.instruction = r.req<std::string>("instruction");
  q.file_path = r.req<std::string>("file_path");
  q.workspace_context = r.req<ai::WorkspaceContext>("workspace_context");
  return q;
}

}  // namespace qv::json
