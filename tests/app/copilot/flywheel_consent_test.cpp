// Corrections consent and queue: the file forms, the reading rules, the
// status by state, and the three commands run as a user would.
#include "app/copilot/flywheel_consent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Binary mode keeps line ends exactly as given, which the byte comparisons and the "\r\n" cases
// need. The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns.
void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A failed command is reported with its error output before its standard output is parsed.
Json invoke_ok(const std::string& cmd, const std::string& args, const fs::path& data) {
  auto r = test::run_invoke(cmd, args, data);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return parse_json(r.out);
}

TEST(FlywheelConsent, TimeTextHasTheShortestWholeFractionAndTheUtcOffset) {
  using namespace std::chrono;
  // The fraction has 0, 3, 6 or 9 digits, the fewest that lose nothing: 120 ms gives ".120" rather
  // than ".12", and 5 microseconds need six digits.
  const system_clock::time_point base = sys_days{year{2026} / 3 / 4} + hours{5} + minutes{6} + seconds{7};
  EXPECT_EQ(consent_time_text(base), "2026-03-04T05:06:07+00:00");
  EXPECT_EQ(consent_time_text(base + milliseconds{120}), "2026-03-04T05:06:07.120+00:00");
  EXPECT_EQ(consent_time_text(base + microseconds{5}), "2026-03-04T05:06:07.000005+00:00");
  EXPECT_EQ(consent_time_text(base + nanoseconds{1}), "2026-03-04T05:06:07.000000001+00:00");
}

TEST(FlywheelConsent, ReadingRules) {
  struct Case {
    const char* text;
    ConsentState::Kind kind;
    std::uint32_t version;
  };
  using K = ConsentState::Kind;
  // Consent counts as granted only with a text "at" and a whole terms_version that fits 32 bits:
  // 4294967295 passes and 4294967296 does not. Declined needs no version and tolerates other keys.
  // Trailing text, a repeated key, a wrong type, an unknown state, bad UTF-8 or an empty file
  // reads as not asked, so a damaged file never amounts to consent.
  const Case cases[] = {
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":1}", K::Granted, 1},
      {"  {\"state\":\"granted\",\"at\":\"any text\",\"terms_version\":4294967295}\n", K::Granted, 4294967295u},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":0}", K::Granted, 0},
      {"{\"state\":\"declined\",\"at\":\"x\",\"terms_version\":1}", K::Declined, 0},
      {"{\"state\":\"declined\",\"at\":\"x\",\"other\":[1]}", K::Declined, 0},
      {"{\"state\":\"granted\",\"at\":\"x\"}", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":1} x", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":-1}", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":1.5}", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":4294967296}", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":\"x\",\"terms_version\":\"1\"}", K::NotAsked, 0},
      {"{\"state\":\"granted\",\"at\":3,\"terms_version\":1}", K::NotAsked, 0},
      {"{\"state\":\"declined\",\"at\":\"x\",\"at\":\"y\"}", K::NotAsked, 0},
      {"{\"state\":\"maybe\",\"at\":\"x\"}", K::NotAsked, 0},
      {"{\"state\":\"declined\"}", K::NotAsked, 0},
      {"[\"declined\",\"x\"]", K::NotAsked, 0},
      {"\xFF{}", K::NotAsked, 0},
      {"", K::NotAsked, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = read_consent_text(c.text);
    EXPECT_EQ(s.kind, c.kind);
    // The version has a meaning for granted consent alone; the 0 in the other rows is a filler
    // that is not compared.
    if (c.kind == K::Granted) {
      EXPECT_EQ(s.terms_version, c.version);
    }
  }
}

