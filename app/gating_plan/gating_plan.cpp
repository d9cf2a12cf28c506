#include "app/gating_plan/gating_plan.hpp"

#include <algorithm>

#include "app/gating_plan/plan_run.hpp"
#include "app/gating_plan/plan_selection.hpp"
#include "app/model/prediction_memory.hpp"
#include "app/model/progress_event.hpp"
#include "core/ai/request/gating_request_cues.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv::ai {

namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const std::string* last_user_text(const std::vector<ChatMessage>& messages) {
  for (auto it = messages.rbegin(); it != messages.rend(); ++it)
    if (it->role == ChatRole::User) return &it->content;
  return nullptr;
}

bool asks_anything(const GatingRequest& r) {
  return !r.populations.empty() || !r.subsets.empty() || r.wants_singlets || r.wants_live || r.scatter.has_value();
}

bool is_lineage_gate(PlanRun& run, const GateContextEntry& g) {
  if (has_any_qc_kind(g, run.channels, run.copilot)) return false;
  if (run.copilot.is_exclusion_population_name(g.name)) return false;
  if (!g.axis_indices) return false;
  return std::any_of(g.axis_indices->begin(), g.axis_indices->end(), [&](std::uint64_t i) {
    return i < run.channels.size() && run.copilot.is_marker_channel(run.channels[i]);
  });
}

std::string_view coverage_word(SplitKind k) {
  switch (k) {
    case SplitKind::memory: return "memory";
    case SplitKind::treg: return "treg";
    case SplitKind::quadrants: return "quadrants";
  }
  return "quadrants";
}

// Stage 3: run or reuse PX-9 and read what it can draw.
void predict(PlanRun& run, const std::vector<std::string>& names, const Px9ProgressReporter& progress) {
  std::optional<Px9Report> reused = run.reads.find_reusable ? run.reads.find_reusable(run.path, names) : std::nullopt;
  StepText tool;
  if (!reused) {
    if (progress) progress(true);
    Json arguments = Json::object();
    arguments["populations"] = names;
    tool = run_plan_tool_step(run.steps, "predict_populations", arguments);
    if (progress) progress(false);
  }
  const std::optional<Px9Report> report = run.reads.lookup_cache ? run.reads.lookup_cache(run.path) : std::nullopt;
  if (report && !tool.is_error && report->verdict != "abstain") {
    run.drawable = usable_population_names(run.px9_populations, report->suggested_gates);
    run.px9_cd3_gate = cd3_gate_label(report->suggested_gates);
    auto it = report->suggested_gates.cbegin();
    run.confident_live = run.request.wants_live && report->verdict == "answer" &&
                         next_confident_live_gate(it, report->suggested_gates.cend()) != nullptr;
    const std::vector<std::string> missing = names_not_in(run.px9_populations, run.drawable);
    if (!missing.empty()) {
      run.px9_note = "PX-9 reports " + join_names(missing, ", ") + " but cannot draw " +
                     std::string(it_or_them(missing.size())) + " safely in two dimensions on this file.";
    }
  } else if (report && report->verdict == "abstain") {
    run.px9_note = "PX-9 ABSTAINED on this file: " + report->headline + " " + join_names(report->reasons, " ");
  } else {
    run.px9_note = "PX-9 could not read this file: " + std::string(first_line(tool.text));
  }
}

