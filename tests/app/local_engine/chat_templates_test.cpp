/*
 * Checks which chat template is chosen for a model, which hints follow from it, and how a template
 * is written to disk. Metadata with a chosen template goes through the selection functions, and a
 * golden file ties the built-in texts to rendered results.
 */
#include "app/local_engine/chat_templates.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace {

qv::GgufMetadata with_template(std::optional<std::string> t) {
  qv::GgufMetadata m;
  m.chat_template = std::move(t);
  return m;
}

// A template that already mentions tools is left alone, as is one of unknown style. Otherwise the
// style marker picks the replacement, and "<|im_start|>" wins when "[INST]" is present too.
TEST(ChatTemplates, ChoiceOfTemplate) {
  struct Case {
    std::optional<std::string> own;
    std::optional<std::string_view> want;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"<|im_start|>{{ m }}", qv::chatml_tools_template()},
      {"[INST] {{ m }} [/INST]", qv::mistral_tools_template()},
      {"<|im_start|> [INST]", qv::chatml_tools_template()},
      {"<|im_start|>{% if tool_calls %}", std::nullopt},
      {"<|im_start|>{% if tools %}", std::nullopt},
      {"<start_of_turn>{{ m }}", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::builtin_template_for(with_template(c.own)), c.want) << c.own.value_or("-");
  EXPECT_TRUE(qv::template_supports_tools(with_template("{{ tool_calls }}")));
}

TEST(ChatTemplates, Hints) {
  EXPECT_EQ(qv::hints_for(std::nullopt), (qv::ChatTemplateHints{std::nullopt, false}));
  EXPECT_EQ(qv::hints_for(with_template("[SYSTEM_PROMPT]{{ tools }}")), (qv::ChatTemplateHints{0.05, true}));
  EXPECT_EQ(qv::hints_for(with_template("[INST][SYSTEM_PROMPT]")), (qv::ChatTemplateHints{std::nullopt, false}))
      << "the built-in Mistral text replaces it and has no system-prompt marker";
  qv::LocalEngineProcess e{qv::EngineLaunchPlan{}};
  e.model_path = "/no/such/model.gguf";
  // A model file that cannot be read yields the neutral hints and no exception.
  EXPECT_EQ(qv::choose_chat_template(e), (qv::ChatTemplateHints{std::nullopt, false}));
}

TEST(ChatTemplates, WrittenFileAndFolderFailure) {
  qv::test::TempDir d;
  auto p = qv::write_chat_template_file(d / "a" / "chat-templates", qv::mistral_tools_template());
  // The file name is fixed: it says chatml even though the Mistral text is written. Missing parent
  // folders are created.
  EXPECT_EQ(p, d / "a" / "chat-templates" / "chatml-tools.jinja");
  EXPECT_EQ(qv::test::read_file(p), qv::mistral_tools_template());
  // A plain file in the place of a parent folder makes creation fail for any user, root included,
  // which a permission-based setup would not.
  std::ofstream(d / "file") << "x";
  try {
    qv::write_chat_template_file(d / "file" / "sub", "x");
    ADD_FAILURE() << "a folder under a file";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("could not create chat-template directory: ", 0), 0u) << e.what();
  }
}

// tools/reference/chat_templates.py renders both texts with Jinja2 and checks
// the renderings against what the local chat relies on.
TEST(ChatTemplates, TextsAreTheOnesRenderedByTheReference) {
  // Comparing the texts first matters, because the recorded render results say something only
  // about the exact templates they were made from.
  auto golden = qv::parse_json(qv::test::read_file(qv::test::fixture("chat_templates_golden.json")));
  EXPECT_EQ(golden["chatml"]["template"].get<std::string>(), qv::chatml_tools_template());
  EXPECT_EQ(golden["mistral"]["template"].get<std::string>(), qv::mistral_tools_template());
  for (const auto& c : golden["chatml"]["renders"]) EXPECT_TRUE(c["ok"].get<bool>()) << c.dump();
  for (const auto& c : golden["mistral"]["renders"]) EXPECT_TRUE(c["ok"].get<bool>()) << c.dump();
}

}  // namespace
