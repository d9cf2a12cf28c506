// The subset splits of the gating plan: memory subsets, Tregs and named
// quadrants, each one two-marker quadrant cut inside its parent gate, named
// by the field's conventions. Each split adds one numbered line or one bullet
// line; none changes another's parent.
#include <algorithm>
#include <array>
#include <cctype>

#include "app/gating_plan/plan_notes.hpp"
#include "app/gating_plan/plan_run.hpp"
#include "app/gating_plan/plan_selection.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// One quadrant to be gated: its side of the x cut, its side of the y cut, and the name it takes.
// The name stays empty for a plain quadrants split, where the gate is called by its label.
struct QuadrantDefinition {
  bool x_positive = false;
  bool y_positive = false;
  std::string name;
};

std::string_view display_name(SplitKind k) {
  switch (k) {
    case SplitKind::memory: return "memory subsets";
    case SplitKind::treg: return "Tregs";
    case SplitKind::quadrants: return "quadrants";
  }
  return "quadrants";
}

// The key handed to run.cover after a successful cut, kept apart from the display text: the memory
// split shows as "memory subsets" but is covered as "memory".
std::string_view coverage_word(SplitKind k) {
  switch (k) {
    case SplitKind::memory: return "memory";
    case SplitKind::treg: return "treg";
    case SplitKind::quadrants: return "quadrants";
  }
  return "quadrants";
}

bool one_of(std::string_view s, std::initializer_list<std::string_view> options) {
  return std::find(options.begin(), options.end(), s) != options.end();
}

bool is_memory_class(std::string_view m) { return one_of(m, {"CCR7", "CD27", "CD62L"}); }
bool is_cd45_isoform(std::string_view m) { return one_of(m, {"CD45RA", "CD45RO"}); }

// Whether a name is unique among the context's gates.
bool unique_name(const std::vector<GateContextEntry>& gates, const std::string& name) {
  // A name held by two gates counts 2 and is refused, because a parent gate is passed on by its
  // name alone and would be ambiguous.
  return std::count_if(gates.begin(), gates.end(), [&](const GateContextEntry& g) { return g.name == name; }) == 1;
}

// A gate name positive for both CD4 and CD8 matches no population. Any population other than the
// two named ones is treated as T cells in general: the name must be CD3-positive or contain "t
// cell" in any case, and be positive for neither CD4 nor CD8.
bool names_population(std::string_view population, const std::string& name) {
  const bool cd4 = name_has_positive_marker(name, "CD4");
  const bool cd8 = name_has_positive_marker(name, "CD8");
  if (population == "CD4-T") return cd4 && !cd8;
  if (population == "CD8-T") return cd8 && !cd4;
  const bool t_cell = name_has_positive_marker(name, "CD3") || full_lower(name).find("t cell") != std::string::npos;
  return t_cell && !cd4 && !cd8;
}

// The run's own list of population gates comes first. Only when it has no entry are the context's
// gates searched, in order, and the first fitting unique name wins.
std::optional<std::string> population_parent(const PlanRun& run, const std::string& population) {
  for (const auto& [p, gate] : run.population_gate_names)
    if (p == population) return gate;
  for (const GateContextEntry& g : run.context.gates) {
    if (unique_name(run.context.gates, g.name) && names_population(population, g.name)) return g.name;
  }
  return std::nullopt;
}

// Signs of the four memory subsets: (CCR7-class, CD45RA, CD45RO).
struct MemoryRow {
  std::string_view name;
  bool ccr7;
  bool cd45ra;
  bool cd45ro;
};
// CD45RO is the opposite of CD45RA in each row, so either isoform together with a CCR7-class
// marker gives the four rows four different quadrants.
constexpr std::array<MemoryRow, 4> kMemoryRows{{{"naive", true, true, false},
                                                {"central memory", true, false, true},
                                                {"effector memory", false, false, true},
                                                {"TEMRA", false, true, false}}};

// Any marker that is neither CCR7-class nor CD45RA is read as CD45RO, so the pair must be checked
// before this is called; step 4 of one_split does that.
bool memory_sign(const MemoryRow& row, std::string_view marker) {
  if (is_memory_class(marker)) return row.ccr7;
  return marker == "CD45RA" ? row.cd45ra : row.cd45ro;
}

