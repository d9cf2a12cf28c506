// The command dispatcher. A call names a command and carries a JSON object of
// named arguments; the table finds the command by exact name, runs it at once
// (two commands) or as a task, and answers the call once with a JSON value or
// one message. Transports (the window, the loopback bridge, quarivent-invoke)
// build an Invocation and call dispatch_command.
//
// Commands register themselves with a static CommandRegistration in the file
// that holds their body, so a name answers "not found" until its body exists.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace qv {

// A per-call channel of the page (`onChunk`, `onProgress`): items are sent
// while the command runs.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void send(const Json& item) = 0;
};

// Named events raised by the back end ("llama-engine-state", ...).
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit(std::string_view event, const Json& payload) = 0;
};

struct CallResult {
  bool ok = false;
  Json value;         // when ok
  std::string error;  // when not ok
};

struct Invocation {
  std::string command;
  Json payload = Json::object();
  bool bytes_payload = false;  // a raw-bytes payload: no command accepts one
  std::function<void(CallResult)> resolve;
  // Turns a channel reference of the payload into a channel; absent when the
  // transport has none.
  std::function<std::shared_ptr<Channel>(const Json& ref)> open_channel;
  std::shared_ptr<EventSink> events;
};

// A failure of a command body, answered with its message unchanged. Any
// std::exception escaping a body is answered with what().
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments of one call, read by key in the body's order.
class Args {
 public:
  explicit Args(const Invocation& inv) : inv_(inv) {}
  const std::string& command() const { return inv_.command; }

  template <class T>
  T req(std::string_view key) const {
    // null fails a required argument through the reader's own type message.
    return convert<T>(key, *lookup(key, true));
  }
  template <class T>
  std::optional<T> opt(std::string_view key) const {
    const Json* v = lookup(key, false);
    if (!v || v->is_null()) return std::nullopt;
    return convert<T>(key, *v);
  }
  std::shared_ptr<Channel> channel(std::string_view key) const;
  EventSink* events() const { return inv_.events.get(); }

 private:
  const Json* lookup(std::string_view key, bool required) const;
  template <class T>
  T convert(std::string_view key, const Json& v) const {
    try {
      return json::Reader<T>::read(v);
    } catch (const JsonError& e) {
      throw_invalid(key, e.what());
    }
  }
  [[noreturn]] void throw_invalid(std::string_view key, const std::string& inner) const;
  const Invocation& inv_;
};

// An optional numeric argument: absent or null gives nothing, any JSON number
// its value as a double, anything else the command layer's type message.
inline std::optional<double> read_number_arg(const Args& a, std::string_view key) { return a.opt<double>(key); }

// Blocking: waits on the network or a child process, or computes for long
// (auto-gating, embedding), so it runs on the blocking pool and never holds a
// worker that computes plots.
enum class Completion { AtOnce, Task, Blocking };

using CommandBody = std::function<Json(Args&)>;

struct CommandDef {
  std::string name;
  Completion completion = Completion::Task;
  CommandBody body;
};

class CommandTable {
 public:
  static CommandTable& instance();
  void add(CommandDef def);
  // Exact, case-sensitive lookup; nullptr when no command has the name.
  const CommandDef* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::vector<CommandDef> defs_;
  // defs_ indices by name length, so a lookup compares few candidates.
  std::vector<std::vector<std::size_t>> by_length_;
};

struct CommandRegistration {
  CommandRegistration(std::string name, Completion completion, CommandBody body) {
    CommandTable::instance().add(CommandDef{std::move(name), completion, std::move(body)});
  }
};

// Runs the glue of one command (arguments, body, answer) in this thread.
void run_command(const CommandDef& def, const Invocation& inv);

// Gives true when the name is a command; it then answers the call, at once or
// later from a task. False: the caller answers "Command {} not found".
bool dispatch_command(std::shared_ptr<Invocation> inv);

// dispatch_command, answering unknown names with "Command {} not found".
void invoke(std::shared_ptr<Invocation> inv);

std::string not_found_message(std::string_view name);

}  // namespace qv
