// The auto-gate commands: k-means (`auto_gate`), a Gaussian mixture
// (`auto_gate_gmm`) and DBSCAN (`auto_gate_dbscan`) on two parameters of a
// file, answered as ellipse gates. They run on the blocking pool: DBSCAN grows
// with the square of the events clustered and would otherwise hold a worker
// that the plots need.
#include "app/analysis/auto_gate.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv {

namespace {

struct AxisArgs {
  std::string path;
  std::uint64_t x = 0, y = 0;
};

AxisArgs read_axes(Args& a) {
  AxisArgs s;
  s.path = a.req<std::string>("path");
  s.x = a.req<std::uint64_t>("xParamIndex");
  s.y = a.req<std::uint64_t>("yParamIndex");
  return s;
}

Json auto_gate(Args& a) {
  const AxisArgs s = read_axes(a);
  const auto k = a.req<std::uint64_t>("nClusters");
  const auto max_events = a.opt<std::uint64_t>("maxEvents");
  const auto spill = spillover_from_args(a);
  return auto_gate_result_json(compute_auto_gate_kmeans(s.path, s.x, s.y, k, max_events, spill));
}

Json auto_gate_gmm(Args& a) {
  const AxisArgs s = read_axes(a);
  const auto n = a.req<std::uint64_t>("nComponents");
  const auto max_events = a.opt<std::uint64_t>("maxEvents");
  const auto spill = spillover_from_args(a);
  return auto_gate_result_json(compute_auto_gate_gmm(s.path, s.x, s.y, n, max_events, spill));
}

Json auto_gate_dbscan(Args& a) {
  const AxisArgs s = read_axes(a);
  const auto eps = a.req<double>("eps");
  const auto min_samples = a.req<std::uint64_t>("minSamples");
  const auto max_events = a.opt<std::uint64_t>("maxEvents");
  const auto spill = spillover_from_args(a);
  return auto_gate_result_json(compute_auto_gate_dbscan(s.path, s.x, s.y, eps, min_samples, max_events, spill));
}

const CommandRegistration reg_kmeans{"auto_gate", Completion::Blocking, auto_gate};
const CommandRegistration reg_gmm{"auto_gate_gmm", Completion::Blocking, auto_gate_gmm};
const CommandRegistration reg_dbscan{"auto_gate_dbscan", Completion::Blocking, auto_gate_dbscan};

}  // namespace

}  // namespace qv
