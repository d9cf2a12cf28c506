// The cluster-count scans of the auto-gate menu: the Gaussian mixture's BIC
// for 1 … maxK components and the k-means inertia for 1 … maxK clusters.
#include <cmath>

#include "app/analysis/auto_gate.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/clustering/cluster_scans.hpp"

namespace qv {

namespace {

// Scores a range of cluster counts on a sample of two parameters, so that the page can plot the
// curve. Both commands read the same arguments, draw the sample in the same way and cap the count
// before scanning; they differ in the score, and only the BIC scan also returns a suggested count.
struct ScanArgs {
  std::string path;
  std::uint64_t x = 0, y = 0, max_k = 0;
  std::optional<std::uint64_t> max_events;
  std::optional<SpilloverArgs> spillover;
};

ScanArgs read_scan_args(Args& a) {
  ScanArgs s;
  s.path = a.req<std::string>("path");
  s.x = a.req<std::uint64_t>("xParamIndex");
  s.y = a.req<std::uint64_t>("yParamIndex");
  s.max_k = a.req<std::uint64_t>("maxK");
  s.max_events = a.opt<std::uint64_t>("maxEvents");
  s.spillover = spillover_from_args(a);
  return s;
}

// The minimum is taken in 64 bits before narrowing, so a huge request cannot wrap to a small
// count: 5000 becomes 1000, and 12 stays 12.
std::size_t clamp_count(std::uint64_t k) { return static_cast<std::size_t>(std::min<std::uint64_t>(k, 1000)); }

Json auto_gate_gmm_bic(Args& a) {
  const ScanArgs s = read_scan_args(a);
  const auto sample = two_parameter_sample(s.path, s.x, s.y, s.max_events, kScanDefaultEvents, s.spillover);
  const GmmBicResult scan = gmm_bic_scan(sample, clamp_count(s.max_k));
  Json points = Json::array();
  // JSON has no NaN or infinity, so a score that is not finite is sent as null and its k keeps its
  // place in the list.
  for (const auto& p : scan.points)
    points.push_back(Json{{"k", p.k}, {"bic", std::isfinite(p.bic) ? Json(p.bic) : Json(nullptr)}});
  return Json{{"points", std::move(points)}, {"suggested_k", scan.suggested_k}};
}

Json auto_gate_elbow(Args& a) {
  const ScanArgs s = read_scan_args(a);
  const auto sample = two_parameter_sample(s.path, s.x, s.y, s.max_events, kScanDefaultEvents, s.spillover);
  const auto points = elbow_scan(sample, clamp_count(s.max_k));
  // An empty optional means that the scan has no curve to give, which is reported as an error, not
  // as an empty list.
  if (!points) throw CommandError("No centers computed");
  Json out = Json::array();
  for (const auto& p : *points)
    out.push_back(Json{{"k", p.k}, {"inertia", std::isfinite(p.inertia) ? Json(p.inertia) : Json(nullptr)}});
  return out;
}

const CommandRegistration reg_bic{"auto_gate_gmm_bic", Completion::Task, auto_gate_gmm_bic};
const CommandRegistration reg_elbow{"auto_gate_elbow", Completion::Task, auto_gate_elbow};

}  // namespace

}  // namespace qv
