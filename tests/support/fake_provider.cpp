/*
 * Runs an HTTP server on its own thread and answers POST /v1/messages from queues of scripted
 * steps. Each request is parsed into a FakeRequest, matched to a queue, recorded and checked
 * against the step it takes, and the step is then rendered as an error, a JSON message or an event
 * stream. Tests and the control routes fill the queues and read the record while the server runs,
 * so one mutex guards the key, queues, record and failures. A second mutex with a condition
 * variable serves only wait() and stop().
 */
#include "tests/support/fake_provider.hpp"

#include <httplib.h>

#include <strings.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qv::test {
namespace {

// The outer "type" is the fixed word "error"; the specific kind goes one level down, as in
// {"type":"error","error":{"type":"api_error","message":"..."}}.
std::string error_body(const std::string& type, const std::string& message) {
  Json e = Json::object();
  e["type"] = "error";
  Json inner = Json::object();
  inner["type"] = type;
  inner["message"] = message;
  e["error"] = std::move(inner);
  return e.dump();
}

// Accepts both forms of content, a plain string or an array of blocks. Text blocks are joined
// without a separator, so "ab" and "cd" give "abcd"; other blocks are skipped and any other shape
// gives "".
std::string block_text(const Json& content) {
  if (content.is_string()) return content.get<std::string>();
  std::string out;
  if (!content.is_array()) return out;
  for (const auto& b : content) {
    if (b.is_object() && b.value("type", "") == "text" && b.contains("text") && b["text"].is_string()) {
      out += b["text"].get<std::string>();
    }
  }
  return out;
}

// Searches backwards through messages and then through their blocks, so with several results in
// one message the last one wins. Messages whose content is a plain string cannot hold a result and
// are passed over.
std::string last_tool_result(const Json& body) {
  if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array()) return "";
  const Json& msgs = body["messages"];
  for (auto it = msgs.rbegin(); it != msgs.rend(); ++it) {
    if (!it->is_object() || !it->contains("content") || !(*it)["content"].is_array()) continue;
    const Json& blocks = (*it)["content"];
    for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
      if (b->is_object() && b->value("type", "") == "tool_result" && b->contains("content")) {
        return block_text((*b)["content"]);
      }
    }
  }
  return "";
}

// An explicit reason wins even when it disagrees with the tool calls, which lets a script play a
// reply cut short.
std::string stop_reason_of(const FakeStep& s) {
  if (s.stop_reason) return *s.stop_reason;
  return s.tool_calls.empty() ? "end_turn" : "tool_use";
}

// Text comes before the calls, and empty text adds no block, so a step with calls alone yields
// only "tool_use" blocks.
Json content_blocks(const FakeStep& s) {
  Json content = Json::array();
  if (!s.text.empty()) content.push_back(Json::object({{"type", "text"}, {"text", s.text}}));
  for (const auto& c : s.tool_calls) {
    content.push_back(Json::object({{"type", "tool_use"}, {"id", c.id}, {"name", c.name}, {"input", c.input}}));
  }
  return content;
}

// Null stands for "no usage" and is removed again by fake_message_body().
Json usage_json(const FakeStep& s) {
  if (!s.usage) return nullptr;
  return Json::object({{"input_tokens", s.usage->first}, {"output_tokens", s.usage->second}});
}

// The blank line ends the event. The data fits one "data:" line because dump() without an indent
// escapes line breaks inside strings.
std::string sse(const std::string& event, const Json& data) {
  return "event: " + event + "\ndata: " + data.dump() + "\n\n";
}

