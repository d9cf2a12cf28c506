// Secrets found in every form a peer or a writer may give them.
#include "app/dispatch/secret_redaction.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each character as a \u escape; `upper` for upper-case hex digits.
std::string u_escaped(std::string_view s, bool upper = false, std::string_view backslashes = "\\") {
  std::string out;
  char buf[8];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, upper ? "u%04X" : "u%04x", c);
    out += backslashes;
    out += buf;
  }
  return out;
}

std::string percent_all(std::string_view s, std::string_view prefix = "%") {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X", c);
    out += prefix;
    out += buf;
  }
  return out;
}

TEST(SecretRedaction, EveryFormOfASecretIsReplacedAndNothingElse) {
  const std::string key = "sk-ant-api03/Ab+c=d";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"raw", "x-api-key: " + key + "\r\n", "x-api-key: <redacted-key>\r\n"},
      {"JSON, slash escaped", R"({"h":"sk-ant-api03\/Ab+c=d"})", R"({"h":"<redacted-key>"})"},
      {"every byte \\u-escaped", "\"" + u_escaped(key) + "\"", "\"<redacted-key>\""},
      {"upper-case hex", u_escaped(key, true), "<redacted-key>"},
      {"escaped twice (JSON in JSON)", u_escaped(key, false, "\\\\"), "<redacted-key>"},
      {"mixed forms", R"(sk-ant-\u0061pi03\\/Ab%2Bc%3Dd)", "<redacted-key>"},
      {"percent-encoded", "key=sk-ant-api03%2FAb%2Bc%3Dd&x=1", "key=<redacted-key>&x=1"},
      {"every byte percent-encoded, lower-case", "q=" + percent_all(key) + "!", "q=<redacted-key>!"},
      {"percent-encoded twice", percent_all(key, "%25"), "<redacted-key>"},
      {"twice in a row", key + key, "<redacted-key><redacted-key>"},
      {"a prefix of it only", "sk-ant-api03/Ab+c=", "sk-ant-api03/Ab+c="},
      {"plain text", "nothing \\u0020 here %20", "nothing \\u0020 here %20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    redact_secret_forms(text, {key, "short7"});
    EXPECT_EQ(text, c.expected);
  }
  // A secret holding another is replaced whole; short ones are ordinary text.
  std::string text = "long-secret-value-1 and long-secret and short7";
  EXPECT_EQ(redact_secret_forms(text, {"long-secret", "long-secret-value-1", "short7"}), 2u);
  EXPECT_EQ(text, "<redacted-key> and <redacted-key> and short7");
}

// Long runs of backslashes (and of "%25") are measured once per text; the
// secret is still found in each of its forms right beside them.
TEST(SecretRedaction, EveryFormIsFoundBesideLongBackslashRuns) {
  const std::string key = "sk-ant-api03/Ab+c=d";
  struct Form {
    const char* name;
    std::string text;
  };
  // "s" encoded 41 times: "%" then forty "25" then "73".
  std::string many_percents = "%";
  for (int level = 0; level < 40; ++level) many_percents += "25";
  many_percents += "73" + key.substr(1);
  const Form forms[] = {
      {"raw", key},
      {"slash escaped", "sk-ant-api03\\/Ab+c=d"},
      {"\\u-escaped", u_escaped(key)},
      {"\\u-escaped twice", u_escaped(key, false, "\\\\")},
      {"percent-encoded", percent_all(key)},
      {"percent-encoded twice", percent_all(key, "%25")},
      {"first byte percent-encoded 40 times", many_percents},
  };
  for (std::size_t run : {17u, 100u, 5000u}) {
    const std::string backslashes(run, '\\');
    for (const auto& f : forms) {
      SCOPED_TRACE(std::string(f.name) + ", runs of " + std::to_string(run));
      // A run just before a form that begins with a backslash is read as
      // its escapes of escapes, so it is replaced with it.
      const bool joins = f.text[0] == '\\';
      std::string text = backslashes + f.text + backslashes + "x" + f.text + backslashes;
      EXPECT_EQ(redact_secret_forms(text, {key}), 2u);
      EXPECT_EQ(text,
                (joins ? "" : backslashes) + "<redacted-key>" + backslashes + "x" + "<redacted-key>" + backslashes);
    }
  }
  // A secret that begins with a backslash is still tried inside a run: here
  // it matches where eight backslashes (one escaped three times) lead to it.
  std::string leading = std::string(5000, '\\') + "secret-after-backslash";
  EXPECT_EQ(redact_secret_forms(leading, {"\\secret-after-backslash"}), 1u);
  EXPECT_EQ(leading, std::string(4992, '\\') + "<redacted-key>");
  // Only backslashes, or a form cut short beside them: nothing is replaced.
  std::string only(100'000, '\\');
  const std::string before = only;
  EXPECT_EQ(redact_secret_forms(only, {key}), 0u);
  EXPECT_EQ(only, before);
  std::string cut = std::string(5000, '\\') + u_escaped(key).substr(0, 40) + std::string(5000, '\\');
  const std::string cut_before = cut;
  EXPECT_EQ(redact_secret_forms(cut, {key}), 0u);
  EXPECT_EQ(cut, cut_before);
}

TEST(SecretRedaction, RememberedSecretsStayRememberedInTextsAndJsonValues) {
  remember_secret("session-key-one-111");
  remember_secret("session-key-two-222");
  remember_secret("short");
  EXPECT_TRUE(any_secret_remembered());
  Json v = Json{{"error", "echo: session-key-one-111"},
                {"list", Json::array({1, "session%2Dkey-two-222", Json{{"session-key-two-222", "short"}}})}};
  redact_remembered_secrets(v);
  EXPECT_EQ(v, (Json{{"error", "echo: <redacted-key>"},
                     {"list", Json::array({1, "<redacted-key>", Json{{"<redacted-key>", "short"}}})}}));
}

}  // namespace
}  // namespace qv
