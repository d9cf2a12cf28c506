/*
 * Turns free-form population names into the bundle's own and answers small questions about its
 * cascade and gates. Names are resolved first; the canonical set built from them is the key for
 * remembered predictions, so a change to the resolution changes which earlier reports match. No
 * state is kept between calls.
 */
#include "app/model/px9_populations.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/ai/request/gating_request.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

std::string resolve_one(const Px9Bundle& bundle, const std::string& raw) {
  const std::string name(trim_unicode(raw));
  // Exact names are tried before the aliases, so a bundle with a gate called "T" keeps it instead
  // of getting "CD3".
  if (bundle.manifest.cascade.count(name) || bundle.manifest.gates.count(name)) return name;
  const std::string low = full_lower(name);
  if (low == "b") return "B-cell";
  if (low == "t") return "CD3";
  if (low.starts_with("lymph")) return "Lymphocytes";
  if (low.starts_with("live") || low.starts_with("viab")) return "Live";
  if (low == "bcell") return "B-cell";
  if (const auto req = analyze_gating_request(name)) {
    // The analysis counts only when it finds one population and leaves nothing uncovered; a phrase
    // naming two falls through and is returned trimmed.
    if (req->populations.size() == 1 && req->not_covered.empty()) return req->populations.front();
  }
  return name;
}

}  // namespace

std::vector<std::string> resolve_population_names(const Px9Bundle& bundle, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) {
    std::string r = resolve_one(bundle, n);
    // Repeats are judged after resolution: "b" and "Bcell", when neither is a bundle name, both
    // become "B-cell" and leave one entry.
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::string> canonical_population_set(const Px9Bundle& bundle,
                                                  const std::optional<std::vector<std::string>>& requested) {
  std::vector<std::string> out;
  if (requested) {
    out = resolve_population_names(bundle, *requested);
  } else {
    for (const auto& [name, spec] : bundle.manifest.cascade) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  // unique drops only neighbouring repeats, so it needs the sort before it. The sort also makes
  // the key independent of the order in which names were requested.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void sort_by_cascade_depth(std::vector<std::string>& names, const Px9Bundle& bundle) {
  auto depth = [&](const std::string& n) -> std::size_t {
    auto it = bundle.manifest.cascade.find(n);
    return it == bundle.manifest.cascade.end() ? 1 : it->second.chain.size();
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return depth(a) < depth(b); });
}

bool chain_gates_enabled() {
  const char* v = std::getenv("QUARIVENT_CHAIN_GATES");
  return !(v && std::string_view(v) == "0");
}

std::vector<std::string> gate_required_markers(const Px9Bundle& bundle, const std::string& gate) {
  auto it = bundle.manifest.gates.find(gate);
  return it == bundle.manifest.gates.end() ? std::vector<std::string>{} : it->second.required_markers;
}

std::vector<std::uint8_t> cascade_mask(std::size_t cells, const CascadeCaches& caches, const Px9Bundle& bundle,
                                       const std::vector<std::string>& gates) {
  std::vector<std::uint8_t> mask(cells, 1);
  for (const std::string& g : gates) {
    auto pit = caches.probabilities.find(g);
    auto git = bundle.manifest.gates.find(g);
    if (pit == caches.probabilities.end() || git == bundle.manifest.gates.end()) continue;
    const float t = git->second.threshold;
    const std::vector<float>& prob = pit->second;
    for (std::size_t i = 0; i < cells; ++i) {
      // The negated test also rejects a cell past the end of a short probability list. With a
      // threshold of 0.5, probabilities 0.5 and 0.4 leave 1 and 0; a cell once cleared is not set
      // again by a later gate.
      if (!(i < prob.size() && prob[i] >= t)) mask[i] = 0;  // NaN fails
    }
  }
  return mask;
}

}  // namespace qv::ai
