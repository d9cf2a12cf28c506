// Identifiers of a written Gating-ML document. Gate and matrix identifiers
// are xs:ID values and parent and operand references xs:IDREF: each an
// NCName (no leading digit, '-' or '.', no ':'), unique in the document. The
// page's identifiers are UUIDs, which often begin with a digit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv::gatingml {

// An NCName of ASCII letters, digits, '_', '-' and '.', starting with a
// letter or '_'. Non-ASCII names are left out on purpose: validators differ on
// which of them are name characters.
bool is_plain_ncname(std::string_view id);

// `id` unchanged when is_plain_ncname; otherwise every other character (a
// whole UTF-8 sequence counting as one) becomes '_', and "g" goes in front
// when the result does not start with a letter or '_' ("" gives "g").
std::string ncname_for(std::string_view id);

// The identifiers one document has used so far.
class DocumentIds {
 public:
  // `id` when unused, else the first unused of "{id}_2", "{id}_3", ...;
  // the identifier given is then used.
  std::string take(const std::string& id);
  bool used(const std::string& id) const { return used_.count(id) != 0; }

 private:
  std::unordered_set<std::string> used_;
  std::unordered_map<std::string, std::uint64_t> next_suffix_;
};

// The document identifier of each gate identifier, in order, taken through
// `ids`: first each one that is_plain_ncname, unchanged (its first
// occurrence), then ncname_for of the others, so a formed identifier never
// takes the text of a gate's own.
std::vector<std::string> assign_gate_ids(const std::vector<std::string>& gate_ids, DocumentIds& ids);

}  // namespace qv::gatingml
