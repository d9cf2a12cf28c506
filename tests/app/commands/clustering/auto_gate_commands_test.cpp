/*
 * Runs the clustering commands on a generated three-group file, on an empty one and on real
 * instrument files, checking both the JSON replies and the functions beneath them. The fixture
 * writes its two files before each test, and the expected counts follow from how those events are
 * made. One table of three gating commands drives the same checks through a helper that returns
 * JSON and through run_invoke, which gives an exit code and output text. Several checks compare
 * two separate runs for exact equality, so the clustering has to be deterministic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/analysis/auto_gate.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

fs::path shared_file(const std::string& rel) { return test::shared_data_or_fail() / "fcs" / rel; }

class ClusterCommands : public ::testing::Test {
 protected:
  // One spec serves both files, so the order counts: the full file is written first, then the
  // events are cleared and $TOT is set to 0, giving a file with the same three parameters and no
  // events.
  void SetUp() override {
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A"}};
    std::mt19937_64 rng(5);
    std::normal_distribution<double> n(0, 1);
    for (int e = 0; e < 3000; ++e) {
      const int g = e % 3;
      // Event e belongs to group e % 3, so 3000 events put 1000 in each group. The centres lie
      // near (0, 500), (1000, 1200) and (2000, 500) with spreads of 80 and 60, far enough apart
      // for exact counts to be expected. The seed is fixed and a braced list evaluates left to
      // right, so the two draws keep their order.
      s.events.push_back({1000.0 * g + 80 * n(rng), 500.0 + 700.0 * (g == 1) + 60 * n(rng), 10.0 * e});
    }
    path_ = test::write_fcs(dir_ / "groups.fcs", s).string();
    s.keywords = {{"$TOT", "0"}};
    s.events.clear();
    empty_ = test::write_fcs(dir_ / "empty.fcs", s).string();
  }
  test::TempDir dir_;
  std::string path_, empty_;
};

TEST_F(ClusterCommands, BicScanReply) {
  const Json r =
      test::call_ok("auto_gate_gmm_bic", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 6}});
  // Points run from k = 1 up to maxK, so index 2 holds k = 3, which is also the number of groups
  // in the file and hence the expected suggestion.
  ASSERT_EQ(r["points"].size(), 6u);
  EXPECT_EQ(r.begin().key(), "points");
  // Key order is part of the reply: k comes before bic, which a container sorted by name would
  // turn round.
  EXPECT_EQ(r["points"][0].begin().key(), "k");
  EXPECT_EQ(r["points"][2]["k"], 3);
  EXPECT_TRUE(r["points"][2]["bic"].is_number());
  EXPECT_EQ(r["suggested_k"], 3);
  // maxK 0 → one point, 50 → ten.
  EXPECT_EQ(test::call_ok("auto_gate_gmm_bic",
                          {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 0}})["points"]
                .size(),
            1u);
  EXPECT_EQ(test::call_ok(
                "auto_gate_gmm_bic",
                {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 50}, {"maxEvents", 500}})["points"]
                .size(),
            10u);
  // No events: null BIC everywhere, suggestion 1.
  const Json e =
      test::call_ok("auto_gate_gmm_bic", {{"path", empty_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}});
  EXPECT_TRUE(e["points"][1]["bic"].is_null());
  EXPECT_EQ(e["suggested_k"], 1);
}

TEST_F(ClusterCommands, ElbowReply) {
  const Json r =
      test::call_ok("auto_gate_elbow", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 1}});
  ASSERT_TRUE(r.is_array());
  // A maxK of 1 still gives two points here, k = 1 and k = 2, unlike the BIC scan, which can
  // answer with a single one.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]["k"], 2);
  EXPECT_LT(r[1]["inertia"].get<double>(), r[0]["inertia"].get<double>());
  // Having no events is an error for this scan, while the BIC scan answers the same file with null
  // values.
  EXPECT_EQ(call_error("auto_gate_elbow", {{"path", empty_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}}),
            "No centers computed");
}

TEST_F(ClusterCommands, LoadingErrors) {
  for (const char* cmd : {"auto_gate_elbow", "auto_gate_gmm_bic"}) {
    EXPECT_EQ(call_error(cmd, {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 9}, {"maxK", 3}}),
              "Parameter index 9 out of range (this file has 3 parameters, 0-2)");
    // Two channels need 2 x 2 = 4 values and three are given.
    EXPECT_EQ(call_error(cmd, {{"path", path_},
                               {"xParamIndex", 0},
                               {"yParamIndex", 1},
                               {"maxK", 3},
                               {"spilloverChannels", {"FSC-A", "SSC-A"}},
                               {"spilloverValues", {1, 0, 0}}}),
              "Invalid spillover matrix: expected 4 values for 2 channels");
    // maxK has no default, so leaving it out must fail. Here and for the missing file the wording
    // is left open and just the presence of an error is checked.
    EXPECT_NE(call_error(cmd, {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}}), "");
    EXPECT_NE(
        call_error(cmd,
                   {{"path", (dir_ / "missing.fcs").string()}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}}),
        "");
  }
  // Compensation applies: an identity matrix gives the raw answer.
  const Json raw =
      test::call_ok("auto_gate_elbow", {{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxK", 3}});
  const Json comp = test::call_ok("auto_gate_elbow", {{"path", path_},
                                                      {"xParamIndex", 0},
                                                      {"yParamIndex", 1},
                                                      {"maxK", 3},
                                                      {"spilloverChannels", {"FSC-A", "SSC-A"}},
                                                      {"spilloverValues", {1, 0, 0, 1}}});
  // Comparing the dumped text covers key order and exact digits as well as the values.
  EXPECT_EQ(dump_json(raw), dump_json(comp));
}

TEST_F(ClusterCommands, BodiesOnASyntheticFile) {
  const auto km = compute_auto_gate_kmeans(path_, 0, 1, 3, std::nullopt, std::nullopt);
  ASSERT_EQ(km.gates.size(), 3u);
  // No maxEvents is passed and 3000 events are below the default cap of 20,000, so nothing is
  // thinned and k-means must recover the 1000 events of each group.
  for (const auto& g : km.gates) EXPECT_EQ(g.event_count, 1000u);
  // maxEvents thins evenly; 0 takes every event.
  EXPECT_EQ(compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[0].event_count +
                compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[1].event_count +
                compute_auto_gate_gmm(path_, 0, 1, 3, 300, std::nullopt).gates[2].event_count,
            300u);
  const auto db = compute_auto_gate_dbscan(path_, 0, 1, 0.05, 5, 0, std::nullopt);
  // Noise events belong to no gate, so the gates alone may fall short of 3000. noise_count is an
  // optional, and reading it this way relies on DBSCAN having set it.
  std::uint64_t counted = *db.noise_count;
  for (const auto& g : db.gates) counted += g.event_count;
  EXPECT_EQ(counted, 3000u);
  EXPECT_THROW(compute_auto_gate_kmeans(path_, 7, 1, 3, std::nullopt, std::nullopt), CommandError);
}

// Returns the keys in iteration order, so comparing with a list checks order as well as presence.
// This works because Json keeps insertion order: a gate starts with label, x_param_index,
// y_param_index, center_x, which is not alphabetical.
std::vector<std::string> keys_of(const Json& j) {
  std::vector<std::string> k;
  for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
  return k;
}

// method holds the arguments peculiar to a command, and they must be required ones, because the
// test below removes them one at a time and expects an error that names the key. keys is the exact
// top-level layout of the reply.
struct GateCommand {
  const char* name;
  Json method;
  std::vector<std::string> keys;
};

const std::vector<GateCommand>& gate_commands() {
  static const std::vector<GateCommand> c = {
      {"auto_gate", {{"nClusters", 3}}, {"gates", "n_clusters"}},
      {"auto_gate_gmm", {{"nComponents", 3}}, {"gates", "n_clusters"}},
      {"auto_gate_dbscan", {{"eps", 0.05}, {"minSamples", 5}}, {"gates", "n_clusters", "noise_count", "noise_percent"}},
  };
  return c;
}

TEST_F(ClusterCommands, GateCommandsAnswerTheBodiesResult) {
  for (const auto& c : gate_commands()) {
    SCOPED_TRACE(c.name);
    Json args{{"path", path_}, {"xParamIndex", 0}, {"yParamIndex", 1}};
    args.update(c.method);
    const Json r = test::call_ok(c.name, args);
    EXPECT_EQ(keys_of(r), c.keys);
    // This has to stop the test on failure, since gates[0] is read next and indexing an empty
    // array is not checked.
    ASSERT_FALSE(r["gates"].empty());
    EXPECT_EQ(keys_of(r["gates"][0]),
              (std::vector<std::string>{"label", "x_param_index", "y_param_index", "center_x", "center_y", "radius_x",
                                        "radius_y", "rotation", "event_count", "percent"}));
    // The file is smaller than 20,000 events: every event is clustered.
    double pct = r.contains("noise_percent") ? r["noise_percent"].get<double>() : 0.0;
    // Percentages are shares of the clustered events, noise included, so the sum starts from
    // noise_percent where the reply has one and should then reach 100.
    for (const auto& g : r["gates"]) pct += g["percent"].get<double>();
    EXPECT_NEAR(pct, 100.0, 1e-9);
    // maxEvents absent, null or 20000 are one request; 0 (all) equals them here.
    for (const Json& m : {Json(nullptr), Json(20000), Json(0)}) {
      Json with = args;
      with["maxEvents"] = m;
      EXPECT_EQ(dump_json(test::call_ok(c.name, with)), dump_json(r)) << m.dump();
    }
    // A thinner sample counts fewer events.
    Json thin = args;
    thin["maxEvents"] = 300;
    const Json thinned = test::call_ok(c.name, thin);
    // Replies without noise_count fall back to 0, which lets one sum serve the three commands.
    std::uint64_t n = thinned.value("noise_count", std::uint64_t{0});
    for (const auto& g : thinned["gates"]) n += g["event_count"].get<std::uint64_t>();
    EXPECT_EQ(n, 300u);
    // Compensation: an empty channel list is none; a matrix is applied.
    Json empty = args;
    empty["spilloverChannels"] = Json::array();
    empty["spilloverValues"] = Json::array();
    EXPECT_EQ(dump_json(test::call_ok(c.name, empty)), dump_json(r));
    Json comp = args;
    comp["spilloverChannels"] = {"FSC-A", "SSC-A"};
    comp["spilloverValues"] = {1, 0.5, 0, 1};
    // The matrix says half of FSC-A spills into SSC-A. A group near (1000, 1200) therefore moves
    // to about y = 1200 - 0.5 * 1000 = 700, so an unchanged centre would mean that the matrix was
    // ignored.
    EXPECT_NE(test::call_ok(c.name, comp)["gates"][0]["center_y"], r["gates"][0]["center_y"]);
    // The bodies' failures unchanged; argument errors from the command layer.
    Json bad = args;
    bad["yParamIndex"] = 9;
    EXPECT_EQ(call_error(c.name, bad), "Parameter index 9 out of range (this file has 3 parameters, 0-2)");
    // comp still carries the two channels from above, so three values no longer fit.
    comp["spilloverValues"] = {1, 0, 0};
    EXPECT_EQ(call_error(c.name, comp), "Invalid spillover matrix: expected 4 values for 2 channels");
    for (auto it = c.method.begin(); it != c.method.end(); ++it) {
      Json missing = args;
      missing.erase(it.key());
      EXPECT_NE(call_error(c.name, missing).find(it.key()), std::string::npos);
    }
    // Long DBSCAN runs must not hold the workers that draw plots.
    EXPECT_EQ(CommandTable::instance().find(c.name)->completion, Completion::Blocking);
  }
}

TEST(ClusterRealFiles, GateCommandsThroughInvoke) {
  const std::string path = shared_file("instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  for (const auto& c : gate_commands()) {
    SCOPED_TRACE(c.name);
    Json args{{"path", path}, {"xParamIndex", 0}, {"yParamIndex", 1}, {"maxEvents", 20000}};
    args.update(c.method);
    const auto r = test::run_invoke(c.name, dump_json(args));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const Json j = parse_json(r.out);
    EXPECT_EQ(keys_of(j), c.keys);
    // DBSCAN derives its cluster count from the data, so a fixed count is expected just from the
    // two commands that are told to make three.
    if (std::string(c.name) != "auto_gate_dbscan") {
      EXPECT_EQ(j["n_clusters"], 3);
      EXPECT_EQ(j["gates"].size(), 3u);
      EXPECT_EQ(j["gates"][0]["label"], "Pop 1");
    }
  }
}

TEST(ClusterRealFiles, BodiesOnInstrumentFiles) {
  for (const char* rel : {"instruments/Accuri - C6.fcs", "instruments/Saeys_11.fcs"}) {
    SCOPED_TRACE(rel);
    const std::string path = shared_file(rel).string();
    // Both functions return the same result type, so one loop can check the two.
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
      // With maxEvents left out the default cap applies, so these files are thinned to exactly
      // 20,000 events and no event may be lost between the gates.
      EXPECT_EQ(n, 20000u);
      EXPECT_NEAR(pct, 100.0, 1e-9);
    }
    const auto db = compute_auto_gate_dbscan(path, 0, 1, 0.05, 5, std::nullopt, std::nullopt);
    EXPECT_GE(db.n_clusters, 1u);
    // Same call, same answer.
    EXPECT_EQ(
        dump_json(auto_gate_result_json(db)),
        dump_json(auto_gate_result_json(compute_auto_gate_dbscan(path, 0, 1, 0.05, 5, std::nullopt, std::nullopt))));
  }
}

TEST(ClusterRealFiles, ScansThroughInvoke) {
  for (const char* rel : {"instruments/Accuri - C6.fcs", "instruments/Saeys_11.fcs"}) {
    SCOPED_TRACE(rel);
    const std::string args = dump_json(Json{{"path", shared_file(rel).string()},
                                            {"xParamIndex", 0},
                                            {"yParamIndex", 1},
                                            {"maxK", 8},
                                            {"maxEvents", 10000}});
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
    // Indexes 0 and 7 are k = 1 and k = 8. The ends are compared rather than neighbours, so a
    // small rise between two adjacent k values would not fail the test.
    EXPECT_GT(e[0]["inertia"].get<double>(), e[7]["inertia"].get<double>());
  }
}

}  // namespace
}  // namespace qv
