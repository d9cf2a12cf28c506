// Whether a number written in an answer is supported by the numbers of the
// evidence (what the tools computed, the prompt, the analyst's own messages):
// percentages within half a unit of the last written place (at least 0.05),
// also as a fraction or as the complement; whole numbers of 1,000 and more
// exactly, round thousands within half a percent. Other numbers are not
// checked.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/ai/guard/number_scan.hpp"

namespace qv::ai {

// Every number of the evidence texts, sorted once; each check is a few
// binary searches.
class NumberEvidence {
 public:
  explicit NumberEvidence(std::span<const std::string_view> texts);
  bool supports(const NumberSpan& n) const;
  bool supports(const NumberToken& t) const;
  const std::vector<double>& values() const { return values_; }

 private:
  std::vector<double> values_;  // ascending, each value once
};

namespace detail {
// The same rules by comparing the number with every value.
bool supported_by_any(const NumberSpan& n, std::span<const double> values);
}  // namespace detail

}  // namespace qv::ai
