// quarivent-invoke COMMAND 'JSON-ARGS': runs one command through the
// dispatcher and prints its JSON result on standard output (exit 0) or its
// message on standard error (exit 1); further pairs run in the same process.
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "app/dispatch/dispatcher.hpp"

namespace {

class StderrChannel : public qv::Channel {
 public:
  void send(const qv::Json& item) override {
    std::lock_guard<std::mutex> g(m_);
    std::fprintf(stderr, "%s\n", qv::dump_json(item).c_str());
  }

 private:
  std::mutex m_;
};

class StderrEvents : public qv::EventSink {
 public:
  void emit(std::string_view event, const qv::Json& payload) override {
    std::fprintf(stderr, "event %.*s %s\n", static_cast<int>(event.size()), event.data(),
                 qv::dump_json(payload).c_str());
  }
};

}  // namespace

namespace {

// Runs one command to its end; false when it failed (its message is on
// standard error).
bool run_one(const char* command, const char* args) {
  auto inv = std::make_shared<qv::Invocation>();
  inv->command = command;
  if (args) {
    try {
      inv->payload = qv::parse_json(args, qv::DuplicateKeys::mark);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "arguments are not JSON: %s\n", e.what());
      std::_Exit(2);
    }
  }
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  qv::CallResult result;
  inv->resolve = [&](qv::CallResult r) {
    std::lock_guard<std::mutex> g(m);
    result = std::move(r);
    done = true;
    cv.notify_all();
  };
  // Channel items (progress, streamed chunks) go to standard error, one JSON
  // line each, so standard output holds only the results.
  inv->open_channel = [](const qv::Json&) { return std::make_shared<StderrChannel>(); };
  inv->events = std::make_shared<StderrEvents>();
  qv::invoke(inv);
  std::unique_lock<std::mutex> l(m);
  cv.wait(l, [&] { return done; });
  if (result.ok) {
    std::cout << qv::dump_json(result.value) << std::endl;
    std::fflush(stdout);
    return true;
  }
  std::cerr << result.error << std::endl;
  return false;
}

}  // namespace

// Several COMMAND 'JSON-ARGS' pairs run one after another in this one
// process, so that state of the process (the AI settings, the caches) set by
// one command is seen by the next; each result is printed on its own line and
// the first failure ends the run.
int main(int argc, char** argv) {
  if (argc < 2 || (argc > 3 && argc % 2 == 0)) {
    std::fprintf(stderr, "usage: quarivent-invoke COMMAND ['JSON-ARGS'] [COMMAND 'JSON-ARGS']...\n");
    return 2;
  }
  for (int i = 1; i < argc; i += 2) {
    if (!run_one(argv[i], i + 1 < argc ? argv[i + 1] : nullptr)) std::_Exit(1);
  }
  std::_Exit(0);  // pool threads are detached; skip static teardown under them
}
