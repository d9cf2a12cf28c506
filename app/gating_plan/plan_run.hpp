// The state of one gating plan while it runs, shared by its stages, its gate
// steps and its subset splits (internal to app/ai/px9).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/gating_plan/gating_plan.hpp"
#include "app/gating_plan/plan_steps.hpp"

namespace qv::ai {

enum class ViabilityChannelKind : std::uint8_t { viability = 0, dump = 1 };

struct PlanRun {
  PlanRun(PlanCopilot& c, const WorkspaceContext& ctx, const Px9PredictionReads& r)
      : steps(c), copilot(c), context(ctx), reads(r) {}

  PlanState steps;
  PlanCopilot& copilot;
  const WorkspaceContext& context;
  const Px9PredictionReads& reads;

  std::string path;
  std::string request_text;
  std::vector<ChannelLabel> channels;
  GatingRequest request;

  bool lineage_free = true;
  std::optional<std::string> existing_singlet;
  std::optional<std::string> existing_scatter;
  std::optional<std::string> deepest_qc;
  std::vector<std::string> markers_without_channel;
  std::vector<std::string> px9_populations;
  std::vector<std::string> cues;
  bool own_method = false;

  std::vector<std::string> drawable;
  std::optional<std::string> px9_cd3_gate;
  bool confident_live = false;
  std::optional<std::string> px9_note;

  std::vector<std::string> t_fallback;
  bool t_data_driven = false;
  bool cd3_data_driven = false;

  std::optional<std::size_t> viability_channel;
  ViabilityChannelKind viability_kind = ViabilityChannelKind::viability;
  bool live_data_driven = false;

  bool explicit_qc = false;
  bool lineage_follows = false;

  std::optional<std::string> current_parent;
  std::optional<std::string> pre_live_parent;
  MarkerTokenSet dump_markers;

  std::vector<std::string> numbered_lines;
  std::vector<std::string> bullet_lines;
  std::vector<std::string> covered_words;
  // (population, gate name); the data-driven T-cell gates go in front.
  std::vector<std::pair<std::string, std::string>> population_gate_names;

  void cover(std::string word) { covered_words.push_back(std::move(word)); }
  bool covered(std::string_view word) const;
  // " (under {})", or nothing at top level.
  static std::string under(const std::optional<std::string>& parent);
  // The usable suggested gate of `population` in the cached prediction.
  std::optional<std::string> cached_usable_label(std::string_view population) const;
};

// Scatter, singlets, live, PX-9's lineages, data-driven CD3 and CD4/CD8.
void run_gate_steps(PlanRun& run);
// Memory subsets, Tregs and named quadrants, in request order.
void run_subset_splits(PlanRun& run);

// "a, b" joined; "it" for one entry, "them" for more.
std::string join_names(const std::vector<std::string>& names, std::string_view separator);
std::string_view it_or_them(std::size_t count);

}  // namespace qv::ai
