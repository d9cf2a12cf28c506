/*
 * Runs one turn of the assistant, from the user's messages to the reply. Setup reads the provider
 * settings, decides the intent and from it chooses the tools and the system prompt; an optional
 * plan builder may add tool results in advance. The loop then calls the provider, runs the tools
 * it asks for and sends the results back, until the model answers or a limit ends the turn. One
 * state object collects usage, executions and actions, and a turn that returns a reply does so
 * through its finish step. A ledger decides which calls may run and when gate attempts should
 * stop.
 */
#include "app/copilot/copilot_turn.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include "app/copilot/figures/figure_calls.hpp"
#include "app/copilot/groundwork/intent.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/providers/provider_http.hpp"
#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/ai/guard/reply_guard.hpp"
#include "core/markers/text.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {

constexpr std::size_t kDigestChars = 1500;

// Starts with a space and is empty for zero actions, so callers can append it to a sentence
// without a test of their own.
std::string awaiting(std::size_t n, bool earlier) {
  if (n == 0) return {};
  return " The " + std::to_string(n) + " action(s) " +
         (earlier ? "proposed earlier in this conversation" : "I proposed along the way") +
         " are unaffected and still awaiting your approval.";
}

// The sentence on waiting actions goes between the two: `first` says why the gates were refused,
// and `second`, in a paragraph of its own, what the user can do.
struct FailureSentences {
  std::string_view first;
  std::string_view second;
};

FailureSentences failure_sentences(GateFailureKind k) {
  switch (k) {
    case GateFailureKind::DisjointFromData:
      return {
          "Each one described a region that could not contain any events on the channels concerned, so none of "
          "them were created.",
          "This usually means the model is not reading the channel ranges before choosing coordinates. You can "
          "draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured "
          "record at this task."};
    case GateFailureKind::PanelMismatch:
      return {
          "Each one was refused because its name or channels did not match this panel \u2014 for example, a "
          "marker that neither the gate's channels nor its parent gates carry \u2014 so none of them were "
          "created.",
          "Check that the markers you asked for are annotated on this file's channels (a channel's display name "
          "can be set with Edit Parameter Names), or draw the gate directly on the plot."};
    case GateFailureKind::Mixed:
      return {
          "They were refused for different reasons \u2014 coordinates that could not contain any events, or a "
          "name or channels that did not match this panel \u2014 so none of them were created.",
          "You can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger "
          "measured record at this task."};
    case GateFailureKind::TypedByHand:
      return {
          "Each one was refused because its boundaries were typed in by the model instead of measured from this "
          "file by Quarivent's gating tools, so none of them were created.",
          "Ask again naming the population, so the measuring tools are used, or draw the gate directly on the "
          "plot."};
  }
  return failure_sentences(GateFailureKind::Mixed);
}

struct NoticeWriter {
  std::size_t n;
  std::string operator()(const RepeatedGateFailures& r) const {
    FailureSentences s = failure_sentences(r.kind);
    return "I stopped after " + std::to_string(r.attempts) + " attempts to place a gate. " + std::string(s.first) +
           awaiting(n, true) + "\n\n" + std::string(s.second);
  }
  std::string operator()(const RepeatedPending& r) const {
    return "I stopped after proposing gates that were already awaiting your approval " + std::to_string(r.count) +
           " times in a row." + awaiting(n, false) + "\n\nReview them below, then ask me for the next population.";
  }
  std::string operator()(const MissingChannels& m) const {
    std::string named;
    std::string out;
    if (m.names.size() == 1) {
      named = m.names.front();
      out = "This file has no separate " + named + " channel, so I can't gate a population defined by " + named +
            ". I stopped rather than use another channel in its place.";
    } else {
      // Joins all names but the last with commas: CD3, CD4 and CD8 become "CD3, CD4" here and
      // "CD3, CD4 or CD8" after the loop. Writing i + 1 < size keeps an empty list from wrapping
      // below zero.
      for (std::size_t i = 0; i + 1 < m.names.size(); ++i) {
        if (i > 0) named += ", ";
        named += m.names[i];
      }
      if (!m.names.empty()) named += " or " + m.names.back();
      out = "This file has no separate " + named +
            " channels, so I can't gate populations defined by them. I stopped rather than use other channels in "
            "their place.";
    }
    return out + awaiting(n, true) + "\n\nIf a channel does carry " + named +
           ", name it with Edit Parameter Names; otherwise ask for a gate this panel can support.";
  }
};

