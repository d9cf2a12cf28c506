/*
 * Checks analyze_proliferation_cmd against the core analysis run directly on the same numbers. For
 * each fixture test a synthetic file is written with known dye values plus a known spill, and both
 * the stored and the spill-free values are kept in memory. The tests send JSON arguments to the
 * command, vary the gate, generation limit and compensation, and compare the reply with the JSON
 * of the core result. Others cover refused arguments, the invoke route and a real file, where only
 * the reply's internal consistency can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/analysis/proliferation.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/dye_dilution.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using test::call_command;
using test::call_error;

// FSC-A (event number), FL1-A (a bright constant that spills into FL2-A by
// half) and FL2-A, a dye-dilution population of four generations.
class ProliferationCommand : public ::testing::Test {
 protected:
  // Runs before each test, so each one has its own file. The fixed seed keeps the 3000 + 5000 +
  // 6000 + 4000 = 18000 dye values the same from run to run.
  void SetUp() override {
    test::DyeDilutionSpec spec;
    spec.counts = {3000, 5000, 6000, 4000};
    spec.seed = 7;
    dye_ = test::make_dye_dilution(spec).values;
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A", "CFSE"}};
    for (std::size_t e = 0; e < dye_.size(); ++e) {
      // Float data: the analysis sees the values as the file stores them.
      dye_[e] = static_cast<float>(dye_[e]);
      // The constant 40000 in FL1-A spills by half, which adds 20000 to every dye value in FL2-A.
      s.events.push_back({static_cast<double>(e), 40000.0, dye_[e] + 20000.0});
      // The sum is rounded to float again, because adding 20000 can need more bits than a float
      // holds. Without this the exact comparisons with the core result could differ in the last
      // digits.
      raw_.push_back(static_cast<float>(dye_[e] + 20000.0));
    }
    path_ = test::write_fcs(dir_ / "dye.fcs", s).string();
  }
  // A refused command marks the test as failed but does not stop it, so the checks after the call
  // still run on whatever value came back.
  Json ok(const Json& args) {
    auto r = call_command("analyze_proliferation_cmd", args);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
  }
  static Json range(int p, double lo, double hi) {
    return {{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}};
  }
  test::TempDir dir_;
  std::string path_;
  // Both are in event order, so index e matches FSC-A = e: dye_ holds the values before the spill,
  // raw_ the FL2-A column as the file stores it.
  std::vector<double> dye_, raw_;
};

TEST_F(ProliferationCommand, AllEventsGateAndTheCoreResult) {
  const Json all = ok({{"path", path_}, {"paramIndex", 2}});
  // An explicit null for an optional argument must act just like leaving it out.
  EXPECT_EQ(all, ok({{"path", path_}, {"paramIndex", 2}, {"gate", nullptr}, {"maxGenerations", nullptr}}));
  // Comparing the dumped text demands the same key order and the same digits, not just nearly
  // equal numbers.
  EXPECT_EQ(all.dump(), proliferation_result_json(analyze_proliferation(raw_, std::nullopt)).dump());
  EXPECT_EQ(all["total_events"], 18000u);

  // The first half of the events by FSC-A.
  const Json half = ok({{"path", path_}, {"paramIndex", 2}, {"gate", range(0, 0, 8999.5)}});
  // The upper bound 8999.5 falls between two event numbers, so events 0 to 8999 pass however the
  // gate treats its edge. The same events are then the first 9000 entries of raw_.
  EXPECT_EQ(half["total_events"], 9000u);
  const std::vector<double> first(raw_.begin(), raw_.begin() + 9000);
  EXPECT_EQ(half.dump(), proliferation_result_json(analyze_proliferation(first, std::nullopt)).dump());
}

// The limit is bounded at both ends: 0 is raised to 1 and 30 is held to at most 20, while no limit
// allows at most 8. These are upper bounds, since the data may support fewer generations; only a
// limit of 1 fixes the number exactly.
TEST_F(ProliferationCommand, GenerationLimitPassedThrough) {
  struct Case {
    Json given;
    std::uint64_t most;
  };
  for (const Case& c : {Case{nullptr, 8}, Case{0, 1}, Case{3, 3}, Case{30, 20}}) {
    Json args{{"path", path_}, {"paramIndex", 2}};
    // A null here stands for an absent key, so the default is tested by omission.
    if (!c.given.is_null()) args["maxGenerations"] = c.given;
    const Json r = ok(args);
    EXPECT_LE(r["generations_modelled"].get<std::uint64_t>(), c.most) << c.given.dump();
    if (c.most == 1) {
      EXPECT_EQ(r["generations_modelled"], 1u);
    }
  }
}

TEST_F(ProliferationCommand, CompensationOnlyWithBothArguments) {
  const Json plain = ok({{"path", path_}, {"paramIndex", 2}});
  const Json channels = {"FL1-A", "FL2-A"};
  // Read row by row, with a row for each source channel: FL1-A gives 1.0 to itself and 0.5 to
  // FL2-A, and FL2-A gives nothing to FL1-A.
  const Json values = {1.0, 0.5, 0.0, 1.0};
  EXPECT_EQ(plain, ok({{"path", path_}, {"paramIndex", 2}, {"spilloverChannels", channels}}));
  EXPECT_EQ(plain, ok({{"path", path_}, {"paramIndex", 2}, {"spilloverValues", values}}));
  EXPECT_EQ(plain,
            ok({{"path", path_}, {"paramIndex", 2}, {"spilloverChannels", channels}, {"spilloverValues", nullptr}}));

  // Compensated, FL2-A loses FL1-A's share and the generations move back
  // to the dye's own intensities.
  const Json comp =
      ok({{"path", path_}, {"paramIndex", 2}, {"spilloverChannels", channels}, {"spilloverValues", values}});
  const Json truth = proliferation_result_json(analyze_proliferation(dye_, std::nullopt));
  // Stops the test when the lengths differ, since the loop indexes both lists by the same g.
  ASSERT_EQ(comp["generations"].size(), truth["generations"].size());
  for (std::size_t g = 0; g < truth["generations"].size(); ++g) {
    EXPECT_EQ(comp["generations"][g]["number"], truth["generations"][g]["number"]);
    // The match is close but not exact: the file rounded dye + 20000 to float, so subtracting
    // 20000 does not restore each dye value to the last bit, and an event near a boundary may
    // change generation.
    EXPECT_NEAR(comp["generations"][g]["event_count"].get<double>(),
                truth["generations"][g]["event_count"].get<double>(), 5);
    EXPECT_NEAR(comp["generations"][g]["peak_intensity"].get<double>(),
                truth["generations"][g]["peak_intensity"].get<double>(),
                1e-3 * truth["generations"][g]["peak_intensity"].get<double>());
  }
}

TEST_F(ProliferationCommand, Failures) {
  struct Case {
    Json args;
    std::string error;
  };
  // These are refused while the arguments are read, and the full wording is compared, including
  // the name of the argument at fault.
  for (const Case& c : {
           Case{{{"paramIndex", 2}},
                "invalid args `path` for command `analyze_proliferation_cmd`: command analyze_proliferation_cmd "
                "missing required key path"},
           Case{{{"path", path_}, {"paramIndex", -1}},
                "invalid args `paramIndex` for command `analyze_proliferation_cmd`: invalid value: integer `-1`, "
                "expected usize"},
           Case{{{"path", path_}, {"paramIndex", 2}, {"maxGenerations", "8"}},
                "invalid args `maxGenerations` for command `analyze_proliferation_cmd`: invalid type: string \"8\", "
                "expected usize"},
       }) {
    EXPECT_EQ(call_error("analyze_proliferation_cmd", c.args), c.error) << c.args.dump();
  }
  // Errors of the population loading come through unchanged.
  EXPECT_NE(call_error("analyze_proliferation_cmd", {{"path", path_}, {"paramIndex", 9}}), "");
  // For a bad index and a missing file only the presence of an error is checked, not its words.
  EXPECT_NE(call_error("analyze_proliferation_cmd", {{"path", (dir_ / "none.fcs").string()}, {"paramIndex", 0}}), "");
}

TEST_F(ProliferationCommand, AnswersThroughInvoke) {
  const auto r = test::run_invoke("analyze_proliferation_cmd",
                                  Json{{"path", path_}, {"paramIndex", 2}, {"maxGenerations", 6}}.dump(), dir_.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const Json j = parse_json(r.out);
  // The reply that went out as text and was parsed again must equal the one from the direct call.
  EXPECT_EQ(j, ok({{"path", path_}, {"paramIndex", 2}, {"maxGenerations", 6}}));
  // Six generations were allowed, but the reply lists the four that the dye data was built with.
  EXPECT_EQ(j["generations"].size(), 4u);
}

TEST(ProliferationCommandRealFile, AccuriFluorescenceChannel) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Accuri - C6.fcs").string();
  auto r = call_command("analyze_proliferation_cmd", {{"path", path}, {"paramIndex", 2}, {"maxGenerations", 8}});
  ASSERT_TRUE(r.ok) << r.error;
  const Json& j = r.value;
  EXPECT_GT(j["total_events"].get<std::uint64_t>(), 0u);
  // Every event must be counted once, either in a generation or as unassigned, so the two sums add
  // up to the total.
  std::uint64_t assigned = 0;
  for (const auto& g : j["generations"]) assigned += g["event_count"].get<std::uint64_t>();
  EXPECT_EQ(assigned + j["unassigned_events"].get<std::uint64_t>(), j["total_events"].get<std::uint64_t>());
  EXPECT_LE(j["generations_modelled"].get<std::uint64_t>(), 8u);
}

}  // namespace
}  // namespace qv
