#include "app/commands/embedding/embedding_commands.hpp"

#include <algorithm>

#include "app/commands/embedding/embedding_progress.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/parallel.hpp"
#include "core/embedding/umap_pipeline.hpp"
#include "core/error.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace json {
EmbedRequest Reader<EmbedRequest>::read(const Json& v) {
  const ObjectReader o(v, "struct EmbedRequest", {"path", "parameters", "seed", "nNeighbors", "maxPoints", "token"});
  EmbedRequest r;
  r.path = o.req<std::string>("path");
  r.parameters = o.req<std::vector<std::uint64_t>>("parameters");
  r.seed = o.opt<std::uint64_t>("seed").value_or(42);
  r.n_neighbors = o.opt<std::uint64_t>("nNeighbors").value_or(15);
  r.max_points = o.opt<std::uint64_t>("maxPoints").value_or(20000);
  r.token = o.req<std::string>("token");
  return r;
}
}  // namespace json

namespace {

std::string summary_for(const EmbeddingResult& r) {
  const std::uint64_t total = r.embedded + r.not_embedded;
  if (r.not_embedded == 0) return "Embedded all " + std::to_string(total) + " events.";
  return "Embedded a deterministic subsample of " + std::to_string(r.embedded) + " of " + std::to_string(total) +
         " events (seed " + std::to_string(r.seed) + "). The remaining " + std::to_string(r.not_embedded) +
         " have no UMAP coordinates and do not appear on the plot.";
}

// The file to work on: the cache's only reference is moved from, anything
// still shared is copied.
FcsFile take_ownership(std::shared_ptr<const FcsFile> f) {
  if (f.use_count() == 1) {
    // Files enter the cache as non-const objects, so moving from the last
    // reference is sound.
    return std::move(const_cast<FcsFile&>(*f));
  }
  return *f;
}

void drop_derived_columns(FcsFile& f) {
  const auto first =
      std::find_if(f.parameters.begin(), f.parameters.end(), [](const FcsParameter& p) { return p.derived; });
  const auto keep = static_cast<std::size_t>(first - f.parameters.begin());
  f.parameters.resize(keep);
  f.events.keep_columns(keep);
}

Json compute_embedding(Args& a) {
  const EmbedRequest req = a.req<EmbedRequest>("request");
  const EmbeddingKey key{req.path, req.parameters, req.max_points, req.n_neighbors, req.seed};
  if (auto hit = cached_embedding(key)) return embedding_result_json(*hit, true);
  EmbeddingRun run;
  try {
    // The read holds the path's cache slot that other calls wait on, so it
    // runs here at the caller's priority; the layout's loops never slow the
    // analyst's other calls.
    std::shared_ptr<const FcsFile> loaded = get_or_load_fcs_file(req.path);
    run = run_in_background([&] { return run_embedding(req, std::move(loaded)); });
  } catch (...) {
    remove_embedding_progress(req.token);
    throw;
  }
  remove_embedding_progress(req.token);
  remember_embedding(key, run.result, run.file);
  return embedding_result_json(run.result, false);
}

Json suggested_embedding_parameters(Args& a) {
  const auto path = a.req<std::string>("path");
  const auto file = get_or_load_fcs_file(path);
  Json out = Json::array();
  for (const auto& p : file->parameters)
    if (is_suggested_embedding_parameter(p)) out.push_back(p.index);
  return out;
}

// The job waits for seconds on one thread, so it goes to the blocking pool;
// a cached answer is as quick there.
const CommandRegistration reg_embed{"compute_embedding", Completion::Blocking, compute_embedding};
const CommandRegistration reg_suggest{"suggested_embedding_parameters", Completion::Task,
                                      suggested_embedding_parameters};

}  // namespace

bool is_suggested_embedding_parameter(const FcsParameter& p) {
  if (p.derived) return false;
  const std::string name = fcs_upper(fcs_text::trim(p.short_name));
  // A time channel some instruments name by a detector code (HDR-TM) is
  // known by its long name: embedding on it lays cells out by acquisition order.
  const bool time_by_label = p.long_name && fcs_upper(fcs_text::trim(*p.long_name)) == "TIME";
  return !name.starts_with("FSC") && !name.starts_with("SSC") && name != "TIME" && !time_by_label;
}

std::shared_ptr<const FcsFile> replace_cached_file(const std::string& path, FcsFile file) {
  std::shared_ptr<const FcsFile> back = std::make_shared<FcsFile>(std::move(file));
  put_cached_fcs_file(path, back);
  return back;
}

EmbeddingRun run_embedding(const EmbedRequest& req, std::shared_ptr<const FcsFile> loaded) {
  std::shared_ptr<const FcsFile> fetched = loaded ? std::move(loaded) : get_or_load_fcs_file(req.path);
  // Another command may have dropped or reloaded the path since: the cache's
  // own entry is the newest one.
  if (auto taken = take_cached_fcs_file(req.path)) fetched = std::move(taken);
  FcsFile file = take_ownership(std::move(fetched));
  try {
    drop_derived_columns(file);
    for (std::uint64_t p : req.parameters) {
      if (p >= file.parameters.size() || file.parameters[p].derived) {
        replace_cached_file(req.path, std::move(file));
        throw CommandError("Parameter " + std::to_string(p) +
                           " cannot be embedded on: it is either out of range or itself a computed column. "
                           "Embed on measured channels.");
      }
    }
    UmapSettings s;
    s.parameters.assign(req.parameters.begin(), req.parameters.end());
    s.max_points = static_cast<std::size_t>(req.max_points);
    s.n_neighbors = static_cast<std::size_t>(req.n_neighbors);
    s.n_epochs = 200;
    s.learning_rate = 1.0;
    s.min_dist = 0.1;
    s.spread = 1.0;
    s.negative_sample_rate = 5;
    s.seed = req.seed;
    ProgressSink recorder(req.token);
    EmbeddingOutcome out;
    try {
      out = run_umap_pipeline(file, s, [&](const UmapProgress& p) { recorder.report_embedding_progress(p); });
    } catch (const CoreError& e) {
      replace_cached_file(req.path, std::move(file));
      throw CommandError("Embedding failed: " + e.display());
    }
    EmbeddingRun run;
    EmbeddingResult& r = run.result;
    r.x_index = out.x_index;
    r.y_index = out.y_index;
    r.x_name = out.x_index < file.parameters.size() ? file.parameters[out.x_index].short_name : "UMAP1";
    r.y_name = out.y_index < file.parameters.size() ? file.parameters[out.y_index].short_name : "UMAP2";
    r.embedded = out.embedded;
    r.not_embedded = out.not_embedded;
    r.seed = out.seed;
    r.n_neighbors = out.n_neighbors;
    r.summary = summary_for(r);
    run.file = replace_cached_file(req.path, std::move(file));
    return run;
  } catch (const CommandError&) {
    throw;
  } catch (const std::exception& e) {
    // Out of memory or a fault of the job itself: the file goes back as it
    // stands (the pipeline changes it only on success).
    try {
      replace_cached_file(req.path, std::move(file));
    } catch (...) {
      report_ignored_exception("putting the file back after a failed embedding");
    }
    throw CommandError(std::string("Embedding task failed: ") + e.what());
  }
}

}  // namespace qv
