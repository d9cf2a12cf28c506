/*
 * Checks the model catalogue from three sides: the JSON list returned by the ai_available_models
 * command, the model recommended for a given amount of GPU memory, and the licence filter. The
 * first test goes through the command, so it also fixes the key names and their order. The others
 * call recommend_model and filter_licences directly, partly with entries made up in the test. No
 * state passes from one test to the next.
 */
#include "app/local_engine/downloads/model_catalogue.hpp"

#include <gtest/gtest.h>

#include "tests/support/call_command.hpp"

namespace qv {
namespace {

TEST(ModelCatalogue, ListsTheFourEntriesWithTheirKeysInOrder) {
  CallResult r = test::call_command("ai_available_models", Json::object());
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.value.size(), 4u);
  std::vector<std::string> ids, tiers, files;
  for (const auto& e : r.value) {
    ids.push_back(e["id"]);
    tiers.push_back(e["tier"]);
    std::string url = e["download_url"];
    // The file name is whatever follows the last slash of the URL, so a change of host or folder
    // does not fail the comparison below.
    files.push_back(url.substr(url.rfind('/') + 1));
    EXPECT_TRUE(e["size_bytes"].is_number_unsigned());
    EXPECT_EQ(e["quantization"], "Q4_K_M");
    EXPECT_EQ(e["license"], "Apache-2.0");
  }
  EXPECT_EQ(ids,
            (std::vector<std::string>{"ministral-3-3b-q4", "ministral-3-8b-q4", "qwen2.5-7b-q4", "qwen2.5-14b-q4"}));
  EXPECT_EQ(tiers, (std::vector<std::string>{"tiny", "small", "small", "medium"}));
  EXPECT_EQ(files, (std::vector<std::string>{"Ministral-3-3B-Instruct-2512-Q4_K_M.gguf",
                                             "Ministral-3-8B-Instruct-2512-Q4_K_M.gguf",
                                             "Qwen2.5-7B-Instruct-Q4_K_M.gguf", "Qwen2.5-14B-Instruct-Q4_K_M.gguf"}));
  const Json& first = r.value[0];
  std::vector<std::string> keys;
  for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
  // Compared as a sequence, so moving a key fails the test just as renaming one does.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"id", "name", "description", "size_bytes", "tier", "quantization", "download_url",
                                      "sha256", "supports_tool_use", "evidence", "license", "license_source"}));
  EXPECT_EQ(first["size_bytes"], 2'147'023'008ULL);
  EXPECT_EQ(
      dump_json(first["evidence"]),
      R"({"attempted":9,"runs":9,"malformed":0,"calls":26,"hit_turn_limit":0,"measured":"2026-10-09","cd4_f1":0.79,"cd8_f1":0.88})");
  EXPECT_EQ(r.value[3]["evidence"]["malformed"], 1);
}

TEST(ModelCatalogue, RecommendsByTheLargestGpuThenByEvidence) {
  auto catalogue = model_catalogue();
  struct Case {
    std::uint64_t vram;
    const char* id;
  };
  // The pairs sit on both sides of each limit, which is inclusive: 15,000 MB gets the 14B model
  // and 14,999 the 8B one; 7,783 still gets the 8B and 7,782 drops to the 3B. With no GPU memory
  // at all the 3B model is still recommended.
  for (Case c : {Case{24'576, "qwen2.5-14b-q4"}, Case{15'000, "qwen2.5-14b-q4"}, Case{14'999, "ministral-3-8b-q4"},
                 Case{12'288, "ministral-3-8b-q4"}, Case{7'783, "ministral-3-8b-q4"}, Case{7'782, "ministral-3-3b-q4"},
                 Case{6'144, "ministral-3-3b-q4"}, Case{0, "ministral-3-3b-q4"}}) {
    EXPECT_EQ(recommend_model(catalogue, c.vram), std::optional<std::string>(c.id)) << c.vram;
  }
}

TEST(ModelCatalogue, TiesGoToTheLaterEntryAndUnprovenFallbacksAreNeverChosen) {
  auto make = [](std::string id, RecommendRule rule, std::uint64_t size, std::optional<ModelEvidence> ev) {
    ModelCatalogEntry e;
    e.id = std::move(id);
    e.supports_tool_use = true;
    e.recommend = rule;
    e.size_bytes = size;
    e.evidence = std::move(ev);
    return e;
  };
  // Values are positional, in the order the evidence JSON above shows: attempted, runs, malformed,
  // calls, hit_turn_limit, measured, then the two optional scores. Each variant below changes one
  // number of this one.
  ModelEvidence good{9, 9, 0, 10, 0, "2026-01-01", std::nullopt, std::nullopt};
  ModelEvidence worse_attempts{8, 9, 0, 10, 0, "2026-01-01", std::nullopt, std::nullopt};
  ModelEvidence more_malformed{9, 9, 1, 10, 0, "2026-01-01", std::nullopt, std::nullopt};
  ModelEvidence no_calls{9, 9, 0, 0, 0, "2026-01-01", std::nullopt, std::nullopt};

  EXPECT_EQ(recommend_model({make("a", MinVramMb{100}, 1, good), make("b", MinVramMb{100}, 1, good)}, 100), "b");
  // Among equally proven fallbacks the smaller file wins, 5 over 10, and the later of the two
  // entries of size 5 is taken.
  EXPECT_EQ(recommend_model({make("big", CpuFallback{}, 10, good), make("small", CpuFallback{}, 5, good),
                             make("same", CpuFallback{}, 5, good)},
                            0),
            "same");
  // Evidence outranks size: b is nine times larger but wins over 8 of 9 attempted and over one
  // malformed call.
  EXPECT_EQ(recommend_model({make("a", CpuFallback{}, 1, worse_attempts), make("b", CpuFallback{}, 9, good),
                             make("c", CpuFallback{}, 1, more_malformed)},
                            0),
            "b");
  // A fallback needs evidence with at least one call, so neither a nor b qualifies, and c is
  // excluded by its rule however good its evidence.
  EXPECT_EQ(recommend_model({make("a", CpuFallback{}, 1, std::nullopt), make("b", CpuFallback{}, 1, no_calls),
                             make("c", NeverRecommend{}, 1, good)},
                            0),
            std::nullopt);
  ModelCatalogEntry no_tools = make("t", MinVramMb{1}, 1, good);
  no_tools.supports_tool_use = false;
  EXPECT_EQ(recommend_model({no_tools}, 100), std::nullopt);
}

TEST(ModelCatalogue, KeepsOnlyTheThreeLicencesWrittenExactly) {
  std::vector<ModelCatalogEntry> entries;
  // Matching is exact: the lower-case spelling and the trailing space are both enough to drop an
  // entry. Those kept stay in their input order.
  for (const char* licence : {"MIT", "apache-2.0", "Apache-2.0", "GPL-3.0", "BSD-3-Clause", "MIT "}) {
    ModelCatalogEntry e;
    e.id = licence;
    e.license = licence;
    entries.push_back(e);
  }
  std::vector<std::string> kept;
  for (const auto& e : filter_licences(entries)) kept.push_back(e.id);
  EXPECT_EQ(kept, (std::vector<std::string>{"MIT", "Apache-2.0", "BSD-3-Clause"}));
}

}  // namespace
}  // namespace qv
