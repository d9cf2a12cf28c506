// The scikit-learn results of tests/data/clustering_reference.json
// (written by tools/reference/clustering.py).
#pragma once

#include <string>
#include <vector>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::test {

inline const Json& clustering_reference() {
  static const Json j = parse_json(read_file(fixture("clustering_reference.json")));
  return j;
}

// A case's "data" as a row-major buffer; cols set.
inline std::vector<double> fixture_rows(const Json& c, std::size_t& cols) {
  std::vector<double> out;
  cols = c["data"][0].size();
  for (const auto& r : c["data"])
    for (const auto& v : r) out.push_back(v.get<double>());
  return out;
}

}  // namespace qv::test
