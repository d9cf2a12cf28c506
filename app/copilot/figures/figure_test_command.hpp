// "figure_test_request" {kind, payload, waitMs}: sends one figure request
// over the bridge and answers the page's reply (or fails with the bridge's
// message), so page tests drive the real bridge and Graph Builder without a
// model. Registered only under --test-commands.
#pragma once

namespace qv::ai {

// Once per process.
void register_figure_test_commands();

}  // namespace qv::ai
