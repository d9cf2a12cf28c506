#include "core/analysis/gate_stats.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "core/error.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

Json num(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
Json opt_num(const std::optional<double>& v) { return v ? num(*v) : Json(nullptr); }
Json opt_count(const std::optional<std::uint64_t>& v) { return v ? Json(*v) : Json(nullptr); }

Json parameter_list_json(const std::vector<ParameterStatistics>& list) {
  Json a = Json::array();
  for (const auto& p : list) a.push_back(parameter_statistics_json(p));
  return a;
}

// Runs `task(i)` for i in [0, n) on the helper threads, handing out one
// index at a time (the tasks differ widely in size).
void for_each_task(std::size_t n, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  std::size_t workers = std::min(n, parallel_threads());
  parallel_for(workers, 1, [&](std::size_t, std::size_t) {
    for (std::size_t i = next.fetch_add(1); i < n; i = next.fetch_add(1)) task(i);
  });
}

std::string parameter_name(const std::vector<std::string>& names, std::size_t k) {
  return k < names.size() ? names[k] : "P" + std::to_string(k + 1);
}

// compute_population_statistics over column[i] for the indices, with the
// passes over the values fused; `logs` (optional) holds log(column[i]) for
// positive values.
SummaryStatistics describe_population(std::span<const double> col, const double* logs,
                                      const std::vector<std::uint32_t>& pop) {
  // Left uninitialised: every kept entry is written before it is read.
  std::unique_ptr<double[]> f(new double[pop.size()]);
  // Large populations count their values for the selection while gathering.
  const bool histogram = pop.size() > 16384;
  std::vector<std::uint32_t> hist(histogram ? 65536 : 0, 0);
  double sum = 0.0, sum_log = 0.0;
  std::uint64_t positive = 0;
  std::size_t kept = 0;
  // One loop per case, so the hot loop carries no tests of its own options.
  auto gather = [&](auto with_logs, auto with_histogram) {
    for (std::uint32_t i : pop) {
      double x = col[i];
      if (!std::isfinite(x)) continue;
      f[kept++] = x;
      sum += x;
      if constexpr (decltype(with_logs)::value) {
        // The table holds +0 for values that are not positive; adding +0
        // leaves the sum as it is.
        sum_log += logs[i];
        positive += x > 0.0;
      } else if (x > 0.0) {
        sum_log += std::log(x);
        ++positive;
      }
      if constexpr (decltype(with_histogram)::value) ++hist[order_bucket(x)];
    }
  };
  if (logs && histogram) gather(std::true_type{}, std::true_type{});
  else if (logs) gather(std::true_type{}, std::false_type{});
  else if (histogram) gather(std::false_type{}, std::true_type{});
  else gather(std::false_type{}, std::false_type{});
  const std::size_t n = kept;
  if (n == 0) return empty_summary_statistics();
  std::span<double> values(f.get(), n);
  SummaryStatistics s;
  s.count = n;
  s.mean = sum / static_cast<double>(n);
  double dev = 0.0, lo = f[0], hi = f[0];
  for (double x : values) {
    double d = x - s.mean;
    dev += d * d;
    if (x < lo) lo = x;
    if (x > hi) hi = x;
  }
  s.std_dev = n == 1 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(dev / static_cast<double>(n - 1));
  s.cv = s.mean != 0.0 ? std::fabs(s.std_dev / s.mean) * 100.0 : std::numeric_limits<double>::quiet_NaN();
  s.min = lo;
  s.max = hi;
  s.geometric_mean_n = positive;
  if (positive > 0) s.geometric_mean = std::exp(sum_log / static_cast<double>(positive));
  summary_order_fields(values, s, histogram ? hist.data() : nullptr);
  return s;
}

}  // namespace

double percent_of(std::uint64_t count, std::uint64_t total) {
  return total > 0 ? static_cast<double>(count) / static_cast<double>(total) * 100.0 : 0.0;
}

Json parameter_statistics_json(const ParameterStatistics& p) {
  Json o = Json::object();
  o["param_index"] = p.param_index;
  o["param_name"] = p.param_name;
  append_summary_json(o, p.stats);
  return o;
}

Json gate_statistics_json(const GateStatistics& g) {
  Json o = Json::object();
  o["gate_id"] = g.gate_id;
  o["gate_name"] = g.gate_name;
  o["count"] = g.count;
  o["total_events"] = g.total_events;
  o["percent_of_total"] = num(g.percent_of_total);
  o["parent_count"] = opt_count(g.parent_count);
  o["percent_of_parent"] = opt_num(g.percent_of_parent);
  o["parameter_stats"] = parameter_list_json(g.parameter_stats);
  return o;
}

