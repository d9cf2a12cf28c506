// The 1,000,000 × 30 float32 layout the page bench writes: FSC-A, SSC-A,
// FL1-A…FL10-A (a 10-channel spillover), FSC-H, SSC-H, FL11-A…FL25-A, Time;
// two populations, lognormal fluorescence, the matrix channels spilling into
// their neighbours. Each bench brings its own uniform source, so the files
// its recorded figures were taken on stay the same.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/fcs_writer.hpp"

namespace qv::bench {

inline constexpr std::size_t kLayoutEvents = 1'000'000, kLayoutParams = 30, kLayoutSpill = 10;

inline std::string layout_fl(std::size_t k) { return "FL" + std::to_string(k) + "-A"; }

inline double layout_spill(std::size_t r, std::size_t c) {
  if (r == c) return 1.0;
  if (c == r + 1) return 0.1;
  if (c == r + 2) return 0.02;
  if (r == c + 1) return 0.05;
  return 0.0;
}

// `uniform` gives values in [0, 1); `spill_text` writes one matrix value.
template <class Uniform, class SpillText>
qv::test::FcsSpec page_layout_spec(Uniform uniform, SpillText spill_text) {
  qv::test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}};
  for (std::size_t k = 1; k <= 10; ++k) s.params.emplace_back(layout_fl(k));
  s.params.emplace_back("FSC-H");
  s.params.emplace_back("SSC-H");
  for (std::size_t k = 11; k <= 25; ++k) s.params.emplace_back(layout_fl(k));
  s.params.emplace_back("Time");
  std::string text = std::to_string(kLayoutSpill);
  for (std::size_t k = 1; k <= kLayoutSpill; ++k) text += "," + layout_fl(k);
  for (std::size_t r = 0; r < kLayoutSpill; ++r)
    for (std::size_t c = 0; c < kLayoutSpill; ++c) text += "," + spill_text(layout_spill(r, c));
  s.keywords = {{"$SPILLOVER", text}, {"$CYT", "Bench"}};

  auto gauss = [&] { return std::sqrt(-2 * std::log(uniform() + 1e-12)) * std::cos(2 * std::numbers::pi * uniform()); };
  std::string raw(kLayoutEvents * kLayoutParams * 4, '\0');
  float row[kLayoutParams];
  double f[25];
  for (std::size_t i = 0; i < kLayoutEvents; ++i) {
    const int pop = uniform() < 0.6 ? 0 : 1;
    for (int k = 0; k < 25; ++k) f[k] = std::exp(6 + ((k % 3) + 1) * pop * 0.8 + 0.7 * gauss());
    for (std::size_t k = kLayoutSpill - 1; k > 0; --k) f[k] += 0.1 * f[k - 1];
    const double fsc = 60000 + 20000 * pop + 8000 * gauss(), ssc = 40000 + 10000 * gauss();
    row[0] = static_cast<float>(fsc);
    row[1] = static_cast<float>(ssc);
    for (int k = 0; k < 10; ++k) row[2 + k] = static_cast<float>(f[k]);
    row[12] = static_cast<float>(fsc * 0.8);
    row[13] = static_cast<float>(ssc * 0.8);
    for (int k = 10; k < 25; ++k) row[4 + k] = static_cast<float>(f[k]);
    row[29] = static_cast<float>(static_cast<double>(i) / 1000);
    std::memcpy(raw.data() + i * kLayoutParams * 4, row, sizeof row);
  }
  s.events.assign(kLayoutEvents, {});  // for $TOT only
  s.raw_data = std::move(raw);
  return s;
}

}  // namespace qv::bench
