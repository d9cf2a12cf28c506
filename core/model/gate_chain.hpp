// Gating chains of PX-9: the fixed chain of steps behind each population
// (scatter clean-up, then one-dimensional marker cuts), the channel pairs of
// the scatter steps, the markers a population is known not to be high on; the
// walk that fits each cut's threshold on the model's member cells, the rules
// on which the members stand out from the whole file, the warnings when such
// a rule contradicts what is known, and the consistency report of the tables
// against the bundle's gate names and the vocabulary's identities.
//
// Everything works in model space (the scaled values of preprocessing).
// Order statistics come from selection under an order that puts NaN last,
// which gives the values a full ascending sort would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv {

enum class ChainDirection : std::uint8_t { High = 0, Low = 1, Live = 2, Scatter = 3 };

// "high", "low", "live", "scatter": step keys, records and JSON.
const char* chain_direction_word(ChainDirection d);
// "High", "Low", "Live", "Scatter": the consistency report only.
const char* chain_direction_name(ChainDirection d);

struct ChainStepSpec {
  std::string_view name;  // a canonical identity, or "SCATTER" / "SINGLETS"
  ChainDirection direction = ChainDirection::High;
  bool required = false;
};

struct ChainEntry {
  std::string_view key;  // a gate name of the bundle
  std::vector<ChainStepSpec> steps;
};

struct ScatterStepPairs {
  std::string_view step;
  std::vector<std::pair<std::string_view, std::string_view>> pairs;  // (x, y), by preference
};

struct RuleContradiction {
  std::string_view key;
  std::vector<std::string_view> not_high;
  std::vector<std::string_view> not_low;
};

inline constexpr std::string_view kScatterStep = "SCATTER";
inline constexpr std::string_view kSingletsStep = "SINGLETS";
inline constexpr double kDefaultChainPercentile = 10.0;
inline constexpr std::size_t kMinChainMembers = 20;

// The tables, in their order.
const std::vector<ChainEntry>& chain_table();
const std::vector<ScatterStepPairs>& scatter_step_table();
const std::vector<RuleContradiction>& rule_contradiction_table();

// The population's chain (exact, case-sensitive key), or none.
const std::vector<ChainStepSpec>* chain_for(std::string_view population);
// The pairs of a scatter step; empty for any other name.
std::span<const std::pair<std::string_view, std::string_view>> scatter_pairs_for(std::string_view step);

// "Scatter" for SCATTER, "Singlets" for SINGLETS, any other name unchanged.
std::string step_label(std::string_view name);
// "{name}:{word}": CD3:high, VIABILITY:live.
std::string chain_step_key(std::string_view name, ChainDirection d);

// Names of the chain's marker steps (not scatter) that one identity carries, in chain order.
std::vector<std::string> chain_markers_present(const std::vector<ChainStepSpec>& chain,
                                               const std::vector<std::string>& identities);

using ChainOverrides = std::map<std::string, double>;

// One percentile per name of chain_markers_present: the override under its
// step key, else 10.
std::vector<double> step_percentiles(const std::vector<ChainStepSpec>& chain,
                                     const std::vector<std::string>& identities, const ChainOverrides& overrides);

// "Percentile {} for {} is outside 0 to 100." for the first override the
// chain would read that lies outside [0, 100] (NaN included); keys no step of
// the chain reads are never looked at.
std::optional<std::string> override_range_problem(const std::vector<ChainStepSpec>& chain,
                                                  const std::vector<std::string>& identities,
                                                  const ChainOverrides& overrides);

// The scaled values as the walk and the rules read them: value(i, j) is the
// 32-bit entry of cell i at parameter columns[j], widened to 64 bits.
struct ChainValues {
  const float* data = nullptr;
  std::size_t stride = 0;  // parameters per cell
  std::size_t cells = 0;
  std::vector<std::size_t> columns;  // kept channel -> parameter
  double at(std::size_t cell, std::size_t column) const {
    return static_cast<double>(data[cell * stride + columns[column]]);
  }
};

// Entry of a list sorted ascending (NaN last) at fraction q: position (m - 1) q,
// linear between neighbours; a negative position counts as 0. NaN for an
// empty list.
double chain_quantile(std::span<const double> sorted, double q);
// The same quantiles of an unsorted list by selection; reorders `values`.
std::vector<double> chain_quantiles(std::vector<double>& values, std::span<const double> qs);

struct ChainCut {
  std::string marker;
  std::string plot_y;
  std::string direction;  // the word
  std::size_t column = 0;
  double threshold = 0.0;
  // Cells passing this cut and every earlier one, and the members among them.
  std::uint64_t n_surviving = 0;
  std::uint64_t members_surviving = 0;
};

struct ChainWalk {
  std::vector<ChainCut> cuts;
  std::vector<std::string> missing_required;
  std::vector<std::string> missing_optional;
  bool truncated = false;
};

// Members are one byte per cell, non-zero = member.
ChainWalk walk_chain(const std::vector<ChainStepSpec>& chain, const std::vector<std::string>& identities,
                     const ChainValues& values, std::span<const std::uint8_t> members,
                     const std::vector<double>& percentiles);

// Cells still set after every cut up to and including cuts[last] (a NaN never stays).
std::vector<std::uint8_t> chain_survivors(const ChainValues& values, const std::vector<ChainCut>& cuts,
                                          std::size_t last);

struct DerivedRule {
  std::string marker;
  std::string direction;  // "high" or "low"
  double tight = 0.0;
  double shift = 0.0;
  bool from_chain_cut = false;
};

struct RuleWarning {
  std::string marker;
  std::string message;
  std::string direction;
};

// P5, median and P95 of one column over all cells (NaN for a column without identity).
struct ColumnQuantiles {
  double p5 = 0.0, p50 = 0.0, p95 = 0.0;
};
// Columns in parallel. The same for every population of a file, so callers
// proposing several populations compute it once.
std::vector<ColumnQuantiles> whole_column_quantiles(const ChainValues& values,
                                                    const std::vector<std::string>& identities);

// Columns in parallel; rules ordered by descending |shift| / max(tight, 0.05), stable.
std::vector<DerivedRule> derive_rules(const ChainValues& values, const std::vector<std::string>& identities,
                                      std::span<const std::uint8_t> members);
std::vector<DerivedRule> derive_rules(const ChainValues& values, const std::vector<std::string>& identities,
                                      std::span<const std::uint8_t> members, const std::vector<ColumnQuantiles>& whole);

std::vector<RuleWarning> rule_warnings(std::string_view population, const std::vector<DerivedRule>& rules,
                                       const std::vector<std::string>& identities);

using NameSet = std::unordered_set<std::string_view>;

// The report text, or none when the tables name only gates and identities that exist.
std::optional<std::string> chain_table_report(const NameSet& gate_names, const NameSet& identities);

// A report computed once, from the arguments of the first call; later calls
// return it without looking at theirs.
class ChainReportCell {
 public:
  const std::optional<std::string>& get(const NameSet& gate_names, const NameSet& identities);

 private:
  std::once_flag once_;
  std::optional<std::string> report_;
};

// The process's cell.
const std::optional<std::string>& process_chain_table_report(const NameSet& gate_names, const NameSet& identities);

}  // namespace qv
