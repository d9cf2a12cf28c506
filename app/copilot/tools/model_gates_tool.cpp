/*
 * Turns the two-dimensional gates of a PX-9 report into gate arguments awaiting the analyst's
 * approval, with a text the language model reads. run_px9_model_tool reads the requested
 * populations, takes the cached report if it answers them or runs the prediction, and refuses on
 * an abstaining verdict. place_gates then picks the usable gates, builds one argument object and
 * one line of figures for each, and, when the analyst's parent gate is known, counts the events
 * inside it. Those counts are optional extras: a failed count drops a sentence, not a gate.
 * Failures leave through refuse as error outcomes.
 */
#include "app/copilot/tools/model_gates_tool.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <new>

#include "app/model/prediction_memory.hpp"
#include "app/model/report_text.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/compensation/matrix.hpp"
#include "core/fcs/fcs_file.hpp"

namespace qv::ai {

namespace {

// Leaves tool_call_id and gate_arguments empty, as the outcome promises for a failure.
Px9ToolOutcome refuse(std::string_view message) {
  Px9ToolOutcome o;
  o.text = "Error: " + std::string(message);
  o.is_error = true;
  return o;
}

// No value means "no restriction", so a missing key, a non-array, an empty array and an array
// without strings all lead to every usable gate. ["B cells", 5] gives one name; [5] gives none and
// so reads as no request.
std::optional<std::vector<std::string>> requested_names(const Json& args) {
  if (!args.is_object()) return std::nullopt;
  const auto it = args.find("populations");
  if (it == args.end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const Json& v : *it)
    if (v.is_string()) names.push_back(v.get<std::string>());
  if (names.empty()) return std::nullopt;
  return names;
}

// Exact comparison, so the names must already be in the report's spelling.
bool contains(const std::vector<std::string>& names, const std::string& n) {
  return std::find(names.begin(), names.end(), n) != names.end();
}

bool contains_index(const std::vector<std::size_t>& v, std::size_t i) {
  return std::find(v.begin(), v.end(), i) != v.end();
}

// A name listed in not_trained counts as answered, so it does not by itself cause another
// prediction run.
bool covers(const Px9Report& r, const std::vector<std::string>& names) {
  return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
    return contains(r.not_trained, n) || std::any_of(r.populations.begin(), r.populations.end(),
                                                     [&](const Px9PopulationResult& p) { return p.population == n; });
  });
}

// With names, the report must answer every one of them. Without names, it must hold at least one
// suggested gate, usable or not, or be an abstention; otherwise the caller predicts again.
bool cached_report_serves(const Px9Report& r, const std::optional<std::vector<std::string>>& request) {
  if (request) return covers(r, *request);
  return !r.suggested_gates.empty() || r.verdict == "abstain";
}

// Indices into suggested_gates, in report order: every usable gate without a
// request; else the requested ones and the usable gates of their parents.
std::vector<std::size_t> select_gates(const Px9Report& r, const std::optional<std::vector<std::string>>& request) {
  const auto& gates = r.suggested_gates;
  // The first usable gate wins if a population has several. An unusable parent is not found here,
  // which ends the walk below at its child.
  auto usable_of = [&](const std::string& population) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < gates.size(); ++i)
      if (gates[i].usable && gates[i].population == population) return i;
    return std::nullopt;
  };
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < gates.size(); ++i) {
    // Naming a population does not override this: an unusable gate is never placed, only mentioned
    // in the text.
    if (!gates[i].usable) continue;
    if (!request) {
      chosen.push_back(i);
      continue;
    }
    if (!contains(*request, gates[i].population)) continue;
    // Up the parents; a cycle in a malformed report ends the walk.
    std::vector<std::size_t> walk;
    // With A, B and C at indices 0, 1 and 2, C under B under A, a request for C walks 2, 1, 0 and
    // chooses all three. `walk` belongs to this one gate and stops cycles, while `chosen` spans
    // the whole request and stops duplicates when two gates share a parent.
    for (std::optional<std::size_t> at = i; at && !contains_index(walk, *at);) {
      walk.push_back(*at);
      if (!contains_index(chosen, *at)) chosen.push_back(*at);
      const auto& parent = gates[*at].parent_population;
      at = parent ? usable_of(*parent) : std::nullopt;
    }
  }
  // The walks add a child before its parent; sorting the indices restores report order, on which
  // the parent shares in place_gates depend.
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

