/*
 * Turns each population that has a gating chain into an ordered list of steps, then writes the
 * proposals as JSON. The public call lines up the kept channels, their tokens and their value
 * columns, and the per-population builder walks the chain over them. Steps are laid out as scatter
 * plots, fitted cuts, then placeholders for absent markers, and ids and parents are assigned only
 * once that list is complete. Steps that an earlier population already showed are dropped last, so
 * a parent id may name a step held by an earlier proposal. Whole-column quantiles are shared by
 * the populations of one call.
 */
#include "app/model/chain_proposal.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_set>

#include "core/model/gate_geometry.hpp"

namespace qv::ai {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first channel in order that carries the token wins. Channels without a token never match,
// and an unknown token gives nothing, which ends up as null in the JSON.
std::optional<std::uint64_t> param_index_of(const std::vector<PanelChannel>& channels, std::string_view token) {
  for (const PanelChannel& ch : channels) {
    if (ch.token && *ch.token == token) return ch.index;
  }
  return std::nullopt;
}

bool has_pair(const std::vector<std::string>& identities, const std::pair<std::string_view, std::string_view>& p) {
  auto has = [&](std::string_view t) { return std::find(identities.begin(), identities.end(), t) != identities.end(); };
  return has(p.first) && has(p.second);
}

// The caller still has to set skipped_reason: that field alone marks the step as a placeholder
// when ids are built, when measurability is judged and when repeated steps are dropped.
ChainStep skipped_step(const std::string& population, std::string label, std::string kind) {
  ChainStep s;
  s.population = population;
  s.label = std::move(label);
  s.kind = std::move(kind);
  return s;
}

ChainProposal propose(const PreprocessedSample& sample, const std::vector<const PanelChannel*>& kept,
                      const std::vector<std::string>& identities, const ChainValues& values, const ChainPopulation& pop,
                      const std::vector<ChainStepSpec>& chain, const std::vector<double>& percentiles,
                      const std::function<const std::vector<ColumnQuantiles>&()>& whole) {
  ChainProposal p;
  p.population = pop.name;
  p.label = pop.label;
  const std::size_t present = chain_markers_present(chain, identities).size();
  // Counts the chain markers found in the panel, not the cuts that were fitted. A walk that stops
  // early after one cut is still a "chain" when two markers are present.
  p.geometry = present == 0 ? "scatterGate" : present == 1 ? "singleGate" : "chain";
  const ChainWalk walk = walk_chain(chain, identities, values, pop.members, percentiles);
  p.skipped_required = walk.missing_required;
  p.truncated = walk.truncated;

  std::vector<ChainStep>& steps = p.steps;
  for (const ChainStepSpec& spec : chain) {
    if (spec.direction != ChainDirection::Scatter) continue;
    const auto pairs = scatter_pairs_for(spec.name);
    // Pairs are tried in their listed order and the first one with both channels in the panel is
    // plotted.
    const auto pair =
        std::find_if(pairs.begin(), pairs.end(), [&](const auto& pr) { return has_pair(identities, pr); });
    if (pair == pairs.end()) {
      // An optional scatter step the file cannot draw is left out: as a
      // skipped step it would block every later step of the chain for good.
      if (!spec.required) continue;
      ChainStep s = skipped_step(pop.name, step_label(spec.name), "scatter");
      s.skipped_reason = "this file has none of the parameter pairs " + std::string(spec.name) + " needs";
      steps.push_back(std::move(s));
      continue;
    }
    ChainStep s;
    s.population = pop.name;
    s.label = step_label(spec.name);
    s.kind = "scatter";
    s.plot_x = std::string(pair->first);
    s.plot_y = std::string(pair->second);
    s.x_param_index = param_index_of(sample.channels, pair->first);
    s.y_param_index = param_index_of(sample.channels, pair->second);
    // No cells are counted for a scatter step, so NaN keeps it apart from a cut that really
    // captured nothing. Placeholders keep the default 0.0 instead.
    s.captured_fraction = kNaN;
    s.contamination_fraction = kNaN;
    steps.push_back(std::move(s));
  }

  std::uint64_t members = 0;
  for (std::uint8_t m : pop.members) members += m ? 1 : 0;
  for (std::size_t k = 0; k < walk.cuts.size(); ++k) {
    const ChainCut& cut = walk.cuts[k];
    const std::uint64_t n_surviving = cut.n_surviving, both = cut.members_surviving;
    // cut.column is a position in kept, not a file parameter index. The two differ as soon as a
    // duplicate channel has been dropped.
    const PanelChannel& ch = *kept[cut.column];
    ChainStep s;
    s.population = pop.name;
    // The last fitted cut stands for the population itself and takes its label. The cuts before it
    // are labelled with their marker.
    s.is_defining = k + 1 == walk.cuts.size();
    s.label = s.is_defining ? pop.label : cut.marker;
    s.kind = walk.cuts.size() == 1 ? "single" : "step";
    s.marker = cut.marker;
    s.direction = cut.direction;
    // The walk cuts in model space. The channel's own transform and scales bring the value back to
    // data units, and both forms are kept.
    s.threshold = model_to_data_coordinate(ch.transform, ch.percentile_scale, ch.asinh_scale, cut.threshold);
    s.threshold_transformed = cut.threshold;
    s.plot_x = cut.marker;
    s.plot_y = cut.plot_y;
    s.x_param_index = param_index_of(sample.channels, cut.marker);
    s.y_param_index = param_index_of(sample.channels, cut.plot_y);
    s.n_surviving = n_surviving;
    // True only while no scatter step or placeholder comes before this cut. With no earlier steps
    // the test holds on an empty list, so the first cut is true and the following ones inherit it;
    // a single scatter step at the front makes it false for every cut.
    s.count_conditioned =
        std::all_of(steps.begin(), steps.end(), [](const ChainStep& e) { return e.count_conditioned; });
    // With 200 members, 180 cells surviving and 150 of those being members, captured is 150/200 =
    // 0.75 and contamination is (180-150)/180, about 0.17. Either fraction is 0 when its divisor
    // is 0. The subtraction is unsigned and relies on surviving members being a subset of the
    // survivors.
    s.captured_fraction = members == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(members);
    s.contamination_fraction =
        n_surviving == 0 ? 0.0 : static_cast<double>(n_surviving - both) / static_cast<double>(n_surviving);
    steps.push_back(std::move(s));
  }

  // Placeholders follow the fitted cuts, so they never become the parent of a cut or change its
  // count_conditioned.
  for (const std::string& name : walk.missing_required) {
    ChainStep s = skipped_step(pop.name, name, "step");
    s.marker = name;
    s.plot_x = name;
    s.skipped_reason = name + " is not in this panel";
    steps.push_back(std::move(s));
  }

  // Only a fitted cut has a marker without a skipped reason; scatter steps and placeholders do not
  // count. A blocked population is reported ahead of a truncated walk, and when neither applies
  // the reason stays empty.
  const bool measurable =
      std::any_of(steps.begin(), steps.end(), [](const ChainStep& s) { return s.marker && !s.skipped_reason; });
  if (!measurable) {
    if (pop.blocked_by) {
      p.no_steps_reason = "not measurable: the " + *pop.blocked_by + " step matched no cells";
    } else if (walk.truncated) {
      p.no_steps_reason = "not measurable: too few cells survived to fit a cut on";
    }
  }

  // whole() is called only when the rules are not supplied, so a refit that carries them over does
  // not ask for the quantiles.
  p.derived_rule = pop.derived_rules ? *pop.derived_rules : derive_rules(values, identities, pop.members, whole());
  // The flag is set again on reused rules too, because other percentiles can lead to a different
  // set of cuts than the run that derived them.
  for (DerivedRule& r : p.derived_rule) {
    r.from_chain_cut =
        std::any_of(walk.cuts.begin(), walk.cuts.end(), [&](const ChainCut& c) { return c.marker == r.marker; });
  }
  p.rule_warnings = rule_warnings(pop.name, p.derived_rule, identities);

  // Ids of drawn steps leave out the population, which is what lets two populations share one, as
  // in "scatter:" plus the label. Placeholder ids start with the population name and "!". Each
  // step's parent is the one before it in the full list, so this must run before repeated steps
  // are removed.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ChainStep& s = steps[i];
    if (s.skipped_reason) {
      s.id = pop.name + "!" + s.label;
    } else if (!s.marker) {
      s.id = "scatter:" + s.label;
    } else {
      s.id = *s.marker + ":" + s.direction.value_or("");
    }
    if (i > 0) s.parent_id = steps[i - 1].id;
  }
  return p;
}

}  // namespace

