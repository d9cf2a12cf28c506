// ai_chat and ai_chat_streaming offer the whole tool catalogue exactly when
// the request asks for tools.
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "app/providers/settings.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fake_provider.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using test::FakeProvider;
using test::FakeStep;
using test::ScopedEnv;
using test::SettingsScope;

Json chat(bool include_tools) {
  Json r =
      parse_json(R"({"messages":[{"role":"user","content":"Gate the lymphocytes."}],"system_prompt":"Be brief."})");
  r["include_tools"] = include_tools;
  return r;
}

std::vector<std::string> catalogue_names() {
  std::vector<std::string> out;
  for (const auto& t : build_tool_catalogue()) out.push_back(t.name);
  return out;
}

AiSettings claude_active(const std::string& key) {
  AiSettings s = test::with_providers({test::provider_config(ProviderType::Claude, key)});
  s.active_provider = ProviderType::Claude;
  return s;
}

TEST(ChatTools, IncludeToolsOffersTheWholeCatalogueUnchanged) {
  FakeProvider fake("sk-tools");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  SettingsScope scope(claude_active("sk-tools"));
  FakeStep with = FakeStep::reply("ok");
  with.tools = catalogue_names();
  FakeStep without = FakeStep::reply("ok");
  without.tools = std::vector<std::string>{};
  fake.push(with);
  fake.push(without);

  CallResult a = test::call_command("ai_chat", Json{{"request", chat(true)}});
  ASSERT_TRUE(a.ok) << a.error;
  CallResult b = test::call_command("ai_chat", Json{{"request", chat(false)}});
  ASSERT_TRUE(b.ok) << b.error;
  EXPECT_TRUE(fake.failures().empty()) << fake.failures().front();

  auto reqs = fake.requests();
  ASSERT_EQ(reqs.size(), 2u);
  const auto tools = build_tool_catalogue();
  const Json& sent = reqs[0].json["tools"];
  ASSERT_EQ(sent.size(), 27u);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    EXPECT_EQ(sent[i]["description"], tools[i].description) << tools[i].name;
    EXPECT_EQ(dump_json(sent[i]["input_schema"]), dump_json(tools[i].input_schema)) << tools[i].name;
  }
  EXPECT_FALSE(reqs[1].json.contains("tools"));
}

TEST(ChatTools, AStreamedTurnOffersThemToo) {
  FakeProvider fake("sk-tools");
  ScopedEnv origin("QUARIVENT_AI_ORIGIN_OVERRIDE", fake.origin());
  SettingsScope scope(claude_active("sk-tools"));
  FakeStep step = FakeStep::reply("Streamed.");
  step.tools = catalogue_names();
  fake.push(step);

  auto ch = std::make_shared<test::RecordingChannel>();
  auto inv = std::make_shared<Invocation>();
  inv->command = "ai_chat_streaming";
  inv->payload = Json{{"request", chat(true)}, {"onChunk", Json{{"__channel__", 1}}}};
  inv->open_channel = [ch](const Json&) -> std::shared_ptr<Channel> { return ch; };
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  CallResult r = f.get();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(fake.failures().empty()) << fake.failures().front();
  ASSERT_EQ(fake.requests().size(), 1u);
  EXPECT_EQ(fake.requests()[0].json["stream"], true);
  EXPECT_NE(dump_json(ch->items()).find("Streamed."), std::string::npos) << dump_json(ch->items());
}

}  // namespace
}  // namespace qv::ai
