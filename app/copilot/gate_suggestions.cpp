/*
 * Reads gate suggestions out of a model's reply, checks each one against the data file and sorts
 * them into accepted and withheld. check_gate_suggestions drives this: the reply is cut down to
 * its JSON block and parsed all or nothing, the file is described once, and the suggestions are
 * checked in reply order. Results go into a ledger, so a later suggestion can name an earlier one
 * as its parent and build on its markers and population. A single code from any check is enough to
 * withhold a suggestion.
 */
#include "app/copilot/gate_suggestions.hpp"

#include <exception>
#include <unordered_map>
#include <utility>
#include <variant>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/channels/channel_range_cache.hpp"
#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/channels/singlet_names.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/json_fast_parse.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/singlet_corridor.hpp"

namespace qv::ai {

namespace {

constexpr std::string_view kOpening = "```json";
constexpr std::string_view kFence = "```";

// A required text member, taken out of `o`; false when it is absent or not text.
bool read_text(Json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return false;
  out = std::move(it->get_ref<std::string&>());
  return true;
}

// Text, null or absent, taken out of `o`; false only for another kind.
bool read_optional_text(Json& o, const char* key, std::optional<std::string>& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = std::move(it->get_ref<std::string&>());
  return true;
}

// Takes the members it keeps out of `e`.
std::optional<RawGateSuggestion> read_suggestion(Json& e) {
  if (!e.is_object()) return std::nullopt;
  RawGateSuggestion s;
  if (!read_text(e, "name", s.name) || !read_text(e, "gate_type", s.gate_type)) return std::nullopt;
  auto x = e.find("x_parameter_index");
  // Only an unsigned integer will do: -1, 2.5 or "3" fails the entry, and with it the whole block
  // in read_suggestion_block.
  if (x == e.end() || !x->is_number_unsigned()) return std::nullopt;
  s.x_parameter_index = x->get<std::uint64_t>();
  if (auto y = e.find("y_parameter_index"); y != e.end() && !y->is_null()) {
    if (!y->is_number_unsigned()) return std::nullopt;
    s.y_parameter_index = y->get<std::uint64_t>();
  }
  auto c = e.find("coordinates");
  // Coordinates must be present, but their shape is not looked at here; that is left to the
  // checks, which can withhold this one suggestion instead of losing the whole list.
  if (c == e.end()) return std::nullopt;
  s.coordinates = std::move(*c);  // written with sorted keys
  if (!read_optional_text(e, "parent_gate_name", s.parent_gate_name)) return std::nullopt;
  // An empty name and the literal word "null" both mean no parent, the same as a JSON null. Left
  // in place, they would be looked up as gate names and withheld as unresolved.
  if (s.parent_gate_name && (s.parent_gate_name->empty() || *s.parent_gate_name == "null")) {
    s.parent_gate_name.reset();
  }
  std::optional<std::string> rationale;
  if (!read_optional_text(e, "rationale", rationale)) return std::nullopt;
  s.rationale = rationale.value_or("");
  return s;
}

// Whole file, a gate population, or unavailable with why.
struct Population {
  std::optional<GateSpec> gate;  // none with `unavailable` empty: the whole file
  std::optional<std::string> unavailable;
  static Population whole_file() { return {}; }
  static Population missing(std::string why) { return Population{std::nullopt, std::move(why)}; }
};

// What a later suggestion needs to know about an earlier one. When withheld is set, resolve_parent
// stops at the flag and does not use the markers or population.
struct EarlierSuggestion {
  bool withheld = false;
  Population population;
  SelectedMarkers markers;
};

// The ledger: entries in order, looked up by exact name.
class Ledger {
 public:
  // Entries of exactly that name, in order.
  const std::vector<std::size_t>* named(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &it->second;
  }
  const EarlierSuggestion& at(std::size_t i) const { return entries_[i]; }
  void add(const std::string& name, EarlierSuggestion e) {
    // The size before the push is the new entry's index. Indices stay valid when entries_
    // reallocates as it grows; pointers to its elements would not.
    by_name_[name].push_back(entries_.size());
    entries_.push_back(std::move(e));
  }

