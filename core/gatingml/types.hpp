// What the Gating-ML reader takes and gives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::gatingml {

// One parameter of the file as the reader sees it: `$PnN` and, when present
// and not blank, `$PnS`; `gain` turns the document's coordinates on this
// parameter into file values (see scale_units.hpp).
struct ReaderParameter {
  std::string name;
  std::optional<std::string> label;
  double gain = 1.0;
};

// Channel names and row-major values of a matrix (the file's own, the one the
// page applies, or the one to switch to).
struct MatrixValues {
  std::vector<std::string> channels;
  std::vector<double> values;
};

// The compensation a dimension was drawn in or a file is counted in.
struct CompensationRef {
  enum class Kind : std::uint8_t { Uncompensated, Acquisition, Matrix };
  Kind kind = Kind::Uncompensated;
  std::string id;  // Matrix only

  static CompensationRef uncompensated() { return {Kind::Uncompensated, {}}; }
  static CompensationRef acquisition() { return {Kind::Acquisition, {}}; }
  static CompensationRef matrix(std::string id) { return {Kind::Matrix, std::move(id)}; }
  friend bool operator==(const CompensationRef& a, const CompensationRef& b) {
    return a.kind == b.kind && (a.kind != Kind::Matrix || a.id == b.id);
  }
};

// Why one gate is not imported. Kinds in their code order.
struct ImportSkipReason {
  enum class Kind : std::uint8_t {
    UnknownChannel,
    AmbiguousMarker,
    AmbiguousChannel,
    Transformed,
    NotAChannel,
    DimensionCount,
    MalformedGeometry,
    Boolean,
    Quadrant,
    UnknownMatrix,
    MatrixNotApplicable,
    MatrixChannelMissing,
    AcquisitionUnusable,
    MixedCompensation,
    OtherSpace,
    ParentSkipped,
    ParentMissing,
    ParentCycle,
    Nested,
  };
  Kind kind = Kind::MalformedGeometry;
  std::string channel;                // UnknownChannel, AmbiguousMarker, AmbiguousChannel, MatrixChannelMissing
  std::vector<std::string> channels;  // AmbiguousMarker
  std::uint64_t dimensions = 0;       // DimensionCount
  std::string matrix;                 // UnknownMatrix, MatrixNotApplicable, MatrixChannelMissing
  CompensationRef declared, chosen;   // OtherSpace
  std::string parent;                 // ParentSkipped, ParentMissing
  // ParentSkipped: why the parent was not imported (its own reason, one level deep)
  std::shared_ptr<const ImportSkipReason> because;
  std::string within;  // Nested: the element the gate sits in

  static ImportSkipReason of(Kind k) {
    ImportSkipReason r;
    r.kind = k;
    return r;
  }
};

struct ImportedGate {
  std::string id;
  std::string name;
  std::optional<std::string> parent_id;
  GateSpec gate;
};

struct SkippedGate {
  std::string id;
  std::string name;
  ImportSkipReason reason;
};

struct MarkerBinding {
  std::string gate;
  std::string marker;
  std::string channel;
};

struct GatingMlImport {
  std::vector<ImportedGate> gates;
  std::vector<SkippedGate> skipped;
  std::vector<MarkerBinding> marker_bindings;
  std::optional<CompensationRef> switch_to;
  std::optional<MatrixValues> switch_matrix;
};

// The lower-camel-case code of a reason kind ("unknownChannel", ...).
const char* skip_reason_code(ImportSkipReason::Kind k);

// JSON forms of the import reply.
Json to_json(const CompensationRef& r);
Json to_json(const ImportSkipReason& r);
Json to_json(const GatingMlImport& r);

}  // namespace qv::gatingml