// Stage 4.
void t_cell_fallback(PlanRun& run) {
  if (!run.own_method) {
    for (const std::string& p : run.px9_populations)
      if (is_t_cell_target(p) && !contains(run.drawable, p)) run.t_fallback.push_back(p);
  }
  if (!run.t_fallback.empty()) {
    run.t_data_driven = panel_resolves_marker(run.channels, "CD3", run.copilot);
    if (run.t_data_driven) {
      run.cd3_data_driven = !run.px9_cd3_gate.has_value();
      if (run.cd3_data_driven) {
        drop_t_cell_targets(run.drawable);
      } else {
        auto it = std::as_const(run.drawable).begin();
        if (!next_t_cell_target(it, std::as_const(run.drawable).end())) run.drawable.push_back("CD3");
      }
    }
  }
  if (!run.px9_note) return;
  if (run.t_data_driven) {
    const std::string what = run.cd3_data_driven ? "the T-cell gates" : join_names(run.t_fallback, ", ");
    run.bullet_lines.push_back(*run.px9_note + " Quarivent cut " + what +
                               " from this file's data instead (marked DATA-DRIVEN below), NOT drawn by PX-9.");
  } else if (run.drawable.empty() && !run.px9_populations.empty()) {
    run.bullet_lines.push_back(*run.px9_note +
                               " No lineage gates were proposed; offer find_threshold on the marker if the user "
                               "wants a data-driven cut.");
  } else {
    run.bullet_lines.push_back(*run.px9_note);
  }
}

// Stage 5.
void viability_and_missing_markers(PlanRun& run) {
  const VocabularyLoad& vocab = marker_vocabulary();
  if (vocab.ok()) {
    for (std::size_t i = 0; i < run.channels.size(); ++i) {
      const ChannelLabel& ch = run.channels[i];
      const MarkerMatch m = canonical_marker_for_channel(*vocab.vocabulary, ch.name, ch.label);
      if (m.category == MarkerCategory::Viability && run.copilot.channel_marker_tokens(ch).size() < 2) {
        run.viability_channel = i;
        run.viability_kind = ViabilityChannelKind::viability;
        break;
      }
    }
  }
  if (!run.viability_channel) {
    for (std::size_t i = 0; i < run.channels.size(); ++i) {
      if (run.copilot.is_viability_channel(run.channels[i])) {
        run.viability_channel = i;
        run.viability_kind = ViabilityChannelKind::dump;
        break;
      }
    }
  }
  if (run.request.wants_live && !run.confident_live) {
    run.live_data_driven = !run.own_method && run.viability_channel.has_value();
    if (!run.own_method && !run.viability_channel) {
      run.bullet_lines.push_back("No viability dye channel was found in this file, so no live/dead gate was proposed.");
    }
  }
  if (!run.markers_without_channel.empty()) {
    const std::string markers = join_names(run.markers_without_channel, ", ");
    const std::string_view pronoun = it_or_them(run.markers_without_channel.size());
    run.bullet_lines.push_back("This file has no separate channel for " + markers + ": populations defined by " +
                               std::string(pronoun) +
                               " cannot be gated on this file by any method (not with find_threshold, not with "
                               "clustering), and no gate was proposed for them. Do not offer to gate them.");
  }
}

bool everything_covered(const PlanRun& run) {
  if (run.own_method || !run.markers_without_channel.empty() || !run.request.not_covered.empty()) return false;
  std::vector<std::string> requested;
  if (run.request.wants_singlets) requested.push_back("singlets");
  if (run.request.scatter) requested.push_back("scatter");
  if (run.request.wants_live) requested.push_back("live");
  if (run.lineage_free)
    for (const std::string& p : run.request.populations) requested.push_back(p);
  for (const SubsetSplit& s : run.request.subsets) requested.emplace_back(coverage_word(s.kind));
  for (const std::string& w : requested) {
    if (run.covered(w)) continue;
    if (w == "CD3" && (run.covered("CD4-T") || run.covered("CD8-T") || run.covered("CD3"))) continue;
    return false;
  }
  return true;
}

