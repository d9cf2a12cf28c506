/*
 * Runs one prediction from a file path to a report and stores its results for later calls. Shared
 * loads happen first at the caller's priority, and the model work then goes through
 * run_in_background. There the sample is preprocessed and checked for refusals before the costly
 * encoding. The head outputs go into one cache that both the cascade evaluation and the gate
 * drawing read, so it is emptied only after both. The sample and the member masks then feed the
 * chain proposals and are finally moved into the refit context. The stores are written last, so a
 * run that throws earlier leaves them untouched.
 */
#include "app/model/gating_model.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <utility>

#include "app/model/chain_proposal.hpp"
#include "app/model/px9_populations.hpp"
#include "app/model/px9_stores.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/parallel.hpp"
#include "core/compensation/matrix.hpp"
#include "core/error.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/competence.hpp"
#include "core/model/decline.hpp"
#include "core/model/encoder.hpp"
#include "core/model/gate_chain.hpp"
#include "core/model/gate_geometry.hpp"
#include "core/model/gate_heads.hpp"
#include "core/model/preprocess.hpp"

namespace qv::ai {

namespace {

[[noreturn]] void fail(std::string text) { throw CommandError(std::move(text)); }

// The file's own matrix applied to a copy of its events, or nothing (raw
// events are then used) when the file has none or it cannot be applied.
std::optional<EventMatrix> own_compensation(const FcsFile& file) {
  if (!file.spillover) return std::nullopt;
  try {
    const SpilloverMatrix m = spillover_matrix_from_values(file.spillover->channels, file.spillover->values);
    // Holds the event column of each matrix channel, in matrix order. A single channel the file
    // lacks gives up the compensation as a whole instead of applying part of the matrix.
    std::vector<std::size_t> cols;
    for (const std::string& name : m.channels) {
      const FcsParameter* p = find_parameter(file, name);
      if (!p) return std::nullopt;
      cols.push_back(p->index);
    }
    return apply_compensation(file.events, m, cols);
  } catch (const std::bad_alloc&) {
    // bad_alloc is also a std::exception. Without this clause, running out of memory would pass
    // for a matrix that cannot be applied, and the run would go on with raw events.
    throw;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::uint8_t> to_bytes(const std::vector<bool>& members) {
  std::vector<std::uint8_t> out(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) out[i] = members[i] ? 1 : 0;
  return out;
}

// Gives the key under which a drawn prefix is stored: for the chain a, b, c and n = 2 it is "a>b".
// n must not exceed the chain's length.
std::string join_prefix(const std::vector<std::string>& chain, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += (i ? ">" : "") + chain[i];
  return out;
}

// A gate already drawn for a chain prefix: the name later gates cite as their parent, the cells
// inside it, and its own usable flag, which does not include that of the gates above it.
struct DrawnPrefix {
  std::string name;
  std::vector<std::uint8_t> inside;
  bool usable = false;
};

// Step gates of each chain prefix first (drawn once per run however many
// populations share them), then the population's own gate under them.
std::vector<Px9SuggestedGate> suggest_gates(const Px9Bundle& b, const PreprocessedSample& sample,
                                            const std::vector<std::string>& answerable, const CascadeCaches& caches) {
  std::vector<std::string> order = answerable;
  sort_by_cascade_depth(order, b);
  std::map<std::string, DrawnPrefix> drawn;
  std::vector<Px9SuggestedGate> out;
  const std::size_t cells = sample.cells();
  for (const std::string& pop : order) {
    std::vector<std::string> chain;
    std::string label;
    if (auto it = b.manifest.cascade.find(pop); it != b.manifest.cascade.end()) {
      chain = it->second.chain;
      label = it->second.label;
    } else {
      // A population outside the cascade table is treated as a single gate named by its lower-case
      // form and is left out when the manifest has no such gate. Only ASCII letters are changed,
      // whatever the locale.
      std::string low = pop;
      std::transform(low.begin(), low.end(), low.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
      if (!b.manifest.gates.count(low)) continue;
      chain = {low};
      label = pop;
    }
    std::optional<std::string> parent_name;
    std::vector<std::uint8_t> parent_mask;
    bool has_parent = false;
    bool all_usable = true;
    // Walks every gate except the last, which is drawn after the loop as the population's own. For
    // a one-gate chain the body never runs and the gate has no parent.
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      const std::string prefix = join_prefix(chain, k + 1);
      if (auto it = drawn.find(prefix); it != drawn.end()) {
        parent_name = it->second.name;
        parent_mask = it->second.inside;
        has_parent = true;
        // A reused prefix has to pass on its flag as well, or a population would look usable just
        // because another one drew its unusable step first.
        if (!it->second.usable) all_usable = false;
        continue;
      }
      const std::string name = fcs_upper(chain[k]);
      const std::vector<std::string> markers = gate_required_markers(b, chain[k]);
      const std::vector<std::string> gates(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(k + 1));
      const std::vector<std::uint8_t> positives = cascade_mask(cells, caches, b, gates);
      // The span views parent_mask without owning it, so the mask may be replaced only after the
      // suggestion has been made.
      std::optional<std::span<const std::uint8_t>> parent;
      if (has_parent) parent = std::span<const std::uint8_t>(parent_mask);
      std::optional<Px9SuggestedGate> g =
          suggest_population_gate(sample, name, name, markers, positives, parent, parent_name);
      // When no gate comes back, the parent stays the last one that was drawn, and the next step
      // is placed under that. Nothing is stored for this prefix, so another population sharing it
      // tries again.
      if (!g) continue;
      // The inside mask is computed while g still holds the gate, and copied to parent_mask before
      // d is moved into the map.
      DrawnPrefix d{name, cells_inside_gate(sample, *g), g->usable};
      if (!g->usable) all_usable = false;
      parent_name = name;
      parent_mask = d.inside;
      has_parent = true;
      drawn.emplace(prefix, std::move(d));
      out.push_back(std::move(*g));
    }
    std::vector<std::vector<std::string>> per_gate;
    for (const std::string& g : chain) per_gate.push_back(gate_required_markers(b, g));
    // The population's own gate takes its axes from the required markers of the whole chain,
    // whereas a step gate uses those of its own gate alone.
    const std::vector<std::string> markers = gate_axis_markers(per_gate);
    const std::vector<std::uint8_t> positives = cascade_mask(cells, caches, b, chain);
    std::optional<std::span<const std::uint8_t>> parent;
    if (has_parent) parent = std::span<const std::uint8_t>(parent_mask);
    std::optional<Px9SuggestedGate> g =
        suggest_population_gate(sample, pop, label, markers, positives, parent, parent_name);
    if (!g) continue;
    // A gate under an unusable step cannot be used either, however good its own shape is.
    if (!all_usable) g->usable = false;
    // For a one-gate chain this key equals join_prefix(chain, 1), so a later population whose
    // chain starts with that gate takes this one as its parent instead of drawing it twice.
    // emplace keeps an entry that is already there.
    if (chain.size() == 1) drawn.emplace(chain.front(), DrawnPrefix{pop, cells_inside_gate(sample, *g), g->usable});
    out.push_back(std::move(*g));
  }
  return out;
}

}  // namespace

std::string px9_model_provenance(const Manifest& manifest) {
  std::string studies;
  for (const std::string& s : manifest.provenance.training_studies) studies += (studies.empty() ? "" : " + ") + s;
  return "trained on " + studies + " (" + manifest.provenance.species_trained + "); thresholds fit on " +
         manifest.calibration.thresholds_fit_on;
}

namespace {
Px9Report predict_here(const std::string& path, const std::optional<std::vector<std::string>>& requested,
                       const Px9Bundle& b, const MarkerVocabulary& vocabulary, std::shared_ptr<const FcsFile> file);
}  // namespace

Px9Report run_px9_prediction(const std::string& path, const std::optional<std::vector<std::string>>& requested) {
  // The bundle's and vocabulary's first loads and the file's read hold what
  // other calls wait on (the one-time load, the path's cache slot), so they
  // run here at the caller's priority; a background thread could not give
  // them back a share of a busy machine.
  const Px9BundleLoad& bl = px9_bundle();
  if (!bl.ok()) fail(bl.error);
  const VocabularyLoad& vl = marker_vocabulary();
  if (!vl.ok()) fail(vl.error);
  std::shared_ptr<const FcsFile> file = get_or_load_fcs_file(path);
  // Seconds of model work never slow the analyst's file, plot and statistics calls.
  return run_in_background([&] { return predict_here(path, requested, *bl.bundle, *vl.vocabulary, std::move(file)); });
}

namespace {

Px9Report predict_here(const std::string& path, const std::optional<std::vector<std::string>>& requested,
                       const Px9Bundle& b, const MarkerVocabulary& vocabulary, std::shared_ptr<const FcsFile> file) {
  try {
    const Px9Encoder enc = build_px9_encoder(b);

    PreprocessedSample sample;
    const std::string sample_id = px9_sample_id(*file);
    {
      // The block limits the life of the compensated copy of the events to the preprocessing.
      // events refers either to that copy or to the file's own matrix, so it must not be used
      // outside.
      std::optional<EventMatrix> compensated = own_compensation(*file);
      const EventMatrix& events = compensated ? *compensated : file->events;
      sample =
          preprocess_px9_sample(sample_id, build_panel_channels(*file, vocabulary), events, compensated.has_value());
    }
    sample.decline_reasons =
        px9_decline_reasons(sample_id, file->path, sample.channels, sample.fluorescence_identity_count);
    // Refusals come before the encoder, so a declined file costs no model work. They also come
    // before the check for an empty file, so a file that meets both conditions gives the decline
    // text.
    if (!sample.decline_reasons.empty()) fail(decline_message(sample.decline_reasons));
    const std::size_t cells = file->events.rows();
    if (cells == 0) throw CoreError::model("this file has no events, so there is nothing for the model to read");

    const std::vector<const PanelChannel*> kept = resolve_duplicate_channels(sample.channels);
    const ModelTokens tokens = lookup_model_tokens(kept, b.manifest);
    if (tokens.refusal) fail(*tokens.refusal);
    // The key is used only to record the history entry at the end; the names that are evaluated
    // come from wanted.
    const std::vector<std::string> key = canonical_population_set(b, requested);
    std::vector<std::string> wanted;
    if (requested) {
      wanted = resolve_population_names(b, *requested);
    } else {
      for (const auto& [name, spec] : b.manifest.cascade) wanted.push_back(name);
    }
    PanelCoverage coverage = match_panel_coverage(b.manifest, wanted, tokens.read, tokens.no_embedding,
                                                  unreadable_channel_labels(sample.channels));
    std::vector<std::string> answerable;
    // Copied into strings so that the names do not depend on coverage, which is moved away further
    // down.
    for (std::string_view p : answerable_populations(coverage)) answerable.emplace_back(p);
    std::vector<std::string> heads_needed;
    // Only gates of answerable populations are requested from the encoder pass, and the cascades
    // below work from these outputs.
    for (const std::string& p : answerable) {
      for (std::string& g : cascade_gates(b, p)) heads_needed.push_back(std::move(g));
    }
    // One pass over the cells: the embeddings live a slab at a time.
    EncodedSample encoded;
    {
      const std::vector<float> x = px9_encoder_input(sample.values, sample.params(), kept, tokens.found);
      encoded = encode_and_score(b, enc, tokens.token_ids, x, heads_needed, px9_cell_stride(cells));
    }
    const OodCheck ood = check_out_of_distribution(b.manifest.ood, encoded.sampled, 1, enc.d_model);
    encoded.sampled = {};
    // coverage is given away here, so the report reads it back through competence.coverage.
    const CompetenceReport competence = assess_competence(b.manifest, std::move(coverage), ood);
    const bool abstain = competence.verdict == CompetenceVerdict::Abstain;

    CascadeCaches caches;
    caches.head_outputs = std::move(encoded.head_outputs);
    std::vector<CascadeEvaluation> evaluations;
    for (const std::string& p : answerable) evaluations.push_back(evaluate_cascade(b, p, {}, cells, caches));

    Px9Report report;
    report.sample_id = sample_id;
    report.n_cells = cells;
    report.verdict = competence_verdict_name(competence.verdict);
    report.headline = competence_headline(competence);
    report.reasons = competence.reasons;
    report.recommended_action = competence.recommended_action;
    report.novel_fraction = static_cast<double>(competence.ood.novel_fraction);
    report.distribution_status = distribution_status_name(competence.distribution_status);
    report.calibration_caveat = competence.calibration_caveat;
    report.markers_read = tokens.read;
    report.markers_unreadable = tokens.no_embedding;
    report.not_trained = competence.coverage.not_trained;
    for (const CascadeEvaluation& e : evaluations) {
      report.populations.push_back(Px9PopulationResult{e.population, e.label, e.percent_of_total, e.member_count,
                                                       e.threshold_chain, e.mean_probability, e.blocked_by});
    }
    report.model_provenance = px9_model_provenance(b.manifest);
    // On abstaining, the report still lists the populations with their numbers but has neither
    // suggested gates nor chain proposals.
    if (!abstain) report.suggested_gates = suggest_gates(b, sample, answerable, caches);
    caches = CascadeCaches{};

    std::vector<ChainPopulation> chain_pops;
    for (const CascadeEvaluation& e : evaluations) {
      // Names the population by its last gate, the name chain_for looks up, unlike the report
      // entries above, which use the population's own name. The masks are copied as bytes before
      // evaluations is cleared.
      chain_pops.push_back(ChainPopulation{e.last_gate, e.label, to_bytes(e.members), e.blocked_by, std::nullopt});
    }
    evaluations.clear();
    if (chain_gates_enabled() && !abstain) {
      ChainProposalsResult r =
          build_chain_proposals(sample, chain_pops, chain_gate_names(b.manifest), known_identity_set(vocabulary), {});
      if (r.error) fail(*r.error);
      // Proposals come in population order, one per population with a chain.
      std::size_t next = 0;
      // If the second of three populations has no chain, proposals 0 and 1 belong to the first and
      // the third, so next advances only on a population with a chain. The rules are copied before
      // the proposals are moved into the report.
      for (ChainPopulation& p : chain_pops) {
        if (chain_for(p.name) && next < r.proposals.size()) p.derived_rules = r.proposals[next++].derived_rule;
      }
      report.chain_proposals = std::move(r.proposals);
    }
    std::shared_ptr<const ChainRefitContext> context;
    // The context is kept after abstaining too. Its populations then carry no derived rules, so a
    // refit derives them itself. The sample and the populations are moved, and nothing below may
    // read them.
    if (chain_gates_enabled()) {
      auto ctx = std::make_shared<ChainRefitContext>();
      ctx->path = path;
      ctx->sample = std::move(sample);
      ctx->populations = std::move(chain_pops);
      context = std::move(ctx);
    }

    if (context) {
      // The lock lasts for this one assignment. A poisoned slot is passed over, because the
      // finished report is still worth returning.
      try {
        *chain_refit_slot().lock() = context;
      } catch (const PoisonError&) {
      }
    }
    // Read before the cache is locked, so that the lock covers nothing but the three assignments.
    // The lock ends with the try block, before the history entry is recorded.
    std::optional<FileIdentity> stamp = read_file_identity(path);
    try {
      auto c = px9_prediction_cache().lock();
      c->path = path;
      c->stamp = std::move(stamp);
      c->report = report;
    } catch (const PoisonError&) {
    }
    record_px9_prediction(path, key, report, context);
    return report;
  } catch (const CoreError& e) {
    // Turns model and core errors into the CommandError that callers expect, with their display
    // text.
    fail(e.display());
  }
}

}  // namespace

}  // namespace qv::ai
