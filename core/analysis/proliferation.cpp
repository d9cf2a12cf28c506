/*
 * Estimates how often cells have divided from their dye intensities. Values are transformed,
 * binned and smoothed; peaks then suggest a parent and a first model, and several starting ratios
 * are fitted as independent mixtures over the same histogram. The candidate with the lowest
 * penalised score wins, and each event goes to its best-scoring generation to give counts, linear
 * statistics and division indices. Parallel steps write to slots chosen by chunk or candidate
 * index, and these are merged in order afterwards.
 */
#include "core/analysis/proliferation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/parallel.hpp"

namespace qv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr unsigned kFitIterations = 200;

// Event chunks depend on the event count only, so per-chunk partial results
// merged in chunk order give the same answer on any number of threads.
struct Chunks {
  std::size_t size = 1, count = 0;
  explicit Chunks(std::size_t n) {
    // Chunks hold at least 65536 events and number at most 64: one million events make 16 chunks,
    // ten million make 64 of 156250. With no events the count is 0 and no body runs.
    size = std::max<std::size_t>(65536, (n + 63) / 64);
    count = (n + size - 1) / size;
  }
};

// Passes the chunk index along with its range, so a body can store results in its own slot without
// a lock. The last range is cut at n.
template <typename F>
void for_chunks(std::size_t n, const Chunks& ch, F body) {
  parallel_for(ch.count, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t c = b; c < e; ++c) body(c, c * ch.size, std::min(n, (c + 1) * ch.size));
  });
}

// Keeps one entry for each input, non-finite ones included, so t[i] still belongs to values[i]
// when events are assigned later.
std::vector<double> transform_values(std::span<const double> values, double cofactor) {
  std::vector<double> t(values.size());
  const Chunks ch(values.size());
  for_chunks(values.size(), ch, [&](std::size_t, std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) t[i] = std::asinh(values[i] / cofactor);
  });
  return t;
}

// Running count, mean and sum of squared deviations of linear values.
struct Moments {
  std::uint64_t count = 0;
  double mean = 0, m2 = 0;
  void add(double x) {
    ++count;
    const double old = mean;
    mean += (x - mean) / static_cast<double>(count);
    // Multiplies the deviation from the old mean by that from the new one, which avoids keeping a
    // large sum of squares. Adding 2 and then 4 gives mean 3 and m2 = 2 · 1 = 2.
    m2 += (x - old) * (x - mean);
  }
  void merge(const Moments& o) {
    // Leaving early also keeps two empty sides from dividing 0 by 0.
    if (o.count == 0) return;
    if (count == 0) {
      *this = o;
      return;
    }
    const double n = static_cast<double>(count + o.count);
    const double d = o.mean - mean;
    mean += d * (static_cast<double>(o.count) / n);
    // The last term accounts for the distance between the two means, which neither side's own m2
    // contains.
    m2 += o.m2 + d * d * (static_cast<double>(count) * static_cast<double>(o.count) / n);
    count += o.count;
  }
};

// generations_modelled is the number before pruning, so it can exceed the number of components and
// still fixes the lower boundary.
struct ModelCandidate {
  std::vector<GenerationComponent> components;
  GenerationModel model;
  unsigned generations_modelled = 0;
};

// Counts generations while neighbours stay at least 0.1 apart. With cofactor 150, intensities 60
// and 30 are 0.19 apart and pass, while 30 and 15 are just under 0.1 apart and end the count. The
// first generation is always counted.
unsigned generation_count(const GenerationModel& m, unsigned limit) {
  unsigned n = 1;
  while (n < limit &&
         generation_position(m, static_cast<int>(n) - 1) - generation_position(m, static_cast<int>(n)) >= 0.1) {
    ++n;
  }
  return n;
}

// Applies the same rule as the mixture fit: the cut holds only while the dimmest modelled
// generation survives. The two must agree, or events would be scored and assigned over a range
// other than the fitted one.
double lower_boundary(const ModelCandidate& c) {
  for (const auto& k : c.components) {
    if (k.number == c.generations_modelled - 1) return generation_boundary(c.model, c.generations_modelled);
  }
  return -kInf;
}

