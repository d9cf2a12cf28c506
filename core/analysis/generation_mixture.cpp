/*
 * Fits a chain of Gaussian components, whose means and widths all come from one shared model, to a
 * binned dye distribution. The mixture fit seeds weights by nearest mean, then alternates
 * expectation-maximisation with the removal of one component until none qualifies. Within an
 * iteration, bins are shared out first, the resulting means become weighted anchors for the damped
 * least-squares position fit, and the two width parameters are searched last. The model is changed
 * in place throughout, so each pass continues from the values left by the one before.
 */
#include "core/analysis/generation_mixture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace qv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kGolden = 0.6180339887498949;

double int_pow(double r, unsigned k) {
  double p = 1.0;
  for (unsigned i = 0; i < k; ++i) p *= r;
  return p;
}

// The floor keeps a zero weight finite, at about -690.8, so scores built from it can still be
// compared and subtracted.
double safe_log(double v) { return std::log(std::max(v, 1e-300)); }

// Weighted squared error in transformed units. A NaN position spreads into the sum, which is how
// the fit's finiteness test catches a broken trial model.
double sse_of(const GenerationModel& m, const std::vector<PeakAnchor>& anchors) {
  double s = 0;
  for (const auto& a : anchors) {
    const double e = a.position - generation_position(m, static_cast<int>(a.generation));
    s += a.weight * e * e;
  }
  return s;
}

// Consecutive modelled generations at least 0.05 apart (NaN fails).
bool spacing_ok(const GenerationModel& m, unsigned generation_count) {
  if (generation_count < 2) return true;
  double prev = generation_position(m, 0);
  for (unsigned g = 0; g + 1 < generation_count; ++g) {
    const double next = generation_position(m, static_cast<int>(g) + 1);
    if (!(prev - next >= 0.05)) return false;
    prev = next;
  }
  return true;
}

