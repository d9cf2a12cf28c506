/*
 * Installs, repairs and removes the inference engine inside a temporary data folder, with archives
 * served by a loopback server. The fixture points the data folder and the digest pins at that
 * temporary place through environment variables. A typical test builds an archive, pins its
 * digest, queues the reply and then calls the command, in that order. New files are gathered in a
 * staging folder and the old engine is parked during the swap, so the tests check after success
 * and failure that neither side folder remains.
 */
#include "app/local_engine/downloads/engine_install.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/local_engine.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::ScopedEnv;
using test::ScriptedReply;

std::string slurp(const fs::path& p) { return test::read_file(p); }

void spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Reads the output to its end before closing the pipe, so a command that writes a lot is not
// blocked or cut off. A nonzero exit status fails the test.
std::string sh(const std::string& cmd) {
  std::string out;
  FILE* f = ::popen(cmd.c_str(), "r");
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
  EXPECT_EQ(::pclose(f), 0) << cmd;
  return out;
}

// The tool prints the digest, then the file name; a SHA-256 digest is 64 hexadecimal characters,
// so the rest is cut away.
std::string sha256sum(const fs::path& p) { return sh("sha256sum '" + p.string() + "'").substr(0, 64); }

// A release tree as the archives ship it: the engine under build/bin with
// its library behind a version link, plus files that do not belong.
fs::path release_tree(const fs::path& root, bool with_engine = true) {
  fs::path bin = root / "tree" / "build" / "bin";
  if (with_engine) spit(bin / "llama-server", "#!/bin/sh\necho new engine\n");
  spit(bin / "libllama.so.1.0", "real library bytes");
  fs::create_symlink("libllama.so.1.0", bin / "libllama.so");
  // A link that would lead out of the folder.
  fs::create_symlink("../../../../outside.so", bin / "libescape.so");
  // This program and the licence below are there to be left out by the install.
  spit(bin / "llama-cli", "another program");
  spit(root / "tree" / "LICENSE", "licence text");
  return root / "tree";
}

fs::path make_tar_gz(const fs::path& root, bool with_engine = true) {
  fs::path tree = release_tree(root, with_engine);
  // A hard link member: GNU tar stores the second name as a link to the first.
  if (with_engine)
    fs::create_hard_link(tree / "build" / "bin" / "libllama.so.1.0", tree / "build" / "bin" / "libggml.so");
  // The archive is written beside the tree and not inside it, so tar does not pack its own output.
  fs::path out = root / "release.tar.gz";
  sh("cd '" + tree.string() + "' && tar -cf - build LICENSE | gzip -c > '" + out.string() + "'");
  return out;
}

fs::path make_zip(const fs::path& root, bool with_engine = true) {
  fs::path tree = release_tree(root, with_engine);
  fs::path out = root / "release.zip";
  // Python's zipfile keeps links as links when their mode says so.
  std::string py =
      "import os, sys, zipfile\n"
      "tree, out = sys.argv[1], sys.argv[2]\n"
      "with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    for d, _, files in os.walk(tree):\n"
      "        z.writestr(zipfile.ZipInfo(os.path.relpath(d, tree) + '/'), '')\n"
      "        for f in sorted(files):\n"
      "            p = os.path.join(d, f); name = os.path.relpath(p, tree)\n"
      "            if os.path.islink(p):\n"
      "                info = zipfile.ZipInfo(name); info.external_attr = (0o120777 << 16)\n"
      "                z.writestr(info, os.readlink(p))\n"
      "            else:\n"
      "                z.write(p, name)\n";
  // The script also stays outside the tree, so it is not packed. In its link entries the upper 16
  // bits of external_attr hold the Unix mode, and 0o120777 marks a symbolic link.
  spit(root / "mkzip.py", py);
  sh("/usr/bin/python3 '" + (root / "mkzip.py").string() + "' '" + tree.string() + "' '" + out.string() + "'");
  return out;
}

class EngineInstall : public ::testing::Test {
 protected:
  // The variables are set before any command runs, because the folders and pins are looked up
  // through them. The 1 ms pause keeps retries on a busy folder from slowing the tests.
  EngineInstall()
      : data_env_("QUARIVENT_DATA_DIR", (root_.path() / "data").string()),
        pins_env_("QUARIVENT_ASSET_PINS", (root_.path() / "pins.json").string()),
        pause_env_("QUARIVENT_ENGINE_BUSY_PAUSE_MS", "1") {
    fs::create_directories(root_.path() / "data");
  }

