// One positive/negative cut on one channel's values: the density valley
// between two modes, else the crossing of a two-component mixture, else a
// provisional cut at the tail of the only mode; a refusal text describing the
// distribution when even that would not split the events. Works on the
// normalised asinh scale and answers in data units.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qv::proposer {

struct ThresholdFinding {
  std::optional<double> valley_ratio;  // valley density over the lower peak's; "valley" only
  std::optional<double> separation;    // mixture separation D
  std::vector<double> modes;           // data units: two, or one for the tail methods
  std::string method;                  // "valley", "mixture", "lower_tail", "upper_tail"
  std::string confidence;              // "high", "moderate", "low"
  double cut = 0;                      // data units
  std::uint64_t analyzed = 0;
  std::uint64_t above = 0;  // analysed values strictly above the cut
};

inline constexpr std::size_t kThresholdMaxValues = 200000;

// A finding, or one of three refusal texts. Values in data units, any order,
// non-finite ones ignored; c > 0 is the asinh cofactor and top > 0 the top of
// the scale.
std::variant<ThresholdFinding, std::string> threshold_search(std::span<const double> values, double c, double top);

// The data value of the percentile at min(q, 1) of ascending unit values,
// written adaptively; the not-a-number text for an empty list.
std::string percentile_text(std::span<const double> sorted_units, double q, double c, double top);

}  // namespace qv::proposer
