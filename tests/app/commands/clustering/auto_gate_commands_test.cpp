#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "app/commands/clustering/auto_gate.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

fs::path shared_file(const std::string& rel) {
  auto dir = test::shared_data_dir();
  if (!dir) ADD_FAILURE() << "the shared data folder is missing";
  return dir ? *dir / "fcs" / rel : fs::path();
}

class ClusterCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A"}};
    std::mt19937_64 rng(5);
    std::normal_distribution<double> n(0, 1);
    for (int e = 0; e < 3000; ++e) {
      const int g = e % 3;
      s.events.push_back({1000.0 * g + 80 * n(rng), 500.0 + 700.0 * (g == 1) + 60 * n(rng), 10.0 * e});
    }
    path_ = test::write_fcs(dir_ / "groups.fcs", s).string();
    s.keywords = {{"$TOT", "0"}};
    s.events.clear();
    empty_ = test::write_fcs(dir_ / "empty.fcs", s).string();
  }
  Json ok(const std::string& cmd, const Json& args) {
    auto r = call_command(cmd, args);
    EXPECT_TRUE(r.ok) << cmd << ": " << r.error;
    return r.value;
  }
  test::TempDir dir_;
  std::string path_, empty_;
};

TEST_F(ClusterCommands, BicScanReply) {
  const Json r = ok("auto_gate_gmm_bic", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 6}});
  ASSERT_EQ(r["points"].size(), 6u);
  EXPECT_EQ(r.begin().key(), "points");
  EXPECT_EQ(r["points"][0].begin().key(), "k");
  EXPECT_EQ(r["points"][2]["k"], 3);
  EXPECT_TRUE(r["points"][2]["bic"].is_number());
  EXPECT_EQ(r["suggested_k"], 3);
  // maxK 0 → one point, 50 → ten.
  EXPECT_EQ(ok("auto_gate_gmm_bic", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 0}})["points"].size(), 1u);
  EXPECT_EQ(ok("auto_gate_gmm_bic", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 50}, {"maxEvents", 500}})["points"].size(), 10u);
  // No events: null BIC everywhere, suggestion 1.
  const Json e = ok("auto_gate_gmm_bic", {{"path", empty_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}});
  EXPECT_TRUE(e["points"][1]["bic"].is_null());
  EXPECT_EQ(e["suggested_k"], 1);
}

TEST_F(ClusterCommands, ElbowReply) {
  const Json r = ok("auto_gate_elbow", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 1}});
  ASSERT_TRUE(r.is_array());
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]["k"], 2);
  EXPECT_LT(r[1]["inertia"].get<double>(), r[0]["inertia"].get<double>());
  EXPECT_EQ(call_error("auto_gate_elbow", {{"path", empty_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}}),
            "No centers computed");
}

TEST_F(ClusterCommands, LoadingErrors) {
  for (const char* cmd : {"auto_gate_elbow", "auto_gate_gmm_bic"}) {
    EXPECT_EQ(call_error(cmd, {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 9}, {"maxK", 3}}),
              "Parameter index 9 out of range (this file has 3 parameters, 0-2)");
    EXPECT_EQ(call_error(cmd, {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3},
                               {"spilloverChannels", {"FSC-A", "SSC-A"}}, {"spilloverValues", {1, 0, 0}}}),
              "Invalid spillover matrix: expected 4 values for 2 channels");
    EXPECT_NE(call_error(cmd, {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}}), "");
    EXPECT_NE(call_error(cmd, {{"path", (dir_ / "missing.fcs").string()}, {"xParamIndex", 0}, {"yParamIndex", 1},
                               {"maxK", 3}}),
              "");
  }
  // Compensation applies: an identity matrix gives the raw answer.
  const Json raw = ok("auto_gate_elbow", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}});
  const Json comp = ok("auto_gate_elbow", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3},
                                           {"spilloverChannels", {"FSC-A", "SSC-A"}}, {"spilloverValues", {1, 0, 0, 1}}});
  EXPECT_EQ(dump_json(raw), dump_json(comp));
}

TEST_F(ClusterCommands, BodiesOnASyntheticFile) {
  const auto km = compute_auto_gate_kmeans(path_, 0, 1, 3, std::nullopt, std::nullopt);
  ASSERT_EQ(km.gates.size(), 3u);
  for (const auto& g : km.gates) EXPECT_EQ(g.event_count, 1000u);
  // maxEvents thins evenly; 0 takes every event.
  EXPECT_EQ(compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[0].event_count +
                compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[1].event_count +
                compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[2].event_count,
            300u);
  const auto db = compute_auto_gate_dbscan(path_, 0, 1, 0.05, 5, 0, std::nullopt);
  std::uint64_t counted = *db.noise_count;
  for (const auto& g : db.gates) counted += g.event_count;
  EXPECT_EQ(counted, 3000u);
  EXPECT_THROW(compute_auto_gate_kmeans(path_, 7, 1, 3, std::nullopt, std::nullopt), CommandError);
}

TEST(ClusterRealFiles, BodiesOnInstrumentFiles) {
  for (const char* rel : {"instruments/Accuri - C6.fcs", "instruments/Saeys_11.fcs"}) {
    SCOPED_TRACE(rel);
    const std::string path = shared_file(rel).string();
    for (const auto& r : {compute_auto_gate_kmeans(path, 0, 1, 4, std::nullopt, std::nullopt),
                          compute_auto_gate_gmm(path, 0, 1, 4, std::nullopt, std::nullopt)}) {
      EXPECT_EQ(r.n_clusters, 4u);
      std::uint64_t n = 0;
      double pct = 0;
      for (const auto& g : r.gates) {
        n += g.event_count;
        pct += g.percent;
        EXPECT_TRUE(std::isfinite(g.center_x) && std::isfinite(g.radius_x) && std::isfinite(g.rotation));
      }
      EXPECT_EQ(n, 20000u);
      EXPECT_NEAR(pct, 100.0, 1e-9);
    }
    const auto db = compute_auto_gate_dbscan(path, 0, 1, 0.05, 5, std::nullopt, std::nullopt);
    EXPECT_GE(db.n_clusters, 1u);
    // Same call, same answer.
    EXPECT_EQ(dump_json(auto_gate_result_json(db)),
              dump_json(auto_gate_result_json(compute_auto_gate_dbscan(path, 0, 1, 0.05, 5, std::nullopt, std::nullopt))));
  }
}

TEST(ClusterRealFiles, ScansThroughInvoke) {
  for (const char* rel : {"instruments/Accuri - C6.fcs", "instruments/Saeys_11.fcs"}) {
    SCOPED_TRACE(rel);
    const std::string args = dump_json(Json{{"path", shared_file(rel).string()}, {"xParamIndex", 0},
                                            {"yParamIndex", 1}, {"maxK", 8}, {"maxEvents", 10000}});
    const auto bic = test::run_invoke("auto_gate_gmm_bic", args);
    ASSERT_EQ(bic.exit_code, 0) << bic.err;
    const Json b = parse_json(bic.out);
    EXPECT_EQ(b["points"].size(), 8u);
    EXPECT_GE(b["suggested_k"].get<int>(), 1);
    EXPECT_LE(b["suggested_k"].get<int>(), 8);
    const auto elbow = test::run_invoke("auto_gate_elbow", args);
    ASSERT_EQ(elbow.exit_code, 0) << elbow.err;
    const Json e = parse_json(elbow.out);
    ASSERT_EQ(e.size(), 8u);
    EXPECT_GT(e[0]["inertia"].get<double>(), e[7]["inertia"].get<double>());
  }
}

}  // namespace
}  // namespace qv
