/*
 * Rebuilds a population's members as a chain of one-marker cuts, and describes in which markers
 * the members differ from the whole file. Static tables supply the chains; step_percentiles lines
 * the overrides up with the marker steps a panel carries, and walk_chain takes them by position,
 * so both need the same chain and identities. Each threshold comes from the members still
 * surviving but is applied to all surviving cells, and chain_survivors can replay the recorded
 * cuts without the members. derive_rules works apart from the chains, comparing member quantiles
 * with whole-column ones, and rule_warnings checks its results against a table. A further check
 * compares the tables with the gate and identity names.
 */
#include "core/model/gate_chain.hpp"

#include <algorithm>
#include <cmath>

#include "core/json.hpp"
#include "core/model/preprocess.hpp"
#include "core/parallel.hpp"

namespace qv {

namespace {

constexpr ChainDirection H = ChainDirection::High;
constexpr ChainDirection L = ChainDirection::Low;
constexpr ChainDirection V = ChainDirection::Live;
constexpr ChainDirection S = ChainDirection::Scatter;

}  // namespace

// These words are data as well as display text: they form the override keys, and chain_survivors
// recognises a low cut by comparing with "low". Changing one breaks stored keys or replayed cuts.
const char* chain_direction_word(ChainDirection d) {
  switch (d) {
    case ChainDirection::High: return "high";
    case ChainDirection::Low: return "low";
    case ChainDirection::Live: return "live";
    case ChainDirection::Scatter: return "scatter";
  }
  return "high";
}

// The capitalised form appears in the step keys chain_table_report prints, such as "CD3:High".
// Overrides use the lower-case word, so the two are not interchangeable.
const char* chain_direction_name(ChainDirection d) {
  switch (d) {
    case ChainDirection::High: return "High";
    case ChainDirection::Low: return "Low";
    case ChainDirection::Live: return "Live";
    case ChainDirection::Scatter: return "Scatter";
  }
  return "High";
}

// The order of steps matters, because each threshold is taken from the members left by the cuts
// before it. The last value tells whether a missing marker is reported as required or optional:
// bcell can do without CD19 but lists CD20 as required. The table lives as long as the process, so
// pointers into it stay valid.
const std::vector<ChainEntry>& chain_table() {
  static const std::vector<ChainEntry> t = {
      {"lymphocytes", {{kScatterStep, S, true}}},
      {"intact", {{kScatterStep, S, true}}},
      {"live", {{kScatterStep, S, true}, {"VIABILITY", V, true}}},
      {"cd3", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD3", H, true}}},
      {"cd4", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD3", H, true}, {"CD4", H, true}}},
      {"cd8", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD3", H, true}, {"CD8", H, true}}},
      {"bcell", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD19", H, false}, {"CD20", H, true}}},
      {"nk", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD3", L, true}, {"CD56", H, true}}},
      {"nkt", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD3", H, true}, {"CD56", H, true}}},
      {"monocyte", {{kScatterStep, S, true}, {kSingletsStep, S, false}, {"CD14", H, true}, {"CD16", H, false}}},
  };
  return t;
}

const std::vector<ScatterStepPairs>& scatter_step_table() {
  static const std::vector<ScatterStepPairs> t = {
      {kScatterStep, {{"FSC-A", "SSC-A"}}},
      {kSingletsStep, {{"FSC-A", "FSC-H"}, {"FSC-H", "FSC-W"}}},
  };
  return t;
}

// lymphocytes, intact and live have both lists empty: they are known here but cannot raise a
// warning.
const std::vector<RuleContradiction>& rule_contradiction_table() {
  static const std::vector<RuleContradiction> t = {
      {"bcell", {"CD3", "CD14", "CD56"}, {}},
      {"nk", {"CD3", "CD19", "CD20", "CD14"}, {}},
      {"nkt", {"CD19", "CD20", "CD14", "CD15", "CD66b"}, {}},
      {"monocyte", {"CD3", "CD19", "CD20"}, {}},
      {"cd3", {"CD19", "CD20", "CD14"}, {}},
      {"cd4", {"CD8", "CD19", "CD20", "CD14"}, {}},
      {"cd8", {"CD4", "CD19", "CD20", "CD14"}, {}},
      {"lymphocytes", {}, {}},
      {"intact", {}, {}},
      {"live", {}, {}},
  };
  return t;
}

// Null means the population has no chain, which differs from a chain whose markers the panel
// lacks. The pointer leads into the static table and must not be freed.
const std::vector<ChainStepSpec>* chain_for(std::string_view population) {
  for (const ChainEntry& e : chain_table()) {
    if (e.key == population) return &e.steps;
  }
  return nullptr;
}

std::span<const std::pair<std::string_view, std::string_view>> scatter_pairs_for(std::string_view step) {
  for (const ScatterStepPairs& s : scatter_step_table()) {
    if (s.step == step) return s.pairs;
  }
  return {};
}

std::string step_label(std::string_view name) {
  if (name == kScatterStep) return "Scatter";
  if (name == kSingletsStep) return "Singlets";
  return std::string(name);
}

std::string chain_step_key(std::string_view name, ChainDirection d) {
  return std::string(name) + ":" + chain_direction_word(d);
}

namespace {

// Either the direction or one of the two reserved names is enough. Such steps are left out of the
// marker walk and take no percentile slot.
bool is_scatter_step(const ChainStepSpec& s) {
  return s.direction == ChainDirection::Scatter || s.name == kScatterStep || s.name == kSingletsStep;
}

// The first match wins, so when two columns carry the same identity the cuts use the leftmost.
std::optional<std::size_t> column_of(const std::vector<std::string>& identities, std::string_view name) {
  for (std::size_t j = 0; j < identities.size(); ++j) {
    if (identities[j] == name) return j;
  }
  return std::nullopt;
}

// The marker steps a panel carries, with their step keys, in chain order.
std::vector<const ChainStepSpec*> present_steps(const std::vector<ChainStepSpec>& chain,
                                                const std::vector<std::string>& identities) {
  // A step's position in this list is also its index into the percentile list. The pointers refer
  // to the caller's chain, which has to outlive them.
  std::vector<const ChainStepSpec*> out;
  for (const ChainStepSpec& s : chain) {
    if (is_scatter_step(s)) continue;
    if (column_of(identities, s.name)) out.push_back(&s);
  }
  return out;
}

}  // namespace

std::vector<std::string> chain_markers_present(const std::vector<ChainStepSpec>& chain,
                                               const std::vector<std::string>& identities) {
  std::vector<std::string> out;
  for (const ChainStepSpec* s : present_steps(chain, identities)) out.emplace_back(s->name);
  return out;
}

// Holds one entry per marker step present, not per step of the chain. For nk on a panel without
// CD3 the list has a single entry, the one for CD56, read from the override "CD56:high" or else
// the default.
std::vector<double> step_percentiles(const std::vector<ChainStepSpec>& chain,
                                     const std::vector<std::string>& identities, const ChainOverrides& overrides) {
  std::vector<double> out;
  for (const ChainStepSpec* s : present_steps(chain, identities)) {
    auto it = overrides.find(chain_step_key(s->name, s->direction));
    out.push_back(it == overrides.end() ? kDefaultChainPercentile : it->second);
  }
  return out;
}

std::optional<std::string> override_range_problem(const std::vector<ChainStepSpec>& chain,
                                                  const std::vector<std::string>& identities,
                                                  const ChainOverrides& overrides) {
  for (const ChainStepSpec* s : present_steps(chain, identities)) {
    const std::string key = chain_step_key(s->name, s->direction);
    auto it = overrides.find(key);
    if (it == overrides.end()) continue;
    const double p = it->second;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    // Overrides for steps the panel lacks are not examined, and the first bad one ends the search.
    if (!(p >= 0.0 && p <= 100.0)) return "Percentile " + format_double(p) + " for " + key + " is outside 0 to 100.";
  }
  return std::nullopt;
}

// Interpolates linearly between the two neighbouring ranks. For 10, 20, 30, 40 and q = 0.5 the
// position is 1.5, so the result is 20 + (30 - 20) * 0.5 = 25. The input must already be
// ascending; an empty one gives NaN.
double chain_quantile(std::span<const double> sorted, double q) {
  if (sorted.empty()) return std::nan("");
  double pos = static_cast<double>(sorted.size() - 1) * q;
  // The negated test also sends a NaN position to 0, which keeps the conversion to an index
  // defined.
  if (!(pos > 0.0)) pos = 0.0;
  const double last = static_cast<double>(sorted.size() - 1);
  if (pos > last) pos = last;  // the callers keep q within [0, 1]
  const double lo = std::floor(pos);
  const double hi = std::ceil(pos);
  const double a = sorted[static_cast<std::size_t>(lo)];
  // Returning the exact rank directly spares the arithmetic below, where an infinite value would
  // turn into NaN through infinity minus infinity.
  if (lo == hi) return a;
  const double b = sorted[static_cast<std::size_t>(hi)];
  return a + (b - a) * (pos - lo);
}

// Follows the rule of chain_quantile without needing sorted input: it asks for just the ranks it
// needs. values is passed on as mutable, so the callers here hand over a scratch copy and not the
// data itself.
std::vector<double> chain_quantiles(std::vector<double>& values, std::span<const double> qs) {
  std::vector<double> out(qs.size(), std::nan(""));
  if (values.empty()) return out;
  const std::size_t m = values.size();
  const double last = static_cast<double>(m - 1);
  std::vector<double> pos(qs.size());
  std::vector<std::size_t> ranks;
  ranks.reserve(qs.size() * 2);
  for (std::size_t i = 0; i < qs.size(); ++i) {
    double p = last * qs[i];
    if (!(p > 0.0)) p = 0.0;
    if (p > last) p = last;
    pos[i] = p;
    // Each quantile adds two ranks, lower then upper, and is read back from slots 2i and 2i + 1.
    // Five values with 0.05, 0.5 and 0.95 give positions 0.2, 2 and 3.8, hence ranks 0, 1, 2, 2,
    // 3, 4.
    ranks.push_back(static_cast<std::size_t>(std::floor(p)));
    ranks.push_back(static_cast<std::size_t>(std::ceil(p)));
  }
  const std::vector<double> at = order_statistics(values, ranks);
  for (std::size_t i = 0; i < qs.size(); ++i) {
    const double a = at[2 * i];
    const double lo = std::floor(pos[i]);
    if (lo == std::ceil(pos[i])) {
      out[i] = a;
    } else {
      out[i] = a + (at[2 * i + 1] - a) * (pos[i] - lo);
    }
  }
  return out;
}

namespace {

bool passes(double v, bool low, double t) {
  // A cell without a value fails in both directions. The bounds are inclusive, so a cell lying
  // exactly on the threshold is kept.
  if (std::isnan(v)) return false;
  return low ? v <= t : v >= t;
}

}  // namespace

ChainWalk walk_chain(const std::vector<ChainStepSpec>& chain, const std::vector<std::string>& identities,
                     const ChainValues& values, std::span<const std::uint8_t> members,
                     const std::vector<double>& percentiles) {
  ChainWalk w;
  const std::size_t n = values.cells;
  std::vector<std::uint8_t> surviving(n, 1);
  // Advances only when a cut is made. Missing and scatter steps leave it alone, which keeps it in
  // step with the list from step_percentiles.
  std::size_t cut_index = 0;
  for (const ChainStepSpec& s : chain) {
    if (is_scatter_step(s)) continue;
    const std::optional<std::size_t> col = column_of(identities, s.name);
    // A missing marker is recorded and skipped, and the walk goes on. Steps after a truncation are
    // not reached, so their absence is not recorded.
    if (!col) {
      (s.required ? w.missing_required : w.missing_optional).emplace_back(s.name);
      continue;
    }
    if (n == 0) {
      w.truncated = true;
      return w;
    }
    std::vector<double> vals;
    for (std::size_t i = 0; i < n; ++i) {
      // A member mask shorter than the table is allowed: cells beyond its end count as
      // non-members.
      if (surviving[i] && i < members.size() && members[i]) vals.push_back(values.at(i, *col));
    }
    // With too few members left a percentile would say little, so the walk stops here. The cuts
    // already made stay in the result, and truncated tells the caller the chain is incomplete.
    if (vals.size() < kMinChainMembers) {
      w.truncated = true;
      return w;
    }
    const double p = cut_index < percentiles.size() ? percentiles[cut_index] : kDefaultChainPercentile;
    // The percentile is mirrored for low cuts, so a larger p is stricter in both directions. With
    // p = 5 a high cut keeps values from the 5th percentile up and a low cut keeps values up to
    // the 95th; either way about 95% of the surviving members pass.
    const double q[] = {s.direction == ChainDirection::Low ? (100.0 - p) / 100.0 : p / 100.0};
    const double t = chain_quantiles(vals, q)[0];
    const std::string word = chain_direction_word(s.direction);
    const bool low = s.direction == ChainDirection::Low;
    std::uint64_t kept = 0, kept_members = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!surviving[i]) continue;
      // The threshold came from members alone but is tested on all surviving cells. That is how
      // kept can exceed kept_members and show how many outsiders the chain lets in.
      if (!passes(values.at(i, *col), low, t)) {
        surviving[i] = 0;
        continue;
      }
      ++kept;
      if (i < members.size() && members[i]) ++kept_members;
    }
    ChainCut c;
    c.n_surviving = kept;
    c.members_surviving = kept_members;
    c.marker = std::string(s.name);
    // Each cut is paired with the marker cut before it, and the first with side scatter. For cd4
    // with both markers present, CD3 is shown against SSC-A and then CD4 against CD3. This must be
    // read before the new cut is appended.
    c.plot_y = w.cuts.empty() ? std::string("SSC-A") : w.cuts.back().marker;
    c.direction = word;
    c.column = *col;
    c.threshold = t;
    w.cuts.push_back(std::move(c));
    ++cut_index;
  }
  return w;
}

// Repeats the cuts up to and including index last, which gives the mask walk_chain had after that
// cut, provided the values are the same. A last beyond the end applies every cut, and with no cuts
// all cells survive.
std::vector<std::uint8_t> chain_survivors(const ChainValues& values, const std::vector<ChainCut>& cuts,
                                          std::size_t last) {
  std::vector<std::uint8_t> out(values.cells, 1);
  for (std::size_t k = 0; k <= last && k < cuts.size(); ++k) {
    const ChainCut& c = cuts[k];
    const bool low = c.direction == "low";
    for (std::size_t i = 0; i < values.cells; ++i) {
      if (out[i] && !passes(values.at(i, c.column), low, c.threshold)) out[i] = 0;
    }
  }
  return out;
}

std::vector<ColumnQuantiles> whole_column_quantiles(const ChainValues& values,
                                                    const std::vector<std::string>& identities) {
  const std::size_t cols = std::min(identities.size(), values.columns.size());
  const double nan = std::nan("");
  // Columns without an identity keep NaN, which derive_rules would read as no usable spread. The
  // result does not depend on a population, so one computation can serve many calls to
  // derive_rules.
  std::vector<ColumnQuantiles> out(cols, ColumnQuantiles{nan, nan, nan});
  parallel_for(cols, 1, [&](std::size_t begin, std::size_t end) {
    std::vector<double> whole(values.cells);
    for (std::size_t j = begin; j < end; ++j) {
      if (identities[j].empty()) continue;
      // The buffer is filled afresh for each column because chain_quantiles may have rearranged
      // it. It belongs to one parallel range, so ranges do not disturb each other.
      for (std::size_t i = 0; i < values.cells; ++i) whole[i] = values.at(i, j);
      const double qs[] = {0.05, 0.5, 0.95};
      const std::vector<double> q = chain_quantiles(whole, qs);
      out[j] = ColumnQuantiles{q[0], q[1], q[2]};
    }
  });
  return out;
}

std::vector<DerivedRule> derive_rules(const ChainValues& values, const std::vector<std::string>& identities,
                                      std::span<const std::uint8_t> members) {
  std::size_t member_count = 0;
  for (std::size_t i = 0; i < values.cells && i < members.size(); ++i) member_count += members[i] ? 1 : 0;
  // Tested before the whole-column quantiles are computed, so a population too small for rules
  // costs no pass over the columns. The overload repeats the test because it can be called
  // directly.
  if (values.cells == 0 || member_count < kMinChainMembers) return {};
  return derive_rules(values, identities, members, whole_column_quantiles(values, identities));
}

std::vector<DerivedRule> derive_rules(const ChainValues& values, const std::vector<std::string>& identities,
                                      std::span<const std::uint8_t> members,
                                      const std::vector<ColumnQuantiles>& whole) {
  const std::size_t n = values.cells;
  std::size_t member_count = 0;
  for (std::size_t i = 0; i < n && i < members.size(); ++i) member_count += members[i] ? 1 : 0;
  if (n == 0 || member_count < kMinChainMembers) return {};
  const std::size_t cols = std::min({identities.size(), values.columns.size(), whole.size()});
  // Each column has a slot of its own, so parallel ranges write without a lock and the rules come
  // out in column order however the work was divided.
  std::vector<std::optional<DerivedRule>> found(cols);
  parallel_for(cols, 1, [&](std::size_t begin, std::size_t end) {
    std::vector<double> mem;
    for (std::size_t j = begin; j < end; ++j) {
      if (identities[j].empty()) continue;
      const ColumnQuantiles& w = whole[j];
      const double spread = w.p95 - w.p5;
      // Rejects constant columns, which would divide by zero below, and columns whose quantiles
      // are NaN.
      if (!(spread > 0.0)) continue;
      mem.clear();
      mem.reserve(member_count);
      for (std::size_t i = 0; i < n; ++i) {
        if (i < members.size() && members[i]) mem.push_back(values.at(i, j));
      }
      const double qs[] = {0.05, 0.5, 0.95};
      const std::vector<double> m = chain_quantiles(mem, qs);
      // Both figures are relative to the column's own 5 to 95 range, which makes markers on
      // different scales comparable. If the whole column has 0, 2, 10 and the members 6, 8, 10,
      // tight is 4 / 10 = 0.4 and shift is (8 - 2) / 10 = 0.6, so the marker becomes a "high"
      // rule.
      const double tight = (m[2] - m[0]) / spread;
      const double shift = (m[1] - w.p50) / spread;
      // A rule needs members that are both narrow and displaced. The negated comparisons drop NaN
      // as well, which also keeps NaN out of the sort below.
      if (!(tight <= 0.75) || !(std::fabs(shift) >= 0.15)) continue;
      found[j] = DerivedRule{identities[j], shift > 0.0 ? "high" : "low", tight, shift, false};
    }
  });
  std::vector<DerivedRule> rules;
  for (auto& r : found) {
    if (r) rules.push_back(std::move(*r));
  }
  // Ranks by displacement per width: a shift of 0.6 with tight 0.4 scores 1.5. The floor of 0.05
  // prevents a division by zero when the members barely vary. The stable sort leaves equal scores
  // in column order.
  auto score = [](const DerivedRule& r) { return std::fabs(r.shift) / std::max(r.tight, 0.05); };
  std::stable_sort(rules.begin(), rules.end(),
                   [&](const DerivedRule& a, const DerivedRule& b) { return score(a) > score(b); });
  return rules;
}

std::vector<RuleWarning> rule_warnings(std::string_view population, const std::vector<DerivedRule>& rules,
                                       const std::vector<std::string>& identities) {
  const RuleContradiction* entry = nullptr;
  for (const RuleContradiction& c : rule_contradiction_table()) {
    if (c.key == population) entry = &c;
  }
  std::vector<RuleWarning> out;
  // A population absent from the table has no expectations to contradict, so it yields no
  // warnings.
  if (!entry) return out;
  for (const DerivedRule& r : rules) {
    if (!column_of(identities, r.marker)) continue;
    // The rule's direction selects the list, so a marker listed for one direction raises nothing
    // when the rule points the other way. A hit reads like "bcell cells are not CD3 high".
    const auto& list = r.direction == "low" ? entry->not_low : entry->not_high;
    if (std::find(list.begin(), list.end(), r.marker) == list.end()) continue;
    out.push_back(
        RuleWarning{r.marker, std::string(population) + " cells are not " + r.marker + " " + r.direction, r.direction});
  }
  return out;
}

std::optional<std::string> chain_table_report(const NameSet& gate_names, const NameSet& identities) {
  std::vector<std::string> problems;
  std::vector<std::string> sorted_gates(gate_names.begin(), gate_names.end());
  // Sorting makes the message the same whatever order the set iterates in.
  std::sort(sorted_gates.begin(), sorted_gates.end());
  std::string gate_list;
  for (const std::string& g : sorted_gates) gate_list += (gate_list.empty() ? "" : ", ") + g;
  for (const ChainEntry& e : chain_table()) {
    const std::string key(e.key);
    if (!gate_names.count(e.key)) {
      problems.push_back("CHAINS is keyed on `" + key + "`, which is not one of the bundle's gate names (" + gate_list +
                         ")");
    }
    // Collected per chain, since different populations may cut on the same marker. Within one
    // chain a repeated name and direction would share a single override key; the same marker once
    // high and once low would not.
    std::vector<std::string> seen;
    for (const ChainStepSpec& s : e.steps) {
      const std::string name(s.name);
      if (s.direction == ChainDirection::Scatter) {
        if (s.name != kScatterStep && s.name != kSingletsStep) {
          problems.push_back("`" + key + "` has a scatter step `" + name +
                             "` that is not in SCATTER_STEPS, so it would be looked up as a marker identity and could "
                             "never resolve on any panel");
        }
        continue;
      }
      if (s.name == kScatterStep || s.name == kSingletsStep) continue;
      if (!identities.count(s.name)) {
        problems.push_back("`" + key + "` cuts on `" + name +
                           "`, which is not a canonical marker identity, so the step would be skipped on every panel");
      }
      const std::string step_key = name + ":" + chain_direction_name(s.direction);
      if (std::find(seen.begin(), seen.end(), step_key) != seen.end()) {
        problems.push_back("`" + key + "` has two steps keyed `" + step_key +
                           "`; one would silently replace the other");
      } else {
        seen.push_back(step_key);
      }
    }
  }
  std::vector<std::pair<std::pair<std::string_view, std::string_view>, std::string_view>> recorded;
  for (const ScatterStepPairs& s : scatter_step_table()) {
    for (const auto& pair : s.pairs) {
      for (std::string_view ch : {pair.first, pair.second}) {
        if (!identities.count(ch)) {
          problems.push_back("scatter step `" + std::string(s.step) + "` names channel `" + std::string(ch) +
                             "`, which is not a canonical identity");
        }
      }
      // Pairs are compared in order, so the same two channels swapped count as a different pair.
      auto it = std::find_if(recorded.begin(), recorded.end(), [&](const auto& r) { return r.first == pair; });
      if (it != recorded.end()) {
        problems.push_back("scatter steps `" + std::string(it->second) + "` and `" + std::string(s.step) +
                           "` both prefer (\"" + std::string(pair.first) + "\", \"" + std::string(pair.second) +
                           "\"); they would render as one row");
        // The later step takes over the record, so a third step with the same pair is reported
        // against the second, not the first.
        it->second = s.step;
      } else {
        recorded.emplace_back(pair, s.step);
      }
    }
  }
  if (problems.empty()) return std::nullopt;
  std::string out =
      "the gating chain tables name things that do not exist in the namespaces they are resolved against:";
  for (const std::string& p : problems) out += "\n  - " + p;
  return out;
}

const std::optional<std::string>& ChainReportCell::get(const NameSet& gate_names, const NameSet& identities) {
  // The report is built once per cell, from the names given in the first successful call; later
  // calls get that result even if they pass other sets. call_once also makes concurrent first
  // calls wait, so the reference returned is to a finished report.
  std::call_once(once_, [&] { report_ = chain_table_report(gate_names, identities); });
  return report_;
}

const std::optional<std::string>& process_chain_table_report(const NameSet& gate_names, const NameSet& identities) {
  // One cell serves the whole process, so the first caller's names settle the report for everyone
  // after it.
  static ChainReportCell cell;
  return cell.get(gate_names, identities);
}

}  // namespace qv
