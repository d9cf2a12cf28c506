#include "app/session/mask_cache.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "app/session/reply_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"
#include "tests/app/session/count_inputs.hpp"

namespace qv {
namespace {

using namespace plot_test;
using namespace count_inputs;

// 600 events: FSC-A = i, FL1-A = 10 i + shift, FL2-A = 2000 − 3 i + (i % 7);
// FL2-A spills from FL1-A, so a matrix edit moves the compensated FL2-A and
// leaves FSC-A and FL1-A as they are.
void write_file(const std::string& path, double shift) {
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A"}};
  for (int i = 0; i < 600; ++i) {
    const double d = i;
    s.events.push_back({d, 10 * d + shift, 2000 - 3 * d + (i % 7)});
  }
  test::write_fcs(path, s);
}

std::optional<SpilloverArgs> matrix(std::optional<double> spill) {
  if (!spill) return std::nullopt;
  return SpilloverArgs{{"FL1-A", "FL2-A"}, {1.0, *spill, 0.0, 1.0}};
}

// The batch as the page asks it: the parent and the gate inside it.
Json batch_args(const std::string& path, const Inputs& in) {
  Json requests = Json::array();
  requests.push_back(
      Json{{"id", "p"}, {"gate", in.parent}, {"ancestor_ids", Json::array()}, {"parameter_indices", Json::array()}});
  requests.push_back(
      Json{{"id", "g"}, {"gate", in.gate}, {"ancestor_ids", Json::array({"p"})}, {"parameter_indices", Json::array()}});
  return with_matrix(Json{{"path", path}, {"requests", requests}}, in.spill);
}

// The counts from no cache at all: the whole compensated matrix computed
// here and the gate evaluated inside its parent in one pass.
std::pair<std::uint64_t, std::uint64_t> fresh_counts(const std::string& path, const Inputs& in) {
  auto file = get_or_load_fcs_file(path);
  EventMatrix events = file->events;
  if (const auto m = matrix(in.spill)) {
    const SpilloverMatrix s = spillover_matrix_from_values(m->channels, m->values);
    auto cols = compensate_channels(file->events, s, {1, 2}, {0, 1});
    events.replace_column(1, std::move(cols[0]));
    events.replace_column(2, std::move(cols[1]));
  }
  const NestedMasks m = evaluate_gate_within(events, json::read<GateSpec>(in.gate), json::read<GateSpec>(in.parent));
  std::uint64_t inner = 0, outer = 0;
  for (std::size_t i = 0; i < m.inner.size(); ++i) {
    inner += m.inner[i] != 0;
    outer += m.parent[i] != 0;
  }
  return {inner, outer};
}

// After each edit the page makes (gate, parent, matrix cell, matrix off, the
// file rewritten and read again), the count and the batch, sharing their
// masks, give exactly the counts of a fresh evaluation; the masks that the
// edit leaves alone are not evaluated again, and the ones it moves are.
TEST(MaskCache, SharedMasksAreFreshEvaluationsAfterEveryEdit) {
  test::TempDir dir;
  const std::string path = (dir / "masks.fcs").string();
  write_file(path, 0);
  clear_reply_cache();
  clear_mask_cache();
  const Json on_fl = plot_test::rect(1, 2, 500, 3000, 900, 1600);  // reads the compensated FL2-A
  struct Step {
    const char* change;
    Inputs in;
    double shift;
    std::size_t evaluations;  // masks evaluated by the step's two requests
    bool moves = true;        // the step changes the counts
  } steps[] = {
      {"first counts", {on_fl, range(0, 40, 400), 0.1}, 0, 2},
      {"gate edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 40, 400), 0.1}, 0, 1},
      {"parent edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 150, 400), 0.1}, 0, 1},
      {"matrix cell edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 150, 400), 0.2}, 0, 1},
      {"a gate off the matrix channels", {range(0, 100, 300), range(0, 150, 400), 0.2}, 0, 1},
      {"matrix cell edited under it", {range(0, 100, 300), range(0, 150, 400), 0.3}, 0, 0, false},
      {"matrix off", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 150, 400), std::nullopt}, 0, 1},
      {"file rewritten and read again", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 150, 400), 0.2}, 400, 2},
  };
  double shift = 0;
  std::pair<std::uint64_t, std::uint64_t> last{~0ull, ~0ull};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    if (s.shift != shift) {
      write_file(path, s.shift);
      evict_fcs_file(path);
      shift = s.shift;
    }
    const std::size_t before = mask_evaluations();
    const Json eval = ok("evaluate_gate_with_parent", eval_args(path, s.in));
    const Json batch = ok("get_batch_gate_statistics", batch_args(path, s.in));
    EXPECT_EQ(mask_evaluations() - before, s.evaluations);
    const auto [inner, outer] = fresh_counts(path, s.in);
    EXPECT_EQ(eval["count"], inner);
    EXPECT_EQ(eval["parentCount"], outer);
    EXPECT_EQ(batch["results"][0]["count"], outer);
    EXPECT_EQ(batch["results"][1]["count"], inner);
    if (s.moves) {
      EXPECT_NE(std::make_pair(inner, outer), last) << "the step does not move the counts";
    }
    last = {inner, outer};
  }
  EXPECT_GT(mask_cache_size(), 0u);
  evict_fcs_file(path);
  EXPECT_EQ(mask_cache_size(), 0u) << "a dropped file keeps its masks";
}

