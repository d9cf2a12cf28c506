/*
 * Finds a command by name, runs its body where its completion kind asks, and hands one CallResult
 * to the invocation's resolve callback. invoke calls dispatch_command, which looks the name up in
 * CommandTable and starts run_command at once, on the blocking pool or as a runtime task.
 * run_command gives the body an Args view of the invocation and turns exceptions into error
 * answers. Answers, channel items and events pass through redaction of the remembered secrets on
 * their way out.
 */
#include "app/dispatch/dispatcher.hpp"

#include <cstdint>
#include <cstring>

#include "app/dispatch/runtime.hpp"
#include "app/dispatch/secret_redaction.hpp"
#include "core/error.hpp"

namespace qv {

namespace {

// Equality of two names of the same length, compared as a few whole words
// (overlapping at the end) rather than byte by byte.
template <class W>
inline bool words_equal(const char* a, const char* b, std::size_t n) {
  // Needs n >= sizeof(W), since the tail load starts at n - sizeof(W). With n = 11 and 8-byte
  // words, the loop compares bytes 0 to 7 and the tail bytes 3 to 10. memcpy is used because names
  // need not be aligned for W.
  std::size_t i = 0;
  for (; i + sizeof(W) <= n; i += sizeof(W)) {
    W x, y;
    std::memcpy(&x, a + i, sizeof(W));
    std::memcpy(&y, b + i, sizeof(W));
    if (x != y) return false;
  }
  if (i < n) {
    W x, y;
    std::memcpy(&x, a + n - sizeof(W), sizeof(W));
    std::memcpy(&y, b + n - sizeof(W), sizeof(W));
    if (x != y) return false;
  }
  return true;
}

// Picks the widest word that fits in n, which keeps the precondition of words_equal: n = 3 uses
// 2-byte words, over bytes 0-1 and then 1-2. Both names must have n readable bytes.
bool same_name(const char* a, const char* b, std::size_t n) {
  if (n >= 16) {
    return words_equal<unsigned __int128>(a, b, n);
  }
  if (n >= 8) return words_equal<std::uint64_t>(a, b, n);
  if (n >= 4) return words_equal<std::uint32_t>(a, b, n);
  if (n >= 2) return words_equal<std::uint16_t>(a, b, n);
  return n == 0 || a[0] == b[0];
}

}  // namespace

CommandTable& CommandTable::instance() {
  static CommandTable t;
  return t;
}

void CommandTable::add(CommandDef def) {
  std::size_t n = def.name.size();
  // Slot n holds the indices of names with length n, so the vector needs n + 1 slots; lengths
  // without a command keep empty slots.
  if (by_length_.size() <= n) by_length_.resize(n + 1);
  defs_.push_back(std::move(def));
  by_length_[n].push_back(defs_.size() - 1);
}

// Only names of equal length are compared, as same_name requires. If a name was added twice, the
// earlier entry is found, because indices are stored in order of addition.
const CommandDef* CommandTable::find(std::string_view name) const {
  std::size_t n = name.size();
  if (n >= by_length_.size()) return nullptr;
  for (std::size_t i : by_length_[n]) {
    const CommandDef& d = defs_[i];
    if (same_name(d.name.data(), name.data(), n)) return &d;
  }
  return nullptr;
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> out;
  for (const auto& d : defs_) out.push_back(d.name);
  return out;
}

const Json* Args::lookup(std::string_view key, bool required) const {
  // A bytes payload has no keys, so even an optional key is refused here instead of being reported
  // as absent.
  if (inv_.bytes_payload) {
    throw_invalid(key, "command " + inv_.command + " expected a value for key " + std::string(key) +
                           " but the IPC call used a bytes payload");
  }
  if (inv_.payload.is_object()) {
    auto it = inv_.payload.find(std::string(key));
    // A key present with a null value counts as found; the caller receives a pointer to that null.
    // A payload that is not an object is treated as lacking the key.
    if (it != inv_.payload.end()) return &*it;
  }
  if (required) throw_invalid(key, "command " + inv_.command + " missing required key " + std::string(key));
  return nullptr;
}

void Args::throw_invalid(std::string_view key, const std::string& inner) const {
  throw CommandError("invalid args `" + std::string(key) + "` for command `" + inv_.command + "`: " + inner);
}

// Items leave without any secret the process holds.
class RedactingChannel : public Channel {
 public:
  explicit RedactingChannel(std::shared_ptr<Channel> inner) : inner_(std::move(inner)) {}
  void send(const Json& item) override {
    // Asked at each send, so a secret remembered after the channel was opened is still covered.
    // The copy is made only when there is something to redact, as the caller's item is const.
    if (!any_secret_remembered()) return inner_->send(item);
    Json copy = item;
    redact_remembered_secrets(copy);
    inner_->send(copy);
  }

