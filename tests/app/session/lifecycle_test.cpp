/*
 * Exercises the start-up and shutdown housekeeping of the application against real files and real
 * processes. The sweep tests build a temporary folder, set file ages relative to one fixed `now`,
 * pass that same `now` to the sweep, and compare both the returned count and what is left on disk.
 * The engine tests fork copies of a sleeping program and check which of them survive. The recorded
 * engine child and the state notifier are process-wide, so the order of calls inside those tests
 * matters.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/session/lifecycle.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using std::chrono::seconds;

// Sets both access and modification time. AT_SYMLINK_NOFOLLOW ages a link itself and leaves its
// target's time alone, which the link case of the updater sweep depends on.
void touch(const fs::path& p, Clock::time_point when) {
  struct timespec ts[2];
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
  ts[0].tv_sec = ts[1].tv_sec = ns / 1000000000;
  ts[0].tv_nsec = ts[1].tv_nsec = ns % 1000000000;
  ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), ts, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Hides the POSIX call of the same name inside this namespace, which is why start_detached spells
// that one `::write`.
void write(const fs::path& p, const std::string& s = "x") {
  std::ofstream o(p, std::ios::binary);
  o << s;
}

// The age limit is inclusive: 86400 seconds is removed, 86399 is kept. A time in the future, a
// plain file, a link, and a name differing in prefix, version part or case all stay, however old,
// so exactly two entries go.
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
  // Lies in the swept folder itself and is reached both by the link case and by the link inside
  // each folder, so following either one would lose keep.txt.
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
      // Has to come after the contents are made, because creating entries in a directory resets
      // its modification time to the present.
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
    // symlink_status looks at the entry itself, so a link counts as present whatever has become of
    // its target.
    EXPECT_EQ(!fs::exists(fs::symlink_status(tmp / k.name)), k.removed) << k.name;
  }
  EXPECT_TRUE(fs::exists(target / "keep.txt"));
  // A folder that does not exist is an ordinary result of zero, not an error.
  EXPECT_EQ(qv::sweep_updater_temp_dirs(tmp / "missing", now), 0u);
}

TEST(ShellLifecycle, UpdaterSweepKeepsFoldersOfOtherUsers) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own a folder as another user";
  qv::test::TempDir tmp;
  const auto now = Clock::now();
  fs::path other = tmp / "Quarivent FCS-0.4.0-updater-other";
  fs::create_directory(other);
  write(other / "f");
  ASSERT_EQ(chown(other.c_str(), 65534, 65534), 0);
  // At 90000 seconds the folder is past the 86400 limit and its name matches, so its owner is the
  // one thing left to keep it.
  touch(other, now - seconds(90000));
  EXPECT_EQ(qv::sweep_updater_temp_dirs(tmp.path(), now), 0u);
  EXPECT_TRUE(fs::exists(other / "f"));
}

// The limit is one hour, inclusive: 3600 seconds is removed, 3599 is kept. The name must end in
// the full `.gguf.downloading`, and a directory with such a name stays at any age.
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
    if (k.dir) fs::create_directory(p);
    else write(p);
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
    // Neither `new` nor `new/deep` exists yet, so the move has to create the missing parents of
    // its destination.
    EXPECT_TRUE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new" / "deep" / "bin"));
    EXPECT_TRUE(fs::exists(d / "new" / "deep" / "bin" / "llama-server"));
    EXPECT_FALSE(fs::exists(d / "old")) << "the emptied parent goes too";
  }
  {
    qv::test::TempDir d;
    fs::create_directories(d / "old" / "bin");
    fs::create_directories(d / "new" / "bin");
    write(d / "old" / "bin" / "a");
    // An existing destination refuses the move, even when it is empty, and the source keeps its
    // files.
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new" / "bin"));
    EXPECT_TRUE(fs::exists(d / "old" / "bin" / "a"));
  }
  {
    qv::test::TempDir d;
    fs::create_directories(d / "old" / "bin");
    write(d / "old" / "other");
    EXPECT_TRUE(qv::move_legacy_engine_dir(d / "old" / "bin", d / "new"));
    EXPECT_TRUE(fs::exists(d / "old" / "other")) << "a parent still holding files stays";
    // A missing source and a move onto itself both report false.
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "none", d / "new2"));
    EXPECT_FALSE(qv::move_legacy_engine_dir(d / "new", d / "new"));
  }
}

// A stand-in engine: a copy of a long-running program named llama-server.
fs::path make_engine(const fs::path& dir) {
  fs::create_directories(dir);
  fs::path exe = dir / "llama-server";
  // A real copy rather than a link, since /proc/<pid>/exe shows the resolved file and the sweep
  // tells engines apart by folder.
  fs::copy_file("/bin/sleep", exe);
  return exe;
}

// Returns the pid of the grandchild, which the caller cannot wait for because it is not its child.
pid_t start_detached(const fs::path& exe) {
  // Double fork, so the engine's parent is not this process (as after a
  // restart of the application).
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  pid_t mid = fork();
  if (mid == 0) {
    pid_t p = fork();
    if (p == 0) {
      setsid();
      execl(exe.c_str(), "llama-server", "30", static_cast<char*>(nullptr));
      // Leaves without running the test program's exit handlers or flushing its copied buffers a
      // second time, should execl fail.
      _exit(127);
    }
    // Only the middle process learns the grandchild's pid, so it hands it back through the pipe
    // before exiting.
    ssize_t w = ::write(fds[1], &p, sizeof p);
    (void)w;
    _exit(0);
  }
  pid_t p = -1;
  EXPECT_EQ(read(fds[0], &p, sizeof p), static_cast<ssize_t>(sizeof p));
  close(fds[0]);
  close(fds[1]);
  // Once the middle process has ended, the grandchild is an orphan and gets a new parent.
  waitpid(mid, nullptr, 0);
  return p;
}

// The name in the stat line is in parentheses and may itself hold a parenthesis, so the last one
// is sought. In `42 (llama-server) S 1` the state letter is two characters after it. A zombie
// counts as dead, and a missing process gives an empty line.
bool alive(pid_t p) {
  std::ifstream in("/proc/" + std::to_string(p) + "/stat");
  std::string s;
  std::getline(in, s);
  if (s.empty()) return false;
  auto close = s.rfind(')');
  return close != std::string::npos && s[close + 2] != 'Z';
}

TEST(ShellLifecycle, LeftoverEngineSweepStopsOnlyEnginesOfItsFolder) {
  qv::test::TempDir d;
  fs::path engine = make_engine(d / "bin");
  fs::path elsewhere = make_engine(d / "other");
  pid_t leftover = start_detached(engine);
  pid_t foreign = start_detached(elsewhere);
  // A child of this process is the current run's own engine: left alone.
  pid_t child = fork();
  if (child == 0) {
    execl(engine.c_str(), "llama-server", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Waits up to 50 times 20 ms, one second, until the child's exe link shows the engine copy
  // instead of this test program.
  for (int i = 0; i < 50 && !(fs::exists("/proc/" + std::to_string(leftover) + "/exe") &&
                              fs::read_symlink("/proc/" + std::to_string(child) + "/exe") == engine);
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Of three processes with the same name, one counts: `foreign` runs from another folder, and
  // `child` has this process as its parent.
  EXPECT_EQ(qv::kill_leftover_engines(d / "bin"), 1u);
  EXPECT_FALSE(alive(leftover));
  EXPECT_TRUE(alive(foreign));
  EXPECT_TRUE(alive(child));
  kill(foreign, SIGKILL);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(ShellLifecycle, EngineStopWithDeadline) {
  // No engine: at once.
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));

  // An engine that ignores the stop is left after the deadline.
  pid_t p = fork();
  if (p == 0) {
    // An ignored signal stays ignored across execl, so the sleeping program inherits this.
    signal(SIGTERM, SIG_IGN);
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Gives the child time to ignore the signal before the stop is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  qv::set_engine_child(p);
  EXPECT_FALSE(qv::stop_local_engine_within(std::chrono::milliseconds(300)));
  // SIGKILL cannot be ignored. The loop then allows up to two seconds for the record to clear,
  // which must happen before the next engine is recorded.
  kill(p, SIGKILL);
  // The abandoned stop reaps it and clears the record.
  for (int i = 0; i < 100 && qv::engine_child(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(qv::engine_child());

  pid_t q = fork();
  if (q == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  // This engine keeps the default signal handling, so the stop succeeds well within its deadline.
  qv::set_engine_child(q);
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_FALSE(qv::engine_child());
}

TEST(ShellLifecycle, PrepareForUpdateAnswersNull) {
  qv::test::TempDir d;
  auto r = qv::test::run_invoke("prepare_for_update", "{}", d.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "null\n");
}

TEST(ShellLifecycle, EngineStateNotifierIsFilledOnce) {
  int first = 0, second = 0;
  qv::set_engine_state_notifier([&] { ++first; });
  // The second registration neither replaces the first nor adds to it, so both notifications reach
  // `first`.
  qv::set_engine_state_notifier([&] { ++second; });
  qv::notify_engine_state();
  qv::notify_engine_state();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

}  // namespace
