// The generation model of dye-dilution data and its two fits: the
// peak-position fit (parent intensity, ratio and background through a few
// anchor points) and the constrained Gaussian mixture over the dye histogram
// whose means are the model's generation positions.
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

// Generations on the scale t = asinh(x / cofactor). Generation 0 is the
// undivided (brightest) one; negative numbers are brighter still.
struct GenerationModel {
  double parent_intensity = 0;  // P: linear intensity of generation 0
  double ratio = 0.5;           // r: each generation relative to the one before, above background
  double background = 0;        // B: the level intensities approach
  double cofactor = 150;        // c
  double cv = 0.1;              // spread on the transformed scale independent of intensity
  double noise = 15;            // linear spread independent of intensity
};

// (P − B)·r^g + B, r^g by repeated multiplication.
double generation_intensity(const GenerationModel& m, int g);
// asinh(intensity(g) / c).
double generation_position(const GenerationModel& m, int g);
// max(sqrt(noise² / (intensity(g)² + c²) + cv²), 0.02).
double generation_width(const GenerationModel& m, int g);
// Half-way between generations n − 1 and n: the lower edge of an n-generation model.
double generation_boundary(const GenerationModel& m, unsigned n);

struct GenerationComponent {
  unsigned number = 0;
  double weight = 0;
  double width = 0;  // standard deviation on the transformed scale
};

struct DyeHistogram {
  std::vector<double> counts;
  double start = 0;  // left edge of bin 0
  double width = 0.01;
  std::vector<double> smoothed;
  double centre(std::size_t k) const { return start + (static_cast<double>(k) + 0.5) * width; }
};

struct DyePeak {
  double position = 0;  // transformed units; peaks listed in ascending position
  double count = 0;     // values in the bins whose centres lie within 0.3 of the position
};

struct PeakAnchor {
  unsigned generation = 0;
  double position = 0;
  double weight = 1;
};

// Damped Gauss-Newton on ln P (one anchor), ln P and r (two or three), or
// ln P, r and B (four or more). Never fails: a fit that finds no acceptable
// step leaves the model as given. Steps that would bring two of the first
// `generation_count` generations closer than 0.05 are refused.
void fit_peak_positions(GenerationModel& model, const std::vector<PeakAnchor>& anchors, unsigned generation_count);

// Expectation-maximisation of generations 0 … n − 1 over the histogram above
// the model's lower boundary, then pruning of unsupported generations one at
// a time (generation 0 kept when `protect_parent`). Returns the components in
// ascending number, never empty; the model holds the fitted P, r, B, cv and
// noise.
std::vector<GenerationComponent> fit_generation_mixture(GenerationModel& model, const DyeHistogram& histogram,
                                                        unsigned n, const std::vector<DyePeak>& peaks,
                                                        unsigned iteration_limit, bool protect_parent);

}  // namespace qv
