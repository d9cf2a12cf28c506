#include "app/local_engine/engine_process.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

#include "app/local_engine/chat_templates.hpp"
#include "app/local_engine/engine_manager.hpp"
#include "app/local_engine/engine_status.hpp"
#include "app/net/http_client.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/gguf_writer.hpp"

namespace {

namespace fs = std::filesystem;
using qv::test::EngineFolder;

// A CPU plan as the launch plan gives it for a small model.
qv::EngineLaunchPlan cpu_plan() {
  // The other fields keep their defaults, which the start test below sees as 0 GPU layers, f16 for
  // both caches and flash attention on auto.
  qv::EngineLaunchPlan p;
  p.ctx_size = 16384;
  return p;
}

// Puts a record in the shared slot without starting anything. The status and stop calls find the
// engine through that slot, while the returned handle lets a test look at the same record even
// after the slot has moved on. The port is only the first one to try; a start may store a higher
// one.
qv::EngineHandle make_record(const EngineFolder& f, qv::EngineLaunchPlan plan, std::uint16_t port) {
  auto e = std::make_shared<qv::LocalEngineProcess>(plan);
  e->model_path = f.model().string();
  e->engine_dir = f.bin();
  e->variant = qv::read_variant_marker(f.bin());
  e->initial_gpu_layers = plan.gpu_layers;
  e->initial_ctx_size = plan.ctx_size;
  e->port.store(port);
  auto& slot = qv::local_engine_slot();
  // The slot is shared with the threads that start engines and ask for status, so it changes only
  // under its mutex.
  std::lock_guard<std::mutex> g(slot.mutex);
  slot.current = e;
  return e;
}

// Occupies one loopback TCP port for as long as the object lives, so that the engine's search for
// a port finds it taken.
class Listener {
 public:
  explicit Listener(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // listen runs only if bind succeeded, so ok() means that the port is really held by this
    // object.
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 1) == 0;
  }
  ~Listener() { ::close(fd_); }
  bool ok() const { return ok_; }

 private:
  int fd_;
  bool ok_ = false;
};

TEST(EngineCommandLine, OptionsInOrder) {
  qv::EngineLaunchPlan p;
  p.gpu_layers = -1;
  p.ctx_size = 8192;
  // Only the K cache is quantized, so the two cache types must differ: q8_0 for K and f16 for V.
  p.quantize_k_cache = true;
  std::vector<std::string> want{
      "--model",        "/m.gguf", "--port",         "8787", "--ctx-size",   "8192", "--n-gpu-layers",    "-1",
      "--cache-type-k", "q8_0",    "--cache-type-v", "f16",  "--flash-attn", "auto", "--ctx-checkpoints", "0",
      "--jinja"};
  EXPECT_EQ(qv::engine_command_line("/m.gguf", 8787, p), want);
  p.n_cpu_moe = 3;
  p.ubatch_size = 128;
  p.flash_attn_auto = false;
  auto got = qv::engine_command_line("/m.gguf", 8787, p);
  // The last eight arguments are enough to show that the optional flags go between
  // --ctx-checkpoints and --jinja, and that flash attention now says off.
  std::vector<std::string> tail(got.end() - 8, got.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"off", "--ctx-checkpoints", "0", "--n-cpu-moe", "3", "--ubatch-size", "128",
                                            "--jinja"}));
}

