// Paired tests: the paired t-test and the Wilcoxon signed-rank test on the
// differences first minus second of the complete pairs, and their errors.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/stats/results.hpp"

namespace qv {

// One side of a paired design; null in `values` reads as NaN (a missing
// measurement, dropped with its partner).
struct PairedValueGroup {
  std::string label;
  std::vector<double> values;
};

class PairedTestError : public std::exception {
 public:
  enum class Kind { LengthMismatch, TooFewPairs, DifferencesWithoutSpread, AllDifferencesZero };
  static PairedTestError length_mismatch(std::uint64_t first, std::uint64_t second);
  static PairedTestError too_few_pairs(std::uint64_t required, std::uint64_t found);
  static PairedTestError differences_without_spread();
  static PairedTestError all_differences_zero();
  Kind kind() const { return kind_; }
  std::uint64_t a() const { return a_; }
  std::uint64_t b() const { return b_; }
  const char* what() const noexcept override { return "paired test error"; }

 private:
  PairedTestError(Kind k, std::uint64_t a, std::uint64_t b) : kind_(k), a_(a), b_(b) {}
  Kind kind_;
  std::uint64_t a_ = 0, b_ = 0;
};

// The message, with the group labels the error does not hold.
std::string display_paired_test_error(const PairedTestError& e, const std::string& first_label,
                                      const std::string& second_label);

struct CompletePairs {
  std::vector<double> first, second;
};
// The pairs in which both values are finite, in order. Throws LengthMismatch.
CompletePairs complete_pairs(std::span<const double> first, std::span<const double> second);

// Throw PairedTestError.
TestOutcome paired_t_test(const std::string& first_label, std::span<const double> first,
                          const std::string& second_label, std::span<const double> second);
// Exact (Pratt's zeros) below 50 complete pairs, else the normal
// approximation with the zeros dropped.
TestOutcome wilcoxon_signed_rank(const std::string& first_label, std::span<const double> first,
                                 const std::string& second_label, std::span<const double> second);

namespace json {
template <>
struct Reader<PairedValueGroup> {
  static PairedValueGroup read(const Json& v);
};
}  // namespace json

}  // namespace qv