std::string capitalised(std::string_view s) {
  std::string out(s);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// Steps 1 to 4 can each refuse the split with a bullet line and an early return. They all come
// before run_cut_step, so a split refused there has made no gate tool call.
void one_split(PlanRun& run, const SubsetSplit& split, const std::optional<std::string>& default_parent) {
  const std::string display(display_name(split.kind));
  // 1. Parent gate.
  std::optional<std::string> parent = split.parent ? population_parent(run, *split.parent) : default_parent;
  if (!parent) {
    run.bullet_lines.push_back("No " + display + ": there is no " + (split.parent ? *split.parent : "parent") +
                               " gate to split (it could not be gated on this file).");
    return;
  }
  // 2. Markers.
  std::string x, y;
  // A given pair is taken in its given axis order, whatever the kind; whether it suits a memory or
  // Treg split is checked in step 4.
  if (split.marker_pair) {
    x = split.marker_pair->first;
    y = split.marker_pair->second;
  } else if (split.kind == SplitKind::quadrants) {
    run.bullet_lines.push_back("No " + display + ": name the two markers to split on.");
    return;
  } else if (split.kind == SplitKind::treg) {
    x = "CD25";
    y = "CD127";
  } else {
    // The order is the preference: with both CD27 and CD62L on the panel and no CCR7, CD27 is
    // taken and step 4 adds its substitute note.
    for (std::string_view m : {"CCR7", "CD27", "CD62L"}) {
      if (panel_resolves_marker(run.channels, m, run.copilot)) {
        x = m;
        break;
      }
    }
    if (x.empty()) {
      run.bullet_lines.push_back("No " + display +
                                 ": this file has none of CCR7, CD27 or CD62L, so naive and memory cells cannot be "
                                 "told apart on it.");
      return;
    }
    if (panel_resolves_marker(run.channels, "CD45RA", run.copilot)) {
      y = "CD45RA";
    } else if (panel_resolves_marker(run.channels, "CD45RO", run.copilot)) {
      y = "CD45RO";
    } else {
      // With neither isoform resolved, CD45RA is still set so that step 3 looks it up and can name
      // it in its bullet line.
      y = "CD45RA";
    }
  }
  // 3. Channels and labels.
  std::string labels[2];
  const std::string* markers[2] = {&x, &y};
  for (int axis = 0; axis < 2; ++axis) {
    const std::optional<std::size_t> index = resolve_marker_name(run.channels, *markers[axis], run.copilot);
    if (!index || *index >= run.channels.size()) {
      run.bullet_lines.push_back("No " + display + ": this file has no separate channel for " + *markers[axis] +
                                 ", so it cannot be split on it.");
      return;
    }
    const std::optional<std::string> single = run.copilot.single_marker_of_channel(run.channels[*index]);
    // The label follows the channel's own single marker when it has one, while x and y keep the
    // requested names for the rules of step 4. The label matters because run_cut_step finds a
    // proposal only by an exact match with it.
    labels[axis] = single ? *single : *markers[axis];
  }
  // 4. Check and quadrant definitions.
  std::vector<QuadrantDefinition> definitions;
  std::string convention;
  std::string substitute;
  if (split.kind == SplitKind::memory) {
    // One marker of each class is needed, on either axis: CCR7 with CD27 is refused, and so is
    // CD45RA with CD45RO.
    const bool ok = (is_memory_class(x) && is_cd45_isoform(y)) || (is_cd45_isoform(x) && is_memory_class(y));
    if (!ok) {
      run.bullet_lines.push_back("No " + display +
                                 ": memory subsets are split on CCR7 (or CD27, CD62L) against CD45RA or CD45RO, not " +
                                 x + " and " + y);
      return;
    }
    // The signs are looked up by marker, not by axis. With x = CD45RO and y = CCR7, naive becomes
    // (false, true) and central memory (true, true).
    for (const MemoryRow& row : kMemoryRows)
      definitions.push_back({memory_sign(row, x), memory_sign(row, y), std::string(row.name)});
    if (x == "CD27" || y == "CD27") {
      substitute =
          " CD27 stands in for CCR7 here: it is lost later in differentiation than CCR7, so some CD27+ memory "
          "cells are transitional effector memory rather than central memory.";
    } else if (x == "CD62L" || y == "CD62L") {
      substitute =
          " CD62L stands in for CCR7 here: it is shed on activation and during sample handling, so it can "
          "under-call central memory and naive cells.";
    }
  } else if (split.kind == SplitKind::treg) {
    const auto treg_marker = [](std::string_view m) { return one_of(m, {"CD25", "CD127", "FOXP3"}); };
    if (!treg_marker(x) || !treg_marker(y)) {
      run.bullet_lines.push_back("No " + display + ": Tregs are split on two of CD25, CD127 and FOXP3, not " + x +
                                 " and " + y);
      return;
    }
    // Sorting by this rank makes the gate's name read the same whichever marker is on x.
    const auto rank = [](std::string_view m) -> std::size_t { return m == "FOXP3" ? 0 : m == "CD25" ? 1 : 2; };
    std::vector<std::pair<std::size_t, std::string>> parts{{rank(x), x + (x == "CD127" ? "lo" : "+")},
                                                           {rank(y), y + (y == "CD127" ? "lo" : "+")}};
    sort_by_count_then_name(parts);
    // A Treg split asks for one quadrant only: negative for CD127, positive for the other markers.
    // CD25 against CD127 gives (true, false), so the label ends in "CD127-" while the name says
    // "CD127lo".
    definitions.push_back({x != "CD127", y != "CD127", "Tregs (" + parts[0].second + " " + parts[1].second + ")"});
    if (x != "FOXP3" && y != "FOXP3") substitute = " FOXP3 is the reference where it is measured.";
  } else {
    definitions = {{true, true, ""}, {true, false, ""}, {false, true, ""}, {false, false, ""}};
  }
  // 5. Requested gates.
  const std::string prefix = split.parent == std::optional<std::string>("CD4-T")   ? "CD4 "
                             : split.parent == std::optional<std::string>("CD8-T") ? "CD8 "
                                                                                   : "";
  // Filled in the order of the definitions, one gate for each, because the convention note below
  // pairs the two lists by index.
  std::vector<RequestedGate> gates;
  for (const QuadrantDefinition& d : definitions) {
    const std::string label = labels[0] + (d.x_positive ? "+" : "-") + labels[1] + (d.y_positive ? "+" : "-");
    std::string name;
    if (split.kind == SplitKind::quadrants) {
      name = label;
    } else if (split.kind == SplitKind::treg) {
      name = d.name;
    } else if (d.name == "TEMRA") {
      // TEMRA keeps its capitals with or without a prefix. The other names are lower case after
      // one and capitalised without: "CD4 central memory (CCR7+CD45RA-)", but "Central memory
      // (CCR7+CD45RA-)".
      name = prefix + "TEMRA (" + label + ")";
    } else if (!prefix.empty()) {
      name = prefix + d.name + " (" + label + ")";
    } else {
      name = capitalised(d.name) + " (" + label + ")";
    }
    gates.push_back({label, name});
  }
  // 6. Convention note.
  if (split.kind != SplitKind::quadrants) {
    convention = " Convention, by marker (whichever axis it is on): ";
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      if (i) convention += ", ";
      convention += gates[i].label + " = " + definitions[i].name;
    }
    convention += ".";
  }
  // 8. Cut.
  Json arguments = Json::object();
  arguments["marker"] = x;
  arguments["y_marker"] = y;
  const std::span<const ChannelLabel> channels = run.channels;
  PlanCopilot& copilot = run.copilot;
  const std::string parent_name = *parent;
  // Called while run_cut_step runs, so the reference to the copilot and the span over run.channels
  // stay valid. A returned text refuses the cut before its first gate is created.
  NoteFunction note = [channels, parent_name, display, &copilot](const Json& definition) {
    return low_confidence_axes_note(definition, channels, parent_name, display, copilot);
  };
  CutResult r = run_cut_step(run.steps, arguments, parent, gates, note);
  if (auto* ok = std::get_if<CutSuccess>(&r)) {
    run.numbered_lines.push_back(join_names(ok->gate_names, ", ") + " (under " + parent_name +
                                 ") — DATA-DRIVEN quadrants on " + labels[0] + " x " + labels[1] +
                                 ", both cuts measured inside '" + parent_name + "' (not PX-9):" + convention +
                                 substitute + " " + ok->description);
    // Only a cut that made its gates counts as covered; a refused or failed one leaves just its
    // bullet line.
    run.cover(std::string(coverage_word(split.kind)));
  } else {
    // A tool's error text may run over several lines, so only the first is kept in the bullet.
    run.bullet_lines.push_back("No " + display + " under '" + parent_name +
                               "': " + std::string(first_line(std::get<StepFailure>(r).text)));
  }
}

}  // namespace

void run_subset_splits(PlanRun& run) {
  std::optional<std::string> default_parent;
  // Read once, before the loop, so gates made by one split do not become the default parent of the
  // next: memory subsets and Tregs without a population of their own are both cut inside the same
  // gate.
  const std::vector<std::string> pending = run.copilot.pending_gate_names();
  if (!pending.empty()) {
    default_parent = pending.back();
  } else {
    default_parent = run.deepest_qc;
  }
  for (const SubsetSplit& split : run.request.subsets) one_split(run, split, default_parent);
}

}  // namespace qv::ai
