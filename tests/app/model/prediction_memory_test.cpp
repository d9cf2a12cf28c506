// Reads of the PX-9 stores: the three reuse passes, the chain switch and the
// refit material, files changed on disk, the latest report by path (and its
// file stamp), and poisoned stores.
#include "app/model/prediction_memory.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/model/px9_stores.hpp"
#include "tests/app/model/px9_test_reports.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

struct ChainSwitch {
  explicit ChainSwitch(const char* v) { setenv("QUARIVENT_CHAIN_GATES", v, 1); }
  ~ChainSwitch() { unsetenv("QUARIVENT_CHAIN_GATES"); }
};

std::string write(const fs::path& p, const std::string& text) {
  std::ofstream(p) << text;
  return p.string();
}

void set_mtime(const std::string& path, int seconds_later) {
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds_later));
}

void clear_stores() {
  px9_prediction_history().lock()->clear();
  *px9_prediction_cache().lock() = Px9PredictionCache{};
  *chain_refit_slot().lock() = nullptr;
}

std::shared_ptr<const ChainRefitContext> context_for(const std::string& path) {
  return build_chain_refit_context(path, PreprocessedSample{}, {});
}

Px9Report report(std::string id, std::string verdict, Strings populations, Strings not_trained = {}) {
  Px9Report r = px9_fixtures::answer_report(std::move(verdict));
  r.sample_id = std::move(id);
  for (auto& p : populations) r.populations.push_back(px9_fixtures::population(p, p, 1.0, 1));
  r.not_trained = std::move(not_trained);
  return r;
}

std::string reused_id(const std::string& path, const std::optional<Strings>& requested) {
  const auto r = find_reusable_px9_prediction(path, requested);
  return r ? r->sample_id : "none";
}

class Px9Reuse : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("QUARIVENT_CHAIN_GATES");
    clear_stores();
    path = write(dir / "a.fcs", "one");
  }
  void TearDown() override { clear_stores(); }
  void record(const Strings& key, Px9Report r, bool with_context = true) {
    record_px9_prediction(path, key, std::move(r), with_context ? context_for(path) : nullptr);
  }
  test::TempDir dir;
  std::string path;
};

TEST_F(Px9Reuse, ThreePasses) {
  // Pass 1: the same canonical set, in any order or spelling, whatever the verdict.
  record({"Live", "Lymphocytes"}, report("abstained", "abstain", {"Lymphocytes", "Live"}));
  EXPECT_EQ(reused_id(path, Strings{"Live", "Lymphocytes"}), "abstained");
  EXPECT_EQ(reused_id(path, Strings{" lymphs ", "viability", "Live"}), "abstained");
  // Pass 2: an "answer" covering every name, as population or not trained.
  record({"B-cell", "CD4-T", "CD8-T", "Live", "Lymphocytes", "Monocyte", "NK", "NK-T"},
         report("all", "answer", {"Lymphocytes", "CD4-T"}, {"Zorblast"}));
  EXPECT_EQ(reused_id(path, Strings{"CD4-T"}), "all");
  EXPECT_EQ(reused_id(path, Strings{"Zorblast", "CD4-T"}), "all");
  EXPECT_EQ(reused_id(path, Strings{"CD8-T"}), "none");
  // No request is the eight cascade keys: pass 1 against the full-set entry.
  EXPECT_EQ(reused_id(path, std::nullopt), "all");
  // Pass 3: an empty request takes the newest "answer".
  EXPECT_EQ(reused_id(path, Strings{}), "all");
}

TEST_F(Px9Reuse, QualifiedServesOnlyItsOwnSet) {
  record({"B-cell", "CD4-T", "CD8-T", "Live", "Lymphocytes", "Monocyte", "NK", "NK-T"},
         report("q", "qualified", {"Lymphocytes", "CD4-T"}));
  EXPECT_EQ(reused_id(path, std::nullopt), "q");
  EXPECT_EQ(reused_id(path, Strings{"CD4-T"}), "none");
  EXPECT_EQ(reused_id(path, Strings{}), "none");
}