// Shared by all turns of the process. While it is empty, turns run without a plan.
Guarded<GatingPlanBuilder>& plan_builder() {
  static Guarded<GatingPlanBuilder> b;
  return b;
}

const std::vector<std::string>& catalogue_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const ToolDefinition& t : build_tool_catalogue()) out.push_back(t.name);
    return out;
  }();
  return names;
}

const std::vector<std::string>& sorted_catalogue_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out = catalogue_names();
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

// `v` must be sorted in ascending order, or the search can miss a name that is there.
bool sorted_contains(const std::vector<std::string>& v, std::string_view name) {
  auto it = std::lower_bound(v.begin(), v.end(), name, [](const std::string& a, std::string_view b) { return a < b; });
  return it != v.end() && *it == name;
}

std::uint64_t elapsed_ms(std::chrono::steady_clock::time_point start) {
  auto d = std::chrono::steady_clock::now() - start;
  if (d.count() < 0) return 0;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

// The turn's working state, from setup to its one ending.
struct CopilotTurnState {
  const ChatWithToolsRequest& request;
  ProviderType provider_type = ProviderType::Claude;
  ProviderConfig provider;
  IntentRecord intent;
  std::vector<ToolDefinition> turn_tools;
  std::string turn_prompt;
  TurnGateContext gate_context;
  // Null until setup has run, and finish() uses it without a test.
  std::unique_ptr<TurnToolService> gate_tools;
  std::unique_ptr<FigureService> own_figures;
  // Points either at the caller's service or at `own_figures`, which owns the fallback when the
  // caller gave none.
  FigureService* figures = nullptr;
  CopilotTurnReply reply;
  // Provider calls made by the loop; the closing call without tools is not counted.
  std::uint64_t calls_made = 0;
  // Counts replies, not calls: three refused calls in one reply add one.
  std::size_t replies_with_stops = 0;

  explicit CopilotTurnState(const ChatWithToolsRequest& r) : request(r) {}

  void add_usage(const std::optional<TokenUsage>& u) {
    if (!u) return;
    reply.usage.input_tokens += u->input_tokens;
    reply.usage.output_tokens += u->output_tokens;
  }

  // The one place proposed changes enter the reply: only action turns keep
  // them, and never a Tutor turn, whose tools are all read-only.
  void add_actions(std::vector<CopilotAction>&& actions) {
    if (intent.intent != IntentKind::Action || request.read_only) return;
    for (auto& a : actions) reply.actions.push_back(std::move(a));
  }

  // The views point into the prompt, the executions and the request, so they are gathered afresh
  // for each answer and must not be kept while executions are added.
  std::vector<std::string_view> evidence() const {
    return collect_evidence_texts(turn_prompt, reply.tool_executions, request.messages);
  }

  void answer_with(std::string_view text) {
    std::vector<std::string_view> ev = evidence();
    GuardedReply g = guard_reply(text, ev, catalogue_names());
    reply.content = std::move(g.content);
    reply.unmatched_numbers = std::move(g.unmatched_numbers);
  }

  // For text written by the program instead of the model: it skips the guard, so there are no
  // unmatched numbers to report.
  void notice(std::string text) {
    reply.content = std::move(text);
    reply.unmatched_numbers.clear();
  }

  // To be called once, as the last step, because it moves the reply out. The gate service has to
  // be asked before that, since it may reorder the actions and reports the gates it moved.
  CopilotTurnReply finish() {
    add_turn_usage_to_totals(reply.usage);
    reply.moved_gates = gate_tools->collect_pending_gate_calls(gate_context, reply.actions);
    reply.intent = intent;
    return std::move(reply);
  }

  // Starts again from the request's own messages and leaves the tool list empty, so the model is
  // asked for text alone. The tool traffic of the loop is replaced by a digest of the results,
  // each cut to kDigestChars.
  void last_call_without_tools() {
    std::string digest;
    for (const ToolExecution& e : reply.tool_executions) {
      if (e.status == ToolStatus::NotRun) continue;
      digest += "\n\n[" + e.tool_name + "]\n" + truncate_chars(e.result, kDigestChars);
    }
    ProviderChatRequest call;
    call.messages = request.messages;
    // Searched from the end so that the digest joins the latest user message; earlier ones stay as
    // they were.
    for (auto it = call.messages.rbegin(); it != call.messages.rend(); ++it) {
      if (it->role != ChatRole::User) continue;
      it->content += "\n\n(Data already looked up for this message:" + digest +
                     "\n\nAnswer now from this data, briefly. No tools are available.)";
      break;
    }
    call.system_prompt = turn_prompt;
    call.max_tokens = request.max_tokens;
    std::string text;
    try {
      ChatReply r = chat_with_provider(provider_type, provider, call);
      if (!trim_unicode(r.content).empty()) {
        add_usage(r.usage);
        text = std::move(r.content);
      }
    } catch (const std::exception&) {
      // Any failure of this call becomes the iteration notice below.
    }
    // Covers both a failed call and a reply of nothing but white space.
    if (text.empty()) text = iteration_limit_notice(calls_made, reply.actions.size());
    answer_with(text);
  }
};

void setup(CopilotTurnState& t, const TurnEnvironment& env) {
  // Cloned so that the lock is released before the slower steps that follow, such as deciding the
  // intent.
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  if (!settings.active_provider) {
    throw CommandError("No AI provider configured. Open AI Settings to set up a provider.");
  }
  t.provider_type = *settings.active_provider;
  // Has to come before find(), whose result is dereferenced without a test.
  if (!active_provider_ready(settings)) throw CommandError("Active provider is not properly configured");
  t.provider = clone_provider_config(*settings.find(t.provider_type));

  const ChatWithToolsRequest& q = t.request;
  std::vector<ToolDefinition> base = q.read_only ? build_read_only_tools() : build_tool_catalogue();
  std::string base_prompt = build_copilot_system_prompt(q.system_prompt, q.workspace_context);

  ClassifierPolicy policy = classifier_policy_for(t.provider_type, q.read_only);
  t.intent = decide_intent(q.messages, q.intent_hint, policy, ClassifierProvider{t.provider_type, t.provider});
  t.add_usage(t.intent.classifier_usage);

  // Chat keeps an empty tool list, and a general question gets tools only while a file is active.
  // An action gets all of `base`, which is already cut down to read-only tools when the request is
  // read-only.
  switch (t.intent.intent) {
    case IntentKind::Chat: break;
    case IntentKind::Question:
      if (q.workspace_context.active_file_path) t.turn_tools = filter_read_only_tools(base, {});
      break;
    case IntentKind::DataQuestion: t.turn_tools = filter_read_only_tools(base, {"predict_populations"}); break;
    case IntentKind::Action: t.turn_tools = std::move(base); break;
  }

  // The order matters: the proposals are started from the analysed request, and the plan builder
  // further down is given both.
  analyze_recent_requests(q.messages, t.gate_context.request,
                          env.request_text ? *env.request_text : default_request_text_services());
  t.gate_context.proposals = start_conversation_proposals(t.gate_context.request, q.messages);
  t.gate_tools = make_turn_tool_service(q.workspace_context);
  if (env.figures) {
    t.figures = env.figures;
  } else {
    t.own_figures = make_unbound_figure_service();
    t.figures = t.own_figures.get();
  }

  std::string plan_text;
  // The builder is copied so that it runs outside the lock, and it runs only now because it is
  // given the tools and the gate context prepared above.
  GatingPlanBuilder plan = plan_builder().with([](GatingPlanBuilder& b) { return b; });
  if (plan) {
    GatingPlanInput input{q.messages,     t.turn_tools,  t.intent.intent, t.intent.source, q.workspace_context,
                          t.gate_context, *t.gate_tools, env.events,      q.request_id};
    if (std::optional<GatingPlan> p = plan(input)) {
      // Recorded like calls of the model, so their results also count as evidence for the answer
      // and enter the digest.
      for (GatingPlanExecution& e : p->tool_executions) {
        ToolExecution x;
        // Has to come before the next line, which moves the name away.
        x.status = tool_status_for(e.tool_name, e.is_error, false);
        x.tool_name = std::move(e.tool_name);
        x.arguments = std::move(e.arguments);
        x.result = std::move(e.result);
        x.is_error = e.is_error;
        t.reply.tool_executions.push_back(std::move(x));
      }
      t.add_actions(std::move(p->actions));
      plan_text = std::move(p->prompt_section);
    }
  }
  // Built last because the plan's section is part of it; the guard later reads this same text as
  // evidence.
  t.turn_prompt = base_prompt + std::string(turn_text_for(t.intent.intent)) + plan_text;
}

}  // namespace

