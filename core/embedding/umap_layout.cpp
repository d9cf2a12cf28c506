#include "core/embedding/umap_layout.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/parallel.hpp"
#include "core/random.hpp"

namespace qv {

namespace {

void report(const UmapProgressSink& sink, std::uint8_t stage, float fraction, float overall) {
  if (sink) sink(UmapProgress{fraction, overall, stage});
}

double clip(double v) { return v < -4.0 ? -4.0 : (v > 4.0 ? 4.0 : v); }

}  // namespace

std::vector<double> leading_eigenvector(const std::vector<double>& c, std::size_t d, const std::vector<double>* u) {
  std::vector<double> q(d), y(d);
  for (std::size_t j = 0; j < d; ++j) q[j] = 1.0 + 0.01 * static_cast<double>(j);
  for (int step = 0; step < 64; ++step) {
    for (std::size_t r = 0; r < d; ++r) {
      double s = 0.0;
      for (std::size_t m = 0; m < d; ++m) s += c[r * d + m] * q[m];
      y[r] = s;
    }
    if (u) {
      double dot = 0.0;
      for (std::size_t m = 0; m < d; ++m) dot += y[m] * (*u)[m];
      for (std::size_t m = 0; m < d; ++m) y[m] -= dot * (*u)[m];
    }
    double ss = 0.0;
    for (std::size_t m = 0; m < d; ++m) ss += y[m] * y[m];
    const double norm = std::sqrt(ss);
    if (norm < 1e-12) {
      std::vector<double> axis(d, 0.0);
      const std::size_t a = u ? 1 : 0;
      if (a < d) axis[a] = 1.0;
      return axis;
    }
    for (std::size_t m = 0; m < d; ++m) q[m] = y[m] / norm;
  }
  return q;
}

std::vector<double> initial_layout(const double* x, std::size_t n, std::size_t d, const UmapProgressSink& sink) {
  std::vector<double> mean(d, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < d; ++c) mean[c] += x[i * d + c];
  for (double& m : mean) m /= static_cast<double>(n);
  std::vector<double> cov(d * d, 0.0), delta(d);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t c = 0; c < d; ++c) delta[c] = x[i * d + c] - mean[c];
    for (std::size_t a = 0; a < d; ++a)
      for (std::size_t b = a; b < d; ++b) cov[a * d + b] += delta[a] * delta[b];
  }
  for (std::size_t a = 0; a < d; ++a)
    for (std::size_t b = a; b < d; ++b) {
      cov[a * d + b] /= static_cast<double>(n);
      cov[b * d + a] = cov[a * d + b];
    }
  const std::vector<double> pc1 = leading_eigenvector(cov, d);
  const std::vector<double> pc2 = leading_eigenvector(cov, d, &pc1);

  std::vector<double> pos(2 * n);
  double m = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    double p1 = 0.0, p2 = 0.0;
    for (std::size_t c = 0; c < d; ++c) {
      const double t = x[i * d + c] - mean[c];
      p1 += t * pc1[c];
      p2 += t * pc2[c];
    }
    pos[2 * i] = p1;
    pos[2 * i + 1] = p2;
    for (double v : {p1, p2})
      if (std::isfinite(v) && std::fabs(v) > m) m = std::fabs(v);
  }
  if (m > 0.0) {
    // Divided before the factor 10, so the largest coordinate is exactly ±10
    // and none lies outside.
    for (double& v : pos) v = std::isfinite(v) ? v / m * 10.0 : 0.0;
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const double a = static_cast<double>(i) * std::numbers::sqrt2, b = static_cast<double>(i) * std::numbers::pi;
      pos[2 * i] = 2.0 * ((a - std::trunc(a)) - 0.5);
      pos[2 * i + 1] = 2.0 * ((b - std::trunc(b)) - 0.5);
    }
  }
  report(sink, 1, 1.0f, 0.30f);
  return pos;
}

