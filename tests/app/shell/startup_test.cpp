/*
 * Checks the script text a window gets at startup and the fixed configuration record behind the
 * shell. The startup tests build a temporary data folder, gather facts from it and compare the
 * rendered script byte for byte, so wording, spacing and line breaks are part of the contract. The
 * configuration tests pin literal values, so an intended change to the record has to be made here
 * as well.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/shell/config.hpp"
#include "app/shell/startup.hpp"
#include "tests/support/test_env.hpp"

namespace {

using namespace qv::shell;

// Binary mode keeps the bytes as given, which the later unchanged-file comparison needs. The
// stream closes on return, so the content is on disk before the code under test reads it.
void write(const std::filesystem::path& p, const std::string& s) {
  std::ofstream o(p, std::ios::binary);
  o << s;
}

TEST(ShellStartup, InitScriptFromTheDataFolder) {
  // With no data folder at all the script still sets both globals, to false and null, exactly as
  // for an empty folder.
  const std::string fresh = "window.__QUARIVENT_PRIOR_INSTALL__ = false;\nwindow.__QUARIVENT_LANGUAGE_STATE__ = null;";
  EXPECT_EQ(init_script(gather_startup_facts(std::nullopt)), fresh);

  // A state that is refused for any reason renders as null rather than raising an error. Accepted
  // ones are written afresh: trailing blanks go and preference comes before upgrade, while the
  // letter case of EN-us stays.
  struct Case {
    const char* file;  // ui-language.json, or null for none
    const char* state;
  } cases[] = {
      {nullptr, "null"},
      {"{}", "null"},
      {R"({"other": 1})", "null"},
      {R"({"preference":"EN-us"})", R"({"preference":"EN-us"})"},
      {R"({"preference":"en-Latinized"})", "null"},
      {R"({"preference":"en-"})", "null"},
      {R"({"preference":""})", "null"},
      {R"({"preference":"de"} x)", "null"},
      {R"({"preference":"de"}  )", R"({"preference":"de"})"},
      {R"({"upgrade":"offered","preference":"system"})", R"({"preference":"system","upgrade":"offered"})"},
      {R"({"preference":"de","preference":"fr"})", "null"},
      {R"({"preference":5})", "null"},
      {"not json", "null"},
      {"", "null"},
  };
  for (const auto& k : cases) {
    // A new folder per case keeps one case's file from deciding the next, above all where no file
    // is expected.
    qv::test::TempDir d;
    if (k.file) write(d / "ui-language.json", k.file);
    std::string s = init_script(gather_startup_facts(d.path()));
    EXPECT_EQ(s, std::string("window.__QUARIVENT_PRIOR_INSTALL__ = false;\nwindow.__QUARIVENT_LANGUAGE_STATE__ = ") +
                     k.state + ";")
        << (k.file ? k.file : "(none)");
    if (k.file) {
      EXPECT_EQ(qv::test::read_file(d / "ui-language.json"), k.file) << "the file is never changed";
    }
  }
}

TEST(ShellStartup, PriorInstallFromAnyStateFile) {
  for (const char* name : kPriorInstallFiles) {
    qv::test::TempDir d;
    write(d / name, "{}");
    EXPECT_TRUE(detect_prior_install(d.path())) << name;
  }
  qv::test::TempDir d;
  EXPECT_FALSE(detect_prior_install(d.path()));
  write(d / "ui-language.json", "{}");
  EXPECT_FALSE(detect_prior_install(d.path())) << "the language file alone is no earlier installation";
  // A link counts through its target: a dangling one does not.
  std::filesystem::create_symlink(d / "gone", d / kPriorInstallFiles[0]);
  EXPECT_FALSE(detect_prior_install(d.path()));
  write(d / "gone", "x");
  EXPECT_TRUE(detect_prior_install(d.path()));
  auto facts = gather_startup_facts(d.path());
  EXPECT_TRUE(facts.prior_install);
  // The first line is 42 characters, the line break is the 43rd and the w of the next statement
  // the 44th, so this also proves that true is followed directly by the second assignment.
  EXPECT_EQ(init_script(facts).substr(0, 44), "window.__QUARIVENT_PRIOR_INSTALL__ = true;\nw");
}

TEST(ShellConfig, Record) {
  const AppConfig& c = app_config();
  EXPECT_EQ(c.product_name, "Quarivent FCS");
  EXPECT_EQ(c.window.title, "Quarivent FCS");
  EXPECT_EQ(c.version_text, "0.5.0");
  EXPECT_EQ(c.version.major, 0u);
  EXPECT_EQ(c.version.minor, 5u);
  EXPECT_EQ(c.version.patch, 0u);
  EXPECT_EQ(c.window.label, "main");
  EXPECT_EQ(c.window.width, 1400);
  EXPECT_EQ(c.window.height, 900);
  EXPECT_EQ(c.window.min_width, 1024);
  EXPECT_EQ(c.window.min_height, 768);
  EXPECT_EQ(c.dev_url, "http://127.0.0.1:5190/");
  EXPECT_EQ(c.updater.pubkey.size(), 152u);
  // Stops the test here when the list is empty, since the next lines index its first element.
  ASSERT_EQ(c.updater.endpoints.size(), 1u);
  EXPECT_EQ(c.updater.endpoints[0].substr(0, 8), "https://");
  EXPECT_NE(c.updater.endpoints[0].find("/fcs/latest.json"), std::string::npos);
  EXPECT_EQ(csp_text(c.csp),
            "default-src 'self'; connect-src 'self' ipc: http://ipc.localhost; img-src 'self' data: asset: "
            "https://asset.localhost; style-src 'self' 'unsafe-inline'");
}

TEST(ShellConfig, Versions) {
  // Exactly three plain numbers are accepted: too few or too many parts, a leading zero, a sign, a
  // suffix and an empty part each throw.
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "-1.2.3", "1.2.3-rc1", "1..3"}) {
    EXPECT_THROW(parse_semver(bad), std::runtime_error) << bad;
  }
  auto v = parse_semver("10.20.30");
  EXPECT_EQ(v.major, 10u);
  EXPECT_EQ(v.patch, 30u);
}

}  // namespace
