/*
 * Builds two four-cornered singlet gates, or returns a text saying why none can be drawn. The band
 * fit takes a ridge line from the central trend, refines it by the corridor search, then turns
 * events into signed log ratios to that line; spread, edges, X extent and a final check of the
 * polygon follow in that order, each resting on the one before. The width fit needs no ridge: it
 * puts a ceiling above the main mode of the width histogram.
 */
#include "core/proposer/singlet_fit.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/parallel.hpp"
#include "core/proposer/central_trend.hpp"
#include "core/proposer/numerics.hpp"
#include "core/proposer/number_text.hpp"
#include "core/proposer/singlet_corridor.hpp"
#include "core/analysis/sorting.hpp"

namespace qv::proposer {

std::variant<SingletBandFit, std::string> fit_singlet_band(std::span<const double> xs, std::span<const double> ys,
                                                           int orientation) {
  // This sign puts doublets at negative ratios in both orientations: their area is large for their
  // height, so they lie below the ridge when Y is the height and above it when Y is the area.
  const double s = orientation < 0 ? -1.0 : 1.0;
  const std::vector<ScatterPair> pairs = finite_scatter_pairs(xs, ys);
  const std::size_t n = pairs.size();
  if (n < 200) return "only " + std::to_string(n) + " events with finite values; a singlet band needs at least 200";
  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = pairs[i].x, y[i] = pairs[i].y;
  auto trend_or = fit_central_trend(x, y);
  if (auto* error = std::get_if<std::string>(&trend_or)) return std::move(*error);
  const SingletTrend& trend = std::get<SingletTrend>(trend_or);

  sort_ascending(x);  // X ascending from here on; y keeps the pair order
  const double inf = std::numeric_limits<double>::infinity();
  const DebrisCut debris = debris_cut(x);
  const double cut = debris.valley ? debris.cut : -inf;

  const PulsePairOrientation mode = s > 0 ? PulsePairOrientation::XAreaYHeight : PulsePairOrientation::XHeightYArea;
  // The debris cut limits the first search; if no corridor is found, all X values are tried, and
  // the plain trend line serves only after both fail.
  auto corridor = find_singlet_corridor(trend.points, mode, cut, inf);
  if (!corridor) corridor = find_singlet_corridor(trend.points, mode, -inf, inf);
  const double a = corridor ? corridor->slope : trend.slope;
  const double b = corridor ? corridor->intercept : trend.intercept;
  // Written as a negation so that a NaN slope is refused too; the division by a further down
  // relies on it.
  if (!(a > 0))
    return "the events do not run along a rising diagonal (ridge slope " + fixed_text(a, 4) +
           "), so there is no singlet line to follow";

  const double lo = interpolated_percentile(x, 0.02), hi = interpolated_percentile(x, 0.98);
  const auto line = [&](double v) { return a * v + b; };
  // The signed log ratio of each pair to the ridge, NaN where it has none
  // (x, y or the ridge not positive); elementwise, so any thread count gives
  // the same list.
  std::vector<double> ratio(n);
  parallel_for(n, 16384, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const ScatterPair& p = pairs[i];
      const double pv = line(p.x);
      ratio[i] = p.x > 0 && p.y > 0 && pv > 0 ? s * std::log(p.y / pv) : std::numeric_limits<double>::quiet_NaN();
    }
  });
  std::vector<double> r;
  r.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (pairs[i].x >= lo && pairs[i].x <= hi && !std::isnan(ratio[i])) r.push_back(ratio[i]);
  std::vector<double> near;
  for (double v : r)
    if (std::abs(v) < 0.15) near.push_back(v);
  if (near.size() < 100)
    return std::string("fewer than 100 events lie near the singlet ridge, so its width cannot be measured");
  // Ranks by selection: the same values as percentiles of the sorted lists.
  const double med = select_percentile(near, 0.5);
  std::vector<double> dev(near.size());
  for (std::size_t i = 0; i < near.size(); ++i) dev[i] = std::abs(near[i] - med);
  const double sigma = std::min(std::max(1.4826 * select_percentile(dev, 0.5), 0.008), 0.1);

  // Bins are 0.01 wide from −1, so ratio 0 is the start of bin 100 and the ridge peak is sought
  // within about 0.1 of it.
  const std::vector<double> sm = gaussian_smooth(histogram_counts(r, 140, -1.0, 0.40000000000000013), 2);
  double peak = 0;
  for (std::size_t i = 90; i <= 110; ++i) peak = std::max(peak, sm[i]);
  double lower = -std::min(std::max(0.05, 3 * sigma), 0.3);
  bool valley = false;
  // Bin holding −2 sigma, where the valley search stops short of the band's core: sigma 0.033
  // gives 93.4, so bin 93.
  const double kq = std::floor((1 - 2 * sigma) / 0.01);
  const std::size_t k = kq > 0 ? static_cast<std::size_t>(kq) : 0;
  if (k >= 45) {
    const std::size_t v = argmin_between(sm, 44, std::min<std::size_t>(k, 139));
    double d = 0, total = 0;
    for (std::size_t i = 5; i < v; ++i) d = std::max(d, sm[i]);
    for (double c : sm) total += c;
    // The valley must be under half the ridge peak and have a hump of real weight beyond it. Bin
    // 85 has its centre at −0.145, which becomes the edge when sigma is 0.03; a valley closer than
    // −0.06 would be held at −0.06.
    if (0.5 * peak > sm[v] && d > 1.3 * sm[v] && 10 * d > 0.0005 * total) {
      lower = std::min(-2 * sigma, std::max((static_cast<double>(v) + 0.5) * 0.01 - 1, -0.4));
      valley = true;
    }
  }
  const double upper = std::min(std::max(0.06, 3.5 * sigma), 0.3);

  std::vector<double> members;
  for (std::size_t i = 0; i < n; ++i)
    if (lower <= ratio[i] && ratio[i] <= upper) members.push_back(pairs[i].x);
  if (members.size() < 100) return std::string("fewer than 100 events fall inside the fitted singlet band");
  const double x_hi = 1.02 * select_percentile(members, 0.999);
  // A line with negative intercept reaches zero at a positive X, so the left side starts no lower
  // than where the line has 2 % of its height at x_hi. With a = 1, b = −100 and x_hi = 1100 that
  // height is 1000 and t is 120.
  const double t = b < 0 ? ((a * x_hi + b) * 0.02 - b) / a : 0.0;
  double x_lo = 0.98 * select_percentile(members, 0.001);
  if (!std::isnan(t)) x_lo = std::max(x_lo, t);
  if (!std::isnan(cut)) x_lo = std::max(x_lo, cut);
  if (!(x_lo < x_hi)) return std::string("the singlet band has no extent along X");

  // Turns ratio limits back into factors on the line, smaller one first. For Y as area the sign is
  // reversed, so limits −0.09 and 0.105 give 0.900 and 1.094 instead of 0.914 and 1.111.
  const double e1 = s > 0 ? std::exp(lower) : std::exp(-upper);
  const double e2 = s > 0 ? std::exp(upper) : std::exp(-lower);
  SingletBandFit fit;
  fit.vertices = {{{x_lo, e1 * line(x_lo)}, {x_hi, e1 * line(x_hi)}, {x_hi, e2 * line(x_hi)}, {x_lo, e2 * line(x_lo)}}};
  fit.slope = a;
  fit.intercept = b;
  fit.lower = lower;
  fit.upper = upper;
  fit.analyzed = n;
  fit.valley = valley;
  for (std::size_t i = 0; i < n; ++i) {
    const double rv = ratio[i];
    if (pairs[i].x < x_lo || pairs[i].x > x_hi || std::isnan(rv)) continue;
    if (lower <= rv && rv <= upper)
      ++fit.inside;
    else if (rv < lower)
      ++fit.doublet_side;
  }

  GateSpec::Polygon poly;
  poly.vertices.assign(fit.vertices.begin(), fit.vertices.end());
  // The band is held against the central trend, not the corridor line it was built from, so the
  // two estimates have to agree.
  const std::vector<std::string> reasons = check_singlet_ellipse(GateSpec(poly), trend, mode);
  if (!reasons.empty()) {
    std::string joined;
    for (const std::string& reason : reasons) joined += (joined.empty() ? "" : ", ") + reason;
    return "the fitted band failed the singlet corridor check (" + joined + ")";
  }
  return fit;
}

