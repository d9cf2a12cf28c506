/*
 * Fits a clustering on a seeded sample of events, then labels the whole file from the fitted
 * centres. The request is checked first; the sampled rows are copied into a matrix, scaled column
 * by column and handed to k-means or the mixture. The centres are therefore in scaled units, and
 * the second pass must put each event through the same scales before it measures a distance. The
 * centre numbers become names, and the label encoder turns those into the codes and names of the
 * outcome. The id function stands apart: it hashes the request and runs nothing.
 */
#include "core/clustering/populations.hpp"

#include <cmath>
#include <limits>

#include "core/clustering/gmm.hpp"
#include "core/clustering/kmeans.hpp"
#include "core/clustering/standardize.hpp"
#include "core/clustering/subsample.hpp"
#include "core/error.hpp"
#include "core/gating/label_import.hpp"
#include "core/parallel.hpp"
#include "core/siphash.hpp"

namespace qv {

const char* cluster_algorithm_name(ClusterAlgorithm a) {
  return a == ClusterAlgorithm::KMeans ? "k-means" : "Gaussian mixture";
}

ClusterOutcome cluster_populations(const FcsFile& file, const ClusterJob& job) {
  const auto& ps = job.parameters;
  if (ps.empty()) throw CoreError::clustering("clustering needs at least one parameter");
  if (job.k < 2) {
    throw CoreError::clustering("clustering into " + std::to_string(job.k) +
                                " group is not a clustering; ask for at least 2");
  }
  // A label set holds at most 1,000 populations; a larger k could never be
  // stored and would fit for hours first.
  if (job.k > kMaxLabelNames) {
    throw CoreError::clustering("clustering into " + std::to_string(job.k) +
                                " groups would give more populations than the " + std::to_string(kMaxLabelNames) +
                                " a label set can hold; ask for at most " + std::to_string(kMaxLabelNames));
  }
  for (std::size_t p : ps) {
    // An index must fit both the parameter list and the event matrix: the list is read just below,
    // the matrix in the fit and in the final pass.
    if (p >= file.parameters.size() || p >= file.events.cols()) {
      throw CoreError::clustering("parameter index " + std::to_string(p) + " is out of range for this file");
    }
    if (file.parameters[p].derived) {
      throw CoreError::clustering("'" + file.parameters[p].short_name +
                                  "' is a computed column, which only covers the events in its subsample. Cluster "
                                  "on measured channels.");
    }
  }
  const std::size_t n = file.events.rows();
  const std::size_t d = ps.size();
  // The cap is held to n while still 64 bits wide, so narrowing it cannot change it. With the
  // default of 20,000, a file of 50,000 events gives 20,000 rows and one of 5,000 gives all of its
  // rows.
  const auto rows =
      subsample_event_indices(n, static_cast<std::size_t>(std::min<std::uint64_t>(job.max_fit_points, n)), job.seed);
  std::vector<double> fit;
  try {
    fit.assign(rows.size() * d, 0.0);
  } catch (const std::exception& e) {
    throw CoreError::clustering(std::string("could not build the fit matrix: ") + e.what());
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t j = 0; j < d; ++j) fit[r * d + j] = file.events.at(rows[r], ps[j]);
  }
  // Taken before rows are dropped, which works because column_scales skips non-finite values
  // itself. A row dropped for one bad channel still counts with its finite values in the others.
  const auto scales = column_scales(fit.data(), rows.size(), d);
  // Rows with a non-finite value stay out of the fit: one NaN would make a
  // centre NaN or the likelihood NaN in every iteration. Their events stay
  // unlabelled below, as every event with such a value does.
  std::vector<double> finite_rows;
  finite_rows.reserve(fit.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    bool finite = true;
    for (std::size_t j = 0; j < d && finite; ++j) finite = std::isfinite(fit[r * d + j]);
    if (!finite) continue;
    for (std::size_t j = 0; j < d; ++j) finite_rows.push_back(standardize_value(fit[r * d + j], scales[j]));
  }
  // d is at least 1 after the first check. The quotient is the number of rows that passed the
  // filter and can be smaller than the sample.
  const std::size_t fit_rows = finite_rows.size() / d;
  const MatrixView view = MatrixView::row_major(finite_rows.data(), fit_rows, d);
  std::optional<std::vector<double>> centres;
  if (job.algorithm == ClusterAlgorithm::KMeans) {
    KMeansConfig c;
    c.seed = job.seed;
    c.k = static_cast<std::size_t>(job.k);
    c.max_iterations = 300;
    c.tolerance = 0.0001;
    centres = fit_kmeans(c, view).centres;
  } else {
    GmmConfig c;
    c.n_components = static_cast<std::size_t>(job.k);
    c.max_iterations = 100;
    c.tolerance = 0.0001;
    c.seed = 42;
    centres = gaussian_mixture_clusters(c, view).centres;
  }
  if (!centres) {
    throw CoreError::clustering(
        "this algorithm produced no cluster centres, so the events it was not fit on could not be assigned");
  }
  // Counted from the centres returned, not from job.k; the loops, the names and the source text
  // below use this number.
  const std::size_t kc = centres->size() / d;
  if (kc == 0) throw CoreError::clustering("clustering found no groups at all");

