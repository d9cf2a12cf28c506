// Writing gates as a Gating-ML 2.0 document, line by line from fixed templates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/gatingml/ids.hpp"

namespace qv::gatingml {

inline constexpr const char* kGatingNamespace = "http://www.isac-net.org/std/Gating-ML/v2.0/gating";
inline constexpr const char* kDataTypeNamespace = "http://www.isac-net.org/std/Gating-ML/v2.0/datatypes";
inline constexpr const char* kTransformsNamespace = "http://www.isac-net.org/std/Gating-ML/v2.0/transformations";
// The identifier of the one spectrum matrix an export in a matrix space writes.
inline constexpr const char* kExportMatrixId = "Quarivent";

// Written, or omitted with a reason; CoreError (InvalidParameterIndex) is thrown.
struct GateWriteResult {
  bool written = false;
  std::string omitted_reason;
};

void write_gate_open_tag(std::string& body, const char* element, const std::string& id,
                         const std::optional<std::string>& parent);

// Throws CoreError::invalid_parameter_index when index >= channels.size(),
// after the opening line has been appended.
void write_gating_ml_dimension(std::string& body, const std::vector<std::string>& channels, std::uint64_t index,
                               bool has_min, double min, double max, bool has_max, const std::string& reference);

// Appends the gate's element and, for a boolean gate, its operands' elements
// first. `counter` numbers boolean operands across the whole document.
// `gains` (by parameter index, 1 where absent) turn file values into the
// document's scale units: coordinates are divided by them. `id` and `parent`
// are written as given; with `ids`, each operand's "{id}_op{n}" is taken
// through it, so it cannot repeat an identifier of the document.
GateWriteResult write_gating_ml_gate(std::string& body, const std::string& id, const std::optional<std::string>& name,
                                     const std::optional<std::string>& parent, const GateSpec& gate,
                                     const std::vector<std::string>& channels, const std::string& reference,
                                     std::uint64_t& counter, const std::vector<double>& gains = {},
                                     DocumentIds* ids = nullptr);

// The spectrum matrix over resolved channel names; values are n·n row-major.
void write_spectrum_matrix(std::string& body, const std::vector<std::string>& channels,
                           const std::vector<double>& values);

// Declaration, root element, body, closing root.
std::string gating_ml_document(const std::string& body);

}  // namespace qv::gatingml