 private:
  std::vector<EarlierSuggestion> entries_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_name_;
};

// The two halves resolve separately: a context gate can give markers through its ancestry and
// still have no usable population, for instance when it came without one.
struct ResolvedParent {
  std::optional<SelectedMarkers> markers;  // none: the parent did not resolve
  Population population;
};

// The one context gate of exactly that name, else null.
const GateContextEntry* only_context_gate(const WorkspaceContext& context, const std::string& name,
                                          std::size_t* count) {
  const GateContextEntry* found = nullptr;
  *count = 0;
  for (const GateContextEntry& g : context.gates) {
    if (g.name != name) continue;
    // The scan goes on after a match so that the count is exact; callers use it to tell "no such
    // gate" (0) from "several" (2 or more), both of which return null.
    ++*count;
    found = &g;
  }
  return *count == 1 ? found : nullptr;
}

// Earlier suggestions take precedence over context gates of the same name. Once the ledger knows
// the name the answer comes from there, even if it is ambiguous or withheld, and the context is
// not tried as a second chance. Each path that leaves `markers` empty also pushes a "parent_"
// code.
ResolvedParent resolve_parent(const RawGateSuggestion& s, const Ledger& ledger, const WorkspaceContext& context,
                              const SuggestionFile& file, const PanelMarkerIndex& index,
                              std::vector<std::string>& codes) {
  ResolvedParent out;
  if (!s.parent_gate_name) {
    // Present but empty: no parent is a valid parent with nothing selected yet, whereas an absent
    // value means the parent did not resolve.
    out.markers.emplace();
    return out;
  }
  const std::string& name = *s.parent_gate_name;
  if (const std::vector<std::size_t>* earlier = ledger.named(name)) {
    if (earlier->size() > 1) {
      codes.push_back("parent_ambiguous:" + name);
      out.population = Population::missing("several suggestions are named '" + name + "'");
      return out;
    }
    const EarlierSuggestion& e = ledger.at(earlier->front());
    if (e.withheld) {
      codes.push_back("parent_withheld:" + name);
      out.population = Population::missing("the suggestion '" + name + "' was withheld");
      return out;
    }
    out.markers = e.markers;
    out.population = e.population;
    return out;
  }

  ParentResolution r = resolve_parent_gate(Json{{"parent_gate_name", name}}, context.gates);
  if (r.unresolved || r.ancestry.empty()) {
    codes.push_back("parent_unresolved:" + name);
  } else {
    SelectedMarkers selected;
    // Each ancestor's axes are added to the same selection, so it describes the whole chain and
    // not just the direct parent.
    for (const AncestorEntry& entry : r.ancestry) gate_axes_label(selected, entry, file.labels, index);
    out.markers = std::move(selected);
  }
  // A population needs exactly one context gate of this name. Failing that adds no code here; the
  // reason is only recorded, for the singlet check and for the populations of child suggestions.
  std::size_t count = 0;
  const GateContextEntry* g = only_context_gate(context, name, &count);
  if (count == 0) {
    out.population = Population::missing("no gate is named '" + name + "'");
  } else if (!g) {
    out.population = Population::missing("several gates are named '" + name + "'");
  } else if (!g->population_gate) {
    out.population = Population::missing("the gate '" + name + "' came without its population");
  } else {
    out.population.gate = clone_gate_spec(*g->population_gate);
  }
  return out;
}

// The codes of the singlet geometry check, when it applies.
void singlet_geometry(const RawGateSuggestion& s, const Json& args, const ResolvedParent& parent,
                      const WorkspaceContext& context, const std::string& path, const SuggestionFile& file,
                      SuggestionCheckServices& services, std::vector<std::string>& codes) {
  const auto pair = check_singlet_name(args, file.labels);
  // No pair means that this check does not apply, so the suggestion passes without a code.
  if (!pair) return;

  std::optional<GateSpec> population;
  if (parent.population.unavailable) {
    std::size_t count = 0;
    const GateContextEntry* g = s.parent_gate_name ? only_context_gate(context, *s.parent_gate_name, &count) : nullptr;
    // Multiplying avoids the rounding of an integer division: with 100000 events in the file, a
    // parent of 20000 passes and one of 19999 (99995) does not. The "at least 1" test keeps an
    // empty file from passing as 0 >= 0. On a pass `population` stays empty, so the trend is asked
    // for over the whole file in place of the parent.
    const bool holds_a_fifth = g && g->event_count && file.event_count >= 1 && *g->event_count * 5 >= file.event_count;
    if (!holds_a_fifth) {
      codes.push_back("singlet_geometry_unverifiable:parent population unavailable (" + *parent.population.unavailable +
                      "), and the parent is not known to hold a fifth of the file");
      return;
    }
  } else if (parent.population.gate) {
    population = clone_gate_spec(*parent.population.gate);
  }

  const proposer::PulsePairOrientation orientation = pulse_pair_axis(args, file.labels);
  const std::optional<GateSpec> shape = read_gate_coordinates(args);
  if (!shape) {
    codes.push_back("singlet_geometry_unverifiable:shape unreadable");
    return;
  }
  SingletTrendOutcome trend = services.singlet_trend(path, pair->first, pair->second, population);
  // A text in place of a trend is the reason none could be built. It withholds the suggestion,
  // because a shape that could not be compared must not count as checked.
  if (const std::string* failure = std::get_if<std::string>(&trend)) {
    codes.push_back("singlet_geometry_unverifiable:" + *failure);
    return;
  }
  for (std::string& c : proposer::check_singlet_ellipse(*shape, std::get<SingletTrend>(trend), orientation)) {
    codes.push_back(std::move(c));
  }
}

// Combines a suggestion's shape with its parent's population, so the result stands on its own. For
// nested suggestions A, B and C this gives A, then And(A, B), then And(And(A, B), C). A missing
// parent population is handed down with its reason, since the shape alone would cover too many
// events.
Population own_population(const RawGateSuggestion& s, const Json& args, const Population& parent) {
  if (parent.unavailable) return Population::missing(*parent.unavailable);
  std::optional<GateSpec> own = read_gate_coordinates(args);
  if (!own) return Population::missing("shape of '" + s.name + "' unreadable");
  if (!parent.gate) return Population{std::move(own), std::nullopt};
  GateSpec::Boolean both;
  both.operation = BooleanOperation::And;
  both.operands.push_back(clone_gate_spec(*parent.gate));
  both.operands.push_back(std::move(*own));
  return Population{GateSpec(std::move(both)), std::nullopt};
}

// The file-backed checks. Compensation is worked out once, in the constructor, and used for both
// ranges and trends. The context is kept by pointer, so it must outlive this object.
class FileCheckServices final : public SuggestionCheckServices {
 public:
  explicit FileCheckServices(const WorkspaceContext& context) : compensation_(check_compensation_context(context)) {
    trends_.compensation = compensation_;
    context_ = &context;
  }