// Builds the events in protocol order: message_start, then start, delta and stop for each block,
// then message_delta and message_stop.
std::vector<std::string> stream_pieces(const FakeStep& s) {
  std::vector<std::string> out;
  // Input tokens are reported here and output tokens at the end: with the default usage of 10 and
  // 5, message_start says 10 and 0 and message_delta says 5. A step without usage streams zeros,
  // whereas the plain body leaves the field out.
  Json start_usage = Json::object({{"input_tokens", s.usage ? s.usage->first : 0}, {"output_tokens", 0}});
  out.push_back(sse("message_start", Json::object({{"type", "message_start"},
                                                   {"message", Json::object({{"id", "msg_fake"},
                                                                             {"type", "message"},
                                                                             {"role", "assistant"},
                                                                             {"model", "fake"},
                                                                             {"content", Json::array()},
                                                                             {"stop_reason", nullptr},
                                                                             {"usage", start_usage}})}})));
  // One counter numbers text and calls together: with text, the first call is block 1; without it,
  // block 0.
  std::size_t index = 0;
  if (!s.text.empty()) {
    out.push_back(
        sse("content_block_start", Json::object({{"type", "content_block_start"},
                                                 {"index", index},
                                                 {"content_block", Json::object({{"type", "text"}, {"text", ""}})}})));
    out.push_back(sse("content_block_delta",
                      Json::object({{"type", "content_block_delta"},
                                    {"index", index},
                                    {"delta", Json::object({{"type", "text_delta"}, {"text", s.text}})}})));
    out.push_back(sse("content_block_stop", Json::object({{"type", "content_block_stop"}, {"index", index}})));
    ++index;
  }
  for (const auto& c : s.tool_calls) {
    out.push_back(
        sse("content_block_start",
            Json::object(
                {{"type", "content_block_start"},
                 {"index", index},
                 {"content_block",
                  Json::object({{"type", "tool_use"}, {"id", c.id}, {"name", c.name}, {"input", Json::object()}})}})));
    // The block opened with an empty input; the real arguments follow as JSON text inside a
    // string, here in a single fragment, so {"n":1} travels as "{\"n\":1}".
    out.push_back(
        sse("content_block_delta",
            Json::object({{"type", "content_block_delta"},
                          {"index", index},
                          {"delta", Json::object({{"type", "input_json_delta"}, {"partial_json", c.input.dump()}})}})));
    out.push_back(sse("content_block_stop", Json::object({{"type", "content_block_stop"}, {"index", index}})));
    ++index;
  }
  // The stop reason is known to the client only from this event, since message_start carried null.
  out.push_back(
      sse("message_delta",
          Json::object({{"type", "message_delta"},
                        {"delta", Json::object({{"stop_reason", stop_reason_of(s)}, {"stop_sequence", nullptr}})},
                        {"usage", Json::object({{"output_tokens", s.usage ? s.usage->second : 0}})}})));
  out.push_back(sse("message_stop", Json::object({{"type", "message_stop"}})));
  return out;
}

// The first failed check of a step, or "".
std::string check_step(const FakeStep& s, const FakeRequest& r) {
  // Checks run in a fixed order and stop at the first failure, so one request adds at most one
  // reason to the failures.
  std::string system = r.system();
  for (const auto& want : s.system_contains) {
    if (system.find(want) == std::string::npos) return "system text lacks \"" + want + "\"";
  }
  // The comparison is exact and ordered: offering "b,a" fails where "a,b" is wanted. An empty list
  // demands that no tools are offered, while an unset one skips the check.
  if (s.tools) {
    auto got = r.tool_names();
    if (got != *s.tools) {
      std::string names;
      for (const auto& n : got) names += (names.empty() ? "" : ",") + n;
      return "tools offered were [" + names + "]";
    }
  }
  if (s.last_tool_result_contains) {
    std::string last = last_tool_result(r.json);
    if (last.find(*s.last_tool_result_contains) == std::string::npos) {
      return "last tool result lacks \"" + *s.last_tool_result_contains + "\"";
    }
  }
  return "";
}

}  // namespace

FakeStep FakeStep::reply(std::string text) {
  FakeStep s;
  s.text = std::move(text);
  return s;
}

// The status selects the error body in answer(); with 200 the type and message would go unused.
FakeStep FakeStep::error(int status, std::string type, std::string message) {
  FakeStep s;
  s.status = status;
  s.error_type = std::move(type);
  s.error_message = std::move(message);
  return s;
}

