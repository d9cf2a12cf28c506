// The working state of one reader call: channel lookup, compensation spaces,
// the document's spectrum matrices and one record per gate element.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "core/gatingml/types.hpp"

namespace qv::gatingml::detail {

struct CompensationSpace {
  std::vector<std::string> channels;  // canonical: $PnN where a channel resolves
  std::vector<double> values;         // row-major, as registered
  std::vector<bool> covered;          // by parameter index
  CompensationRef key;
  bool covers(std::size_t p) const { return p < covered.size() && covered[p]; }
};

struct DimensionBinding {
  std::size_t param = 0;
  bool compensated = false;
  std::size_t space = 0;  // when compensated
};

struct SpectrumMatrixEntry {
  std::string id;
  std::vector<std::string> fluorochromes;
  std::vector<std::string> detectors;
  std::vector<std::optional<std::size_t>> detector_bindings;
  std::optional<std::size_t> space;        // usable: its space
  std::optional<ImportSkipReason> reason;  // otherwise: why not
};

struct GateRecord {
  std::string id;
  std::string name;
  std::optional<std::string> parent;
  std::optional<GateSpec> spec;
  std::optional<ImportSkipReason> reason;
  std::vector<DimensionBinding> bindings;
  std::vector<MarkerBinding> markers;  // `gate` filled at assembly
  std::optional<std::size_t> space;
  // QuadrantGate: the identifiers of its quadrants, which children name as parents
  std::vector<std::string> quadrant_ids;
};

enum class Acquisition { Absent, Unusable, Usable };

class ReaderState {
 public:
  ReaderState(const std::vector<ReaderParameter>& parameters, const std::optional<MatrixValues>& file_matrix,
              const std::optional<MatrixValues>& current_matrix);

  // Channel lookup.
  std::optional<std::size_t> find_channel_by_name(std::string_view name) const;
  std::vector<std::size_t> find_channels_by_marker(std::string_view name) const;
  std::optional<std::size_t> resolve_matrix_channel(std::string_view name) const;
  MatrixValues canonical_matrix(const MatrixValues& m) const;
  std::vector<bool> covered_parameters(const std::vector<std::string>& channels) const;
  std::size_t register_space(std::vector<std::string> channels, std::vector<double> values, CompensationRef key);

  void read_spectrum_matrix(pugi::xml_node el);
  // The parameter index, or the reason; on success a binding (and maybe a
  // marker binding) has been appended to the record.
  std::optional<std::size_t> resolve_dimension(pugi::xml_node dim, GateRecord& rec, ImportSkipReason& why);

  const std::vector<ReaderParameter>& params;
  std::unordered_map<std::string, std::size_t> name_index;
  // Normalised names that two channels of the file carry exactly alike.
  std::unordered_set<std::string> repeated_names;
  std::vector<std::optional<std::string>> normalised_labels;
  std::vector<CompensationSpace> spaces;
  std::vector<std::size_t> declared;
  Acquisition acquisition = Acquisition::Absent;
  std::size_t acquisition_space = 0;
  std::vector<bool> acquisition_covered;
  std::optional<std::size_t> current_space;
  std::unordered_map<std::string, SpectrumMatrixEntry> matrices;
};

// Whether a gate with these bindings counts as drawn in `space` (none: raw values).
bool gate_fits_space(const ReaderState& st, const std::vector<DimensionBinding>& bindings,
                     std::optional<std::size_t> space);

// The consistency check, the choice of compensation, the parents and the result.
GatingMlImport choose_and_assemble(const ReaderState& st, std::vector<GateRecord>& gates);

// spillover_matrix_from_values succeeds on these values (n channels, n·n values).
bool spillover_invertible(const std::vector<std::string>& channels, const std::vector<double>& values);
// The inverse by the spillover matrix's own method, row-major; none when singular.
std::optional<std::vector<double>> spillover_inverse(const std::vector<std::string>& channels,
                                                     const std::vector<double>& values);

}  // namespace qv::gatingml::detail
