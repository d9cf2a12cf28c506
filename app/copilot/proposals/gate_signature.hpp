// The canonical text of a JSON value (keys byte-sorted, numbers as shortest
// round-trip decimals without exponent, 150 and 150.0 alike) and the
// signature of a gate's argument object, by which two calls that describe
// the same gate are recognised whatever their names and identifiers.
#pragma once

#include <string>

#include "core/json.hpp"

namespace qv::ai {

std::string canonical_json_text(const Json& v);

// canonical_json_text of the arguments without "name", "computed_by",
// "source", "gate_id", "requested_name" and "parent_gate_id".
std::string gate_signature_text(const Json& arguments);

}  // namespace qv::ai
