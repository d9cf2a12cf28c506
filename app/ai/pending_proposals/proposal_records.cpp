/*
 * Makes the identifiers and the JSON for gates that a turn proposes or holds for approval. Writers
 * and readers come in pairs and must keep the same keys, because a record read back is rebuilt
 * only from what was written. Argument objects are built here for quadrants, and the parent
 * reference of an argument object can be overwritten afterwards. Cut values and centres that JSON
 * cannot hold travel as null.
 */
#include "app/ai/pending_proposals/proposal_records.hpp"

#include <cmath>

#include "core/gating/gate_shape.hpp"

namespace qv::ai {

std::string next_proposal_id(std::uint64_t& counter) {
  // Incremented before use, so a counter starting at 0 gives "P1", then "P2"; the caller must keep
  // the counter for as long as the ids have to stay distinct.
  ++counter;
  return "P" + std::to_string(counter);
}

std::string new_pending_gate_id() {
  std::string hex = uuid_text(new_uuid_v4());
  std::string digits;
  for (char c : hex)
    if (c != '-') digits += c;
  // The 12 digits are the first two groups of the UUID, 8 and 4 long. The fixed version digit is
  // the thirteenth, so it is left out and all 48 kept bits are random.
  return "g-" + digits.substr(0, 12);
}

std::array<std::string, 4> new_quadrant_gate_ids() {
  std::array<std::string, 4> ids;
  for (auto& id : ids) id = new_pending_gate_id();
  return ids;
}

std::string new_quadrant_group_id() { return uuid_text(new_uuid_v4()); }

Json quadrant_gate_arguments(std::uint64_t x, std::uint64_t y, double center_x, double center_y,
                             const Json& call_arguments, std::uint64_t quadrant_index, const std::string& name) {
  Json a = Json::object();
  a["name"] = name;
  a["gate_type"] = "quadrant";
  a["x_parameter_index"] = x;
  a["y_parameter_index"] = y;
  a["coordinates"] = Json{{"center_x", finite_or_null(center_x)}, {"center_y", finite_or_null(center_y)}};
  a["quadrant_index"] = quadrant_index;
  if (call_arguments.is_object()) {
    // Nothing but the parent keys is taken from the call, and a key it lacks stays absent here
    // instead of becoming null.
    for (const char* key : {"parent_gate_id", "parent_gate_name"}) {
      auto it = call_arguments.find(key);
      if (it != call_arguments.end()) a[key] = *it;
    }
  }
  return a;
}

void set_parent_reference(Json& arguments, const std::string& parent_id, const std::string& parent_name) {
  if (!arguments.is_object()) return;
  arguments["parent_gate_id"] = parent_id;
  arguments["parent_gate_name"] = parent_name;
}

Json gate_proposal_json(const GateProposal& p) {
  Json cuts = Json::array();
  for (const ProposalCut& c : p.cuts) cuts.push_back(Json{{"parameter", c.parameter}, {"value", finite_or_null(c.value)}});
  return Json{{"id", p.id}, {"cuts", std::move(cuts)}, {"computed_by", p.computed_by}, {"arguments", p.arguments}};
}

GateProposal read_gate_proposal(const Json& v) {
  json::ObjectReader r(v, "struct GateProposal");
  GateProposal p;
  p.id = r.req<std::string>("id");
  p.computed_by = r.req<std::string>("computed_by");
  p.arguments = r.req<Json>("arguments");
  for (const Json& c : r.req<std::vector<Json>>("cuts")) {
    json::ObjectReader cr(c, "struct ProposalCut");
    // A null value comes back as NaN, so an infinite cut does not survive the round trip as
    // infinity. NaN is unequal to itself, so two proposals holding such a cut never compare equal.
    p.cuts.push_back({cr.req<std::uint64_t>("parameter"), cr.opt<double>("value").value_or(NAN)});
  }
  return p;
}

namespace {
const char* category_word(GateCategory c) {
  switch (c) {
    case GateCategory::quality_control:
      return "quality_control";
    case GateCategory::marker:
      return "marker";
    default:
      return "other";
  }
}
GateCategory read_category(const std::string& w) {
  if (w == "quality_control") return GateCategory::quality_control;
  if (w == "marker") return GateCategory::marker;
  if (w == "other") return GateCategory::other;
  // Leaves by an exception: an unknown word has no fallback here, though the writer turns an
  // unexpected value into "other".
  json::unknown_variant(w, {"quality_control", "marker", "other"});
}
}  // namespace

Json pending_gate_json(const PendingGate& g) {
  return Json{{"gate_id", g.gate_id},
              {"name", g.name},
              {"requested_name", g.requested_name},
              {"arguments", g.arguments},
              {"definition", g.definition ? gate_spec_json(*g.definition) : Json(nullptr)},
              {"category", category_word(g.category)},
              {"signature", g.signature}};
}

PendingGate read_pending_gate(const Json& v) {
  json::ObjectReader r(v, "struct PendingGate");
  PendingGate g;
  g.gate_id = r.req<std::string>("gate_id");
  g.name = r.req<std::string>("name");
  g.requested_name = r.req<std::string>("requested_name");
  g.arguments = r.req<Json>("arguments");
  g.definition = r.opt<GateSpec>("definition");
  g.category = read_category(r.req<std::string>("category"));
  g.signature = r.req<std::string>("signature");
  return g;
}

}  // namespace qv::ai
