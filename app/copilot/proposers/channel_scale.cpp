/*
 * Measures the asinh scale of a channel, finds the upper edge of the lowest scatter cluster and
 * runs threshold searches on the blocking pool. The scale functions all end in channel_scale_of
 * and differ in whether the whole-file values are at hand or must be read. read_scaled_pair joins
 * a population's two columns with one scale for each. The searches take such a cofactor and top,
 * and hand back a finding or a refusal text for each job, so a failure in a task does not reach
 * the caller as an exception.
 */
#include "app/copilot/proposers/channel_scale.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/session/file_cache.hpp"
#include "core/analysis/thinning.hpp"
#include "core/parallel.hpp"
#include "core/model/preprocess.hpp"
#include "core/proposer/numerics.hpp"

namespace qv::ai {

namespace {

constexpr double kDefaultRange = 262144.0;
constexpr std::uint64_t kScaleSample = 200000;

// A file that cannot be loaded and an index past its parameters both fall back to kDefaultRange.
double parameter_range(const std::string& path, std::uint64_t index) {
  try {
    auto file = get_or_load_fcs_file(path);
    if (file && index < file->parameters.size()) return file->parameters[index].range;
  } catch (const std::exception&) {
    // The values were read a moment ago; without the file the default stands.
  }
  return kDefaultRange;
}

}  // namespace

// Values that are not finite are skipped. With none left, min stays +inf, max stays -inf and top
// keeps the default. Negatives are kept as magnitudes, so their median is positive.
ChannelScale channel_scale_of(std::span<const double> values, double range) {
  ChannelScale s;
  s.min = std::numeric_limits<double>::infinity();
  s.max = -std::numeric_limits<double>::infinity();
  std::vector<double> finite;
  finite.reserve(values.size());
  std::vector<double> negatives;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    finite.push_back(v);
    s.min = std::min(s.min, v);
    s.max = std::max(s.max, v);
    if (v < 0) negatives.push_back(-v);
  }
  // The top (from an even sample) and the negatives' median are independent:
  // worked out side by side.
  double t = 0;
  s.top = kDefaultRange;
  // The two tasks write different variables, s.top and t, and the cofactor is worked out after
  // both have ended. One chunk may hold both tasks, hence the inner loop.
  parallel_for(2, 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t task = first; task < last; ++task) {
      if (task == 0 && !finite.empty()) {
        const std::vector<double> sample = subsample_column(finite, kScaleSample);
        s.top = robust_asinh_scale(std::span<const double>(sample)).top;
      } else if (task == 1 && negatives.size() >= 20) {
        t = 2.9 * proposer::select_percentile(negatives, 0.5);
      }
    }
  });
  // The base b grows with the range, and the negatives can raise the cofactor to at most 4 * b.
  // For a range of 262144, b is 150: a median magnitude of 100 gives t = 290 and cofactor 290,
  // while 300 gives t = 870, held at 600. The top, taken as at least 1, caps the result.
  const double b = std::isfinite(range) && range > 1 ? 150.0 * range / kDefaultRange : 150.0;
  s.cofactor = std::min(std::min(4 * b, std::max(b, t)), std::max(s.top, 1.0));
  return s;
}

Answer<ChannelScale> measure_channel_scale(const ProposerPopulation& population, std::uint64_t index) {
  auto values = load_channel_values(population.path, index, std::nullopt, population.spillover);
  if (auto* e = std::get_if<std::string>(&values))
    return Answer<ChannelScale>(std::in_place_index<1>, "Could not read the channel: " + *e);
  return channel_scale_from_values(population, index, std::get<0>(values));
}

ChannelScale channel_scale_from_values(const ProposerPopulation& population, std::uint64_t index,
                                       std::span<const double> values) {
  return channel_scale_of(values, parameter_range(population.path, index));
}

// Without a gate the population is the whole file, so its values serve as they are. With a gate
// the channel is read again over all events, so that the scale does not shift from gate to gate.
Answer<ChannelScale> pair_scale(const ProposerPopulation& population, std::uint64_t index,
                                std::span<const double> population_values) {
  if (!population.gate) return channel_scale_from_values(population, index, population_values);
  return measure_channel_scale(population, index);
}

Answer<ScaledPair> read_scaled_pair(const ProposerPopulation& population, std::uint64_t x, std::uint64_t y) {
  auto pair = read_population_pair(population, x, y);
  if (auto* e = std::get_if<std::string>(&pair))
    return Answer<ScaledPair>(std::in_place_index<1>, "Could not read the population: " + *e);
  // The columns are moved into the result first, and the scales are measured from there; `pair` no
  // longer holds them.
  ScaledPair out{std::move(std::get<ChannelPair>(pair)), {}, {}};
  auto sx = pair_scale(population, x, out.values.x);
  if (auto* e = std::get_if<std::string>(&sx)) return Answer<ScaledPair>(std::in_place_index<1>, *e);
  auto sy = pair_scale(population, y, out.values.y);
  if (auto* e = std::get_if<std::string>(&sy)) return Answer<ScaledPair>(std::in_place_index<1>, *e);
  out.x = std::get<ChannelScale>(sx);
  out.y = std::get<ChannelScale>(sy);
  return out;
}

