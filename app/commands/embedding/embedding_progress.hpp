// Progress of running embeddings, kept per token chosen by the page: the
// pipeline reports through a sink that records only steps of at least 0.005
// of the whole run (and the end), and `embedding_progress` reads the latest
// state while the run goes on.
#pragma once

#include <optional>
#include <string>

#include "core/embedding/umap_progress.hpp"

namespace qv {

struct EmbeddingProgress {
  std::string stage;
  float overall = 0.0f;
  float stage_fraction = 0.0f;
};

// "Finding nearest neighbours", "Building the neighbour graph", "Laying out
// the embedding"; "" for another number.
const char* embedding_stage_text(std::uint8_t stage);

// One run's sink state: the token and the last recorded overall progress.
class ProgressSink {
 public:
  explicit ProgressSink(std::string token) : token_(std::move(token)) {}
  // Skips, without locking, an event that moved less than 0.005 since the
  // last recorded one (unless it reaches 1.0); a poisoned table drops it.
  void report_embedding_progress(const UmapProgress& p);
  std::size_t recorded() const { return recorded_; }

 private:
  std::string token_;
  float last_ = -1.0f;
  std::size_t recorded_ = 0;
};

// The token's latest state, or nothing. Throws CommandError
// "Progress lock error: {}".
std::optional<EmbeddingProgress> embedding_progress_for(const std::string& token);

// Forgets the token; a poisoned table is left alone without a message.
void remove_embedding_progress(const std::string& token);

}  // namespace qv
