// Gating-ML coordinates are in scale units: on a linear parameter with a
// gain ($PnG) they are the file's value divided by that gain. These are the
// factors that turn them into file values (import multiplies, export
// divides); log-amplified parameters and those without a usable gain keep 1.
#pragma once

#include <vector>

#include "core/fcs/fcs_file.hpp"

namespace qv::gatingml {

double coordinate_gain(const FcsParameter& p);
std::vector<double> coordinate_gains(const std::vector<FcsParameter>& params);

}  // namespace qv::gatingml