// Leaves out the constant Gaussian factor. It cancels in the score, where the density is divided
// by its own area, and cannot change which component scores highest.
double component_log_density(const GenerationComponent& k, double mu, double x) {
  const double z = (x - mu) / k.width;
  return std::log(std::max(k.weight, 1e-300)) - std::log(k.width) - 0.5 * z * z;
}

// Lower is better: a penalty for components minus twice the log-likelihood. Dividing the density
// by its area above d makes candidates comparable even when they place different shares of their
// mass below d.
double candidate_score(const ModelCandidate& c, const DyeHistogram& h, double d, double big_l) {
  std::vector<double> mu;
  for (const auto& k : c.components) mu.push_back(generation_position(c.model, static_cast<int>(k.number)));
  double area = 0, ll = 0, mass = 0;
  for (std::size_t b = 0; b < h.counts.size(); ++b) {
    const double x = h.centre(b);
    if (!(x >= d)) continue;
    double f = 0;
    for (std::size_t j = 0; j < c.components.size(); ++j)
      f += std::exp(component_log_density(c.components[j], mu[j], x));
    area += f * h.width;
    if (h.counts[b] > 0) {
      ll += h.counts[b] * std::log(std::max(f, 1e-300));
      mass += h.counts[b];
    }
  }
  unsigned highest = 0;
  for (const auto& k : c.components) highest = std::max(highest, k.number);
  const double count = static_cast<double>(c.components.size());
  // Each number missing below the highest one costs as much as ten components. Components 0, 1 and
  // 3 have one gap and are charged 3 + 10 = 13 times big_l.
  const double gaps = std::max(static_cast<double>(highest) + 1 - count, 0.0);
  return (count + 10 * gaps) * big_l - 2 * (ll - mass * std::log(std::max(area, 1e-300)));
}

ProliferationResult empty_result(std::uint64_t given) {
  ProliferationResult r;
  r.total_events = given;
  r.unassigned_events = given;
  return r;
}

}  // namespace

// The smoothing width is 0.04 transformed units expressed in bins: 4 bins at width 0.01, and never
// less than half a bin.
double dye_smoothing_sigma(double bin_width) { return std::max(0.04 / bin_width, 0.5); }

