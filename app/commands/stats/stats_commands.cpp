// Gate counts and statistics: one gate at a time, a whole gate tree at once,
// and the light counting commands behind the gate list.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/reply_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/mask_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/gate_stats.hpp"
#include "core/error.hpp"
#include "core/gating/evaluation.hpp"

namespace qv {

namespace {

// Counts the events inside gates and computes statistics of their parameters. Gates are turned
// into per-event masks, which are then counted, intersected or converted to row indices for the
// column statistics. The single-gate command works directly, while the batch command and the count
// under a parent build a key from their arguments and go through the reply cache. Those two also
// share gate masks, so a gate evaluated for one can serve the other. Percentages of a parent are
// left out when the parent holds no events.
std::uint64_t count_set(const EventMask& m) {
  std::uint64_t c = 0;
  // The comparison adds 0 or 1 whatever the byte holds, so {0, 1, 255} counts as 2.
  for (std::uint8_t b : m) c += b != 0;
  return c;
}

// Events in both masks: a gate's count inside its parent.
std::uint64_t count_both(const EventMask& a, const EventMask& b) {
  // Masks of unequal length are compared over their common part: {1, 0, 1} and {1, 1} give 1,
  // because the third event has no partner.
  const std::size_t n = std::min(a.size(), b.size());
  std::uint64_t c = 0;
  for (std::size_t i = 0; i < n; ++i)
    c += static_cast<std::uint64_t>(a[i] != 0) & static_cast<std::uint64_t>(b[i] != 0);
  return c;
}

Json number_or_null(std::optional<double> v) { return v ? Json(*v) : Json(nullptr); }

Json get_gate_statistics(Args& a) {
  auto path = a.req<std::string>("path");
  auto gate = a.req<GateSpec>("gate");
  auto parent = a.opt<GateSpec>("parentGate");
  auto indices = a.opt<std::vector<std::uint64_t>>("parameterIndices");
  auto spillover = spillover_from_args(a);

  // Both gates are checked against the file's parameters before any events are prepared.
  auto file = get_or_load_fcs_file(path);
  refuse_gate_on_computed_parameters(file->parameters, gate);
  if (parent) refuse_gate_on_computed_parameters(file->parameters, *parent);
  const std::uint64_t total = file->total_events;
  // Without a parameter list every parameter's statistics are read.
  const ColumnReads reads = indices ? population_reads(*indices, {&gate, parent ? &*parent : nullptr}) : ColumnReads{};
  const PopulationEvents ev = population_events(path, file, spillover, reads);
  const EventMatrix& events = ev.matrix();

  // Under a parent the gate is tested only inside it.
  NestedMasks m;
  if (parent)
    m = population_masks_within(*file, events, gate, *parent);
  else
    m.inner = population_mask_for_file(*file, events, gate);
  // The mask becomes a list of row numbers, so its length is the count and the column statistics
  // visit the selected rows alone.
  const std::vector<std::uint32_t> population = mask_indices({&m.inner});

  GateStatistics out;
  // Under a parent this is the count inside it. With 10000 events, 4000 in the parent and 1000 of
  // those in the gate, the result is 10% of the total and 25% of the parent.
  out.count = population.size();
  out.total_events = total;
  out.percent_of_total = percent_of(out.count, total);
  if (parent) {
    out.parent_count = count_set(m.parent);
    // An empty parent still reports its count of 0, but no percentage, since that would divide by
    // zero.
    if (*out.parent_count > 0) out.percent_of_parent = percent_of(out.count, *out.parent_count);
  }
  const std::size_t nparams = file->parameters.size();
  std::vector<std::uint64_t> all;
  if (!indices) {
    for (std::size_t k = 0; k < nparams; ++k) all.push_back(k);
    indices = std::move(all);
  }
  for (std::uint64_t k : *indices) {
    // An index beyond the parameters or the loaded columns is skipped without an error, so the
    // reply can hold fewer entries than were asked for; each entry carries its index k to make up
    // for that.
    if (k >= nparams || k >= events.cols()) continue;
    out.parameter_stats.push_back(
        {k, file->parameters[k].short_name, column_statistics_at(events.column(k), population)});
  }
  return gate_statistics_json(out);
}

// One gate of a batch. The ancestors are given by id and not as gates, and they are passed on in
// that form to the batch computation.
struct GateStatsRequest {
  std::string id;
  GateSpec gate;
  std::vector<std::string> ancestor_ids;
  // No value asks for every parameter, while an empty list asks for none.
  std::optional<std::vector<std::uint64_t>> parameter_indices;
};

}  // namespace

namespace json {
template <>
struct Reader<GateStatsRequest> {
  static GateStatsRequest read(const Json& v) {
    ObjectReader r(v, "struct GateStatsRequest", {"id", "gate", "ancestor_ids", "parameter_indices"});
    auto id = r.req<std::string>("id");
    auto gate = r.req<GateSpec>("gate");
    auto ancestors = r.req<std::vector<std::string>>("ancestor_ids");
    // The key must be there; null means every column.
    if (!r.find("parameter_indices")) missing_field("parameter_indices");
    auto indices = r.opt<std::vector<std::uint64_t>>("parameter_indices");
    return GateStatsRequest{std::move(id), std::move(gate), std::move(ancestors), std::move(indices)};
  }
};
}  // namespace json

namespace {

// The batch computed: its gates' columns of the (compensated) events, the label
// sets made for this file, then every request's count and statistics.
Json batch_statistics_reply(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                            const std::vector<GateStatsRequest>& requests,
                            const std::optional<SpilloverArgs>& spillover) {
  std::vector<std::string> names;
  for (const auto& p : file->parameters) names.push_back(p.short_name);
  // The gates' columns and the statistics' parameters; all of them as soon
  // as one request asks for every parameter.
  ColumnReads reads = std::vector<std::size_t>{};
  for (const auto& q : requests) {
    if (!q.parameter_indices) {
      // Resetting the optional means "read every column", which already covers the remaining
      // requests, so the loop can stop. This differs from the empty list it started with.
      reads.reset();
      break;
    }
    ColumnReads own = population_reads(*q.parameter_indices, {&q.gate});
    reads->insert(reads->end(), own->begin(), own->end());
  }
  const PopulationEvents ev = population_events(path, file, spillover, reads);
  const EventMatrix& events = ev.matrix();

  // Label gates see only the sets made for this file; the store is read once.
  std::vector<std::shared_ptr<const LabelSet>> held;
  LabelCodeMap labels;
  bool any_label_sets = false;
  try {
    std::vector<LabelSetEntry> entries = list_label_sets();
    any_label_sets = !entries.empty();
    if (any_label_sets) {
      // The fingerprint is worked out just when there are label sets to compare with it.
      const std::string fingerprint = file_fingerprint(*file);
      for (auto& e : entries) {
        if (e.source_file.fingerprint != fingerprint || !e.labels) continue;
        // The map holds a view into the label set's codes, not a copy.
        labels.emplace(e.id, std::span<const std::uint32_t>(e.labels->codes));
        // Keeps the label set alive after the local entries are gone; without it the view above
        // could dangle while the gates are evaluated. Moving the pointer does not move the codes,
        // so the view stays valid.
        held.push_back(std::move(e.labels));
      }
    }
  } catch (const std::exception&) {
    labels.clear();  // an unusable store means no label sets, not a failed batch
  }

  std::vector<BatchPopulation> pops;
  pops.reserve(requests.size());
  // The order must match the requests, because the computation hands back an index that selects
  // requests[i] for its gate.
  for (const auto& q : requests) pops.push_back({q.id, q.ancestor_ids, q.parameter_indices});

  std::vector<GateStatsResult> results;
  try {
    results = compute_batch_gate_statistics(events, names, pops, [&](std::size_t i) {
      // A gate that cannot be evaluated yields an empty mask with its error text, so one bad gate
      // does not abort the batch. A CoreError that leaves the computation fails the whole command.
      try {
        const GateSpec& gate = requests[i].gate;
        return MaskOutcome{
            *shared_gate_mask(path, file, spillover, gate, [&] { return evaluate_gate_spec(events, gate, labels); }),
            std::nullopt};
      } catch (const GateSpecError& e) {
        return MaskOutcome{{}, display_gate_spec_error(e)};
      }
    });
  } catch (const CoreError& e) {
    throw CommandError("Failed to compute statistics: " + e.display());
  }
  Json out = Json::object();
  Json list = Json::array();
  for (const auto& r : results) list.push_back(gate_stats_result_json(r));
  out["results"] = std::move(list);
  // Names of all the file's parameters in file order, whichever ones the requests chose.
  out["parameter_names"] = names;
  return out;
}

Json get_batch_gate_statistics(Args& a) {
  auto path = a.req<std::string>("path");
  auto requests = a.req<std::vector<GateStatsRequest>>("requests");
  auto spillover = spillover_from_args(a);

  auto file = get_or_load_fcs_file(path);
  // Whatever changes the reply has to enter this key, or a cached reply could be returned for a
  // different request. A new argument that affects the result must be added here too.
  ReplyKey key("get_batch_gate_statistics", path);
  key.spillover(spillover).number(requests.size());
  for (const auto& q : requests) {
    // The ancestor count goes in before the ids to mark where the list ends. Ancestor "x" with
    // null indices is written as 1, x, all, while ancestors "x" and "all" start with 2, x, all.
    key.text(q.id).gate(&q.gate).number(q.ancestor_ids.size());
    for (const auto& id : q.ancestor_ids) key.text(id);
    // Null indices are written as a word and an empty list as the number 0, because the two get
    // different replies.
    if (!q.parameter_indices) {
      key.text("all");
      continue;
    }
    key.number(q.parameter_indices->size());
    for (std::uint64_t k : *q.parameter_indices) key.number(k);
  }
  // The lambda refers to this function's locals, so it has to run before the command returns.
  return cached_reply(key, file, [&] { return batch_statistics_reply(path, file, requests, spillover); });
}

Json evaluate_gate(Args& a) {
  auto path = a.req<std::string>("path");
  auto gate = a.req<GateSpec>("gate");
  auto file = get_or_load_fcs_file(path);
  refuse_gate_on_computed_parameters(file->parameters, gate);
  const std::uint64_t total = file->total_events;
  // The gate is tested on the file's events as loaded; this command takes no spillover.
  EventMask g = population_mask_for_file(*file, file->events, gate);
  const std::uint64_t count = count_set(g);
  Json out = Json::object();
  out["count"] = count;
  out["total"] = total;
  out["percent"] = percent_of(count, total);
  return out;
}

Json evaluate_gate_with_parent(Args& a) {
  auto path = a.req<std::string>("path");
  auto gate = a.req<GateSpec>("gate");
  auto parent = a.opt<GateSpec>("parentGate");
  auto spillover = spillover_from_args(a);
  auto file = get_or_load_fcs_file(path);
  // These checks stand before the cache lookup, so they apply even when a reply is already cached.
  refuse_gate_on_computed_parameters(file->parameters, gate);
  if (parent) refuse_gate_on_computed_parameters(file->parameters, *parent);
  ReplyKey key("evaluate_gate_with_parent", path);
  // The parent slot is filled even without a parent, which keeps the positions of the key fixed.
  // Gate and parent are not interchangeable here.
  key.gate(&gate).gate(parent ? &*parent : nullptr).spillover(spillover);
  return cached_reply(key, file, [&] {
    const std::uint64_t total = file->total_events;
    const PopulationEvents ev =
        population_events(path, file, spillover, population_reads({}, {&gate, parent ? &*parent : nullptr}));

    std::uint64_t count = 0;
    std::optional<std::uint64_t> parent_count;
    std::optional<double> percent_of_parent;
    // Masks are shared with the batch statistics of the same redraw.
    auto mask_of = [&](const GateSpec& g) {
      return shared_gate_mask(path, file, spillover, g,
                              [&] { return population_mask_for_file(*file, ev.matrix(), g); });
    };
    // Two shareable gates are each evaluated over the whole file, so their masks can be reused
    // under other parents, and are intersected afterwards. If the parent holds 4 events and 3 of
    // them are in the gate, the count is 3 and the share 75%.
    if (parent && gate_mask_shareable(gate) && gate_mask_shareable(*parent)) {
      // The gate's errors come before its parent's, as below.
      const SharedMask inner = mask_of(gate), outer = mask_of(*parent);
      count = count_both(*inner, *outer);
      parent_count = count_set(*outer);
      if (*parent_count > 0) percent_of_parent = percent_of(count, *parent_count);
    } else if (parent) {
      // The gate is tested only inside its parent.
      const NestedMasks m = population_masks_within(*file, ev.matrix(), gate, *parent);
      // The inner mask is already limited to the parent, so a plain count is enough here.
      count = count_set(m.inner);
      parent_count = count_set(m.parent);
      if (*parent_count > 0) percent_of_parent = percent_of(count, *parent_count);
    } else {
      count = count_set(*mask_of(gate));
    }
    Json out = Json::object();
    out["count"] = count;
    out["total"] = total;
    out["percent"] = percent_of(count, total);
    // Null means no parent was given. An empty parent gives 0 here and null for percentOfParent.
    out["parentCount"] = parent_count ? Json(*parent_count) : Json(nullptr);
    out["percentOfParent"] = number_or_null(percent_of_parent);
    return out;
  });
}

const CommandRegistration reg_gate_stats{"get_gate_statistics", Completion::Task, get_gate_statistics};
const CommandRegistration reg_batch{"get_batch_gate_statistics", Completion::Task, get_batch_gate_statistics};
const CommandRegistration reg_eval{"evaluate_gate", Completion::Task, evaluate_gate};
const CommandRegistration reg_eval_parent{"evaluate_gate_with_parent", Completion::Task, evaluate_gate_with_parent};

}  // namespace
}  // namespace qv
