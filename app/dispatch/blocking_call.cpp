/*
 * Gives callers with Json results a non-template entry to run_on_blocking_pool_as.
 */
#include "app/dispatch/blocking_call.hpp"

namespace qv {

Json run_on_blocking_pool(const std::string& prefix, std::function<Json()> body) {
  return run_on_blocking_pool_as<Json>(prefix, std::move(body));
}

}  // namespace qv
