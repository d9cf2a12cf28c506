// A stand-in for the engine program, installed by tests as "llama-server" in
// an engine folder. It takes the engine's command line, writes the log lines
// the application reads, answers "/health" with 503 until it is ready and
// then 200, and serves "/v1/chat/completions" plainly and streamed, refusing
// requests without the launch's key. FAKE_ENGINE_MODE (comma-separated)
// chooses its behaviour:
//   ready_ms=N        ready N ms after start (default 300)
//   never_ready       never ready, log keeps growing
//   stall             never ready, log stops growing
//   vcache            exits 1 with the V-cache text when "--cache-type-v" is q8_0
//   exit=N            exits with status N right after its first log lines
//   offload=N/M       logs "offloaded N/M layers to GPU" (default none)
//   no_gpu            logs that no usable GPU was found
//   tool_parse_error=N  the first N chat requests fail with status 500 and
//                     the engine's text for a tool call it could not parse
//   die_mid_stream    a streamed reply sends its first piece, then the
//                     program exits (a crash in the middle of a reply)
// Every start appends its arguments as one line to "fake-starts.log" beside
// the program, and every request "path<TAB>Authorization<TAB>body" as one
// line to "fake-requests.log".
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::map<std::string, std::string> parse_mode() {
  std::map<std::string, std::string> m;
  const char* env = std::getenv("FAKE_ENGINE_MODE");
  std::stringstream ss(env ? env : "");
  std::string item;
  while (std::getline(ss, item, ',')) {
    auto eq = item.find('=');
    if (item.empty()) continue;
    m[item.substr(0, eq)] = eq == std::string::npos ? "" : item.substr(eq + 1);
  }
  return m;
}

std::string program_dir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, static_cast<std::size_t>(n));
  return p.substr(0, p.rfind('/'));
}

void say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    joined += (i > 1 ? " " : "") + a;
    if (a.rfind("--", 0) == 0) opt[a] = i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0 ? argv[i + 1] : "";
  }
  {
    std::ofstream starts(program_dir() + "/fake-starts.log", std::ios::app);
    starts << joined << "\n";
  }
  auto mode = parse_mode();
  std::string key;
  if (opt.count("--api-key-file")) {
    std::ifstream kf(opt["--api-key-file"]);
    std::getline(kf, key);
  }
  const int port = std::atoi(opt["--port"].c_str());
  say("main: fake llama-server starting on port " + std::to_string(port));
  say("load_tensors: loading model " + opt["--model"]);
  if (mode.count("vcache") && opt["--cache-type-v"] == "q8_0") {
    say("llama_init_from_model: V cache quantization requires flash_attn");
    return 1;
  }
  if (mode.count("exit")) return std::atoi(mode["exit"].c_str());
  if (mode.count("no_gpu")) say("warning: no usable GPU found, --gpu-layers option will be ignored");
  if (mode.count("offload")) say("load_tensors: offloaded " + mode["offload"] + " layers to GPU");
  say("llama_context: n_ctx         = " + opt["--ctx-size"]);
  std::string k = opt["--cache-type-k"], v = opt["--cache-type-v"];
  say("llama_kv_cache: size =  256.00 MiB (  8192 cells,  32 layers,  1/1 seqs), K (" + k + "):  128.00 MiB, V (" + v +
      "):  128.00 MiB");
  if (opt["--flash-attn"] == "auto")
    say("llama_context: Flash Attention was auto, set to enabled");
  else
    say("llama_context: flash_attn    = disabled");

  const bool never = mode.count("never_ready") || mode.count("stall");
  const bool die_mid_stream = mode.count("die_mid_stream") > 0;
  const int ready_ms = mode.count("ready_ms") ? std::atoi(mode["ready_ms"].c_str()) : 300;
  const auto t0 = std::chrono::steady_clock::now();
  std::atomic<bool> ready{false};

  httplib::Server srv;
  std::mutex log_mutex;
  auto record = [&](const httplib::Request& req) {
    std::string body = req.body;
    for (char& c : body) {
      if (c == '\n' || c == '\t') c = ' ';
    }
    std::lock_guard<std::mutex> g(log_mutex);
    std::ofstream(program_dir() + "/fake-requests.log", std::ios::app)
        << req.path << "\t" << req.get_header_value("Authorization") << "\t" << body << "\n";
  };
  std::atomic<int> parse_errors_left{mode.count("tool_parse_error") ? std::atoi(mode["tool_parse_error"].c_str()) : 0};
  auto authorised = [&](const httplib::Request& req) {
    return key.empty() || req.get_header_value("Authorization") == "Bearer " + key;
  };
  srv.Get("/health", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    if (!authorised(req)) {
      res.status = 401;
      res.set_content(R"({"error":{"code":401,"message":"Invalid API Key","type":"authentication_error"}})",
                      "application/json");
      return;
    }
    if (ready.load()) {
      res.set_content(R"({"status":"ok"})", "application/json");
    } else {
      res.status = 503;
      res.set_content(R"({"error":{"code":503,"message":"Loading model","type":"unavailable_error"}})",
                      "application/json");
    }
  });
  srv.Post("/v1/chat/completions", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    if (!authorised(req)) {
      res.status = 401;
      res.set_content(R"({"error":{"code":401,"message":"Invalid API Key","type":"authentication_error"}})",
                      "application/json");
      return;
    }
    if (!ready.load()) {
      res.status = 503;
      res.set_content(R"({"error":{"code":503,"message":"Loading model","type":"unavailable_error"}})",
                      "application/json");
      return;
    }
    if (parse_errors_left.fetch_sub(1) > 0) {
      res.status = 500;
      res.set_content(
          R"({"error":{"code":500,"message":"Failed to parse tool call arguments as JSON: [json.exception.parse_error.101] syntax error","type":"server_error"}})",
          "application/json");
      return;
    }
    bool stream =
        req.body.find("\"stream\":true") != std::string::npos || req.body.find("\"stream\": true") != std::string::npos;
    if (!stream) {
      res.set_content(
          R"({"choices":[{"index":0,"message":{"role":"assistant","content":"Hello from the local engine."},"finish_reason":"stop"}],"usage":{"prompt_tokens":12,"completion_tokens":6}})",
          "application/json");
      return;
    }
    res.set_chunked_content_provider("text/event-stream", [die_mid_stream](size_t, httplib::DataSink& sink) {
      for (const char* piece : {"Hello", " from the", " local engine."}) {
        std::string ev = std::string(R"(data: {"choices":[{"index":0,"delta":{"content":")") + piece +
                         R"("},"finish_reason":null}]})" + "\n\n";
        sink.write(ev.data(), ev.size());
        if (die_mid_stream) {
          // Let the piece reach the client before the connection dies with us.
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          std::_Exit(1);
        }
      }
      std::string last =
          "data: {\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}],\"usage\":{\"prompt_tokens\":12,"
          "\"completion_tokens\":6}}\n\ndata: [DONE]\n\n";
      sink.write(last.data(), last.size());
      sink.done();
      return true;
    });
  });

  std::thread life([&] {
    int n = 0;
    while (!ready.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (never) {
        if (!mode.count("stall")) say("load_tensors: still loading ... " + std::to_string(++n));
        continue;
      }
      if (std::chrono::steady_clock::now() - t0 >= std::chrono::milliseconds(ready_ms)) {
        say("main: server is listening on http://127.0.0.1:" + std::to_string(port));
        ready.store(true);
      }
    }
  });
  life.detach();
  if (!srv.listen("127.0.0.1", port)) {
    say("main: couldn't bind HTTP server socket, port: " + std::to_string(port));
    return 1;
  }
  return 0;
}