// Gives back the builder that was set before, so a caller can restore it.
GatingPlanBuilder set_gating_plan_builder(GatingPlanBuilder builder) {
  return plan_builder().with([&](GatingPlanBuilder& b) { return std::exchange(b, std::move(builder)); });
}

std::string stop_notice_text(const StopReason& reason, std::size_t actions) {
  return std::visit(NoticeWriter{actions}, reason);
}

std::string iteration_limit_notice(std::uint64_t steps, std::size_t actions) {
  return "I stopped after " + std::to_string(steps) + " steps without finishing that request." +
         awaiting(actions, false) +
         "\n\nAsk me to continue, or try a narrower request \u2014 one population at a time is usually enough to "
         "finish.";
}

// Only the opening words are compared, so whatever follows them in the message may vary. The
// assertion makes the build fail if an edit changes their length.
bool is_context_window_failure(std::string_view message) {
  constexpr std::string_view kPrefix = "This conversation has grown longer than the local model's context window";
  static_assert(kPrefix.size() == 72);
  return message.starts_with(kPrefix);
}

std::string context_window_notice(std::size_t actions) {
  return "I stopped because this conversation filled the local model's context window." + awaiting(actions, false) +
         "\n\nStart a new chat to continue, or ask for fewer populations at a time.";
}

