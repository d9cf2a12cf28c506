#include "core/analysis/gate_stats.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <unordered_map>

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

// Populations as bitmaps: bit i % 64 of word i / 64 is event i.
using EventBits = std::vector<std::uint64_t>;

EventBits mask_bits(const EventMask& m, std::size_t n) {
  EventBits bits((n + 63) / 64, 0);
  const std::size_t len = std::min(n, m.size());
  for (std::size_t w = 0; w * 64 < len; ++w) {
    const std::size_t base = w * 64, end = std::min(len, base + 64);
    std::uint64_t word = 0;
    for (std::size_t j = base; j < end; ++j) word |= static_cast<std::uint64_t>(m[j] != 0) << (j - base);
    bits[w] = word;
  }
  return bits;
}

bool has_bit(const EventBits& b, std::size_t i) { return (b[i / 64] >> (i % 64)) & 1u; }

// Calls f(i) for every set bit i of words [w0, w1), in increasing order.
template <class F>
void for_each_bit(const std::uint64_t* words, std::size_t w0, std::size_t w1, F&& f) {
  for (std::size_t w = w0; w < w1; ++w) {
    for (std::uint64_t word = words[w]; word; word &= word - 1)
      f(w * 64 + static_cast<std::size_t>(__builtin_ctzll(word)));
  }
}

// Populations up to this size keep their values and select by comparison;
// larger ones select through the column's global order (same results: the
// selection of larger lists is by the total order of the value's bits).
constexpr std::size_t kSmallPopulation = 16384;
constexpr std::size_t kBucketSize = 1024;  // finite values per order bucket, about

// The finite values of one column cut into order buckets: every value of a
// bucket precedes every value of the next (by the total order of the value's
// bits), and each bucket holds about kBucketSize values. The buckets come
// from a sort by the top 32 bits of the order key; a bucket never splits
// values that share those bits, so within a bucket the order is settled by
// selection on the few values a population has there.
struct ColumnOrder {
  std::vector<std::uint32_t> events;  // grouped by bucket, buckets ascending
  std::vector<std::uint32_t> starts;  // bucket b: events[starts[b], starts[b + 1])
  std::vector<std::uint32_t> bucket;  // of each event with a finite value
};

ColumnOrder column_order(std::span<const double> col) {
  const std::size_t n = col.size();
  std::vector<std::uint64_t> items, spare;  // top 32 key bits, then the event
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(col[i])) continue;
    items.push_back((order_key(col[i]) & 0xFFFFFFFF00000000ull) | i);
  }
  const std::size_t m = items.size();
  spare.resize(m);
  // Least significant digit first over bits 32-63, 11 bits at a time (few
  // enough buckets for the scatter to stay in cache); a digit that all
  // items share needs no pass.
  constexpr int kDigitBits = 11, kDigits = 3;
  constexpr std::size_t kRadix = std::size_t{1} << kDigitBits;
  std::vector<std::uint32_t> count(kDigits * kRadix, 0);
  for (std::uint64_t k : items)
    for (int d = 0; d < kDigits; ++d) ++count[d * kRadix + ((k >> (32 + d * kDigitBits)) & (kRadix - 1))];
  for (int d = 0; d < kDigits; ++d) {
    std::uint32_t* c = count.data() + d * kRadix;
    if (std::find(c, c + kRadix, static_cast<std::uint32_t>(m)) != c + kRadix) continue;
    std::uint32_t start = 0;
    for (std::size_t v = 0; v < kRadix; ++v) {
      const std::uint32_t here = c[v];
      c[v] = start;
      start += here;
    }
    const int shift = 32 + d * kDigitBits;
    for (std::uint64_t k : items) spare[c[(k >> shift) & (kRadix - 1)]++] = k;
    items.swap(spare);
  }
  std::vector<std::uint64_t>().swap(spare);
  ColumnOrder o;
  o.events.resize(m);
  o.bucket.assign(n, 0);
  o.starts.push_back(0);
  std::uint32_t b = 0;
  for (std::size_t r = 0; r < m; ++r) {
    if (r - o.starts.back() >= kBucketSize && (items[r] >> 32) != (items[r - 1] >> 32)) {
      o.starts.push_back(static_cast<std::uint32_t>(r));
      ++b;
    }
    const auto e = static_cast<std::uint32_t>(items[r]);
    o.events[r] = e;
    o.bucket[e] = b;
  }
  o.starts.push_back(static_cast<std::uint32_t>(m));
  return o;
}

