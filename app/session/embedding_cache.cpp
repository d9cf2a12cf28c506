/*
 * Remembers the latest embedding result for each path and checks it again whenever it is asked
 * for. No file-drop listener is registered here, so an outdated entry stays until a lookup with
 * its own key finds it out or a newer result overwrites it.
 */
#include "app/session/embedding_cache.hpp"

#include <unordered_map>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

struct Entry {
  EmbeddingKey key;
  EmbeddingResult result;
  // Two runs on one file can finish in either order: only the instance this
  // run put back carries its columns. Compared by identity, never locked.
  std::weak_ptr<const FcsFile> file;
};

using EmbeddingCache = Guarded<std::unordered_map<std::string, Entry>>;

EmbeddingCache& cache() {
  static EmbeddingCache c;
  return c;
}

// The expiry test also settles the empty case: an empty weak_ptr and a null file would otherwise
// compare as the same owner.
bool same_instance(const std::weak_ptr<const FcsFile>& w, const std::shared_ptr<const FcsFile>& f) {
  return !w.expired() && same_file_load(w, f);
}

// The bound comes first, so with 12 parameters an index of 12 answers false instead of reading
// past the end.
bool carries_column(const FcsFile& f, std::uint64_t index, const std::string& name) {
  return index < f.parameters.size() && f.parameters[index].derived && f.parameters[index].short_name == name;
}

}  // namespace

Json embedding_result_json(const EmbeddingResult& r, bool cached) {
  return Json{{"xIndex", r.x_index}, {"yIndex", r.y_index},         {"xName", r.x_name},
              {"yName", r.y_name},   {"embedded", r.embedded},      {"notEmbedded", r.not_embedded},
              {"seed", r.seed},      {"nNeighbors", r.n_neighbors}, {"summary", r.summary},
              {"cached", cached}};
}

std::optional<EmbeddingResult> cached_embedding(const EmbeddingKey& key) {
  // The lambda confines the try to taking the lock, while the lock itself lives until the function
  // returns, which keeps `it` valid across the file fetch.
  EmbeddingCache::Lock l = [] {
    try {
      return cache().lock();
    } catch (const PoisonError& e) {
      throw CommandError(std::string("Embedding cache lock error: ") + e.what());
    }
  }();
  auto it = l->find(key.path);
  if (it == l->end() || !(it->second.key == key)) return std::nullopt;
  bool fresh = false;
  try {
    // May read the file from disk with this cache's lock held. A new load is a different instance,
    // so the entry then fails the check.
    const auto file = get_or_load_fcs_file(key.path);
    const EmbeddingResult& r = it->second.result;
    fresh = same_instance(it->second.file, file) && carries_column(*file, r.x_index, r.x_name) &&
            carries_column(*file, r.y_index, r.y_name);
  } catch (const std::exception&) {
    fresh = false;
  }
  if (!fresh) {
    l->erase(it);
    return std::nullopt;
  }
  return it->second.result;
}

void remember_embedding(const EmbeddingKey& key, const EmbeddingResult& result,
                        const std::shared_ptr<const FcsFile>& file) {
  try {
    auto l = cache().lock();
    (*l)[key.path] = Entry{key, result, file};
  } catch (const PoisonError&) {
  }
}

}  // namespace qv
