/*
 * Checks saving and loading of workspaces and gate templates by comparing replies, exact error
 * texts and the files left on disk. Successful writes are read back through the matching command.
 * Bad inputs are built in a temporary folder: pipes, folders, oversized files and text that is not
 * UTF-8. Write faults and folder listings show that a failed save leaves no temporary file and
 * keeps the earlier content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/commands/workspace/workspace_commands.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// The stream is a temporary object, so the data is flushed and closed when the call returns.
// Existing content is replaced, and binary mode keeps the bytes as given.
void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// The commands treat the data as plain text: an empty string or something that is not JSON must
// come back unchanged.
TEST(Workspace, SaveAndLoadRoundTrip) {
  test::TempDir tmp;
  const std::string target = (tmp / "run.qvws").string();
  // The steps share one target, and the second text is shorter than the first, so leftovers of an
  // earlier save would show at the end.
  struct Step {
    std::string data;
  } steps[] = {{R"({"version":2,"files":[]})"}, {"short"}, {""}, {R"({"retired":true})"}, {"not json at all \xC3\xA9"}};
  for (const auto& s : steps) {
    auto w = call_command("save_workspace", {{"path", target}, {"data", s.data}});
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_TRUE(w.value.is_null());
    EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
    auto r = call_command("load_workspace", {{"path", target}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, s.data);
  }
  // A file named like the old fixed temporary file is someone else's: left alone.
  put(target + ".tmp", "stale stale stale");
  ASSERT_TRUE(call_command("save_workspace", {{"path", target}, {"data", "fresh"}}).ok);
  EXPECT_EQ(test::read_file(target), "fresh");
  EXPECT_EQ(test::read_file(target + ".tmp"), "stale stale stale");
  // The foreign .tmp file is still there, so this count covers only names in the pattern the
  // commands use now.
  EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
}

TEST(Workspace, Failures) {
  test::TempDir tmp;
  // Opening a pipe for reading normally blocks until someone writes to it, so a load without a
  // check of the file type could hang here.
  ASSERT_EQ(::mkfifo((tmp / "pipe.qvws").c_str(), 0600), 0);
  // The byte E9 begins a longer UTF-8 sequence that never follows. It comes after three letters,
  // hence offset 3 in the message.
  put(tmp / "latin1.qvws", "caf\xE9");
  struct Case {
    std::string path;
    std::string error;
  } loads[] = {
      {(tmp / "missing.qvws").string(), "Failed to load workspace: No such file or directory (os error 2)"},
      {tmp.path().string(), "Failed to load workspace: Is a directory (os error 21)"},
      {(tmp / "pipe.qvws").string(),
       "Failed to load workspace: not a regular file (a pipe, device or socket cannot be opened here)"},
      {(tmp / "latin1.qvws").string(),
       "Failed to load workspace: stream did not contain valid UTF-8 (invalid byte at offset 3)"},
  };
  for (const auto& c : loads) EXPECT_EQ(call_error("load_workspace", {{"path", c.path}}), c.error);
  // Too large: refused from its size, nothing read (the file is sparse).
  const auto huge = tmp / "huge.qvws";
  { std::ofstream(huge.string()).put('{'); }
  // One byte above the limit, the smallest size that must be refused: 268435456 + 1.
  std::filesystem::resize_file(huge, kDefaultWorkspaceMaxBytes + 1);
  EXPECT_EQ(
      call_error("load_workspace", {{"path", huge.string()}}),
      "Failed to load workspace: " + huge.string() + " is larger than a workspace may be (268435456 bytes at most)");

  // A missing folder is not created by a save; the error comes from the first step, the temporary
  // file.
  EXPECT_EQ(call_error("save_workspace", {{"path", (tmp / "no" / "w.qvws").string()}, {"data", "x"}}),
            "Failed to write temporary workspace file: No such file or directory (os error 2)");
  // The rename fails when the target is a non-empty folder; the temporary file goes.
  fs::create_directories(tmp / "dir.qvws" / "inside");
  EXPECT_EQ(call_error("save_workspace", {{"path", (tmp / "dir.qvws").string()}, {"data", "x"}}),
            "Failed to finalize workspace save: Is a directory (os error 21)");
  EXPECT_EQ(test::temp_files_in(tmp.path()), 0u);
  // The missing key is reported before the path is touched.
  EXPECT_EQ(call_error("save_workspace", {{"path", "/x.qvws"}}),
            "invalid args `data` for command `save_workspace`: command save_workspace missing required key data");
}

TEST(GateTemplate, ExtensionSizeAndRoundTrip) {
  test::TempDir tmp;
  // Spaces and line breaks must survive, so the text is not parsed and written anew.
  const std::string body = "[\n  {\n    \"id\": \"a\"\n  }\n]";
  // The extension is matched without regard to case.
  for (const char* name : {"g.qvr", "G.QVR", "g.Qvr"}) {
    const std::string p = (tmp / name).string();
    ASSERT_TRUE(call_command("write_gate_template", {{"path", p}, {"contents", body}}).ok) << name;
    auto r = call_command("read_gate_template", {{"path", p}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, body);
  }
  // The name .qvr counts as a file without an extension, since a leading dot only begins the name.
  for (const char* name : {"g.qvrx", "g.qv", "g", ".qvr"}) {
    const std::string p = (tmp / name).string();
    EXPECT_EQ(call_error("read_gate_template", {{"path", p}}), "Gate templates use the .qvr extension: " + p);
    EXPECT_EQ(call_error("write_gate_template", {{"path", p}, {"contents", "[]"}}),
              "Gate templates use the .qvr extension: " + p);
  }
  // The extension is checked before the path.
  EXPECT_EQ(call_error("write_gate_template", {{"path", "rel.txt"}, {"contents", "[]"}}),
            "Gate templates use the .qvr extension: rel.txt");
  // With the right extension, the same relative path gets as far as the next check.
  EXPECT_EQ(call_error("write_gate_template", {{"path", "rel.qvr"}, {"contents", "[]"}}),
            "Output path must be absolute: rel.qvr");

  const std::string exact = (tmp / "exact.qvr").string();
  const std::string over = (tmp / "over.qvr").string();
  // The limit of 16 MiB, 16777216 bytes, is itself allowed; one byte more is refused.
  put(exact, std::string(16u << 20, ' '));
  put(over, std::string((16u << 20) + 1, ' '));
  auto r = call_command("read_gate_template", {{"path", exact}});
  ASSERT_TRUE(r.ok) << r.error;
  // get_ref looks at the string in place and avoids copying 16 MiB.
  EXPECT_EQ(r.value.get_ref<const std::string&>().size(), 16u << 20);
  EXPECT_EQ(call_error("read_gate_template", {{"path", over}}), over + " is too large to be a gate template.");

  const std::string missing = (tmp / "missing.qvr").string();
  EXPECT_EQ(call_error("read_gate_template", {{"path", missing}}),
            "Could not read " + missing + ": No such file or directory (os error 2)");
  const std::string pipe = (tmp / "pipe.qvr").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(call_error("read_gate_template", {{"path", pipe}}),
            "Could not read " + pipe + ": not a regular file (a pipe, device or socket cannot be opened here)");
}

TEST(GateTemplate, FailedWriteKeepsTheEarlierTemplate) {
  test::TempDir tmp;
  const std::string p = (tmp / "gates.qvr").string();
  put(p, "[\"earlier\"]");
  // The fault lasts to the end of the test, so the file is read back directly and not through a
  // command.
  test::ScopedWriteFault fault(WriteStep::Create, EISDIR);
  EXPECT_EQ(call_error("write_gate_template", {{"path", p}, {"contents", "[]"}}),
            "Could not write " + p + ": Is a directory (os error 21)");
  EXPECT_EQ(test::read_file(p), "[\"earlier\"]");
}

// Save and load run as two separate processes, so only the file can carry the data between them.
TEST(Workspace, AnswersThroughInvoke) {
  test::TempDir tmp;
  const std::string p = (tmp / "w.qvws").string();
  auto w = test::run_invoke("save_workspace", Json{{"path", p}, {"data", "{\"version\":2}"}}.dump());
  EXPECT_EQ(w.exit_code, 0) << w.err;
  auto r = test::run_invoke("load_workspace", Json{{"path", p}}.dump());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The reply is a JSON string whose content is JSON itself, so its quotes are escaped, and the
  // program ends it with a line break.
  EXPECT_EQ(r.out, "\"{\\\"version\\\":2}\"\n");
}

}  // namespace
}  // namespace qv