TEST(EngineProcess, StartsOnceForConcurrentRequestsAndProtectsItWithAKey) {
  EngineFolder f;
  // The 600 ms before the engine is ready leave time to see the starting state and to send the
  // second request into the same wait.
  f.mode("ready_ms=600");
  auto e = make_record(f, cpu_plan(), f.first_port());
  auto a = std::async(std::launch::async, [&] { return qv::start_engine_for_request(e); });
  // While the first waits for the engine, the status says so.
  bool saw_starting = false;
  // Polls for at most 40 × 25 ms = 1 s and ends at the first "starting", so the second request
  // normally joins while the first still waits.
  for (int i = 0; i < 40 && !saw_starting; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    saw_starting = qv::llama_server_runtime_status()["verdict"] == "starting";
  }
  auto b = std::async(std::launch::async, [&] { return qv::start_engine_for_request(e); });
  EXPECT_EQ(a.get(), std::nullopt);
  EXPECT_EQ(b.get(), std::nullopt);
  EXPECT_TRUE(saw_starting);
  // ASSERT, because the next steps index the first recorded start.
  ASSERT_EQ(f.starts().size(), 1u) << "two requests, one child";
  EXPECT_EQ(qv::test::engine_pids_in(f.bin()).size(), 1u);

  // The command line carries a key file, never the key; the file is the user's alone.
  std::string line = f.starts()[0];
  EXPECT_NE(line.find("--model " + f.model().string() + " --port " + std::to_string(f.first_port()) +
                      " --ctx-size 16384 --n-gpu-layers 0 --cache-type-k f16 --cache-type-v f16 --flash-attn auto "
                      "--ctx-checkpoints 0 --jinja --chat-template-file "),
            std::string::npos)
      << line;
  auto ep = qv::engine_endpoint(*e);
  EXPECT_EQ(ep.base_url, "http://127.0.0.1:" + std::to_string(f.first_port()));
  ASSERT_EQ(ep.api_key.size(), 64u);
  // Other users can read the arguments of a process, so the key must not appear in them.
  EXPECT_EQ(line.find(ep.api_key), std::string::npos);
  struct stat st;
  ASSERT_EQ(::stat((f.bin() / qv::kEngineKeyFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(qv::test::read_file(f.bin() / "chat-templates" / "chatml-tools.jinja"), qv::chatml_tools_template());

  // The same request is sent twice, first without the key and then with it, so the header alone
  // accounts for the change from 401 to 200.
  qv::net::HttpRequest req;
  req.url = ep.base_url + "/v1/chat/completions";
  req.body = R"({"messages":[{"role":"user","content":"hi"}]})";
  auto without = qv::net::send(req);
  EXPECT_EQ(std::get<qv::net::HttpResponse>(without).status, 401);
  req.headers.emplace_back("Authorization", "Bearer " + ep.api_key);
  auto with = qv::net::send(req);
  EXPECT_EQ(std::get<qv::net::HttpResponse>(with).status, 200);

  auto status = qv::llama_server_runtime_status();
  // With 0 GPU layers planned the verdict is plainly "cpu", with no offload to verify.
  EXPECT_EQ(status["verdict"], "cpu");
  EXPECT_EQ(status["running"], true);
  EXPECT_EQ(status["engine"]["n_ctx"], 16384);
  EXPECT_EQ(status["engine"]["cache_type_k"], "f16");
  EXPECT_EQ(status["engine"]["flash_attention"], true);
  EXPECT_EQ(status["planned_ctx_size"], 16384);

  // A healthy engine is reused without a new child.
  EXPECT_EQ(qv::start_engine_for_request(e), std::nullopt);
  EXPECT_EQ(f.starts().size(), 1u);
}

// A descriptor the application holds without close-on-exec (a pipe a test
// reader waits on, a listening socket) never reaches the long-lived engine.
TEST(EngineProcess, TheEngineKeepsNoneOfTheApplicationsDescriptors) {
  EngineFolder f;
  int p[2];
  // pipe() sets no close-on-exec flag, so a plain fork and exec would hand both ends to the child.
  // The pipe must exist before the engine starts, or the test would show nothing.
  ASSERT_EQ(::pipe(p), 0);
  auto e = make_record(f, cpu_plan(), f.first_port());
  EXPECT_EQ(qv::start_engine_for_request(e), std::nullopt);
  auto pids = qv::test::engine_pids_in(f.bin());
  ASSERT_EQ(pids.size(), 1u);
  // Both ends of a pipe share one device and inode, so the numbers taken from the write end
  // recognise either end in the child.
  struct stat mine {};
  ASSERT_EQ(::fstat(p[1], &mine), 0);
  const std::string fd_dir = "/proc/" + std::to_string(pids[0]) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(fd_dir)) {
    struct stat st {};
    // stat follows the link under /proc to the open file itself. Entries that can't be resolved
    // are skipped, as a descriptor may close during the walk.
    if (::stat(entry.path().c_str(), &st) != 0) continue;
    EXPECT_FALSE(st.st_dev == mine.st_dev && st.st_ino == mine.st_ino)
        << "the engine holds the pipe at " << entry.path();
  }
  ::close(p[0]);
  ::close(p[1]);
}

TEST(EngineProcess, BusyPortMovesUp) {
  EngineFolder f;
  Listener busy(f.first_port());
  ASSERT_TRUE(busy.ok());
  auto e = make_record(f, cpu_plan(), f.first_port());
  EXPECT_EQ(qv::start_engine_for_request(e), std::nullopt);
  // The port that was found is stored in the record, so endpoints built from it later point to the
  // real engine.
  EXPECT_EQ(e->port.load(), f.first_port() + 1);
  EXPECT_NE(f.starts().at(0).find("--port " + std::to_string(f.first_port() + 1)), std::string::npos);
}

TEST(EngineProcess, NoFreePortNamesTheRangeTried) {
  EngineFolder f;
  std::vector<std::unique_ptr<Listener>> all;
  // Takes 17 ports, the preferred one and the 16 above it. The message names only the 16
  // fallbacks, from first + 1 to first + 16.
  for (int i = 0; i <= 16; ++i) all.push_back(std::make_unique<Listener>(f.first_port() + i));
  auto e = make_record(f, cpu_plan(), f.first_port());
  EXPECT_EQ(qv::start_or_reuse_engine(*e), "Could not find a free port for the local inference engine (tried " +
                                               std::to_string(f.first_port() + 1) + "-" +
                                               std::to_string(f.first_port() + 16) +
                                               "). Something on this machine is using an unusual number of ports.");
  EXPECT_TRUE(f.starts().empty());
}

TEST(EngineProcess, RefusalsBeforeAnythingIsSpawned) {
  EngineFolder f;
  // Each case spoils one precondition of a fresh record. The case that deletes the program stands
  // last, since nothing puts the file back for a later one.
  struct Case {
    std::string what;
    std::function<void(qv::LocalEngineProcess&)> setup;
    std::string want;
  } cases[] = {
      {"non-UTF-8 path", [](auto& e) { e.model_path = "/tmp/\xff.gguf"; }, "Invalid model path (non-UTF-8)"},
      {"missing model", [](auto& e) { e.model_path = "/nowhere/m.gguf"; },
       "Model file not found: /nowhere/m.gguf. Download a model first."},
      {"installing", [](auto&) { qv::engine_install_lock().store(true); },
       "The inference engine is being installed or removed. Try again when that finishes."},
      {"no program", [&](auto&) { fs::remove(f.bin() / "llama-server"); },
       "llama-server not found. Download it from the Local AI settings."},
  };
  ::setenv("PATH", (f.data() / "probe-bin").c_str(), 1);  // no other llama-server through "which"
  for (auto& c : cases) {
    auto e = make_record(f, cpu_plan(), f.first_port());
    c.setup(*e);
    EXPECT_EQ(qv::start_or_reuse_engine(*e), c.want) << c.what;
    // The install flag is global, so it is cleared after every case; left set, it would turn the
    // next refusal into the wrong one.
    qv::engine_install_lock().store(false);
  }
  EXPECT_TRUE(f.starts().empty());
}

TEST(EngineProcess, VCacheExitIsRetriedOnceWithAnF16Cache) {
  EngineFolder f;
  f.mode("vcache");
  qv::EngineLaunchPlan p = cpu_plan();
  p.gpu_layers = 20;
  // Both caches start as q8_0, so the retry can show that only V falls back to f16 while K stays
  // quantized.
  p.quantize_k_cache = p.quantize_v_cache = true;
  auto e = make_record(f, p, f.first_port());
  EXPECT_EQ(qv::start_engine_for_request(e), std::nullopt);
  auto starts = f.starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NE(starts[0].find("--cache-type-v q8_0 --flash-attn auto"), std::string::npos);
  // The retry changes three options together: the V cache to f16, flash attention to off and the
  // micro-batch to 128.
  EXPECT_NE(starts[1].find("--cache-type-k q8_0 --cache-type-v f16 --flash-attn off --ctx-checkpoints 0 "
                           "--ubatch-size 128 --jinja"),
            std::string::npos)
      << starts[1];
  // The second start moves the first log aside instead of overwriting it, so the reason for the
  // retry can still be read.
  EXPECT_NE(qv::test::read_file(f.bin() / "llama-server.previous.log").find("V cache quantization requires flash_attn"),
            std::string::npos);
  EXPECT_EQ(qv::test::read_file(f.log()).find("V cache quantization"), std::string::npos);
  // The plan is copied out under its lock. It now holds the fallback values, so the record
  // describes the engine that actually runs.
  auto plan = *e->plan.lock();
  EXPECT_FALSE(plan.quantize_v_cache);
  EXPECT_EQ(plan.ubatch_size, 128u);

  // The same exit under an f16 V cache fails at once.
  EngineFolder g;
  g.mode("vcache,exit=1");
  auto e2 = make_record(g, cpu_plan(), g.first_port());
  // With V already at f16 there is nothing to fall back to, so the exit is reported after a single
  // start, and the same text is kept in last_error.
  auto err = qv::start_engine_for_request(e2);
  ASSERT_TRUE(err);
  EXPECT_EQ(*err,
            "The local AI engine (llama-server) stopped while starting (exit code 1). The reason it gave is "
            "recorded in " +
                g.log().string() + ". If it keeps happening, try a different model or engine in AI Settings.");
  EXPECT_EQ(g.starts().size(), 1u);
  EXPECT_EQ(*e2->last_error.lock(), *err);
}

TEST(EngineProcess, StopDuringTheWaitLeavesNoChild) {
  EngineFolder f;
  f.mode("never_ready");
  auto e = make_record(f, cpu_plan(), f.first_port());
  auto r = std::async(std::launch::async, [&] { return qv::start_engine_for_request(e); });
  // Waits up to 100 × 20 ms = 2 s for the child to be recorded, so that the stop lands in the wait
  // for readiness and not before the spawn.
  for (int i = 0; i < 100 && f.starts().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  qv::stop_local_engine();
  EXPECT_EQ(r.get(), qv::kEngineStoppedMessage);
  EXPECT_TRUE(qv::test::engine_pids_in(f.bin()).empty());
  EXPECT_EQ(*e->last_error.lock(), std::nullopt) << "a stop is not an engine failure";
  // A stopped record stays stopped: starting it again gives the same message, and a new start
  // needs a new record.
  EXPECT_EQ(qv::start_or_reuse_engine(*e), qv::kEngineStoppedMessage);
}

TEST(EngineProcess, LoadingTimeLimits) {
  EngineFolder f;
  // T is 400 ms here and the window without progress 300 ms, which puts the hard limit at 3 × 400
  // = 1,200 ms.
  qv::engine_timings().ready_base = std::chrono::milliseconds(400);
  qv::engine_timings().no_progress = std::chrono::milliseconds(300);
  std::string tail =
      " This is usually a very large model loading from a slow disk — try again, and it should be much faster the "
      "second time. If it keeps happening, choose a smaller model in AI Settings. The engine's own account is in " +
      f.log().string() + ".";
  // Log stops growing: cut off once T has passed and the window is over.
  f.mode("stall");
  auto e = make_record(f, cpu_plan(), f.first_port());
  auto t0 = std::chrono::steady_clock::now();
  // The message counts in whole minutes, and these short limits both come out as 1.
  EXPECT_EQ(qv::start_engine_for_request(e),
            "The local AI engine had not finished loading the model after 1 minutes, and showed no sign of progress "
            "for the last 1 minutes." +
                tail);
  // Even a window that began only at T would end at 400 + 300 = 700 ms, so 1,100 ms leaves slack
  // and still lies below the hard limit of 1,200 ms.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1100)) << "well before 3T";
  // Log keeps growing: only the hard limit (3T) ends it.
  f.mode("never_ready");
  auto e2 = make_record(f, cpu_plan(), f.first_port());
  t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(qv::start_engine_for_request(e2),
            "The local AI engine was still loading the model after 1 minutes." + tail);
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1200));
  EXPECT_TRUE(qv::test::engine_pids_in(f.bin()).empty());
}

TEST(EngineProcess, RuntimeStatusVerdicts) {
  EngineFolder f;
  f.variant("linux-vulkan");
  f.mode("offload=33/33");
  qv::EngineLaunchPlan gpu = cpu_plan();
  // 999 asks for more layers than the model has. The status reports the request and the result
  // apart: gpu_layers stays 999 while the log gives 33 of 33.
  gpu.gpu_layers = 999;
  auto e = make_record(f, gpu, f.first_port());
  ASSERT_EQ(qv::start_engine_for_request(e), std::nullopt);
  auto s = qv::llama_server_runtime_status();
  EXPECT_EQ(s["verdict"], "verified_gpu");
  EXPECT_EQ(s["offloaded_layers"], 33);
  EXPECT_EQ(s["total_layers"], 33);
  EXPECT_EQ(s["variant"], "linux-vulkan");
  EXPECT_EQ(s["gpu_layers"], 999);

  // Killed from outside: not running, with the reason and the log.
  ::kill(e->child->pid(), SIGKILL);
  // Gives the killed child time to exit before the status looks at it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  s = qv::llama_server_runtime_status();
  EXPECT_EQ(s["verdict"], "not_running");
  EXPECT_EQ(s["running"], false);
  EXPECT_EQ(s["last_error"],
            "The engine stopped unexpectedly (signal 9 (SIGKILL)). Its log may say why: " + f.log().string());
  // The first status call must not use up the reason; a second one still has to report it.
  EXPECT_EQ(qv::llama_server_runtime_status()["last_error"], s["last_error"]) << "asked twice";

  // The next request starts a fresh child.
  f.mode("no_gpu,offload=33/33");
  ASSERT_EQ(qv::start_engine_for_request(e), std::nullopt);
  s = qv::llama_server_runtime_status();
  EXPECT_EQ(s["verdict"], "gpu_not_verified");
  EXPECT_EQ(s["gpu_ignored"], true);
  EXPECT_EQ(s["offloaded_layers"], 0);
  // A successful start clears the error left by the killed child.
  EXPECT_EQ(s["last_error"], nullptr);

  qv::stop_local_engine();
  s = qv::llama_server_runtime_status();
  EXPECT_EQ(s["verdict"], "not_running");
  // After a stop no model is reported, but the log path stays available for looking up what
  // happened.
  EXPECT_EQ(s["model_path"], nullptr);
  EXPECT_EQ(s["log_path"], f.log().string());
}

TEST(EngineProcess, StatusAnswersStartingWhileTheLockIsHeld) {
  EngineFolder f;
  auto e = make_record(f, cpu_plan(), f.first_port());
  std::unique_lock<std::timed_mutex> held(e->process_lock);
  qv::set_engine_start_time(*e, std::chrono::steady_clock::now() - std::chrono::seconds(3));
  auto t0 = std::chrono::steady_clock::now();
  auto s = qv::llama_server_runtime_status();
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(250));
  EXPECT_EQ(s["verdict"], "starting");
  // The start was set 3 s back and only whole seconds are reported, so an answer after a further
  // quarter of a second still says 3.
  EXPECT_EQ(s["starting_secs"], 3);
}

