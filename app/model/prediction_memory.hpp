// The reads of the PX-9 stores: the reuse of a remembered prediction for the
// same unchanged file and a covering population set, the latest report of a
// path (only while the file is as it was predicted), and the prediction task
// every assistant path runs: reuse, else the runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/px9_report.hpp"

namespace qv::ai {

// Newest first, entries of the same path and unchanged stamp that still carry
// refit material (or all, with the chain switch off): an equal population
// set; else, with a request, an "answer" covering every requested name
// (population or not-trained); else, without one, any "answer". A hit
// becomes the latest report and, with its material, the refit slot. None when
// the bundle failed, the file cannot be stat'ed or the history is poisoned.
std::optional<Px9Report> find_reusable_px9_prediction(const std::string& path,
                                                      const std::optional<std::vector<std::string>>& requested);

// A copy of the latest report when it is of this exact path and the file's
// stamp is still the one it was predicted with; none otherwise (poisoned too).
std::optional<Px9Report> lookup_px9_prediction_cache(const std::string& path);

// Resolved through the bundle's names and aliases when it loaded; unchanged
// otherwise.
std::vector<std::string> resolve_requested_populations(const std::vector<std::string>& names);

struct Px9TaskResult {
  Px9Report report;
  bool reused = false;
};

// Blocking. Throws CommandError with the runner's text when it fails.
Px9TaskResult run_px9_prediction_task(const std::string& path,
                                      const std::optional<std::vector<std::string>>& requested);

}  // namespace qv::ai
