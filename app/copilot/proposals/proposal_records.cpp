/*
 * Makes the ids that proposals, pending gates and quadrant sets carry, and converts the proposal
 * and pending-gate records to JSON and back. Each writer has a reader that relies on the same keys
 * and words, so a change to one needs the matching change in the other. Values that may be absent
 * are written as null and read back as none, or as NaN for a cut.
 */
#include "app/copilot/proposals/proposal_records.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "core/gating/gate_shape.hpp"

namespace qv::ai {

// Increments before use, so a counter at 0 yields "P1". The caller owns the counter and has to
// carry it along for ids to stay distinct.
std::string next_proposal_id(std::uint64_t& counter) {
  ++counter;
  return "P" + std::to_string(counter);
}

namespace {

// The 16 bytes straight from the kernel: a library generator that falls back
// to a clock-seeded one would make ids a later turn could repeat.
Uuid system_random_uuid_v4() {
  Uuid id{};
  std::size_t filled = 0;
  while (filled < id.size()) {
    // getrandom may deliver fewer bytes than asked for, so each pass requests just the remainder,
    // placed after what is already filled.
    const ssize_t n = getrandom(id.data() + filled, id.size() - filled, 0);
    if (n > 0) {
      filled += static_cast<std::size_t>(n);
      continue;
    }
    // A signal interrupted the call before any bytes arrived; this is not a failure, so try again.
    if (n < 0 && errno == EINTR) continue;
    throw GateIdUnavailable(std::string("the system's random source gave no bytes for a new gate id (") +
                            (n < 0 ? std::strerror(errno) : "no data") + ")");
  }
  // Sets the version and variant bits of a version 4 UUID and keeps the other bits random: 0xFF
  // becomes 0x4F in byte 6 and 0xBF in byte 8.
  id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
  id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
  return id;
}

}  // namespace

std::string new_pending_gate_id() {
  std::string hex = uuid_text(system_random_uuid_v4());
  std::string digits;
  for (char c : hex)
    if (c != '-') digits += c;
  // Twelve hex digits are the first six bytes, 48 bits. The fixed version and variant bits sit in
  // bytes 6 and 8, so every digit kept is random.
  return "g-" + digits.substr(0, 12);
}

std::array<std::string, 4> new_quadrant_gate_ids() {
  std::array<std::string, 4> ids;
  // Each id is drawn separately. If one draw throws, the exception leaves the function and the
  // caller gets no partial set.
  for (auto& id : ids) id = new_pending_gate_id();
  return ids;
}

std::string new_quadrant_group_id() { return uuid_text(new_uuid_v4()); }

// Builds the definition of one quadrant. The four quadrants of a set share axes, centre and
// parent, and differ in quadrant_index and name.
Json quadrant_definition(std::uint64_t x, std::uint64_t y, double center_x, double center_y, const Json& call_arguments,
                         std::uint64_t quadrant_index, const std::string& name) {
  Json a = Json::object();
  a["name"] = name;
  a["gate_type"] = "quadrant";
  a["x_parameter_index"] = x;
  a["y_parameter_index"] = y;
  a["coordinates"] = Json{{"center_x", finite_or_null(center_x)}, {"center_y", finite_or_null(center_y)}};
  a["quadrant_index"] = quadrant_index;
  if (call_arguments.is_object()) {
    // The parent keys are copied as they stand and left out when the call lacks them, so every
    // quadrant resolves to the parent the call named.
    for (const char* key : {"parent_gate_id", "parent_gate_name"}) {
      auto it = call_arguments.find(key);
      if (it != call_arguments.end()) a[key] = *it;
    }
  }
  return a;
}

// Writes both keys together. Look-ups try the id first and then the name, so updating just one
// could leave the other pointing at a different gate. Arguments that are not an object are left
// alone.
void set_parent_reference(Json& arguments, const std::string& parent_id, const std::string& parent_name) {
  if (!arguments.is_object()) return;
  arguments["parent_gate_id"] = parent_id;
  arguments["parent_gate_name"] = parent_name;
}

Json gate_proposal_json(const GateProposal& p) {
  Json cuts = Json::array();
  for (const ProposalCut& c : p.cuts)
    cuts.push_back(Json{{"parameter", c.parameter}, {"value", finite_or_null(c.value)}});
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
    // A cut whose value is null or absent becomes NaN, so the cut keeps its place in the list and
    // its parameter.
    p.cuts.push_back({cr.req<std::uint64_t>("parameter"), cr.opt<double>("value").value_or(NAN)});
  }
  return p;
}