std::variant<WidthCutFit, std::string> fit_width_cut(std::span<const double> xs, std::span<const double> ws) {
  const std::vector<ScatterPair> pairs = finite_scatter_pairs(xs, ws);
  const std::size_t n = pairs.size();
  if (n < 200) return "only " + std::to_string(n) + " events with finite values; a singlet gate needs at least 200";
  std::vector<double> x(n), w(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = pairs[i].x, w[i] = pairs[i].y;
  sort_ascending(w);
  const double lo = interpolated_percentile(w, 0.005), hi = interpolated_percentile(w, 0.995);
  if (!(lo < hi)) return std::string("the width channel has no spread");
  const double bw = (hi - lo) / 200;
  const std::vector<double> sm = gaussian_smooth(histogram_counts(w, 200, lo, hi), 2);
  std::size_t mode = 0;
  for (std::size_t i = 0; i < 200; ++i)
    if (sm[i] >= sm[mode]) mode = i;
  std::size_t f = 199;
  for (std::size_t j = mode; j < 200; ++j)
    if (sm[j] < sm[mode] / 2) {
      f = j;
      break;
    }
  // A normal curve falls to half its height 1.1774 sigma from its centre. A fall 12 bins past the
  // mode gives a sigma of 10.2 bins and a cut 30.6 bins above the mode's centre.
  const double sigma = std::max(static_cast<double>(f - mode) * bw / 1.1774, bw);
  WidthCutFit fit;
  fit.analyzed = n;
  fit.cut = lo + (static_cast<double>(mode) + 0.5) * bw + 3 * sigma;
  for (std::size_t o : find_peaks(sm, 0.03)) {
    if (o <= mode) continue;
    const std::size_t v = argmin_between(sm, mode, o);
    // Only the first listed peak past the mode is considered, and its valley can lower the
    // three-sigma cut but not raise it.
    if (sm[v] < 0.5 * std::min(sm[mode], sm[o])) {
      fit.cut = std::min(lo + (static_cast<double>(v) + 0.5) * bw, fit.cut);
      fit.valley = true;
    }
    break;
  }
  sort_ascending(x);
  const double x_lo = 0.98 * interpolated_percentile(x, 0.001), x_hi = 1.02 * interpolated_percentile(x, 0.999);
  const double p01 = interpolated_percentile(w, 0.001);
  const double w_lo = p01 - std::max(0.02 * std::abs(p01), 1.0);
  fit.vertices = {{{x_lo, w_lo}, {x_hi, w_lo}, {x_hi, fit.cut}, {x_lo, fit.cut}}};
  for (const ScatterPair& p : pairs) {
    if (p.x >= x_lo && p.x <= x_hi && p.y >= w_lo && p.y <= fit.cut) ++fit.inside;
    if (p.y > fit.cut) ++fit.wider;
  }
  return fit;
}

}  // namespace qv::proposer
