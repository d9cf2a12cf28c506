// Starting, waiting for and stopping the engine child of a record: reuse of
// a healthy engine, a free loopback port from 8787 on, the log file, the
// command line, a random key per launch (in an owner-only file, never on the
// command line), the ready wait with its size-scaled limits and no-progress
// rule, the one retry with an f16 V cache, and SIGKILL stops.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/local_engine/local_engine.hpp"

namespace qv {

inline constexpr const char* kEngineStoppedMessage =
    "The local AI engine was stopped before this request finished — it is being replaced, or the app is closing. "
    "Try again.";
inline constexpr const char* kEngineKeyFileName = "llama-server.key";

// The ready wait's clock. Settings, so tests run in seconds:
// QUARIVENT_ENGINE_POLL_MS, QUARIVENT_ENGINE_READY_BASE_MS,
// QUARIVENT_ENGINE_NO_PROGRESS_MS override them at first use.
struct EngineTimings {
  std::chrono::milliseconds poll{1000};
  std::chrono::milliseconds ready_base{300'000};
  std::chrono::milliseconds no_progress{120'000};
  // One more second of patience per this many bytes of model.
  std::uint64_t bytes_per_second = 5'000'000;
};
EngineTimings& engine_timings();

// The whole argument list after the program, in order.
std::vector<std::string> engine_command_line(const std::string& model_path, std::uint16_t port,
                                             const EngineLaunchPlan& plan);

bool port_is_free(std::uint16_t port);
bool engine_health_ok(LocalEngineProcess& e);
// "http://127.0.0.1:PORT".
std::string engine_origin(const LocalEngineProcess& e);

// Nothing on success, else the message for the analyst.
std::optional<std::string> start_or_reuse_engine(LocalEngineProcess& e);

// Kills the record's child (waiting for it); the record never starts again.
void stop_engine_child(LocalEngineProcess& e);

namespace detail {
// The context size the retry with an f16 V cache may use.
std::uint32_t vcache_retry_ctx(const std::optional<GgufMetadata>& m, const EngineLaunchPlan& old);
}  // namespace detail

}  // namespace qv