TEST(EngineAcquisition, ReusesTheRecordForTheSameRequest) {
  EngineFolder f;
  EXPECT_THROW(
      {
        try {
          qv::engine_base_url();
        } catch (const qv::EngineError& e) {
          EXPECT_STREQ(e.what(), "llama-server not initialized. Select a model first.");
          // Rethrown so that the outer macro can check the type after the text has been checked
          // here.
          throw;
        }
      },
      qv::EngineError);
  ASSERT_EQ(qv::ensure_engine_for_model(f.model().string(), 0), std::nullopt);
  auto first = qv::engine_base_url();
  // The real port may be any of the 17 that the search covers, so only the range is fixed.
  EXPECT_GE(first->port.load(), f.first_port());
  EXPECT_LE(first->port.load(), f.first_port() + 16);
  EXPECT_EQ(qv::ensure_engine_for_model(f.model().string(), 0), std::nullopt);
  EXPECT_EQ(qv::engine_base_url(), first);
  EXPECT_EQ(f.starts().size(), 1u);
  // Another engine build installed: a new record, the old child stopped.
  f.variant("linux-cpu");
  ASSERT_EQ(qv::ensure_engine_for_model(f.model().string(), 0), std::nullopt);
  auto second = qv::engine_base_url();
  EXPECT_NE(second, first);
  // The old handle outlives its place in the slot, which lets the test see that the replaced
  // engine was told to stop.
  EXPECT_TRUE(first->stopping.load());
  EXPECT_EQ(qv::test::engine_pids_in(f.bin()).size(), 1u);
  auto ep = qv::ensure_local_engine(f.model().string());
  EXPECT_EQ(ep.base_url, "http://127.0.0.1:" + std::to_string(second->port.load()));
  // Two starts in all: the endpoint call above found the second engine running and reused it.
  EXPECT_EQ(f.starts().size(), 2u);
}

TEST(EngineRetryContext, KeepsTheCacheBudget) {
  qv::GgufMetadata m;
  m.architecture = "llama";
  m.block_count = 32;
  m.head_count = 32;
  m.head_count_kv = 8;
  m.embedding_length = 4096;  // KV16 = 32 × 256 × 8 × 2 = 131,072
  qv::EngineLaunchPlan old;
  old.ctx_size = 16384;
  old.quantize_k_cache = old.quantize_v_cache = true;
  // old: Q(131072) = 69,632 per token; new: 34,816 + 65,536 + 32 × 1,024 = 133,120.
  EXPECT_EQ(qv::detail::vcache_retry_ctx(m, old), 8192u);
  old.ctx_size = 65536;
  // 69,632 × 65,536 / 133,120 = 34,280 → 33,792.
  EXPECT_EQ(qv::detail::vcache_retry_ctx(m, old), 33792u);
  // Unreadable metadata: 69,632 × 65,536 / (100,352 + 65,536) = 27,508 → 26,624.
  EXPECT_EQ(qv::detail::vcache_retry_ctx(std::nullopt, old), 26624u);
}

}  // namespace
