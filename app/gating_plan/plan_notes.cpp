/*
 * Turns the provenance of a proposed gate into a refusal text, or into nothing when the cut may
 * become a gate. Small readers fetch each value and treat a missing key or a wrong type as absent.
 * Absence works in opposite directions: the confidence checks let a proposal without provenance
 * pass, while the viability check refuses it. The per-axis check names the markers through the
 * copilot and falls back to the whole-cut check.
 */
#include "app/gating_plan/plan_notes.hpp"

#include <cmath>
#include <vector>

namespace qv::ai {

namespace {

const Json* provenance_of(const Json& definition) {
  if (!definition.is_object()) return nullptr;
  auto it = definition.find("provenance");
  if (it == definition.end() || !it->is_object()) return nullptr;
  return &*it;
}

// Passing null through lets lookups be chained without a test at each level. The result points
// into the definition and lives only as long as it does.
const Json* member(const Json* object, const char* key) {
  if (!object) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

std::string text_member(const Json* object, const char* key) {
  const Json* v = member(object, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::optional<double> number_member(const Json* object, const char* key) {
  const Json* v = member(object, key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

// With a null key the first element itself must be a number, as in modes [120, 900], which gives
// 120. With a key it must be an object, as in cuts [{"value": 400}], which gives 400.
std::optional<double> first_number(const Json* array, const char* key) {
  if (!array || !array->is_array() || array->empty()) return std::nullopt;
  const Json& first = array->front();
  if (!key) return first.is_number() ? std::optional<double>(first.get<double>()) : std::nullopt;
  return first.is_object() ? number_member(&first, key) : std::nullopt;
}

}  // namespace

std::optional<std::string> low_confidence_note(const Json& definition) {
  const Json* p = provenance_of(definition);
  if (text_member(p, "confidence") != "low") return std::nullopt;
  return "the cut has LOW confidence (" + text_member(p, "method") +
         "), so no gate was proposed; review this marker on a plot or against a control";
}

std::optional<std::string> low_confidence_axes_note(const Json& definition, std::span<const ChannelLabel> channels,
                                                    std::string_view parent_name, std::string_view what,
                                                    PlanCopilot& copilot) {
  const Json* p = provenance_of(definition);
  const Json* axes = member(p, "axes");
  std::vector<std::string> low;
  if (axes && axes->is_array()) {
    for (const Json& axis : *axes) {
      if (!axis.is_object() || text_member(&axis, "confidence") != "low") continue;
      const Json* param = member(&axis, "parameter");
      if (!param || !param->is_number_integer()) continue;
      // A negative index would turn into a huge unsigned one, so it is dropped before the
      // conversion. Unsigned values skip the signed read, which could misreport a very large one.
      if (param->is_number_unsigned() ? false : param->get<std::int64_t>() < 0) continue;
      const auto index = param->get<std::uint64_t>();
      if (index >= channels.size()) continue;
      const ChannelLabel& ch = channels[index];
      std::optional<std::string> marker = copilot.single_marker_of_channel(ch);
      low.push_back(marker ? *marker : ch.name);
    }
  }
  // A low axis refuses the proposal even if the cut as a whole is not marked low. With no axis to
  // name, the overall confidence still decides.
  if (low.empty()) return low_confidence_note(definition);
  std::string markers;
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (i) markers += " and ";
    markers += low[i];
  }
  const std::string parent(parent_name);
  return "the cut on " + markers + " has LOW confidence inside '" + parent +
         "' (no clear valley between its positive and negative cells there), so no " + std::string(what) +
         " were proposed; check " + markers + " on a plot of '" + parent + "' or against an FMO control";
}

std::optional<std::string> viability_cut_note(const Json& definition) {
  const Json* p = provenance_of(definition);
  const std::optional<double> above = number_member(p, "above");
  const std::optional<double> analyzed = number_member(p, "analyzed");
  // The share below the cut: 3000 above out of 10000 analyzed keeps 0.7. Missing counts or zero
  // analyzed give 0.0, which is refused below.
  const double kept = above && analyzed && *analyzed > 0 ? 1.0 - *above / *analyzed : 0.0;
  const std::optional<double> mode = first_number(member(p, "modes"), nullptr);
  const std::optional<double> cut = first_number(member(p, "cuts"), "value");
  // The first peak must lie below the first cut, so that the kept side really holds the dye-dim
  // population.
  const bool dim_first = mode && cut && *mode < *cut;
  const std::string method = text_member(p, "method");
  // All three conditions must hold. Exactly half is enough, 6000 above out of 10000 is refused as
  // 40%, and a lower_tail cut is refused whatever it keeps.
  if (dim_first && kept >= 0.5 && method != "lower_tail") return std::nullopt;
  const long long percent = std::llround(kept * 100.0);
  return "the viability cut would keep " + std::to_string(percent) + "% of the parent (" + method +
         "), which is not a plausible live majority holding the dye-dim population; check the dye on a histogram";
}

}  // namespace qv::ai
