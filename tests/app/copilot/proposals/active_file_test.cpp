// Top-level population names and the active file's channel table.
#include "app/copilot/proposals/active_file.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Letter case does not matter (LEUKOCYTES), and "Lifetime" counts although "time" is only part of
// the word. A plain "CD45" or "CD45 bright" is top level, but "CD45- debris" is not, and neither
// is an empty name.
TEST(ActiveFile, TopLevelPopulationNames) {
  struct Case {
    const char* name;
    bool top;
  };
  for (Case c : {Case{"CD45+ leukocytes", true}, Case{"Beads", true}, Case{"All Events", true}, Case{"Time gate", true},
                 Case{"CD45 bright", true}, Case{"Lifetime", true}, Case{"CD45", true}, Case{"LEUKOCYTES", true},
                 Case{"CD45- debris", false}, Case{"CD4+ T cells", false}, Case{"Singlets", false}, Case{"", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_top_level_population_name(c.name), c.top);
  }
}

TEST(ActiveFile, ChannelTableOfTheActiveFile) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w;
  // No path and a path to a missing file both give an empty result, not an exception.
  EXPECT_FALSE(active_file_channels(w));
  w.active_file_path = (data / "no such file.fcs").string();
  EXPECT_FALSE(active_file_channels(w));
  w.active_file_path = (data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  w.parameter_aliases = std::vector<ParameterAlias>{{2, "CD4"}};
  const auto table = active_file_channels(w);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->path, *w.active_file_path);
  // Guards the index below. Alias index 2 labels `channels[2]`, so alias indices count from zero.
  ASSERT_GT(table->channels.size(), 2u);
  EXPECT_EQ(table->channels[2].label, "CD4");
}

}  // namespace
}  // namespace qv::ai
