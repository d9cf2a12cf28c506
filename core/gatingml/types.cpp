/*
 * Turns the reader's import result into the JSON reply. The overload for the whole result walks
 * its gates, skipped gates and marker bindings in their stored order and calls the overload for a
 * skip reason, which takes its code string from skip_reason_code and in turn calls the overload
 * for a compensation. The functions keep no state and only read their arguments.
 */
#include "core/gatingml/types.hpp"

namespace qv::gatingml {

// Maps a kind to the code string that the JSON reply carries, so changing a string here changes
// the reply.
const char* skip_reason_code(ImportSkipReason::Kind k) {
  using K = ImportSkipReason::Kind;
  switch (k) {
    case K::UnknownChannel: return "unknownChannel";
    case K::AmbiguousMarker: return "ambiguousMarker";
    case K::AmbiguousChannel: return "ambiguousChannel";
    case K::Transformed: return "transformed";
    case K::NotAChannel: return "notAChannel";
    case K::DimensionCount: return "dimensionCount";
    case K::MalformedGeometry: return "malformedGeometry";
    case K::Boolean: return "boolean";
    case K::Quadrant: return "quadrant";
    case K::UnknownMatrix: return "unknownMatrix";
    case K::MatrixNotApplicable: return "matrixNotApplicable";
    case K::MatrixChannelMissing: return "matrixChannelMissing";
    case K::AcquisitionUnusable: return "acquisitionUnusable";
    case K::MixedCompensation: return "mixedCompensation";
    case K::OtherSpace: return "otherSpace";
    case K::ParentSkipped: return "parentSkipped";
    case K::ParentMissing: return "parentMissing";
    case K::ParentCycle: return "parentCycle";
    case K::Nested: return "nested";
  }
  // Reached only by a value outside the enumerators, since each of them has a case that returns.
  return "";
}

Json to_json(const CompensationRef& r) {
  Json o = Json::object();
  switch (r.kind) {
    case CompensationRef::Kind::Uncompensated: o["kind"] = "uncompensated"; break;
    case CompensationRef::Kind::Acquisition: o["kind"] = "acquisition"; break;
    case CompensationRef::Kind::Matrix:
      o["kind"] = "matrix";
      // Only a matrix has an id key; the other two kinds are told apart by kind alone.
      o["id"] = r.id;
      break;
  }
  return o;
}

// Writes the code plus just the fields that belong to the kind, so a field left set on a reason of
// another kind does not reach the reply.
Json to_json(const ImportSkipReason& r) {
  using K = ImportSkipReason::Kind;
  Json o = Json::object();
  o["code"] = skip_reason_code(r.kind);
  switch (r.kind) {
    case K::UnknownChannel:
    case K::AmbiguousChannel: o["channel"] = r.channel; break;
    case K::AmbiguousMarker:
      o["channel"] = r.channel;
      o["channels"] = r.channels;
      break;
    case K::DimensionCount: o["dimensions"] = r.dimensions; break;
    case K::UnknownMatrix:
    case K::MatrixNotApplicable: o["matrix"] = r.matrix; break;
    case K::MatrixChannelMissing:
      o["matrix"] = r.matrix;
      o["channel"] = r.channel;
      break;
    case K::OtherSpace:
      o["declared"] = to_json(r.declared);
      o["chosen"] = to_json(r.chosen);
      break;
    case K::ParentSkipped:
      o["parent"] = r.parent;
      // Recurses into the parent's own reason, giving for example code parentSkipped, parent A,
      // because {code: boolean}. An empty pointer becomes null, so the key is present either way.
      o["because"] = r.because ? to_json(*r.because) : Json(nullptr);
      break;
    case K::ParentMissing: o["parent"] = r.parent; break;
    case K::Nested: o["within"] = r.within; break;
    // The remaining kinds, such as transformed or parentCycle, have no details and send the code
    // alone.
    default: break;
  }
  return o;
}

Json to_json(const GatingMlImport& r) {
  Json out = Json::object();
  Json gates = Json::array();
  for (const auto& g : r.gates) {
    Json o = Json::object();
    o["id"] = g.id;
    o["name"] = g.name;
    // A gate without a parent gets an explicit null, not a missing key.
    o["parentId"] = g.parent_id ? Json(*g.parent_id) : Json(nullptr);
    o["gate"] = gate_spec_json(g.gate);
    gates.push_back(std::move(o));
  }
  Json skipped = Json::array();
  for (const auto& s : r.skipped) {
    Json o = Json::object();
    o["id"] = s.id;
    o["name"] = s.name;
    o["reason"] = to_json(s.reason);
    skipped.push_back(std::move(o));
  }
  Json bindings = Json::array();
  for (const auto& b : r.marker_bindings) {
    Json o = Json::object();
    o["gate"] = b.gate;
    o["marker"] = b.marker;
    o["channel"] = b.channel;
    bindings.push_back(std::move(o));
  }
  out["gates"] = std::move(gates);
  out["skipped"] = std::move(skipped);
  out["markerBindings"] = std::move(bindings);
  out["switchTo"] = r.switch_to ? to_json(*r.switch_to) : Json(nullptr);
  // Tested apart from switch_to, so either one can be null while the other is set.
  if (r.switch_matrix) {
    Json m = Json::object();
    m["channels"] = r.switch_matrix->channels;
    m["values"] = r.switch_matrix->values;
    out["switchMatrix"] = std::move(m);
  } else {
    out["switchMatrix"] = nullptr;
  }
  return out;
}

}  // namespace qv::gatingml
