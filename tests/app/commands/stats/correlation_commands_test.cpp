/*
 * Checks get_correlation_matrix against stored reference matrices and then at its edges: sampling,
 * empty populations, scales, repeated or absent parameters, compensation and bad arguments. The
 * helper `ok` runs the command and hands back its value, and call_error serves the refusals.
 * Several tests compare two runs for exact equality, which works only because the sample is drawn
 * with a fixed seed. The matrix is a flat list, read row by row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::call_command;
using test::call_error;

// The reference is read and parsed on the first call, then kept for the rest of the run.
const Json& golden() {
  static const Json g = parse_json(test::read_file(test::fixture("correlation_dose_golden.json")));
  return g;
}

Json range(int p, double lo, double hi) { return {{"type", "range"}, {"param_index", p}, {"min", lo}, {"max", hi}}; }

// A failed call is recorded with its message and gives a null Json, so the test goes on unless the
// caller asserts on the result.
Json ok(const std::string& cmd, const Json& args) {
  CallResult r = call_command(cmd, args);
  EXPECT_TRUE(r.ok) << r.error;
  return r.ok ? r.value : Json();
}

TEST(CorrelationCommand, AgreesWithScipyOnRealPopulations) {
  // The macro provides `data`, the folder that the paths below start from.
  QV_REQUIRE_SHARED_DATA(data);
  for (const Json& c : golden()["correlation"]) {
    SCOPED_TRACE(c["method"].get<std::string>() + (c["population"].is_null() ? " all" : " gated"));
    Json args = {{"path", (data / c["file"].get<std::string>()).string()},
                 {"parameterIndices", c["parameterIndices"]},
                 {"maxEvents", c["maxEvents"]},
                 {"population", c["population"]},
                 {"method", c["method"]}};
    const Json r = ok("get_correlation_matrix", args);
    // Looking up a key in a const Json needs an object, so a failed call must stop here.
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["method"], c["method"]);
    EXPECT_EQ(r["population_events"], c["population_events"]);
    // The sample equals the population, so maxEvents cut nothing and the matrix can be held
    // against a reference computed on the same events.
    EXPECT_EQ(r["n_events"], c["population_events"]);
    EXPECT_EQ(r["total_events"], 20000);
    EXPECT_EQ(r["size"], c["parameterIndices"].size());
    EXPECT_EQ(r["param_indices"], c["parameterIndices"]);
    ASSERT_EQ(r["values"].size(), c["values"].size());
    for (std::size_t k = 0; k < c["values"].size(); ++k) {
      // A null cannot be read as a double, so a hole in the reference ends the test before the
      // comparison.
      ASSERT_FALSE(c["values"][k].is_null());
      EXPECT_NEAR(r["values"][k].get<double>(), c["values"][k].get<double>(), 1e-12) << k;
    }
  }
}

TEST(CorrelationCommand, EdgeCasesOnARealFile) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/instruments/Cytek NL-2000.fcs").string();
  // Three parameters, so the matrices below have nine entries.
  const Json idx = Json::array({1, 5, 12});
  // Also true for an empty list, so on its own it does not show that there were entries.
  auto all_null = [](const Json& r) {
    for (const auto& v : r["values"])
      if (!v.is_null()) return false;
    return true;
  };
  struct Case {
    const char* what;
    Json extra;
    std::uint64_t n_events, population_events;
    bool nulls;
  } cases[] = {
      {"maxEvents 0", {{"maxEvents", 0}}, 0, 20000, true},
      {"empty population", {{"population", range(1, 1e30, 2e30)}}, 0, 0, true},
      {"a sample", {{"maxEvents", 1000}}, 1000, 20000, false},
      {"default sample", {{"maxEvents", nullptr}}, 10000, 20000, false},
  };
  // population_events is counted before sampling and n_events after it. With maxEvents 0 they are
  // 20000 and 0, and with no limit given 10000 of the 20000 events are used. A gate from 1e30 to
  // 2e30 holds nothing, so both are 0. Without any events the matrix is still returned, filled
  // with nulls. No method is passed, so Spearman is the default.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Json args = {{"path", path}, {"parameterIndices", idx}};
    // Puts the case's own keys on top of the shared request.
    for (const auto& [k, v] : c.extra.items()) args[k] = v;
    const Json r = ok("get_correlation_matrix", args);
    EXPECT_EQ(r["n_events"], c.n_events);
    EXPECT_EQ(r["population_events"], c.population_events);
    EXPECT_EQ(r["total_events"], 20000);
    EXPECT_EQ(all_null(r), c.nulls);
    EXPECT_EQ(r["method"], "spearman");
  }

  // The seed is fixed: equal requests give equal matrices.
  const Json sampled = {{"path", path}, {"parameterIndices", idx}, {"maxEvents", 500}};
  EXPECT_EQ(ok("get_correlation_matrix", sampled)["values"], ok("get_correlation_matrix", sampled)["values"]);

  // "Log" is Linear; "log" is not. A short list leaves the rest Linear.
  auto with_scales = [&](Json scales) {
    return ok("get_correlation_matrix",
              {{"path", path}, {"parameterIndices", idx}, {"scales", scales}, {"method", "Pearson"}});
  };
  const Json linear = with_scales(nullptr);
  EXPECT_EQ(linear["method"], "pearson");
  EXPECT_EQ(with_scales(Json::array({"Log", "linear", "LOGICLE"}))["values"], linear["values"]);
  // The list has one entry, so only the first parameter, 1, becomes logarithmic, and that changes
  // its entries.
  EXPECT_NE(with_scales(Json::array({"log"}))["values"], linear["values"]);
  // Index 1 * 3 + 2 = 5 is row 1, column 2, the pair of parameters 5 and 12. Neither has an entry
  // in the list, so this value must not move.
  EXPECT_EQ(with_scales(Json::array({"log"}))["values"][1 * 3 + 2], linear["values"][1 * 3 + 2]);

  // A population of one event: every entry null.
  const Json one =
      ok("get_correlation_matrix", {{"path", path}, {"parameterIndices", idx}, {"population", range(0, 0, 0)}});
  // The gate runs from 0 to 0, and the check allows one event or none, since a correlation needs
  // at least two points.
  EXPECT_LE(one["population_events"].get<std::uint64_t>(), 1u);
  EXPECT_TRUE(all_null(one));

  // Repeats give repeated rows; a parameter meets its copy with 1.
  const Json rep = ok("get_correlation_matrix", {{"path", path}, {"parameterIndices", Json::array({5, 5})}});
  // All four entries of the 2 by 2 matrix pair parameter 5 with itself, so each is 1 up to
  // rounding.
  for (const auto& v : rep["values"]) EXPECT_NEAR(v.get<double>(), 1, 1e-15);
  EXPECT_EQ(rep["param_names"][0], rep["param_names"][1]);

  const Json none = ok("get_correlation_matrix", {{"path", path}, {"parameterIndices", Json::array()}});
  // Without parameters the population is reported as 0 rather than 20000, while the file's total
  // is still given.
  EXPECT_EQ(none["size"], 0);
  EXPECT_EQ(none["values"], Json::array());
  EXPECT_EQ(none["n_events"], 0);
  EXPECT_EQ(none["population_events"], 0);
  EXPECT_EQ(none["total_events"], 20000);
}

TEST(CorrelationCommand, SpilloverAndArgumentMessages) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/instruments/Cytek NL-2000.fcs").string();
  // The matrix is checked before the file is read.
  EXPECT_EQ(call_error("get_correlation_matrix", {{"path", "/nonexistent/file.fcs"},
                                                  {"parameterIndices", Json::array({1, 2})},
                                                  {"spilloverChannels", Json::array({"a", "b", "c"})},
                                                  {"spilloverValues", Json::array({1, 0, 0, 0, 1, 0, 0, 0})}}),
            "Invalid spillover matrix: expected 9 values for 3 channels");
  const Json base = {{"path", path}, {"parameterIndices", Json::array({1, 2})}};
  const Json plain = ok("get_correlation_matrix", base);
  // Compensation needs both a channel list that is not empty and values. Channels alone, values
  // alone, or an empty channel list with values are not errors: the data stay uncompensated.
  for (const Json& extra :
       {Json{{"spilloverChannels", Json::array({"x"})}}, Json{{"spilloverValues", Json::array({1, 2, 3})}},
        Json{{"spilloverChannels", Json::array()}, {"spilloverValues", Json::array({1, 2})}}}) {
    Json args = base;
    for (const auto& [k, v] : extra.items()) args[k] = v;
    // No maxEvents is given, so both sides are default samples, and equality relies on both runs
    // drawing the same events.
    EXPECT_EQ(ok("get_correlation_matrix", args)["values"], plain["values"]) << extra.dump();
  }
  // Indices start at 0, so 27 is the first one past the end.
  EXPECT_EQ(call_error("get_correlation_matrix", {{"path", path}, {"parameterIndices", Json::array({1, 27})}}),
            "Parameter index 27 out of range (this file has 27 parameters, 0-26)");
  // A negative index is refused as an argument, with a different message from one that is too
  // large.
  const std::string e = call_error("get_correlation_matrix", {{"path", path}, {"parameterIndices", Json::array({-1})}});
  EXPECT_EQ(e.rfind("invalid args `parameterIndices` for command `get_correlation_matrix`: ", 0), 0u) << e;
  const std::string m =
      call_error("get_correlation_matrix", {{"path", path}, {"parameterIndices", Json::array({1})}, {"method", 3}});
  EXPECT_EQ(m.rfind("invalid args `method` for command `get_correlation_matrix`: ", 0), 0u) << m;
}

TEST(CorrelationCommand, ThroughTheInvokeTool) {
  QV_REQUIRE_SHARED_DATA(data);
  const Json args = {{"path", (data / "fcs/instruments/Cytek NL-2000.fcs").string()},
                     {"parameterIndices", Json::array({1, 2})},
                     {"method", "pearson"}};
  auto r = test::run_invoke("get_correlation_matrix", args.dump());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const Json out = parse_json(r.out);
  // The matrix from the tool has been through text, so exact equality also requires that printing
  // and parsing keep each double unchanged.
  EXPECT_EQ(out["values"], call_command("get_correlation_matrix", args).value["values"]);
}

}  // namespace
}  // namespace qv
