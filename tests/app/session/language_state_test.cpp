/*
 * Checks how the interface language is cleaned, saved and read back. The save command normalises
 * the state it receives and writes it as JSON to ui-language.json in the data folder. The reader
 * returns that state, or nothing if the file is malformed or holds no usable field. Saving is
 * tested in a separate process and reading in this one, so the file is the link between them.
 */
#include "app/session/language_state.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The two fields are judged separately, and a refused one is left out. Both parts of
// abcdefgh-ijklmnop have 8 letters, but 8 + 1 + 8 gives 17 bytes. Latinized has 9 letters, too
// many for one part. Case is kept in a preference, while an upgrade must match exactly.
TEST(LanguageState, Normalise) {
  struct Case {
    std::optional<std::string> pref, up;
    const char* json;
  } cases[] = {
      {"de", std::nullopt, R"({"preference":"de"})"},
      {"EN-us", "new", R"({"preference":"EN-us","upgrade":"new"})"},
      {"system", "kept-english", R"({"preference":"system","upgrade":"kept-english"})"},
      {"abcdefgh-ijklmnop", "offered", R"({"upgrade":"offered"})"},  // 17 bytes
      {"en-Latinized", std::nullopt, "{}"},
      {"en-", std::nullopt, "{}"},
      {"", "Offered", "{}"},
      {"zh_Hans", std::nullopt, "{}"},
      {"sr-Latn", std::nullopt, R"({"preference":"sr-Latn"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(language_state_json(normalize_language_state({c.pref, c.up})), c.json);
  }
}

TEST(LanguageState, InvokeWritesTheFileAndStartReadsIt) {
  test::TempDir tmp;
  // The save has to create both folder levels itself.
  fs::path data = tmp / "nested" / "data";
  auto r = test::run_invoke("save_language_state", R"({"state":{"preference":"de"}})", data);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "null\n");
  EXPECT_EQ(test::read_file(data / "ui-language.json"), R"({"preference":"de"})");
  EXPECT_EQ(test::temp_files_in(data), 0u);
  EXPECT_EQ(read_language_state_file(data), (LanguageState{"de", std::nullopt}));

  // Both fields are refused, yet the save succeeds and replaces the earlier de with an empty
  // record. The reader treats that as no state at all.
  r = test::run_invoke("save_language_state", R"({"state":{"preference":"x_y","upgrade":"bad"}})", data);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(test::read_file(data / "ui-language.json"), "{}");
  EXPECT_EQ(read_language_state_file(data), std::nullopt);

  r = test::run_invoke("save_language_state", "{}", data);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "invalid args `state` for command `save_language_state`: command save_language_state missing required "
            "key state\n");
  // The state is a record: a key given twice is refused by its reader.
  r = test::run_invoke("save_language_state", R"({"state":{"preference":"de","preference":"fr"}})", data);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "invalid args `state` for command `save_language_state`: duplicate field `preference`\n");

  r = test::run_invoke("open_fcs_files", "{}", data);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "Command open_fcs_files not found\n");
}

TEST(LanguageState, StartIgnoresBadFiles) {
  test::TempDir tmp;
  // Closing the file before reading makes sure the buffered text has reached it.
  auto put = [&](const std::string& text) {
    std::FILE* f = std::fopen((tmp / "ui-language.json").c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return read_language_state_file(tmp.path());
  };
  EXPECT_EQ(put(R"({"preference":"de"} x)"), std::nullopt);
  EXPECT_EQ(put(R"({"other":1})"), std::nullopt);
  EXPECT_EQ(put(R"({"preference":"de","preference":"fr"})"), std::nullopt);
  EXPECT_EQ(put(R"({"preference":3})"), std::nullopt);
  // A list is accepted too, with the preference first and the upgrade second.
  EXPECT_EQ(put(R"(["ja","offered"])"), (LanguageState{"ja", "offered"}));
  // Null counts as absent and the unknown key x is skipped, so the upgrade alone makes a valid
  // state.
  EXPECT_EQ(put(R"({"preference":null,"upgrade":"new","x":[1]})"), (LanguageState{std::nullopt, "new"}));
}

TEST(LanguageState, UncreatableFolderIsReported) {
  test::TempDir tmp;
  // A regular file stands where a parent folder is needed, so creating sub must fail.
  fs::path blocker = tmp / "file";
  std::FILE* f = std::fopen(blocker.c_str(), "w");
  std::fclose(f);
  auto r = test::run_invoke("save_language_state", R"({"state":{}})", blocker / "sub");
  EXPECT_EQ(r.exit_code, 1);
  // Searching backwards from position 0 can match only at the start. The system's reason, which
  // follows the prefix, is left open.
  EXPECT_EQ(r.err.rfind("Could not create " + (blocker / "sub").string() + ": ", 0), 0u) << r.err;
}

}  // namespace
}  // namespace qv
