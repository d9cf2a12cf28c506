// Synthetic dye-dilution populations with known generations, for tests and
// benchmarks: SplitMix64 with Box-Muller, so equal seeds give equal data on
// every platform.
#pragma once

#include <cstdint>
#include <vector>

namespace qv::test {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // (0, 1)
  double normal();   // standard normal, Box-Muller
 private:
  std::uint64_t state_;
  bool has_spare_ = false;
  double spare_ = 0;
};

struct DyeDilutionSpec {
  double parent_intensity = 100000;
  double ratio = 0.5;
  double background = 200;            // autofluorescence added to every event
  double cv = 0.12;                   // lognormal spread of the dye signal
  double noise = 20;                  // additive normal noise
  std::vector<std::uint64_t> counts;  // events per generation 0, 1, ...
  std::uint64_t seed = 1;
};

struct DyeDilution {
  std::vector<double> values;        // shuffled
  std::vector<unsigned> generation;  // truth per value
};

// Generation g's dye signal is (P − B)·r^g·exp(cv·z₁) over the background B,
// plus noise·z₂; the events are shuffled.
DyeDilution make_dye_dilution(const DyeDilutionSpec& spec);

}  // namespace qv::test
