// Commands of the engine installer: the builds offered here, installing one
// from its release archive, repairing a CUDA build's runtime and removing
// the engine.
#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/downloads/engine_install.hpp"
#include "app/local_engine/system_probe.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv {
namespace {

Json variants_cmd(Args&) {
  (void)probe_system();  // the answer does not depend on it on this platform
  Json list = Json::array();
  for (const auto& v : engine_variants()) list.push_back(to_json(v));
  return list;
}

Json download_cmd(Args& a) {
  auto url = a.req<std::string>("url");
  auto variant = a.req<std::string>("variantId");
  auto progress = a.channel("onProgress");
  install_engine(url, variant, progress);
  return nullptr;
}

Json repair_cmd(Args& a) {
  repair_engine_runtime(a.channel("onProgress"));
  return nullptr;
}

Json remove_cmd(Args&) {
  remove_engine();
  return nullptr;
}

const CommandRegistration reg_variants{"ai_llama_server_variants", Completion::Blocking, variants_cmd};
const CommandRegistration reg_download{"ai_download_llama_server", Completion::Blocking, download_cmd};
const CommandRegistration reg_repair{"ai_repair_llama_server_runtime", Completion::Blocking, repair_cmd};
const CommandRegistration reg_remove{"ai_remove_llama_server", Completion::Blocking, remove_cmd};

}  // namespace
}  // namespace qv