NameSet chain_gate_names(const Manifest& manifest) {
  NameSet out;
  for (const auto& [name, spec] : manifest.gates) out.insert(name);
  return out;
}

ChainProposalsResult build_chain_proposals(const PreprocessedSample& sample,
                                           const std::vector<ChainPopulation>& populations, const NameSet& gate_names,
                                           const NameSet& identities, const ChainOverrides& overrides) {
  // Created on first use and never deleted, so the one cell serves the whole process and no
  // destructor runs on it at exit.
  static ChainReportCell* const cell = new ChainReportCell();
  return build_chain_proposals(sample, populations, gate_names, identities, overrides, *cell);
}

ChainProposalsResult build_chain_proposals(const PreprocessedSample& sample,
                                           const std::vector<ChainPopulation>& populations, const NameSet& gate_names,
                                           const NameSet& identities, const ChainOverrides& overrides,
                                           ChainReportCell& report) {
  ChainProposalsResult out;
  if (const auto& r = report.get(gate_names, identities)) {
    out.error = *r;
    return out;
  }
  const std::vector<const PanelChannel*> kept = resolve_duplicate_channels(sample.channels);
  std::vector<std::string> ids;
  ChainValues values;
  // values only points into the sample, which must stay alive and unchanged while the chains are
  // walked.
  values.data = sample.values.data();
  values.stride = sample.params();
  values.cells = sample.cells();
  for (const PanelChannel* ch : kept) {
    // A channel without a token still adds an empty name, so that ids, values.columns and kept
    // share the same positions.
    ids.push_back(ch->token.value_or(""));
    values.columns.push_back(static_cast<std::size_t>(ch->index));
  }

  std::unordered_set<std::string> seen;
  std::optional<std::vector<ColumnQuantiles>> whole;
  for (const ChainPopulation& pop : populations) {
    const std::vector<ChainStepSpec>* chain = chain_for(pop.name);
    if (!chain) continue;
    // One override out of range fails the whole call. Proposals already built are cleared, so a
    // result never carries both an error and part of the list.
    if (auto problem = override_range_problem(*chain, ids, overrides)) {
      out.proposals.clear();
      out.error = std::move(*problem);
      return out;
    }
    // Computed at most once per call, on first demand. The returned reference points into the
    // optional above the loop and so stays valid for later populations.
    auto whole_quantiles = [&]() -> const std::vector<ColumnQuantiles>& {
      if (!whole) whole = whole_column_quantiles(values, ids);
      return *whole;
    };
    ChainProposal p =
        propose(sample, kept, ids, values, pop, *chain, step_percentiles(*chain, ids, overrides), whole_quantiles);
    std::vector<ChainStep> left;
    for (ChainStep& s : p.steps) {
      // The test order matters: placeholders are kept without entering seen, while a drawn step
      // stays only at the first appearance of its id. Population order therefore decides which
      // proposal shows a shared step.
      if (!s.skipped_reason && !seen.insert(s.id).second) continue;
      left.push_back(std::move(s));
    }
    p.steps = std::move(left);
    out.proposals.push_back(std::move(p));
  }
  return out;
}

