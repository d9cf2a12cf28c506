/*
 * Rebuilds the chain proposals from the context the last prediction stored, with new percentiles.
 * Load failures are reported first, then an unusable lock, an empty slot and a different path, and
 * each ends the call with a CommandError.
 */
#include "app/model/chain_refit.hpp"

#include "app/model/px9_stores.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv::ai {

std::vector<ChainProposal> refit_chain(const std::string& path, const ChainOverrides& overrides) {
  const Px9BundleLoad& bl = px9_bundle();
  if (!bl.ok()) throw CommandError(bl.error);
  const VocabularyLoad& vl = marker_vocabulary();
  if (!vl.ok()) throw CommandError(vl.error);
  std::optional<Guarded<RefitSlot>::Lock> lock;
  try {
    lock.emplace(chain_refit_slot().lock());
  } catch (const PoisonError& e) {
    throw CommandError(std::string("chain cache lock: ") + e.what());
  }
  // This refers into the slot itself, so the lock must stay held until the proposals are built.
  const RefitSlot& ctx = **lock;
  if (!ctx) throw CommandError("Run the model on this file first.");
  if (ctx->path != path) throw CommandError("The model has not been run on this file.");
  ChainProposalsResult r = build_chain_proposals(ctx->sample, ctx->populations, chain_gate_names(bl.bundle->manifest),
                                                 known_identity_set(*vl.vocabulary), overrides);
  if (r.error) throw CommandError(*r.error);
  return std::move(r.proposals);
}

}  // namespace qv::ai
