// Heavy model work keeps to threads of its own at a lower priority, so the
// loops of interactive calls never queue behind it.
#include "core/parallel.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qv {
namespace {

struct Seen {
  std::mutex m;
  std::set<std::thread::id> threads;
  std::set<int> nice_values;
  std::set<int> policies;
  bool all_background = true;
};

void loop_over(Seen& seen) {
  // Enough small chunks that every helper takes some.
  parallel_for(4096, 1, [&](std::size_t, std::size_t) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::lock_guard<std::mutex> g(seen.m);
    seen.threads.insert(std::this_thread::get_id());
    seen.nice_values.insert(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())));
    seen.policies.insert(::sched_getscheduler(0));
    seen.all_background = seen.all_background && in_background_work();
  });
}

TEST(Parallel, BackgroundWorkRunsOnItsOwnThreadsAtALowerPriority) {
  if (parallel_threads() < 2) GTEST_FAIL() << "needs two processors to tell the pools apart";
  const int ordinary = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  Seen interactive, background;
  loop_over(interactive);
  std::thread::id background_caller;
  int answer = run_in_background([&] {
    background_caller = std::this_thread::get_id();
    EXPECT_TRUE(in_background_work());
    loop_over(background);
    return 42;
  });
  EXPECT_EQ(answer, 42);
  EXPECT_FALSE(in_background_work());
  EXPECT_NE(background_caller, std::this_thread::get_id());
  for (auto id : background.threads) EXPECT_EQ(interactive.threads.count(id), 0u) << "a thread of both pools";
  EXPECT_GT(background.threads.size(), 1u);
  EXPECT_EQ(background.nice_values, (std::set<int>{10}));
  EXPECT_EQ(interactive.nice_values, (std::set<int>{ordinary}));
  // Not the idle class: other programs' work would leave it no processor.
  EXPECT_EQ(background.policies, (std::set<int>{SCHED_OTHER}));
  EXPECT_EQ(interactive.policies, (std::set<int>{SCHED_OTHER}));
  // The caller's own priority is untouched, and failures come back.
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), ordinary);
  EXPECT_THROW(run_in_background([]() -> int { throw std::runtime_error("x"); }), std::runtime_error);
}

// A loop inside a background loop's chunk is background work too, on
// whichever helper runs the chunk.
TEST(Parallel, LoopsNestedInBackgroundChunksStayBackgroundWork) {
  if (parallel_threads() < 2) GTEST_FAIL() << "needs two processors to tell the pools apart";
  Seen inner;
  run_in_background([&] { parallel_for(64, 1, [&](std::size_t, std::size_t) { loop_over(inner); }); });
  EXPECT_TRUE(inner.all_background);
  EXPECT_EQ(inner.nice_values, (std::set<int>{10}));
}

// While a foreground loop runs, a background loop's helpers take no chunks:
// its owner runs them all, and every chunk still runs once.
TEST(Parallel, BackgroundHelpersStepAsideWhileForegroundLoopsRun) {
  if (parallel_threads() < 2) GTEST_FAIL() << "needs two processors to tell the pools apart";
  std::mutex m;
  std::condition_variable cv;
  bool holding = false, release = false;
  std::thread foreground([&] {
    parallel_for(1, 1, [&](std::size_t, std::size_t) {
      std::unique_lock<std::mutex> l(m);
      holding = true;
      cv.notify_all();
      cv.wait(l, [&] { return release; });
    });
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return holding; });
  }
  EXPECT_TRUE(foreground_loops_running());
  std::set<std::thread::id> ran_on;
  std::thread::id owner;
  std::vector<int> runs(512, 0);
  run_in_background([&] {
    owner = std::this_thread::get_id();
    parallel_for(runs.size(), 1, [&](std::size_t b, std::size_t e) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      std::lock_guard<std::mutex> g(m);
      ran_on.insert(std::this_thread::get_id());
      for (std::size_t i = b; i < e; ++i) ++runs[i];
    });
  });
  {
    std::lock_guard<std::mutex> g(m);
    release = true;
  }
  cv.notify_all();
  foreground.join();
  EXPECT_FALSE(foreground_loops_running());
  EXPECT_EQ(ran_on, (std::set<std::thread::id>{owner}));
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<std::ptrdiff_t>(runs.size()));
}

}  // namespace
}  // namespace qv
