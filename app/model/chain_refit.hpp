// The chain refit: the chain proposals of the file the model last read,
// rebuilt with the analyst's percentiles from what that run left in the
// chain-refit slot, without running the model again.
#pragma once

#include <string>
#include <vector>

#include "app/model/chain_proposal.hpp"

namespace qv::ai {

// Throws CommandError with the stored load failures, "chain cache lock: {}",
// "Run the model on this file first.", "The model has not been run on this
// file." (paths compared byte for byte), an override outside 0 to 100, or the
// chain tables' report. The slot keeps its context.
std::vector<ChainProposal> refit_chain(const std::string& path, const ChainOverrides& overrides);

}  // namespace qv::ai
