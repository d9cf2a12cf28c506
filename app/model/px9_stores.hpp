// What a PX-9 prediction leaves behind for later callers, each store behind
// its own lock: the chain-refit slot (the material of the latest run made with
// the chain switch on), the single latest report by path, and the history of
// the 16 latest reports by file stamp and population key, of which only the
// newest 3 keep their refit material.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/chain_proposal.hpp"
#include "app/model/px9_report.hpp"
#include "core/model/preprocess.hpp"
#include "core/sync.hpp"

namespace qv::ai {

// The read-only record of one run that the chain refit works from.
struct ChainRefitContext {
  std::string path;
  PreprocessedSample sample;
  std::vector<ChainPopulation> populations;
};

std::shared_ptr<const ChainRefitContext> build_chain_refit_context(std::string path, const PreprocessedSample& sample,
                                                                   const std::vector<ChainPopulation>& populations);

using RefitSlot = std::shared_ptr<const ChainRefitContext>;
Guarded<RefitSlot>& chain_refit_slot();

struct FileIdentity {
  std::string path;
  std::uint64_t size = 0;
  std::optional<std::pair<std::int64_t, std::int64_t>> modified;  // seconds, nanoseconds
  bool operator==(const FileIdentity&) const = default;
};

// The latest report by path. The file's stamp is kept with it so that a file
// replaced on disk under the same name is not answered from the old report.
struct Px9PredictionCache {
  std::optional<std::string> path;
  std::optional<FileIdentity> stamp;
  Px9Report report;
};
Guarded<Px9PredictionCache>& px9_prediction_cache();
// Metadata through symbolic links; none when it cannot be read.
std::optional<FileIdentity> read_file_identity(const std::string& path);

struct Px9HistoryEntry {
  FileIdentity stamp;
  std::vector<std::string> populations;
  Px9Report report;
  std::shared_ptr<const ChainRefitContext> refit_context;
};

inline constexpr std::size_t kPx9HistoryEntries = 16;
inline constexpr std::size_t kPx9HistoryContexts = 3;

// Oldest first.
using Px9History = std::vector<Px9HistoryEntry>;
Guarded<Px9History>& px9_prediction_history();

// Stores nothing when the file's stamp cannot be read or the lock is
// poisoned; else replaces the equal entry (and every entry of the path whose
// stamp changed), appends, keeps the 16 newest and the contexts of the 3 newest.
void record_px9_prediction(const std::string& path, std::vector<std::string> population_key, Px9Report report,
                           std::shared_ptr<const ChainRefitContext> context);

}  // namespace qv::ai
