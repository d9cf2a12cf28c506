/*
 * Answers prediction requests from earlier runs where it can and starts the model only on a miss.
 * A request is reduced to a canonical key and the file to a stamp; the history is searched with
 * both, and a hit is copied out, then written to the latest-report cache and the refit slot. A
 * poisoned lock counts as a miss or a skipped write, so it does not fail the request.
 */
#include "app/model/prediction_memory.hpp"

#include <algorithm>
#include <memory>

#include "app/model/gating_model.hpp"
#include "app/model/px9_populations.hpp"
#include "app/model/px9_stores.hpp"
#include "core/model/bundle.hpp"

namespace qv::ai {

namespace {

// A name listed as not trained counts as covered, since the report already accounts for it:
// populations {CD3} with not_trained {NK} cover a request for both.
bool covers(const Px9Report& report, const std::vector<std::string>& names) {
  return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
    return std::any_of(report.populations.begin(), report.populations.end(),
                       [&](const Px9PopulationResult& p) { return p.population == n; }) ||
           std::find(report.not_trained.begin(), report.not_trained.end(), n) != report.not_trained.end();
  });
}

struct Hit {
  Px9Report report;
  FileIdentity stamp;
  std::shared_ptr<const ChainRefitContext> context;
};

std::optional<Hit> search_history(const FileIdentity& stamp, const std::vector<std::string>& key, bool chain_on) {
  try {
    auto h = px9_prediction_history().lock();
    // With the chain switch on, an entry without refit material is passed over. Recording keeps
    // that material for the three newest entries, so older ones can match only with the switch
    // off.
    auto eligible = [&](const Px9HistoryEntry& e) {
      return e.stamp.path == stamp.path && e.stamp == stamp && (e.refit_context || !chain_on);
    };
    auto take = [](const Px9HistoryEntry& e) { return Hit{e.report, e.stamp, e.refit_context}; };
    // An equal key wins over a newer covering report and is taken with any verdict, so an
    // abstention for the same set is repeated rather than run again.
    for (auto it = h->rbegin(); it != h->rend(); ++it)
      if (eligible(*it) && it->populations == key) return take(*it);
    for (auto it = h->rbegin(); it != h->rend(); ++it) {
      if (!eligible(*it) || it->report.verdict != "answer") continue;
      // An absent request has already become every cascade key; the key is empty only for an empty
      // request list or an empty cascade.
      if (key.empty() || covers(it->report, key)) return take(*it);
    }
  } catch (const PoisonError&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<Px9Report> find_reusable_px9_prediction(const std::string& path,
                                                      const std::optional<std::vector<std::string>>& requested) {
  const Px9BundleLoad& bl = px9_bundle();
  if (!bl.ok()) return std::nullopt;
  const std::vector<std::string> key = canonical_population_set(*bl.bundle, requested);
  const std::optional<FileIdentity> stamp = read_file_identity(path);
  if (!stamp) return std::nullopt;
  const bool chain_on = chain_gates_enabled();

  // One store lock at a time: the history is released before the cache and
  // the refit slot are written.
  std::optional<Hit> hit = search_history(*stamp, key, chain_on);
  if (!hit) return std::nullopt;
  try {
    auto c = px9_prediction_cache().lock();
    c->path = path;
    c->stamp = hit->stamp;
    c->report = hit->report;
  } catch (const PoisonError&) {
  }
  if (hit->context) {
    try {
      *chain_refit_slot().lock() = hit->context;
    } catch (const PoisonError&) {
    }
  }
  return std::move(hit->report);
}

std::optional<Px9Report> lookup_px9_prediction_cache(const std::string& path) {
  // The file is read before the lock is taken, which keeps disk access out of the locked section.
  const std::optional<FileIdentity> now = read_file_identity(path);
  try {
    auto c = px9_prediction_cache().lock();
    if (!c->path || *c->path != path) return std::nullopt;
    if (!now || !c->stamp || !(*c->stamp == *now)) return std::nullopt;
    return c->report;
  } catch (const PoisonError&) {
    return std::nullopt;
  }
}

std::vector<std::string> resolve_requested_populations(const std::vector<std::string>& names) {
  const Px9BundleLoad& bl = px9_bundle();
  if (!bl.ok()) return names;
  return resolve_population_names(*bl.bundle, names);
}

Px9TaskResult run_px9_prediction_task(const std::string& path,
                                      const std::optional<std::vector<std::string>>& requested) {
  if (std::optional<Px9Report> reused = find_reusable_px9_prediction(path, requested))
    return {std::move(*reused), true};
  return {run_px9_prediction(path, requested), false};
}

}  // namespace qv::ai
