/*
 * Draws each event's dye and noise from one seeded generator, generation by generation, then
 * shuffles values and true generations together. The draws share the generator's state, so adding
 * or reordering one changes all the data after it.
 */
#include "tests/support/dye_dilution.hpp"

#include <cmath>
#include <utility>

namespace qv::test {

std::uint64_t SplitMix64::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The half step keeps the result above 0, so the logarithm in normal() stays finite.
double SplitMix64::uniform() { return (static_cast<double>(next() >> 11) + 0.5) * 0x1.0p-53; }

// Each pair of uniforms yields two normals; the sine one waits in spare_ for the next call.
double SplitMix64::normal() {
  if (has_spare_) {
    has_spare_ = false;
    return spare_;
  }
  const double u1 = uniform(), u2 = uniform();
  const double r = std::sqrt(-2.0 * std::log(u1));
  const double a = 6.283185307179586 * u2;
  spare_ = r * std::sin(a);
  has_spare_ = true;
  return r * std::cos(a);
}

DyeDilution make_dye_dilution(const DyeDilutionSpec& spec) {
  SplitMix64 rng(spec.seed);
  DyeDilution d;
  double scale = spec.parent_intensity - spec.background;
  for (unsigned g = 0; g < spec.counts.size(); ++g) {
    for (std::uint64_t i = 0; i < spec.counts[g]; ++i) {
      const double dye = scale * std::exp(spec.cv * rng.normal());
      d.values.push_back(spec.background + dye + spec.noise * rng.normal());
      d.generation.push_back(g);
    }
    // With the defaults, scale goes 99800, 49900, 24950.
    scale *= spec.ratio;
  }
  for (std::size_t i = d.values.size(); i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(rng.next() % i);
    std::swap(d.values[i - 1], d.values[j]);
    std::swap(d.generation[i - 1], d.generation[j]);
  }
  return d;
}

}  // namespace qv::test