  // Nearest centre of every event; the earlier centre wins a tie.
  std::vector<std::uint32_t> nearest(n);
  // Marks an event without a centre. Real indexes start at 0 and k is capped at kMaxLabelNames,
  // far below this value.
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  // Each range writes only its own elements of nearest and has its own scratch row, so no lock is
  // needed and the result does not depend on how the events are split.
  parallel_for(n, 4096, [&](std::size_t begin, std::size_t end) {
    std::vector<double> z(d);
    for (std::size_t e = begin; e < end; ++e) {
      bool finite = true;
      for (std::size_t j = 0; j < d && finite; ++j) {
        const double v = file.events.at(e, ps[j]);
        finite = std::isfinite(v);
        z[j] = standardize_value(v, scales[j]);
      }
      // The loop above stops at the first bad value and leaves z partly filled, so the event must
      // be skipped before any distance is taken.
      if (!finite) {
        nearest[e] = kNone;
        continue;
      }
      std::size_t best = 0;
      double best_d = std::numeric_limits<double>::infinity();
      for (std::size_t c = 0; c < kc; ++c) {
        double s = 0.0;
        for (std::size_t j = 0; j < d; ++j) {
          const double diff = z[j] - (*centres)[c * d + j];
          s += diff * diff;
        }
        // The first centre is taken without a comparison, so best_d holds a computed distance from
        // then on. Distances 2.0, 0.5 and 0.5 end with centre 1, as the third is not below the
        // second.
        if (c == 0 || s < best_d) {
          best_d = s;
          best = c;
        }
      }
      nearest[e] = static_cast<std::uint32_t>(best);
    }
  });
  // The labels below are views into these strings, so the names are all written before a view is
  // taken and must stay unchanged until the encoder returns.
  std::vector<std::string> cluster_names(kc);
  for (std::size_t c = 0; c < kc; ++c) cluster_names[c] = "Cluster " + std::to_string(c + 1);
  std::vector<std::string_view> labels(n);
  for (std::size_t e = 0; e < n; ++e) labels[e] = nearest[e] == kNone ? std::string_view() : cluster_names[nearest[e]];
  EncodedLabels enc = encode_label_column(labels);
  ClusterOutcome out;
  out.codes = std::move(enc.codes);
  out.names = std::move(enc.names);
  out.source = std::string(cluster_algorithm_name(job.algorithm)) + " (k=" + std::to_string(kc) + "), " +
               std::to_string(d) + " parameters, seed " + std::to_string(job.seed);
  return out;
}

std::string cluster_set_id(const std::string& fcs_path, const ClusterJob& job) {
  SipHash13 h;
  h.update(fcs_path);
  // Ends the path with a byte that UTF-8 text never contains, so characters cannot move between
  // the path and the algorithm name and give the same input.
  h.update_byte(0xFF);
  h.update(cluster_algorithm_name(job.algorithm));
  h.update_byte(0xFF);
  h.update_u64_le(job.k);
  // The count goes in before the indexes, so a longer list cannot be read as a shorter one
  // followed by the seed. Order matters: parameters 1, 2 and 2, 1 are hashed as different input.
  h.update_u64_le(job.parameters.size());
  for (std::size_t p : job.parameters) h.update_u64_le(p);
  h.update_u64_le(job.seed);
  h.update_u64_le(job.max_fit_points);
  return "clusters-" + hex64(h.finish());
}

}  // namespace qv