TEST_F(Px9Reuse, AHitBecomesTheLatestReportAndTheRefitSlot) {
  const std::string other = write(dir / "b.fcs", "two");
  auto ctx = context_for(path);
  record_px9_prediction(path, {"Live"}, report("a", "answer", {"Live"}), ctx);
  record_px9_prediction(other, {"Live"}, report("b", "answer", {"Live"}), context_for(other));
  EXPECT_EQ(lookup_px9_prediction_cache(path), std::nullopt);
  ASSERT_EQ(reused_id(path, Strings{"Live"}), "a");
  const auto cached = lookup_px9_prediction_cache(path);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->sample_id, "a");
  EXPECT_EQ(*chain_refit_slot().lock(), ctx);
}

TEST_F(Px9Reuse, ATouchedFileIsNeverServed) {
  record({"Live"}, report("old", "answer", {"Live"}));
  ASSERT_EQ(reused_id(path, Strings{"Live"}), "old");
  set_mtime(path, 5);
  EXPECT_EQ(reused_id(path, Strings{"Live"}), "none");
  EXPECT_EQ(lookup_px9_prediction_cache(path), std::nullopt);  // the cache keeps the old stamp
  // The next record of the path drops the stale entries.
  record({"CD4-T"}, report("new", "answer", {"CD4-T"}));
  EXPECT_EQ(px9_prediction_history().lock()->size(), 1u);
  // A file that is gone cannot be stamped: nothing is reused.
  fs::remove(path);
  EXPECT_EQ(reused_id(path, Strings{"CD4-T"}), "none");
}

TEST_F(Px9Reuse, OnlyTheNewestThreeServeWhileChainGatesAreOn) {
  Strings paths;
  for (int i = 0; i < 5; ++i) paths.push_back(write(dir / ("f" + std::to_string(i) + ".fcs"), "x"));
  for (int i = 0; i < 5; ++i)
    record_px9_prediction(paths[i], {"Live"}, report(std::to_string(i), "answer", {"Live"}), context_for(paths[i]));
  EXPECT_EQ(reused_id(paths[0], Strings{"Live"}), "none");
  EXPECT_EQ(reused_id(paths[1], Strings{"Live"}), "none");
  EXPECT_EQ(reused_id(paths[2], Strings{"Live"}), "2");
  EXPECT_EQ(reused_id(paths[4], Strings{"Live"}), "4");
  {
    ChainSwitch off("0");
    EXPECT_EQ(reused_id(paths[0], Strings{"Live"}), "0");
  }
  {
    ChainSwitch not_off("0 ");
    EXPECT_EQ(reused_id(paths[0], Strings{"Live"}), "none");
  }
}

TEST_F(Px9Reuse, TheLatestReportIsKeyedByTheExactPath) {
  record({"Live"}, report("a", "answer", {"Live"}));
  ASSERT_EQ(reused_id(path, Strings{"Live"}), "a");
  const std::string upper = write(dir / "A.fcs", "one");
  EXPECT_EQ(lookup_px9_prediction_cache(upper), std::nullopt);
  EXPECT_EQ(lookup_px9_prediction_cache(path + "x"), std::nullopt);
  EXPECT_EQ(lookup_px9_prediction_cache(path.substr(0, path.size() - 1)), std::nullopt);
  ASSERT_TRUE(lookup_px9_prediction_cache(path));
}

// Poisoned stores read as empty and stop taking writes. Each case runs in a
// child process so the poison stays there.
TEST_F(Px9Reuse, PoisonedStoresReadAsEmpty) {
  record({"Live"}, report("a", "answer", {"Live"}));
  ASSERT_EQ(reused_id(path, Strings{"Live"}), "a");
  EXPECT_EXIT(
      {
        px9_prediction_history().lock().poison();
        const bool none = !find_reusable_px9_prediction(path, Strings{"Live"});
        record_px9_prediction(path, {"CD4-T"}, report("b", "answer", {"CD4-T"}), nullptr);
        std::exit(none && lookup_px9_prediction_cache(path) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        px9_prediction_cache().lock().poison();
        const bool none = !lookup_px9_prediction_cache(path);
        // The reuse still answers; only the cache write is skipped.
        const bool reused = find_reusable_px9_prediction(path, Strings{"Live"}).has_value();
        std::exit(none && reused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qv::ai
