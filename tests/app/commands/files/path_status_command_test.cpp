/*
 * Calls the paths_exist command on real files in a temporary folder and checks its one answer per
 * path, then its refusals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

TEST(PathsExist, TellsPresentFilesFromGoneOnesInOrder) {
  test::TempDir dir;
  const auto file = (dir / "a.qvws").string();
  std::ofstream(file) << "{}";
  std::filesystem::create_directory(dir / "folder.qvws");
  const std::string gone = (dir / "gone.qvws").string();
  const std::string folder = (dir / "folder.qvws").string();
  // The empty string goes in as a fourth path and gets an answer of its own, false, rather than
  // failing the call.
  auto r = test::call_command("paths_exist", Json{{"paths", Json::array({file, gone, folder, ""})}});
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.value.size(), 4u);
  EXPECT_EQ(r.value[0]["path"].get<std::string>(), file);
  EXPECT_TRUE(r.value[0]["exists"].get<bool>());
  // a folder under a workspace's name cannot be opened as one
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(r.value[i]["exists"].get<bool>()) << i;
}

TEST(PathsExist, RefusesAnOverlongListAndAWrongType) {
  // 101 entries is one more than the limit of 100, and repeats of the same path still count
  // towards it.
  Json many = Json::array();
  for (int i = 0; i < 101; ++i) many.push_back("/tmp/x");
  EXPECT_EQ(test::call_error("paths_exist", Json{{"paths", many}}), "Too many paths: 101 (at most 100)");
  EXPECT_NE(test::call_error("paths_exist", Json{{"paths", "a"}}), "");
}

}  // namespace
}  // namespace qv
