// The page's count requests as the session cache tests send them: a gate
// under its parent, with or without a two-channel FL1-A/FL2-A matrix.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/json.hpp"

namespace qv::count_inputs {

inline Json range(std::size_t p, double lo, double hi) {
  return Json{{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}};
}

inline Json with_matrix(Json args, std::optional<double> spill) {
  if (spill) {
    args["spilloverChannels"] = Json::array({"FL1-A", "FL2-A"});
    args["spilloverValues"] = Json::array({1.0, *spill, 0.0, 1.0});
  }
  return args;
}

// One state of the page's inputs: the gate, its parent, the matrix.
struct Inputs {
  Json gate, parent;
  std::optional<double> spill;
};

inline Json eval_args(const std::string& path, const Inputs& in) {
  return with_matrix(Json{{"path", path}, {"gate", in.gate}, {"parentGate", in.parent}}, in.spill);
}

}  // namespace qv::count_inputs
