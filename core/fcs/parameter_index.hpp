// Parameters by name, the names upper-cased once: for code that looks up many
// names in one file (spillover keywords, matrix channels). Answers exactly as
// find_parameter does: the first parameter, in column order, whose short or
// long name equals the name, compared upper-cased.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/fcs/fcs_file.hpp"

namespace qv {

class ParameterIndex {
 public:
  explicit ParameterIndex(const std::vector<FcsParameter>& params);
  const FcsParameter* find(std::string_view name) const;

 private:
  const std::vector<FcsParameter>& params_;
  std::unordered_map<std::string, std::size_t> by_name_;  // upper-cased name -> first position
};

}  // namespace qv
