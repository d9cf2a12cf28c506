/*
 * Registers the commands the transport tests call, the round trip here and two groups from the
 * Copilot code. The round trip uses each way back to the page in turn: channel items, then an
 * event, then the answer.
 */
#include "app/shell/test_commands.hpp"

#include "app/copilot/figures/figure_test_command.hpp"
#include "app/copilot/scripted_tool_service.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::shell {

void register_test_commands() {
  ai::register_copilot_test_commands();
  ai::register_figure_test_commands();
  // Makes a repeated call skip the second add; the two registrations above still run each time.
  if (CommandTable::instance().find("shell_test_roundtrip")) return;
  CommandTable::instance().add(CommandDef{"shell_test_roundtrip", Completion::Task, [](Args& a) -> Json {
                                            auto text = a.req<std::string>("text");
                                            auto count = a.req<std::uint64_t>("count");
                                            auto ch = a.channel("onItem");
                                            // At most 10000 items are sent: a count of 3 gives
                                            // indexes 0 to 2, a count of 20000 ends at 9999.
                                            for (std::uint64_t i = 0; i < count && i < 10000; ++i) {
                                              ch->send(Json{{"index", i}});
                                            }
                                            if (auto* ev = a.events())
                                              ev->emit("shell-test-event", Json{{"text", text}});
                                            return Json{{"echo", text}};
                                          }});
}

}  // namespace qv::shell
