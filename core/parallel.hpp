// Data-parallel loops over index ranges (event chunks). The calling thread
// takes chunks too, so a loop started from a busy pool thread never waits on
// itself; helper threads only speed it up.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <type_traits>

namespace qv {

// Calls body(begin, end) over [0, n) in chunks of at least `min_chunk`
// indices, on up to as many threads as the process has processors to run on. Rethrows the first failure
// of a chunk after every chunk has finished.
void parallel_for(std::size_t n, std::size_t min_chunk, const std::function<void(std::size_t, std::size_t)>& body);

// Number of threads parallel_for may use.
std::size_t parallel_threads();

// Heavy model and embedding work (predictions, UMAP). While one lives on a
// thread, parallel_for there hands its chunks to helper threads of their own,
// which run at a lower priority, so the loops of file, plot and statistics
// calls never queue behind it nor lose their processors to it. Scopes nest.
class BackgroundWorkScope {
 public:
  BackgroundWorkScope();
  ~BackgroundWorkScope();
  BackgroundWorkScope(const BackgroundWorkScope&) = delete;
  BackgroundWorkScope& operator=(const BackgroundWorkScope&) = delete;

 private:
  bool previous_;
};
// True on a thread inside a BackgroundWorkScope.
bool in_background_work();
// Lowers the calling thread to the background priority (nice 10): for
// threads made for background work alone.
void lower_thread_priority();

// True while a parallel_for outside background work is running. Background
// helpers take no further chunks then; the thread that owns the background
// loop keeps going, so the work still ends, only narrower. Chunks are fixed
// beforehand, so results do not depend on who ran them.
bool foreground_loops_running();

namespace detail {
// Tests: called on each run_in_background thread before its body, already at
// the background priority (empty: nothing is called).
void set_background_start_hook_for_tests(std::function<void()> hook);
void run_background_start_hook();
}  // namespace detail

// Runs `body` on a thread of its own at the background priority, inside a
// BackgroundWorkScope, and gives its result (or rethrows its failure). The
// calling thread only waits, so none of the work keeps the caller's priority.
// An unprivileged thread cannot raise its priority again, so anything other
// calls may wait on (a file cache slot, a first load of shared data) is done
// by the caller before this, never inside `body`.
template <class F>
auto run_in_background(F&& body) -> decltype(body()) {
  using R = decltype(body());
  std::exception_ptr failure;
  std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
  // Threads inherit their creator's priority: the ordinary pool is made
  // here, never first from a background thread.
  (void)parallel_threads();
  std::thread worker([&] {
    lower_thread_priority();
    BackgroundWorkScope scope;
    try {
      detail::run_background_start_hook();
      if constexpr (std::is_void_v<R>) {
        body();
        result.emplace(true);
      } else {
        result.emplace(body());
      }
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  if (failure) std::rethrow_exception(failure);
  if constexpr (!std::is_void_v<R>) return std::move(*result);
}

}  // namespace qv