// Keys that are absent keep the defaults of FakeStep, and a value that is not an object gives a
// plain default step.
FakeStep FakeStep::read(const Json& v) {
  FakeStep s;
  if (!v.is_object()) return s;
  if (auto it = v.find("expect"); it != v.end() && it->is_object()) {
    const Json& e = *it;
    if (e.contains("system_contains")) {
      for (const auto& t : e["system_contains"]) s.system_contains.push_back(t.get<std::string>());
    }
    if (e.contains("tools")) {
      // Set before the loop so that "tools": [] becomes an empty list, which is checked, and not
      // an unset one, which is ignored.
      s.tools.emplace();
      for (const auto& t : e["tools"]) s.tools->push_back(t.get<std::string>());
    }
    if (e.contains("last_tool_result_contains")) {
      s.last_tool_result_contains = e["last_tool_result_contains"].get<std::string>();
    }
  }
  s.text = v.value("text", "");
  if (auto it = v.find("tool_calls"); it != v.end() && it->is_array()) {
    for (const auto& c : *it) {
      s.tool_calls.push_back(
          {c.value("id", ""), c.value("name", ""), c.contains("input") ? c["input"] : Json::object()});
    }
  }
  if (auto it = v.find("stop_reason"); it != v.end() && it->is_string()) s.stop_reason = it->get<std::string>();
  // Three cases: a missing key keeps the default 10 and 5, null removes the usage, and an object
  // counts absent fields as 0, so {"input_tokens": 7} gives 7 and 0.
  if (auto it = v.find("usage"); it != v.end()) {
    if (it->is_null()) {
      s.usage.reset();
    } else {
      s.usage = {it->value("input_tokens", std::uint64_t{0}), it->value("output_tokens", std::uint64_t{0})};
    }
  }
  s.status = v.value("status", 200);
  // The current value is the fallback, which keeps the default declared in FakeStep.
  s.error_type = v.value("error_type", s.error_type);
  s.error_message = v.value("error_message", s.error_message);
  s.delay_ms = v.value("delay_ms", 0);
  if (auto it = v.find("raw_body"); it != v.end() && it->is_string()) s.raw_body = it->get<std::string>();
  return s;
}

std::string FakeRequest::system() const {
  if (!json.is_object() || !json.contains("system")) return "";
  return block_text(json["system"]);
}

// Order is kept because check_step() compares it; a tool without a name still takes its place as
// "".
std::vector<std::string> FakeRequest::tool_names() const {
  std::vector<std::string> out;
  if (!json.is_object() || !json.contains("tools") || !json["tools"].is_array()) return out;
  for (const auto& t : json["tools"]) out.push_back(t.value("name", ""));
  return out;
}

// Stops at the newest user message that has content. If that holds only tool results the answer is
// "", and earlier messages are not tried.
std::string FakeRequest::last_user_text() const {
  if (!json.is_object() || !json.contains("messages") || !json["messages"].is_array()) return "";
  const Json& msgs = json["messages"];
  for (auto it = msgs.rbegin(); it != msgs.rend(); ++it) {
    if (it->is_object() && it->value("role", "") == "user" && it->contains("content"))
      return block_text((*it)["content"]);
  }
  return "";
}

std::string fake_message_body(const FakeStep& s) {
  Json body = Json::object();
  body["id"] = "msg_fake";
  body["type"] = "message";
  body["role"] = "assistant";
  body["model"] = "fake";
  body["content"] = content_blocks(s);
  body["stop_reason"] = stop_reason_of(s);
  body["stop_sequence"] = nullptr;
  body["usage"] = usage_json(s);
  // A step without usage must send no "usage" key at all, rather than a null one.
  if (body["usage"].is_null()) body.erase("usage");
  return body.dump();
}