  fs::path engine() const { return engine_bin_dir(); }
  // The pair of side folders has a fixed order: staging first, parked second.
  fs::path staging() const { return engine_side_dirs(engine()).first; }
  fs::path parked() const { return engine_side_dirs(engine()).second; }

  // Rewrites the whole pin file, so earlier pins are gone. The key is a .zip name even when a test
  // serves a tar.gz under another name, so the digest is not looked up by the file name in the
  // URL.
  void pin_engine(const std::string& digest) {
    spit(root_.path() / "pins.json", Json{{"engine", {{"llama-b8233-bin-ubuntu-x64.zip", digest}}}}.dump());
  }
  void install_old_engine() {
    spit(engine() / "llama-server", "old engine");
    spit(engine() / ".variant", "linux-cpu");
  }
  // A body of 450 bytes would become pieces of 200, 200 and 50, with the full size announced so
  // that a percentage can be calculated.
  ScriptedReply file_reply(const fs::path& file) {
    ScriptedReply r;
    std::string body = slurp(file);
    // Several pieces so progress is reported more than once.
    for (std::size_t at = 0; at < body.size(); at += 200) r.pieces.push_back(body.substr(at, 200));
    r.content_length = body.size();
    r.headers = {{"Content-Type", "application/octet-stream"}};
    return r;
  }
  CallResult install(const std::string& url, const std::string& variant = "linux-cpu") {
    return test::call_with_channel("ai_download_llama_server", Json{{"url", url}, {"variantId", variant}}, "onProgress",
                                   channel_);
  }
  // The old content must be back in place and both side folders gone; a kept engine with leftovers
  // does not pass.
  void expect_old_engine_kept() {
    EXPECT_EQ(slurp(engine() / "llama-server"), "old engine");
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_FALSE(fs::exists(parked()));
  }

  // Declared before the environment guards because members are initialised in this order and the
  // guards need its path. It is also destroyed after them.
  test::TempDir root_;
  ScopedEnv data_env_, pins_env_, pause_env_;
  std::shared_ptr<test::RecordingChannel> channel_ = std::make_shared<test::RecordingChannel>();
  LoopbackServer server_;
};

TEST_F(EngineInstall, InstallsTarGzAndZipFlatWithWorkingLinksAndNothingElse) {
  for (std::string kind : {"tar.gz", "zip"}) {
    SCOPED_TRACE(kind);
    test::TempDir work;
    fs::path archive = kind == "zip" ? make_zip(work.path()) : make_tar_gz(work.path());
    pin_engine(sha256sum(archive));
    install_old_engine();
    // A file unknown to the new archive shows whether the folder is replaced or merely written
    // over.
    spit(engine() / "stale-from-old.so", "old");
    server_.queue(file_reply(archive));
    // A new channel per round keeps the first archive's progress out of the checks on the second.
    channel_ = std::make_shared<test::RecordingChannel>();
    // The ending decides the kind whatever its letter case.
    std::string url = server_.origin() + "/llama-b8233-bin-ubuntu-x64." + (kind == "zip" ? "zip" : "TAR.GZ");
    CallResult r = install(url);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.value.is_null());

    struct stat st {};
    ASSERT_EQ(::stat((engine() / "llama-server").c_str(), &st), 0);
    // The helper wrote the engine without execute permission, so these bits must come from the
    // install.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(slurp(engine() / "llama-server"), "#!/bin/sh\necho new engine\n");
    ASSERT_TRUE(fs::is_symlink(engine() / "libllama.so"));
    // The link target stays relative, so it still works after the staging folder is renamed to the
    // engine folder.
    EXPECT_EQ(fs::read_symlink(engine() / "libllama.so"), "libllama.so.1.0");
    EXPECT_EQ(slurp(engine() / "libllama.so"), "real library bytes");
    // Only the tar archive has the hard-link member; the zip builder never adds it.
    if (kind == "tar.gz") {
      EXPECT_EQ(slurp(engine() / "libggml.so"), "real library bytes");
    }
    // A link with a missing target looks absent to a plain existence check, so the link itself is
    // examined.
    EXPECT_FALSE(fs::exists(fs::symlink_status(engine() / "libescape.so")));
    EXPECT_FALSE(fs::exists(engine() / "LICENSE"));
    EXPECT_FALSE(fs::exists(engine() / "llama-cli"));
    EXPECT_FALSE(fs::exists(engine() / "stale-from-old.so"));
    EXPECT_FALSE(fs::exists(engine() / "llama-server.zip"));
    EXPECT_FALSE(fs::exists(engine() / "llama-server.tar.gz"));
    EXPECT_EQ(read_variant_marker(engine()), std::optional<std::string>("linux-cpu"));
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_FALSE(fs::exists(parked()));

    Json items = channel_->items();
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items.front(), (Json{{"stage", "downloading"}, {"percent", 0}, {"message", "Starting download..."}}));
    EXPECT_EQ(items.back(),
              (Json{{"stage", "done"}, {"percent", 100}, {"message", "llama-server installed successfully"}}));
    bool extracting = false;
    int last_percent = -1;
    // Leaves out the first and last items, which were compared above. Writing the bound as i + 1
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
      EXPECT_LE(items[i]["percent"].get<int>(), 99);
      if (items[i]["stage"] == "extracting") extracting = true;
      if (items[i]["stage"] == "downloading") {
        EXPECT_FALSE(extracting);
        // The test archive is far below one megabyte, so both amounts show as 0 while the
        // percentage still moves.
        EXPECT_EQ(items[i]["message"], "Downloading... 0 / 0 MB");
        last_percent = items[i]["percent"];
      }
    }
    EXPECT_TRUE(extracting);
    // The whole archive arrived, yet only "done" says 100.
    EXPECT_EQ(last_percent, 99);
  }
}

