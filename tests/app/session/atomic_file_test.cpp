/*
 * Checks that a save either replaces its target whole or leaves the earlier file as it was, with
 * the right mode and owner and no temporary file beside it. Most tests run the application's real
 * commands from a shared table, so one test body covers many writers. Others drive
 * `AtomicOutputFile` through open, write and commit, because they look at the temporary file
 * between those steps. Failures come from a hook at named write steps, a tiny mounted disk and a
 * killed child process. The environment and the umask belong to the whole process, so small scope
 * guards restore them.
 */
#include "app/session/atomic_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lifecycle/lifecycle.hpp"
#include "app/session/paths.hpp"
#include "core/base64.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_error;
using test::temp_files_in;
using Clock = std::chrono::system_clock;

// Writes in place, without the atomic writer, so an existing file keeps its mode and owner and a
// new one gets the umask's mode. The stream closes at the end of the statement.
void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Sorted because a directory is listed in no fixed order. Hidden names are included, so comparing
// with the target's name alone also proves that no temporary file is left.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Uses lstat, so a link would report its own mode and not that of the file it points at. The mask
// keeps the set-id and sticky bits as well as the permissions.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

void set_age(const fs::path& p, std::chrono::seconds age) {
  auto t = Clock::now() - age;
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  // The first entry is the access time, the second the modification time. With the no-follow flag
  // below, a link is aged itself and its target is left as it was.
  timespec ts[2] = {{secs, 0}, {secs, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), ts, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Sets an environment variable and puts the earlier value back.
struct ScopedEnv {
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copies the text before the variable is changed, since the pointer from getenv may no longer
    // be valid after setenv.
    if (const char* v = std::getenv(name)) old_ = v;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  // Empty when the variable was not set before; the destructor then removes it, as an empty value
  // would not be the same state.
  std::optional<std::string> old_;
};

struct ScopedUmask {
  // umask returns the earlier mask while setting the new one, so saving and changing are a single
  // call.
  explicit ScopedUmask(mode_t m) : old(::umask(m)) {}
  ~ScopedUmask() { ::umask(old); }
  mode_t old;
};

// A writer of the application: the command and its arguments for a target,
// small or (where the command can make one) larger than a 1 MB disk.
struct Writer {
  const char* command;
  const char* file;  // the target's name in the folder
  // `large` is a request only: the PDF and language writers ignore it. The language writer ignores
  // the target too, since its path comes from the data folder that `run` sets.
  std::function<Json(const fs::path& target, bool large)> args;
};

// 2,000,000 bytes cannot fit on a disk of 1 MB, which is 1,048,576 bytes.
std::string text_of(bool large) { return large ? std::string(2'000'000, 'x') : std::string("new content\n"); }

Json matrix_args(const fs::path& target, bool large) {
  // 300 channels give 90,000 values, and at twelve characters for most of them the written matrix
  // passes 1 MB. Two channels give just four values.
  const std::size_t n = large ? 300 : 2;
  std::vector<std::string> channels;
  std::vector<double> values;
  for (std::size_t i = 0; i < n; ++i) channels.push_back("FL" + std::to_string(i) + "-A");
  // Puts 1.0 on the diagonal of a matrix stored row by row. With n = 2 the step is 3, so the
  // indexes 0 and 3 are ones, and 1 and 2 get the small value.
  for (std::size_t i = 0; i < n * n; ++i) values.push_back(i % (n + 1) == 0 ? 1.0 : 0.0123456789);
  return {{"path", target.string()}, {"channels", channels}, {"values", values}};
}

const std::vector<Writer>& writers() {
  static const std::vector<Writer> w = {
      {"write_export_text", "out.txt",
       [](const fs::path& t, bool large) {
         return Json{{"path", t.string()}, {"contents", text_of(large)}};
       }},
      {"write_export_bytes", "out.png",
       [](const fs::path& t, bool large) {
         return Json{{"path", t.string()}, {"dataBase64", encode_base64(text_of(large))}};
       }},
      {"save_workspace", "analysis.qvw",
       [](const fs::path& t, bool large) {
         return Json{{"path", t.string()}, {"data", text_of(large)}};
       }},
      {"write_gate_template", "gates.qvr",
       [](const fs::path& t, bool large) {
         return Json{{"path", t.string()}, {"contents", text_of(large)}};
       }},
      {"write_statistics_csv", "stats.csv",
       [](const fs::path& t, bool large) {
         return Json{{"path", t.string()}, {"contents", text_of(large)}};
       }},
      {"export_compensation_matrix", "matrix.csv", matrix_args},
      {"svg_to_pdf", "figure.pdf",
       [](const fs::path& t, bool) {
         std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)";
         for (int i = 0; i < 3; ++i)
           svg += "<rect x=\"" + std::to_string(i % 17) + "\" y=\"" + std::to_string(i % 13) +
                  "\" width=\"3\" height=\"3\" fill=\"#" + std::to_string(100000 + i % 899999) + "\"/>";
         svg += "</svg>";
         return Json{{"svgContent", svg}, {"outputPath", t.string()}};
       }},
      {"save_language_state", "ui-language.json",
       [](const fs::path&, bool) {
         return Json{{"state", {{"preference", "de"}}}};
       }},
  };
  return w;
}

std::string run(const Writer& w, const fs::path& target, bool large = false) {
  // The data folder's writer writes into the target's folder.
  ScopedEnv data("QUARIVENT_DATA_DIR", target.parent_path().string());
  return call_error(w.command, w.args(target, large));
}

// A temporary name starts with a dot and ends in ".qvtmp-" followed by exactly twelve letters or
// digits. The second case shows that nothing need stand between the leading dot and the marker.
// The sweep deletes by this pattern, so a looser match could take a user's file.
TEST(AtomicFile, TemporaryNamePattern) {
  struct Case {
    const char* name;
    bool is_temp;
  } cases[] = {
      {".report.csv.qvtmp-Ab3dEf9hIj0K", true},
      {"..qvtmp-000000000000", true},
      {"report.csv.qvtmp-Ab3dEf9hIj0K", false},  // not hidden
      {".report.csv.qvtmp-Ab3dEf9hIj0", false},  // 11 letters
      {".report.csv.qvtmp-Ab3dEf9hIj0KL", false},
      {".report.csv.qvtmp-Ab3dEf9hIj-K", false},
      {"report.csv.tmp", false},
      {".qvtmp-", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_temp_file_name(c.name), c.is_temp) << c.name;
}

TEST(AtomicFile, EveryWriterLeavesOnlyItsTarget) {
  for (const auto& w : writers()) {
    test::TempDir tmp;
    ScopedUmask um(022);
    const fs::path target = tmp / w.file;
    ASSERT_EQ(run(w, target), "") << w.command;
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{w.file}) << w.command;
    EXPECT_EQ(mode_of(target), 0644u) << w.command << ": a new file gets the umask mode";
  }
  test::TempDir tmp;
  // A second mask shows that the mode is worked out and not fixed: 0666 without 027 is 0640, where
  // 022 above gave 0644.
  ScopedUmask um(027);
  ASSERT_EQ(run(writers()[0], tmp / "a.txt"), "");
  EXPECT_EQ(mode_of(tmp / "a.txt"), 0640u);
}

TEST(AtomicFile, ReplacedFileKeepsModeAndOwner) {
  for (const auto& w : writers()) {
    test::TempDir tmp;
    const fs::path target = tmp / w.file;
    put(target, "private");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(run(w, target), "") << w.command;
    // Proves that the command really wrote. Without it, a writer that did nothing would pass the
    // mode checks.
    EXPECT_NE(test::read_file(target), "private") << w.command;
    EXPECT_EQ(mode_of(target), 0600u) << w.command;

    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    // Only root may give a file to another owner, so this part is skipped for other users. The
    // replacement is a new file made by the writer, and it must be handed to the old file's owner.
    if (root) {
      ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(run(w, target), "") << w.command;
    EXPECT_EQ(mode_of(target), 0640u) << w.command;
    if (root) {
      struct stat st {};
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, 65534u) << w.command;
      EXPECT_EQ(st.st_gid, 65534u) << w.command;
    }
  }
}

TEST(AtomicFile, TemporaryFileIsOwnerOnlyUntilRenamed) {
  test::TempDir tmp;
  const fs::path target = tmp / "shared.csv";
  put(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  AtomicOutputFile f;
  ASSERT_FALSE(f.open(target));
  ASSERT_FALSE(f.write("new"));
  // The target can be read by everyone, but the unfinished content cannot. The wider mode arrives
  // only with the commit.
  EXPECT_EQ(mode_of(f.temp_path()), 0600u);
  ASSERT_FALSE(f.commit());
  EXPECT_EQ(mode_of(target), 0644u);
}

// A writer that dies between the rename and anything after it leaves the
// file with its final mode: the temporary file has it before the rename.
TEST(AtomicFile, TemporaryFileHasTheFinalModeAtTheRename) {
  test::TempDir tmp;
  ScopedUmask umask(022);
  const fs::path replaced = tmp / "replaced.csv", fresh = tmp / "fresh.csv";
  put(replaced, "old");
  ASSERT_EQ(::chmod(replaced.c_str(), 0640), 0);
  for (const auto& [target, want] : {std::pair{replaced, 0640u}, std::pair{fresh, 0644u}}) {
    SCOPED_TRACE(target.string());
    AtomicOutputFile f;
    ASSERT_FALSE(f.open(target));
    ASSERT_FALSE(f.write("new"));
    const fs::path temp = f.temp_path();
    // Stays empty if the hook never sees the rename step, and the comparison below then fails
    // instead of passing unnoticed.
    std::optional<mode_t> at_rename;
    // The hook runs before the step it names, so the temporary file can still be found under its
    // own name. Returning 0 lets the step go ahead.
    set_write_fault_hook([&](WriteStep s) {
      if (s == WriteStep::Rename) at_rename = mode_of(temp);
      return 0;
    });
    const std::error_code e = f.commit();
    // The hook refers to locals of this loop round, so it is removed before they go out of scope
    // and before an assertion could leave the test early.
    set_write_fault_hook(nullptr);
    ASSERT_FALSE(e);
    EXPECT_EQ(at_rename, want);
    EXPECT_EQ(mode_of(target), want);
  }
}

TEST(AtomicFile, OwnerOnlyFilesAreNeverWider) {
  test::TempDir tmp;
  ScopedUmask um(022);
  const fs::path target = tmp / "secret.json";
  ASSERT_FALSE(write_file_atomic(target, "a", AtomicWriteMode::OwnerOnly));
  EXPECT_EQ(mode_of(target), 0600u);
  // Widens the file on purpose. An ordinary write would keep 0644, but an owner-only write has to
  // bring it back to 0600.
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  ASSERT_FALSE(write_file_atomic(target, "b", AtomicWriteMode::OwnerOnly));
  EXPECT_EQ(mode_of(target), 0600u);
  EXPECT_EQ(test::read_file(target), "b");
}

TEST(AtomicFile, OldStyleTemporaryLinkIsNeverWrittenThrough) {
  for (const auto& w : writers()) {
    test::TempDir tmp;
    const fs::path target = tmp / w.file;
    put(tmp / "victim", "precious");
    // Plants a link under the predictable name "<target>.tmp". A writer that opened this name
    // would follow the link and overwrite the victim file.
    fs::create_symlink(tmp / "victim", tmp / (std::string(w.file) + ".tmp"));
    put(tmp / (std::string(w.file) + ".tmp.unrelated"), "mine");
    ASSERT_EQ(run(w, target), "") << w.command;
    EXPECT_EQ(test::read_file(tmp / "victim"), "precious") << w.command;
    EXPECT_TRUE(fs::is_symlink(tmp / (std::string(w.file) + ".tmp"))) << w.command;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << w.command;
    EXPECT_EQ(temp_files_in(tmp.path()), 0u) << w.command;
  }
}

TEST(AtomicFile, FailedStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const WriteStep steps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename};
  for (const auto& w : writers()) {
    for (WriteStep step : steps) {
      test::TempDir tmp;
      const fs::path target = tmp / w.file;
      put(target, "earlier");
      std::string err;
      {
        // The inner scope ends the fault before the checks, so reading the file and listing the
        // folder are not affected by it.
        test::ScopedWriteFault fault(step, ENOSPC);
        err = run(w, target);
      }
      EXPECT_NE(err.find("No space left on device (os error 28)"), std::string::npos)
          << w.command << " step " << static_cast<int>(step) << ": " << err;
      EXPECT_EQ(test::read_file(target), "earlier") << w.command << " step " << static_cast<int>(step);
      EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{w.file}) << w.command;
    }
  }
}

