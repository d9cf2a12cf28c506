// A stand-in for the Ollama program, installed by tests as "ollama" on PATH.
// "ollama serve" listens where OLLAMA_HOST says ("127.0.0.1:PORT") and
// answers GET /api/tags, POST /api/show, POST /api/pull (plain and streamed)
// and POST /v1/chat/completions the way the real server does. Settings:
//   FAKE_OLLAMA_MODELS      JSON list of {"name", "capabilities"} (the
//                           capabilities may be absent or null)
//   FAKE_OLLAMA_DELAY_MS    wait before listening
//   FAKE_OLLAMA_PULL_STATUS status of every pull (200 by default); another
//                           status answers the text "pull refused"
//   FAKE_OLLAMA_STATE       folder for "serve.pid" and "requests.log"
//                           ("METHOD PATH BODY" per line)
// It ends on its own after FAKE_OLLAMA_LIFETIME_MS (60 s by default), so a
// test that dies never leaves it running for long.
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

long env_long(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  return std::strtol(v, nullptr, 10);
}

std::string env_text(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

struct State {
  std::mutex m;
  json models = json::array();
  std::string dir;

  void log(const httplib::Request& req) {
    if (dir.empty()) return;
    std::lock_guard<std::mutex> g(m);
    std::string body = req.body;
    for (char& c : body) {
      if (c == '\n') c = ' ';
    }
    std::ofstream(dir + "/requests.log", std::ios::app) << req.method << " " << req.path << " " << body << "\n";
  }
};

int serve() {
  State st;
  st.dir = env_text("FAKE_OLLAMA_STATE");
  std::string models = env_text("FAKE_OLLAMA_MODELS");
  if (!models.empty()) st.models = json::parse(models);
  std::string host = env_text("OLLAMA_HOST");
  auto colon = host.rfind(':');
  if (colon == std::string::npos) {
    std::fprintf(stderr, "OLLAMA_HOST must be HOST:PORT\n");
    return 2;
  }
  std::string addr = host.substr(0, colon);
  int port = std::atoi(host.c_str() + colon + 1);
  if (!st.dir.empty()) std::ofstream(st.dir + "/serve.pid") << ::getpid() << "\n";
  std::this_thread::sleep_for(std::chrono::milliseconds(env_long("FAKE_OLLAMA_DELAY_MS", 0)));

  httplib::Server server;
  server.Get("/api/tags", [&](const httplib::Request& req, httplib::Response& res) {
    st.log(req);
    json list = json::array();
    std::lock_guard<std::mutex> g(st.m);
    for (const auto& m : st.models) list.push_back({{"name", m["name"]}, {"model", m["name"]}, {"size", 1}});
    res.set_content(json{{"models", list}}.dump(), "application/json");
  });
  server.Post("/api/show", [&](const httplib::Request& req, httplib::Response& res) {
    st.log(req);
    std::string name = json::parse(req.body, nullptr, false).value("model", "");
    std::lock_guard<std::mutex> g(st.m);
    for (const auto& m : st.models) {
      if (m["name"] != name) continue;
      json reply = {{"modelfile", ""}, {"details", {{"format", "gguf"}}}};
      if (m.contains("capabilities")) reply["capabilities"] = m["capabilities"];
      res.set_content(reply.dump(), "application/json");
      return;
    }
    res.status = 404;
    res.set_content(json{{"error", "model '" + name + "' not found"}}.dump(), "application/json");
  });
  server.Post("/api/pull", [&](const httplib::Request& req, httplib::Response& res) {
    st.log(req);
    long status = env_long("FAKE_OLLAMA_PULL_STATUS", 200);
    if (status != 200) {
      res.status = static_cast<int>(status);
      res.set_content("pull refused", "text/plain");
      return;
    }
    json body = json::parse(req.body, nullptr, false);
    std::string name = body.is_object() ? body.value("name", body.value("model", "")) : "";
    {
      std::lock_guard<std::mutex> g(st.m);
      st.models.push_back({{"name", name}, {"capabilities", {"completion"}}});
    }
    bool stream = !body.is_object() || body.value("stream", true);
    if (stream) {
      res.set_content("{\"status\":\"pulling manifest\"}\n{\"status\":\"success\"}\n", "application/x-ndjson");
    } else {
      res.set_content("{\"status\":\"success\"}", "application/json");
    }
  });
  server.Post("/v1/chat/completions", [&](const httplib::Request& req, httplib::Response& res) {
    st.log(req);
    json reply = {{"id", "chatcmpl-1"},
                  {"object", "chat.completion"},
                  {"choices",
                   {{{"index", 0},
                     {"message", {{"role", "assistant"}, {"content", "hello from the fake server"}}},
                     {"finish_reason", "stop"}}}}};
    res.set_content(reply.dump(), "application/json");
  });
  std::thread([&server] {
    std::this_thread::sleep_for(std::chrono::milliseconds(env_long("FAKE_OLLAMA_LIFETIME_MS", 60'000)));
    server.stop();
  }).detach();
  return server.listen(addr, port) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "serve") return serve();
  if (argc >= 2 && std::string(argv[1]) == "--version") {
    std::printf("ollama version is 0.0.0-fake\n");
    return 0;
  }
  std::fprintf(stderr, "fake ollama: only \"serve\" and \"--version\"\n");
  return 2;
}
