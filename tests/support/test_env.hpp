// Test helpers: where the shared real data lives, temporary folders, and
// running quarivent-invoke as a user would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// ../shared/data beside the project, or beside one of its ancestors
// (QUARIVENT_SHARED_DATA overrides);
// nothing when it is not there, and tests that need it fail.
std::optional<std::filesystem::path> shared_data_dir();

// Where shared_data_dir() looked, for the failure message when it is missing.
std::string shared_data_searched();

// shared_data_dir(), or when it is missing a path that opens nothing, after
// the calling test is marked failed with where it looked: for helpers that
// return a file's path and cannot stop the test themselves.
std::filesystem::path shared_data_or_fail();

// Small fixtures kept in tests/data.
std::filesystem::path fixture(const std::string& name);

// A fresh empty folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct InvokeResult {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs quarivent-invoke with a command and its JSON arguments; `data_dir`
// becomes QUARIVENT_DATA_DIR when given.
InvokeResult run_invoke(const std::string& command, const std::string& args,
                        const std::optional<std::filesystem::path>& data_dir = std::nullopt);

// Several commands in one quarivent-invoke process, in order; `env` adds
// environment settings for that process only.
InvokeResult run_invoke_sequence(const std::vector<std::pair<std::string, std::string>>& commands,
                                 const std::vector<std::pair<std::string, std::string>>& env = {});

std::string read_file(const std::filesystem::path& p);

}  // namespace qv::test

// Fails the current test, naming where it looked, when the shared data
// folder is missing: a test that cannot read its data has shown nothing.
#define QV_REQUIRE_SHARED_DATA(var)                                                                            \
  auto var##_opt = ::qv::test::shared_data_dir();                                                              \
  if (!var##_opt) GTEST_FAIL() << "the shared data folder is missing: " << ::qv::test::shared_data_searched(); \
  const std::filesystem::path var = *var##_opt
