#include "app/dispatch/blocking_call.hpp"

#include <future>
#include <memory>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/runtime.hpp"

namespace qv {

namespace {

struct Outcome {
  Json value;
  std::string error;
  bool body_failed = false;  // the body's own failure, passed on unchanged
};

}  // namespace

Json run_on_blocking_pool(const std::string& prefix, std::function<Json()> body) {
  auto done = std::make_shared<std::promise<Outcome>>();
  std::future<Outcome> result = done->get_future();
  Runtime::instance().spawn_blocking([done, body = std::move(body), prefix] {
    Outcome o;
    try {
      o.value = body();
    } catch (const CommandError& e) {
      o.body_failed = true;
      o.error = e.what();
    } catch (const std::exception& e) {
      o.error = prefix + ": " + e.what();
    } catch (...) {
      o.error = prefix + ": the task ended with an unknown failure";
    }
    done->set_value(std::move(o));
  });
  Outcome o = result.get();
  if (!o.error.empty() || o.body_failed) throw CommandError(std::move(o.error));
  return std::move(o.value);
}

}  // namespace qv
