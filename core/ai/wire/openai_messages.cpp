/*
 * Builds the message array in two passes: the first gathers system text and converts the other
 * messages, the second merges neighbours. Merging comes last so that it also sees the system text
 * already placed.
 */
#include "core/ai/wire/openai_messages.hpp"

#include "core/ai/wire/openai_wire.hpp"

namespace qv::ai {

namespace {

std::string joined(const std::string& a, const std::string& b) { return a + "\n\n" + b; }

// Messages with tool members or without string content are kept apart, so each call and result
// keeps its own id.
bool mergeable(const Json& a, const Json& b) {
  if (a.at("role") != b.at("role")) return false;
  for (const Json* m : {&a, &b}) {
    if (m->contains("tool_calls") || m->contains("tool_call_id")) return false;
    auto c = m->find("content");
    if (c == m->end() || !c->is_string()) return false;
  }
  return true;
}

}  // namespace

Json to_openai_messages(const ProviderChatRequest& request, bool system_as_message) {
  std::string system;
  if (request.system_prompt && !request.system_prompt->empty()) system = *request.system_prompt;
  for (const auto& m : request.messages) {
    if (m.role != ChatRole::System || m.content.empty()) continue;
    if (!system.empty()) system += "\n\n";
    system += m.content;
  }

  std::vector<Json> list;
  if (system_as_message && !system.empty()) list.push_back(Json{{"content", system}, {"role", "system"}});
  // True when no system text is left to put in front of a user message.
  bool placed = system_as_message || system.empty();
  for (const auto& m : request.messages) {
    if (m.role == ChatRole::System) continue;
    Json out = openai_chat_message(m);
    if (m.role == ChatRole::User && !placed) {
      out["content"] = joined(system, m.content);
      placed = true;
    }
    list.push_back(std::move(out));
  }
  // With no user message to carry it, the system text becomes a leading user message of its own.
  if (!placed) list.insert(list.begin(), Json{{"content", system}, {"role", "user"}});

  Json merged = Json::array();
  for (auto& m : list) {
    if (!merged.empty() && mergeable(merged.back(), m)) {
      Json& last = merged.back();
      last["content"] = joined(last["content"].get<std::string>(), m["content"].get<std::string>());
      continue;
    }
    merged.push_back(std::move(m));
  }
  return merged;
}

}  // namespace qv::ai