// Each failure arises at a different stage: before the request, in the HTTP reply, at the digest
// check or after unpacking. In each case the old engine and its variant marker must survive.
TEST_F(EngineInstall, FailuresLeaveTheInstalledEngineAsItWas) {
  test::TempDir work;
  fs::path good = make_tar_gz(work.path());
  test::TempDir work2;
  fs::path no_engine = make_tar_gz(work2.path(), false);
  struct Case {
    const char* name;
    fs::path archive;
    std::string pin;  // "" pins nothing
    int status;
    std::string variant;
    std::string error;  // a part of the message
  };
  const std::string good_digest = sha256sum(good);
  // The mismatching digest is well formed, so the comparison itself has to refuse it. The archive
  // without an engine carries its correct digest and gets as far as its contents. "linux-cpu "
  // ends in a space and is not trimmed to a known id.
  std::vector<Case> cases{
      {"digest mismatch", good, std::string(64, 'a'), 200, "linux-cpu", "does not match the published release"},
      {"no digest pinned", good, "", 200, "linux-cpu", "has no pinned SHA-256 digest"},
      {"no engine program", no_engine, sha256sum(no_engine), 200, "linux-cpu",
       "The downloaded engine did not contain llama-server. The installed engine was left unchanged."},
      {"not found", good, good_digest, 404, "linux-cpu", "Download failed: HTTP 404 Not Found"},
      {"unknown build", good, good_digest, 200, "linux-cpu ", "is not one this application can install"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install_old_engine();
    if (c.pin.empty()) {
      fs::remove(root_.path() / "pins.json");
    } else {
      pin_engine(c.pin);
    }
    // Refused before any request: nothing is queued for them.
    bool fetches = !c.pin.empty() && c.variant == "linux-cpu";
    ScriptedReply r = file_reply(c.archive);
    r.status = c.status;
    // A reply queued for a case that sends no request would stay in the queue and answer the next
    // case instead.
    if (fetches) server_.queue(r);
    std::size_t before = server_.requests().size();
    CallResult res = install(server_.origin() + "/llama.tar.gz", c.variant);
    ASSERT_FALSE(res.ok);
    EXPECT_NE(res.error.find(c.error), std::string::npos) << res.error;
    expect_old_engine_kept();
    EXPECT_EQ(read_variant_marker(engine()), std::optional<std::string>("linux-cpu"));
    // The difference in requests separates the cases refused up front from those that failed after
    // contacting the server.
    EXPECT_EQ(server_.requests().size(), before + (fetches ? 1 : 0));
  }
}

TEST_F(EngineInstall, ASecondInstallWhileOneRunsFailsAtOnceAndTheFirstFinishes) {
  test::TempDir work;
  fs::path archive = make_tar_gz(work.path());
  pin_engine(sha256sum(archive));
  install_old_engine();
  ScriptedReply slow = file_reply(archive);
  // Holds back the reply for 1.5 seconds so that the first install is still running while the
  // other commands are tried.
  slow.pause_before = std::chrono::milliseconds(1500);
  server_.queue(slow);
  std::atomic<bool> first_ok{false};
  // The loop after this waits until the server has seen the request. From then on the first
  // install is known to be under way, and the commands below must collide with it.
  std::thread first([&] { first_ok = install(server_.origin() + "/a.tar.gz").ok; });
  while (server_.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Install, removal and repair exclude one another, so all three must give the same busy message.
  for (const char* cmd : {"ai_download_llama_server", "ai_remove_llama_server", "ai_repair_llama_server_runtime"}) {
    CallResult second =
        std::string(cmd) == "ai_remove_llama_server"
            ? test::call_command(cmd, Json::object())
            : test::call_with_channel(cmd, Json{{"url", server_.origin() + "/b.tar.gz"}, {"variantId", "linux-cpu"}},
                                      "onProgress", std::make_shared<test::RecordingChannel>());
    EXPECT_EQ(second.error, "The inference engine is being installed or removed. Try again when that finishes.") << cmd;
  }
  // The join comes before the result is read and before the local variables used by the thread go
  // out of scope.
  first.join();
  EXPECT_TRUE(first_ok);
  EXPECT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(slurp(engine() / "llama-server"), "#!/bin/sh\necho new engine\n");
  // The lock must be free again, or every later install in this process would be refused.
  EXPECT_FALSE(engine_install_lock().load());
}

TEST_F(EngineInstall, AnEngineParkedByAnInterruptedSwapIsRestoredThenReplaced) {
  // Recreates an interrupted swap: the old engine is parked, the new one is staged and the engine
  // folder is absent.
  fs::path s = staging();
  spit(s / "llama-server", "new");
  spit(parked() / "llama-server", "parked");
  ASSERT_FALSE(fs::exists(engine()));
  // An empty result means success; otherwise it would hold an error.
  EXPECT_EQ(swap_engine_dirs(s, engine()), std::nullopt);
  EXPECT_EQ(slurp(engine() / "llama-server"), "new");
  EXPECT_FALSE(fs::exists(parked()));
  EXPECT_FALSE(fs::exists(s));

  // With the engine present, a leftover parking folder is cleared first.
  spit(s / "llama-server", "newer");
  spit(parked() / "junk", "x");
  EXPECT_EQ(swap_engine_dirs(s, engine()), std::nullopt);
  EXPECT_EQ(slurp(engine() / "llama-server"), "newer");
  EXPECT_FALSE(fs::exists(parked()));
}

TEST(EngineBusyRetry, RetriesOnlyBusyFailuresUpToEightAttempts) {
  ScopedEnv pause("QUARIVENT_ENGINE_BUSY_PAUSE_MS", "1");
  struct Case {
    int busy_failures;
    std::error_code other;
    bool ok;
    int calls;
  };
  // Seven busy results are followed by success on the eighth call, while eight use up the
  // attempts. Permission denied is not a busy error and ends after one call.
  for (Case c : {Case{7, {}, true, 8}, Case{8, {}, false, 8},
                 Case{0, std::make_error_code(std::errc::permission_denied), false, 1}, Case{2, {}, true, 3}}) {
    int calls = 0;
    std::error_code ec = retry_while_busy([&] {
      ++calls;
      if (c.other) return c.other;
      return calls <= c.busy_failures ? std::make_error_code(std::errc::device_or_resource_busy) : std::error_code();
    });
    EXPECT_EQ(!ec, c.ok) << c.busy_failures;
    EXPECT_EQ(calls, c.calls) << c.busy_failures;
  }
}

TEST_F(EngineInstall, RemovalDeletesTheEngineAndEveryWorkFolder) {
  install_old_engine();
  spit(staging() / "x", "x");
  spit(parked() / "x", "x");
  spit(legacy_engine_bin_dir() / "llama-server", "legacy");
  // Confirms that the legacy folder lies under the temporary root before the removal command runs,
  // so the test cannot delete an engine really installed on the machine.
  ASSERT_TRUE(fs::path(legacy_engine_bin_dir()).string().starts_with(root_.path().string()));
  CallResult r = test::call_command("ai_remove_llama_server", Json::object());
  ASSERT_TRUE(r.ok) << r.error;
  for (const fs::path& p : {engine(), staging(), parked(), legacy_engine_bin_dir()}) EXPECT_FALSE(fs::exists(p)) << p;
  // Nothing installed: still a success.
  EXPECT_TRUE(test::call_command("ai_remove_llama_server", Json::object()).ok);
}

TEST_F(EngineInstall, ABodyPastItsLimitIsStoppedThereAndNamesTheLimit) {
  ScopedEnv cap("QUARIVENT_ENGINE_ARCHIVE_MAX_BYTES", "1048576");
  // The digest is never compared here, but without a pin the install would be refused before the
  // download and the limit would not be reached.
  pin_engine(std::string(64, 'a'));
  // Sixteen blocks of 64 KiB make exactly the 1 MiB limit. The first case offers 4096 of them, and
  // the second announces 2 MiB and offers 32.
  const std::string block(64 * 1024, 'x');
  struct Case {
    const char* name;
    std::optional<std::uint64_t> length;  // announced; none: chunked
    std::uint64_t blocks;
    std::string error;
  };
  const std::string over_cap =
      "The download is larger than the limit of 1 MiB (1048576 bytes) for an engine archive, set by "
      "QUARIVENT_ENGINE_ARCHIVE_MAX_BYTES, and was stopped. The installed engine was left unchanged.";
  const Case cases[] = {
      // 256 MiB stands for a body that never ends: the install stops at the cap.
      {"no length, far past the cap", std::nullopt, 4096, over_cap},
      {"a length past the cap", 2u << 20, 32, over_cap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install_old_engine();
    ScriptedReply r;
    r.pieces = {block};
    r.repeat = c.blocks;
    r.content_length = c.length;
    server_.queue(r);
    CallResult res = install(server_.origin() + "/llama.zip");
    ASSERT_FALSE(res.ok);
    EXPECT_EQ(res.error, c.error);
    expect_old_engine_kept();
  }
}

TEST_F(EngineInstall, RepairFetchesTheRuntimeOfACudaFolderAndNothingElse) {
  // Not a CUDA build: nothing is touched.
  install_old_engine();
  CallResult r = test::call_with_channel("ai_repair_llama_server_runtime", Json::object(), "onProgress", channel_);
  EXPECT_EQ(r.error.rfind("There is nothing to repair", 0), 0u) << r.error;
  expect_old_engine_kept();
  EXPECT_TRUE(server_.requests().empty());

  // Changing the marker is enough to make the folder count as a CUDA build that can be repaired.
  spit(engine() / ".variant", "win-cuda");
  spit(engine() / "cudart64_12.dll", "old runtime");
  test::TempDir work;
  // Each library contains its own name, so the later check also notices files that were swapped.
  for (const char* f : {"cudart64_12.dll", "cublas64_12.dll", "cublasLt64_12.dll"})
    spit(work.path() / "rt" / "bin" / f, f);
  spit(work.path() / "rt" / "bin" / "readme.txt", "skip me");
  fs::path zip = work.path() / "rt.zip";
  // The archive keeps the libraries under bin, while the repair must place them directly in the
  // engine folder.
  sh("cd '" + (work.path() / "rt").string() + "' && /usr/bin/python3 -m zipfile -c '" + zip.string() + "' bin");
  spit(root_.path() / "pins.json",
       Json{{"engine", {{"cudart-llama-bin-win-cuda-12.4-x64.zip", sha256sum(zip)}}}}.dump());
  // The repair takes no URL, so the release address is redirected to the loopback server. The
  // release folder and asset name are added by the command, as the request path shows.
  ScopedEnv base("QUARIVENT_ENGINE_RELEASE_BASE_URL", server_.origin() + "/");
  server_.queue(file_reply(zip));
  r = test::call_with_channel("ai_repair_llama_server_runtime", Json::object(), "onProgress", channel_);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(server_.requests().at(0).target, "/b8233/cudart-llama-bin-win-cuda-12.4-x64.zip");
  for (const char* f : {"cudart64_12.dll", "cublas64_12.dll", "cublasLt64_12.dll"}) EXPECT_EQ(slurp(engine() / f), f);
  EXPECT_FALSE(fs::exists(engine() / "readme.txt"));
  // The engine program is not part of the runtime archive and must come through the repair
  // unchanged.
  EXPECT_EQ(slurp(engine() / "llama-server"), "old engine");
  EXPECT_FALSE(fs::exists(staging()));
  Json items = channel_->items();
  EXPECT_EQ(items.back(), (Json{{"stage", "done"}, {"percent", 100}, {"message", "NVIDIA CUDA runtime repaired"}}));
}

TEST(EngineVariants, ListsThisPlatformsBuildsWithTheirKeysInOrder) {
  CallResult r = test::call_command("ai_llama_server_variants", Json::object());
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_FALSE(r.value.empty());
  std::vector<std::string> keys;
  // The keys are collected in stored order, because the test fixes their sequence as well as their
  // names.
  for (auto it = r.value[0].begin(); it != r.value[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "description", "download_url", "size_mb", "gpu_support"}));
}

}  // namespace
}  // namespace qv
