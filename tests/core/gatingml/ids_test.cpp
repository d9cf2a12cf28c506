// Identifiers of a written document: NCNames, unique, a gate's own kept.
#include <gtest/gtest.h>

#include "core/gatingml/ids.hpp"

namespace qv::gatingml {
namespace {

TEST(GatingMlIds, FormedNamesAreNCNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Range1", "Range1"},
      {"_x.y-z", "_x.y-z"},
      {"3f2a9c1e-5b7d-4e0f-8a6b-1c2d3e4f5a6b", "g3f2a9c1e-5b7d-4e0f-8a6b-1c2d3e4f5a6b"},
      {"-a", "g-a"},
      {".a", "g.a"},
      {"a:b", "a_b"},
      {"in FL2P", "in_FL2P"},
      {"", "g"},
      {"\xc3\xa9t\xc3\xa9", "_t_"},  // each UTF-8 character one '_'
      {"7", "g7"},
  };
  for (const auto& [id, expected] : cases) {
    EXPECT_EQ(ncname_for(id), expected) << id;
    EXPECT_TRUE(is_plain_ncname(ncname_for(id))) << id;
  }
  EXPECT_FALSE(is_plain_ncname("1a"));
  EXPECT_FALSE(is_plain_ncname("a b"));
  EXPECT_FALSE(is_plain_ncname("a:b"));
}

TEST(GatingMlIds, AssignedIdentifiersAreUniqueAndKeepTheGatesOwn) {
  DocumentIds ids;
  EXPECT_EQ(ids.take("Quarivent"), "Quarivent");
  const std::vector<std::string> page = {"3f2a", "g3f2a", "a", "a", "a_2", "Quarivent", "1:x", "1_x"};
  const std::vector<std::string> doc = assign_gate_ids(page, ids);
  // A gate's own NCName wins over one formed from another id; a repeated or
  // reserved one gets the next free suffix.
  EXPECT_EQ(doc, (std::vector<std::string>{"g3f2a_2", "g3f2a", "a", "a_3", "a_2", "Quarivent_2", "g1_x", "g1_x_2"}));
  EXPECT_EQ(ids.take("a"), "a_4");
  EXPECT_EQ(ids.take("g3f2a_op1"), "g3f2a_op1");
  EXPECT_EQ(ids.take("g3f2a_op1"), "g3f2a_op1_2");
}

}  // namespace
}  // namespace qv::gatingml
