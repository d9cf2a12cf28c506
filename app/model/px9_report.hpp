// The record of one PX-9 prediction: the competence verdict and its reasons,
// the per-cell population figures, the suggested two-dimensional gates, the
// chain proposals and the model's provenance. Plain values, so a copy is a
// deep copy (the stores hand out copies only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/chain_proposal.hpp"
#include "core/model/gate_geometry.hpp"

namespace qv::ai {

struct Px9PopulationResult {
  std::string population;
  std::string label;
  double percent_of_total = 0.0;
  std::uint64_t event_count = 0;
  std::vector<std::pair<std::string, float>> threshold_chain;
  float mean_probability = 0.0f;
  std::optional<std::string> blocked_by;
};

struct Px9Report {
  std::string sample_id;
  std::uint64_t n_cells = 0;
  std::string verdict;
  std::string headline;
  std::vector<std::string> reasons;
  std::string recommended_action;
  double novel_fraction = 0.0;
  std::string distribution_status;
  std::string calibration_caveat;
  std::vector<std::string> markers_read;
  std::vector<std::string> markers_unreadable;
  std::vector<std::string> not_trained;
  std::vector<Px9PopulationResult> populations;
  std::vector<Px9SuggestedGate> suggested_gates;
  std::vector<ChainProposal> chain_proposals;
  std::string model_provenance;
};

}  // namespace qv::ai
