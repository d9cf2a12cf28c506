#include "app/local_engine/engine_manager.hpp"

#include <filesystem>

#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/gguf_metadata.hpp"
#include "app/local_engine/system_probe.hpp"
#include "app/local_engine/engine_process.hpp"

namespace qv {

namespace fs = std::filesystem;

std::optional<std::string> ensure_engine_for_model(const std::string& model_path, std::int32_t gpu_layers) {
  EngineHandle made;
  {
    auto& slot = local_engine_slot();
    std::lock_guard<std::mutex> g(slot.mutex);
    auto marker = read_variant_marker(engine_bin_dir());
    if (slot.current && fs::path(slot.current->model_path) == fs::path(model_path) &&
        slot.current->requested_gpu_layers == gpu_layers && slot.current->variant == marker) {
      return std::nullopt;
    }
    if (slot.current) stop_engine_child(*slot.current);
    std::optional<GgufMetadata> m;
    try {
      m = read_gguf_metadata(model_path);
    } catch (const std::exception&) {
    }
    std::error_code ec;
    std::uint64_t size = fs::file_size(model_path, ec);
    if (ec) size = 0;
    SystemInfo sys = probe_system();
    EngineLaunchPlan plan = compute_launch_plan(m, size, largest_vram_mb(sys), sys.available_ram_mb, gpu_layers);
    made = std::make_shared<LocalEngineProcess>(plan);
    made->model_path = model_path;
    made->engine_dir = engine_bin_dir();
    made->runtime_search_dirs = runtime_search_dirs();
    made->variant = read_variant_marker(made->engine_dir);
    made->initial_gpu_layers = plan.gpu_layers;
    made->initial_ctx_size = plan.ctx_size;
    made->requested_gpu_layers = gpu_layers;
    made->port.store(engine_first_port());
    slot.current = made;
  }
  return start_engine_for_request(made);
}

EngineHandle engine_base_url() {
  EngineHandle h = current_engine();
  if (!h) throw EngineError(kEngineNotInitialized);
  return h;
}

std::optional<std::string> start_engine_for_request(const EngineHandle& h) {
  auto r = start_or_reuse_engine(*h);
  if (r && h->retry_requested.exchange(false)) r = start_or_reuse_engine(*h);
  try {
    auto l = h->last_error.lock();
    if (!r) {
      l->reset();
    } else if (*r != kEngineStoppedMessage) {
      *l = *r;
    }
  } catch (const PoisonError&) {
  }
  if (r && *r != kEngineStoppedMessage) notify_engine_state();
  return r;
}

EngineEndpoint engine_endpoint(LocalEngineProcess& e) {
  EngineEndpoint ep;
  ep.base_url = engine_origin(e);
  try {
    ep.api_key = *e.api_key.lock();
  } catch (const PoisonError&) {
  }
  return ep;
}

std::int32_t gpu_layers_for_model(const std::string& model_path) {
  SystemInfo sys = probe_system();
  std::error_code ec;
  std::uint64_t size = fs::file_size(model_path, ec);
  if (ec) size = 0;
  return static_cast<std::int32_t>(std::min<std::uint32_t>(suggest_gpu_layers(largest_vram_mb(sys), size), 999));
}

EngineEndpoint ensure_local_engine(const std::string& model_path) {
  if (auto err = ensure_engine_for_model(model_path, gpu_layers_for_model(model_path))) throw EngineError(*err);
  EngineHandle h = engine_base_url();
  if (auto err = start_engine_for_request(h)) throw EngineError(*err);
  return engine_endpoint(*h);
}

}  // namespace qv
