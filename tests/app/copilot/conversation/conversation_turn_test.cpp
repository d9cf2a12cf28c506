// Two Copilot turns through the production gate-tool binding and the real
// claude client against the scripted service: the first proposes a boolean
// gate and sees it pending in list_gates; the second starts with an empty
// state, so nothing of the first is pending and the same call proposes anew.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/copilot/conversation/turn_tool_service.hpp"
#include "app/providers/settings.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_provider.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::FakeStep;
using test::FakeToolCall;

// One scripted model reply with no text and the given tool calls, which the turn has to run before
// it asks for the next step.
FakeStep calls(std::vector<FakeToolCall> c) {
  FakeStep s = FakeStep::reply("");
  s.tool_calls = std::move(c);
  return s;
}

// Both turns send the same two gates and neither sends "A OR B", so a trace of the first proposal
// in the second turn could only come from state that was kept.
Json request(const Json& messages) {
  return Json{{"messages", messages},
              {"workspace_context", parse_json(R"({"gates": [{"id": "a1", "name": "A", "gate_type": "rectangle"},
                                        {"id": "b1", "name": "B", "gate_type": "rectangle"}]})")},
              {"intent_hint", "action"}};
}

// Reads the first action without checking that there is one, so callers assert the number of
// actions beforehand.
std::string proposed_id(const Json& reply) {
  const Json& d = reply["actions"][0]["definition"];
  return d["gate_id"].get<std::string>();
}

TEST(ConversationTurn, EachTurnStartsWithAnEmptyState) {
  test::FakeProvider fake("sk-turns");
  // The override and the settings have to be in place before the first command, since they direct
  // the client to the scripted service with the key it was given.
  test::ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, "sk-turns")});
  s.active_provider = ProviderType::Claude;
  test::SettingsScope scope(s);
  // An empty factory selects the production binding, not a substitute installed by a test.
  set_turn_tool_service_factory({});

  const FakeToolCall either{"o", "create_boolean_gate", Json{{"operation", "or"}, {"operand_gate_ids", {"a1", "b1"}}}};
  // Each turn uses two scripted steps, the tool calls and a closing text. Here the proposal
  // precedes the listing, so the listing has to show it.
  fake.push(calls({either, FakeToolCall{"l", "list_gates", Json::object()}}));
  fake.push(FakeStep::reply("One gate awaits your approval."));
  CallResult first = test::call_command(
      "ai_chat_with_tools", Json{{"request", request(Json::array({Json{{"role", "user"}, {"content", "A or B"}}}))}});
  ASSERT_TRUE(first.ok) << first.error;
  ASSERT_EQ(first.value["actions"].size(), 1u) << dump_json(first.value);
  const std::string id = proposed_id(first.value);
  // The id is generated anew for each proposal, so only its form can be checked.
  EXPECT_TRUE(std::regex_match(id, std::regex("g-[0-9a-f]{12}"))) << id;
  EXPECT_EQ(first.value["actions"][0]["definition"]["gate_type"], "boolean");
  const std::string listed = first.value["tool_executions"][1]["result"].get<std::string>();
  EXPECT_NE(listed.find("Pending the analyst's approval"), std::string::npos) << listed;
  EXPECT_NE(listed.find("- A OR B [" + id + "] (boolean)"), std::string::npos) << listed;

  // The order is reversed: listing first shows the state the turn starts with, before the new
  // proposal enters it.
  fake.push(calls({FakeToolCall{"l", "list_gates", Json::object()}, either}));
  fake.push(FakeStep::reply("Proposed again."));
  // The history quotes the earlier id, and that mention must not make the gate pending again.
  const Json later = Json::array({Json{{"role", "user"}, {"content", "A or B"}},
                                  Json{{"role", "assistant"}, {"content", "Proposed 'A OR B' [" + id + "]."}},
                                  Json{{"role", "user"}, {"content", "Again, and list the gates."}}});
  CallResult second = test::call_command("ai_chat_with_tools", Json{{"request", request(later)}});
  ASSERT_TRUE(second.ok) << second.error;
  const std::string relisted = second.value["tool_executions"][0]["result"].get<std::string>();
  EXPECT_EQ(relisted.find("Pending"), std::string::npos) << relisted;
  // The plain name without " (2)" and the opening words of a fresh proposal show that neither the
  // name nor the combination was taken.
  EXPECT_EQ(second.value["tool_executions"][1]["result"].get<std::string>().rfind("Boolean gate 'A OR B'", 0), 0u);
  ASSERT_EQ(second.value["actions"].size(), 1u);
  EXPECT_NE(proposed_id(second.value), id);
  EXPECT_TRUE(fake.failures().empty());
}

}  // namespace
}  // namespace qv::ai
