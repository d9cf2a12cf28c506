/*
 * Registers one blocking command that sends a caller-chosen figure request over the bridge and
 * returns the raw JSON answer, or throws the bridge's message as a CommandError.
 */
#include "app/copilot/figures/figure_test_command.hpp"

#include <algorithm>

#include "app/copilot/figures/figure_bridge.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

Json figure_test_request(Args& a) {
  auto kind = a.req<std::string>("kind");
  Json payload = a.opt<Json>("payload").value_or(Json(nullptr));
  // At most ten minutes, so a test cannot hold a blocking thread for long.
  const double ms = std::clamp(a.opt<double>("waitMs").value_or(10'000.0), 0.0, 600'000.0);
  // The clamp comes before the cast so that a huge or negative waitMs fits the integer; a fraction
  // is dropped, so 1500.7 waits 1500 ms.
  FigureAnswer answer = request_figure(a.events(), kind, payload, std::chrono::milliseconds(static_cast<long>(ms)));
  if (auto* m = std::get_if<std::string>(&answer)) throw CommandError(*m);
  return std::get<Json>(std::move(answer));
}

}  // namespace

void register_figure_test_commands() {
  if (CommandTable::instance().find("figure_test_request")) return;
  CommandTable::instance().add(CommandDef{"figure_test_request", Completion::Blocking, figure_test_request});
}

}  // namespace qv::ai