// Keeps the order of `tools`; a name in `extra` passes even if it is not read-only.
std::vector<ToolDefinition> filter_read_only_tools(const std::vector<ToolDefinition>& tools,
                                                   const std::vector<std::string_view>& extra) {
  std::vector<ToolDefinition> out;
  for (const ToolDefinition& t : tools) {
    if (is_read_only_tool_name(t.name) || std::find(extra.begin(), extra.end(), t.name) != extra.end()) {
      out.push_back(t);
    }
  }
  return out;
}

std::string_view turn_text_for(IntentKind intent) {
  switch (intent) {
    case IntentKind::Chat:
      return "\n\n## This turn\nThe user's message is conversational. Reply briefly and naturally. No tools are "
             "available this turn; do not propose gates.";
    case IntentKind::Question: {
      // Static because the function returns a view: the text is assembled once, with the budget's
      // number in it, and has to outlive the call.
      static const std::string text =
          "\n\n## This turn\nThe user asked a general question. Answer it from your expertise; look at their data "
          "only if that makes the answer specific (at most " +
          std::to_string(kQuestionCallBudget) +
          " read-only calls). Tools that change the workspace are not available; do not propose gates.";
      return text;
    }
    case IntentKind::DataQuestion: {
      static const std::string text =
          "\n\n## This turn\nThe user asked about their data. Call only the read-only tools you need (at most " +
          std::to_string(kDataQuestionCallBudget) +
          " calls), then answer. Tools that change the workspace are not available this turn; if a change would "
          "help, offer it in one sentence.";
      return text;
    }
    case IntentKind::Action: return {};
  }
  return {};
}