std::pair<double, double> fit_curve_ab(double min_dist, double spread) {
  double xs[300], ys[300];
  for (int i = 0; i < 300; ++i) {
    xs[i] = static_cast<double>(i) * 3.0 * spread / 300.0;
    ys[i] = xs[i] <= min_dist ? 1.0 : std::exp(-(xs[i] - min_dist) / spread);
  }
  auto err = [&](double a, double b) {
    double s = 0.0;
    for (int i = 0; i < 300; ++i) {
      const double p = xs[i] == 0.0 ? 0.0 : std::pow(xs[i], 2.0 * b);
      const double t = 1.0 / (1.0 + a * p) - ys[i];
      s += t * t;
    }
    return s;
  };
  // The coarse grid's errors are independent: computed in parallel, compared
  // in grid order.
  std::vector<double> grid(3600);
  parallel_for(3600, 60, [&](std::size_t b, std::size_t e) {
    for (std::size_t g = b; g < e; ++g)
      grid[g] = err(0.05 * static_cast<double>(g / 60 + 1), 0.05 * static_cast<double>(g % 60 + 1));
  });
  double best_a = 1.0, best_b = 1.0, best = std::numeric_limits<double>::infinity();
  for (std::size_t g = 0; g < 3600; ++g) {
    if (grid[g] < best) {
      best = grid[g];
      best_a = 0.05 * static_cast<double>(g / 60 + 1);
      best_b = 0.05 * static_cast<double>(g % 60 + 1);
    }
  }
  for (int s = -10; s <= 10; ++s) {
    const double a = best_a + 0.005 * s;
    if (a <= 0.0) continue;
    for (int t = -10; t <= 10; ++t) {
      const double b = best_b + 0.005 * t;
      if (b <= 0.0) continue;
      const double e = err(a, b);
      if (e < best) {
        best = e;
        best_a = a;
        best_b = b;
      }
    }
  }
  return {best_a, best_b};
}

void optimize_layout(std::vector<double>& pos, const EdgeList& edges, double a, double b,
                     const LayoutSettings& settings, const UmapProgressSink& sink) {
  const std::size_t n = pos.size() / 2, E = edges.size();
  double w_max = 0.0;
  for (double w : edges.edge_weights)
    if (w > w_max) w_max = w;
  std::vector<double> per_sample(E), next(E);
  for (std::size_t e = 0; e < E; ++e) {
    const double w = edges.edge_weights[e];
    per_sample[e] = w > 0.0 ? w_max / w : std::numeric_limits<double>::infinity();
    next[e] = per_sample[e];
  }
  SplitMix64 rng(settings.seed);
  const double two_pi = 2.0 * std::numbers::pi;
  const double n_epochs = static_cast<double>(settings.n_epochs);
  for (std::size_t epoch = 0; epoch < settings.n_epochs; ++epoch) {
    const double ep = static_cast<double>(epoch);
    const double alpha = settings.learning_rate * (1.0 - ep / n_epochs);
    for (std::size_t e = 0; e < E; ++e) {
      if (!(next[e] <= ep)) continue;
      next[e] += per_sample[e];
      const std::size_t j = edges.edge_heads[e], m = edges.edge_tails[e];
      double* c = &pos[2 * j];
      const double* o = &pos[2 * m];
      const double dx = c[0] - o[0], dy = c[1] - o[1];
      const double D = dx * dx + dy * dy;
      // D^(b-1) as D^b / D: one power per edge.
      double g = 0.0;
      if (D > 0.0) {
        const double pb = std::pow(D, b);
        g = -2.0 * a * b * (pb / D) / (a * pb + 1.0);
      }
      const double sx = clip(g * dx), sy = clip(g * dy);
      c[0] += alpha * sx;
      c[1] += alpha * sy;
      for (std::size_t s = 0; s < settings.negative_sample_rate; ++s) {
        const std::size_t r = static_cast<std::size_t>(rng.next() % n);
        if (r == j) continue;
        const double* p = &pos[2 * r];
        const double rx = c[0] - p[0], ry = c[1] - p[1];
        const double Dr = rx * rx + ry * ry;
        double tx, ty;
        if (Dr > 0.0) {
          const double gr = 2.0 * b / ((0.001 + Dr) * (a * std::pow(Dr, b) + 1.0));
          tx = clip(gr * rx);
          ty = clip(gr * ry);
        } else {
          const double theta = two_pi * rng.uniform();
          tx = 4.0 * std::cos(theta);
          ty = 4.0 * std::sin(theta);
        }
        c[0] += alpha * tx;
        c[1] += alpha * ty;
      }
    }
    const float fraction = std::min(1.0f, static_cast<float>(epoch + 1) / static_cast<float>(settings.n_epochs));
    report(sink, 2, fraction, 0.3f + 0.7f * fraction);
  }
}

}  // namespace qv
