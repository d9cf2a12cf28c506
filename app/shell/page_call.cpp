/*
 * Carries one command call from a page through to its answer. The body is parsed on a blocking
 * worker, the parsed call is posted to the main thread for routing, and the resolver encodes the
 * result and posts the answer back to the main thread. Channel items go out separately through the
 * transport's deliver_item, so the answer also carries the number sent on each channel. The
 * transport and the counts are shared by the callbacks, which keep them alive for as long as they
 * are needed.
 */
#include "app/shell/page_call.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "app/dispatch/packed_reply.hpp"
#include "app/dispatch/runtime.hpp"
#include "core/log_line.hpp"

namespace qv::shell {

namespace {

// Items sent per channel of one call, in the order the channels opened.
struct SentCounts {
  // Guards the list only; the counters are atomic, so a channel can count an item without taking
  // the lock.
  std::mutex m;
  std::vector<std::pair<long long, std::shared_ptr<std::atomic<long long>>>> list;

  // Ids become text because JSON keys are strings: three items on channel 7 give "sent": {"7": 3}.
  // Nothing is added when no channel was opened.
  void add_to(Json& answer) {
    std::lock_guard<std::mutex> g(m);
    if (list.empty()) return;
    Json sent = Json::object();
    for (auto& [id, c] : list) sent[std::to_string(id)] = c->load();
    answer["sent"] = std::move(sent);
  }
};

class PageChannel : public Channel {
 public:
  PageChannel(long long id, std::function<void(std::string)> deliver, std::shared_ptr<std::atomic<long long>> count)
      : id_(id), deliver_(std::move(deliver)), count_(std::move(count)) {}
  void send(const Json& item) override {
    // Counted before delivery, so an item already handed over is in the total.
    ++*count_;
    Json m = Json::object();
    m["channel"] = id_;
    m["item"] = item;
    if (deliver_) deliver_(dump_json(m));
  }

 private:
  long long id_;
  std::function<void(std::string)> deliver_;
  std::shared_ptr<std::atomic<long long>> count_;
};

bool timings_wanted() {
  // The environment is read once; unset, empty and "0" all mean off.
  static const bool on = [] {
    const char* v = std::getenv("QUARIVENT_COMMAND_TIMINGS");
    return v && *v && std::string_view(v) != "0";
  }();
  return on;
}

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

void run_parsed(std::weak_ptr<ShellHost> weak_host, const CallOrigin& origin, std::shared_ptr<Invocation> inv) {
  // The host is held weakly while the call waits; if it has gone by now, the call ends here
  // without being routed.
  auto host = weak_host.lock();
  if (!host) return;
  route_page_call(*host, origin, std::move(inv));
}

}  // namespace

std::string PageAnswer::content_type() const { return packed ? std::string(kPackedContentType) : "application/json"; }

bool wants_packed_reply(std::string_view query) {
  // For "x=1&packed" the first part ends at 3 and the second runs from 4 to 10 and matches.
  // "packed=0" does not match.
  for (std::size_t start = 0; start <= query.size();) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view part = query.substr(start, end - start);
    if (part == "packed" || part == "packed=1") return true;
    start = end + 1;
  }
  return false;
}

void start_page_call(std::weak_ptr<ShellHost> host, CallOrigin origin, std::string command, std::string body,
                     PageCallTransport transport) {
  auto t = std::make_shared<PageCallTransport>(std::move(transport));
  const auto started = std::chrono::steady_clock::now();
  auto work = [host = std::move(host), origin = std::move(origin), command = std::move(command), body = std::move(body),
               t, started]() mutable {
    auto inv = std::make_shared<Invocation>();
    inv->command = std::move(command);
    const std::size_t body_bytes = body.size();
    try {
      // A key repeated at the top keeps its last value; records refuse theirs.
      inv->payload = body.empty() ? Json::object() : parse_json(body, DuplicateKeys::mark);
    } catch (const std::exception& e) {
      PageAnswer a{true, false, dump_json(Json{{"error", std::string("arguments are not JSON: ") + e.what()}})};
      // A body that does not parse never reaches the host; its error goes back by the same route
      // as a result.
      post_to_main([t, a = std::move(a)]() mutable { t->answer(std::move(a)); });
      return;
    }
    // Swapping with an empty string gives the memory back, which clear() need not do; the size was
    // saved above for the timing line.
    std::string().swap(body);  // the text is not needed once parsed
    auto sent = std::make_shared<SentCounts>();
    inv->open_channel = [t, sent](const Json& ref) -> std::shared_ptr<Channel> {
      if (!ref.is_object() || !ref.contains("__channel__") || !ref["__channel__"].is_number_integer()) {
        return nullptr;
      }
      const long long id = ref["__channel__"].get<long long>();
      auto count = std::make_shared<std::atomic<long long>>(0);
      {
        std::lock_guard<std::mutex> g(sent->m);
        // Registered on opening, so a channel that sends nothing is still reported, with 0.
        sent->list.emplace_back(id, count);
      }
      return std::make_shared<PageChannel>(id, t->deliver_item, count);
    };
    inv->events = t->events;
    const double parse_ms = ms_since(started);
    const auto parsed = std::chrono::steady_clock::now();
    // Copies the name and leaves inv out: inv owns this function, and capturing it would make a
    // cycle that keeps both alive.
    inv->resolve = [t, sent, started, parsed, parse_ms, body_bytes, name = inv->command](CallResult r) {
      // Includes the wait for the main thread, as parse_ms includes the wait for a worker.
      const double run_ms = ms_since(parsed);
      const auto ran = std::chrono::steady_clock::now();
      Json answer = Json::object();
      if (r.ok)
        answer["ok"] = std::move(r.value);
      else
        answer["error"] = r.error;
      sent->add_to(answer);
      PageAnswer a;
      if (t->packed_reply) {
        // When the packer returns nothing, the answer falls back to JSON text.
        if (auto packed = pack_reply(answer)) {
          a.packed = true;
          a.body = std::move(*packed);
        }
      }
      if (!a.packed) a.body = dump_json(answer);
      if (timings_wanted()) {
        char line[256];
        std::snprintf(line, sizeof line,
                      " total_ms=%.2f parse_ms=%.2f run_ms=%.2f encode_ms=%.2f bytes=%zu args_bytes=%zu packed=%d",
                      ms_since(started), parse_ms, run_ms, ms_since(ran), a.body.size(), body_bytes, a.packed ? 1 : 0);
        log_line("[quarivent-timing] " + name + line);
      }
      post_to_main([t, a = std::move(a)]() mutable { t->answer(std::move(a)); });
    };
    post_to_main([host, origin, inv] { run_parsed(host, origin, inv); });
  };
  Runtime::instance().spawn_blocking(std::move(work));
}

}  // namespace qv::shell
