// Test helpers: where the shared real data lives, temporary folders, and
// running quarivent-invoke as a user would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv::test {

// ../shared/data beside the project, or beside one of its ancestors
// (QUARIVENT_SHARED_DATA overrides);
// nothing when it is not there, and tests that need it skip.
std::optional<std::filesystem::path> shared_data_dir();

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

std::string read_file(const std::filesystem::path& p);

}  // namespace qv::test

// Skips the current test when the shared data folder is missing.
#define QV_REQUIRE_SHARED_DATA(var)                                   \
  auto var##_opt = ::qv::test::shared_data_dir();                     \
  if (!var##_opt) GTEST_SKIP() << "shared data folder not present";   \
  const std::filesystem::path var = *var##_opt