TEST(FlywheelConsent, StatusByStoredState) {
  TempDir d;
  const fs::path dir = d / "flywheel";
  struct Case {
    std::string file;  // "" for none
    bool enabled;
    Json reason;
  };
  // The stored version must equal the current one, which is 1. An older 0 and a newer 2 both block
  // capture, and the reason is null only when capture is enabled.
  const Case cases[] = {
      {"", false, "Contributing corrections has not been enabled."},
      // keys in the order the status reports them, so the record compares as it stands
      {"{\"at\":\"t\",\"state\":\"declined\"}", false, "Contributing corrections is turned off."},
      {"{\"at\":\"t\",\"state\":\"granted\",\"terms_version\":0}", false,
       "What gets shared has changed since you agreed; please review it again."},
      {"{\"at\":\"t\",\"state\":\"granted\",\"terms_version\":2}", false,
       "What gets shared has changed since you agreed; please review it again."},
      {"{\"at\":\"t\",\"state\":\"granted\",\"terms_version\":1}", true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Removing the folder keeps the consent file of one case out of the next, and gives the first
    // case no folder at all.
    fs::remove_all(dir);
    if (!c.file.empty()) write(dir / "consent.json", c.file);
    Json s = flywheel_status(dir);
    EXPECT_EQ(s["capture_enabled"], c.enabled);
    EXPECT_EQ(s["blocked_reason"], c.reason);
    EXPECT_EQ(s["terms_version"], 1);
    if (!c.file.empty()) {
      EXPECT_EQ(s["consent"].dump(), parse_json(c.file).dump());
      EXPECT_EQ(test::read_file(dir / "consent.json"), c.file) << "the status writes nothing";
    }
  }
}

TEST(FlywheelConsent, QueueCountsNonBlankLinesAfterAUnicodeTrim) {
  TempDir d;
  const fs::path dir = d.path();
  // Lines are counted, not parsed, so "x" counts as one. A last line without a line end counts
  // too, and "\r" is trimmed away with the other blanks. A file that is not UTF-8 counts as 0.
  const std::pair<std::string, std::uint64_t> cases[] = {
      {"{\"a\":1}\n\n   \n{\"b\":2}\n", 2},
      {"{\"a\":1}\r\n\r\n \t\r\n{\"b\":2}", 2},
      {"x\n\xC2\xA0\xE3\x80\x80\n", 1},  // no-break and ideographic spaces are blank
      {"", 0},
      {"\xFF\n", 0},  // not UTF-8
  };
  for (const auto& [text, n] : cases) {
    write(dir / "pending_corrections.jsonl", text);
    EXPECT_EQ(count_pending_corrections(dir), n) << text;
  }
  // A queue file that does not exist is an empty queue, not an error.
  fs::remove(dir / "pending_corrections.jsonl");
  EXPECT_EQ(count_pending_corrections(dir), 0u);
}

TEST(FlywheelConsent, CommandsThroughInvokeInAFreshDataFolder) {
  TempDir data;
  const fs::path dir = data / "flywheel";

  Json s = invoke_ok("ai_flywheel_status", "{}", data.path());
  // Comparing the whole dump also pins the set of keys, the cell limit and the statement that
  // nothing is transmitted.
  EXPECT_EQ(s.dump(),
            "{\"blocked_reason\":\"Contributing corrections has not been enabled.\",\"capture_enabled\":false,"
            "\"consent\":{\"state\":\"not_asked\"},\"max_cells_per_correction\":20000,\"pending_corrections\":0,"
            "\"terms_version\":1,\"transmits\":false}");
  // Purge answers with the number of corrections it removed, which is 0 when there is no queue.
  EXPECT_EQ(invoke_ok("ai_flywheel_purge", "{}", data.path()), 0);
  EXPECT_FALSE(fs::exists(dir)) << "status and purge create nothing";

  Json granted = invoke_ok("ai_flywheel_set_consent", "{\"granted\":true}", data.path());
  EXPECT_EQ(granted["capture_enabled"], true);
  // The answer to set_consent begins with capture_enabled, whereas the status printed above begins
  // with blocked_reason. The two commands order their keys differently.
  EXPECT_EQ(granted.begin().key(), "capture_enabled");
  std::string text = test::read_file(dir / "consent.json");
  // The time differs on every run, so it is taken from the answer. The comparison after it then
  // shows that answer and file carry the same time, and that the file is indented by two spaces
  // and has no final line end.
  std::string at = granted["consent"]["at"];
  EXPECT_EQ(text, "{\n  \"state\": \"granted\",\n  \"at\": \"" + at + "\",\n  \"terms_version\": 1\n}");
  EXPECT_EQ(at.substr(at.size() - 6), "+00:00");
  // A separate status call must find the consent that was stored by the command before it.
  s = invoke_ok("ai_flywheel_status", "{}", data.path());
  EXPECT_EQ(s["capture_enabled"], true);
  EXPECT_TRUE(s["blocked_reason"].is_null());

  Json declined = invoke_ok("ai_flywheel_set_consent", "{\"granted\":false}", data.path());
  EXPECT_EQ(declined["capture_enabled"], false);
  at = declined["consent"]["at"];
  // Declining replaces the whole record, so no terms_version is left over from the earlier grant.
  EXPECT_EQ(test::read_file(dir / "consent.json"), "{\n  \"state\": \"declined\",\n  \"at\": \"" + at + "\"\n}");
  s = invoke_ok("ai_flywheel_status", "{}", data.path());
  EXPECT_EQ(s["blocked_reason"], "Contributing corrections is turned off.");

  // Consent stands at declined here, yet lines already queued are still counted and can still be
  // purged.
  write(dir / "pending_corrections.jsonl", "{}\n{}\n{}\n");
  EXPECT_EQ(invoke_ok("ai_flywheel_status", "{}", data.path())["pending_corrections"], 3);
  // The first purge reports the 3 lines it removed. Repeating it is harmless and reports 0.
  EXPECT_EQ(invoke_ok("ai_flywheel_purge", "{}", data.path()), 3);
  EXPECT_EQ(invoke_ok("ai_flywheel_status", "{}", data.path())["pending_corrections"], 0);
  EXPECT_EQ(invoke_ok("ai_flywheel_purge", "{}", data.path()), 0);
  // Purging empties the queue but must leave the user's consent decision in place.
  EXPECT_TRUE(fs::exists(dir / "consent.json"));
}

}  // namespace
}  // namespace qv::ai
