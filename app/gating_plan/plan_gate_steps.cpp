// The gate steps of the gating plan, parents first: scatter, singlets, live
// (PX-9's or a data-driven viability cut), PX-9's lineage gates, and the
// data-driven CD3 and CD4/CD8 gates. The current parent moves down only after
// a step made its gate.
#include <algorithm>

#include "app/gating_plan/plan_notes.hpp"
#include "app/gating_plan/plan_run.hpp"
#include "app/gating_plan/plan_selection.hpp"

namespace qv::ai {

namespace {

// The text goes out as the scatter tool's target argument. The return after the switch answers for
// a value outside the three enumerators with the broadest reading.
std::string_view scatter_target_text(ScatterChoice c) {
  switch (c) {
    case ScatterChoice::cells: return "cells";
    case ScatterChoice::lymphocytes: return "lymphocytes";
    case ScatterChoice::leukocytes: return "leukocytes";
  }
  return "cells";
}

// Defining markers that decide whether the dump channel removed a lineage.
std::vector<std::string_view> dump_defining_markers(std::string_view population) {
  // One of these markers in the dump is enough for lineage_step to treat the population as
  // removed: a dump with CD16 but no CD56 still counts for NK. An empty list means the population
  // is never treated as removed.
  if (population == "NK" || population == "NK-T") return {"CD56", "CD16"};
  if (population == "B-cell") return {"CD19", "CD20"};
  if (population == "Monocyte") return {"CD14"};
  return {};
}

// With no parent the key is left out altogether, so the call carries neither an empty name nor a
// null.
void with_parent(Json& arguments, const std::optional<std::string>& parent) {
  if (parent) arguments["parent_gate_name"] = *parent;
}

// An existing scatter gate ends the step. When the request spells out its quality control, only a
// scatter gate it asks for is made; otherwise "cells" is chosen, and only if lineage gates follow
// and PX-9 has no confident live gate.
void scatter_step(PlanRun& run) {
  if (run.existing_scatter) return;
  std::optional<ScatterChoice> target;
  if (run.explicit_qc && run.request.scatter) {
    target = run.request.scatter;
  } else if (!run.explicit_qc && !run.confident_live && run.lineage_follows) {
    target = ScatterChoice::cells;
  }
  if (!target) return;
  // Leukocytes share the name "Cells"; the difference stays visible only in the target argument.
  const std::string name = *target == ScatterChoice::lymphocytes ? "Lymphocytes" : "Cells";
  Json arguments = Json::object();
  arguments["target"] = std::string(scatter_target_text(*target));
  // The parent is none whatever current_parent holds, and success then replaces current_parent
  // with the new gate. On failure it stays as it was, so singlets go where scatter would have been
  // skipped.
  ProposerResult r = run_proposer_step(run.steps, "propose_scatter_gate", arguments, name, std::nullopt);
  if (auto* ok = std::get_if<ProposerSuccess>(&r)) {
    run.numbered_lines.push_back(ok->gate_name + " (top level): " + ok->description);
    run.current_parent = ok->gate_name;
    run.cover("scatter");
  } else {
    run.bullet_lines.push_back("No " + name + " gate: " + std::string(first_line(std::get<StepFailure>(r).text)));
  }
}

void singlet_step(PlanRun& run) {
  if (run.existing_singlet) return;
  // The user's own method holds back only the automatic singlet gate; an explicit wish for
  // singlets still wins.
  const bool wanted = run.request.wants_singlets ||
                      (!run.own_method && (run.lineage_follows || run.confident_live || run.live_data_driven));
  if (!wanted) return;
  ProposerResult r =
      run_proposer_step(run.steps, "propose_singlet_gate", Json::object(), "Singlets", run.current_parent);
  if (auto* ok = std::get_if<ProposerSuccess>(&r)) {
    // The line must be built before current_parent moves, or the gate would be reported as lying
    // under itself.
    run.numbered_lines.push_back(ok->gate_name + PlanRun::under(run.current_parent) + ": " + ok->description);
    run.current_parent = ok->gate_name;
    run.cover("singlets");
  } else {
    run.bullet_lines.push_back("No singlet gate: " + std::string(first_line(std::get<StepFailure>(r).text)));
  }
}

void live_step(PlanRun& run) {
  // Saved before any live gate is tried and also when none is made, because lineage_step hangs
  // populations that the dump removed under this gate.
  run.pre_live_parent = run.current_parent;
  if (run.confident_live) {
    Json arguments = Json::object();
    arguments["populations"] = std::vector<std::string>{"Live"};
    with_parent(arguments, run.current_parent);
    StepText r = run_plan_tool_step(run.steps, "apply_model_gates", arguments);
    if (r.is_error) {
      // A failed PX-9 live gate ends the step: the data-driven cut below is not tried in its
      // place, and current_parent stays above live.
      run.bullet_lines.push_back("No live gate: " + std::string(first_line(r.text)));
      return;
    }
    run.numbered_lines.push_back(r.text);
    run.cover("live");
    // The tool result is only text, so the name of the new gate comes from the cached prediction.
    // Without a usable label the step still counts as covered, but later gates keep the earlier
    // parent.
    if (std::optional<std::string> label = run.cached_usable_label("Live")) run.current_parent = *label;
    return;
  }
  if (!run.live_data_driven || !run.viability_channel) return;
  const ChannelLabel& channel = run.channels[*run.viability_channel];
  const bool dump = run.viability_kind == ViabilityChannelKind::dump;
  const std::optional<std::string> marker = run.copilot.single_marker_of_channel(channel);
  const std::string name = dump ? "Live/Dump-" : "Live cells";
  Json arguments = Json::object();
  arguments["parameter_index"] = static_cast<std::uint64_t>(*run.viability_channel);
  const std::optional<std::string> parent = run.current_parent;
  CutResult r = run_cut_step(run.steps, arguments, parent,
                             {RequestedGate{(marker ? *marker : channel.name) + "-", name}}, viability_cut_note);
  if (auto* ok = std::get_if<CutSuccess>(&r)) {
    run.numbered_lines.push_back(name + PlanRun::under(parent) + " — DATA-DRIVEN (the dye-negative side of a cut on " +
                                 (dump ? "a DUMP channel that also carries the viability dye, so it removes the "
                                         "dump's lineages too"
                                       : "the viability channel") +
                                 "; PX-9 had no confident live gate on this file): " + ok->description);
    // Filled here only after a dump cut really made its gate. After a plain viability cut or a
    // failure nothing is added, and no population is moved out from under the live gate on account
    // of this step.
    if (dump) run.dump_markers = run.copilot.channel_marker_tokens(channel);
    if (!ok->gate_names.empty()) run.current_parent = ok->gate_names.front();
    run.cover("live");
  } else {
    run.bullet_lines.push_back("No live gate: " + std::string(first_line(std::get<StepFailure>(r).text)));
  }
}

// Splits the drawable populations by whether the dump cut already threw them away. With CD14 and
// CD19 in the dump, CD4-T stays under "Live/Dump-", while B-cell and Monocyte go under the parent
// from before the live step, since inside the dump-negative gate their cells would be missing.
void lineage_step(PlanRun& run) {
  if (run.drawable.empty()) return;
  std::vector<std::string> kept, removed;
  for (const std::string& p : run.drawable) {
    const auto markers = dump_defining_markers(p);
    const bool in_dump = std::any_of(markers.begin(), markers.end(),
                                     [&](std::string_view m) { return run.dump_markers.contains(std::string(m)); });
    (in_dump ? removed : kept).push_back(p);
  }
  // The groups point at kept and removed, so both lists must be complete before this line. Each
  // non-empty group is its own tool call, and a failure in one leaves the other to run.
  const std::pair<const std::vector<std::string>*, std::optional<std::string>> groups[] = {
      {&kept, run.current_parent}, {&removed, run.pre_live_parent}};
  for (const auto& [group, parent] : groups) {
    if (group->empty()) continue;
    Json arguments = Json::object();
    arguments["populations"] = *group;
    with_parent(arguments, parent);
    StepText r = run_plan_tool_step(run.steps, "apply_model_gates", arguments);
    if (r.is_error) {
      run.bullet_lines.push_back("No PX-9 gates: " + std::string(first_line(r.text)));
      continue;
    }
    run.numbered_lines.push_back(r.text);
    std::vector<std::string> recorded = *group;
    // CD3 is looked up besides the group's own names so that its gate is on record even when only
    // its subsets were requested. The same pair can be entered more than once, for instance when
    // both groups succeed, so readers of the list must accept repeats.
    recorded.push_back("CD3");
    for (const std::string& p : recorded) {
      if (std::optional<std::string> label = run.cached_usable_label(p))
        run.population_gate_names.emplace_back(p, *label);
    }
    for (const std::string& p : *group) run.cover(p);
  }
}

// CD4/CD8 gates need a CD3 gate above them, either cut here or taken from PX-9. That parent
// travels in cd3_parent; run.current_parent is not moved by this step.
void t_cell_steps(PlanRun& run) {
  if (!run.t_data_driven) return;
  std::optional<std::string> cd3_parent;
  if (run.cd3_data_driven) {
    Json arguments = Json::object();
    arguments["marker"] = "CD3";
    const bool side_scatter = run.copilot.find_scatter_pulse_channel(run.channels, "FSC").has_value() &&
                              run.copilot.find_scatter_pulse_channel(run.channels, "SSC").has_value();
    if (side_scatter) arguments["y_marker"] = "SSC";
    const std::optional<std::string> parent = run.current_parent;
    CutResult r =
        run_cut_step(run.steps, arguments, parent, {RequestedGate{"CD3+", "CD3+ T cells"}}, low_confidence_note);
    if (auto* ok = std::get_if<CutSuccess>(&r)) {
      run.numbered_lines.push_back("CD3+ T cells" + PlanRun::under(parent) + " — DATA-DRIVEN (not PX-9)" +
                                   (side_scatter ? "" : ", on CD3 alone: this file has no side scatter") + ": " +
                                   ok->description);
      if (!ok->gate_names.empty()) {
        // The front position lets a search that takes the first match find this gate before a CD3
        // entry recorded by lineage_step.
        run.population_gate_names.insert(run.population_gate_names.begin(), {"CD3", ok->gate_names.front()});
        cd3_parent = ok->gate_names.front();
      }
      run.cover("CD3");
    } else {
      run.bullet_lines.push_back("No CD3 gate: " + std::string(first_line(std::get<StepFailure>(r).text)));
    }
  } else {
    cd3_parent = run.px9_cd3_gate;
  }

  // A population is cut here only if PX-9 left it to the fallback and the panel has a channel for
  // its marker.
  const auto wanted = [&](std::string_view population, std::string_view marker) {
    return std::find(run.t_fallback.begin(), run.t_fallback.end(), population) != run.t_fallback.end() &&
           panel_resolves_marker(run.channels, marker, run.copilot);
  };
  const bool cd4 = wanted("CD4-T", "CD4");
  const bool cd8 = wanted("CD8-T", "CD8");
  // A refused CD3 cut, or a missing PX-9 CD3 gate, ends here too: CD4/CD8 are never cut on ungated
  // T cells.
  if (!cd3_parent || (!cd4 && !cd8)) return;
  Json arguments = Json::object();
  std::vector<RequestedGate> gates;
  // Both axes are used whenever the panel has both markers, even for one wanted population. If
  // only CD4-T is wanted, the request is just "CD4+CD8-", which keeps double-positive cells out.
  if (panel_resolves_marker(run.channels, "CD4", run.copilot) &&
      panel_resolves_marker(run.channels, "CD8", run.copilot)) {
    arguments["marker"] = "CD4";
    arguments["y_marker"] = "CD8";
    if (cd4) gates.push_back({"CD4+CD8-", "CD4+ T cells"});
    if (cd8) gates.push_back({"CD4-CD8+", "CD8+ T cells"});
  } else {
    // At least one marker does not resolve here, and its flag is therefore false; the return above
    // rules out both being false. Exactly one of cd4 and cd8 is true, so one gate is requested.
    arguments["marker"] = cd4 ? "CD4" : "CD8";
    if (cd4) gates.push_back({"CD4+", "CD4+ T cells"});
    if (cd8) gates.push_back({"CD8+", "CD8+ T cells"});
  }
  // Both gates come from a single cut, so a low-confidence note refuses them together.
  CutResult r = run_cut_step(run.steps, arguments, cd3_parent, gates, low_confidence_note);
  if (auto* ok = std::get_if<CutSuccess>(&r)) {
    run.numbered_lines.push_back(join_names(ok->gate_names, " and ") + " (under " + *cd3_parent +
                                 ") — DATA-DRIVEN (not PX-9): " + ok->description);
    // Each insert goes to the front: after both, the list starts with CD8-T, CD4-T, then CD3 if
    // that was cut from the data.
    if (cd4) {
      run.cover("CD4-T");
      run.population_gate_names.insert(run.population_gate_names.begin(), {"CD4-T", "CD4+ T cells"});
    }
    if (cd8) {
      run.cover("CD8-T");
      run.population_gate_names.insert(run.population_gate_names.begin(), {"CD8-T", "CD8+ T cells"});
      run.bullet_lines.push_back(
          "Review the CD8 boundary of 'CD8+ T cells': CD3-dim CD8+ cells (often NK-like) sit just above the " +
          std::string(run.cd3_data_driven ? "data-driven" : "PX-9") +
          " CD3 cut and are the usual false positives there.");
    }
  } else {
    run.bullet_lines.push_back("No CD4/CD8 gates: " + std::string(first_line(std::get<StepFailure>(r).text)));
  }
}

}  // namespace

// The order carries the state: each step reads the current_parent left by the one before, and
// live_step must set pre_live_parent and dump_markers before lineage_step reads them. A failed
// step leaves a bullet line and the later steps still run.
void run_gate_steps(PlanRun& run) {
  scatter_step(run);
  singlet_step(run);
  live_step(run);
  lineage_step(run);
  t_cell_steps(run);
}

}  // namespace qv::ai
