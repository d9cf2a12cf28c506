#include "core/fcs/parameter_index.hpp"

namespace qv {

ParameterIndex::ParameterIndex(const std::vector<FcsParameter>& params) : params_(params) {
  by_name_.reserve(params.size() * 2);
  for (std::size_t i = 0; i < params.size(); ++i) {
    // emplace keeps the first: a parameter's short name and long name both
    // point to it unless an earlier parameter holds that name.
    by_name_.emplace(fcs_upper(params[i].short_name), i);
    if (params[i].long_name) by_name_.emplace(fcs_upper(*params[i].long_name), i);
  }
}

const FcsParameter* ParameterIndex::find(std::string_view name) const {
  auto it = by_name_.find(fcs_upper(name));
  return it == by_name_.end() ? nullptr : &params_[it->second];
}

}  // namespace qv
