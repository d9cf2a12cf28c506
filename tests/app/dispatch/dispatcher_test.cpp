/*
 * Drives commands through the dispatcher by name and checks what comes back. The command objects
 * below are registered when the test binary starts, and the call helper turns the callback style
 * of invoke into a blocking call. The tests cover name lookup, argument errors, overlapping calls,
 * and a command that answers on the calling thread before dispatch_command returns. The last one
 * leaves commands aside and checks when Guarded refuses further use after a failure.
 */
#include "app/dispatch/dispatcher.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "core/sync.hpp"

namespace qv {
namespace {

// Commands that exist only in this test binary.
const CommandRegistration echo_cmd{"test_echo_path", Completion::Task, [](Args& a) -> Json {
                                     // path is set before count, and the expected answers list the
                                     // keys in that same order.
                                     Json out = Json::object();
                                     out["path"] = a.req<std::string>("path");
                                     // A missing count and a null count both give an empty
                                     // optional and come back as null; a value of the wrong type
                                     // fails the call.
                                     auto n = a.opt<std::uint32_t>("count");
                                     out["count"] = n ? Json(*n) : Json(nullptr);
                                     return out;
                                   }};

std::atomic<int> slow_started{0};
const CommandRegistration slow_cmd{
    "test_slow_command", Completion::Task, [](Args& a) -> Json {
      slow_started++;
      // Holds its worker until both calls have started.
      auto t0 = std::chrono::steady_clock::now();
      // The time limit ends the loop even if the second call does not start, so a failure cannot
      // hang the test run.
      while (slow_started < 2 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5))
        std::this_thread::yield();
      return a.req<std::uint32_t>("id");
    }};

const CommandRegistration throw_cmd{"test_throwing_cmd", Completion::Task,
                                    [](Args&) -> Json { throw std::logic_error("broken inside"); }};

// Sends one command and waits for its result. The bytes flag marks the payload as raw bytes, in
// which case no argument can be looked up by key.
CallResult call(const std::string& name, const std::string& payload, bool bytes = false) {
  auto inv = std::make_shared<Invocation>();
  inv->command = name;
  inv->payload = parse_json(payload);
  inv->bytes_payload = bytes;
  std::promise<CallResult> p;
  // The promise is a local captured by reference, so the answer has to arrive before this function
  // returns; get() below waits for it. A second answer would throw, because a promise takes one
  // value.
  inv->resolve = [&p](CallResult r) { p.set_value(std::move(r)); };
  invoke(inv);
  return p.get_future().get();
}

TEST(Dispatcher, LookupAndArgumentGlue) {
  struct Case {
    const char* name;
    const char* payload;
    bool bytes;
    bool ok;
    const char* answer;  // JSON of the value, or the message
  } cases[] = {
      {"test_echo_path", R"({"path":"/a"})", false, true, R"({"path":"/a","count":null})"},
      {"test_echo_path", R"({"path":"/a","count":3})", false, true, R"({"path":"/a","count":3})"},
      {"test_echo_path", R"({"path":"/a","count":null})", false, true, R"({"path":"/a","count":null})"},
      {"Test_echo_path", R"({"path":"/a"})", false, false, "Command Test_echo_path not found"},
      {"test_echo_path ", R"({"path":"/a"})", false, false, "Command test_echo_path  not found"},
      {"test_echo_pat", "{}", false, false, "Command test_echo_pat not found"},
      {"", "{}", false, false, "Command  not found"},
      {"open_fcs_filex_and_more_words_beyond_thirty_bytes", "{}", false, false,
       "Command open_fcs_filex_and_more_words_beyond_thirty_bytes not found"},
      {"test_echo_path", "{}", false, false,
       "invalid args `path` for command `test_echo_path`: command test_echo_path missing required key path"},
      {"test_echo_path", R"({"path":7})", false, false,
       "invalid args `path` for command `test_echo_path`: invalid type: integer `7`, expected a string"},
      {"test_echo_path", R"({"path":null})", false, false,
       "invalid args `path` for command `test_echo_path`: invalid type: null, expected a string"},
      {"test_echo_path", R"({"path":"/a","count":1.5})", false, false,
       "invalid args `count` for command `test_echo_path`: invalid type: floating point `1.5`, expected u32"},
      {"test_echo_path", "{}", true, false,
       "invalid args `path` for command `test_echo_path`: command test_echo_path expected a value for key path "
       "but the IPC call used a bytes payload"},
      {"test_throwing_cmd", "{}", false, false, "broken inside"},
  };
  // Names match exactly, including case and trailing spaces. An argument error names the key that
  // failed, so a good path with count 1.5 reports count.
  for (const auto& c : cases) {
    CallResult r = call(c.name, c.payload, c.bytes);
    EXPECT_EQ(r.ok, c.ok) << c.name << " " << c.payload;
    EXPECT_EQ(r.ok ? dump_json(r.value) : r.error, c.answer) << c.name << " " << c.payload;
  }
  // The pools survive a throwing task.
  EXPECT_TRUE(call("test_echo_path", R"({"path":"/b"})").ok);
}

TEST(Dispatcher, OverlappingCallsOfOneCommandBothAnswer) {
  // The counter is global. Left at 2 by an earlier run, it would let the first call through
  // without waiting for the other.
  slow_started = 0;
  auto a = std::async(std::launch::async, [] { return call("test_slow_command", R"({"id":1})"); });
  auto b = std::async(std::launch::async, [] { return call("test_slow_command", R"({"id":2})"); });
  auto ra = a.get(), rb = b.get();
  EXPECT_EQ(dump_json(ra.value), "1");
  EXPECT_EQ(dump_json(rb.value), "2");
  EXPECT_EQ(slow_started.load(), 2);
}

TEST(Dispatcher, AtOnceCommandsAnswerBeforeReturning) {
  auto inv = std::make_shared<Invocation>();
  inv->command = "save_language_state";
  inv->payload = parse_json("{}");
  bool answered = false;
  // Captures a local by reference, which works because this command resolves before
  // dispatch_command returns.
  inv->resolve = [&](CallResult r) {
    answered = true;
    EXPECT_EQ(r.error,
              "invalid args `state` for command `save_language_state`: command save_language_state missing "
              "required key state");
  };
  EXPECT_TRUE(dispatch_command(inv));
  EXPECT_TRUE(answered);
  // An unknown name is reported by the return value alone; this invocation has no resolve to call.
  EXPECT_FALSE(dispatch_command([] {
    auto i = std::make_shared<Invocation>();
    i->command = "open_fcs_file_x";
    return i;
  }()));
}

TEST(GuardedState, PoisonsOnlyOnUnexpectedFailures) {
  Guarded<int> g(0);
  EXPECT_THROW(g.with([](int&) -> int { throw std::runtime_error("ordinary"); }), std::runtime_error);
  // The runtime_error above did not poison the guard, and the value is still 0, so the increment
  // returns 1.
  EXPECT_EQ(g.with([](int& v) { return ++v; }), 1);
  // A logic_error counts as a bug inside the guarded section: it reaches the caller unchanged, but
  // from then on lock() throws PoisonError.
  EXPECT_THROW(g.with([](int&) -> int { throw std::logic_error("bug"); }), std::logic_error);
  try {
    g.lock();
    FAIL();
  } catch (const PoisonError& e) {
    EXPECT_STREQ(e.what(), "poisoned lock: another task failed inside");
  }
}

}  // namespace
}  // namespace qv
