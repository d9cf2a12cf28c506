// The committed reference results of the statistical tests
// (tools/reference/stat_tests.py) and the comparisons the tests make with them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::test {

inline const Json& stat_tests_golden() {
  static const Json g = parse_json(read_file(fixture("stat_tests_golden.json")));
  return g;
}

inline const Json& comparisons_golden() {
  static const Json g = parse_json(read_file(fixture("comparisons_golden.json")));
  return g;
}

inline std::vector<double> doubles(const Json& a) { return a.get<std::vector<double>>(); }

// |a - b| within rel * |b| (both NaN or equal infinities count as equal).
inline bool close_rel(double a, double b, double rel) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  if (a == b) return true;
  return std::fabs(a - b) <= rel * std::fabs(b);
}

// Units in the last place between two finite doubles of the same sign.
inline std::uint64_t ulp_distance(double a, double b) {
  if (a == b) return 0;
  std::int64_t ia, ib;
  std::memcpy(&ia, &a, 8);
  std::memcpy(&ib, &b, 8);
  if ((ia < 0) != (ib < 0)) return UINT64_MAX;
  return static_cast<std::uint64_t>(ia > ib ? ia - ib : ib - ia);
}

}  // namespace qv::test