// After the rename the new content is in place; a failed flush or close is
// still answered, and nothing is left beside the target.
TEST(AtomicFile, FailuresAfterTheRenameAreReported) {
  for (WriteStep step : {WriteStep::SyncFolder, WriteStep::Close}) {
    test::TempDir tmp;
    AtomicOutputFile f;
    ASSERT_FALSE(f.open(tmp / "a.txt"));
    ASSERT_FALSE(f.write("new"));
    // Set only after open and write have succeeded, so that the commit is the only call to meet
    // the fault.
    test::ScopedWriteFault fault(step, EIO);
    EXPECT_EQ(f.commit(), std::error_code(EIO, std::generic_category()));
    // For both steps the path given is the folder, not the target, while `failed_replacing` still
    // holds. Callers that build a message from these must not take it that the target kept its old
    // content.
    EXPECT_EQ(f.failed_path(), tmp.path());
    EXPECT_TRUE(f.failed_replacing());
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"a.txt"});
  }
}

// A 1 MB file system: a content that does not fit is refused with the
// system's message, and the earlier file stays whole.
TEST(AtomicFile, FullDiskKeepsTheOldFile) {
  test::TempDir tmp;
  const fs::path disk = tmp / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
    // Run as root (as CI does): without the mount this test proves nothing.
    GTEST_FAIL() << "could not mount a 1 MB tmpfs at " << disk << " (needs root): " << std::strerror(errno);
  }
  // Declared after `tmp` and so destroyed first: the disk is detached before the temporary folder
  // that contains it is removed. This also happens when an assertion leaves the test early.
  struct Unmount {
    fs::path p;
    ~Unmount() { ::umount2(p.c_str(), MNT_DETACH); }
  } unmount{disk};
  for (const auto& w : writers()) {
    // These two write a few kilobytes at most; they share the writer above.
    if (std::string(w.command) == "save_language_state" || std::string(w.command) == "svg_to_pdf") continue;
    const fs::path target = disk / w.file;
    put(target, "earlier");
    std::string err = run(w, target, true);
    EXPECT_NE(err.find("No space left on device (os error 28)"), std::string::npos) << w.command << ": " << err;
    EXPECT_EQ(test::read_file(target), "earlier") << w.command;
    EXPECT_EQ(temp_files_in(disk), 0u) << w.command;
    // Frees the space, so the next writer fails because of its own content and not because of what
    // this one left behind.
    fs::remove(target);
  }
}

