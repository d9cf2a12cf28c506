#include "core/embedding/umap_layout.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/embedding/fixed_power.hpp"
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

namespace {

// z mod n without a division (exact for every 64-bit z and n < 2^32): the
// low 128 bits of ceil(2^128 / n) · z, times n, shifted down by 128.
class FastModulo {
 public:
  using U128 = unsigned __int128;
  explicit FastModulo(std::uint64_t n) : n_(n), m_(n > 1 ? ~U128{0} / n + 1 : 0) {}
  std::uint64_t operator()(std::uint64_t z) const {
    const U128 low = m_ * z;
    const U128 bottom = (static_cast<U128>(static_cast<std::uint64_t>(low)) * n_) >> 64;
    const U128 top = static_cast<U128>(static_cast<std::uint64_t>(low >> 64)) * n_;
    return static_cast<std::uint64_t>((bottom + top) >> 64);
  }

 private:
  std::uint64_t n_;
  U128 m_;
};

// The generator's draws, kAhead in advance, each with its row (draw mod n)
// whose position is fetched into the cache while the steps before it run.
// Taking a draw consumes it whether it serves as a row or as an angle.
class DrawsAhead {
 public:
  static constexpr std::size_t kAhead = 32;
  DrawsAhead(std::uint64_t seed, std::size_t n, const double* pos) : rng_(seed), mod_(n), pos_(pos) {
    for (std::size_t s = 0; s < kAhead; ++s) refill(s);
  }
  std::uint64_t take(std::size_t& row) {
    const std::uint64_t z = z_[head_];
    row = row_[head_];
    refill(head_);
    head_ = (head_ + 1) & (kAhead - 1);
    return z;
  }
  // The row of the draw `ahead` places after the next one (ahead < kAhead).
  std::size_t row(std::size_t ahead) const { return row_[(head_ + ahead) & (kAhead - 1)]; }
  void skip(std::size_t count) {
    for (std::size_t s = 0; s < count; ++s) {
      refill(head_);
      head_ = (head_ + 1) & (kAhead - 1);
    }
  }

 private:
  void refill(std::size_t s) {
    z_[s] = rng_.next();
    row_[s] = static_cast<std::size_t>(mod_(z_[s]));
    __builtin_prefetch(pos_ + 2 * row_[s]);
  }
  SplitMix64 rng_;
  FastModulo mod_;
  const double* pos_;
  std::uint64_t z_[kAhead];
  std::size_t row_[kAhead];
  std::size_t head_ = 0;
};

struct Curve {
  FixedPower power;
  double a, two_a_b, two_b;
  Curve(double a_, double b) : power(b), a(a_), two_a_b(2.0 * a_ * b), two_b(2.0 * b) {}

