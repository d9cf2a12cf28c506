/*
 * Checks the model's arguments, runs one of three clusterings on two channels and words the
 * resulting ellipses as text. The compensation found in the workspace context goes both into the
 * computation and into the sentence about coordinates, so the numbers and their description agree.
 * No state is kept between calls.
 */
#include "app/copilot/tools/auto_gate_tool.hpp"

#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/auto_gate.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

namespace {

using proposer::fixed_text;

// Degrees in one radian, 180 divided by pi: a rotation of 0.5 prints as 28.6 degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
// These two DBSCAN settings are fixed and cannot be set through the tool's arguments.
constexpr double kDbscanEpsilon = 0.5;
constexpr std::uint64_t kDbscanMinPoints = 15;

}  // namespace

// Arguments are checked in order and the first problem is returned as an error result, so
// clustering starts only once method, channels, compensation and cluster count have passed.
ToolResult run_auto_gate_tool(const Json& args, const WorkspaceContext& context, const std::string& path) {
  const auto method = text_argument(args, "method");
  if (!method) return tool_error_result("method is required");
  const auto indices = index_list_argument(args, "parameter_indices");
  if (!indices) return tool_error_result("parameter_indices is required");
  // The two subscripts below rely on exactly two entries; the first is x and the second y.
  if (indices->size() != 2)
    return tool_error_result("parameter_indices must contain exactly 2 indices [x_param, y_param]");
  const std::uint64_t x = (*indices)[0], y = (*indices)[1];
  const std::string prefix = text_argument(args, "gate_name_prefix").value_or("Cluster");
  const CompensationCheck compensation = check_compensation_context(context);
  // A context whose compensation cannot be settled ends the call here, before any values are
  // computed in the wrong space.
  if (compensation.error) return tool_error_result(*compensation.error);
  const std::string coordinates =
      std::string("\nCoordinates are ") +
      (compensation.compensation ? "compensated (the applied spillover matrix)" : "raw (no compensation applied)") +
      " values, the same space as the plot and the gate counts.";
  // Names are matched exactly and in lower case, so "GMM" is answered as unknown.
  const bool gmm = *method == "gmm", kmeans = *method == "kmeans", dbscan = *method == "dbscan";
  if (!gmm && !kmeans && !dbscan)
    return tool_error_result("Unknown method: " + *method + ". Use kmeans, dbscan, or gmm.");
  std::uint64_t clusters = 3;
  // DBSCAN takes no cluster count, so num_clusters is ignored for it, even when too large. For the
  // other two an absent value means 3; 20 is accepted and 21 refused.
  if (!dbscan) {
    clusters = index_argument(args, "num_clusters").value_or(3);
    if (clusters > kAutoGateMaxClusters)
      return tool_error_result("num_clusters must be at most " + std::to_string(kAutoGateMaxClusters));
  }

  AutoGateResult r;
  try {
    if (kmeans)
      r = compute_auto_gate_kmeans(path, x, y, clusters, kAutoGateDefaultEvents, compensation.compensation);
    else if (gmm)
      r = compute_auto_gate_gmm(path, x, y, clusters, std::nullopt, compensation.compensation);
    else
      r = compute_auto_gate_dbscan(path, x, y, kDbscanEpsilon, kDbscanMinPoints, kAutoGateDefaultEvents,
                                   compensation.compensation);
  } catch (const CommandError& e) {
    // A CommandError from the analysis becomes an answer the model can read; other exceptions pass
    // on to the caller.
    return tool_error_result(e.what());
  }

  const std::string on = " on parameters [" + std::to_string(x) + ", " + std::to_string(y) + "]";
  std::string text;
  if (kmeans)
    text = "K-means clustering found " + std::to_string(r.n_clusters) + " clusters" + on + ":";
  else if (gmm)
    text = "GMM clustering found " + std::to_string(r.n_clusters) + " components" + on + ":";
  else
    text = "DBSCAN clustering found " + std::to_string(r.n_clusters) + " clusters" + on + " (" +
           std::to_string(r.noise_count.value_or(0)) + " noise events, " + fixed_text(r.noise_percent.value_or(0), 1) +
           "% noise):";
  // Clusters are numbered from 1 in the order of r.gates: with the default prefix the first entry
  // starts "Cluster 1", followed by its label.
  for (std::size_t i = 0; i < r.gates.size(); ++i) {
    const ClusterEllipseGate& g = r.gates[i];
    text += "\n\n  " + prefix + " " + std::to_string(i + 1) + " " + g.label + ":\n    Center: (" +
            fixed_text(g.center_x, 1) + ", " + fixed_text(g.center_y, 1) + ")\n    Radius: (" +
            fixed_text(g.radius_x, 1) + ", " + fixed_text(g.radius_y, 1) + ")";
    // Only the mixture prints a rotation. The other two methods lead with the share and mark the
    // count as belonging to the clustered events, so it is not taken for a count of the file.
    if (gmm)
      text += ", Rotation: " + fixed_text(g.rotation * kDegreesPerRadian, 1) +
              "\u00b0\n    Events: " + std::to_string(g.event_count) + " (" + fixed_text(g.percent, 1) + "%)";
    else
      text += "\n    Share of sample: " + fixed_text(g.percent, 1) + "% (" + std::to_string(g.event_count) +
              " of the events clustered)";
  }
  // coordinates begins with a newline of its own, so this one leaves a blank line after the last
  // cluster.
  text += "\n" + coordinates;
  text +=
      "\n\nCounts above are within the clustered sample, not the file. The percentages are the useful figure: they "
      "are each cluster's share of the sample, which is drawn evenly across the whole file. Use create_gate with "
      "ellipse type to create gates for these clusters \u2014 a created gate is evaluated against every event and "
      "reports the real count.";
  return tool_text_result(std::move(text));
}

}  // namespace qv::ai