// Of the messages only the user's count, so a number the assistant stated earlier is no support
// for stating it again. The views are valid only as long as the arguments live unchanged.
std::vector<std::string_view> collect_evidence_texts(std::string_view turn_prompt,
                                                     const std::vector<ToolExecution>& executions,
                                                     const std::vector<ChatMessage>& messages) {
  std::vector<std::string_view> out;
  out.reserve(1 + executions.size() + messages.size());
  out.push_back(turn_prompt);
  for (const ToolExecution& e : executions) out.push_back(e.result);
  for (const ChatMessage& m : messages) {
    if (m.role == ChatRole::User) out.push_back(m.content);
  }
  return out;
}

const std::vector<std::string>& catalogue_tool_names() { return catalogue_names(); }

namespace detail {

bool catalogue_has_tool(std::string_view name) { return sorted_contains(sorted_catalogue_names(), name); }

CallLedger::CallLedger(const std::vector<ToolDefinition>& turn_tools, bool budget_limited, std::uint64_t budget)
    : budget_limited_(budget_limited), budget_(budget) {
  for (const ToolDefinition& t : turn_tools) offered_.push_back(t.name);
  std::sort(offered_.begin(), offered_.end());
}

std::optional<std::string_view> CallLedger::guard(std::string_view name) {
  // Refuses a tool that exists but was not offered this turn, without using up budget. A name
  // unknown to the catalogue passes this test, counts as a call if budget is left, and is left to
  // the tool service to answer.
  if (catalogue_has_tool(name) && !sorted_contains(offered_, name)) return kNotAvailableText;
  // With a budget of 2, two calls find the counter at 0 and 1 and run; the next finds 2 and is
  // refused.
  if (budget_limited_ && calls_counted_ >= budget_) return kBudgetSpentText;
  ++calls_counted_;
  return std::nullopt;
}

void CallLedger::record_create_gate(const TurnToolOutcome& outcome) {
  if (outcome.only_pending) {
    ++pending_repeats_;
  } else if (outcome.is_error) {
    if (!outcome.missing_channels.empty()) {
      for (const std::string& m : outcome.missing_channels) {
        // Each name is kept once, in order of first appearance, for the notice. The counter below
        // counts results instead, so one refusal with three missing markers adds one.
        if (std::find(missing_channels_.begin(), missing_channels_.end(), m) == missing_channels_.end()) {
          missing_channels_.push_back(m);
        }
      }
      ++missing_channel_results_;
    } else {
      gate_failures_.push_back(outcome.failure);
    }
  } else {
    // Missing-channel results are not cleared here: they count over the whole turn.
    gate_failures_.clear();
    pending_repeats_ = 0;
  }
}

std::optional<StopReason> CallLedger::stop_reason() const {
  // The order of the tests decides which notice is given when several limits are reached: missing
  // channels at two results, then three refusals, then three pending repeats.
  if (missing_channel_results_ >= 2) return MissingChannels{missing_channels_};
  if (gate_failures_.size() >= 3) {
    GateFailureKind kind = gate_failures_.front();
    // One differing kind makes the whole Mixed: two DisjointFromData and one PanelMismatch give
    // Mixed, while three of one kind keep it.
    for (GateFailureKind k : gate_failures_) {
      if (k != kind) kind = GateFailureKind::Mixed;
    }
    return RepeatedGateFailures{gate_failures_.size(), kind};
  }
  if (pending_repeats_ >= 3) return RepeatedPending{pending_repeats_};
  return std::nullopt;
}

}  // namespace detail

