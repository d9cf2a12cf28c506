#include "app/session/file_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "app/dispatch/dispatcher.hpp"
#include "app/commands/files/file_commands.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

struct Dropped {
  std::mutex m;
  std::vector<std::string> paths;
  static Dropped& get() {
    static Dropped d;
    static const bool once = [] {
      add_file_drop_listener([](const std::string& p) {
        std::lock_guard<std::mutex> g(get().m);
        get().paths.push_back(p);
      });
      return true;
    }();
    (void)once;
    return d;
  }
  bool saw(const std::string& p) {
    std::lock_guard<std::mutex> g(m);
    return std::find(paths.begin(), paths.end(), p) != paths.end();
  }
};

std::string write_small(const test::TempDir& dir, const std::string& name, double first = 1) {
  test::FcsSpec s;
  s.params = {{"A"}, {"B"}};
  s.events = {{first, 2}, {3, 4}};
  return test::write_fcs(dir / name, s).string();
}

TEST(FileCache, HitsShareTheFileAndReadNothing) {
  test::TempDir dir;
  const auto p = write_small(dir, "a.fcs");
  auto a = get_or_load_fcs_file(p);
  const auto loads = fcs_file_load_count();
  auto b = get_or_load_fcs_file(p);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(fcs_file_load_count(), loads);
  // Another spelling of the same file is another entry.
  const auto dotted = (dir.path() / "." / "a.fcs").string();
  EXPECT_NE(get_or_load_fcs_file(dotted).get(), a.get());
  EXPECT_EQ(fcs_file_load_count(), loads + 1);
  evict_fcs_file(p);
  evict_fcs_file(dotted);
}

TEST(FileCache, OldestLoadedIsEvictedAtCapacityAndListenersHearEveryDrop) {
  test::TempDir dir;
  auto& dropped = Dropped::get();
  std::vector<std::string> paths;
  for (int i = 0; i < 21; ++i) paths.push_back(write_small(dir, "f" + std::to_string(i) + ".fcs"));
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
  for (int i = 0; i < 20; ++i) get_or_load_fcs_file(paths[i]);
  get_or_load_fcs_file(paths[0]);  // a hit does not make it newer
  get_or_load_fcs_file(paths[20]);
  auto cached = cached_fcs_paths();
  EXPECT_EQ(cached.size(), 20u);
  EXPECT_EQ(std::count(cached.begin(), cached.end(), paths[0]), 0);
  EXPECT_TRUE(dropped.saw(paths[0]));
  const auto loads = fcs_file_load_count();
  get_or_load_fcs_file(paths[0]);  // read again
  EXPECT_EQ(fcs_file_load_count(), loads + 1);
  EXPECT_TRUE(dropped.saw(paths[1]));

  // Evicting drops the entry and tells the listeners, also for a path never opened.
  evict_fcs_file(paths[5]);
  EXPECT_TRUE(dropped.saw(paths[5]));
  evict_fcs_file("/never/opened.fcs");
  EXPECT_TRUE(dropped.saw("/never/opened.fcs"));
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
}

TEST(FileCache, ReplaceStoresAChangedCopyAsNewest) {
  test::TempDir dir;
  auto& dropped = Dropped::get();
  const auto p = write_small(dir, "r.fcs");
  const auto q = write_small(dir, "q.fcs");
  auto before = get_or_load_fcs_file(p);
  get_or_load_fcs_file(q);
  auto after = replace_cached_fcs_file(p, [](std::shared_ptr<const FcsFile> f) {
    auto copy = std::make_shared<FcsFile>(*f);
    append_derived_parameter(*copy, "UMAP1", std::nullopt, {0.5, 0.25});
    return std::shared_ptr<const FcsFile>(std::move(copy));
  });
  EXPECT_TRUE(dropped.saw(p));
  EXPECT_EQ(get_or_load_fcs_file(p).get(), after.get());
  EXPECT_EQ(before->parameters.size(), 2u);  // holders keep the old file
  EXPECT_EQ(cached_fcs_paths().back(), p);
  auto info = to_json(build_fcs_info(p));
  EXPECT_EQ(info["parameter_count"], 3);
  EXPECT_EQ(info["parameters"][2]["derived"], true);
  EXPECT_EQ(info["parameters"][2]["short_name"], "UMAP1");
  // A failing change leaves the cache as it was.
  EXPECT_THROW(replace_cached_fcs_file(q, [](auto) -> std::shared_ptr<const FcsFile> { throw CoreError::other("no"); }),
               CoreError);
  EXPECT_EQ(get_or_load_fcs_file(q)->parameters.size(), 2u);
  evict_fcs_file(p);
  evict_fcs_file(q);
}

TEST(FileCache, FailedLoadsAreReportedAndNotCached) {
  test::TempDir dir;
  const auto p = test::write_bytes(dir / "short.fcs", "FCS3.1").string();
  try {
    get_or_load_fcs_file(p);
    FAIL();
  } catch (const CommandError& e) {
    EXPECT_STREQ(e.what(),
                 "Failed to open FCS file: FCS parsing error: File is 6 bytes, shorter than the 58-byte FCS HEADER: "
                 "not an FCS file, or truncated");
  }
  auto cached = cached_fcs_paths();
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
}

}  // namespace
}  // namespace qv
