// A body run on the blocking pool: its value, its own failure unchanged, and
// an escaped failure under the caller's prefix.
#include "app/dispatch/blocking_call.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "app/dispatch/dispatcher.hpp"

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
  EXPECT_EQ(run_on_blocking_pool("p", [&] {
              ran_on = std::this_thread::get_id();
              return Json(42);
            }),
            Json(42));
  EXPECT_NE(ran_on, caller);
  EXPECT_EQ(failure([]() -> Json { throw CommandError("Run the model on this file first."); }),
            "Run the model on this file first.");
  EXPECT_EQ(failure([]() -> Json { throw std::logic_error("vector::at"); }),
            "the test task failed to complete: vector::at");
  EXPECT_EQ(failure([]() -> Json { throw 7; }), "the test task failed to complete: the task ended with an unknown failure");
  EXPECT_EQ(failure([]() -> Json { throw CommandError(""); }), "");
}

}  // namespace
}  // namespace qv