std::string text_block(const PlanRun& run) {
  std::string out = "\n\n## Gating plan for this request\n";
  const bool none = run.steps.actions.empty();
  if (!none) {
    out += "Quarivent has ALREADY computed and proposed these " + std::to_string(run.steps.actions.size()) +
           " gate(s) from the data, PENDING the analyst's approval, parents first:\n";
    for (std::size_t i = 0; i < run.numbered_lines.size(); ++i)
      out += std::to_string(i + 1) + ". " + run.numbered_lines[i] + "\n";
  } else {
    out += "Quarivent checked this request against the file and proposed NO gates.\n";
  }
  for (const std::string& b : run.bullet_lines) out += "- " + b + "\n";
  if (!run.request.not_covered.empty()) {
    out += "Not covered by this plan: " + join_names(run.request.not_covered, ", ") +
           ". If the user asked for these, gate them with the tools (find_threshold on the marker inside the right "
           "parent, then create_gate with from_proposal), or say they cannot be gated here.\n";
  }
  if (none) {
    out +=
        "Your reply: tell the user plainly what was found above (which markers are missing, or why PX-9 "
        "declined) and what can still be done. Do not invent gates or numbers.";
    return out;
  }
  out +=
      "Your reply: describe this hierarchy in a few plain sentences -- which populations, in what order, gated "
      "on which markers -- and state any caveat. Do not write counts or percentages: Quarivent computes and shows "
      "each population's figures once the steps are approved, and a number retyped in prose can end up under the "
      "wrong population. ";
  if (std::any_of(run.numbered_lines.begin(), run.numbered_lines.end(),
                  [](const std::string& l) { return l.find("DATA-DRIVEN") != std::string::npos; })) {
    out +=
        "Say plainly that the gates marked DATA-DRIVEN were cut by Quarivent from this file's density (with the "
        "confidence given), not by PX-9, and are provisional until the analyst reviews them against a control. ";
  }
  out += everything_covered(run)
             ? "Everything requested was proposed: do not list other populations. "
             : "Say plainly what could NOT be gated and why (the items marked - above), and nothing else. ";
  if (!run.own_method) {
    out +=
        "Ask the analyst to review and approve the steps. (For you, not for the reply: Do NOT call create_gate, "
        "apply_model_gates or the propose tools for these steps: they are already proposed. Call tools only for "
        "something the user asked for that is listed as not covered.)";
  } else {
    out +=
        "Ask the analyst to review and approve these steps. Do NOT re-propose them; carry out the rest of the "
        "user's method with the tools.";
  }
  return out;
}

}  // namespace

bool PlanRun::covered(std::string_view word) const { return contains(covered_words, word); }

std::string PlanRun::under(const std::optional<std::string>& parent) {
  return parent ? " (under " + *parent + ")" : std::string();
}

std::optional<std::string> PlanRun::cached_usable_label(std::string_view population) const {
  if (!reads.lookup_cache) return std::nullopt;
  const std::optional<Px9Report> report = reads.lookup_cache(path);
  if (!report) return std::nullopt;
  for (const Px9SuggestedGate& g : report->suggested_gates)
    if (g.usable && g.population == population) return g.label;
  return std::nullopt;
}

std::string join_names(const std::vector<std::string>& names, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += separator;
    out += names[i];
  }
  return out;
}

std::string_view it_or_them(std::size_t count) { return count == 1 ? "it" : "them"; }

Px9PredictionReads px9_store_reads() {
  return Px9PredictionReads{[](const std::string& path, const std::vector<std::string>& names) {
                              return find_reusable_px9_prediction(path, names);
                            },
                            [](const std::string& path) { return lookup_px9_prediction_cache(path); }};
}

