/*
 * Lays out temporary folders with chosen modification times, runs the cleanup functions on them
 * and compares what is left with a table of expectations. The same instant is used to age the
 * entries and as the sweep's current time, so limits can be tested to the second. Entries must be
 * filled before they are aged, because adding content renews a folder's time. The other tests move
 * an engine folder and run one command through the program's invoke path.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/lifecycle/lifecycle.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using std::chrono::seconds;

// Sets access and modification time together. The no-follow flag ages a symbolic link itself
// instead of the folder it points to.
void touch(const fs::path& p, Clock::time_point when) {
  struct timespec ts[2];
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
  // The count is split into whole seconds and the rest: 1.5 s becomes 1 second and 500000000
  // nanoseconds.
  ts[0].tv_sec = ts[1].tv_sec = ns / 1000000000;
  ts[0].tv_nsec = ts[1].tv_nsec = ns % 1000000000;
  ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), ts, AT_SYMLINK_NOFOLLOW), 0) << p;
}

void write(const fs::path& p, const std::string& s = "x") {
  std::ofstream o(p, std::ios::binary);
  o << s;
}

// A folder goes once it is 86400 seconds old, one day, and stays at 86399. A time in the future, a
// file, a link or a name that departs from the pattern, even in letter case, also keeps an entry.
TEST(ShellLifecycle, UpdaterFolderSweep) {
  qv::test::TempDir tmp;
  const auto now = Clock::now();
  struct Case {
    const char* name;
    enum Kind { Dir, File, Link } kind;
    long age;
    bool removed;
  } cases[] = {
      {"Quarivent FCS-0.4.0-updater-abc", Case::Dir, 86400, true},
      {"Quarivent FCS-0.4.0-updater-def", Case::Dir, 86399, false},
      {"Quarivent FCS-0.4.0-updater-old", Case::Dir, 86400 * 30, true},
      {"Quarivent FCS-0.4.0-updater-fut", Case::Dir, -600, false},
      {"Quarivent FCS-0.4.0-updater-file", Case::File, 90000, false},
      {"Quarivent FCS-0.4.0-updater-link", Case::Link, 90000, false},
      {"Quarivent FCS-updater-x", Case::Dir, 90000, false},
      {"Quarivent FCS-", Case::Dir, 90000, false},
      {"Quarivent FC", Case::Dir, 90000, false},
      {"Other App-0.4.0-updater-x", Case::Dir, 90000, false},
      {"quarivent fcs-0.4.0-updater-x", Case::Dir, 90000, false},
  };
  // This folder is the target of the links. Its keep.txt shows whether a removal went through a
  // link.
  fs::path target = tmp / "link-target";
  fs::create_directory(target);
  write(target / "keep.txt");
  for (const auto& k : cases) {
    fs::path p = tmp / k.name;
    if (k.kind == Case::Dir) {
      fs::create_directories(p / "inner");
      write(p / "inner" / "file.bin");
      // A link inside points outside: removing the folder must not follow it.
      fs::create_directory_symlink(target, p / "outside");
      touch(p, now - seconds(k.age));
    } else if (k.kind == Case::File) {
      write(p);
      touch(p, now - seconds(k.age));
    } else {
      fs::create_directory_symlink(target, p);
      touch(p, now - seconds(k.age));
    }
  }
  EXPECT_EQ(qv::sweep_updater_temp_dirs(tmp.path(), now), 2u);
  for (const auto& k : cases) {
    // The status is read without following links, so the link entry is judged by its own presence.
    EXPECT_EQ(!fs::exists(fs::symlink_status(tmp / k.name)), k.removed) << k.name;
  }
  EXPECT_TRUE(fs::exists(target / "keep.txt"));
  // A missing folder counts as nothing to sweep, not as an error.
  EXPECT_EQ(qv::sweep_updater_temp_dirs(tmp / "missing", now), 0u);
}

TEST(ShellLifecycle, UpdaterSweepKeepsFoldersOfOtherUsers) {
  ASSERT_EQ(geteuid(), 0u) << "needs root to own a folder as another user (tools/test.sh runs as root)";
  qv::test::TempDir tmp;
  const auto now = Clock::now();
  fs::path other = tmp / "Quarivent FCS-0.4.0-updater-other";
  fs::create_directory(other);
  write(other / "f");
  ASSERT_EQ(chown(other.c_str(), 65534, 65534), 0);
  // At 90000 seconds the folder is past the one-day limit, so its foreign owner is the sole reason
  // it stays.
  touch(other, now - seconds(90000));
  EXPECT_EQ(qv::sweep_updater_temp_dirs(tmp.path(), now), 0u);
  EXPECT_TRUE(fs::exists(other / "f"));
}

// A partial download is removed from an age of 3600 seconds, and it must be a regular file with
// the full ".gguf.downloading" ending.
TEST(ShellLifecycle, PartialDownloadSweep) {
  qv::test::TempDir d;
  const auto now = Clock::now();
  struct Case {
    const char* name;
    bool dir;
    long age;
    bool removed;
  } cases[] = {
      {"a.gguf.downloading", false, 3600, true},
      {"b.gguf.downloading", false, 3599, false},
      {"c.gguf", false, 999999, false},
      {"d.downloading", false, 999999, false},
      {"e.gguf.downloading", true, 999999, false},
      {"f.gguf.downloading", false, -100, false},
  };
  for (const auto& k : cases) {
    fs::path p = d / k.name;
    if (k.dir)
      fs::create_directory(p);
    else
      write(p);
    touch(p, now - seconds(k.age));
  }
  EXPECT_EQ(qv::sweep_partial_downloads(d.path(), now), 1u);
  for (const auto& k : cases) EXPECT_EQ(!fs::exists(d / k.name), k.removed) << k.name;
  EXPECT_EQ(qv::sweep_partial_downloads(d / "none", now), 0u);
}

TEST(ShellLifecycle, LegacyEngineFolderMove) {
  {
    qv::test::TempDir d;
    fs::create_directories(d / "old" / "bin");
    write(d / "old" / "bin" / "llama-server");
    // Neither "new" nor "deep" exists yet, so the move has to create the parents of its
    // destination.
    EXPECT_TRUE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new" / "deep" / "bin"));
    EXPECT_TRUE(fs::exists(d / "new" / "deep" / "bin" / "llama-server"));
    EXPECT_FALSE(fs::exists(d / "old")) << "the emptied parent goes too";
  }
  {
    qv::test::TempDir d;
    fs::create_directories(d / "old" / "bin");
    fs::create_directories(d / "new" / "bin");
    write(d / "old" / "bin" / "a");
    // An existing destination, even an empty one, blocks the move and the source stays complete.
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new" / "bin"));
    EXPECT_TRUE(fs::exists(d / "old" / "bin" / "a"));
  }
  {
    qv::test::TempDir d;
    fs::create_directories(d / "old" / "bin");
    write(d / "old" / "other");
    EXPECT_TRUE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new"));
    EXPECT_TRUE(fs::exists(d / "old" / "other")) << "a parent still holding files stays";
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "none", d / "new2"));
    // Source and destination are the same folder, which is reported as nothing moved.
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "new", d / "new"));
  }
}

TEST(ShellLifecycle, PrepareForUpdateAnswersNull) {
  qv::test::TempDir d;
  auto r = qv::test::run_invoke("prepare_for_update", "{}", d.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "null\n");
}

}  // namespace
