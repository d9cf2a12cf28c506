/*
 * Checks list_directory against real folders: two tests build their own temporary tree, and one
 * lists the filesystem root as it stands. The returned JSON is compared by its path, its parent
 * and the order of its entries, while refusals are compared by the exact text of the exception.
 * The tests share no state, so they can run in any order.
 */
#include "app/shell/directory_listing.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;
using qv::Json;
using qv::shell::list_directory;

TEST(DirectoryListing, FoldersFirstInNameOrderWithNamesAndTypesOnly) {
  qv::test::TempDir d;
  fs::create_directories(d / "b-folder");
  fs::create_directories(d / "A folder");
  std::ofstream(d / "z.fcs") << "x";
  std::ofstream(d / "a.fcs") << "x";
  std::ofstream(d / ".hidden") << "x";
  // A link is listed under the type of what it leads to. The link to "gone" leads nowhere, so it
  // must be absent from the result.
  fs::create_directory_symlink(d / "b-folder", d / "link-to-folder");
  fs::create_symlink(d / "a.fcs", d / "link-to-file");
  fs::create_symlink(d / "gone", d / "broken-link");

  // A trailing slash and a "." step name the same folder.
  Json l = list_directory((d.path() / "." / "").string());
  EXPECT_EQ(l["path"], d.path().string());
  EXPECT_EQ(l["parent"], d.path().parent_path().string());
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& e : l["entries"]) {
    std::set<std::string> keys;
    for (auto it = e.begin(); it != e.end(); ++it) keys.insert(it.key());
    EXPECT_EQ(keys, (std::set<std::string>{"name", "type"})) << "nothing but names and types";
    got.emplace_back(e["name"].get<std::string>(), e["type"].get<std::string>());
  }
  // Folders come first, then each group runs in name order, so "z.fcs" follows "link-to-folder".
  // Dot files are listed too.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"A folder", "folder"}, {"b-folder", "folder"}, {"link-to-folder", "folder"},
      {".hidden", "file"},    {"a.fcs", "file"},      {"link-to-file", "file"},
      {"z.fcs", "file"}};
  EXPECT_EQ(got, want);
}

TEST(DirectoryListing, TheRootHasNoParent) {
  Json l = list_directory("/");
  EXPECT_EQ(l["path"], "/");
  EXPECT_TRUE(l["parent"].is_null());
  // Relies on the machine's root holding at least one entry.
  EXPECT_FALSE(l["entries"].empty());
}

TEST(DirectoryListing, RefusalsNameTheFolder) {
  qv::test::TempDir d;
  std::ofstream(d / "file.fcs") << "x";
  fs::create_directories(d / "closed");
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {"", "No folder given to list"},
      {"relative/folder", "Folder path must be absolute: relative/folder"},
      {"./x", "Folder path must be absolute: ./x"},
      {(d / "missing").string(), "Folder not found: " + (d / "missing").string()},
      {(d / "file.fcs").string(), "Not a folder: " + (d / "file.fcs").string()},
  };
  for (const auto& c : cases) {
    try {
      list_directory(c.path);
      // ADD_FAILURE does not leave the loop, so the remaining cases still run.
      ADD_FAILURE() << "listed " << c.path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Root passes over permission bits and could still list a folder of mode 0, so this part runs
  // for ordinary users only.
  if (geteuid() != 0) {
    chmod((d / "closed").c_str(), 0);
    EXPECT_THROW(list_directory((d / "closed").string()), std::runtime_error);
    // EXPECT_THROW lets the test go on after a failure, so the mode is put back either way and a
    // recursive removal can open the folder.
    chmod((d / "closed").c_str(), 0755);
  }
}

}  // namespace
