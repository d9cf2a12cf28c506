// Which populations a PX-9 run evaluates: name resolution and aliases, the
// population key, cascade depth, the chain switch and the prefix mask.
#include "app/model/px9_populations.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>

namespace qv::ai {
namespace {

using Strings = std::vector<std::string>;

const Px9Bundle& bundle() {
  // A failed load puts the bundle's own error message into the test output.
  EXPECT_TRUE(px9_bundle().ok()) << px9_bundle().error;
  return *px9_bundle().bundle;
}

// Names are trimmed, and a bundle gate name wins over the alias table, which ignores case: "live"
// stays "live" while "viability" becomes "Live". Duplicates are dropped after resolving, by exact
// spelling, so "NK" and " NK " merge but "Live" and "live" both stay in the order asked. A blank
// name becomes an empty one and an unknown name passes through unchanged.
TEST(Px9Populations, RequestedNamesResolve) {
  struct Case {
    Strings in;
    Strings out;
  };
  const Case cases[] = {
      {{"  live cells "}, {"Live"}},
      {{"viability"}, {"Live"}},
      {{"LYMPHS"}, {"Lymphocytes"}},
      {{"lymph"}, {"Lymphocytes"}},
      {{"T"}, {"CD3"}},
      {{"b"}, {"B-cell"}},
      {{"BCell"}, {"B-cell"}},
      {{"Monocyte"}, {"Monocyte"}},
      {{"cd4"}, {"cd4"}},
      {{"live"}, {"live"}},  // a gate name, found before the aliases
      {{"NK", " NK ", "NK"}, {"NK"}},
      {{"Live", "live", "Lymphocytes"}, {"Live", "live", "Lymphocytes"}},
      {{"   "}, {""}},
      {{"dendritic cells"}, {"dendritic cells"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_population_names(bundle(), c.in), c.out) << c.in.size();
  // The request analysis names one population for a phrase of its own.
  EXPECT_EQ(resolve_population_names(bundle(), {"CD4 T cells"}), (Strings{"CD4-T"}));
}

TEST(Px9Populations, CacheKeyAndDepthOrder) {
  // The key is sorted and free of duplicates, so requests that differ only in order, repetition or
  // alias share one key.
  EXPECT_EQ(canonical_population_set(bundle(), Strings{"Live", "CD4-T", "Live"}), (Strings{"CD4-T", "Live"}));
  EXPECT_EQ(canonical_population_set(bundle(), Strings{"Lymphocytes", "live cells"}),
            canonical_population_set(bundle(), Strings{"Live", "Lymphocytes"}));
  EXPECT_EQ(canonical_population_set(bundle(), std::nullopt),
            (Strings{"B-cell", "CD4-T", "CD8-T", "Live", "Lymphocytes", "Monocyte", "NK", "NK-T"}));
  // The expected order is neither the input order nor alphabetical: Lymphocytes moves ahead of
  // CD4-T, and Live ends up last.
  Strings names = {"CD4-T", "Lymphocytes", "Live"};
  sort_by_cascade_depth(names, bundle());
  EXPECT_EQ(names, (Strings{"Lymphocytes", "CD4-T", "Live"}));
}

TEST(Px9Populations, ChainSwitchIsReadAtEveryCall) {
  struct Case {
    const char* value;  // nullptr: unset
    bool on;
  };
  // Only the exact text "0" switches the chain off. Padding, a second zero, "false", an empty
  // value or a byte that is not valid UTF-8 all leave it on.
  const Case cases[] = {{nullptr, true}, {"0", false}, {"00", true}, {"false", true},
                        {"", true},      {"0 ", true}, {" 0", true}, {"\xff", true}};
  for (const Case& c : cases) {
    if (c.value) {
      setenv("QUARIVENT_CHAIN_GATES", c.value, 1);
    } else {
      unsetenv("QUARIVENT_CHAIN_GATES");
    }
    EXPECT_EQ(chain_gates_enabled(), c.on) << (c.value ? c.value : "(unset)");
  }
  // The environment belongs to the whole process, so the variable is cleared for the tests that
  // run after this one.
  unsetenv("QUARIVENT_CHAIN_GATES");
}

TEST(Px9Populations, PrefixMaskAndRequiredMarkers) {
  const Px9Bundle& b = bundle();
  // Thresholds come from the bundle, so the cells below sit on the boundary whatever values it
  // carries.
  const float t3 = b.manifest.gates.at("cd3").threshold;
  const float t4 = b.manifest.gates.at("cd4").threshold;
  CascadeCaches caches;
  // Four cells around the cd3 threshold: exactly on it passes, one float step below fails, 1.0
  // passes and NaN fails.
  caches.probabilities["cd3"] = {t3, std::nextafter(t3, 0.0f), 1.0f, std::nanf("")};
  caches.probabilities["cd4"] = {1.0f, 1.0f, t4, 1.0f};
  EXPECT_EQ(cascade_mask(4, caches, b, {}), (std::vector<std::uint8_t>{1, 1, 1, 1}));
  EXPECT_EQ(cascade_mask(4, caches, b, {"cd3"}), (std::vector<std::uint8_t>{1, 0, 1, 0}));
  // A cell must pass every gate in the prefix. Cell 1 has 1.0 for cd4 but already failed cd3, and
  // cell 2 passes both because its cd4 value equals the threshold.
  EXPECT_EQ(cascade_mask(4, caches, b, {"cd3", "cd4"}), (std::vector<std::uint8_t>{1, 0, 1, 0}));
  // A gate without probabilities, or unknown to the bundle, changes nothing.
  EXPECT_EQ(cascade_mask(4, caches, b, {"cd8", "nosuch"}), (std::vector<std::uint8_t>{1, 1, 1, 1}));
  EXPECT_EQ(gate_required_markers(b, "cd4"), b.manifest.gates.at("cd4").required_markers);
  EXPECT_TRUE(gate_required_markers(b, "nosuch").empty());
}

}  // namespace
}  // namespace qv::ai
