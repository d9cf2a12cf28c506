// The spillover matrix operations the reader needs, through the compensation
// module's own builder so that "usable" means the same everywhere.
#include "core/compensation/matrix.hpp"
#include "core/gatingml/reader_state.hpp"

namespace qv::gatingml::detail {

bool spillover_invertible(const std::vector<std::string>& channels, const std::vector<double>& values) {
  if (values.size() != channels.size() * channels.size()) return false;
  return spillover_values_are_valid(channels, values);
}

std::optional<std::vector<double>> spillover_inverse(const std::vector<std::string>& channels,
                                                     const std::vector<double>& values) {
  if (values.size() != channels.size() * channels.size()) return std::nullopt;
  try {
    return spillover_matrix_from_values(channels, values).inverse;
  } catch (const CoreError&) {
    return std::nullopt;
  }
}

}  // namespace qv::gatingml::detail
