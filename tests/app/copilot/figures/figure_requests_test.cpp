/*
 * Drives figure build and export requests against a scripted page and checks what is sent and what
 * is made of the answer. A request goes out as an event with a request_id; the page answers
 * through the ai_figure_reply command, and the waiting call returns a report or an error text.
 * Unanswered requests end by timeout, which the fixture shortens. The last test runs the same path
 * from the export_figure tool call to the text the model reads.
 */
#include "app/copilot/figures/figure_requests.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/copilot/figures/figure_calls.hpp"
#include "app/copilot/figures/figure_bridge.hpp"
#include "tests/support/call_command.hpp"

namespace qv::ai {
namespace {

using namespace std::chrono_literals;

// A page that answers every request with `answer` (or not at all when it is
// discarded), keeping the payloads it was sent.
struct Page {
  test::RecordingEvents events;
  // Without an answer no handler is installed, so a request made through this page runs into its
  // timeout.
  explicit Page(std::optional<Json> answer) {
    if (!answer) return;
    // The handler keeps its own copy of the answer, because the constructor's parameter is gone by
    // the time a request is emitted. The reply repeats the request_id of the event, which ties it
    // to the call that is waiting.
    events.on_emit = [a = *answer](std::string_view, const Json& p) {
      test::call_command("ai_figure_reply", Json{{"requestId", p["request_id"]}, {"reply", a}});
    };
  }
  // The index counts emitted events from 0 and must refer to one already recorded.
  Json payload(std::size_t i = 0) const { return events.events()[i]["payload"]; }
};

// The wait times outlive a single test. The setter returns the previous ones, and TearDown puts
// them back so that later tests do not inherit waits of a few milliseconds.
class ShortWaits : public ::testing::Test {
 protected:
  void SetUp() override { before_ = set_figure_wait_times({30ms, 40ms}); }
  void TearDown() override { set_figure_wait_times(before_); }
  FigureWaitTimes before_;
};

// On success it gives "<report>", so a report where an error was expected shows up as a text
// mismatch.
template <class T>
std::string error_of(const std::variant<T, std::string>& r) {
  const auto* m = std::get_if<std::string>(&r);
  return m ? *m : std::string("<report>");
}

TEST_F(ShortWaits, BuildSendsTheRequestAndReadsTheReport) {
  // The "extra" key is not part of the report and must not make it unreadable.
  Page page(Json{{"ok", true}, {"chart_type", "bar"}, {"extra", {{"ignored", 1}}}});
  const Json request{{"measure", "count"}, {"groups", Json::array()}};
  auto r = request_figure_build(&page.events, request);
  ASSERT_TRUE(std::holds_alternative<FigureReport>(r)) << error_of(r);
  EXPECT_TRUE(std::get<FigureReport>(r).ok);
  EXPECT_EQ(std::get<FigureReport>(r).chart_type, "bar");
  EXPECT_EQ(page.payload()["kind"], "build");
  EXPECT_EQ(page.payload()["payload"], request);
}

TEST_F(ShortWaits, BridgeTextsPassUnchangedAndBadAnswersAreUnreadable) {
  Page silent(std::nullopt);
  // The message counts in whole seconds, so waits of 30 or 40 ms read as "0 s".
  EXPECT_EQ(error_of(request_figure_build(&silent.events, Json::object())), "Graph Builder did not answer within 0 s");
  EXPECT_EQ(error_of(request_figure_export(&silent.events, "svg", {}, {}, {})),
            "Graph Builder did not answer within 0 s");
  // A request that timed out must not stay registered as pending.
  EXPECT_EQ(pending_figure_request_count(), 0u);

  // The page answers in time, but with a JSON string where an object is needed. Only the start of
  // the message is compared.
  Page texty(Json("done"));
  EXPECT_TRUE(error_of(request_figure_build(&texty.events, Json::object())).starts_with("unreadable figure report: "));
  EXPECT_TRUE(
      error_of(request_figure_export(&texty.events, "svg", {}, {}, {})).starts_with("unreadable export report: "));
}

TEST_F(ShortWaits, ExportWritesEveryKeyAndReadsAnyOutcome) {
  Page page(Json{{"outcome", "saved"}});
  // JSON has no NaN, so the width is sent as null. The key itself is still written.
  auto r = request_figure_export(&page.events, "png", std::numeric_limits<double>::quiet_NaN(), 150.0, 300.0);
  ASSERT_TRUE(std::holds_alternative<ExportReport>(r)) << error_of(r);
  EXPECT_EQ(std::get<ExportReport>(r).outcome, "saved");
  EXPECT_FALSE(std::get<ExportReport>(r).file_name);
  EXPECT_EQ(page.payload()["kind"], "export");
  EXPECT_EQ(page.payload()["payload"],
            (Json{{"format", "png"}, {"width", nullptr}, {"height", 150.0}, {"dpi", 300.0}}));
}

// The export_figure tool over the bridge: the page's answer becomes the
// model's text.
TEST_F(ShortWaits, ExportFigureToolOverTheBridge) {
  struct Case {
    Json answer;
    std::string text;
    bool is_error;
  } cases[] = {
      {{{"outcome", "saved"}, {"file_name", "graph.png"}}, "The user saved the figure as PNG (\"graph.png\").", false},
      {{{"outcome", "cancelled"}},
       "The user cancelled the save dialog; no PNG was written. Do not export again unless they ask.",
       false},
      {{{"outcome", "no_figure"}},
       "Error: no figure is open in Graph Builder. Build one with build_figure first.",
       true},
      {{{"outcome", "failed"}, {"error", "Failed to write PNG: denied"}},
       "Error: the PNG export failed: Failed to write PNG: denied",
       true},
      {{{"outcome", "odd"}}, "Error: the PNG export failed: no reason given", true},
  };
  // Each case gets a new page, so payload() with its default index 0 reads the request of that
  // case.
  for (const auto& c : cases) {
    Page page(c.answer);
    auto service = make_bridge_figure_service(&page.events, make_unbound_figure_service());
    ToolCall call;
    call.name = "export_figure";
    // The format loses its dot and capitals, "4000 pt" becomes 4000.0, and the height that was not
    // given is sent as null. Of the answers, a cancelled dialog is not an error, while an unknown
    // outcome is reported as a failure without a reason.
    call.arguments = Json{{"format", ".PNG"}, {"width", "4000 pt"}, {"dpi", 1200}};
    ToolResult r = run_figure_tool(call, WorkspaceContext{}, *service);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.is_error, c.is_error);
    EXPECT_EQ(page.payload()["payload"],
              (Json{{"format", "png"}, {"width", 4000.0}, {"height", nullptr}, {"dpi", 1200.0}}));
  }
}

}  // namespace
}  // namespace qv::ai
