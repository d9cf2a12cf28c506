// The credential store as the application meets it: the desktop session's
// Secret Service (a private D-Bus session with an unlocked keyring, read back
// with secret-tool), and the owner-only file when no Secret Service answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Puts text in single quotes so that bash takes it literally. A quote inside closes the string,
// adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string sh_quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a bash script with the invoke program as $INV and the temporary folder
// as HOME and data folder; gives the exit status.
int run_script(const test::TempDir& dir, const std::string& body) {
  fs::path script = dir / "run.sh";
  // The stream is a temporary that closes at the semicolon, so the whole script is on disk before
  // bash opens it. With set -e the first failing command ends the script, and its status becomes
  // the result of run_script.
  std::ofstream(script) << "set -e\nexport HOME=" << sh_quote(dir.path().string())
                        << " XDG_DATA_HOME=" << sh_quote((dir / "xdg").string())
                        << " QUARIVENT_DATA_DIR=" << sh_quote((dir / "data").string())
                        << "\nINV=" << sh_quote(QV_INVOKE_PATH) << "\n"
                        << body;
  std::string cmd = "bash " + sh_quote(script.string()) + " >" + sh_quote((dir / "script.out").string()) + " 2>" +
                    sh_quote((dir / "script.err").string());
  int rc = std::system(cmd.c_str());
  // std::system gives a wait status, not an exit code. An exit with 3 comes back as 3; a shell
  // that did not exit normally gives -1, which no exit status from 0 to 255 equals.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Searches each regular file below root for the secret as plain text. The default for allowed is
// an empty path, which equals no entry, so nothing is exempt.
void expect_no_secret_in_folder(const fs::path& root, const std::string& secret, const fs::path& allowed = {}) {
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    // Entries are spelled as root plus the relative name, so allowed must be built from the same
    // root to match.
    if (!e.is_regular_file() || e.path() == allowed) continue;
    EXPECT_EQ(test::read_file(e.path()).find(secret), std::string::npos) << e.path();
  }
}

TEST(CredentialStoreProcess, SecretServiceReceivesMigratedKeysAndKeepsOthers) {
  for (const char* tool : {"dbus-run-session", "dbus-send", "gnome-keyring-daemon", "secret-tool"}) {
    // A fatal assertion leaves the test here, so a missing tool is reported by name and not as a
    // failing script.
    ASSERT_EQ(std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()), 0)
        << tool << " is missing: run tools/setup.sh";
  }
  test::TempDir dir;
  fs::create_directories(dir / "data");
  // Only the claude entry holds a plain key. The openai entry has none, so a key reported for it
  // later must come from the Secret Service.
  std::ofstream(dir / "data" / "ai_settings.json") << R"({"active_provider": "claude", "providers": [
           {"provider_type": "claude", "enabled": true, "api_key": "sk-plain-claude-7f3a", "model": "c"},
           {"provider_type": "openai", "enabled": true}]})";
  // The function runs in a new bash inside the private bus, so it needs export -f, INV needs its
  // own export, and set -e is repeated there. after-load.json is copied before the later commands
  // can change the settings file. The last lookup ends in "|| true" because secret-tool fails when
  // it finds nothing, which would end the script.
  int rc = run_script(dir, R"(
session() {
  set -e
  echo -n test-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # The daemon may return before its Secret Service is on the bus; a store
  # made before that would reach a second, locked daemon started by activation.
  for i in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q 'boolean true' && break
    sleep 0.1
  done
  echo -n sk-stored-openai-91bc | secret-tool store --label=old service com.quarivent.fcs account openai.api_key
  "$INV" ai_load_settings '{}' > "$HOME/load.out" 2> "$HOME/load.err"
  cp "$QUARIVENT_DATA_DIR/ai_settings.json" "$HOME/after-load.json"
  secret-tool lookup service com.quarivent.fcs account claude.api_key > "$HOME/claude.key"
  secret-tool lookup service com.quarivent.fcs account openai.api_key > "$HOME/openai.key"
  "$INV" ai_credential_storage '{}' > "$HOME/storage.out"
  "$INV" ai_set_credential '{"providerType":"managed","field":"api_key","value":"mk-new-55d0"}' > "$HOME/set.out" 2>&1
  secret-tool lookup service com.quarivent.fcs account managed.api_key > "$HOME/managed.key"
  "$INV" ai_clear_all_keys '{}' > "$HOME/clear.out" 2>&1
  secret-tool lookup service com.quarivent.fcs account claude.api_key > "$HOME/claude.after" || true
}
export -f session
export INV
dbus-run-session -- bash -c session
)");
  // The files read below exist only if the script reached its end, so this check is fatal and
  // shows the script's error output.
  ASSERT_EQ(rc, 0) << test::read_file(dir / "script.err");
  EXPECT_EQ(test::read_file(dir / "claude.key"), "sk-plain-claude-7f3a");
  // This key was stored before the load, under another label, and must come through the migration
  // unchanged.
  EXPECT_EQ(test::read_file(dir / "openai.key"), "sk-stored-openai-91bc");
  EXPECT_EQ(test::read_file(dir / "managed.key"), "mk-new-55d0");
  // The lookup after ai_clear_all_keys prints nothing, so the file made by the redirection is
  // empty.
  EXPECT_EQ(test::read_file(dir / "claude.after"), "");
  EXPECT_NE(
      test::read_file(dir / "load.err").find("Migrated AI credentials out of ai_settings.json into Secret Service."),
      std::string::npos);
  // The providers keep the order of the settings file: index 0 is claude, index 1 is openai.
  Json load = parse_json(test::read_file(dir / "load.out"));
  EXPECT_EQ(load["providers"][0]["has_api_key"], true);
  EXPECT_EQ(load["providers"][1]["has_api_key"], true);
  EXPECT_EQ(parse_json(test::read_file(dir / "storage.out")),
            parse_json(R"({"available":true,"backend":"Secret Service","detail":null})"));
  std::string file = test::read_file(dir / "after-load.json");
  EXPECT_NE(file.find("\"has_api_key\": true"), std::string::npos);
  // The plain claude key began in data/ai_settings.json, so the folder scan also proves that the
  // migration removed it. The scan covers only the data folder, because run.sh and the .key files
  // beside it hold the secrets by design of the script.
  for (const char* secret : {"sk-plain-claude-7f3a", "sk-stored-openai-91bc", "mk-new-55d0"}) {
    expect_no_secret_in_folder(dir / "data", secret);
    for (const char* out : {"load.out", "load.err", "storage.out", "set.out", "clear.out", "script.err"}) {
      EXPECT_EQ(test::read_file(dir / out).find(secret), std::string::npos) << out;
    }
  }
}

