// ai_flywheel_status, ai_flywheel_set_consent, ai_flywheel_purge: the consent
// to contributing corrections and the local queue of them.
#include <chrono>

#include "app/copilot/flywheel_consent.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {
namespace {

Json status_cmd(Args&) { return flywheel_status(flywheel_dir()); }

Json set_consent_cmd(Args& a) {
  bool granted = a.req<bool>("granted");
  return set_flywheel_consent(flywheel_dir(), granted, std::chrono::system_clock::now());
}

Json purge_cmd(Args&) { return purge_pending_corrections(flywheel_dir()); }

const CommandRegistration reg_status{"ai_flywheel_status", Completion::Task, status_cmd};
const CommandRegistration reg_consent{"ai_flywheel_set_consent", Completion::Task, set_consent_cmd};
const CommandRegistration reg_purge{"ai_flywheel_purge", Completion::Task, purge_cmd};

}  // namespace
}  // namespace qv::ai
