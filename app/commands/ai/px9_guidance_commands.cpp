// ai_gating_model_guidance: the gating-model block the page appends to the
// Copilot's system prompt. Never fails; a bundle that did not load only
// changes the gate list.
#include "app/model/guidance.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

Json guidance_body(Args&) { return Json(gating_model_guidance(px9_bundle())); }

const CommandRegistration reg{"ai_gating_model_guidance", Completion::Blocking, guidance_body};

}  // namespace

}  // namespace qv::ai