// `mutex` guards the key, both queues, the record and the failures; `wait_mutex` guards `stopped`
// alone. The port is written before the thread starts and only read afterwards.
struct FakeProvider::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::string api_key;
  std::deque<FakeStep> steps, classifier;
  std::vector<FakeRequest> recorded;
  std::vector<std::string> failures;
  std::mutex wait_mutex;
  std::condition_variable stopped_cv;
  bool stopped = false;

  // Decides everything about the script under the lock, then writes the response from local copies
  // after releasing it.
  void answer(const httplib::Request& req, httplib::Response& res) {
    FakeRequest r;
    r.method = req.method;
    r.target = req.target;
    r.api_key = req.get_header_value("x-api-key");
    r.body = req.body;
    try {
      r.json = parse_json(req.body);
    } catch (const std::exception&) {
      // A body that is not JSON is still recorded, and takes its step from the main queue.
      r.json = nullptr;
    }
    const bool has_tools =
        r.json.is_object() && r.json.contains("tools") && r.json["tools"].is_array() && !r.json["tools"].empty();
    // Both signs are needed: a limit of 512 with a tool offered goes to the main queue, as does a
    // request without tools and a limit of 1024. An empty tools array counts as no tools.
    r.classifier = r.json.is_object() && !has_tools && r.json.value("max_tokens", 0) == 512;
    const bool stream = r.json.is_object() && r.json.value("stream", false);

    std::optional<FakeStep> step;
    std::string failure;
    {
      // Taking the step, recording and checking share one lock, so simultaneous requests get
      // different steps and the record follows the order in which steps were taken.
      std::lock_guard<std::mutex> g(mutex);
      // A wrong key uses up no step and adds no failure, so the next request with the right key
      // still gets the step meant for it.
      if (r.api_key != api_key) {
        failure = "authentication";
      } else {
        auto& queue = r.classifier ? classifier : steps;
        if (!queue.empty()) {
          step = std::move(queue.front());
          queue.pop_front();
        }
      }
      // Recorded ahead of the checks, so refused requests appear in the record too.
      recorded.push_back(r);
      if (failure.empty() && !step)
        failures.push_back("no scripted step left for " + std::string(r.classifier ? "a classifier" : "a") +
                           " request");
      // The step has already left its queue, so after a failed check a repeated request meets the
      // following step.
      if (step) {
        std::string why = check_step(*step, r);
        if (!why.empty()) {
          failures.push_back(why);
          failure = why;
        }
      }
    }
    if (failure == "authentication") {
      res.status = 401;
      res.set_content(error_body("authentication_error", "invalid x-api-key"), "application/json");
      return;
    }
    if (!step) {
      res.status = 500;
      res.set_content(error_body("api_error", "the fake provider has no scripted step left"), "application/json");
      return;
    }
    if (!failure.empty()) {
      res.status = 400;
      res.set_content(error_body("invalid_request_error", "fake provider check failed: " + failure),
                      "application/json");
      return;
    }
    // Sleeps without the lock, so a slow step does not hold up other requests or a test reading
    // the record.
    if (step->delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step->delay_ms));
    res.status = step->status;
    // A raw body outranks both the error and the stream form but keeps the step's status, so a
    // script can send malformed JSON with status 200.
    if (step->raw_body) {
      res.set_content(*step->raw_body, "application/json");
    } else if (step->status != 200) {
      res.set_content(error_body(step->error_type, step->error_message), "application/json");
    } else if (stream) {
      // The events are joined and handed over as one body, so the client gets the stream's format
      // but no pauses between events.
      std::string all;
      for (const auto& p : stream_pieces(*step)) all += p;
      res.set_content(all, "text/event-stream");
    } else {
      res.set_content(fake_message_body(*step), "application/json");
    }
  }
};

