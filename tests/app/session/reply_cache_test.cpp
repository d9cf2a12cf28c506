#include "app/session/reply_cache.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>
#include <thread>

#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"
#include "tests/app/session/count_inputs.hpp"

namespace qv {
namespace {

using namespace plot_test;
using namespace count_inputs;

// 400 events: FSC-A = i, FL1-A = 10 i + shift, FL2-A = 2000 − 3 i; FL2-A
// spills from FL1-A, so a matrix edit moves the compensated FL2-A.
void write_file(const std::string& path, double shift) {
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A"}};
  for (int i = 0; i < 400; ++i) {
    const double d = i;
    s.events.push_back({d, 10 * d + shift, 2000 - 3 * d});
  }
  test::write_fcs(path, s);
}

Json batch_args(const std::string& path, const Inputs& in) {
  Json requests = Json::array();
  if (!in.parent.is_null())
    requests.push_back(Json{
        {"id", "p"}, {"gate", in.parent}, {"ancestor_ids", Json::array()}, {"parameter_indices", Json::array({2})}});
  requests.push_back(Json{{"id", "g"},
                          {"gate", in.gate},
                          {"ancestor_ids", in.parent.is_null() ? Json::array() : Json::array({"p"})},
                          {"parameter_indices", Json::array({1, 2})}});
  return with_matrix(Json{{"path", path}, {"requests", requests}}, in.spill);
}

// Each change that decides a count, made in turn: both count commands answer
// a repeat from the cache (no computation) exactly as a fresh evaluation
// with the cache emptied, and every change gives the new inputs' answer,
// never the last one (each step moves the counts).
TEST(ReplyCache, EveryChangeOfTheInputsGivesTheUncachedAnswer) {
  test::TempDir dir;
  const std::string path = (dir / "counts.fcs").string();
  write_file(path, 0);
  clear_reply_cache();
  const Json rect = plot_test::rect(1, 2, 500, 3000, 900, 1600);
  const Json parent = range(0, 40, 300);
  struct Step {
    const char* change;
    Inputs in;
    double shift = 0;  // the file's content; a new one is a reload
  } steps[] = {
      {"first counts", {rect, parent, 0.1}},
      {"gate edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), parent, 0.1}},
      {"parent edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 60, 300), 0.1}},
      {"parent removed", {plot_test::rect(1, 2, 500, 2500, 900, 1600), nullptr, 0.1}},
      {"matrix cell edited", {plot_test::rect(1, 2, 500, 2500, 900, 1600), nullptr, 0.2}},
      {"matrix removed", {plot_test::rect(1, 2, 500, 2500, 900, 1600), nullptr, std::nullopt}},
      {"file rewritten and read again", {plot_test::rect(1, 2, 500, 2500, 900, 1600), nullptr, std::nullopt}, 300},
      {"back to the first inputs on the new file", {rect, parent, 0.1}, 300},
  };
  Json last_eval, last_batch;
  double shift = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    if (s.shift != shift) {
      write_file(path, s.shift);
      evict_fcs_file(path);
      shift = s.shift;
    }
    const Json ea = eval_args(path, s.in), ba = batch_args(path, s.in);
    const Json eval = ok("evaluate_gate_with_parent", ea), batch = ok("get_batch_gate_statistics", ba);
    const std::size_t computed = reply_cache_computations();
    EXPECT_EQ(dump_json(ok("evaluate_gate_with_parent", ea)), dump_json(eval));
    EXPECT_EQ(dump_json(ok("get_batch_gate_statistics", ba)), dump_json(batch));
    EXPECT_EQ(reply_cache_computations(), computed) << "a repeat was computed again";
    clear_reply_cache();
    EXPECT_EQ(dump_json(ok("evaluate_gate_with_parent", ea)), dump_json(eval));
    EXPECT_EQ(dump_json(ok("get_batch_gate_statistics", ba)), dump_json(batch));
    EXPECT_EQ(reply_cache_computations(), computed + 2);
    EXPECT_NE(dump_json(eval), dump_json(last_eval)) << "the step does not move the count";
    EXPECT_NE(dump_json(batch), dump_json(last_batch));
    last_eval = eval;
    last_batch = batch;
  }
  evict_fcs_file(path);
}

// The compensated plot asked again gives the reply a fresh computation
// gives, after each change of what decides it, and the suggested transforms
// are read again for another load; a plot coloured by a label set is computed
// every time, so a replaced set's codes are shown at once.
TEST(ReplyCache, TheSamePlotAskedAgainIsTheUncachedPlot) {
  test::TempDir dir;
  const std::string path = (dir / "plot.fcs").string();
  write_file(path, 0);
  clear_reply_cache();
  auto plot = [&](std::size_t x, std::size_t y, Json max, Json gate, double spill, Json color) {
    Json args =
        with_matrix(Json{{"path", path}, {"xIndex", x}, {"yIndex", y}, {"maxEvents", max}, {"gate", gate}}, spill);
    if (!color.is_null()) args["colorIndex"] = color;
    return args;
  };
  const Json gate = range(0, 40, 300);
  struct Step {
    const char* change;
    Json args;
    double shift = 0;
  } steps[] = {
      {"first plot", plot(1, 2, 150, nullptr, 0.1, nullptr)},
      {"other axes", plot(2, 1, 150, nullptr, 0.1, nullptr)},
      {"fewer points", plot(2, 1, 120, nullptr, 0.1, nullptr)},
      {"every point", plot(2, 1, nullptr, nullptr, 0.1, nullptr)},
      {"gated", plot(2, 1, 150, gate, 0.1, nullptr)},
      {"gate edited", plot(2, 1, 150, range(0, 41, 300), 0.1, nullptr)},
      {"matrix cell edited", plot(2, 1, 150, range(0, 41, 300), 0.2, nullptr)},
      {"coloured", plot(2, 1, 150, range(0, 41, 300), 0.2, 0)},
      {"file rewritten and read again", plot(2, 1, 150, range(0, 41, 300), 0.2, 0), 300},
  };
  Json last;
  double shift = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    if (s.shift != shift) {
      write_file(path, s.shift);
      evict_fcs_file(path);
      shift = s.shift;
    }
    const Json first = ok("get_compensated_scatter_data", s.args);
    const std::size_t computed = reply_cache_computations();
    EXPECT_EQ(dump_json(ok("get_compensated_scatter_data", s.args)), dump_json(first));
    EXPECT_EQ(reply_cache_computations(), computed);
    clear_reply_cache();
    EXPECT_EQ(dump_json(ok("get_compensated_scatter_data", s.args)), dump_json(first));
    EXPECT_NE(dump_json(first), dump_json(last));
    last = first;
  }

  // The suggested transforms, kept for this load of the file only.
  const Json transforms = ok("suggest_transforms", Json{{"path", path}});
  const std::size_t computed = reply_cache_computations();
  EXPECT_EQ(dump_json(ok("suggest_transforms", Json{{"path", path}})), dump_json(transforms));
  EXPECT_EQ(reply_cache_computations(), computed);
  evict_fcs_file(path);
  EXPECT_EQ(dump_json(ok("suggest_transforms", Json{{"path", path}})), dump_json(transforms));
  EXPECT_EQ(reply_cache_computations(), computed + 1);

  // Coloured by a label set: the codes of the set registered now.
  auto file = get_or_load_fcs_file(path);
  const SourceFile source{path, file_fingerprint(*file)};
  auto codes = [](std::uint32_t c) {
    return std::make_shared<const LabelSet>(LabelSet{std::vector<std::uint32_t>(400, c), {"A", "B"}, "test"});
  };
  insert_label_set("set-1", source, codes(0));
  Json args = plot(2, 1, 150, nullptr, 0.1, nullptr);
  args["labelSetId"] = "set-1";
  const Json a = ok("get_compensated_scatter_data", args);
  insert_label_set("set-1", source, codes(1));
  const Json b = ok("get_compensated_scatter_data", args);
  EXPECT_EQ(a["label_codes"][0], 0);
  EXPECT_EQ(b["label_codes"][0], 1);
  drop_label_set("set-1");
  evict_fcs_file(path);
}

// Another load of the path (read again, or a copy the file cache was given)
// is never answered from the first one's entries, and a dropped file takes
// its entries with it while other files keep theirs.
TEST(ReplyCache, OnlyTheSameLoadOfTheFileIsAnswered) {
  clear_reply_cache();
  Fixture a(50), b(50);
  auto one = get_or_load_fcs_file(a.path);
  ReplyKey key("test", a.path);
  key.gate(nullptr).spillover(std::nullopt);
  int calls = 0;
  auto compute = [&] { return Json(++calls); };
  EXPECT_EQ(cached_reply(key, one, compute), Json(1));
  EXPECT_EQ(cached_reply(key, one, compute), Json(1));
  auto copy = std::make_shared<const FcsFile>(*one);
  EXPECT_EQ(cached_reply(key, copy, compute), Json(2));
  EXPECT_EQ(cached_reply(key, one, compute), Json(3));  // the copy's entry replaced the first

  ReplyKey other("test", b.path);
  other.gate(nullptr).spillover(std::nullopt);
  auto two = get_or_load_fcs_file(b.path);
  EXPECT_EQ(cached_reply(other, two, compute), Json(4));
  ASSERT_EQ(reply_cache_size(), 2u);
  evict_fcs_file(a.path);
  EXPECT_EQ(reply_cache_size(), 1u);
  EXPECT_EQ(cached_reply(other, two, compute), Json(4));
  evict_fcs_file(b.path);
  EXPECT_EQ(reply_cache_size(), 0u);
}

// The key tells apart every gate that could count differently, bit for bit,
// and a gate reading a label set (at any depth) is never kept.
TEST(ReplyCache, KeysNameEveryInputExactly) {
  auto key = [](const Json& gate, std::optional<double> spill = 0.1) {
    ReplyKey k("evaluate_gate_with_parent", "/x.fcs");
    const GateSpec g = read_gate_spec(gate);
    k.gate(&g).gate(nullptr).spillover(
        spill ? std::optional<SpilloverArgs>(SpilloverArgs{{"A", "B"}, {1, *spill, 0, 1}}) : std::nullopt);
    return k;
  };
  const Json base = plot_test::rect(1, 2, 0.0, 10, 0, 10);
  const std::string k0 = key(base).str();
  EXPECT_EQ(key(base).str(), k0);
  const Json differ[] = {
      plot_test::rect(1, 2, -0.0, 10, 0, 10),
      plot_test::rect(1, 2, 0.0, std::nextafter(10.0, 11), 0, 10),
      plot_test::rect(2, 1, 0.0, 10, 0, 10),
      Json{{"type", "polygon"},
           {"x_param_index", 1},
           {"y_param_index", 2},
           {"vertices", parse_json("[[0,0],[10,0],[10,10]]")}},
      Json{{"type", "boolean"}, {"operation", "not"}, {"gate_ids", Json::array()}, {"operands", Json::array({base})}},
      Json{{"type", "boolean"}, {"operation", "and"}, {"gate_ids", Json::array()}, {"operands", Json::array({base})}},
  };
  for (const auto& g : differ) {
    SCOPED_TRACE(dump_json(g));
    EXPECT_NE(key(g).str(), k0);
    EXPECT_TRUE(key(g).cacheable());
  }
  EXPECT_NE(key(base, std::nextafter(0.1, 1)).str(), k0);
  EXPECT_NE(key(base, std::nullopt).str(), k0);

  const Json label = {{"type", "label"}, {"set_id", "s1"}, {"code", 2}};
  const Json nested = {
      {"type", "boolean"}, {"operation", "or"}, {"gate_ids", Json::array()}, {"operands", Json::array({base, label})}};
  for (const auto& g : {label, nested}) {
    const ReplyKey k = key(g);
    EXPECT_FALSE(k.cacheable());
    clear_reply_cache();
    Fixture f(10);
    auto file = get_or_load_fcs_file(f.path);
    int calls = 0;
    cached_reply(k, file, [&] { return Json(++calls); });
    cached_reply(k, file, [&] { return Json(++calls); });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(reply_cache_size(), 0u);
    evict_fcs_file(f.path);
  }
}

// Requests of the same inputs at once compute it once and all get its
// answer; a request for another load of the file does not wait for the old
// load's answer and gets its own; a failed computation keeps nothing, its
// error goes to its caller and its waiters compute on their own.
TEST(ReplyCache, RequestsAtOnceShareOneAnswerOfTheirOwnLoad) {
  clear_reply_cache();
  Fixture f(20);
  auto file = get_or_load_fcs_file(f.path);
  ReplyKey key("test", f.path);
  key.gate(nullptr).spillover(std::nullopt);

  std::atomic<int> calls{0};
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto slow = [&] {
    ++calls;
    released.wait();
    return Json("old load");
  };
  auto first = std::async(std::launch::async, [&] { return cached_reply(key, file, slow); });
  while (calls.load() == 0) std::this_thread::yield();
  std::vector<std::future<Json>> waiters;
  for (int k = 0; k < 4; ++k)
    waiters.push_back(std::async(std::launch::async, [&] { return cached_reply(key, file, slow); }));

  // The file read again meanwhile: its request is answered at once, from its own load.
  auto reread = std::make_shared<const FcsFile>(*file);
  EXPECT_EQ(cached_reply(key, reread, [] { return Json("new load"); }), Json("new load"));
  release.set_value();
  EXPECT_EQ(first.get(), Json("old load"));
  for (auto& w : waiters) EXPECT_EQ(w.get(), Json("old load"));
  EXPECT_EQ(calls.load(), 1);

  ReplyKey failing("failing", f.path);
  failing.gate(nullptr).spillover(std::nullopt);
  std::promise<void> fail_now;
  std::shared_future<void> fail_at = fail_now.get_future().share();
  std::atomic<int> fails{0};
  auto failing_call = std::async(std::launch::async, [&] {
    return cached_reply(failing, file, [&]() -> Json {
      ++fails;
      fail_at.wait();
      throw std::runtime_error("out of memory");
    });
  });
  while (fails.load() == 0) std::this_thread::yield();
  auto waiter = std::async(std::launch::async, [&] { return cached_reply(failing, file, [] { return Json(7); }); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the waiter is most likely waiting by now
  fail_now.set_value();
  EXPECT_THROW(failing_call.get(), std::runtime_error);
  EXPECT_EQ(waiter.get(), Json(7));
  evict_fcs_file(f.path);
}

// Page-like traffic from several threads while the gate and the matrix
// change under it: every reply is the one its own inputs give without the
// cache.
TEST(ReplyCache, RacingEditsNeverGetAnotherInputsAnswer) {
  test::TempDir dir;
  const std::string path = (dir / "race.fcs").string();
  write_file(path, 0);
  const Inputs variants[] = {
      {plot_test::rect(1, 2, 500, 3000, 900, 1600), range(0, 40, 300), 0.1},
      {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 40, 300), 0.1},
      {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 60, 300), 0.1},
      {plot_test::rect(1, 2, 500, 2500, 900, 1600), range(0, 60, 300), 0.2},
      {plot_test::rect(1, 2, 500, 2500, 900, 1600), nullptr, std::nullopt},
  };
  std::vector<std::string> want;
  for (const auto& v : variants) {
    clear_reply_cache();
    want.push_back(dump_json(ok("evaluate_gate_with_parent", eval_args(path, v))));
  }
  clear_reply_cache();
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&, t] {
      for (int r = 0; r < 60; ++r) {
        const std::size_t k = static_cast<std::size_t>(t * 7 + r) % std::size(variants);
        CallResult c = call_command("evaluate_gate_with_parent", eval_args(path, variants[k]));
        if (!c.ok || dump_json(c.value) != want[k]) ++wrong;
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_LT(reply_cache_computations(), 6u * 60u);
  evict_fcs_file(path);
}

// The table stays within its byte limit, dropping the least recently used
// entries first; an entry too large for it is answered but not kept.
TEST(ReplyCache, StaysWithinItsMemoryLimit) {
  clear_reply_cache();
  Fixture f(10);
  auto file = get_or_load_fcs_file(f.path);
  constexpr std::size_t limit = 8192;
  set_reply_cache_limit(limit);
  auto key = [&](int k) {
    ReplyKey c("test", f.path);
    c.text(std::to_string(k));
    return c;
  };
  int calls = 0;
  auto compute = [&] { return Json{{"count", ++calls}}; };
  for (int k = 0; k < 200; ++k) {
    cached_reply(key(k), file, compute);
    cached_reply(key(0), file, compute);  // kept in use: never the oldest
    ASSERT_LE(reply_cache_bytes(), limit);
  }
  EXPECT_GT(reply_cache_size(), 10u);
  EXPECT_LT(reply_cache_size(), 200u);
  const int before = calls;
  cached_reply(key(0), file, compute);
  cached_reply(key(199), file, compute);
  EXPECT_EQ(calls, before);
  cached_reply(key(1), file, compute);
  EXPECT_EQ(calls, before + 1);  // the oldest went

  const std::string big(limit / 4, 'x');
  const std::size_t bytes = reply_cache_bytes();
  EXPECT_EQ(cached_reply(key(-1), file, [&] { return Json(big); }), Json(big));
  EXPECT_EQ(reply_cache_bytes(), bytes);
  set_reply_cache_limit(kReplyCacheLimit);
  evict_fcs_file(f.path);
}

}  // namespace
}  // namespace qv
