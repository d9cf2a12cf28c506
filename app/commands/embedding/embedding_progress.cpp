/*
 * Holds the latest progress per token in one process-wide table behind a lock. The thread running
 * the pipeline writes entries through its ProgressSink, while the polling command reads a copy of
 * the entry under the same lock. compute_embedding erases the token after a run, whether it
 * finished or threw, so entries do not pile up. A poll before the first report or after that
 * removal finds nothing and answers JSON null rather than an error.
 */
#include "app/commands/embedding/embedding_progress.hpp"

#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "app/dispatch/dispatcher.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

using EmbeddingProgressTable = std::unordered_map<std::string, EmbeddingProgress>;

Guarded<EmbeddingProgressTable>& table() {
  static Guarded<EmbeddingProgressTable> t;
  return t;
}

// A single-precision value as its shortest text reads, so 0.27f is 0.27.
Json single_precision(float v) {
  // The shortest text of a float fits well within 32 characters. to_chars writes no terminator, so
  // r.ptr marks the end.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return Json(std::strtod(std::string(buf, r.ptr).c_str(), nullptr));
}

Json embedding_progress(Args& a) {
  const auto token = a.req<std::string>("token");
  const auto p = embedding_progress_for(token);
  if (!p) return Json(nullptr);
  return Json{{"stage", p->stage},
              {"overall", single_precision(p->overall)},
              {"stageFraction", single_precision(p->stage_fraction)}};
}

const CommandRegistration reg_progress{"embedding_progress", Completion::Task, embedding_progress};

}  // namespace

const char* embedding_stage_text(std::uint8_t stage) {
  switch (stage) {
    case 0: return "Finding nearest neighbours";
    case 1: return "Building the neighbour graph";
    case 2: return "Laying out the embedding";
    default: return "";
  }
}

void ProgressSink::report_embedding_progress(const UmapProgress& p) {
  // last_ starts at -1, so a first report at 0.0 passes. After 0.500 is recorded, 0.503 is skipped
  // and 0.506 is kept.
  if (p.overall < 1.0f && p.overall - last_ < 0.005f) return;
  last_ = p.overall;
  EmbeddingProgress entry{embedding_stage_text(p.stage), p.overall, p.stage_fraction};
  try {
    auto l = table().lock();
    (*l)[token_] = std::move(entry);
    ++recorded_;
  } catch (const PoisonError&) {
    // The run goes on without progress.
  }
}

std::optional<EmbeddingProgress> embedding_progress_for(const std::string& token) {
  try {
    auto l = table().lock();
    if (auto it = l->find(token); it != l->end()) return it->second;
    return std::nullopt;
  } catch (const PoisonError& e) {
    throw CommandError(std::string("Progress lock error: ") + e.what());
  }
}

void remove_embedding_progress(const std::string& token) {
  try {
    auto l = table().lock();
    l->erase(token);
  } catch (const PoisonError&) {
  }
}

}  // namespace qv