TEST(AtomicFile, ConcurrentWritersToOnePathDoNotMix) {
  test::TempDir tmp;
  const fs::path target = tmp / "shared.txt";
  std::vector<std::thread> threads;
  std::vector<std::string> contents;
  // Each content is one letter repeated 300,000 times, so any mixture or cut equals none of the
  // eight. Which writer wins is left open; only that the result is one of them whole.
  for (int i = 0; i < 8; ++i) contents.push_back(std::string(300'000, static_cast<char>('a' + i)));
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&, i] {
      EXPECT_EQ(call_error("write_export_text", {{"path", target.string()}, {"contents", contents[i]}}), "");
    });
  }
  for (auto& t : threads) t.join();
  const std::string got = test::read_file(target);
  EXPECT_NE(std::find(contents.begin(), contents.end(), got), contents.end()) << "mixed or cut content";
  EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"shared.txt"});
}

TEST(AtomicFile, SweepRemovesOnlyThisUsersDeadLeftovers) {
  test::TempDir tmp;
  const auto now = Clock::now();
  // A live writer's file, however old, stays.
  AtomicOutputFile live;
  // Stays open across the sweep. Its file is made 30 hours old below, so age alone would condemn
  // it, and only its being held by a writer spares it.
  ASSERT_FALSE(live.open(tmp / "live.csv"));
  ASSERT_FALSE(live.write("partial"));
  set_age(live.temp_path(), std::chrono::hours(30));
  struct Case {
    const char* name;
    std::chrono::seconds age;
    bool removed;
  } cases[] = {
      {".a.csv.qvtmp-AAAAAAAAAAAA", std::chrono::hours(30), true},    // a killed writer's, a day old
      {".b.csv.qvtmp-BBBBBBBBBBBB", std::chrono::minutes(5), true},   // nobody holds it
      {".c.csv.qvtmp-CCCCCCCCCCCC", std::chrono::seconds(0), false},  // just created
      {"c.csv.tmp", std::chrono::hours(30), false},                   // not ours to judge
      {".d.csv.qvtmp-DDDDDDDDDDD", std::chrono::hours(30), false},    // not the pattern
      {"keep.csv", std::chrono::hours(30), false},
  };
  for (const auto& c : cases) {
    put(tmp / c.name, "x");
    set_age(tmp / c.name, c.age);
  }
  // A link of the pattern is left alone, and so is what it points at.
  put(tmp / "target-of-link", "x");
  set_age(tmp / "target-of-link", std::chrono::hours(30));
  fs::create_symlink(tmp / "target-of-link", tmp / ".l.qvtmp-LLLLLLLLLLLL");
  // The link and the directory below match the pattern and are old enough, so nothing but their
  // file type keeps them from being removed.
  set_age(tmp / ".l.qvtmp-LLLLLLLLLLLL", std::chrono::hours(30));
  fs::create_directory(tmp / ".e.qvtmp-EEEEEEEEEEEE");
  set_age(tmp / ".e.qvtmp-EEEEEEEEEEEE", std::chrono::hours(30));
  // Another user's leftover is theirs.
  const bool root = ::geteuid() == 0;
  if (root) {
    put(tmp / ".o.qvtmp-OOOOOOOOOOOO", "x");
    ASSERT_EQ(::chown((tmp / ".o.qvtmp-OOOOOOOOOOOO").c_str(), 65534, 65534), 0);
    set_age(tmp / ".o.qvtmp-OOOOOOOOOOOO", std::chrono::hours(30));
  }

  // Two are the first two cases of the table. The count would show a wrongly removed link,
  // directory or foreign file even before the separate checks.
  EXPECT_EQ(sweep_stale_temp_files(tmp.path(), now), 2u);
  // Looks at the entry itself without following links, so the answer is about the name in the
  // folder.
  for (const auto& c : cases) EXPECT_EQ(fs::exists(fs::symlink_status(tmp / c.name)), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_symlink(tmp / ".l.qvtmp-LLLLLLLLLLLL"));
  EXPECT_TRUE(fs::exists(tmp / "target-of-link"));
  EXPECT_TRUE(fs::is_directory(tmp / ".e.qvtmp-EEEEEEEEEEEE"));
  if (root) {
    EXPECT_TRUE(fs::exists(tmp / ".o.qvtmp-OOOOOOOOOOOO"));
  }
  EXPECT_TRUE(fs::exists(live.temp_path()));
  // The rename needs the temporary file to be there still, so a commit that succeeds shows that
  // the sweep did not disturb the live writer.
  ASSERT_FALSE(live.commit());
  EXPECT_EQ(test::read_file(tmp / "live.csv"), "partial");
}

