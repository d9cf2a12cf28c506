// ai_name_populations: one model call, without tools, that suggests names for
// the given gates from their statistics and the workspace state.
#include <optional>
#include <string>
#include <vector>

#include "app/chat/chat_dispatch.hpp"
#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/tools/gate_facts.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/commands/ai/name_populations.hpp"

namespace qv::ai {

namespace {

// Asks the active model to name a set of gates and reads its answer. name_populations copies the
// settings, builds one user message from the gate lines and the workspace prompt, calls the
// provider and counts the usage before reading the reply. Reading is all or nothing: a reply that
// is not an array of complete suggestions gives an empty list, not an error.
constexpr const char* kNamingSystemPrompt =
    "You are an expert flow cytometrist. Based on the gate positions, marker expression, and population statistics, "
    "suggest biologically meaningful names using standard immunology nomenclature. Return a JSON array.";

// Gives, for example, "- Gate 'CD4+' [g7]: type=rectangle, events=1200, 34.5% of parent". A
// missing count or percentage is written as zero, so the model cannot tell it from a real zero.
std::string gate_line(const GateContextEntry& g) {
  return "- Gate '" + g.name + "' [" + g.id + "]: type=" + g.gate_type +
         ", events=" + std::to_string(g.event_count.value_or(0)) + ", " +
         one_decimal(g.percent_of_parent.value_or(0.0)) + "% of parent";
}

// All three keys must hold strings, though empty ones are accepted. Other keys are ignored.
std::optional<AiPopulationName> read_suggestion(const Json& e) {
  if (!e.is_object()) return std::nullopt;
  AiPopulationName n;
  for (auto [key, out] : {std::pair<const char*, std::string*>{"gate_id", &n.gate_id},
                          {"suggested_name", &n.suggested_name},
                          {"rationale", &n.rationale}}) {
    auto it = e.find(key);
    if (it == e.end() || !it->is_string()) return std::nullopt;
    *out = it->get<std::string>();
  }
  return n;
}

Json name_populations_command(Args& a) {
  auto request = a.req<AiNamePopulationsRequest>("request");
  return population_names_json(name_populations(request));
}

const CommandRegistration reg{"ai_name_populations", Completion::Blocking, name_populations_command};

}  // namespace

std::string population_naming_user_message(const AiNamePopulationsRequest& request) {
  std::string lines;
  for (const auto& id : request.gate_ids) {
    const GateContextEntry* g = find_context_gate(request.workspace_context, id);
    // Ids without a gate in the workspace are skipped silently, and a repeated id gives a repeated
    // line. If none match, the message is still built, with no gate lines.
    if (!g) continue;
    if (!lines.empty()) lines += '\n';
    lines += gate_line(*g);
  }
  return "Name these populations based on their characteristics:\n" + lines + "\n\n" +
         build_copilot_system_prompt(std::nullopt, request.workspace_context) +
         "\n\nRespond with ONLY a JSON array:\n```json\n[\n  {\"gate_id\": \"...\", \"suggested_name\": \"...\", "
         "\"rationale\": \"...\"}\n]\n```";
}

std::string_view population_naming_system_prompt() { return kNamingSystemPrompt; }

std::vector<AiPopulationName> read_population_names(std::string_view reply) {
  // The prompt shows the answer inside a code fence, so the text around the outer brackets is cut
  // away. Brackets in prose widen the cut: "See [1]: [{...}]" is taken from "[1]" on, fails to
  // parse and gives an empty list.
  auto first = reply.find('[');
  auto last = reply.rfind(']');
  if (first == std::string_view::npos || last == std::string_view::npos || last < first) return {};
  Json v;
  try {
    v = parse_json(reply.substr(first, last - first + 1), DuplicateKeys::last_wins);  // the model's text
  } catch (const JsonError&) {
    return {};
  }
  if (!v.is_array()) return {};
  std::vector<AiPopulationName> out;
  for (const auto& e : v) {
    auto n = read_suggestion(e);
    // One incomplete suggestion discards the ones already read.
    if (!n) return {};
    out.push_back(std::move(*n));
  }
  return out;
}

Json population_names_json(const std::vector<AiPopulationName>& names) {
  Json out = Json::array();
  for (const auto& n : names) {
    Json e = Json::object();
    e["gate_id"] = n.gate_id;
    e["suggested_name"] = n.suggested_name;
    e["rationale"] = n.rationale;
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<AiPopulationName> name_populations(const AiNamePopulationsRequest& request) {
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  if (!settings.active_provider) throw CommandError("No AI provider configured.");
  const ProviderType type = *settings.active_provider;
  if (!active_provider_ready(settings)) throw CommandError("Active provider is not properly configured");
  // The dereference relies on active_provider_ready having confirmed that the active provider has
  // an entry.
  ProviderConfig config = clone_provider_config(*settings.find(type));

  ProviderChatRequest call;
  ChatMessage user;
  user.role = ChatRole::User;
  user.content = population_naming_user_message(request);
  call.messages.push_back(std::move(user));
  call.system_prompt = std::string(kNamingSystemPrompt);
  call.max_tokens = 2048;
  ChatReply reply = chat_with_provider(type, config, call);

  // Added before the reply is read, so a turn whose answer turns out unreadable still counts.
  if (reply.usage) add_turn_usage_to_totals(*reply.usage);
  return read_population_names(reply.content);
}

}  // namespace qv::ai

namespace qv::json {

ai::AiNamePopulationsRequest Reader<ai::AiNamePopulationsRequest>::read(const Json& v) {
  if (!v.is_object()) invalid_type(v, "struct AiNamePopulationsRequest");
  ai::AiNamePopulationsRequest r;
  // Keys in ascending byte order, as every request record is read.
  const Json* file_path = nullptr;
  const Json* gate_ids = nullptr;
  const Json* context = nullptr;
  if (auto it = v.find("file_path"); it != v.end()) file_path = &*it;
  if (auto it = v.find("gate_ids"); it != v.end()) gate_ids = &*it;
  if (auto it = v.find("workspace_context"); it != v.end()) context = &*it;
  // Values that are present are read before absent keys are reported. A request that lacks
  // file_path and has a number as gate_ids therefore fails on the type of gate_ids, not on the
  // missing key.
  if (file_path) r.file_path = json::read<std::string>(*file_path);
  if (gate_ids) r.gate_ids = json::read<std::vector<std::string>>(*gate_ids);
  if (context) r.workspace_context = ai::read_workspace_context(*context);
  if (!file_path) missing_field("file_path");
  if (!gate_ids) missing_field("gate_ids");
  if (!context) missing_field("workspace_context");
  return r;
}

}  // namespace qv::json