namespace {

Json opt_text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
Json opt_number(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }
// Presence is tested rather than the value, so parameter index 0 is written as 0 and not as null.
Json opt_index(const std::optional<std::uint64_t>& v) { return v ? Json(*v) : Json(nullptr); }

Json step_json(const ChainStep& s) {
  Json o = Json::object();
  o["id"] = s.id;
  o["population"] = s.population;
  o["label"] = s.label;
  o["parentId"] = opt_text(s.parent_id);
  o["kind"] = s.kind;
  o["marker"] = opt_text(s.marker);
  o["direction"] = opt_text(s.direction);
  o["threshold"] = opt_number(s.threshold);
  o["thresholdTransformed"] = opt_number(s.threshold_transformed);
  o["isDefining"] = s.is_defining;
  o["plotX"] = s.plot_x;
  o["plotY"] = s.plot_y;
  o["xParamIndex"] = opt_index(s.x_param_index);
  o["yParamIndex"] = opt_index(s.y_param_index);
  o["nSurviving"] = s.n_surviving;
  o["countConditioned"] = s.count_conditioned;
  o["capturedFraction"] = s.captured_fraction;
  o["contaminationFraction"] = s.contamination_fraction;
  o["skippedReason"] = opt_text(s.skipped_reason);
  return o;
}

}  // namespace

Json chain_proposals_json(const std::vector<ChainProposal>& proposals) {
  Json arr = Json::array();
  for (const ChainProposal& p : proposals) {
    Json o = Json::object();
    o["population"] = p.population;
    o["label"] = p.label;
    o["geometry"] = p.geometry;
    Json steps = Json::array();
    for (const ChainStep& s : p.steps) steps.push_back(step_json(s));
    o["steps"] = std::move(steps);
    o["skippedRequired"] = p.skipped_required;
    o["truncated"] = p.truncated;
    o["percentile"] = p.percentile;
    Json rules = Json::array();
    for (const DerivedRule& r : p.derived_rule) {
      Json e = Json::object();
      e["marker"] = r.marker;
      e["direction"] = r.direction;
      e["tight"] = r.tight;
      e["shift"] = r.shift;
      e["fromChainCut"] = r.from_chain_cut;
      rules.push_back(std::move(e));
    }
    o["derivedRule"] = std::move(rules);
    Json warnings = Json::array();
    for (const RuleWarning& w : p.rule_warnings) {
      Json e = Json::object();
      e["marker"] = w.marker;
      e["direction"] = w.direction;
      e["message"] = w.message;
      warnings.push_back(std::move(e));
    }
    o["ruleWarnings"] = std::move(warnings);
    o["noStepsReason"] = opt_text(p.no_steps_reason);
    arr.push_back(std::move(o));
  }
  return arr;
}

}  // namespace qv::ai
