// Commands of the built-in engine's models: the catalogue and the pick for
// this machine, downloads with their cancel, the installed list, deletion.
#include "app/local_engine/downloads/model_catalogue.hpp"
#include "app/local_engine/downloads/model_downloads.hpp"
#include "app/local_engine/system_probe.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv {
namespace {

// Serves the page's requests about the built-in engine's models. Lists come back as JSON arrays,
// while download, cancel and delete answer null. A download reports through the page's onProgress
// channel and keeps its command open until download_model returns, so cancelling is a separate
// command, and it takes no model id.
Json available_cmd(Args&) {
  Json list = Json::array();
  for (const auto& e : model_catalogue()) list.push_back(to_json(e));
  return list;
}

Json recommended_cmd(Args&) {
  // The pick is made from the catalogue and the largest video memory the probe found. No pick
  // gives null, not an error.
  auto id = recommend_model(model_catalogue(), largest_vram_mb(probe_system()));
  return id ? Json(*id) : Json(nullptr);
}

Json download_cmd(Args& a) {
  auto id = a.req<std::string>("modelId");
  download_model(id, a.channel("onProgress"));
  return nullptr;
}

Json cancel_cmd(Args&) {
  cancel_all_downloads();
  return nullptr;
}

Json downloaded_cmd(Args&) {
  Json list = Json::array();
  for (const auto& m : list_installed_models()) list.push_back(to_json(m));
  return list;
}

Json delete_cmd(Args& a) {
  // The id is required; a request without it fails before anything is deleted.
  delete_model(a.req<std::string>("modelId"));
  return nullptr;
}

const CommandRegistration reg_available{"ai_available_models", Completion::Task, available_cmd};
const CommandRegistration reg_recommended{"ai_recommended_model", Completion::Blocking, recommended_cmd};
const CommandRegistration reg_download{"ai_download_model", Completion::Blocking, download_cmd};
const CommandRegistration reg_cancel{"ai_cancel_download", Completion::Task, cancel_cmd};
const CommandRegistration reg_downloaded{"ai_downloaded_models", Completion::Blocking, downloaded_cmd};
const CommandRegistration reg_delete{"ai_delete_model", Completion::Blocking, delete_cmd};

}  // namespace
}  // namespace qv