std::optional<GatingPlan> build_px9_gating_plan(const PlanRequest& request, PlanCopilot& copilot,
                                                const Px9PredictionReads& reads, const Px9ProgressReporter& progress) {
  // Stage 1: does a plan apply.
  if (std::none_of(request.tools.begin(), request.tools.end(),
                   [](const ToolDefinition& t) { return t.name == "create_gate"; }))
    return std::nullopt;
  if (!request.context.active_file_path) return std::nullopt;
  const std::string* text = last_user_text(request.messages);
  if (!text) return std::nullopt;
  if (!is_gating_action_request(static_cast<std::uint8_t>(request.intent), static_cast<std::uint8_t>(request.source),
                                *text))
    return std::nullopt;
  std::optional<GatingRequest> asked = copilot.analyze_gating_request(*text);
  if (!asked || !asks_anything(*asked)) return std::nullopt;

  PlanRun run(copilot, request.context, reads);
  run.path = *request.context.active_file_path;
  run.request_text = *text;
  run.request = std::move(*asked);
  std::optional<std::vector<ChannelLabel>> channels = copilot.file_channels(run.path);
  if (!channels) return std::nullopt;
  run.channels = std::move(*channels);

  const bool has_lineage_gate = std::any_of(request.context.gates.begin(), request.context.gates.end(),
                                            [&](const GateContextEntry& g) { return is_lineage_gate(run, g); });
  if (has_lineage_gate && !run.request.populations.empty() && run.request.subsets.empty()) return std::nullopt;
  run.lineage_free = !has_lineage_gate;

  run.cues = detect_gating_request_cues(*text);
  if (!run.request.subsets.empty()) {
    std::erase_if(run.cues, [](const std::string& c) { return c == "its own axes" || c == "quadrants"; });
  }
  if (!run.cues.empty() && !run.request.wants_singlets && !run.request.scatter) return std::nullopt;
  run.own_method = !run.cues.empty();

  // Stage 2: what is there and what is asked.
  run.existing_singlet = deepest_qc_gate(request.context.gates, run.channels, QcKind::singlet, copilot);
  run.existing_scatter = deepest_qc_gate(request.context.gates, run.channels, QcKind::scatter, copilot);
  run.deepest_qc = deepest_qc_gate(request.context.gates, run.channels, std::nullopt, copilot);
  if (run.existing_singlet) run.cover("singlets");
  if (run.existing_scatter) run.cover("scatter");
  run.markers_without_channel = copilot.markers_named_in_text(*text, run.channels);
  run.px9_populations = px9_population_filter(run.request.populations, run.lineage_free, run.markers_without_channel);
  std::vector<std::string> names;
  if (!run.own_method) {
    names = run.px9_populations;
    if (run.request.wants_live) names.push_back("Live");
  }

  // Stages 3 to 5.
  if (!names.empty()) predict(run, names, progress);
  t_cell_fallback(run);
  viability_and_missing_markers(run);

  // Stage 6: which gate steps run.
  run.lineage_follows = !run.drawable.empty() || run.t_data_driven;
  const bool splits_to_do = !run.own_method && !run.request.subsets.empty();
  run.explicit_qc = run.request.wants_singlets || run.request.scatter.has_value();
  if (run.lineage_follows || run.confident_live || run.live_data_driven || run.explicit_qc) {
    run.current_parent = run.deepest_qc;
    run_gate_steps(run);
  }
  if (splits_to_do) run_subset_splits(run);

  // Stage 9: the analyst's own method.
  if (run.own_method) {
    run.bullet_lines.push_back("The user described their own method (" + join_names(run.cues, ", ") +
                               "): Quarivent proposed only the quality-control steps they named and chose NO axes, "
                               "parents or cuts for the rest. Do the rest with the tools exactly as the user described "
                               "(their axes and parents in find_threshold, their numbers, their existing gates).");
  }

  GatingPlan plan;
  plan.prompt_section = text_block(run);
  plan.tool_executions = std::move(run.steps.executions);
  plan.actions = std::move(run.steps.actions);
  return plan;
}

GatingPlanBuilder px9_gating_plan_builder() {
  return [](const GatingPlanInput& input) -> std::optional<GatingPlan> {
    std::unique_ptr<PlanCopilot> copilot = make_plan_copilot(input);
    if (!copilot) return std::nullopt;
    const PlanRequest request{input.messages, input.turn_tools, input.workspace, input.intent, input.source};
    EventSink* events = input.events;
    const std::optional<std::string>& request_id = input.request_id;
    return build_px9_gating_plan(request, *copilot, px9_store_reads(),
                                 [&](bool running) { emit_px9_progress(events, request_id, running); });
  };
}

}  // namespace qv::ai