  std::optional<SuggestionFile> describe_file(const std::string& path) override {
    try {
      FcsInfo info = build_fcs_info(path);
      SuggestionFile f;
      f.parameter_count = info.parameter_count;
      f.event_count = info.total_events;
      f.labels = channel_alias_table(info.parameters, *context_);
      return f;
    } catch (const std::exception&) {
      // A file that cannot be read becomes an absent description, and the caller then withholds
      // the whole list as unverifiable.
      return std::nullopt;
    }
  }

  ValidationOutcome validate(const Json& arguments, const GateFileView& file,
                             const SelectedMarkers* parent_markers) override {
    if (compensation_.compensation) {
      const std::vector<std::uint64_t> axes = read_axis_indices(arguments, file.parameter_count);
      // Has to come before the validation, which is given the same cache through `file`; filled
      // afterwards, the compensated ranges would come too late for it.
      prefetch_compensated_ranges(file.path, axes, compensation_.compensation, file.cache);
    }
    return validate_proposed_gate(arguments, file, parent_markers);
  }

  SingletTrendOutcome singlet_trend(const std::string& path, std::uint64_t x, std::uint64_t y,
                                    const std::optional<GateSpec>& population) override {
    return build_singlet_corridor_gate(path, x, y, population, trends_);
  }

