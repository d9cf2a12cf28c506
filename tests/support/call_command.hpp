// Runs one command in this process through the dispatcher, as the page would.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "app/dispatch/dispatcher.hpp"

namespace qv::test {

inline CallResult call_command(const std::string& name, const Json& payload) {
  auto inv = std::make_shared<Invocation>();
  inv->command = name;
  // Through text, as from the page: numbers read as the parser types them.
  inv->payload = parse_json(payload.dump());
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  return f.get();
}

// The command's error message, or "" when it succeeded.
inline std::string call_error(const std::string& name, const Json& payload) {
  CallResult r = call_command(name, payload);
  return r.ok ? std::string() : r.error;
}

}  // namespace qv::test
