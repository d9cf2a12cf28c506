/*
 * Checks which label each channel gets when the file's own marker name and a user's alias compete.
 * Each case parses alias JSON with read_parameter_aliases, puts the result into a workspace
 * context and builds the table from the same four parameters. The names must stay those of the
 * file, whatever the aliases say.
 */
#include "app/copilot/channels/channel_alias_table.hpp"

#include <gtest/gtest.h>

#include "app/copilot/groundwork/workspace_context.hpp"

namespace qv::ai {
namespace {

TEST(ChannelAliasTable, AliasNamesAMarkerOrGivesWayToTheFile) {
  std::vector<FcsInfoParameter> params(4);
  params[0].index = 0, params[0].short_name = "FL1-A", params[0].long_name = "CD8 PE";
  params[1].index = 1, params[1].short_name = "FL2-A";  // no $PnS
  // The padding shows that labels taken from the file are trimmed too.
  params[2].index = 2, params[2].short_name = "FL3-A", params[2].long_name = "  CD3 APC  ";
  params[3].index = 3, params[3].short_name = "FL4-A", params[3].long_name = "CD8 PE";
  struct Case {
    const char* aliases;
    std::vector<std::string> labels;
  };
  for (const Case& k : {
           // Absent aliases, blank ones and an index the file lacks all leave the file's labels in
           // place. "CD4" replaces "CD8 PE", but "gate me" does not.
           Case{"null", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
           Case{"[]", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
           Case{R"([{"index": 0, "alias": "CD4"}])", {"CD4", "", "CD3 APC", "CD8 PE"}},
           Case{R"([{"index": 0, "alias": "gate me"}])", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
           Case{R"([{"index": 0, "alias": "   "}])", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
           // No $PnS to give way to: the alias stays, trimmed.
           Case{R"([{"index": 1, "alias": " gate me "}])", {"CD8 PE", "gate me", "CD3 APC", "CD8 PE"}},
           // The first alias of an index counts, even when it is blank.
           Case{R"([{"index": 3, "alias": "CD19"}, {"index": 3, "alias": "CD20"}])", {"CD8 PE", "", "CD3 APC", "CD19"}},
           Case{R"([{"index": 3, "alias": ""}, {"index": 3, "alias": "CD20"}])", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
           Case{R"([{"index": 9, "alias": "CD4"}])", {"CD8 PE", "", "CD3 APC", "CD8 PE"}},
       }) {
    SCOPED_TRACE(k.aliases);
    WorkspaceContext c;
    c.parameter_aliases = read_parameter_aliases(parse_json(k.aliases));
    auto table = channel_alias_table(params, c);
    // Guards the indexing below, and shows that index 9 adds no row.
    ASSERT_EQ(table.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(table[i].name, params[i].short_name);
      EXPECT_EQ(table[i].label, k.labels[i]) << i;
    }
  }
}

}  // namespace
}  // namespace qv::ai
