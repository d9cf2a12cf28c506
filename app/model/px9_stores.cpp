/*
 * Holds the process-wide results of earlier runs and the file stamps that decide whether they
 * still apply. Recording stamps the file, clears out the entries the new one replaces, appends it
 * and then trims by age; readers lock the same objects through the accessors.
 */
#include "app/model/px9_stores.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace qv::ai {

std::shared_ptr<const ChainRefitContext> build_chain_refit_context(std::string path, const PreprocessedSample& sample,
                                                                   const std::vector<ChainPopulation>& populations) {
  auto ctx = std::make_shared<ChainRefitContext>();
  ctx->path = std::move(path);
  ctx->sample = sample;
  ctx->populations = populations;
  return ctx;
}

Guarded<RefitSlot>& chain_refit_slot() {
  // Created on first use and never destroyed, so a thread still running at process exit does not
  // meet a destroyed lock. The two stores below do the same.
  static auto* slot = new Guarded<RefitSlot>();
  return *slot;
}

Guarded<Px9PredictionCache>& px9_prediction_cache() {
  static auto* cache = new Guarded<Px9PredictionCache>();
  return *cache;
}

Guarded<Px9History>& px9_prediction_history() {
  static auto* history = new Guarded<Px9History>();
  return *history;
}

std::optional<FileIdentity> read_file_identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileIdentity s;
  s.path = path;
  s.size = static_cast<std::uint64_t>(st.st_size);
  const auto ns = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  // Nanoseconds out of range leave the time unset; two such stamps then compare equal on path and
  // size alone.
  if (ns >= 0 && ns < 1000000000) s.modified = std::make_pair(static_cast<std::int64_t>(st.st_mtim.tv_sec), ns);
  return s;
}

void record_px9_prediction(const std::string& path, std::vector<std::string> population_key, Px9Report report,
                           std::shared_ptr<const ChainRefitContext> context) {
  std::optional<FileIdentity> stamp = read_file_identity(path);
  if (!stamp) return;
  try {
    auto h = px9_prediction_history().lock();
    // This must run before the push_back below, which moves away the stamp and the key that the
    // predicate reads.
    std::erase_if(*h, [&](const Px9HistoryEntry& e) {
      if (e.stamp.path != path) return false;
      return !(e.stamp == *stamp) || e.populations == population_key;
    });
    h->push_back(Px9HistoryEntry{std::move(*stamp), std::move(population_key), std::move(report), std::move(context)});
    if (h->size() > kPx9HistoryEntries)
      h->erase(h->begin(), h->begin() + static_cast<std::ptrdiff_t>(h->size() - kPx9HistoryEntries));
    if (h->size() > kPx9HistoryContexts) {
      // With five entries, indexes 0 and 1 lose their material while their reports stay. The reset
      // drops this entry's share only, so a context also held by the refit slot lives on.
      for (std::size_t i = 0; i + kPx9HistoryContexts < h->size(); ++i) (*h)[i].refit_context.reset();
    }
  } catch (const PoisonError&) {
    // A poisoned history records nothing more.
  }
}

}  // namespace qv::ai
