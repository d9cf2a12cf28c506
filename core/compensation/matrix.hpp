// Spillover matrices: channel names, the square table of coefficients
// (row i = spill of channel i into every detector j, row-major) and a cached
// inverse. Compensation multiplies the observed row vector by the inverse.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "core/fcs/event_matrix.hpp"
#include "core/json.hpp"

namespace qv {

struct SpilloverMatrix {
  std::vector<std::string> channels;
  std::vector<double> values;                  // n*n, row-major
  std::optional<std::vector<double>> inverse;  // n*n, for the current values

  std::size_t size() const noexcept { return channels.size(); }
  double at(std::size_t row, std::size_t col) const { return values[row * size() + col]; }
};

// Builds the matrix from all n*n values at once and inverts it. The caller
// has checked that values.size() == channels.size()^2 (DimensionMismatch
// otherwise). Fails with SingularMatrix when it cannot be inverted, and with
// Compensation when a coefficient or the inverse is not finite.
SpilloverMatrix spillover_matrix_from_values(std::vector<std::string> channels, std::vector<double> values);

// True when spillover_matrix_from_values would succeed.
bool spillover_values_are_valid(const std::vector<std::string>& channels, const std::vector<double>& values);

SpilloverMatrix identity_spillover_matrix(std::vector<std::string> channels);

// Stores one entry and recomputes the inverse. Out of range: Compensation
// "Index out of bounds", matrix unchanged. Singular afterwards: SingularMatrix,
// the value stays and the inverse is absent.
void set_spillover_entry(SpilloverMatrix& m, std::size_t row, std::size_t col, double value);

// Inverts `values` into `inverse`; SingularMatrix (inverse absent) when it
// cannot be inverted.
void compute_spillover_inverse(SpilloverMatrix& m);

// A compensated copy of the events: for every event, the observed values of
// the matrix channels (columns[k] holds channel k) times the inverse, written
// back to the same columns. Other columns are copied unchanged.
EventMatrix apply_compensation(const EventMatrix& events, const SpilloverMatrix& m,
                               const std::vector<std::size_t>& columns);

// Only the compensated columns, in matrix order (columns[k] of the result is
// channel k), for callers that cache compensated data without copying the rest.
std::vector<EventMatrix::Column> compensate_columns(const EventMatrix& events, const SpilloverMatrix& m,
                                                    const std::vector<std::size_t>& columns);

// The compensated columns of the named matrix channels only (result[q] is
// channel channels[q]), each value equal bit for bit to that channel's
// column from compensate_columns. A channel past the matrix: Compensation
// "Index out of bounds".
std::vector<EventMatrix::Column> compensate_channels(const EventMatrix& events, const SpilloverMatrix& m,
                                                     const std::vector<std::size_t>& columns,
                                                     const std::vector<std::size_t>& channels);

// The JSON form sent to the page: {channels, values, size, is_valid}.
struct SpilloverMatrixInfo {
  std::vector<std::string> channels;
  std::vector<double> values;
  std::size_t size = 0;
  bool is_valid = false;
};
SpilloverMatrixInfo spillover_matrix_info(const SpilloverMatrix& m);
// is_valid computed with spillover_values_are_valid.
SpilloverMatrixInfo spillover_matrix_info(std::vector<std::string> channels, std::vector<double> values);
Json to_json(const SpilloverMatrixInfo& info);

}  // namespace qv
