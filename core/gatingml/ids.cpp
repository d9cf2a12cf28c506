/*
 * Turns arbitrary identifiers into XML names and keeps them unique within a document. ncname_for
 * makes a text valid but may map two inputs to one result, so DocumentIds::take then adds
 * suffixes; assign_gate_ids runs both in two passes.
 */
#include "core/gatingml/ids.hpp"

namespace qv::gatingml {
namespace {

bool start_char(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool name_char(unsigned char c) { return start_char(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

bool is_plain_ncname(std::string_view id) {
  if (id.empty() || !start_char(static_cast<unsigned char>(id[0]))) return false;
  for (char c : id)
    if (!name_char(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string ncname_for(std::string_view id) {
  if (is_plain_ncname(id)) return std::string(id);
  std::string out;
  out.reserve(id.size() + 1);
  for (std::size_t i = 0; i < id.size(); ++i) {
    const auto c = static_cast<unsigned char>(id[i]);
    if (name_char(c)) {
      out += static_cast<char>(c);
      continue;
    }
    out += '_';
    // The continuation bytes of a UTF-8 sequence belong to the same character.
    if (c >= 0xC0)
      while (i + 1 < id.size() && (static_cast<unsigned char>(id[i + 1]) & 0xC0) == 0x80) ++i;
  }
  // A leading digit is kept and prefixed: 7a:b becomes 7a_b and then g7a_b.
  if (out.empty() || !start_char(static_cast<unsigned char>(out[0]))) out.insert(0, "g");
  return out;
}

std::string DocumentIds::take(const std::string& id) {
  if (used_.insert(id).second) return id;
  // The next suffix is remembered per identifier, so repeats do not count up from 2 each time;
  // three calls with a give a, a_2 and a_3.
  std::uint64_t& n = next_suffix_[id];
  if (n < 2) n = 2;
  for (;; ++n) {
    std::string candidate = id + "_" + std::to_string(n);
    if (used_.insert(candidate).second) {
      ++n;
      return candidate;
    }
  }
}

std::vector<std::string> assign_gate_ids(const std::vector<std::string>& gate_ids, DocumentIds& ids) {
  std::vector<std::string> out(gate_ids.size());
  std::vector<bool> done(gate_ids.size(), false);
  // Valid identifiers are taken first; otherwise one formed from a:b could claim a_b before a gate
  // really called that.
  for (std::size_t i = 0; i < gate_ids.size(); ++i)
    if (is_plain_ncname(gate_ids[i]) && !ids.used(gate_ids[i])) {
      out[i] = ids.take(gate_ids[i]);
      done[i] = true;
    }
  for (std::size_t i = 0; i < gate_ids.size(); ++i)
    if (!done[i]) out[i] = ids.take(ncname_for(gate_ids[i]));
  return out;
}

}  // namespace qv::gatingml
