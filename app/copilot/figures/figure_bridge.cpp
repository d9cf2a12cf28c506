/*
 * Carries a figure request from the blocked turn to the page and the page's reply back, matching
 * the two by a fresh id in one process-wide table of promises. The request registers its promise,
 * emits the event and waits on the future; a reply takes the promise out of the table and fulfils
 * it. Delivery and removal move the promise out under the lock and settle it after the lock is let
 * go, so a waking waiter does not meet a held lock.
 */
#include "app/copilot/figures/figure_bridge.hpp"

#include <future>
#include <memory>
#include <optional>
#include <unordered_map>

#include "app/dispatch/dispatcher.hpp"
#include "core/gating/gate_shape.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {

using PendingFigureRequests = std::unordered_map<std::string, std::promise<Json>>;

Guarded<PendingFigureRequests>& pending_table() {
  static Guarded<PendingFigureRequests> table;
  return table;
}

Guarded<FigureWaitTimes>& wait_times() {
  static Guarded<FigureWaitTimes> times;
  return times;
}

// Removes the request's entry however the wait ends, including when the turn
// abandons it by an exception, so no entry outlives its waiter.
class EntryGuard {
 public:
  explicit EntryGuard(const std::string& id) : id_(id) {}
  EntryGuard(const EntryGuard&) = delete;
  EntryGuard& operator=(const EntryGuard&) = delete;
  // Must not throw, which holds because the removal swallows PoisonError. After a delivered reply
  // the entry is already gone and this does nothing.
  ~EntryGuard() { remove_pending_figure_request(id_); }

 private:
  // A reference, so the id string must be declared before the guard and outlive it, as in
  // request_figure.
  const std::string& id_;
};

}  // namespace

FigureWaitTimes figure_wait_times() {
  return wait_times().with([](FigureWaitTimes& t) { return t; });
}

FigureWaitTimes set_figure_wait_times(FigureWaitTimes times) {
  return wait_times().with([&](FigureWaitTimes& t) { return std::exchange(t, times); });
}

// Whole seconds by truncation: 1500 ms reads as 1 s.
std::string figure_timeout_text(std::chrono::milliseconds wait) {
  return "Graph Builder did not answer within " +
         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait).count()) + " s";
}

FigureAnswer request_figure(EventSink* events, std::string_view kind, const Json& payload,
                            std::chrono::milliseconds wait) {
  const std::string id = uuid_text(new_uuid_v4());
  std::future<Json> answer;
  // The entry goes in before the event is sent, so even a reply that comes at once finds its
  // promise.
  try {
    pending_table().with([&](PendingFigureRequests& p) {
      std::promise<Json> promise;
      answer = promise.get_future();
      // A replaced entry's promise is destroyed here, which closes its waiter.
      p.insert_or_assign(id, std::move(promise));
    });
  } catch (const PoisonError& e) {
    return std::string(e.what());
  }
  EntryGuard guard(id);

  if (!events) return std::string("could not reach Graph Builder: no page is connected");
  try {
    events->emit(kFigureRequestEvent, Json{{"request_id", id}, {"kind", std::string(kind)}, {"payload", payload}});
  } catch (const std::exception& e) {
    return "could not reach Graph Builder: " + std::string(e.what());
  }

  if (answer.wait_for(wait) != std::future_status::ready) return figure_timeout_text(wait);
  try {
    // Throws broken_promise when the entry was removed or replaced before a reply.
    return answer.get();
  } catch (const std::future_error&) {
    return std::string("Graph Builder closed before answering");
  }
}

void remove_pending_figure_request(const std::string& request_id) {
  std::optional<std::promise<Json>> released;
  try {
    pending_table().with([&](PendingFigureRequests& p) {
      auto it = p.find(request_id);
      if (it == p.end()) return;
      released.emplace(std::move(it->second));
      p.erase(it);
    });
  } catch (const PoisonError&) {
    return;
  }
  // `released` is destroyed outside the lock: its waiter finds it broken.
}

void deliver_figure_reply(const std::string& request_id, Json reply) {
  std::optional<std::promise<Json>> sender;
  pending_table().with([&](PendingFigureRequests& p) {
    auto it = p.find(request_id);
    if (it == p.end()) return;
    sender.emplace(std::move(it->second));
    // Erasing before the value is set makes a second reply with the same id find nothing.
    p.erase(it);
  });
  if (!sender) return;
  try {
    sender->set_value(std::move(reply));
  } catch (const std::future_error&) {
    // Nobody waits any more; the answer is dropped.
  }
}

std::size_t pending_figure_request_count() {
  return pending_table().with([](PendingFigureRequests& p) { return p.size(); });
}

}  // namespace qv::ai