CopilotTurnReply run_copilot_turn(const ChatWithToolsRequest& request, const TurnEnvironment& env) {
  CopilotTurnState t(request);
  setup(t, env);
  const IntentKind intent = t.intent.intent;
  const bool budget_limited = intent != IntentKind::Action;
  // The 0 is never consulted for an action, which has no limit; for chat it means that no call may
  // run.
  const std::uint64_t budget = intent == IntentKind::Question       ? kQuestionCallBudget
                               : intent == IntentKind::DataQuestion ? kDataQuestionCallBudget
                                                                    : 0;
  detail::CallLedger ledger(t.turn_tools, budget_limited, budget);

  ProviderChatRequest call;
  call.messages = request.messages;
  call.tools = t.turn_tools;
  call.system_prompt = t.turn_prompt;
  call.max_tokens = request.max_tokens;

  while (true) {
    // Tested before the call: with a limit of 3, three calls run and the fourth pass ends the
    // turn. A limit of 0 ends it without any call from this loop.
    if (t.calls_made >= request.max_iterations) {
      t.notice(iteration_limit_notice(request.max_iterations, t.reply.actions.size()));
      return t.finish();
    }
    ++t.calls_made;
    ChatReply reply;
    try {
      reply = chat_with_provider(t.provider_type, t.provider, call);
    } catch (const ProviderError& e) {
      std::string_view text = e.what();
      // From the second call on, this failure becomes a notice, so that the actions proposed so
      // far still reach the user. On the first call it goes to the caller like any other provider
      // error.
      if (t.calls_made > 1 && is_context_window_failure(text)) {
        t.notice(context_window_notice(t.reply.actions.size()));
        return t.finish();
      }
      throw;
    }
    t.add_usage(reply.usage);
    // Both are tested: a reply that claims tool use but names no call leaves nothing to run, so
    // its text is taken as the answer.
    if (reply.finish_reason != FinishReason::ToolUse || reply.tool_calls.empty()) {
      t.answer_with(reply.content);
      return t.finish();
    }

    // The assistant's message goes in before its tool results, which refer to its call ids. Its
    // parts are copied because the loop below still walks reply.tool_calls.
    ChatMessage assistant;
    assistant.role = ChatRole::Assistant;
    assistant.content = reply.content;
    assistant.tool_calls = reply.tool_calls;
    assistant.raw_content = reply.raw_content;
    call.messages.push_back(std::move(assistant));

    bool stopped_in_reply = false;
    // There is no early exit: a stopped call also gets a Tool message, since providers expect a
    // result for each call id.
    for (const ToolCall& tc : reply.tool_calls) {
      const auto start = std::chrono::steady_clock::now();
      TurnToolOutcome outcome;
      const std::optional<std::string_view> stop = ledger.guard(tc.name);
      if (stop) {
        outcome.result = std::string(*stop);
        outcome.not_run = true;
        stopped_in_reply = true;
      } else if (is_figure_tool(tc.name)) {
        ToolResult r = run_figure_tool(tc, request.workspace_context, *t.figures);
        outcome.result = std::move(r.text);
        outcome.is_error = r.is_error;
      } else {
        outcome = t.gate_tools->execute(t.gate_context, tc);
      }
      const std::uint64_t duration = elapsed_ms(start);
      if (tc.name == "create_gate") ledger.record_create_gate(outcome);

      ToolExecution x;
      x.tool_name = tc.name;
      x.arguments = tc.arguments;
      x.result = outcome.result;
      x.is_error = outcome.is_error;
      x.status = tool_status_for(tc.name, outcome.is_error, outcome.not_run);
      x.duration_ms = duration;
      t.reply.tool_executions.push_back(std::move(x));
      t.add_actions(std::move(outcome.actions));

      ChatMessage result;
      result.role = ChatRole::Tool;
      result.content = std::move(outcome.result);
      result.tool_call_id = tc.id;
      call.messages.push_back(std::move(result));
    }
    // After the first reply with a stopped call the model can still read the refusal and answer. A
    // second such reply ends the turn with one call without tools.
    if (stopped_in_reply) ++t.replies_with_stops;
    if (t.replies_with_stops >= 2) {
      t.last_call_without_tools();
      return t.finish();
    }
    // Asked only after all calls of the reply were handled, so the executions and actions returned
    // with the notice include each of them.
    if (std::optional<StopReason> reason = ledger.stop_reason()) {
      t.notice(stop_notice_text(*reason, t.reply.actions.size()));
      return t.finish();
    }
  }
}

}  // namespace qv::ai
