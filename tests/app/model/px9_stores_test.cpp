// The PX-9 prediction history: replacement of equal and outdated entries,
// its 16 entries of which the newest 3 keep their refit material, and files
// whose metadata cannot be read.
#include "app/model/px9_stores.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using Strings = std::vector<std::string>;

std::string touch(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p) << text;
  return p.string();
}

Px9Report report_named(std::string id) {
  Px9Report r;
  r.sample_id = std::move(id);
  return r;
}

TEST(Px9History, KeepsSixteenAndTheNewestThreeContexts) {
  px9_prediction_history().lock()->clear();
  test::TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 17; ++i) paths.push_back(touch(dir / ("f" + std::to_string(i) + ".fcs"), "x"));
  for (int i = 0; i < 17; ++i) {
    auto ctx = build_chain_refit_context(paths[i], PreprocessedSample{}, {});
    record_px9_prediction(paths[i], {"Live"}, report_named(std::to_string(i)), ctx);
  }
  auto h = px9_prediction_history().lock();
  ASSERT_EQ(h->size(), 16u);
  EXPECT_EQ(h->front().report.sample_id, "1");  // the oldest went
  EXPECT_EQ(h->back().report.sample_id, "16");
  for (std::size_t i = 0; i < h->size(); ++i) EXPECT_EQ((*h)[i].refit_context != nullptr, i >= 13) << i;
}

TEST(Px9History, EqualKeysReplaceAndAChangedFileDropsItsEntries) {
  px9_prediction_history().lock()->clear();
  test::TempDir dir;
  const std::string a = touch(dir / "a.fcs", "one");
  const std::string b = touch(dir / "b.fcs", "one");
  record_px9_prediction(a, {"Live"}, report_named("a1"), nullptr);
  record_px9_prediction(a, {"CD4-T", "Live"}, report_named("a2"), nullptr);
  record_px9_prediction(b, {"Live"}, report_named("b1"), nullptr);
  record_px9_prediction(a, {"Live"}, report_named("a3"), nullptr);
  {
    auto h = px9_prediction_history().lock();
    Strings ids;
    for (const auto& e : *h) ids.push_back(e.report.sample_id);
    EXPECT_EQ(ids, (Strings{"a2", "b1", "a3"}));
  }
  // The file changes on disk (size and time): every entry of its path goes.
  touch(dir / "a.fcs", "changed text");
  record_px9_prediction(a, {"NK"}, report_named("a4"), nullptr);
  {
    auto h = px9_prediction_history().lock();
    Strings ids;
    for (const auto& e : *h) ids.push_back(e.report.sample_id);
    EXPECT_EQ(ids, (Strings{"b1", "a4"}));
    EXPECT_EQ(h->back().stamp.size, 12u);
  }
  // A path whose metadata cannot be read records nothing.
  record_px9_prediction((dir / "missing.fcs").string(), {"Live"}, report_named("m"), nullptr);
  EXPECT_EQ(px9_prediction_history().lock()->size(), 2u);
  EXPECT_FALSE(read_file_identity((dir / "missing.fcs").string()));
  px9_prediction_history().lock()->clear();
}

}  // namespace
}  // namespace qv::ai
