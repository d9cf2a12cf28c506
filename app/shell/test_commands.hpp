// Commands for the end-to-end tests of the transports, registered only when
// the program is started with --test-commands.
#pragma once

namespace qv::shell {

// "shell_test_roundtrip" {text, count, onItem}: sends `count` items
// {"index": i} on the channel, emits "shell-test-event" {"text": text} and
// answers {"echo": text}. Also the Copilot turn's scripted tool service
// ("copilot_test_tool_script") and the figure bridge's "figure_test_request".
void register_test_commands();

}  // namespace qv::shell