Json gate_stats_result_json(const GateStatsResult& r) {
  Json o = Json::object();
  o["gate_id"] = r.gate_id;
  o["count"] = r.count;
  o["total_events"] = r.total_events;
  o["percent_of_total"] = num(r.percent_of_total);
  o["parent_count"] = opt_count(r.parent_count);
  o["percent_of_parent"] = opt_num(r.percent_of_parent);
  o["parameter_stats"] = parameter_list_json(r.parameter_stats);
  if (r.error) o["error"] = *r.error;
  return o;
}

std::vector<std::uint32_t> mask_indices(const std::vector<const EventMask*>& masks) {
  std::vector<std::uint32_t> out;
  if (masks.empty()) return out;
  std::size_t n = masks[0]->size();
  for (const auto* m : masks) n = std::min(n, m->size());
  std::size_t count = 0;
  if (masks.size() == 1) {
    const std::uint8_t* a = masks[0]->data();
    for (std::size_t i = 0; i < n; ++i) count += a[i] != 0;
    out.reserve(count);
    for (std::size_t i = 0; i < n; ++i)
      if (a[i]) out.push_back(static_cast<std::uint32_t>(i));
    return out;
  }
  for (std::size_t i = 0; i < n; ++i) {
    bool in = true;
    for (const auto* m : masks) in = in && (*m)[i];
    if (in) out.push_back(static_cast<std::uint32_t>(i));
  }
  return out;
}

SummaryStatistics column_statistics_at(std::span<const double> column, const std::vector<std::uint32_t>& indices) {
  std::vector<double> values;
  values.reserve(indices.size());
  for (std::uint32_t i : indices) values.push_back(column[i]);
  return compute_summary_statistics(values);
}

std::vector<GateStatsResult> compute_batch_gate_statistics(const EventMatrix& events,
                                                           const std::vector<std::string>& names,
                                                           const std::vector<BatchPopulation>& requests,
                                                           const std::function<MaskOutcome(std::size_t)>& evaluate) {
  const std::size_t n_events = events.rows();
  const std::size_t n_cols = events.cols();

  // First pass: one evaluation per gate.
  std::unordered_map<std::string, std::size_t> slot;
  std::vector<EventMask> masks(requests.size());
  std::vector<std::optional<std::string>> errors(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!slot.emplace(requests[i].id, i).second) throw CoreError::gating("Duplicate gate id: " + requests[i].id);
    MaskOutcome out = evaluate(i);
    if (out.error) {
      errors[i] = std::move(out.error);
      masks[i].assign(n_events, 0);
    } else {
      masks[i] = std::move(out.mask);
    }
  }
  // Every ancestor must be in the batch; the first missing one, in request
  // order, fails the call.
  std::vector<std::vector<std::size_t>> ancestors(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    for (const auto& a : requests[i].ancestor_ids) {
      auto it = slot.find(a);
      if (it == slot.end()) {
        throw CoreError::gate_not_found("ancestor '" + a + "' of gate '" + requests[i].id +
                                        "' was not included in the request set");
      }
      ancestors[i].push_back(it->second);
    }
  }

  std::vector<GateStatsResult> results(requests.size());
  std::vector<std::vector<std::uint32_t>> populations(requests.size());

  // Populations: the gate's own events within all of its ancestors'.
  for_each_task(requests.size(), [&](std::size_t i) {
    GateStatsResult& r = results[i];
    r.gate_id = requests[i].id;
    r.total_events = n_events;
    std::vector<const EventMask*> all{&masks[i]};
    if (!ancestors[i].empty()) {
      std::vector<const EventMask*> anc;
      for (std::size_t a : ancestors[i]) anc.push_back(&masks[a]);
      // The parent population, counted over the shortest ancestor mask.
      std::size_t len = n_events;
      for (const auto* m : anc) len = std::min(len, m->size());
      std::uint64_t parent = 0;
      std::vector<std::uint32_t> pop;
      const EventMask& own = masks[i];
      for (std::size_t e = 0; e < len; ++e) {
        bool in = true;
        for (const auto* m : anc) in = in && (*m)[e];
        if (in) {
          ++parent;
          if (e < own.size() && own[e]) pop.push_back(static_cast<std::uint32_t>(e));
        }
      }
      populations[i] = std::move(pop);
      r.parent_count = parent;
      if (parent > 0) r.percent_of_parent = percent_of(populations[i].size(), parent);
    } else {
      populations[i] = mask_indices(all);
    }
    r.count = populations[i].size();
    r.percent_of_total = percent_of(r.count, n_events);

    if (errors[i]) {
      r.error = errors[i];
    } else {
      for (std::size_t a = 0; a < ancestors[i].size(); ++a) {
        const auto& text = errors[ancestors[i][a]];
        if (text) {
          r.error = "its parent population '" + requests[i].ancestor_ids[a] + "' could not be counted: " + *text;
          break;
        }
      }
    }
  });

  // Parameters: one task per (population, column), largest first.
  struct Task {
    std::size_t request, slot, column;
  };
  std::vector<Task> tasks;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    std::vector<std::uint64_t> all;
    const std::vector<std::uint64_t>* idx = nullptr;
    if (requests[i].parameter_indices) {
      idx = &*requests[i].parameter_indices;
    } else {
      all.resize(n_cols);
      for (std::size_t k = 0; k < n_cols; ++k) all[k] = k;
      idx = &all;
    }
    for (std::uint64_t k : *idx) {
      if (k >= n_cols) continue;
      tasks.push_back({i, results[i].parameter_stats.size(), static_cast<std::size_t>(k)});
      results[i].parameter_stats.push_back({k, parameter_name(names, k), {}});
    }
  }
  std::vector<std::size_t> order(tasks.size());
  for (std::size_t t = 0; t < order.size(); ++t) order[t] = t;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return populations[tasks[a].request].size() > populations[tasks[b].request].size();
  });
  // Logarithms for the geometric means: a column described for many
  // populations takes each event's logarithm once. The sums still run over
  // each population in event order, so the results are unchanged.
  std::vector<std::size_t> demand(n_cols, 0);
  for (const auto& t : tasks) demand[t.column] += populations[t.request].size();
  std::vector<std::vector<double>> logs(n_cols);
  for (std::size_t k = 0; k < n_cols; ++k) {
    if (demand[k] <= 2 * n_events) continue;
    std::span<const double> col = events.column(k);
    logs[k].resize(n_events);
    parallel_for(n_events, 65536, [&](std::size_t b, std::size_t e) {
      for (std::size_t i = b; i < e; ++i) logs[k][i] = col[i] > 0.0 ? std::log(col[i]) : 0.0;
    });
  }
  for_each_task(order.size(), [&](std::size_t o) {
    const Task& t = tasks[order[o]];
    results[t.request].parameter_stats[t.slot].stats =
        describe_population(events.column(t.column), logs[t.column].empty() ? nullptr : logs[t.column].data(),
                            populations[t.request]);
  });
  return results;
}