DyeHistogram dye_histogram(std::span<const double> t) {
  const std::size_t n = t.size();
  const Chunks ch(n);
  // A chunk without finite values keeps these infinities, which have no effect when the extremes
  // are combined.
  std::vector<double> lo_part(ch.count, kInf), hi_part(ch.count, -kInf);
  for_chunks(n, ch, [&](std::size_t c, std::size_t b, std::size_t e) {
    double lo = kInf, hi = -kInf;
    for (std::size_t i = b; i < e; ++i) {
      if (!std::isfinite(t[i])) continue;
      lo = std::min(lo, t[i]);
      hi = std::max(hi, t[i]);
    }
    lo_part[c] = lo;
    hi_part[c] = hi;
  });
  double lo = kInf, hi = -kInf;
  for (std::size_t c = 0; c < ch.count; ++c) {
    lo = std::min(lo, lo_part[c]);
    hi = std::max(hi, hi_part[c]);
  }
  DyeHistogram h;
  // Still infinite means that no value was finite. The histogram is returned without bins, which
  // the analysis tests for before using it.
  if (!(lo <= hi)) return h;

  const double range = std::max(hi - lo, 0.01);
  // The extra bin goes with the start half a bin below the minimum, which puts the lowest value at
  // the centre of bin 0. A range of 1.00 gives 101 bins.
  const double needed = std::ceil(range / 0.01) + 1;
  std::size_t bins = 0;
  if (needed <= static_cast<double>(kMaxDyeBins)) {
    bins = static_cast<std::size_t>(needed);
    h.width = 0.01;
  } else {
    bins = kMaxDyeBins;
    // A range too wide for the bin limit gets wider bins instead of being cut off.
    h.width = range / static_cast<double>(kMaxDyeBins - 1);
  }
  h.start = lo - h.width / 2;

  std::vector<std::vector<std::uint32_t>> parts(ch.count);
  for_chunks(n, ch, [&](std::size_t c, std::size_t b, std::size_t e) {
    std::vector<std::uint32_t> cnt(bins, 0);
    for (std::size_t i = b; i < e; ++i) {
      if (!std::isfinite(t[i])) continue;
      const double pos = std::floor((t[i] - h.start) / h.width);
      // The limits are checked before the cast, because converting an out-of-range double to an
      // integer is undefined.
      const std::size_t k = pos >= static_cast<double>(bins - 1) ? bins - 1
                            : pos > 0                            ? static_cast<std::size_t>(pos)
                                                                 : 0;
      ++cnt[k];
    }
    parts[c] = std::move(cnt);
  });
  h.counts.assign(bins, 0.0);
  for (const auto& p : parts) {
    for (std::size_t k = 0; k < bins; ++k) h.counts[k] += p[k];
  }

  const double sigma = dye_smoothing_sigma(h.width);
  // The kernel is cut at four sigmas: a sigma of 4 bins gives radius 16 and 33 weights.
  const long radius = static_cast<long>(std::ceil(4 * sigma));
  std::vector<double> kernel;
  double ksum = 0;
  for (long i = -radius; i <= radius; ++i) {
    const double z = static_cast<double>(i) / sigma;
    kernel.push_back(std::exp(-0.5 * z * z));
    ksum += kernel.back();
  }
  h.smoothed.assign(bins, 0.0);
  const long nb = static_cast<long>(bins);
  for (long j = 0; j < nb; ++j) {
    double s = 0;
    for (long i = -radius; i <= radius; ++i) {
      const long k = j + i;
      // Bins beyond either end add nothing while the divisor stays the full kernel sum, so
      // smoothed values fall off towards the ends.
      if (k >= 0 && k < nb) s += h.counts[static_cast<std::size_t>(k)] * kernel[static_cast<std::size_t>(i + radius)];
    }
    h.smoothed[static_cast<std::size_t>(j)] = s / ksum;
  }
  return h;
}

// Scans upwards for local maxima, treating a run of equal values as one summit, so the peaks come
// out in ascending position. The parent and daughter searches depend on that order.
std::vector<DyePeak> find_dye_peaks(const DyeHistogram& h) {
  std::vector<DyePeak> peaks;
  const std::size_t bins = h.smoothed.size();
  if (bins == 0) return peaks;
  const auto& sm = h.smoothed;
  const std::size_t w = static_cast<std::size_t>(std::max(std::round(0.3 / h.width), 1.0));
  const double phi = 1.0 / (dye_smoothing_sigma(h.width) * 3.5449077018110318);
  const std::size_t last = bins - 1;
  std::size_t j = 0;
  while (j < bins) {
    if (!(sm[j] > 0 && (j == 0 || sm[j] > sm[j - 1]))) {
      ++j;
      continue;
    }
    std::size_t k = j + 1;
    while (k < bins && sm[k] == sm[j]) ++k;
    // A flat stretch that rises again is a step on a slope and not a summit, so the scan restarts
    // at the higher bin.
    if (k < bins && sm[k] > sm[j]) {
      j = k;
      continue;
    }
    const std::size_t e = k - 1;
    double left = sm[j];
    for (std::size_t i = j >= w ? j - w : 0; i <= j; ++i) left = std::min(left, sm[i]);
    double right = sm[e];
    for (std::size_t i = e; i <= std::min(e + w, last); ++i) right = std::min(right, sm[i]);
    // Prominence is measured from the higher of the two side minima within the window. A height of
    // 100 with minima 60 and 30 has prominence 40.
    const double prominence = sm[j] - std::max(left, right);
    // The relative test governs tall peaks and the square-root test small ones. With a sigma of 4
    // bins, a height of 100 needs 20, while a height of 10 needs about 2.5 instead of 2.
    if (prominence / sm[j] >= 0.2 && prominence >= 3 * std::sqrt(sm[j] * phi)) {
      DyePeak p;
      p.position = (h.centre(j) + h.centre(e)) / 2;
      const double from = p.position - 0.3, to = p.position + 0.3;
      // Starts one bin early so that rounding cannot skip a bin; the tests on the centres decide
      // what is counted.
      const double first = std::floor((from - h.start) / h.width) - 1;
      for (std::size_t b = first > 0 ? static_cast<std::size_t>(first) : 0; b < bins; ++b) {
        const double c = h.centre(b);
        if (c > to) break;
        if (c >= from) p.count += h.counts[b];
      }
      peaks.push_back(p);
    }
    j = e + 1;
  }
  return peaks;
}

