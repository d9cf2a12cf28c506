// Runs a command's long body on the runtime's blocking pool and waits for it,
// so the calling task stays a thin waiter. The body's own failures
// (CommandError) pass unchanged; anything else that escapes it is a task that
// did not complete, answered as "{prefix}: {what}".
#pragma once

#include <functional>
#include <string>

#include "core/json.hpp"

namespace qv {

Json run_on_blocking_pool(const std::string& prefix, std::function<Json()> body);

}  // namespace qv
