// A body run on the blocking pool: its value, its own failure unchanged, and
// an escaped failure under the caller's prefix.
#include "app/dispatch/blocking_call.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/runtime.hpp"

namespace qv {
namespace {

std::string failure(const std::function<Json()>& body) {
  try {
    run_on_blocking_pool("the test task failed to complete", body);
  } catch (const CommandError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(BlockingCall, ValueOwnFailureAndEscapedFailure) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ran_on;
  EXPECT_EQ(run_on_blocking_pool("p",
                                 [&] {
                                   ran_on = std::this_thread::get_id();
                                   return Json(42);
                                 }),
            Json(42));
  EXPECT_NE(ran_on, caller);
  EXPECT_EQ(failure([]() -> Json { throw CommandError("Run the model on this file first."); }),
            "Run the model on this file first.");
  EXPECT_EQ(failure([]() -> Json { throw std::logic_error("vector::at"); }),
            "the test task failed to complete: vector::at");
  EXPECT_EQ(failure([]() -> Json { throw 7; }),
            "the test task failed to complete: the task ended with an unknown failure");
  EXPECT_EQ(failure([]() -> Json { throw CommandError(""); }), "");
}

// Long operations never wait behind each other: tasks posted together, with
// idle threads left over from earlier work, each get a thread of their own.
TEST(BlockingPool, TasksPostedTogetherRunAtTheSameTime) {
  for (int round = 0; round < 20; ++round) {
    // Leaves one idle thread of the pool behind.
    run_on_blocking_pool("p", [] { return Json(nullptr); });
    constexpr int kTasks = 4;
    std::mutex m;
    std::condition_variable cv;
    int started = 0, met = 0, finished = 0;
    for (int i = 0; i < kTasks; ++i) {
      Runtime::instance().spawn_blocking([&] {
        std::unique_lock<std::mutex> l(m);
        ++started;
        cv.notify_all();
        // Each waits for all the others to be running.
        if (cv.wait_for(l, std::chrono::seconds(5), [&] { return started == kTasks; })) ++met;
        ++finished;
        cv.notify_all();
      });
    }
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return finished == kTasks; });
    ASSERT_EQ(met, kTasks) << "round " << round;
  }
}

// A worker waiting on the blocking pool (a prediction, a refit) gives its
// place up: with every worker so waiting, a plot's task still runs at once.
TEST(WorkerPool, WorkersWaitingOnLongBodiesLeaveTheirPlaceToOtherTasks) {
  const std::size_t workers = Runtime::instance().worker_count();
  std::mutex m;
  std::condition_variable cv;
  std::size_t waiting = 0, answered = 0;
  bool released = false, other_ran = false;
  for (std::size_t i = 0; i < workers; ++i) {
    Runtime::instance().spawn([&] {
      run_on_blocking_pool("p", [&] {
        std::unique_lock<std::mutex> l(m);
        ++waiting;
        cv.notify_all();
        cv.wait(l, [&] { return released; });
        return Json(nullptr);
      });
      std::lock_guard<std::mutex> g(m);
      ++answered;
      cv.notify_all();
    });
  }
  std::unique_lock<std::mutex> l(m);
  cv.wait(l, [&] { return waiting == workers; });
  l.unlock();
  Runtime::instance().spawn([&] {
    std::lock_guard<std::mutex> g(m);
    other_ran = true;
    cv.notify_all();
  });
  l.lock();
  // Bounded only so that a failure ends; before the mend the task waited for
  // the long bodies whatever the bound.
  const bool ran_while_they_waited = cv.wait_for(l, std::chrono::seconds(60), [&] { return other_ran; });
  released = true;
  cv.notify_all();
  cv.wait(l, [&] { return answered == workers && other_ran; });
  EXPECT_TRUE(ran_while_they_waited);
}

}  // namespace
}  // namespace qv
