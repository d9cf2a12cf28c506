// Runs a command's long body on the runtime's blocking pool and waits for it,
// so the calling task stays a thin waiter. The body's own failures
// (CommandError) pass unchanged; anything else that escapes it is a task that
// did not complete, answered as "{prefix}: {what}".
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/runtime.hpp"
#include "core/json.hpp"

namespace qv {

// Any result type; throws CommandError as above.
template <class T>
T run_on_blocking_pool_as(const std::string& prefix, std::function<T()> body) {
  struct Outcome {
    std::optional<T> value;
    std::string error;
  };
  auto done = std::make_shared<std::promise<Outcome>>();
  std::future<Outcome> result = done->get_future();
  Runtime::instance().spawn_blocking([done, body = std::move(body), prefix] {
    Outcome o;
    try {
      o.value.emplace(body());
    } catch (const CommandError& e) {
      o.error = e.what();
    } catch (const std::exception& e) {
      o.error = prefix + ": " + e.what();
    } catch (...) {
      o.error = prefix + ": the task ended with an unknown failure";
    }
    done->set_value(std::move(o));
  });
  Outcome o = [&] {
    const WorkerWait waiting;
    return result.get();
  }();
  if (!o.value) throw CommandError(std::move(o.error));
  return std::move(*o.value);
}

Json run_on_blocking_pool(const std::string& prefix, std::function<Json()> body);

}  // namespace qv
