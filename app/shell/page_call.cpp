#include "app/shell/page_call.hpp"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "app/dispatch/runtime.hpp"

namespace qv::shell {

namespace {

// Items sent per channel of one call, in the order the channels opened.
struct SentCounts {
  std::mutex m;
  std::vector<std::pair<long long, std::shared_ptr<std::atomic<long long>>>> list;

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

void run_parsed(std::weak_ptr<ShellHost> weak_host, const CallOrigin& origin, std::shared_ptr<Invocation> inv) {
  auto host = weak_host.lock();
  if (!host) return;
  handle_call(*host, origin, std::move(inv));
}

}  // namespace

void start_page_call(std::weak_ptr<ShellHost> host, CallOrigin origin, std::string command, std::string body,
                     PageCallTransport transport) {
  auto t = std::make_shared<PageCallTransport>(std::move(transport));
  auto work = [host = std::move(host), origin = std::move(origin), command = std::move(command),
               body = std::move(body), t]() mutable {
    auto inv = std::make_shared<Invocation>();
    inv->command = std::move(command);
    try {
      inv->payload = body.empty() ? Json::object() : parse_json(body);
    } catch (const std::exception& e) {
      PageAnswer a{true, dump_json(Json{{"error", std::string("arguments are not JSON: ") + e.what()}})};
      post_to_main([t, a = std::move(a)]() mutable { t->answer(std::move(a)); });
      return;
    }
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
        sent->list.emplace_back(id, count);
      }
      return std::make_shared<PageChannel>(id, t->deliver_item, count);
    };
    inv->events = t->events;
    inv->resolve = [t, sent](CallResult r) {
      Json answer = Json::object();
      if (r.ok) answer["ok"] = std::move(r.value);
      else answer["error"] = r.error;
      sent->add_to(answer);
      PageAnswer a{false, dump_json(answer)};
      post_to_main([t, a = std::move(a)]() mutable { t->answer(std::move(a)); });
    };
    post_to_main([host, origin, inv] { run_parsed(host, origin, inv); });
  };
  Runtime::instance().spawn_blocking(std::move(work));
}

}  // namespace qv::shell
