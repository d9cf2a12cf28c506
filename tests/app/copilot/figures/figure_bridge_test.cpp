/*
 * Exercises the round trip of a figure request: request_figure registers an entry under a new id,
 * emits an event and blocks until the ai_figure_reply command delivers an answer for that id, or
 * the wait ends. The result is the JSON answer or a text saying why there is none. The tests play
 * the page through on_emit, which runs inside emit. After most outcomes they check that the table
 * of pending requests is empty again, since that table is shared by all requests.
 */
#include "app/copilot/figures/figure_bridge.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <regex>

#include "tests/support/call_command.hpp"

namespace qv::ai {
namespace {

using namespace std::chrono_literals;
using test::RecordingEvents;

// An unexpected answer is shown as "<answer ...>", so a comparison with a failure text prints what
// came back instead of throwing.
std::string text_of(const FigureAnswer& a) {
  const auto* m = std::get_if<std::string>(&a);
  return m ? *m : std::string("<answer " + std::get<Json>(a).dump() + ">");
}

// Expects success even for replies that are dropped: an unknown or finished id is no error to the
// page, which gets null either way.
Json reply_call(const Json& id, const Json& reply) {
  CallResult r = test::call_command("ai_figure_reply", Json{{"requestId", id}, {"reply", reply}});
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

// The page answers from inside emit: the entry must exist before the event.
TEST(FigureBridge, AnswerAtOnceReachesTheRequestAndEventCarriesThreeMembers) {
  RecordingEvents events;
  // The reply arrives on the requesting thread before it has begun to wait, so the answer must be
  // kept until the wait looks for it.
  events.on_emit = [](std::string_view, const Json& p) {
    reply_call(p["request_id"], Json{{"ok", true}, {"echo", p["payload"]}});
  };
  const Json payload{{"measure", "count"}, {"nested", Json::array({1, 2})}};
  FigureAnswer a = request_figure(&events, "build", payload, 5s);
  ASSERT_TRUE(std::holds_alternative<Json>(a)) << text_of(a);
  EXPECT_EQ(std::get<Json>(a), (Json{{"ok", true}, {"echo", payload}}));

  const Json ev = events.events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["event"], "copilot-figure-request");
  const Json& p = ev[0]["payload"];
  EXPECT_EQ(p.size(), 3u);
  EXPECT_EQ(p["kind"], "build");
  EXPECT_EQ(p["payload"], payload);
  static const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  EXPECT_TRUE(std::regex_match(p["request_id"].get<std::string>(), uuid)) << p["request_id"];
  EXPECT_EQ(pending_figure_request_count(), 0u);
}

TEST(FigureBridge, NullIsAnAnswerAndASecondReplyIsDropped) {
  RecordingEvents events;
  events.on_emit = [](std::string_view, const Json& p) {
    // A null reply must count as an answer and use up the entry. The second reply then finds
    // nothing to deliver to.
    EXPECT_TRUE(reply_call(p["request_id"], nullptr).is_null());
    EXPECT_TRUE(reply_call(p["request_id"], Json{{"second", true}}).is_null());
  };
  FigureAnswer a = request_figure(&events, "export", Json::object(), 5s);
  ASSERT_TRUE(std::holds_alternative<Json>(a)) << text_of(a);
  EXPECT_TRUE(std::get<Json>(a).is_null());
}

TEST(FigureBridge, UnknownIdIsDroppedAndTheCommandChecksItsArguments) {
  EXPECT_TRUE(reply_call("00000000-0000-4000-8000-000000000000", Json{{"ok", true}}).is_null());
  EXPECT_EQ(pending_figure_request_count(), 0u);
  EXPECT_NE(test::call_error("ai_figure_reply", Json{{"reply", 1}}), "");
  EXPECT_NE(test::call_error("ai_figure_reply", Json{{"requestId", 5}, {"reply", 1}}), "");
  // A missing reply is an error, unlike a reply that is present and null.
  EXPECT_NE(test::call_error("ai_figure_reply", Json{{"requestId", "x"}}), "");
}

TEST(FigureBridge, NoAnswerEndsAtTheWaitTimeAndALateAnswerIsDropped) {
  RecordingEvents events;
  FigureAnswer a = request_figure(&events, "build", Json::object(), 30ms);
  // The text gives whole seconds, so 30 ms reads as 0 s.
  EXPECT_EQ(text_of(a), "Graph Builder did not answer within 0 s");
  EXPECT_EQ(pending_figure_request_count(), 0u);
  // The id is still known to the page after the wait has ended, as when a slow page answers too
  // late.
  const Json id = events.events()[0]["payload"]["request_id"];
  EXPECT_TRUE(reply_call(id, Json{{"ok", true}}).is_null());
  EXPECT_EQ(pending_figure_request_count(), 0u);

  EXPECT_EQ(figure_timeout_text(300s), "Graph Builder did not answer within 300 s");
  EXPECT_EQ(figure_timeout_text(900s), "Graph Builder did not answer within 900 s");
  const FigureWaitTimes defaults;
  EXPECT_EQ(defaults.build, 300s);
  EXPECT_EQ(defaults.export_figure, 900s);
}

// Fails in two ways: a standard exception, which becomes a text for the caller, and a plain int,
// which passes through request_figure.
struct ThrowingEvents : EventSink {
  bool standard = true;
  void emit(std::string_view, const Json&) override {
    if (standard) throw std::runtime_error("the window is gone");
    throw 7;  // not an std::exception: it leaves request_figure
  }
};

TEST(FigureBridge, FailedEventOrAbandonedWaitLeavesNoEntry) {
  ThrowingEvents events;
  EXPECT_EQ(text_of(request_figure(&events, "build", Json::object(), 5s)),
            "could not reach Graph Builder: the window is gone");
  EXPECT_EQ(pending_figure_request_count(), 0u);

  events.standard = false;
  // The entry was added before emit threw, so it must be removed while the exception unwinds.
  EXPECT_THROW(request_figure(&events, "build", Json::object(), 5s), int);
  EXPECT_EQ(pending_figure_request_count(), 0u);

  EXPECT_EQ(text_of(request_figure(nullptr, "build", Json::object(), 5s)),
            "could not reach Graph Builder: no page is connected");
  EXPECT_EQ(pending_figure_request_count(), 0u);
}

TEST(FigureBridge, ReleasedSenderMeansClosedBeforeAnswering) {
  RecordingEvents events;
  events.on_emit = [](std::string_view, const Json& p) {
    // Removing the entry drops its sender while the request is still open. The caller must learn
    // this at once, not after the 5 s.
    remove_pending_figure_request(p["request_id"].get<std::string>());
  };
  EXPECT_EQ(text_of(request_figure(&events, "build", Json::object(), 5s)), "Graph Builder closed before answering");
}

// Requests raised at once are answered out of order, each under its own id.
TEST(FigureBridge, ConcurrentRequestsGetTheirOwnAnswers) {
  RecordingEvents events;
  constexpr int kRequests = 4;
  // A request's entry is in the table before its event goes out, so the
  // table's count says nothing about which events the page has seen: the
  // replies wait for the events themselves.
  std::mutex raised_lock;
  std::condition_variable raised_changed;
  int raised_count = 0;
  events.on_emit = [&](std::string_view, const Json&) {
    {
      std::lock_guard<std::mutex> g(raised_lock);
      ++raised_count;
    }
    raised_changed.notify_all();
  };
  // Declared after the sink, mutex and counter, so it is destroyed first. Futures from std::async
  // block in their destructor, so a failed assertion below still lets the requests finish before
  // what they use goes away.
  std::vector<std::future<FigureAnswer>> waits;
  for (int i = 0; i < kRequests; ++i) {
    waits.push_back(std::async(std::launch::async, [&events, i] {
      return request_figure(&events, "build", Json{{"n", i}}, 10s);
    }));
  }
  {
    std::unique_lock<std::mutex> lk(raised_lock);
    // The predicate covers events raised before this wait began, whose notifications nobody heard.
    ASSERT_TRUE(raised_changed.wait_for(lk, 10s, [&] { return raised_count == kRequests; })) << raised_count;
  }
  ASSERT_EQ(pending_figure_request_count(), static_cast<std::size_t>(kRequests));
  Json raised = events.events();
  // Replies go out last event first. Each echoes the n of its own request, so the order in which
  // the threads started does not matter.
  for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
    const Json& p = (*it)["payload"];
    reply_call(p["request_id"], Json{{"answer_to", p["payload"]["n"]}});
  }
  for (int i = 0; i < kRequests; ++i) {
    FigureAnswer a = waits[i].get();
    ASSERT_TRUE(std::holds_alternative<Json>(a)) << text_of(a);
    EXPECT_EQ(std::get<Json>(a)["answer_to"], i);
  }
  EXPECT_EQ(pending_figure_request_count(), 0u);
}

TEST(FigureBridge, WaitTimesAreSettings) {
  // The wait times are shared by the whole process, so the old ones are kept and put back for the
  // tests that follow.
  FigureWaitTimes before = set_figure_wait_times({20ms, 40ms});
  EXPECT_EQ(figure_wait_times().build, 20ms);
  EXPECT_EQ(figure_wait_times().export_figure, 40ms);
  set_figure_wait_times(before);
  EXPECT_EQ(figure_wait_times().build, 300s);
}

}  // namespace
}  // namespace qv::ai