// Works on a smoothed histogram of log10 values. The edge is the valley between the two lowest
// peaks when it is deep enough, otherwise a distance above the lowest peak. The logs keep the
// ascending order of the input.
std::optional<double> low_scatter_cluster_edge(std::span<const double> sorted) {
  std::vector<double> logs;
  logs.reserve(sorted.size());
  for (double v : sorted)
    if (v > 0 && std::isfinite(v)) logs.push_back(std::log10(v));
  if (logs.size() < 200) return std::nullopt;
  const double lo = proposer::interpolated_percentile(logs, 0.01);
  const double hi = proposer::interpolated_percentile(logs, 0.995);
  // Equal percentiles would give bins of zero width.
  if (!(lo < hi)) return std::nullopt;
  constexpr std::size_t kBins = 160;
  const double w = (hi - lo) / static_cast<double>(kBins);
  const std::vector<double> counts = proposer::histogram_counts(logs, kBins, lo, hi);
  const std::vector<double> s = proposer::gaussian_smooth(counts, 2.5);
  const double top = *std::max_element(s.begin(), s.end());
  std::vector<std::size_t> kept;
  for (std::size_t k : proposer::find_peaks(s, 0.1))
    if (s[k] >= 0.1 * top) kept.push_back(k);
  if (kept.empty()) return std::nullopt;
  const std::size_t i1 = kept[0];
  if (kept.size() > 1) {
    const std::size_t i2 = kept[1];
    const std::size_t v = proposer::argmin_between(s, i1, i2);
    // The valley must fall below 70% of the lower peak, or the two count as one cluster. The half
    // places the edge at the bin's centre: with lo = 2, w = 0.02 and v = 80 it is 10^3.61, about
    // 4070.
    if (s[v] < 0.7 * std::min(s[i1], s[i2])) return std::pow(10.0, lo + (static_cast<double>(v) + 0.5) * w);
  }
  const double half = 0.5 * s[i1];
  // If the curve never falls below half height, the last bin stands in, so g is never below i1 and
  // the unsigned difference cannot wrap.
  std::size_t g = kBins - 1;
  for (std::size_t k = i1; k < kBins; ++k) {
    if (s[k] < half) {
      g = k;
      break;
    }
  }
  // A Gaussian falls to half its height 1.1774 sigma from its centre. Ten bins of 0.02 give a
  // sigma of about 0.17, so the edge lies about 0.51 above the peak in log10. Sigma counts as at
  // least one bin, which covers a peak in the last bin.
  const double sigma = static_cast<double>(g - i1) * w / 1.1774;
  return std::pow(10.0, lo + (static_cast<double>(i1) + 0.5) * w + 3 * std::max(sigma, w));
}

namespace {

// Failures are caught for each job, so one failed search does not discard the other's answer.
Answer<proposer::ThresholdFinding> search_answer(const ThresholdJob& job) {
  try {
    // Same alternatives in the same order: the search's answer is the task's.
    return proposer::threshold_search(job.values, job.cofactor, job.top);
  } catch (const std::exception& e) {
    return Answer<proposer::ThresholdFinding>(std::in_place_index<1>, failed_task_text(e.what()));
  } catch (...) {
    return Answer<proposer::ThresholdFinding>(std::in_place_index<1>, failed_task_text("an unknown failure"));
  }
}

// The searches side by side in one blocking task, awaited.
template <std::size_t N>
std::array<Answer<proposer::ThresholdFinding>, N> run_searches(const std::array<ThresholdJob, N>& jobs) {
  using Finding = Answer<proposer::ThresholdFinding>;
  const auto failed_all = [](const std::string& description) {
    std::array<Finding, N> all;
    all.fill(Finding(std::in_place_index<1>, failed_task_text(description)));
    return all;
  };
  // Each slot starts as a failure and is overwritten by its own job, so no slot can be read unset.
  // The lambda works on `out` and `jobs` by reference, which holds because this call waits for it
  // to end.
  std::array<Finding, N> out = failed_all("the task gave no result");
  try {
    detail::run_and_wait_on_blocking_pool([&] {
      try {
        parallel_for(N, 1, [&](std::size_t b, std::size_t e) {
          for (std::size_t k = b; k < e; ++k) out[k] = search_answer(jobs[k]);
        });
      } catch (const std::exception& e) {
        // A failure of the parallel run itself replaces all answers, including those already
        // written.
        out = failed_all(e.what());
      } catch (...) {
        out = failed_all("an unknown failure");
      }
    });
  } catch (const std::exception& e) {  // no worker could be started
    out = failed_all(e.what());
  }
  return out;
}

}  // namespace

Answer<proposer::ThresholdFinding> spawn_threshold_search(std::span<const double> values, double cofactor, double top) {
  return std::move(run_searches<1>({ThresholdJob{values, cofactor, top}})[0]);
}

// The answers keep the order of the arguments: slot 0 is for `first`, slot 1 for `second`.
std::array<Answer<proposer::ThresholdFinding>, 2> spawn_threshold_searches(const ThresholdJob& first,
                                                                           const ThresholdJob& second) {
  return run_searches<2>({first, second});
}

}  // namespace qv::ai
