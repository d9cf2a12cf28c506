#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/engine/local_engine.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;

// A stand-in engine: a copy of a long-running program named llama-server.
fs::path make_engine(const fs::path& dir) {
  fs::create_directories(dir);
  fs::path exe = dir / "llama-server";
  fs::copy_file("/bin/sleep", exe);
  return exe;
}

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
      _exit(127);
    }
    ssize_t w = ::write(fds[1], &p, sizeof p);
    (void)w;
    _exit(0);
  }
  pid_t p = -1;
  EXPECT_EQ(read(fds[0], &p, sizeof p), static_cast<ssize_t>(sizeof p));
  close(fds[0]);
  close(fds[1]);
  waitpid(mid, nullptr, 0);
  return p;
}

bool alive(pid_t p) {
  std::ifstream in("/proc/" + std::to_string(p) + "/stat");
  std::string s;
  std::getline(in, s);
  if (s.empty()) return false;
  auto close = s.rfind(')');
  return close != std::string::npos && s[close + 2] != 'Z';
}

TEST(LocalEngine, LeftoverEngineSweepStopsOnlyEnginesOfItsFolder) {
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
  for (int i = 0; i < 50 && !(fs::exists("/proc/" + std::to_string(leftover) + "/exe") &&
                              fs::read_symlink("/proc/" + std::to_string(child) + "/exe") == engine);
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(qv::kill_leftover_engines(d / "bin"), 1u);
  EXPECT_FALSE(alive(leftover));
  EXPECT_TRUE(alive(foreign));
  EXPECT_TRUE(alive(child));
  kill(foreign, SIGKILL);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(LocalEngine, EngineStopWithDeadline) {
  // No engine: at once.
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));

  // An engine that ignores the stop is left after the deadline.
  pid_t p = fork();
  if (p == 0) {
    signal(SIGTERM, SIG_IGN);
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  qv::set_engine_child(p);
  EXPECT_FALSE(qv::stop_local_engine_within(std::chrono::milliseconds(300)));
  kill(p, SIGKILL);
  // The abandoned stop reaps it and clears the record.
  for (int i = 0; i < 100 && qv::engine_child(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(qv::engine_child());

  pid_t q = fork();
  if (q == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  qv::set_engine_child(q);
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_FALSE(qv::engine_child());
}

TEST(LocalEngine, EngineStateNotifierIsFilledOnce) {
  int first = 0, second = 0;
  qv::set_engine_state_notifier([&] { ++first; });
  qv::set_engine_state_notifier([&] { ++second; });
  qv::notify_engine_state();
  qv::notify_engine_state();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

}  // namespace