// The script unsets both variables because D-Bus clients can find the session bus through its
// address or through a socket in the runtime folder.
TEST(CredentialStoreProcess, WithoutSecretServiceKeysGoToAnOwnerOnlyFileWithAWarning) {
  test::TempDir dir;
  int rc = run_script(dir, R"(
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
"$INV" ai_credential_storage '{}' > "$HOME/storage.out"
"$INV" ai_set_credential '{"providerType":"claude","field":"api_key","value":"sk-file-only-3e1"}' > "$HOME/set.out" 2> "$HOME/set.err"
"$INV" ai_load_settings '{}' > "$HOME/load.out" 2> "$HOME/load.err"
)");
  ASSERT_EQ(rc, 0) << test::read_file(dir / "script.err");
  Json storage = parse_json(test::read_file(dir / "storage.out"));
  // The file counts as an available store; the difference shows in the backend text and in detail,
  // which is null with the Secret Service.
  EXPECT_EQ(storage["available"], true);
  EXPECT_NE(storage["backend"].get<std::string>().find("unencrypted"), std::string::npos);
  EXPECT_TRUE(storage["detail"].is_string());
  fs::path creds = dir / "data" / "credentials.json";
  struct stat st {};
  ASSERT_EQ(::stat(creds.c_str(), &st), 0);
  // The mask removes the file type bits from st_mode and leaves the permissions: read and write
  // for the owner, nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir / "data").c_str(), &st), 0);
  // This test does not create the data folder itself, unlike the one above, so the mode is the
  // program's own choice.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_NE(test::read_file(creds).find("sk-file-only-3e1"), std::string::npos);
  std::string warn = test::read_file(dir / "set.err");
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // check.
  EXPECT_EQ(warn.rfind("WARNING: ", 0), 0u) << warn;
  EXPECT_EQ(warn.find("sk-file-only-3e1"), std::string::npos);
  // Each invocation is a process of its own, so the flag shows that the key was read back from
  // disk.
  EXPECT_EQ(parse_json(test::read_file(dir / "load.out"))["providers"][0]["has_api_key"], true);
  expect_no_secret_in_folder(dir / "data", "sk-file-only-3e1", creds);
  for (const char* out : {"storage.out", "set.out", "load.out", "load.err"}) {
    EXPECT_EQ(test::read_file(dir / out).find("sk-file-only-3e1"), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace qv
