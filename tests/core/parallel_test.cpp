// Heavy model work keeps to threads of its own at a lower priority, so the
// loops of interactive calls never queue behind it.
#include "core/parallel.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace qv {
namespace {

struct Seen {
  std::mutex m;
  std::set<std::thread::id> threads;
  std::set<int> nice_values;
};

void loop_over(Seen& seen) {
  // Enough small chunks that every helper takes some.
  parallel_for(4096, 1, [&](std::size_t, std::size_t) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::lock_guard<std::mutex> g(seen.m);
    seen.threads.insert(std::this_thread::get_id());
    seen.nice_values.insert(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())));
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
  EXPECT_EQ(background.nice_values, (std::set<int>{19}));
  EXPECT_EQ(interactive.nice_values, (std::set<int>{ordinary}));
  // The caller's own priority is untouched, and failures come back.
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), ordinary);
  EXPECT_THROW(run_in_background([]() -> int { throw std::runtime_error("x"); }), std::runtime_error);
}

}  // namespace
}  // namespace qv