// Walks from the bright end and takes the first peak with 0.5 percent of the events and at least
// 10, so a few very bright outliers do not become the parent. Without such a peak, the highest
// smoothed bin is used.
double dye_parent_position(const DyeHistogram& h, const std::vector<DyePeak>& peaks, double events) {
  const double least = std::max(0.005 * events, 10.0);
  for (std::size_t i = peaks.size(); i-- > 0;) {
    if (peaks[i].count >= least) return peaks[i].position;
  }
  std::size_t mode = 0;
  for (std::size_t k = 1; k < h.smoothed.size(); ++k) {
    if (h.smoothed[k] > h.smoothed[mode]) mode = k;
  }
  return h.centre(mode);
}

unsigned proliferation_generation_limit(std::optional<std::uint64_t> max_generations) {
  if (!max_generations) return 8;
  if (*max_generations == 0) return 1;
  return static_cast<unsigned>(std::min<std::uint64_t>(*max_generations, 20));
}

// Runs the whole analysis. Input without a finite value returns early with each value unassigned;
// otherwise the order is peaks, starting model, candidate fits, choice, assignment and indices.
ProliferationResult analyze_proliferation(std::span<const double> values,
                                          std::optional<std::uint64_t> max_generations) {
  const std::uint64_t given = values.size();
  const double c = kProliferationCofactor;
  const std::vector<double> t = transform_values(values, c);
  DyeHistogram h = dye_histogram(t);
  if (h.counts.empty()) return empty_result(given);
  double finite = 0;
  for (double v : h.counts) finite += v;

  const std::size_t bins = h.counts.size();
  const std::vector<DyePeak> peaks = find_dye_peaks(h);

  const double p0 = dye_parent_position(h, peaks, finite);

  // The parent's width from its half-maximum on the dim side, less the
  // smoothing kernel's own spread.
  const double bpos = std::floor((p0 - h.start) / h.width);
  const std::size_t b0 = bpos <= 0 ? 0 : std::min(static_cast<std::size_t>(bpos), bins - 1);
  std::size_t half = bins - 1;
  for (std::size_t k = b0; k < bins; ++k) {
    if (h.smoothed[k] <= h.smoothed[b0] / 2) {
      half = k;
      break;
    }
  }
  const double s = static_cast<double>(half - b0) * h.width / 1.1774100225154747;
  // Spreads combine as squares, so the kernel's 0.04² = 0.0016 is subtracted before the root: s =
  // 0.1 gives about 0.092. The inner maximum handles a peak narrower than the kernel, and the
  // clamp keeps the starting cv moderate.
  const double cv0 = std::clamp(std::sqrt(std::max(s * s - 0.0016, 0.0)), 0.04, 0.25);

  const unsigned limit = proliferation_generation_limit(max_generations);

  GenerationModel model;
  // sinh undoes the transform, so generation 0 lands exactly on the detected parent position while
  // the background is 0.
  model.parent_intensity = c * std::sinh(p0);
  model.ratio = 0.5;
  model.background = 0;
  model.cofactor = c;
  model.cv = 0.1;
  model.noise = 15;

  std::vector<DyePeak> daughters;
  const double daughter_min = std::max(0.001 * finite, 10.0);
  for (const auto& p : peaks) {
    if (p.count >= daughter_min && p.position < p0 - 0.1) daughters.push_back(p);
  }
  // Brightest first, so the front is the peak nearest the parent and gives the first estimate of
  // the ratio.
  std::reverse(daughters.begin(), daughters.end());
  if (!daughters.empty()) {
    const double q = c * std::sinh(daughters.front().position) / model.parent_intensity;
    if (q >= 0.35 && q <= 0.7) {
      // A first daughter at half the parent's intensity is used directly. One at 0.25 is outside
      // the range, but its root 0.5 is not, so it counts as two divisions.
      model.ratio = q;
    } else if (q > 0 && std::sqrt(q) >= 0.35 && std::sqrt(q) <= 0.7) {
      model.ratio = std::sqrt(q);  // the first daughter taken for generation 2
    }
  }

  std::vector<PeakAnchor> anchors{{0, p0, 1.0}};
  for (const auto& d : daughters) {
    unsigned g = 1;
    double best = std::fabs(d.position - generation_position(model, 1));
    for (unsigned k = 2; k <= 19; ++k) {
      const double dist = std::fabs(d.position - generation_position(model, static_cast<int>(k)));
      if (dist < best) {
        best = dist;
        g = k;
      }
    }
    const int gi = static_cast<int>(g);
    const double pos = generation_position(model, gi);
    const double below = pos - generation_position(model, gi + 1);
    const double above = generation_position(model, gi - 1) - pos;
    const double spacing = std::isnan(above) ? below : std::min(below, above);
    const bool taken =
        std::any_of(anchors.begin(), anchors.end(), [&](const PeakAnchor& a) { return a.generation == g; });
    // A peak must lie within 0.3 of the smaller neighbour gap, and the brighter peak keeps a
    // generation that two of them claim. Unmatched peaks are left out so that they cannot bend the
    // model.
    if (std::fabs(d.position - pos) < 0.3 * spacing && !taken) anchors.push_back({g, d.position, 1.0});
  }
  // With the parent alone there is nothing to fit, as the model already passes through it.
  if (anchors.size() >= 2) fit_peak_positions(model, anchors, limit);

  // The iterative fit settles near where it starts, so other ratios are tried too. Ratios within
  // 0.02 of an existing start are skipped: a fitted ratio of 0.51 replaces 0.5 but not 0.55.
  std::vector<GenerationModel> starts{model};
  for (double q : {0.5, 0.4, 0.45, 0.55, 0.6, 0.65}) {
    const bool apart = std::all_of(starts.begin(), starts.end(),
                                   [&](const GenerationModel& m) { return std::fabs(m.ratio - q) > 0.02; });
    if (!apart) continue;
    GenerationModel m = model;
    m.ratio = q;
    m.background = 0;
    starts.push_back(m);
  }

  double top = -kInf;
  for (std::size_t k = bins; k-- > 0;) {
    if (h.counts[k] > 0) {
      top = h.centre(k);
      break;
    }
  }

  // The candidates are independent fits over the same histogram: one task
  // each, results kept by index.
  std::vector<ModelCandidate> candidates(starts.size());
  // Each task works on copies of its start and writes only to its own candidate slot; the
  // histogram and peaks are just read.
  parallel_for(starts.size(), 1, [&](std::size_t from, std::size_t to) {
    for (std::size_t si = from; si < to; ++si) {
      const GenerationModel& start = starts[si];
      unsigned shift = 0;
      if (!(top < generation_position(start, -1))) {
        // Counts how many generations above the supposed parent are needed to cover the brightest
        // bin, up to three.
        shift = top < generation_position(start, -2) ? 1 : top < generation_position(start, -3) ? 2 : 3;
      }
      GenerationModel working = start;
      working.cv = cv0;
      if (shift > 0) {
        // Events brighter than the supposed parent: fit with room above it and
        // let the brightest surviving generation become generation 0.
        GenerationModel wide = start;
        double rs = 1;
        for (unsigned i = 0; i < shift; ++i) rs *= start.ratio;
        // Moves the parent up by shift generations above background. With P = 1000, background 0,
        // ratio 0.5 and shift 2 the new parent is 4000, and the old one becomes generation 2.
        wide.parent_intensity = (start.parent_intensity - start.background) / rs + start.background;
        wide.cv = cv0;
        const unsigned nw = generation_count(wide, shift + limit);
        // The parent is not protected here, since the added bright generations may turn out to
        // have no support.
        const auto comps = fit_generation_mixture(wide, h, nw, peaks, kFitIterations, false);
        working = wide;
        if (!comps.empty()) {
          double re = 1;
          for (unsigned i = 0; i < comps.front().number; ++i) re *= wide.ratio;
          // Components are in ascending number, so the front is the brightest survivor. Its
          // intensity becomes the new P, which renumbers it as generation 0 for the second fit.
          working.parent_intensity = wide.background + re * (wide.parent_intensity - wide.background);
        }
      }
      ModelCandidate cand;
      // Counted again because the model may have moved since the start, and without the room added
      // by the shift.
      cand.generations_modelled = generation_count(working, limit);
      cand.model = working;
      cand.components = fit_generation_mixture(cand.model, h, cand.generations_modelled, peaks, kFitIterations, true);
      candidates[si] = std::move(cand);
    }
  });

  // The highest of the candidates' lower boundaries is used for all of them, because likelihoods
  // over different sets of bins could not be compared.
  double d = -kInf;
  for (const auto& cand : candidates) d = std::max(d, lower_boundary(cand));
  double region = 0;
  for (std::size_t k = 0; k < bins; ++k) {
    if (h.centre(k) >= d) region += h.counts[k];
  }
  const double big_l = std::log(std::max(region, 1.0));
  std::size_t chosen = 0;
  double best_score = candidate_score(candidates[0], h, d, big_l);
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const double sc = candidate_score(candidates[i], h, d, big_l);
    // Ties keep the earlier start, so the peak-based model is preferred. The second test lets a
    // real score replace a NaN, which no comparison could beat.
    if (sc < best_score || (std::isnan(best_score) && !std::isnan(sc))) {
      best_score = sc;
      chosen = i;
    }
  }
  const ModelCandidate& best = candidates[chosen];

  // Assignment of every event, in parallel over fixed chunks.
  const double lower = lower_boundary(best);
  const std::size_t kc = best.components.size();
  std::vector<double> mu(kc), lnw(kc), lnwidth(kc), width(kc);
  for (std::size_t j = 0; j < kc; ++j) {
    const auto& k = best.components[j];
    mu[j] = generation_position(best.model, static_cast<int>(k.number));
    lnw[j] = std::log(std::max(k.weight, 1e-300));
    lnwidth[j] = std::log(k.width);
    width[j] = k.width;
  }
  const bool same_scale = best.model.cofactor == c;
  const Chunks ch(values.size());
  std::vector<std::vector<Moments>> parts(ch.count);
  std::vector<std::uint64_t> unassigned_part(ch.count, 0);
  for_chunks(values.size(), ch, [&](std::size_t cidx, std::size_t b, std::size_t e) {
    std::vector<Moments> acc(kc);
    std::uint64_t skipped = 0;
    for (std::size_t i = b; i < e; ++i) {
      const double x = values[i];
      const double ti = same_scale ? t[i] : std::asinh(x / best.model.cofactor);
      // Non-finite values and events dimmer than the boundary are counted as unassigned, not
      // forced into the last generation.
      if (!std::isfinite(ti) || ti < lower) {
        ++skipped;
        continue;
      }
      std::size_t pick = 0;
      double top_s = -kInf;
      for (std::size_t j = 0; j < kc; ++j) {
        const double z = (ti - mu[j]) / width[j];
        const double sj = lnw[j] - lnwidth[j] - 0.5 * z * z;
        // The test on j guarantees a choice even if no score exceeds minus infinity. Equal scores
        // go to the lower generation.
        if (j == 0 || sj > top_s) {
          top_s = sj;
          pick = j;
        }
      }
      // Statistics are gathered on the original linear value; the transformed one only decides the
      // generation.
      acc[pick].add(x);
    }
    parts[cidx] = std::move(acc);
    unassigned_part[cidx] = skipped;
  });
  std::vector<Moments> moments(kc);
  std::uint64_t unassigned = 0;
  for (std::size_t p = 0; p < ch.count; ++p) {
    for (std::size_t j = 0; j < kc; ++j) moments[j].merge(parts[p][j]);
    unassigned += unassigned_part[p];
  }

  ProliferationResult r;
  r.total_events = given;
  r.unassigned_events = unassigned;
  r.generations_modelled = best.generations_modelled;
  for (std::size_t j = 0; j < kc; ++j) {
    const Moments& m = moments[j];
    // Generations that won no event are left out, so the reported numbers can have gaps.
    if (m.count == 0) continue;
    GenerationStats g;
    g.number = best.components[j].number;
    g.event_count = m.count;
    g.mean_intensity = m.mean;
    if (m.count >= 2) g.std_dev = std::sqrt(m.m2 / static_cast<double>(m.count - 1));
    g.peak_intensity = generation_intensity(best.model, static_cast<int>(g.number));
    // Divides by all the given values, unassigned ones included, so the fractions can add up to
    // less than 1.
    g.fraction = static_cast<double>(m.count) / static_cast<double>(given);
    // Each division doubles the cells, so 800 events in generation 3 come from 100 original cells.
    g.precursors = static_cast<double>(m.count) / std::ldexp(1.0, static_cast<int>(g.number));
    r.generations.push_back(g);
  }

  // With 100 events in generation 0 and 400 in generation 2, each has 100 precursors and sg is
  // 200. That gives division index 1, proliferation index 2, replication index 4, expansion index
  // 2.5 and 50 percent divided.
  double ptot = 0, ntot = 0, pdiv = 0, sg = 0, ndiv = 0;
  for (const auto& g : r.generations) {
    ptot += g.precursors;
    ntot += static_cast<double>(g.event_count);
    sg += g.number * g.precursors;
    if (g.number >= 1) {
      pdiv += g.precursors;
      ndiv += static_cast<double>(g.event_count);
    }
  }
  if (ptot > 0) {
    r.division_index = sg / ptot;
    // Without divided cells these two indices have no denominator and are not assigned.
    if (pdiv > 0) {
      r.proliferation_index = sg / pdiv;
      r.replication_index = ndiv / pdiv;
    }
    r.expansion_index = ntot / ptot;
    r.percent_divided = 100 * pdiv / ptot;
    r.precursor_count = ptot;
  }
  // The ratio is reported only when at least two generations hold events; with one, no pair of
  // populations supports it.
  if (r.generations.size() >= 2) r.peak_ratio = best.model.ratio;
  return r;
}