// Gaussian elimination with partial pivoting on a k-by-k system (k ≤ 3).
// False when a pivot is below 1e-300 in magnitude or a result is not finite.
bool solve(std::array<std::array<double, 3>, 3> a, std::array<double, 3> b, std::size_t k, std::array<double, 3>& x) {
  // The right-hand side is a by-value copy, so these swaps and updates leave the caller's own free
  // for the next damping attempt.
  for (std::size_t col = 0; col < k; ++col) {
    std::size_t piv = col;
    for (std::size_t r = col + 1; r < k; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
    }
    // Negating the comparison rejects a NaN pivot as well as a tiny one.
    if (!(std::fabs(a[piv][col]) >= 1e-300)) return false;
    if (piv != col) {
      std::swap(a[piv], a[col]);
      std::swap(b[piv], b[col]);
    }
    for (std::size_t r = col + 1; r < k; ++r) {
      const double f = a[r][col] / a[col][col];
      for (std::size_t c = col; c < k; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  for (std::size_t i = k; i-- > 0;) {
    double s = b[i];
    for (std::size_t c = i + 1; c < k; ++c) s -= a[i][c] * x[c];
    x[i] = s / a[i][i];
  }
  for (std::size_t i = 0; i < k; ++i) {
    if (!std::isfinite(x[i])) return false;
  }
  return true;
}

// One component's part of the width objective: w² = noise²·inv + cv², floored.
struct WidthTerm {
  double inv = 0;  // 1 / (intensity² + c²)
  double s = 0;    // sum of squared deviations from the mean
  double v = 0;    // weight mass
};

// S/(2w²) + V·ln w, with ln w taken as ½·ln w² (no square root in the
// searches' inner loop).
double width_objective(const std::vector<WidthTerm>& terms, double cv, double noise) {
  const double n2 = noise * noise, c2 = cv * cv;
  double f = 0;
  for (const auto& t : terms) {
    // The floor 0.0004 is 0.02 squared and must match the floor in generation_width; otherwise the
    // search would optimise widths the mixture does not use.
    const double w2 = std::max(n2 * t.inv + c2, 0.0004);
    f += t.s / (2 * w2) + 0.5 * t.v * std::log(w2);
  }
  return f;
}

// Minimises f between two logarithms and returns the exponential of the final midpoint. One of the
// two inner evaluations is reused in each step, so 40 steps cost 42 calls and shrink the interval
// to about 4e-9 of its first length.
template <typename F>
double golden_search(double a, double b, F f) {
  double p = b - kGolden * (b - a);
  double q = a + kGolden * (b - a);
  double fp = f(p), fq = f(q);
  for (int i = 0; i < 40; ++i) {
    // The minimum is taken to lie left of q, so the right end moves in. Ties go this way too,
    // which drives a flat objective towards its lower limit.
    if (fq >= fp) {
      b = q;
      q = p;
      fq = fp;
      p = b - kGolden * (b - a);
      fp = f(p);
    } else {
      a = p;
      p = q;
      fp = fq;
      q = a + kGolden * (b - a);
      fq = f(q);
    }
  }
  return std::exp((a + b) / 2);
}

// Pruning leaves gaps in the numbering, so a component's index cannot stand in for its generation
// number.
bool has_number(const std::vector<GenerationComponent>& comps, unsigned number) {
  for (const auto& c : comps) {
    if (c.number == number) return true;
  }
  return false;
}

// The masses are parallel to the component list of the run that made them, so they must be used
// before a component is erased.
struct EmState {
  std::vector<double> v;  // weight mass per component, last expectation step
  double total = 0;
};

// Iterates until the log-likelihood settles or the limit is reached. Model and components are
// updated in place, so a call after pruning resumes from the previous fit.
EmState run_em(GenerationModel& model, std::vector<GenerationComponent>& comps, const DyeHistogram& h, unsigned n,
               unsigned iteration_limit) {
  EmState st;
  st.v.assign(comps.size(), 0.0);
  const std::size_t k = comps.size();
  std::vector<double> u(k), q(k), s(k), mu(k), inv_width(k);
  // The bins that can take part: centre and count of every non-empty bin.
  std::vector<std::pair<double, double>> filled;
  for (std::size_t b = 0; b < h.counts.size(); ++b) {
    if (h.counts[b] != 0) filled.emplace_back(h.centre(b), h.counts[b]);
  }
  double prev_ll = -kInf;
  for (unsigned it = 0; it < iteration_limit; ++it) {
    // Dim bins are cut off only while the last modelled generation survives. Once it is pruned
    // they take part again. The boundary is recomputed because the model moves in each iteration.
    const double lower = has_number(comps, n - 1) ? generation_boundary(model, n) : -kInf;
    for (std::size_t j = 0; j < k; ++j) mu[j] = generation_position(model, static_cast<int>(comps[j].number));
    std::fill(st.v.begin(), st.v.end(), 0.0);
    std::fill(u.begin(), u.end(), 0.0);
    std::fill(q.begin(), q.end(), 0.0);
    std::vector<double> lnw(k), lnwidth(k);
    for (std::size_t j = 0; j < k; ++j) {
      lnw[j] = safe_log(comps[j].weight);
      lnwidth[j] = std::log(comps[j].width);
      inv_width[j] = 1.0 / comps[j].width;
    }
    double ll = 0, total = 0;
    for (const auto& [x, cnt] : filled) {
      if (!(x >= lower)) continue;
      // Subtracting the best log score before exponentiating makes the largest term 1, so zsum is
      // at least 1. Without it, a bin 40 widths from the nearest mean would score exp(-800), which
      // is 0 in a double, and the shares would become 0/0.
      double best = -kInf;
      for (std::size_t j = 0; j < k; ++j) {
        const double z = (x - mu[j]) * inv_width[j];
        s[j] = lnw[j] - lnwidth[j] - 0.5 * z * z;
        best = std::max(best, s[j]);
      }
      double zsum = 0;
      for (std::size_t j = 0; j < k; ++j) {
        s[j] = std::exp(s[j] - best);
        zsum += s[j];
      }
      for (std::size_t j = 0; j < k; ++j) {
        const double r = cnt * (s[j] / zsum);
        st.v[j] += r;
        u[j] += r * x;
        q[j] += r * x * x;
      }
      // Adding best back restores the log of the mixture density, up to the constant Gaussian
      // factor, which does not affect the convergence test.
      ll += cnt * (best + std::log(zsum));
      total += cnt;
    }
    st.total = total;
    if (total <= 0) break;

    std::vector<PeakAnchor> anchors;
    for (std::size_t j = 0; j < k; ++j) {
      if (st.v[j] > 1e-9) {
        // Each anchor is the mean of the component's share, weighted by mass over variance: a mass
        // of 400 at width 0.1 weighs 40000. Components with almost no mass are left out, which
        // also avoids dividing by zero.
        anchors.push_back({comps[j].number, u[j] / st.v[j], st.v[j] / (comps[j].width * comps[j].width)});
      }
    }
    // Positions must be refitted before the width terms are built, since those measure deviations
    // from the new means.
    fit_peak_positions(model, anchors, n);

    std::vector<WidthTerm> terms;
    for (std::size_t j = 0; j < k; ++j) {
      if (!(st.v[j] > 1e-9)) continue;
      const double m = generation_position(model, static_cast<int>(comps[j].number));
      const double inten = generation_intensity(model, static_cast<int>(comps[j].number));
      WidthTerm t;
      t.inv = 1.0 / (inten * inten + model.cofactor * model.cofactor);
      // Expands the weighted sum of (x - m)² from the stored sums. For unit shares at x = 2 and 4
      // with m = 3, that is 18 + 20 - 36 = 2. The clamp removes small negatives left by
      // cancellation.
      t.s = std::max(st.v[j] * m * m + q[j] - 2 * m * u[j], 0.0);
      t.v = st.v[j];
      terms.push_back(t);
    }
    const double c = model.cofactor;
    // cv and noise act on the same widths, so they are searched in turn, each with the other held
    // fixed. With c = 150 the noise range is 0.015 to 3000.
    for (int round = 0; round < 3; ++round) {
      const double noise = model.noise;
      model.cv = golden_search(std::log(0.01), std::log(0.6),
                               [&](double z) { return width_objective(terms, std::exp(z), noise); });
      const double cv = model.cv;
      model.noise = golden_search(std::log(0.0001 * c), std::log(20 * c),
                                  [&](double z) { return width_objective(terms, cv, std::exp(z)); });
    }

    for (std::size_t j = 0; j < k; ++j) {
      comps[j].weight = std::max(st.v[j] / total, 1e-12);
      comps[j].width = generation_width(model, static_cast<int>(comps[j].number));
    }
    // The tolerance scales with the event total because ll is a sum over events. The first pass
    // compares against minus infinity and so cannot stop here.
    if (std::fabs(ll - prev_ll) <= 1e-9 * total) break;
    prev_ll = ll;
  }
  return st;
}

// The component to remove by the three rules in order, or -1.
long prune_choice(const GenerationModel& model, const std::vector<GenerationComponent>& comps, const EmState& st,
                  const std::vector<DyePeak>& peaks, bool protect_parent) {
  const double tp = std::max(st.total, 1.0);
  auto eligible = [&](std::size_t j) { return !(protect_parent && comps[j].number == 0); };

  long pick = -1;
  // A component needs 0.1 percent of the events and never fewer than 10: 50000 events ask for 50,
  // 5000 still ask for 10. The lightest one below that goes first.
  const double small = std::max(0.001 * tp, 10.0);
  for (std::size_t j = 0; j < comps.size(); ++j) {
    if (!eligible(j) || !(st.v[j] < small)) continue;
    if (pick < 0 || st.v[j] < st.v[static_cast<std::size_t>(pick)]) pick = static_cast<long>(j);
  }
  if (pick >= 0) return pick;

  // A generation dimmer than the noise level is removed even if it holds many events, starting
  // from the highest number.
  for (std::size_t j = 0; j < comps.size(); ++j) {
    if (!eligible(j)) continue;
    if (generation_intensity(model, static_cast<int>(comps[j].number)) < model.noise) {
      if (pick < 0 || comps[j].number > comps[static_cast<std::size_t>(pick)].number) pick = static_cast<long>(j);
    }
  }
  if (pick >= 0) return pick;

  // A component under 2 percent stays only if a detected peak lies within 0.35 of its smaller
  // neighbour gap. With a gap of 0.6 the peak must be within 0.21.
  for (std::size_t j = 0; j < comps.size(); ++j) {
    if (!eligible(j) || !(st.v[j] < 0.02 * tp)) continue;
    const int g = static_cast<int>(comps[j].number);
    const double pos = generation_position(model, g);
    double spacing = pos - generation_position(model, g + 1);
    if (g > 0) spacing = std::min(spacing, generation_position(model, g - 1) - pos);
    bool near = false;
    for (const auto& p : peaks) {
      if (std::fabs(p.position - pos) <= 0.35 * spacing) {
        near = true;
        break;
      }
    }
    if (near) continue;
    if (pick < 0 || st.v[j] < st.v[static_cast<std::size_t>(pick)]) pick = static_cast<long>(j);
  }
  return pick;
}

}  // namespace

double generation_intensity(const GenerationModel& m, int g) {
  const double span = m.parent_intensity - m.background;
  if (g >= 0) return span * int_pow(m.ratio, static_cast<unsigned>(g)) + m.background;
  // Negative numbers divide by the ratio and climb above the parent. With P = 1000, B = 200 and r
  // = 0.5, g = 1 gives 600 and g = -1 gives 1800.
  return span / int_pow(m.ratio, static_cast<unsigned>(-static_cast<long>(g))) + m.background;
}

double generation_position(const GenerationModel& m, int g) {
  return std::asinh(generation_intensity(m, g) / m.cofactor);
}

// Linear noise is carried to the transformed scale by the slope of asinh, then added to cv in
// squares. With noise 15, c 150, cv 0.1 and intensity 0, the width is sqrt(0.01 + 0.01), about
// 0.141.
double generation_width(const GenerationModel& m, int g) {
  const double i = generation_intensity(m, g);
  return std::max(std::sqrt(m.noise * m.noise / (i * i + m.cofactor * m.cofactor) + m.cv * m.cv), 0.02);
}

double generation_boundary(const GenerationModel& m, unsigned n) {
  return (generation_position(m, static_cast<int>(n) - 1) + generation_position(m, static_cast<int>(n))) / 2;
}

void fit_peak_positions(GenerationModel& model, const std::vector<PeakAnchor>& anchors, unsigned generation_count) {
  if (anchors.empty()) return;
  // Limits the unknowns to what the number of anchors can support; the remaining parameters keep
  // their incoming values.
  const std::size_t k = anchors.size() >= 4 ? 3 : anchors.size() >= 2 ? 2 : 1;
  unsigned m = 1;
  for (const auto& a : anchors) m = std::max(m, a.generation);
  const double c = model.cofactor;

  double sse = sse_of(model, anchors);
  double lambda = 0.001;
  for (int iter = 0; iter < 30; ++iter) {
    std::array<std::array<double, 3>, 3> a{};
    std::array<double, 3> b{};
    const double p = model.parent_intensity, r = model.ratio, bg = model.background;
    for (const auto& an : anchors) {
      const unsigned g = an.generation;
      const double rg = int_pow(r, g);
      const double u = (p - bg) * rg + bg;
      const double o = 1.0 / std::sqrt(u * u + c * c);
      // Slopes of the position by ln P, r and B. The g == 0 case is separate because g - 1 would
      // wrap around as an unsigned value.
      std::array<double, 3> j{rg * p * o, g == 0 ? 0.0 : g * int_pow(r, g - 1) * (p - bg) * o, (1 - rg) * o};
      const double e = an.position - std::asinh(u / c);
      for (std::size_t x = 0; x < k; ++x) {
        for (std::size_t y = 0; y < k; ++y) a[x][y] += an.weight * j[x] * j[y];
        b[x] += an.weight * j[x] * e;
      }
    }

    bool accepted = false;
    GenerationModel trial = model;
    double trial_sse = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
      auto damped = a;
      // Damping is proportional to the diagonal, so it does not depend on the parameters' units. A
      // refused step raises lambda tenfold and shortens the next try.
      for (std::size_t x = 0; x < k; ++x) damped[x][x] = a[x][x] + lambda * std::max(a[x][x], 1e-300);
      std::array<double, 3> d{};
      bool ok = solve(damped, b, k, d);
      if (ok) {
        trial = model;
        // The step is in ln P, so the parent keeps its sign and changes at most by a factor of e.
        trial.parent_intensity = p * std::exp(std::clamp(d[0], -1.0, 1.0));
        if (k >= 2) trial.ratio = std::clamp(r + d[1], 0.35, 0.7);
        if (k >= 3) {
          // With a negative parent intensity the upper end can fall below the
          // lower one; such a step has no valid background and is refused.
          const double hi = 0.75 * trial.parent_intensity * int_pow(trial.ratio, m);
          // Keeps the background below the dimmest anchored generation: P = 8000, r = 0.5 and m =
          // 3 give a cap of 750.
          const double lo = -2 * c;
          if (!(hi >= lo)) {
            ok = false;
          } else {
            trial.background = std::clamp(bg + d[2], lo, hi);
          }
        }
      }
      if (ok) {
        trial_sse = sse_of(trial, anchors);
        // The clamped trial is judged by its real error, and the model is overwritten only after
        // acceptance.
        ok = std::isfinite(trial_sse) && trial_sse <= sse && spacing_ok(trial, generation_count);
      }
      if (ok) {
        accepted = true;
        break;
      }
      lambda *= 10;
    }
    if (!accepted) return;
    model = trial;
    const double fell = sse - trial_sse;
    sse = trial_sse;
    if (fell <= (trial_sse + 1) * 1e-12) return;
    lambda = std::max(0.3 * lambda, 1e-12);
  }
}

std::vector<GenerationComponent> fit_generation_mixture(GenerationModel& model, const DyeHistogram& h, unsigned n,
                                                        const std::vector<DyePeak>& peaks, unsigned iteration_limit,
                                                        bool protect_parent) {
  if (n == 0) n = 1;
  std::vector<GenerationComponent> comps(n);
  std::vector<double> mu(n), given(n, 0.0);
  for (unsigned k = 0; k < n; ++k) {
    comps[k] = {k, 1.0 / n, generation_width(model, static_cast<int>(k))};
    mu[k] = generation_position(model, static_cast<int>(k));
  }
  const double lower = generation_boundary(model, n);
  double total = 0;
  for (std::size_t b = 0; b < h.counts.size(); ++b) {
    const double cnt = h.counts[b];
    const double x = h.centre(b);
    if (cnt == 0 || !(x >= lower)) continue;
    std::size_t best = 0;
    for (std::size_t k = 1; k < n; ++k) {
      if (std::fabs(x - mu[k]) < std::fabs(x - mu[best])) best = k;
    }
    given[best] += cnt;
    total += cnt;
  }
  const double f = std::max(total, 1.0);
  double wsum = 0;
  for (unsigned k = 0; k < n; ++k) {
    // The floor lets a generation that attracted no bins in the hard assignment still gain mass
    // during the iterations.
    comps[k].weight = std::max(given[k] / f, 0.001);
    wsum += comps[k].weight;
  }
  for (auto& c : comps) c.weight /= wsum;

  // Each removal is followed by a full refit, since the neighbours take over the freed events. The
  // original n is passed on, because the lower boundary depends on it and not on how many
  // components remain.
  for (;;) {
    EmState st = run_em(model, comps, h, n, iteration_limit);
    if (comps.size() < 2) break;
    const long drop = prune_choice(model, comps, st, peaks, protect_parent);
    if (drop < 0) break;
    comps.erase(comps.begin() + drop);
    double sum = 0;
    for (const auto& c : comps) sum += c.weight;
    if (sum > 0) {
      for (auto& c : comps) c.weight /= sum;
    }
  }
  return comps;
}

}  // namespace qv
