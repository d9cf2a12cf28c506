// cluster_into_populations: every event of a file clustered on several
// parameters at once, registered as a label set.
#include "app/dispatch/blocking_call.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "core/error.hpp"
#include "core/clustering/populations.hpp"
#include "core/gating/label_import.hpp"

namespace qv {

struct ClusterRequest {
  std::string fcs_path;
  std::vector<std::uint64_t> parameters;
  std::string algorithm;
  std::uint64_t k = 0;
  std::optional<std::uint64_t> seed;
  std::optional<std::uint64_t> max_fit_points;
};

namespace json {
template <>
struct Reader<ClusterRequest> {
  static ClusterRequest read(const Json& v) {
    if (v.is_array() && v.size() != 6) {
      throw JsonError("invalid length " + std::to_string(v.size()) +
                      ", expected struct ClusterRequest with 6 elements");
    }
    ObjectReader r(v, "struct ClusterRequest", {"fcsPath", "parameters", "algorithm", "k", "seed", "maxFitPoints"});
    ClusterRequest q;
    q.fcs_path = r.req<std::string>("fcsPath");
    q.parameters = r.req<std::vector<std::uint64_t>>("parameters");
    q.algorithm = r.req<std::string>("algorithm");
    q.k = r.req<std::uint64_t>("k");
    q.seed = r.opt<std::uint64_t>("seed");
    q.max_fit_points = r.opt<std::uint64_t>("maxFitPoints");
    return q;
  }
};
}  // namespace json

namespace {

Json cluster_into_populations(Args& a) {
  ClusterRequest q = a.req<ClusterRequest>("request");
  ClusterJob job;
  if (q.algorithm == "kmeans") {
    job.algorithm = ClusterAlgorithm::KMeans;
  } else if (q.algorithm == "gmm") {
    job.algorithm = ClusterAlgorithm::GaussianMixture;
  } else {
    throw CommandError("'" + q.algorithm + "' is not a clustering algorithm this supports. Use kmeans or gmm.");
  }
  job.k = q.k;
  job.seed = q.seed.value_or(42);
  job.max_fit_points = q.max_fit_points.value_or(20'000);
  for (auto p : q.parameters) job.parameters.push_back(static_cast<std::size_t>(p));

  // The fit runs for seconds on big files: on the blocking pool, never on a
  // worker that computes plots. The job's own refusals pass as they are; any
  // other failure is a task that did not complete.
  ClusterOutcome result = run_on_blocking_pool_as<ClusterOutcome>("Clustering task failed", [path = q.fcs_path, job] {
    try {
      auto file = get_or_load_fcs_file(path);
      return cluster_populations(*file, job);
    } catch (const CoreError& e) {
      throw CommandError(e.display());
    }
  });

  auto file = get_or_load_fcs_file(q.fcs_path);
  check_label_event_count(result.codes.size(), file->events.rows());
  const std::string id = cluster_set_id(q.fcs_path, job);
  auto labels = std::make_shared<LabelSet>(LabelSet{std::move(result.codes), std::move(result.names), result.source});
  insert_label_set(id, SourceFile{q.fcs_path, file_fingerprint(*file)}, labels);
  return label_set_info(id, *labels);
}

const CommandRegistration reg{"cluster_into_populations", Completion::Task, cluster_into_populations};

}  // namespace
}  // namespace qv
