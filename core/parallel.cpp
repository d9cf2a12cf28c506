#include "core/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace qv {

namespace {

// The processors this process may run on: a process pinned to eight of
// fifteen (taskset, a container's cpuset) gets eight threads, not fifteen
// taking turns on eight.
unsigned usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

thread_local bool t_background = false;

std::atomic<std::size_t> g_foreground_loops{0};

struct ForegroundLoop {
  bool counted;
  ForegroundLoop() : counted(!t_background) {
    if (counted) g_foreground_loops.fetch_add(1, std::memory_order_relaxed);
  }
  ~ForegroundLoop() {
    if (counted) g_foreground_loops.fetch_sub(1, std::memory_order_relaxed);
  }
  ForegroundLoop(const ForegroundLoop&) = delete;
  ForegroundLoop& operator=(const ForegroundLoop&) = delete;
};

class HelperPool {
 public:
  static HelperPool& instance() {
    static HelperPool* p = new HelperPool(false);  // lives for the process; never joined at exit
    return *p;
  }
  static HelperPool& background() {
    static HelperPool* p = new HelperPool(true);
    return *p;
  }
  std::size_t size() const { return threads_; }
  void post(std::function<void()> job) {
    {
      std::lock_guard<std::mutex> g(m_);
      jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
  }

 private:
  explicit HelperPool(bool background) {
    threads_ = usable_processors();
    for (std::size_t i = 1; i < threads_; ++i) {
      std::thread([this, background] {
        // Linux gives each thread its own nice value; a refusal leaves the
        // thread at the ordinary priority, still in a pool of its own.
        if (background) {
          lower_thread_priority();
          t_background = true;  // loops nested in its chunks stay background work
        }
        loop();
      }).detach();
    }
  }
  void loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }
  std::size_t threads_ = 1;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
};

struct Loop {
  std::size_t n, chunk, chunks;
  const std::function<void(std::size_t, std::size_t)>* body;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex m;
  std::condition_variable cv;
  std::exception_ptr error;

  // A helper of a background loop steps aside while foreground loops run.
  void run(bool yields) {
    for (;;) {
      if (yields && foreground_loops_running()) return;
      std::size_t c = next.fetch_add(1);
      if (c >= chunks) return;
      std::size_t b = c * chunk, e = std::min(n, b + chunk);
      try {
        (*body)(b, e);
      } catch (...) {
        std::lock_guard<std::mutex> g(m);
        if (!error) error = std::current_exception();
      }
      if (done.fetch_add(1) + 1 == chunks) {
        std::lock_guard<std::mutex> g(m);
        cv.notify_all();
      }
    }
  }
};

}  // namespace

std::size_t parallel_threads() { return HelperPool::instance().size(); }

bool in_background_work() { return t_background; }

bool foreground_loops_running() { return g_foreground_loops.load(std::memory_order_relaxed) > 0; }

void lower_thread_priority() {
  // Below the program's interactive calls, not below every other program:
  // the idle class (or nice 19) gets next to nothing while other work keeps
  // the processors busy, and a PX-9 run of 3 s then took over three minutes.
  // At nice 10 it took 18 s there, and plot calls beside the model still
  // stayed within their goal (bench/perf_goals.md). Linux gives each thread
  // its own nice value; a refusal leaves the thread at the ordinary one.
  constexpr int kBackgroundNice = 10;
  (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kBackgroundNice);
}

namespace {
std::mutex g_start_hook_mutex;
std::function<void()> g_start_hook;
}  // namespace

void detail::set_background_start_hook_for_tests(std::function<void()> hook) {
  std::lock_guard<std::mutex> g(g_start_hook_mutex);
  g_start_hook = std::move(hook);
}

void detail::run_background_start_hook() {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> g(g_start_hook_mutex);
    hook = g_start_hook;
  }
  if (hook) hook();
}

BackgroundWorkScope::BackgroundWorkScope() : previous_(t_background) { t_background = true; }
BackgroundWorkScope::~BackgroundWorkScope() { t_background = previous_; }

void parallel_for(std::size_t n, std::size_t min_chunk, const std::function<void(std::size_t, std::size_t)>& body) {
  if (n == 0) return;
  const ForegroundLoop counted;
  min_chunk = std::max<std::size_t>(1, min_chunk);
  auto& pool = t_background ? HelperPool::background() : HelperPool::instance();
  std::size_t threads = pool.size();
  if (threads <= 1 || n <= min_chunk) {
    body(0, n);
    return;
  }
  // A few chunks per thread balances uneven work without much overhead.
  std::size_t chunk = std::max(min_chunk, (n + threads * 4 - 1) / (threads * 4));
  auto loop = std::make_shared<Loop>();
  loop->n = n;
  loop->chunk = chunk;
  loop->chunks = (n + chunk - 1) / chunk;
  loop->body = &body;
  std::size_t helpers = std::min(threads - 1, loop->chunks - 1);
  const bool yields = t_background;
  for (std::size_t i = 0; i < helpers; ++i) pool.post([loop, yields] { loop->run(yields); });
  loop->run(false);
  std::unique_lock<std::mutex> l(loop->m);
  loop->cv.wait(l, [&] { return loop->done.load() == loop->chunks; });
  if (loop->error) std::rethrow_exception(loop->error);
}

}  // namespace qv