 private:
  CompensationCheck compensation_;
  SingletTrendContext trends_;
  const WorkspaceContext* context_ = nullptr;
};

}  // namespace

const char* withheld_reason_name(WithheldReason r) {
  switch (r) {
    case WithheldReason::Parent: return "parent";
    case WithheldReason::Marker: return "marker";
    case WithheldReason::Singlet: return "singlet";
    case WithheldReason::Geometry: return "geometry";
    case WithheldReason::Unverifiable: return "unverifiable";
  }
  return "geometry";
}

std::optional<std::string_view> find_suggestion_block(std::string_view reply) {
  const std::size_t open = reply.find(kOpening);
  // Without an opening fence the whole reply is taken as the block, so bare JSON still works;
  // prose is turned away later by read_suggestion_block.
  if (open == std::string_view::npos) return reply;
  const std::size_t start = open + kOpening.size();
  const std::size_t last = reply.rfind(kFence);
  // With no closing fence, rfind finds the backticks of the opening one, which lie before `start`.
  // For "```json[]```" start is 7 and last is 9, giving "[]"; for "```json" alone last is 0 and
  // there is no block.
  if (last == std::string_view::npos || last < start) return std::nullopt;
  if (last == start) return std::nullopt;
  return reply.substr(start, last - start);
}

std::optional<std::vector<RawGateSuggestion>> read_suggestion_block(std::string_view block) {
  const std::string_view text = trim_unicode(block);
  if (text.empty() || (text.front() != '[' && text.front() != '{')) return std::nullopt;
  Json v;
  try {
    v = parse_json_fast(text, DuplicateKeys::last_wins);  // a key the model repeated keeps its last value
  } catch (const std::exception&) {
    return std::nullopt;
  }
  Json* list = &v;
  // Two forms are accepted: a bare array, or an object holding the array under "gates". Other
  // members of the object are ignored.
  if (v.is_object()) {
    auto it = v.find("gates");
    if (it == v.end()) return std::nullopt;
    list = &*it;
  }
  if (!list->is_array()) return std::nullopt;
  std::vector<RawGateSuggestion> out;
  out.reserve(list->size());
  for (Json& e : *list) {
    std::optional<RawGateSuggestion> s = read_suggestion(e);
    // One malformed entry drops the whole list. Skipping just that entry could leave a later
    // suggestion pointing at a parent that is no longer there.
    if (!s) return std::nullopt;
    out.push_back(std::move(*s));
  }
  return out;
}

std::vector<RawGateSuggestion> read_gate_suggestions(std::string_view reply) {
  const std::optional<std::string_view> block = find_suggestion_block(reply);
  if (!block) return {};
  // An unreadable block and an empty list look the same to the caller: no suggestions.
  return read_suggestion_block(*block).value_or(std::vector<RawGateSuggestion>{});
}

// Reduces the codes to one reason by rank, not by position: parent first, then marker, then
// singlet. A "singlet_" code followed by a "marker_" code gives Marker. Codes with none of these
// prefixes, such as "check_failed:", fall to Geometry.
WithheldReason category_for_codes(const std::vector<std::string>& codes) {
  bool marker = false, singlet = false;
  for (const std::string& c : codes) {
    if (c.starts_with("parent_")) return WithheldReason::Parent;
    if (c.starts_with("marker_")) marker = true;
    if (c.starts_with("singlet_")) singlet = true;
  }
  if (marker) return WithheldReason::Marker;
  if (singlet) return WithheldReason::Singlet;
  return WithheldReason::Geometry;
}

Json suggestion_arguments(const RawGateSuggestion& s) {
  Json a = Json::object();
  a.get_ref<Json::object_t&>().reserve(5);
  a["name"] = s.name;
  a["gate_type"] = s.gate_type;
  a["x_parameter_index"] = s.x_parameter_index;
  // An absent second axis is left out of the arguments, while raw_gate_suggestion_json writes it
  // as null.
  if (s.y_parameter_index) a["y_parameter_index"] = *s.y_parameter_index;
  a["coordinates"] = s.coordinates;
  return a;
}

Json raw_gate_suggestion_json(const RawGateSuggestion& s) {
  Json o = Json::object();
  o.get_ref<Json::object_t&>().reserve(7);
  o["name"] = s.name;
  o["gate_type"] = s.gate_type;
  o["x_parameter_index"] = s.x_parameter_index;
  o["y_parameter_index"] = s.y_parameter_index ? Json(*s.y_parameter_index) : Json(nullptr);
  o["coordinates"] = sorted_keys(s.coordinates);
  o["parent_gate_name"] = s.parent_gate_name ? Json(*s.parent_gate_name) : Json(nullptr);
  o["rationale"] = s.rationale;
  return o;
}

Json withheld_suggestion_json(const WithheldSuggestion& w) {
  // Only the name and the broad reason are written; the detailed codes stay behind in
  // check_gate_suggestions.
  Json o = Json::object();
  o["name"] = w.name;
  o["reason"] = withheld_reason_name(w.reason);
  return o;
}

std::unique_ptr<SuggestionCheckServices> make_file_check_services(const WorkspaceContext& context) {
  return std::make_unique<FileCheckServices>(context);
}

// Keeps reply order in both result lists. A reply without readable suggestions returns before the
// file is touched.
GateSuggestionOutcome check_gate_suggestions(std::string_view reply, const std::string& file_path,
                                             const WorkspaceContext& context, SuggestionCheckServices& services) {
  GateSuggestionOutcome out;
  std::vector<RawGateSuggestion> suggestions = read_gate_suggestions(reply);
  if (suggestions.empty()) return out;

  std::optional<SuggestionFile> file;
  try {
    file = services.describe_file(file_path);
  } catch (const std::exception&) {
    // A service that throws is treated like one that returns nothing.
    file.reset();
  }
  if (!file) {
    for (const RawGateSuggestion& s : suggestions) out.withheld.push_back({s.name, WithheldReason::Unverifiable});
    return out;
  }

  const PanelMarkerIndex index = build_panel_marker_index(file->labels);
  // One cache serves the whole run, since it belongs to the view that each validation receives.
  ChannelRangeCache ranges;
  const GateFileView view{file_path, file->parameter_count, file->labels, index, ranges};
  Ledger ledger;

  for (RawGateSuggestion& s : suggestions) {
    // The coordinates travel in the arguments while the checks run; an
    // accepted suggestion takes them back (a withheld one leaves with its name only).
    Json coordinates = std::move(s.coordinates);
    // suggestion_arguments copies this member, so it is set to null first and the real value is
    // put into `args` afterwards without a deep copy.
    s.coordinates = nullptr;
    Json args = suggestion_arguments(s);
    args["coordinates"] = std::move(coordinates);

    std::vector<std::string> codes;
    ResolvedParent parent = resolve_parent(s, ledger, context, *file, index, codes);
    try {
      // Runs even if the parent has already failed, then with null markers; category_for_codes
      // still reports the parent as the reason.
      ValidationOutcome v = services.validate(args, view, parent.markers ? &*parent.markers : nullptr);
      for (std::string& c : v.reasons) codes.push_back(std::move(c));
      // The singlet check comes last and only for a suggestion with no codes so far, so no trend
      // is built for one that is already refused.
      if (codes.empty()) singlet_geometry(s, args, parent, context, file_path, *file, services, codes);
    } catch (const std::exception& e) {
      // A check that cannot run withholds the suggestion; it never reaches Apply unchecked.
      codes.push_back(std::string("check_failed:") + e.what());
    }

    if (!codes.empty()) {
      out.withheld.push_back({s.name, category_for_codes(codes)});
      // Withheld suggestions are recorded too. If A is withheld and B names A as its parent, B
      // gets "parent_withheld:A" and is withheld as well, as is a C placed under B.
      ledger.add(s.name, EarlierSuggestion{true, Population::missing("withheld"), {}});
      continue;
    }
    EarlierSuggestion accepted;
    accepted.markers = parent.markers ? std::move(*parent.markers) : SelectedMarkers{};
    AncestorEntry own{s.name, read_axis_indices(args, file->parameter_count), std::nullopt};
    // The suggestion's own axes are added on top of its parent's markers, so a child is validated
    // against the full chain.
    gate_axes_label(accepted.markers, own, file->labels, index);
    // Must run while `args` still holds the coordinates, because own_population reads the shape
    // from them; they are moved back into the suggestion below.
    accepted.population = own_population(s, args, parent.population);
    ledger.add(s.name, std::move(accepted));
    s.coordinates = std::move(args["coordinates"]);
    // The last use of `s`: moving it earlier would leave the ledger with an emptied name that
    // later suggestions could not find.
    out.accepted.push_back(std::move(s));
  }
  return out;
}

GateSuggestionOutcome check_gate_suggestions(std::string_view reply, const std::string& file_path,
                                             const WorkspaceContext& context) {
  std::unique_ptr<SuggestionCheckServices> services = make_file_check_services(context);
  return check_gate_suggestions(reply, file_path, context, *services);
}

}  // namespace qv::ai
