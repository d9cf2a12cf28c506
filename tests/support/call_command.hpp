// Runs one command in this process through the dispatcher, as the page would.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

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

// call_command with the argument text as the page sends it, repeated keys
// marked as the shell's parser marks them.
inline CallResult call_command_text(const std::string& name, std::string_view args) {
  auto inv = std::make_shared<Invocation>();
  inv->command = name;
  inv->payload = parse_json(args, DuplicateKeys::mark);
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  return f.get();
}

// The command's value; a failure fails the calling test, naming the command
// and its message, and gives null.
inline Json call_ok(const std::string& name, const Json& payload) {
  CallResult r = call_command(name, payload);
  EXPECT_TRUE(r.ok) << name << ": " << r.error;
  return r.ok ? r.value : Json();
}

// The command's error message, or "" when it succeeded.
inline std::string call_error(const std::string& name, const Json& payload) {
  CallResult r = call_command(name, payload);
  return r.ok ? std::string() : r.error;
}

// A page channel that keeps every item it is sent; with `fail_after` = n it
// throws at the (n + 1)-th item, like a page that has gone away.
class RecordingChannel : public Channel {
 public:
  explicit RecordingChannel(int fail_after = -1) : fail_after_(fail_after) {}
  void send(const Json& item) override {
    std::lock_guard<std::mutex> g(m_);
    if (fail_after_ >= 0 && static_cast<int>(items_.size()) >= fail_after_) throw std::runtime_error("page closed");
    items_.push_back(item);
  }
  Json items() const {
    std::lock_guard<std::mutex> g(m_);
    return items_;
  }

 private:
  mutable std::mutex m_;
  Json items_ = Json::array();
  int fail_after_;
};

// call_command with `channel` behind the argument `key`.
inline CallResult call_with_channel(const std::string& name, Json payload, const std::string& key,
                                    std::shared_ptr<Channel> channel) {
  auto inv = std::make_shared<Invocation>();
  inv->command = name;
  payload[key] = Json{{"__channel__", 1}};
  inv->payload = parse_json(payload.dump());
  inv->open_channel = [channel](const Json&) { return channel; };
  auto p = std::make_shared<std::promise<CallResult>>();
  auto f = p->get_future();
  inv->resolve = [p](CallResult r) { p->set_value(std::move(r)); };
  invoke(inv);
  return f.get();
}

// An event sink that keeps every event; `on_emit`, when set, runs inside
// emit (after recording), as a page that reacts to the event would.
class RecordingEvents : public EventSink {
 public:
  void emit(std::string_view event, const Json& payload) override {
    std::function<void(std::string_view, const Json&)> hook;
    {
      std::lock_guard<std::mutex> g(m_);
      events_.push_back(Json{{"event", std::string(event)}, {"payload", payload}});
      hook = on_emit;
    }
    if (hook) hook(event, payload);
  }
  Json events() const {
    std::lock_guard<std::mutex> g(m_);
    return events_;
  }
  std::function<void(std::string_view, const Json&)> on_emit;

 private:
  mutable std::mutex m_;
  Json events_ = Json::array();
};

}  // namespace qv::test
