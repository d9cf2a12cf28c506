// Reading a Gating-ML 2.0 document into gate descriptions for one file.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/gatingml/types.hpp"

namespace qv::gatingml {

// A pure function of its inputs. Fails (CoreError, kind InvalidGate) only for
// text that is not well-formed XML and for a root that is not a Gating-ML
// element; every other fault skips one gate with its reason.
GatingMlImport read_gating_ml(std::string_view text, const std::vector<ReaderParameter>& parameters,
                              const std::optional<MatrixValues>& file_matrix,
                              const std::optional<MatrixValues>& current_matrix);

}  // namespace qv::gatingml
