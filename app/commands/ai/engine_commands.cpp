// Commands of the local engine panel: the engine program's install status,
// the running engine's status, the run-on-CPU switch, the machine probe and
// the GPU-layer advice.
#include "app/local_engine/system_probe.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/local_engine/engine_status.hpp"
#include "app/local_engine/local_engine.hpp"

namespace qv {
namespace {

Json llama_server_status_cmd(Args&) { return llama_server_status(); }

Json llama_server_runtime_status_cmd(Args&) { return llama_server_runtime_status(); }

Json run_on_cpu_cmd(Args&) {
  set_run_on_cpu();
  notify_engine_state();
  return nullptr;
}

Json detect_system_cmd(Args&) { return to_json(probe_system()); }

Json suggest_gpu_layers_cmd(Args& a) {
  auto bytes = a.req<std::uint64_t>("modelSizeBytes");
  SystemInfo s = probe_system();
  return suggest_gpu_layers(largest_vram_mb(s), bytes);
}

const CommandRegistration reg_status{"ai_llama_server_status", Completion::Blocking, llama_server_status_cmd};
const CommandRegistration reg_runtime{"ai_llama_server_runtime_status", Completion::Task,
                                      llama_server_runtime_status_cmd};
const CommandRegistration reg_cpu{"ai_llama_server_run_on_cpu", Completion::Task, run_on_cpu_cmd};
const CommandRegistration reg_detect{"ai_detect_system", Completion::Blocking, detect_system_cmd};
const CommandRegistration reg_suggest{"ai_suggest_gpu_layers", Completion::Blocking, suggest_gpu_layers_cmd};

}  // namespace
}  // namespace qv