// A writer killed in the middle of a save leaves its temporary file; the next
// write into that folder, and the next start for the data folder, remove it.
TEST(AtomicFile, LeftoversOfAKilledWriterGoOnTheNextWriteAndStart) {
  test::TempDir tmp;
  const fs::path folder = tmp / "exports";
  const fs::path data = tmp / "data";
  fs::create_directory(folder);
  fs::create_directory(data);
  for (const fs::path& dir : {folder, data}) {
    const std::string leftover = (dir / ".big.csv.qvtmp-KiLLedWr1ter").string();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Only system calls here: the parent has other threads.
      int fd = ::open(leftover.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      ::flock(fd, LOCK_EX);
      (void)!::write(fd, "half a file", 11);
      ::kill(::getpid(), SIGKILL);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child was ended by a signal and did not reach its exit call. The system
    // releases a dead process's lock but leaves its file, which is the state to be cleaned up.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(temp_files_in(dir), 1u);
    // Five seconds past the limit, as a younger file would be kept in case its writer has only
    // just created it.
    set_age(dir / ".big.csv.qvtmp-KiLLedWr1ter", kOrphanTempFileAge + std::chrono::seconds(5));
  }
  // Writes a different name into the folder, so the leftover has to go through the sweep and not
  // by being replaced. The data folder's leftover waits for the start below.
  ASSERT_EQ(call_error("write_export_text", {{"path", (folder / "other.csv").string()}, {"contents", "x"}}), "");
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"other.csv"});

  ScopedEnv data_dir("QUARIVENT_DATA_DIR", data.string());
  ScopedEnv temp_dir("TMPDIR", tmp.path().string());
  setup_hook(nullptr);
  EXPECT_EQ(temp_files_in(data), 0u);
}

}  // namespace
}  // namespace qv