// Routes are registered before listening begins. Binding comes before the thread so that the port
// is known at once, and the constructor returns only when the server runs, so a test may connect
// straight away.
FakeProvider::FakeProvider(std::string api_key) : impl_(std::make_unique<Impl>()) {
  impl_->api_key = std::move(api_key);
  auto* impl = impl_.get();
  impl->server.Post("/v1/messages", [impl](const httplib::Request& q, httplib::Response& s) { impl->answer(q, s); });
  impl->server.Post("/__fake/script", [this](const httplib::Request& q, httplib::Response& s) {
    try {
      load_script(parse_json(q.body));
      s.set_content("{}", "application/json");
    } catch (const std::exception& e) {
      // A script that cannot be read is reported to the caller, and the script in force stays as
      // it was.
      s.status = 400;
      s.set_content(error_body("invalid_request_error", e.what()), "application/json");
    }
  });
  impl->server.Get("/__fake/requests", [this](const httplib::Request&, httplib::Response& s) {
    s.set_content(requests_json().dump(), "application/json");
  });
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The thread must end before the members go, because the handlers use both `impl` and `this`.
FakeProvider::~FakeProvider() {
  stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FakeProvider::origin() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }
int FakeProvider::port() const { return impl_->port; }

void FakeProvider::push(FakeStep step) {
  std::lock_guard<std::mutex> g(impl_->mutex);
  impl_->steps.push_back(std::move(step));
}

void FakeProvider::push_classifier(FakeStep step) {
  std::lock_guard<std::mutex> g(impl_->mutex);
  impl_->classifier.push_back(std::move(step));
}

// Reads all steps into local queues first, so a bad step throws before anything is replaced. A
// missing "steps" or "classifier" leaves that queue empty, but a missing "api_key" keeps the
// current key.
void FakeProvider::load_script(const Json& script) {
  std::deque<FakeStep> steps, classifier;
  if (script.contains("steps")) {
    for (const auto& s : script["steps"]) steps.push_back(FakeStep::read(s));
  }
  if (script.contains("classifier")) {
    for (const auto& s : script["classifier"]) classifier.push_back(FakeStep::read(s));
  }
  std::lock_guard<std::mutex> g(impl_->mutex);
  // Comes before the queues are replaced, so a key of the wrong type also leaves the old script
  // whole.
  if (script.contains("api_key")) impl_->api_key = script["api_key"].get<std::string>();
  impl_->steps = std::move(steps);
  impl_->classifier = std::move(classifier);
  impl_->recorded.clear();
  impl_->failures.clear();
}

// Returns a copy made under the lock, so the caller can walk it while new requests arrive.
std::vector<FakeRequest> FakeProvider::requests() const {
  std::lock_guard<std::mutex> g(impl_->mutex);
  return impl_->recorded;
}

std::vector<std::string> FakeProvider::failures() const {
  std::lock_guard<std::mutex> g(impl_->mutex);
  return impl_->failures;
}

// Takes requests and failures under one lock, so the two lists belong to the same moment. "body"
// is null for a request that was not JSON.
Json FakeProvider::requests_json() const {
  std::lock_guard<std::mutex> g(impl_->mutex);
  Json out = Json::object();
  Json reqs = Json::array();
  for (const auto& r : impl_->recorded) {
    reqs.push_back(Json::object({{"target", r.target},
                                 {"classifier", r.classifier},
                                 {"system", r.system()},
                                 {"last_user_text", r.last_user_text()},
                                 {"body", r.json}}));
  }
  out["requests"] = std::move(reqs);
  Json fails = Json::array();
  for (const auto& f : impl_->failures) fails.push_back(f);
  out["failures"] = std::move(fails);
  return out;
}

void FakeProvider::wait() {
  std::unique_lock<std::mutex> g(impl_->wait_mutex);
  // The condition covers spurious wakeups and a stop() that came first; the flag is never cleared,
  // so later calls return at once.
  impl_->stopped_cv.wait(g, [&] { return impl_->stopped; });
}

// Ends the listening loop but does not join the thread; the destructor does that after calling
// this again.
void FakeProvider::stop() {
  impl_->server.stop();
  {
    // Setting the flag under the mutex keeps wait() from missing the signal between testing the
    // flag and going to sleep.
    std::lock_guard<std::mutex> g(impl_->wait_mutex);
    impl_->stopped = true;
  }
  impl_->stopped_cv.notify_all();
}

}  // namespace qv::test