// The file's own matrix, when it is valid and every channel is in the file.
std::optional<SpilloverArgs> own_compensation(const std::string& path) {
  // The matrix is built only for its validation: the result is dropped, and an exception from it
  // means no compensation.
  try {
    const std::shared_ptr<const FcsFile> file = get_or_load_fcs_file(path);
    if (!file || !file->spillover) return std::nullopt;
    (void)spillover_matrix_from_values(file->spillover->channels, file->spillover->values);
    for (const std::string& name : file->spillover->channels)
      if (!find_parameter(*file, name)) return std::nullopt;
    return SpilloverArgs{file->spillover->channels, file->spillover->values};
  } catch (const std::bad_alloc&) {
    // Running out of memory says nothing about the matrix, so it must not pass for "no valid
    // matrix" and change the counts without notice. The caller's catch turns it into a refusal.
    throw;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Uses the same indices and vertices as gate_argument, so the events counted are those of the gate
// the analyst is shown. Change both together.
GateSpec polygon_of(const Px9SuggestedGate& g) {
  return GateSpec::Polygon{g.x_param_index, g.y_param_index, g.vertices};
}

// The parent is referred to by name, not by id; without one the key is left out rather than set to
// null.
Json gate_argument(const Px9SuggestedGate& g, const std::optional<std::string>& parent_name) {
  Json vertices = Json::array();
  for (const auto& [x, y] : g.vertices) vertices.push_back(Json::array({x, y}));
  Json o = Json::object();
  o["name"] = g.label;
  o["gate_type"] = "polygon";
  o["x_parameter_index"] = g.x_param_index;
  o["y_parameter_index"] = g.y_param_index;
  o["coordinates"] = Json{{"vertices", std::move(vertices)}};
  o["source"] = "px-9";
  if (parent_name) o["parent_gate_name"] = *parent_name;
  return o;
}

// A whole of 0 is taken as 1, so 0 of 0 reads as 0 instead of NaN. 25 of 200 gives 12.5.
double percent(std::uint64_t part, std::uint64_t whole) {
  return static_cast<double>(part) * 100.0 / static_cast<double>(std::max<std::uint64_t>(whole, 1));
}

// Touches only A to Z, whatever the locale, so the bytes of non-ASCII characters stay as they are.
std::string lower_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Expects a report whose verdict is not an abstention; the caller has already refused those.
Px9ToolOutcome place_gates(const Px9Report& r, const std::optional<std::vector<std::string>>& request,
                           const std::optional<std::string>& parent_gate_name,
                           const std::optional<GateSpec>& parent_population, const std::string& path,
                           const ToolCall& call) {
  const auto& gates = r.suggested_gates;
  const std::vector<std::size_t> selected = select_gates(r, request);
  if (selected.empty()) {
    std::string list;
    for (const auto& g : gates) {
      if (g.usable) continue;
      list += (list.empty() ? "" : ", ") + g.label + " (" + fixed_text(g.contamination_fraction * 100.0, 0) +
              "% contamination)";
    }
    if (!list.empty()) list = ": " + list;
    return refuse(
        "the model reported populations but none of the requested ones can be drawn safely in two dimensions on this "
        "file" +
        list +
        ". Say so rather than substituting your own geometry; find_threshold can propose a data-driven cut on the "
        "marker instead.");
  }

  // The selected gate of a population, if any.
  auto selected_of = [&](const std::string& population) -> std::optional<std::size_t> {
    for (std::size_t i : selected)
      if (gates[i].population == population) return i;
    return std::nullopt;
  };

  // Read once and used for both the parent's count and the gates' counts, so that the percentages
  // compare like with like.
  const std::optional<SpilloverArgs> compensation = own_compensation(path);
  // Stays empty without both the name and the population, or when the count fails; the loop then
  // leaves out the "Drawn under" sentence for every gate. `selected` is not empty here, so front()
  // is valid.
  std::optional<std::uint64_t> parent_count;
  if (parent_gate_name && parent_population)
    parent_count =
        count_population_events(path, *parent_population, gates[selected.front()].x_param_index, compensation);

  Px9ToolOutcome out;
  std::vector<std::string> lines;
  // Filled as the loop goes, by population. A child finds its parent's count only if the parent
  // came earlier in report order and its own count succeeded.
  std::map<std::string, std::uint64_t> drawn_counts;
  for (std::size_t i : selected) {
    const Px9SuggestedGate& g = gates[i];
    // Empty for a root gate and also when the parent population has no selected gate.
    const std::optional<std::size_t> parent_gate =
        g.parent_population ? selected_of(*g.parent_population) : std::nullopt;

    // The parent in the argument is the selected PX-9 parent's label if there is one, else the
    // analyst's gate, else none.
    std::optional<std::string> parent_label;
    if (parent_gate) parent_label = gates[*parent_gate].label;
    out.gate_arguments.push_back(gate_argument(g, parent_label ? parent_label : parent_gate_name));

    // The population's own event_count takes precedence; the gate's n_model_positive serves only
    // when the report has no result for that population.
    std::uint64_t model_count = g.n_model_positive;
    for (const auto& p : r.populations)
      if (p.population == g.population) {
        model_count = p.event_count;
        break;
      }

    std::string nesting;
    if (g.parent_population)
      nesting = ", under " + (parent_label ? *parent_label : *g.parent_population);
    else if (parent_gate_name)
      nesting = ", under '" + *parent_gate_name + "'";

    std::string line = "  " + g.label + " (" + g.x_name + " x " + g.y_name + ")" + nesting + ": captures " +
                       fixed_text(g.captured_fraction * 100.0, 0) + "% of the cells PX-9 selected, " +
                       fixed_text(g.contamination_fraction * 100.0, 0) + "% contamination. PX-9 called " +
                       std::to_string(model_count) + " cells (" + fixed_text(percent(model_count, r.n_cells), 1) +
                       "% of all events).";

    if (parent_count) {
      // An event counts only if it lies in the analyst's population, in every selected ancestor
      // and in the gate itself, so all of them go into one And.
      GateSpec::Boolean all{BooleanOperation::And, {*parent_population}};
      // The gate's selected ancestors, then the gate itself.
      std::vector<std::size_t> seen{i};
      // `seen` starts with the gate itself, so a parent chain that loops back to it ends too.
      for (std::optional<std::size_t> a = parent_gate; a && std::find(seen.begin(), seen.end(), *a) == seen.end();) {
        seen.push_back(*a);
        all.operands.push_back(polygon_of(gates[*a]));
        const auto& pp = gates[*a].parent_population;
        a = pp ? selected_of(*pp) : std::nullopt;
      }
      // For example, 5000 events here, 10000 in the parent gate, 20000 in the analyst's gate and
      // 100000 in the file read as 50.0%, 25.0% and 5.0%. If the count fails, the gate is still
      // placed without this sentence.
      all.operands.push_back(polygon_of(g));
      if (const std::optional<std::uint64_t> n =
              count_population_events(path, GateSpec(std::move(all)), g.x_param_index, compensation)) {
        std::string of_parent;
        if (parent_gate) {
          const auto m = drawn_counts.find(gates[*parent_gate].population);
          if (m != drawn_counts.end())
            of_parent = fixed_text(percent(*n, m->second), 1) + "% of its parent '" + gates[*parent_gate].label + "', ";
        }
        line += " Drawn under '" + *parent_gate_name + "', these gates select " + std::to_string(*n) + " (" +
                of_parent + fixed_text(percent(*n, *parent_count), 1) + "% of '" + *parent_gate_name + "', " +
                fixed_text(percent(*n, r.n_cells), 1) + "% of all events).";
        drawn_counts[g.population] = *n;
      }
    }
    lines.push_back(std::move(line));
  }

  out.text = "Placed " + std::to_string(selected.size()) +
             " gate(s) from PX-9's own boundaries (verdict: " + lower_ascii(r.verdict) +
             "), PENDING the analyst's approval:\n";
  for (std::size_t k = 0; k < lines.size(); ++k) out.text += (k ? "\n" : "") + lines[k];
  // The verdict is compared exactly as the report spells it; the lower-case form above is for
  // display only.
  if (r.verdict == "qualified" && !r.calibration_caveat.empty())
    out.text += "\nCaveat to state with these numbers: " + r.calibration_caveat;
  // With a request, only the requested populations are named here; without one, every unusable
  // gate of the report is.
  std::string not_drawn;
  for (const auto& g : gates) {
    if (g.usable || (request && !contains(*request, g.population))) continue;
    not_drawn += (not_drawn.empty() ? "" : ", ") + g.label;
  }
  if (!not_drawn.empty())
    out.text += "\nNot drawn: " + not_drawn +
                ". A 2D boundary there would be more wrong than right, so the model did not answer those populations: "
                "say so, quote no count or percentage for them, and do not draw a substitute.";
  out.text += "\nDo not call apply_model_gates again for these, and do not re-create them with create_gate.";
  out.tool_call_id = call.id;
  return out;
}

}  // namespace

// The count is the length of the loaded column; its values are not looked at, so any loadable
// parameter will do. Unlike in own_compensation, running out of memory also ends as "no count".
std::optional<std::uint64_t> count_population_events(const std::string& path, const GateSpec& population,
                                                     std::uint64_t parameter_index,
                                                     const std::optional<SpilloverArgs>& compensation) {
  try {
    const PopulationColumns c = load_population_columns(path, {parameter_index}, population, compensation);
    if (c.columns.empty()) return std::nullopt;
    return c.columns.front().size();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Px9ToolOutcome run_px9_model_tool(const std::optional<std::string>& parent_gate_name,
                                  const std::optional<GateSpec>& parent_population, const ToolCall& call,
                                  const std::optional<std::string>& active_file_path) {
  try {
    if (!active_file_path) return refuse(kNoFileLoadedMessage);
    const std::string& path = *active_file_path;
    // Names are resolved before the cache check and the selection, because both compare them
    // letter by letter with the report.
    std::optional<std::vector<std::string>> request = requested_names(call.arguments);
    if (request) request = resolve_requested_populations(*request);

    std::optional<Px9Report> report = lookup_px9_prediction_cache(path);
    // A cached report that does not cover the request is dropped whole; it is not merged with the
    // new one.
    if (report && !cached_report_serves(*report, request)) report.reset();
    if (!report) {
      try {
        // A CommandError's text reaches the model unchanged, while other exceptions get a sentence
        // saying what failed.
        report = run_px9_prediction_task(path, request).report;
      } catch (const CommandError& e) {
        return refuse(e.what());
      } catch (const std::exception& e) {
        return refuse(std::string("the gating model task failed to complete: ") + e.what());
      }
    }
    // Tested for cached and fresh reports alike, before any gate is looked at.
    if (report->verdict == "abstain")
      return refuse("the model ABSTAINED on this file, so it proposed no gates (" + report->headline +
                    "). Do not draw them yourself: tell the user the model declined and why.");
    return place_gates(*report, request, parent_gate_name, parent_population, path, call);
  } catch (const std::exception& e) {
    return refuse(std::string("the gating model task failed to complete: ") + e.what());
  } catch (...) {
    // Catches what does not derive from std::exception, since callers rely on getting an outcome
    // and not an exception.
    return refuse("the gating model task failed to complete: an unknown failure");
  }
}

}  // namespace qv::ai
