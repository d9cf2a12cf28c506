#include "app/dispatch/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/memory.hpp"
#include "core/log_line.hpp"

namespace qv {

namespace {

void run_contained(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    // The log's filter keeps any secret a peer echoed out of the line.
    log_line(std::string("[quarivent] task failed: ") + e.what());
  } catch (...) {
    log_line("[quarivent] task failed");
  }
}

class Pool;
thread_local Pool* t_pool = nullptr;  // the pool whose thread this is

class Pool {
 public:
  Pool(std::size_t fixed, std::size_t max, bool grow) : fixed_(fixed), max_(max), grow_(grow) {
    for (std::size_t i = 0; i < fixed_; ++i) start_thread(false);
  }
  // A thread of a fixed pool that waits on other work is not counted; a new
  // thread keeps the running ones at the fixed number, and the surplus
  // leaves once the waits end.
  void begin_wait() {
    std::lock_guard<std::mutex> g(m_);
    ++waiting_;
    if (threads_ - waiting_ < fixed_) start_thread(true);
  }
  void end_wait() {
    std::lock_guard<std::mutex> g(m_);
    --waiting_;
  }
  bool fixed_size() const { return !grow_; }
  void post(std::function<void()> task) {
    std::unique_lock<std::mutex> l(m_);
    jobs_.push_back(std::move(task));
    // Every idle thread takes one job; a job beyond them gets a new thread
    // (two jobs posted before one idle thread wakes would otherwise share it).
    if (grow_ && jobs_.size() > idle_ && threads_ < max_) start_thread(true);
    l.unlock();
    cv_.notify_one();
  }
  std::size_t fixed() const { return fixed_; }

 private:
  void start_thread(bool transient) {
    ++threads_;
    std::thread([this, transient] {
      t_pool = this;
      loop(transient);
    }).detach();
  }
  void loop(bool transient) {
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
      if (!grow_ && threads_ - waiting_ > fixed_) {
        --threads_;
        return;
      }
      ++idle_;
      bool got = transient && grow_ ? cv_.wait_for(l, std::chrono::seconds(10), [this] { return !jobs_.empty(); })
                                    : (cv_.wait(l, [this] { return !jobs_.empty(); }), true);
      --idle_;
      if (!got) {
        --threads_;
        return;
      }
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      l.unlock();
      run_contained(job);
      job = nullptr;  // its captures freed before the trim below
      l.lock();
      // Long work has ended and nothing else runs here: what the allocator
      // kept of its memory goes back to the system.
      if (grow_ && jobs_.empty() && idle_ + 1 == threads_) {
        l.unlock();
        release_free_memory();
        l.lock();
      }
    }
  }
  std::size_t fixed_, max_;
  bool grow_;
  std::size_t threads_ = 0, idle_ = 0, waiting_ = 0;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
};

}  // namespace

struct Runtime::Impl {
  Pool workers{std::max(2u, std::thread::hardware_concurrency()), 0, false};
  Pool blocking{0, 512, true};
};

Runtime::Runtime() : impl_(new Impl) {}

Runtime& Runtime::instance() {
  static Runtime* r = new Runtime();  // process lifetime; detached threads outlive statics
  return *r;
}

void Runtime::spawn(std::function<void()> task) { impl_->workers.post(std::move(task)); }
void Runtime::spawn_blocking(std::function<void()> task) { impl_->blocking.post(std::move(task)); }
std::size_t Runtime::worker_count() const { return impl_->workers.fixed(); }

WorkerWait::WorkerWait() : pool_(t_pool && t_pool->fixed_size() ? t_pool : nullptr) {
  if (pool_) static_cast<Pool*>(pool_)->begin_wait();
}
WorkerWait::~WorkerWait() {
  if (pool_) static_cast<Pool*>(pool_)->end_wait();
}

}  // namespace qv