namespace {
const char* category_word(GateCategory c) {
  switch (c) {
    case GateCategory::quality_control: return "quality_control";
    case GateCategory::marker: return "marker";
    default: return "other";
  }
}
GateCategory read_category(const std::string& w) {
  if (w == "quality_control") return GateCategory::quality_control;
  if (w == "marker") return GateCategory::marker;
  if (w == "other") return GateCategory::other;
  // An unlisted word is reported with the accepted ones instead of quietly becoming other, which
  // would change how the gate is treated.
  json::unknown_variant(w, {"quality_control", "marker", "other"});
}

Json optional_text(const std::optional<std::string>& t) { return t ? Json(*t) : Json(nullptr); }

Json ancestry_json(const Ancestry& ancestry) {
  Json out = Json::array();
  for (const AncestorEntry& e : ancestry)
    out.push_back(Json{{"name", e.name}, {"axis_indices", e.axis_indices}, {"axes", optional_text(e.axes)}});
  return out;
}

// Keeps the order of the entries, which matters because an ancestry runs from the nearest ancestor
// outwards.
Ancestry read_ancestry(const std::vector<Json>& entries) {
  Ancestry out;
  for (const Json& e : entries) {
    json::ObjectReader r(e, "struct AncestorEntry");
    out.push_back(
        {r.req<std::string>("name"), r.req<std::vector<std::uint64_t>>("axis_indices"), r.opt<std::string>("axes")});
  }
  return out;
}

// These words are the stored form that read_level accepts; a new level needs an entry in both,
// since the default here would write it as "positive".
const char* level_word(MarkerLevel l) {
  switch (l) {
    case MarkerLevel::dim: return "dim";
    case MarkerLevel::negative: return "negative";
    default: return "positive";
  }
}
MarkerLevel read_level(const std::string& w) {
  if (w == "positive") return MarkerLevel::positive;
  if (w == "dim") return MarkerLevel::dim;
  if (w == "negative") return MarkerLevel::negative;
  json::unknown_variant(w, {"positive", "dim", "negative"});
}

}  // namespace

// An unknown population is written as a null definition, which the reader turns back into none; it
// does not mean the whole file.
Json pending_gate_json(const PendingGate& g) {
  Json tokens = Json::array();
  for (const MarkerMention& m : g.marker_tokens)
    tokens.push_back(Json{{"marker", m.marker}, {"level", level_word(m.level)}, {"is_explicit", m.is_explicit}});
  return Json{{"gate_id", g.gate_id},
              {"name", g.name},
              {"name_key", g.name_key},
              {"requested_key", g.requested_key},
              {"signature", g.signature},
              {"summary", g.summary},
              {"axes", g.axes},
              {"ancestry", ancestry_json(g.ancestry)},
              {"requested_name", optional_text(g.requested_name)},
              {"parent_gate_id", optional_text(g.parent_gate_id)},
              {"arguments", g.arguments},
              {"definition", g.definition ? gate_spec_json(*g.definition) : Json(nullptr)},
              {"marker_tokens", std::move(tokens)},
              {"category", category_word(g.category)}};
}

// The id, name, signature, arguments and category are required. Fields read with get_or fall back
// to an empty value when their key is missing; name_key, for one, then stays empty and is not
// rebuilt from the name.
PendingGate read_pending_gate(const Json& v) {
  json::ObjectReader r(v, "struct PendingGate");
  PendingGate g;
  g.gate_id = r.req<std::string>("gate_id");
  g.name = r.req<std::string>("name");
  g.name_key = r.get_or<std::string>("name_key", "");
  g.requested_key = r.get_or<std::string>("requested_key", "");
  g.signature = r.req<std::string>("signature");
  g.summary = r.get_or<std::string>("summary", "");
  g.axes = r.get_or<std::vector<std::uint64_t>>("axes", {});
  g.ancestry = read_ancestry(r.get_or<std::vector<Json>>("ancestry", {}));
  g.requested_name = r.opt<std::string>("requested_name");
  g.parent_gate_id = r.opt<std::string>("parent_gate_id");
  g.arguments = r.req<Json>("arguments");
  g.definition = r.opt<GateSpec>("definition");
  for (const Json& t : r.get_or<std::vector<Json>>("marker_tokens", {})) {
    json::ObjectReader tr(t, "struct MarkerMention");
    g.marker_tokens.push_back({tr.req<std::string>("marker"), read_level(tr.req<std::string>("level")),
                               tr.get_or<bool>("is_explicit", false)});
  }
  g.category = read_category(r.req<std::string>("category"));
  return g;
}

}  // namespace qv::ai