namespace {
// JSON has no form for NaN or infinity, so both become null. The overload below writes an absent
// value the same way.
Json number_json(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
Json number_json(const std::optional<double>& v) { return v ? number_json(*v) : Json(nullptr); }
}  // namespace

// Measured and derived numbers pass through number_json, while counts and generation numbers are
// integers and are written directly.
Json proliferation_result_json(const ProliferationResult& r) {
  Json gens = Json::array();
  for (const auto& g : r.generations) {
    Json o = Json::object();
    o["number"] = g.number;
    o["mean_intensity"] = number_json(g.mean_intensity);
    o["std_dev"] = number_json(g.std_dev);
    o["peak_intensity"] = number_json(g.peak_intensity);
    o["event_count"] = g.event_count;
    o["fraction"] = number_json(g.fraction);
    o["precursors"] = number_json(g.precursors);
    gens.push_back(std::move(o));
  }
  Json o = Json::object();
  o["generations"] = std::move(gens);
  o["division_index"] = number_json(r.division_index);
  o["proliferation_index"] = number_json(r.proliferation_index);
  o["percent_divided"] = number_json(r.percent_divided);
  o["expansion_index"] = number_json(r.expansion_index);
  o["replication_index"] = number_json(r.replication_index);
  o["precursor_count"] = number_json(r.precursor_count);
  o["peak_ratio"] = number_json(r.peak_ratio);
  o["total_events"] = r.total_events;
  o["unassigned_events"] = r.unassigned_events;
  o["generations_modelled"] = r.generations_modelled;
  return o;
}

}  // namespace qv
