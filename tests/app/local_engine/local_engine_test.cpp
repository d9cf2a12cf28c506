#include "app/local_engine/local_engine.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/local_engine/engine_process.hpp"
#include "app/local_engine/engine_sweep.hpp"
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

// Starts the engine under a helper. `orphan`: the helper exits at once, so the
// engine is adopted by init (as after a crash of the application); otherwise
// the helper lives on as its parent (another running instance).
std::pair<pid_t, pid_t> start_engine(const fs::path& exe, bool orphan) {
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
    if (orphan) _exit(0);
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  pid_t p = -1;
  EXPECT_EQ(read(fds[0], &p, sizeof p), static_cast<ssize_t>(sizeof p));
  close(fds[0]);
  close(fds[1]);
  if (orphan) waitpid(mid, nullptr, 0);
  // Until the engine runs its own program (and, for an orphan, has been adopted).
  for (int i = 0; i < 100; ++i) {
    std::error_code ec;
    auto target = fs::read_symlink("/proc/" + std::to_string(p) + "/exe", ec);
    if (!ec && target.filename() == "llama-server") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {p, orphan ? -1 : mid};
}

bool alive(pid_t p) {
  std::ifstream in("/proc/" + std::to_string(p) + "/stat");
  std::string s;
  std::getline(in, s);
  if (s.empty()) return false;
  auto close = s.rfind(')');
  return close != std::string::npos && s[close + 2] != 'Z';
}

TEST(EngineSweep, StopsOnlyOrphanedEnginesOfItsFolder) {
  qv::test::TempDir d;
  fs::path engine = make_engine(d / "bin");
  fs::path elsewhere = make_engine(d / "other");
  fs::path sibling = make_engine(d / "bin2");  // name merely begins with "bin"
  fs::create_directory_symlink(d / "bin", d / "link");

  auto [leftover, none1] = start_engine(engine, true);
  auto [foreign, none2] = start_engine(elsewhere, true);
  auto [near_miss, none3] = start_engine(sibling, true);
  auto [other_instance, its_parent] = start_engine(engine, false);
  // A child of this process is the current run's own engine.
  pid_t child = fork();
  if (child == 0) {
    execl(engine.c_str(), "llama-server", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 100; ++i) {
    std::error_code ec;
    if (fs::read_symlink("/proc/" + std::to_string(child) + "/exe", ec) == engine) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  // Through the link: the folder's canonical form matches the processes' paths.
  EXPECT_EQ(qv::kill_engines_in_dir(d / "link"), 1u);
  EXPECT_FALSE(alive(leftover));
  EXPECT_TRUE(alive(foreign));
  EXPECT_TRUE(alive(near_miss));
  EXPECT_TRUE(alive(other_instance)) << "an engine of another running instance survives";
  EXPECT_TRUE(alive(child));
  for (pid_t p : {foreign, near_miss, other_instance}) kill(p, SIGKILL);
  kill(its_parent, SIGKILL);
  waitpid(its_parent, nullptr, 0);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(EngineSweep, PathTextRules) {
  EXPECT_EQ(qv::normalize_path_text("/a/b//"), "/a/b");
  EXPECT_EQ(qv::normalize_path_text("C:\\x\\bin\\"), "C:/x/bin");
  EXPECT_EQ(qv::normalize_path_text(""), "");
}

TEST(LocalEngine, StopWithDeadlineKillsTheChildAndEmptiesTheSlot) {
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));

  // Even an engine that ignores SIGTERM goes: stops are SIGKILL.
  pid_t p = fork();
  if (p == 0) {
    signal(SIGTERM, SIG_IGN);
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  auto e = std::make_shared<qv::LocalEngineProcess>(qv::EngineLaunchPlan{});
  e->child.emplace(p);
  {
    auto& slot = qv::local_engine_slot();
    std::lock_guard<std::mutex> g(slot.mutex);
    slot.current = e;
  }
  EXPECT_TRUE(qv::stop_local_engine_within(std::chrono::milliseconds(5000)));
  EXPECT_FALSE(qv::current_engine());
  EXPECT_FALSE(e->child);
  EXPECT_TRUE(e->stopping.load());
  EXPECT_FALSE(alive(p));
}

TEST(LocalEngine, StopWaitsNoLongerThanItsDeadline) {
  // A start holding the record's lock keeps the stop waiting.
  auto e = std::make_shared<qv::LocalEngineProcess>(qv::EngineLaunchPlan{});
  {
    auto& slot = qv::local_engine_slot();
    std::lock_guard<std::mutex> g(slot.mutex);
    slot.current = e;
  }
  std::unique_lock<std::timed_mutex> busy(e->process_lock);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(qv::stop_local_engine_within(std::chrono::milliseconds(300)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  busy.unlock();
  for (int i = 0; i < 100 && qv::current_engine(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(e->stopping.load());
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
