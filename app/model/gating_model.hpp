// The PX-9 prediction run: one FCS file from the file cache through the
// file's own compensation, channel matching and preprocessing, the refusal
// checks, the encoder over every cell, the competence verdict, the population
// cascades, the suggested two-dimensional gates and the chain proposals, to
// one report. A successful run leaves its material for the chain refit, the
// latest report and a history entry in the stores (one lock at a time);
// a failed run stores nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/px9_report.hpp"

namespace qv::ai {

// Runs on the calling thread (the encoder starts and joins its own). Throws
// CommandError with the run's failure text: a stored load failure, "Model
// error: ...", the file cache's text, the refusal "The model declined to read
// this file: ...", the vocabulary refusal, or the chain tables' report.
Px9Report run_px9_prediction(const std::string& path, const std::optional<std::vector<std::string>>& requested);

// "trained on {studies joined by " + "} ({species}); thresholds fit on {}".
std::string px9_model_provenance(const Manifest& manifest);

}  // namespace qv::ai
