// Getting a running engine for a chat request: make (or reuse) the record for
// a model and GPU-layer request with a plan for this machine, look the
// current record up, and start or reuse its child with one safer retry.
//
// The local chat calls, in order:
//   ensure_engine_for_model(path, gpu_layers)   // or ensure_local_engine()
//   auto h = engine_base_url();                 // the record
//   start_engine_for_request(h)
// then talks to engine_endpoint(h): the base URL and the key of this launch,
// which every request must send as "Authorization: Bearer KEY".
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/local_engine/local_engine.hpp"

namespace qv {

inline constexpr const char* kEngineNotInitialized = "llama-server not initialized. Select a model first.";

// Failures of the engine's acquisition; what() is the message for the analyst.
struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Nothing on success, else the message.
std::optional<std::string> ensure_engine_for_model(const std::string& model_path, std::int32_t gpu_layers);
// The current record, from which engine_endpoint builds the base URL; throws
// EngineError(kEngineNotInitialized) when none.
EngineHandle engine_base_url();
std::optional<std::string> start_engine_for_request(const EngineHandle& h);

struct EngineEndpoint {
  std::string base_url;  // "http://127.0.0.1:PORT", no trailing slash
  std::string api_key;
};
EngineEndpoint engine_endpoint(LocalEngineProcess& e);

// The GPU layers to ask for: suggest_gpu_layers for this machine's largest
// GPU memory and the model file's size (0 when unreadable).
std::int32_t gpu_layers_for_model(const std::string& model_path);

// The whole sequence for a model: probes the machine, asks
// suggest_gpu_layers, ensures the record, starts it and gives its endpoint.
// Throws EngineError with the message.
EngineEndpoint ensure_local_engine(const std::string& model_path);

}  // namespace qv
