#include "app/session/range_cache.hpp"

#include <atomic>
#include <list>
#include <unordered_map>

#include "app/session/file_cache.hpp"
#include "core/sync.hpp"

namespace qv {

namespace {

struct Entry {
  std::string key;  // path, then the population and column
  std::string path;
  std::weak_ptr<const FcsFile> source;
  AxisRange range;
};

struct RangeTable {
  std::list<Entry> order;  // least recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;

  void remove_path(const std::string& path) {
    for (auto it = order.begin(); it != order.end();) {
      if (it->path == path) {
        index.erase(it->key);
        it = order.erase(it);
      } else {
        ++it;
      }
    }
  }
};

Guarded<RangeTable>& table() {
  static Guarded<RangeTable> t;
  return t;
}
std::atomic<std::size_t> g_computed{0};
std::atomic<std::size_t> g_extents_computed{0};

bool reads_labels(const GateSpec& g) {
  if (g.is<GateSpec::Label>()) return true;
  if (g.is<GateSpec::Boolean>())
    for (const auto& o : g.as<GateSpec::Boolean>().operands)
      if (reads_labels(o)) return true;
  return false;
}

const bool g_listening = [] {
  add_file_drop_listener([](const std::string& path) { remove_ranges_for_path(path); });
  return true;
}();

}  // namespace

RangeScope range_scope(const std::string& path, std::shared_ptr<const FcsFile> file,
                       const std::optional<SpilloverArgs>& spillover, const std::optional<GateSpec>& gate) {
  RangeScope s;
  s.path = path;
  s.file = std::move(file);
  s.cacheable = !(gate && reads_labels(*gate));
  if (!s.cacheable) return s;
  // The compensated cache's key names the matrix by its exact value bits.
  s.population = spillover ? compensated_cache_key("", *spillover) : std::string("|raw");
  s.population += '|';
  s.population += gate ? write_gate_spec(*gate) : std::string("all");
  return s;
}

namespace {

// The table's value for `key` in `scope`'s load, or `compute()` stored there.
template <typename Compute>
AxisRange cached_value(const RangeScope& scope, const std::string& key, Compute compute) {
  try {
    auto hit = table().with([&](RangeTable& t) -> std::optional<AxisRange> {
      auto it = t.index.find(key);
      if (it == t.index.end() || !same_file_load(it->second->source, scope.file)) return std::nullopt;
      t.order.splice(t.order.end(), t.order, it->second);
      return it->second->range;
    });
    if (hit) return *hit;
  } catch (const PoisonError&) {
    // A poisoned table: compute without it.
    return compute();
  }
  const AxisRange r = compute();
  try {
    table().with([&](RangeTable& t) {
      auto it = t.index.find(key);
      if (it != t.index.end()) {
        it->second->source = scope.file;
        it->second->range = r;
        return;
      }
      t.order.push_back(Entry{key, scope.path, scope.file, r});
      t.index.emplace(key, std::prev(t.order.end()));
      while (t.order.size() > kRangeCacheCapacity) {
        t.index.erase(t.order.front().key);
        t.order.pop_front();
      }
    });
  } catch (const PoisonError&) {
  }
  return r;
}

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

void remove_ranges_for_path(const std::string& path) {
  try {
    table().with([&](RangeTable& t) { t.remove_path(path); });
  } catch (const PoisonError&) {
  }
}

std::size_t range_computation_count() { return g_computed.load(); }

std::size_t extent_computation_count() { return g_extents_computed.load(); }

std::size_t range_cache_size() {
  try {
    return table().with([](RangeTable& t) { return t.order.size(); });
  } catch (const PoisonError&) {
    return 0;
  }
}

}  // namespace qv