// Running sums of one (population, column) pair, taken in event order.
struct ColumnSums {
  std::size_t request = 0, slot = 0;
  const std::uint64_t* bits = nullptr;
  bool large = false;
  std::uint64_t n = 0, positive = 0;
  double sum = 0.0, sum_log = 0.0, dev = 0.0, lo = 0.0, hi = 0.0;
  std::vector<double> values;          // small populations: the finite values
  std::vector<std::uint32_t> buckets;  // large ones: finite values per order bucket
};

constexpr std::size_t kBlockWords = 64;  // 4,096 events per block

// The first pass over one column for several populations, block by block so
// the column is read once for all of them: counts, sums, extremes, and the
// values or order buckets for the order statistics.
template <bool kLogs>
void first_pass(std::span<const double> col, const double* logs, const std::uint32_t* bucket,
                std::span<ColumnSums> group) {
  const std::size_t words = (col.size() + 63) / 64;
  for (std::size_t w0 = 0; w0 < words; w0 += kBlockWords) {
    const std::size_t w1 = std::min(words, w0 + kBlockWords);
    for (ColumnSums& c : group) {
      std::uint64_t n = c.n, positive = c.positive;
      double sum = c.sum, sum_log = c.sum_log, lo = c.lo, hi = c.hi;
      std::uint32_t* hist = c.large ? c.buckets.data() : nullptr;
      for_each_bit(c.bits, w0, w1, [&](std::size_t i) {
        const double x = col[i];
        if (!std::isfinite(x)) return;
        if (n == 0) lo = hi = x;
        ++n;
        sum += x;
        if constexpr (kLogs) {
          // The table holds +0 for values that are not positive; adding +0
          // leaves the sum as it is.
          sum_log += logs[i];
          positive += x > 0.0;
        } else if (x > 0.0) {
          sum_log += std::log(x);
          ++positive;
        }
        if (x < lo) lo = x;
        if (x > hi) hi = x;
        if (hist)
          ++hist[bucket[i]];
        else
          c.values.push_back(x);
      });
      c.n = n;
      c.positive = positive;
      c.sum = sum;
      c.sum_log = sum_log;
      c.lo = lo;
      c.hi = hi;
    }
  }
}

// The second pass: squared deviations from each population's mean, in order.
void deviation_pass(std::span<const double> col, std::span<ColumnSums> group) {
  const std::size_t words = (col.size() + 63) / 64;
  for (std::size_t w0 = 0; w0 < words; w0 += kBlockWords) {
    const std::size_t w1 = std::min(words, w0 + kBlockWords);
    for (ColumnSums& c : group) {
      if (c.n < 2) continue;
      const double mean = c.sum / static_cast<double>(c.n);
      double dev = c.dev;
      for_each_bit(c.bits, w0, w1, [&](std::size_t i) {
        const double x = col[i];
        if (!std::isfinite(x)) return;
        const double d = x - mean;
        dev += d * d;
      });
      c.dev = dev;
    }
  }
}

