// The fixed instructions about the built-in gating model that the page
// appends to every Copilot system prompt: which tool runs it, the gates it was
// trained on (read from the embedded bundle), how to act on its verdict and
// how its gates are placed.
#pragma once

#include <string>
#include <vector>

#include "core/model/bundle.hpp"

namespace qv::ai {

// The bundle's gate-head names, ascending by bytes.
std::vector<std::string> model_gate_names(const Px9Bundle& bundle);

// Sixteen lines, no final line break; "unavailable" as the gate list when the
// bundle failed to load.
std::string gating_model_guidance(const Px9BundleLoad& load);

}  // namespace qv::ai