namespace json {

namespace {

// A number that must be present; null (written for a non-finite value) reads
// back as NaN.
double nullable_number(const ObjectReader& r, std::string_view key) {
  const Json* f = r.find(key);
  if (!f) missing_field(key);
  if (f->is_null()) return std::numeric_limits<double>::quiet_NaN();
  return Reader<double>::read(*f);
}

}  // namespace

ParameterStatistics Reader<ParameterStatistics>::read(const Json& v) {
  ObjectReader r(v, "struct ParameterStatistics",
                 {"param_index", "param_name", "count", "mean", "median", "geometric_mean", "geometric_mean_n",
                  "std_dev", "cv", "robust_cv", "min", "max"});
  ParameterStatistics p;
  p.param_index = r.req<std::uint64_t>("param_index");
  p.param_name = r.req<std::string>("param_name");
  p.stats.count = r.req<std::uint64_t>("count");
  p.stats.mean = nullable_number(r, "mean");
  p.stats.median = nullable_number(r, "median");
  p.stats.geometric_mean = r.opt<double>("geometric_mean");
  p.stats.geometric_mean_n = r.req<std::uint64_t>("geometric_mean_n");
  p.stats.std_dev = nullable_number(r, "std_dev");
  p.stats.cv = nullable_number(r, "cv");
  p.stats.robust_cv = r.opt<double>("robust_cv");
  p.stats.min = nullable_number(r, "min");
  p.stats.max = nullable_number(r, "max");
  return p;
}

GateStatistics Reader<GateStatistics>::read(const Json& v) {
  ObjectReader r(v, "struct GateStatistics",
                 {"gate_id", "gate_name", "count", "total_events", "percent_of_total", "parent_count",
                  "percent_of_parent", "parameter_stats"});
  GateStatistics g;
  g.gate_id = r.req<std::string>("gate_id");
  g.gate_name = r.req<std::string>("gate_name");
  g.count = r.req<std::uint64_t>("count");
  g.total_events = r.req<std::uint64_t>("total_events");
  g.percent_of_total = nullable_number(r, "percent_of_total");
  g.parent_count = r.opt<std::uint64_t>("parent_count");
  g.percent_of_parent = r.opt<double>("percent_of_parent");
  g.parameter_stats = r.req<std::vector<ParameterStatistics>>("parameter_stats");
  return g;
}

}  // namespace json
}  // namespace qv
