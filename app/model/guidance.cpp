/*
 * Builds a Markdown passage for the assistant's prompt, filling in the gate names from a loaded
 * bundle and keeping the rest as fixed text. The name list is read first, then spliced into one
 * sentence, so a failed load changes that sentence and nothing else. Nothing is kept between
 * calls.
 */
#include "app/model/guidance.hpp"

namespace qv::ai {

std::vector<std::string> model_gate_names(const Px9Bundle& bundle) {
  // The manifest's gate table is an ordered map: already in byte order.
  std::vector<std::string> names;
  names.reserve(bundle.manifest.gates.size());
  for (const auto& [name, spec] : bundle.manifest.gates) names.push_back(name);
  return names;
}

std::string gating_model_guidance(const Px9BundleLoad& load) {
  std::string gates;
  // The bundle may be dereferenced only once ok() has held; a failed load takes the other branch
  // and still yields the full text.
  if (load.ok()) {
    // The separator goes in front of each name but the first: names A and B give "A, B".
    for (const std::string& name : model_gate_names(*load.bundle)) gates += (gates.empty() ? "" : ", ") + name;
  } else {
    gates = "unavailable";
  }
  std::string out;
  out += "## Quarivent's own gating model (PX-9)\n\n";
  out +=
      "You have access to `predict_populations`, which runs Quarivent's trained panel-agnostic gating model. It "
      "identifies markers by biological identity rather than channel position, so it reads panels it was never "
      "trained on. Prefer it over clustering (`run_auto_gate`) when the user wants named populations it covers "
      "\u2014 clustering finds groups but cannot name them.\n\n";
  out += "Its trained gates are: " + gates + ". That is genuinely all it knows.\n\n";
  out += "**Route on the competence verdict it returns, not on your own judgement of the numbers:**\n";
  // "answer" and "abstain" are the lower-case values that the reuse search and the report renderer
  // compare with, so a changed spelling has to change there too. The rendered report shows the
  // verdict in upper case.
  out += "- `answer` \u2014 report the populations normally.\n";
  out += "- `qualified` \u2014 report them, and state the caveat in the same breath. Do not bury it.\n";
  out +=
      "- `abstain` \u2014 the model is outside its competence. Do NOT report the withheld figures and do NOT create "
      "gates from them. Explain in plain language why it declined, then fall back to `find_threshold` or "
      "`run_auto_gate` and say that is what you are doing.\n\n";
  out +=
      "To place its gates, call `apply_model_gates` (it runs the model itself if needed, and nests the gates under "
      "the deepest scatter/singlet gate, reporting the model's own count beside the count inside that parent).\n\n";
  out +=
      "An abstention is a useful result, not a failure. Never re-call the tool hoping for a different verdict, and "
      "never fill the gap with a guess of your own \u2014 the whole point is that the model can tell when its answer "
      "would be unreliable, which a confidence score cannot. If a user asks for a population outside the repertoire, "
      "say plainly that the model was not trained on it rather than approximating with a gate that sounds "
      "similar.\n\n";
  out +=
      "The model proposes; it never writes gates by itself. Present its output as a proposal for the scientist to "
      "review and apply.";
  return out;
}

}  // namespace qv::ai