// The ks-th smallest finite values of a large population: its counts per
// order bucket locate each one, a selection among its values in that bucket
// finishes it.
void select_by_buckets(std::span<const double> col, const ColumnOrder& order, const EventBits& bits,
                       const ColumnSums& c, const std::size_t* ks, std::size_t nk, double* out) {
  std::size_t below = 0, b = 0;
  std::vector<double> here;
  std::size_t here_bucket = ~std::size_t{0};
  for (std::size_t q = 0; q < nk; ++q) {
    while (below + c.buckets[b] <= ks[q]) below += c.buckets[b++];
    if (b != here_bucket) {
      here.clear();
      for (std::size_t r = order.starts[b]; r < order.starts[b + 1]; ++r) {
        const std::uint32_t e = order.events[r];
        if (has_bit(bits, e)) here.push_back(col[e]);
      }
      here_bucket = b;
    }
    auto nth = here.begin() + static_cast<std::ptrdiff_t>(ks[q] - below);
    std::nth_element(here.begin(), nth, here.end(), [](double x, double y) { return order_key(x) < order_key(y); });
    out[q] = *nth;
  }
}

SummaryStatistics finish_statistics(std::span<const double> col, const ColumnOrder* order, const EventBits& bits,
                                    std::size_t words, ColumnSums& c) {
  const std::size_t n = c.n;
  if (n == 0) return empty_summary_statistics();
  SummaryStatistics s;
  s.count = n;
  s.mean = c.sum / static_cast<double>(n);
  s.std_dev = n == 1 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(c.dev / static_cast<double>(n - 1));
  s.cv = s.mean != 0.0 ? std::fabs(s.std_dev / s.mean) * 100.0 : std::numeric_limits<double>::quiet_NaN();
  s.min = c.lo;
  s.max = c.hi;
  s.geometric_mean_n = c.positive;
  if (c.positive > 0) s.geometric_mean = std::exp(c.sum_log / static_cast<double>(c.positive));
  if (c.large && n <= kSmallPopulation) {
    // Mostly non-finite: few enough values to select among directly.
    c.values.reserve(n);
    for_each_bit(c.bits, 0, words, [&](std::size_t i) {
      if (std::isfinite(col[i])) c.values.push_back(col[i]);
    });
    c.large = false;
  }
  if (!c.large) {
    summary_order_fields(c.values, s);
  } else {
    summary_order_fields_by(n, s, [&](const std::size_t* ks, std::size_t nk, double* out) {
      select_by_buckets(col, *order, bits, c, ks, nk, out);
    });
  }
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

  // First pass: one evaluation per gate, kept as a bitmap. The gates are
  // independent, so they are evaluated side by side once the ids are known
  // to be unique.
  std::unordered_map<std::string, std::size_t> slot;
  for (std::size_t i = 0; i < requests.size(); ++i)
    if (!slot.emplace(requests[i].id, i).second) throw CoreError::gating("Duplicate gate id: " + requests[i].id);
  const std::size_t words = (n_events + 63) / 64;
  std::vector<EventBits> own(requests.size());
  std::vector<std::optional<std::string>> errors(requests.size());
  for_each_task(requests.size(), [&](std::size_t i) {
    MaskOutcome out = evaluate(i);
    if (out.error) {
      errors[i] = std::move(out.error);
      own[i].assign(words, 0);
    } else {
      own[i] = mask_bits(out.mask, n_events);
    }
  });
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

  // Populations: the gate's own events within all of its ancestors'.
  std::vector<EventBits> populations(requests.size());
  for_each_task(requests.size(), [&](std::size_t i) {
    GateStatsResult& r = results[i];
    r.gate_id = requests[i].id;
    r.total_events = n_events;
    EventBits& pop = populations[i];
    if (!ancestors[i].empty()) {
      pop.assign(words, 0);
      std::uint64_t parent = 0, count = 0;
      for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t in = ~std::uint64_t{0};
        for (std::size_t a : ancestors[i]) in &= own[a][w];
        parent += static_cast<std::uint64_t>(__builtin_popcountll(in));
        pop[w] = in & own[i][w];
        count += static_cast<std::uint64_t>(__builtin_popcountll(pop[w]));
      }
      r.count = count;
      r.parent_count = parent;
      if (parent > 0) r.percent_of_parent = percent_of(count, parent);
    } else {
      pop = own[i];
      for (std::uint64_t w : pop) r.count += static_cast<std::uint64_t>(__builtin_popcountll(w));
    }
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
  own.clear();

  // Parameters, gathered by column so that each column is swept once for
  // the many populations that describe it.
  std::vector<std::vector<ColumnSums>> by_column(n_cols);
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
      ColumnSums c;
      c.request = i;
      c.slot = results[i].parameter_stats.size();
      c.bits = populations[i].data();
      c.large = results[i].count > kSmallPopulation;
      by_column[k].push_back(std::move(c));
      results[i].parameter_stats.push_back({k, parameter_name(names, k), {}});
    }
  }
  // Per column: the logarithms when many populations need them (each
  // event's logarithm taken once; the sums still run over each population
  // in event order), and the global order when a large population needs it.
  std::vector<std::vector<double>> logs(n_cols);
  std::vector<ColumnOrder> orders(n_cols);
  std::vector<char> want_logs(n_cols, 0), want_order(n_cols, 0);
  for (std::size_t k = 0; k < n_cols; ++k) {
    std::uint64_t demand = 0;
    for (const auto& c : by_column[k]) {
      demand += results[c.request].count;
      if (c.large) want_order[k] = 1;
    }
    want_logs[k] = demand > 2 * n_events;
  }
  for_each_task(2 * n_cols, [&](std::size_t t) {
    const std::size_t k = t / 2;
    // A column no population describes is not touched (it may not even have
    // been computed, as in a compensated matrix of the columns read).
    if (!(t % 2 == 0 ? want_order[k] : want_logs[k])) return;
    std::span<const double> col = events.column(k);
    if (t % 2 == 0 && want_order[k]) orders[k] = column_order(col);
    if (t % 2 == 1 && want_logs[k]) {
      logs[k].resize(n_events);
      parallel_for(n_events, 65536, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) logs[k][i] = col[i] > 0.0 ? std::log(col[i]) : 0.0;
      });
    }
  });

  // Work units: a few populations of one column each.
  struct Unit {
    std::size_t column, begin, end;
  };
  constexpr std::size_t kPerUnit = 8;
  std::vector<Unit> units;
  for (std::size_t k = 0; k < n_cols; ++k)
    for (std::size_t b = 0; b < by_column[k].size(); b += kPerUnit)
      units.push_back({k, b, std::min(by_column[k].size(), b + kPerUnit)});
  // Largest first, so the last units to finish are small ones.
  auto work = [&](const Unit& u) {
    std::uint64_t w = 0;
    for (std::size_t e = u.begin; e < u.end; ++e) w += results[by_column[u.column][e].request].count;
    return w;
  };
  std::stable_sort(units.begin(), units.end(), [&](const Unit& a, const Unit& b) { return work(a) > work(b); });
  for_each_task(units.size(), [&](std::size_t u) {
    const Unit& unit = units[u];
    std::span<ColumnSums> group(by_column[unit.column].data() + unit.begin, unit.end - unit.begin);
    std::span<const double> col = events.column(unit.column);
    const ColumnOrder& order = orders[unit.column];
    for (ColumnSums& c : group) {
      if (c.large)
        c.buckets.assign(order.starts.size() - 1, 0);
      else
        c.values.reserve(results[c.request].count);
    }
    const std::uint32_t* bucket = order.bucket.empty() ? nullptr : order.bucket.data();
    if (logs[unit.column].empty())
      first_pass<false>(col, nullptr, bucket, group);
    else
      first_pass<true>(col, logs[unit.column].data(), bucket, group);
    deviation_pass(col, group);
    for (ColumnSums& c : group) {
      results[c.request].parameter_stats[c.slot].stats =
          finish_statistics(col, &order, populations[c.request], words, c);
      std::vector<double>().swap(c.values);
      std::vector<std::uint32_t>().swap(c.buckets);
    }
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
