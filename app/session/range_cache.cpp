/*
 * Remembers the robust axis range and the finite extent of a population's column. A caller first
 * builds a RangeScope from the file, matrix and gate, then hands it to one of the two cached
 * functions with a column index and that column's values. Both kinds of result share one table and
 * compute on a miss, while two atomic counters record how often a computation really ran.
 */
#include "app/session/range_cache.hpp"

#include <atomic>

#include "app/session/load_keyed_table.hpp"

namespace qv {

namespace {

LoadKeyedTable<AxisRange>& table() {
  static LoadKeyedTable<AxisRange>& t = LoadKeyedTable<AxisRange>::make(kRangeCacheLimit);
  return t;
}
std::atomic<std::size_t> g_computed{0};
std::atomic<std::size_t> g_extents_computed{0};

// A boolean gate counts as soon as one operand, at whatever depth, is a label gate; with no
// operands the answer is false.
bool reads_labels(const GateSpec& g) {
  if (g.is<GateSpec::Label>()) return true;
  if (g.is<GateSpec::Boolean>())
    for (const auto& o : g.as<GateSpec::Boolean>().operands)
      if (reads_labels(o)) return true;
  return false;
}

}  // namespace

RangeScope range_scope(const std::string& path, std::shared_ptr<const FcsFile> file,
                       const std::optional<SpilloverArgs>& spillover, const std::optional<GateSpec>& gate) {
  RangeScope s;
  s.path = path;
  s.file = std::move(file);
  s.cacheable = !(gate && reads_labels(*gate));
  // `population` stays empty here, so the cached functions test `cacheable` before they build a
  // key from it.
  if (!s.cacheable) return s;
  // The compensated cache's key names the matrix by its exact value bits.
  s.population = spillover ? compensated_cache_key("", *spillover) : std::string("|raw");
  // With neither matrix nor gate the text becomes "|raw|all".
  s.population += '|';
  s.population += gate ? write_gate_spec(*gate) : std::string("all");
  return s;
}

namespace {

// The table's value for `key` in `scope`'s load, or `compute()` kept there.
template <typename Compute>
AxisRange cached_value(const RangeScope& scope, const std::string& key, Compute compute) {
  return *table()
              .get(
                  key, scope.path, scope.file, [&] { return std::make_shared<const AxisRange>(compute()); },
                  [](const AxisRange&) { return sizeof(AxisRange); })
              .value;
}

// For column 3 the key ends in "3" for the robust range and in "3\nextent" for the extent, so the
// two results never answer for each other in the shared table.
std::string key_of(const RangeScope& scope, std::size_t column, const char* kind) {
  std::string key = scope.path;
  key += '\n';
  key += scope.population;
  key += '\n';
  key += std::to_string(column);
  key += kind;
  return key;
}

}  // namespace

AxisRange cached_robust_axis_range(const RangeScope& scope, std::size_t column, std::span<const double> values) {
  auto compute = [&] {
    ++g_computed;
    return robust_axis_range(values);
  };
  // Without a file there is no load to tie an entry to, so the range is computed on every call.
  if (!scope.cacheable || !scope.file) return compute();
  return cached_value(scope, key_of(scope, column, ""), compute);
}

FiniteExtent cached_finite_extent(const RangeScope& scope, std::size_t column, std::span<const double> values) {
  // Kept as an AxisRange {lo, hi} under its own key.
  auto compute = [&] {
    ++g_extents_computed;
    const FiniteExtent e = finite_extent(values);
    return AxisRange{e.lo, e.hi};
  };
  const AxisRange r =
      !scope.cacheable || !scope.file ? compute() : cached_value(scope, key_of(scope, column, "\nextent"), compute);
  return FiniteExtent{r.min, r.max};
}

void remove_ranges_for_path(const std::string& path) { table().remove_path(path); }

std::size_t range_computation_count() { return g_computed.load(); }

std::size_t extent_computation_count() { return g_extents_computed.load(); }

std::size_t range_cache_size() { return table().size(); }

}  // namespace qv
