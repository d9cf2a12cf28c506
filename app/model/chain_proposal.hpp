// Chain proposals of a PX-9 prediction: each population with a gating chain
// becomes the list of gates an analyst would draw (scatter steps on their
// channel pairs, marker cuts fitted by the chain walk with thresholds in data
// units, a placeholder for every required marker the panel lacks), with its
// derived rules and their warnings, and the JSON form the page reads.
//
// Steps shared by populations of one call (the scatter steps, the CD3 cut of
// the T-cell chains) appear once, in the first proposal that has them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/model/bundle.hpp"
#include "core/model/gate_chain.hpp"
#include "core/model/preprocess.hpp"

namespace qv::ai {

// What a prediction hands the proposal for one population.
struct ChainPopulation {
  std::string name;  // the chain's last gate ("cd4"), or the population in lower case
  std::string label;
  std::vector<std::uint8_t> members;  // one byte per cell, 1 = member
  std::optional<std::string> blocked_by;
  // The derived rules when already known: they depend on the values and the
  // members only, so a refit reuses those of the run instead of sorting again.
  std::optional<std::vector<DerivedRule>> derived_rules;
};

struct ChainStep {
  std::string id;
  std::string population;
  std::string label;
  std::optional<std::string> parent_id;
  std::string kind;  // "scatter", "single", "step"
  std::optional<std::string> marker;
  std::optional<std::string> direction;
  std::optional<double> threshold;              // data units
  std::optional<double> threshold_transformed;  // model space
  bool is_defining = false;
  std::string plot_x;
  std::string plot_y;
  std::optional<std::uint64_t> x_param_index;
  std::optional<std::uint64_t> y_param_index;
  std::uint64_t n_surviving = 0;
  bool count_conditioned = false;
  double captured_fraction = 0.0;       // NaN on scatter steps (written as null)
  double contamination_fraction = 0.0;  // likewise
  std::optional<std::string> skipped_reason;
};

struct ChainProposal {
  std::string population;
  std::string label;
  std::string geometry;  // "scatterGate", "singleGate", "chain"
  std::vector<ChainStep> steps;
  std::vector<std::string> skipped_required;
  bool truncated = false;
  double percentile = kDefaultChainPercentile;
  std::vector<DerivedRule> derived_rule;
  std::vector<RuleWarning> rule_warnings;
  std::optional<std::string> no_steps_reason;
};

// The proposals, or the one text the whole call fails with.
struct ChainProposalsResult {
  std::vector<ChainProposal> proposals;
  std::optional<std::string> error;
};

// The keys of the manifest's gates, borrowed from the manifest.
NameSet chain_gate_names(const Manifest& manifest);

ChainProposalsResult build_chain_proposals(const PreprocessedSample& sample,
                                           const std::vector<ChainPopulation>& populations, const NameSet& gate_names,
                                           const NameSet& identities, const ChainOverrides& overrides);

// The same with the report cell given (tests); build_chain_proposals uses the process's.
ChainProposalsResult build_chain_proposals(const PreprocessedSample& sample,
                                           const std::vector<ChainPopulation>& populations, const NameSet& gate_names,
                                           const NameSet& identities, const ChainOverrides& overrides,
                                           ChainReportCell& report);

// An array of objects in the page's field order; non-finite numbers are null.
Json chain_proposals_json(const std::vector<ChainProposal>& proposals);

}  // namespace qv::ai
