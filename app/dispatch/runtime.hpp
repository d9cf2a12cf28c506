// The task runtime on which commands run: a fixed worker pool for computing
// commands and a growing blocking pool for long operations. A task that
// throws is contained; the pools keep working.
#pragma once

#include <cstddef>
#include <functional>

namespace qv {

class Runtime {
 public:
  static Runtime& instance();
  // Runs `task` on a worker thread.
  void spawn(std::function<void()> task);
  // Runs `task` on the blocking pool (threads are added while all are busy).
  void spawn_blocking(std::function<void()> task);
  std::size_t worker_count() const;

 private:
  Runtime();
  struct Impl;
  Impl* impl_;
};

// While one lives on a worker thread, that thread only waits (on the
// blocking pool, on a prediction): another worker takes its place, so
// waits never leave the computing commands short of threads. Elsewhere it
// does nothing.
class WorkerWait {
 public:
  WorkerWait();
  ~WorkerWait();
  WorkerWait(const WorkerWait&) = delete;
  WorkerWait& operator=(const WorkerWait&) = delete;

 private:
  void* pool_;
};

}  // namespace qv