  // The attraction's step of the head (cx, cy) towards its tail (ox, oy):
  // −2ab·D^(b−1) / (a·D^b + 1) times the offset, clipped, D^(b−1) as D^b / D.
  void attract(double cx, double cy, double ox, double oy, double& sx, double& sy) const {
    const double dx = cx - ox, dy = cy - oy;
    const double D = dx * dx + dy * dy;
    double g = 0.0;
    if (D > 0.0) {
      const double pb = power(D);
      g = -(two_a_b * pb) / (D * (a * pb + 1.0));
    }
    sx = clip(g * dx);
    sy = clip(g * dy);
  }
  // The repulsion's step from (px, py); false when the points coincide.
  bool repel(double cx, double cy, double px, double py, double& tx, double& ty) const {
    const double rx = cx - px, ry = cy - py;
    const double D = rx * rx + ry * ry;
    if (!(D > 0.0)) return false;
    const double gr = two_b / ((0.001 + D) * (a * power(D) + 1.0));
    tx = clip(gr * rx);
    ty = clip(gr * ry);
    return true;
  }
};

}  // namespace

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
  // The edges due in an epoch, in list order: found in one pass that does
  // not branch on each edge, then processed.
  std::vector<std::uint32_t> due(E);
  const Curve curve(a, b);
  const std::uint32_t* heads = edges.edge_heads.data();
  const std::uint32_t* tails = edges.edge_tails.data();
  double* const xy = pos.data();
  DrawsAhead draws(settings.seed, n, xy);
  const std::size_t rate = settings.negative_sample_rate;
  const bool can_pair = 2 * rate <= DrawsAhead::kAhead;
  const double two_pi = 2.0 * std::numbers::pi;
  const double n_epochs = static_cast<double>(settings.n_epochs);
  for (std::size_t epoch = 0; epoch < settings.n_epochs; ++epoch) {
    const double ep = static_cast<double>(epoch);
    const double alpha = settings.learning_rate * (1.0 - ep / n_epochs);

    // One edge's steps, in the order of the definition.
    auto single = [&](std::size_t e) {
      const std::size_t j = heads[e], m = tails[e];
      double* c = xy + 2 * j;
      const double* o = xy + 2 * m;
      double sx, sy;
      curve.attract(c[0], c[1], o[0], o[1], sx, sy);
      c[0] += alpha * sx;
      c[1] += alpha * sy;
      for (std::size_t s = 0; s < rate; ++s) {
        std::size_t r;
        draws.take(r);
        if (r == j) continue;
        const double* p = xy + 2 * r;
        double tx, ty;
        if (!curve.repel(c[0], c[1], p[0], p[1], tx, ty)) {
          std::size_t unused;
          const double theta = two_pi * SplitMix64::unit_double(draws.take(unused));
          tx = 4.0 * std::cos(theta);
          ty = 4.0 * std::sin(theta);
        }
        c[0] += alpha * tx;
        c[1] += alpha * ty;
      }
    };
    // Two consecutive due edges A, B at once, when B reads nothing A writes
    // (A's head is neither B's head, nor its tail, nor one of B's negative
    // samples): the same operations as one after the other, in two
    // independent chains. Gives up, changing nothing, when two points
    // coincide in a repulsion (the angle's draw would shift B's draws).
    auto pair = [&](std::size_t ea, std::size_t eb) {
      const std::size_t ja = heads[ea], ma = tails[ea], jb = heads[eb], mb = tails[eb];
      if (ja == jb || ja == mb) return false;
      for (std::size_t s = 0; s < rate; ++s)
        if (draws.row(rate + s) == ja) return false;
      double ax = xy[2 * ja], ay = xy[2 * ja + 1], bx = xy[2 * jb], by = xy[2 * jb + 1];
      double sax, say, sbx, sby;
      curve.attract(ax, ay, xy[2 * ma], xy[2 * ma + 1], sax, say);
      curve.attract(bx, by, xy[2 * mb], xy[2 * mb + 1], sbx, sby);
      ax += alpha * sax;
      ay += alpha * say;
      bx += alpha * sbx;
      by += alpha * sby;
      for (std::size_t s = 0; s < rate; ++s) {
        const std::size_t ra = draws.row(s), rb = draws.row(rate + s);
        if (ra != ja) {
          double tx, ty;
          if (!curve.repel(ax, ay, xy[2 * ra], xy[2 * ra + 1], tx, ty)) return false;
          ax += alpha * tx;
          ay += alpha * ty;
        }
        if (rb != jb) {
          double tx, ty;
          if (!curve.repel(bx, by, xy[2 * rb], xy[2 * rb + 1], tx, ty)) return false;
          bx += alpha * tx;
          by += alpha * ty;
        }
      }
      xy[2 * ja] = ax;
      xy[2 * ja + 1] = ay;
      xy[2 * jb] = bx;
      xy[2 * jb + 1] = by;
      draws.skip(2 * rate);
      return true;
    };

    std::size_t count = 0;
    for (std::size_t e = 0; e < E; ++e) {
      const bool is_due = next[e] <= ep;
      due[count] = static_cast<std::uint32_t>(e);
      count += is_due ? 1 : 0;
      next[e] = is_due ? next[e] + per_sample[e] : next[e];
    }
    for (std::size_t q = 0; q < count; ++q) {
      if (q + 8 < count) {
        __builtin_prefetch(xy + 2 * heads[due[q + 8]]);
        __builtin_prefetch(xy + 2 * tails[due[q + 8]]);
      }
      if (can_pair && q + 1 < count && pair(due[q], due[q + 1])) {
        ++q;
        continue;
      }
      single(due[q]);
    }
    const float fraction = std::min(1.0f, static_cast<float>(epoch + 1) / static_cast<float>(settings.n_epochs));
    report(sink, 2, fraction, 0.3f + 0.7f * fraction);
  }
}

}  // namespace qv