// Requests of many matrices at once, count and batch side by side, each get
// the counts of their own matrix; a failed evaluation keeps nothing and
// reaches its caller; the table stays within its byte limit.
TEST(MaskCache, RacingMatricesFailuresAndTheLimit) {
  test::TempDir dir;
  const std::string path = (dir / "race.fcs").string();
  write_file(path, 0);
  clear_reply_cache();
  clear_mask_cache();
  const Json gate = plot_test::rect(1, 2, 500, 3000, 900, 1700), parent = range(0, 30, 500);
  std::vector<Inputs> inputs;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> expected;
  for (int k = 0; k < 8; ++k) {
    inputs.push_back({gate, parent, 0.02 * (k + 1)});
    expected.push_back(fresh_counts(path, inputs.back()));
  }
  std::vector<Json> evals(16), batches(16);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 16; ++t)
    threads.emplace_back([&, t] {
      const Inputs& in = inputs[t % 8];
      if (t < 8)
        evals[t] = ok("evaluate_gate_with_parent", eval_args(path, in));
      else
        batches[t] = ok("get_batch_gate_statistics", batch_args(path, in));
    });
  for (auto& t : threads) t.join();
  for (std::size_t t = 0; t < 8; ++t) {
    EXPECT_EQ(evals[t]["count"], expected[t].first) << t;
    EXPECT_EQ(evals[t]["parentCount"], expected[t].second) << t;
    EXPECT_EQ(batches[t + 8]["results"][1]["count"], expected[t].first) << t;
  }

  // A gate on a column the file lacks: the message, and nothing kept.
  const std::size_t kept = mask_cache_size();
  const Json bad = plot_test::rect(1, 9, 0, 1, 0, 1);
  const std::string message = call_error("evaluate_gate_with_parent", eval_args(path, {bad, nullptr, 0.1}));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(call_error("evaluate_gate_with_parent", eval_args(path, {bad, nullptr, 0.1})), message);
  EXPECT_EQ(mask_cache_size(), kept);

  // Masks of 600 events take about 850 bytes each.
  set_mask_cache_limit(8000);
  for (int k = 0; k < 20; ++k) ok("evaluate_gate_with_parent", eval_args(path, {range(0, k, 500), nullptr, 0.1}));
  EXPECT_LE(mask_cache_bytes(), 8000u);
  EXPECT_GT(mask_cache_size(), 0u);
  set_mask_cache_limit(kMaskCacheLimit);
  evict_fcs_file(path);
}

// A request that reads no matrix channel neither waits for nor starts a
// compensation pass, and is refused with the messages a pass gives.
TEST(MaskCache, CountsOffTheMatrixChannelsNeedNoPass) {
  test::TempDir dir;
  const std::string path = (dir / "off.fcs").string();
  write_file(path, 0);
  clear_reply_cache();
  clear_mask_cache();
  const Json fsc = range(0, 100, 300);
  const Json a = ok("evaluate_gate_with_parent", eval_args(path, {fsc, nullptr, 0.4}));
  EXPECT_EQ(a["count"], ok("evaluate_gate_with_parent", eval_args(path, {fsc, nullptr, std::nullopt}))["count"]);
  EXPECT_TRUE(compensated_cache_keys().empty());

  Json missing = eval_args(path, {fsc, nullptr, 0.4});
  missing["spilloverChannels"] = Json::array({"FL1-A", "FL9-A"});
  Json on_fl = eval_args(path, {range(1, 0, 3000), nullptr, 0.4});
  on_fl["spilloverChannels"] = missing["spilloverChannels"];
  EXPECT_EQ(call_error("evaluate_gate_with_parent", missing), "Channel 'FL9-A' not found in FCS file");
  EXPECT_EQ(call_error("evaluate_gate_with_parent", on_fl), "Channel 'FL9-A' not found in FCS file");
  Json short_values = eval_args(path, {fsc, nullptr, 0.4});
  short_values["spilloverValues"] = Json::array({1.0, 0.4, 0.0});
  EXPECT_NE(call_error("evaluate_gate_with_parent", short_values).find("Invalid spillover matrix"), std::string::npos);
  evict_fcs_file(path);
}

}  // namespace
}  // namespace qv