 private:
  std::shared_ptr<Channel> inner_;
};

// Named events leave without any secret the process holds.
class RedactingEvents : public EventSink {
 public:
  explicit RedactingEvents(std::shared_ptr<EventSink> inner) : inner_(std::move(inner)) {}
  void emit(std::string_view event, const Json& payload) override {
    if (!any_secret_remembered()) return inner_->emit(event, payload);
    std::string name(event);
    redact_remembered_secrets(name);
    Json copy = payload;
    redact_remembered_secrets(copy);
    inner_->emit(name, copy);
  }

 private:
  std::shared_ptr<EventSink> inner_;
};

std::shared_ptr<Channel> Args::channel(std::string_view key) const {
  const Json* ref = lookup(key, true);
  std::shared_ptr<Channel> ch;
  // A missing opener and an opener that returns null end in the same error. The body gets only the
  // wrapped channel, so it cannot send past the redaction.
  if (inv_.open_channel) ch = inv_.open_channel(*ref);
  if (!ch) throw_invalid(key, "invalid type: " + json::describe(*ref) + ", expected a channel");
  return std::make_shared<RedactingChannel>(std::move(ch));
}

void run_command(const CommandDef& def, const Invocation& inv) {
  CallResult r;
  try {
    Args args(inv);
    r.value = def.body(args);
    r.ok = true;
  } catch (const std::exception& e) {
    r.ok = false;
    r.error = e.what();
  } catch (...) {
    r.ok = false;
    r.error = "Command " + def.name + " failed";
  }
  // No answer carries a secret the process holds, whatever a peer echoed.
  if (any_secret_remembered()) {
    redact_remembered_secrets(r.error);
    if (r.ok) redact_remembered_secrets(r.value);
  }
  // Called outside the try block and after redaction; without a callback the result is dropped.
  if (inv.resolve) inv.resolve(std::move(r));
}

bool dispatch_command(std::shared_ptr<Invocation> inv) {
  const CommandDef* def = CommandTable::instance().find(inv->command);
  if (!def) return false;
  // The cast keeps an invocation that is already wrapped from being wrapped again. This must
  // happen before the command starts, as its body may emit at once.
  if (inv->events && !dynamic_cast<RedactingEvents*>(inv->events.get())) {
    inv->events = std::make_shared<RedactingEvents>(std::move(inv->events));
  }
  if (def->completion == Completion::AtOnce) {
    run_command(*def, *inv);
  } else if (def->completion == Completion::Blocking) {
    // The task shares ownership of the invocation, but def is a bare pointer into the command
    // table, so that entry must stay in place until the task ends.
    Runtime::instance().spawn_blocking([def, inv] { run_command(*def, *inv); });
  } else {
    Runtime::instance().spawn([def, inv] { run_command(*def, *inv); });
  }
  return true;
}

std::string not_found_message(std::string_view name) { return "Command " + std::string(name) + " not found"; }

void invoke(std::shared_ptr<Invocation> inv) {
  // A false return means nothing was started and resolve was not called, so answering here cannot
  // answer twice.
  if (!dispatch_command(inv) && inv->resolve) {
    CallResult r;
    r.error = not_found_message(inv->command);
    inv->resolve(std::move(r));
  }
}

}  // namespace qv
