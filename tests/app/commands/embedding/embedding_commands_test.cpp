/*
 * Runs the UMAP embedding commands on small generated FCS files and checks the JSON they return,
 * the columns they append to the cached file, and their refusals. Most tests go through the
 * command layer by name. A few call the underlying functions directly, to arrange orders of events
 * that single commands cannot produce. Two pieces of state outlive a call: the file cache, whose
 * file gains two computed columns, and the remembered result that lets an identical request answer
 * with cached set to true. Progress is a separate table looked up by token, tested once with
 * simulated events and once by polling a live run.
 */
#include "app/commands/embedding/embedding_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "app/commands/embedding/embedding_progress.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using test::call_command;
using test::call_error;

// FSC-A, FSC-H, SSC-A, CD3, CD4, Time; three groups on CD3 × CD4.
std::string write_panel(const test::TempDir& dir, const std::string& name, int events) {
  test::FcsSpec s;
  // The padded name " Time " is deliberate: the suggestion must still recognise it as the time
  // channel, which is index 5 here.
  s.params = {{"FSC-A"}, {"FSC-H"}, {"SSC-A"}, {"CD3"}, {"CD4"}, {" Time "}};
  // The fixed generator seed gives the same events on each call, and the braced list below
  // evaluates its draws from left to right, so their order is fixed too.
  std::mt19937_64 rng(11);
  std::normal_distribution<double> n(0, 1);
  for (int e = 0; e < events; ++e) {
    // Group g puts CD3 near 0, 100 or 200, and CD4 near 80 for group 1 only. Event 4 has g = 1, so
    // it lies near (100, 80), while event 5 has g = 2 and lies near (200, 0).
    const int g = e % 3;
    s.events.push_back({500 + 50 * n(rng), 480 + 50 * n(rng), 300 + 40 * n(rng), 100.0 * g + 10 * n(rng),
                        80.0 * (g == 1) + 10 * n(rng), static_cast<double>(e)});
  }
  return test::write_fcs(dir / name, s).string();
}

Json request(const std::string& path, Json extra = Json::object()) {
  Json r{{"path", path}, {"parameters", {3, 4}}, {"token", "t-" + path}};
  // Extras are copied last, so they win over the defaults: passing parameters {4, 3} replaces {3,
  // 4} instead of adding to it.
  for (auto it = extra.begin(); it != extra.end(); ++it) r[it.key()] = it.value();
  return Json{{"request", r}};
}

// Gives each test its own 5000-event file. The path is evicted in TearDown, before the members are
// destroyed, so no cached entry for it is left to the next test.
class Embedding : public ::testing::Test {
 protected:
  void SetUp() override { small_ = write_panel(dir_, "small.fcs", 5000); }
  void TearDown() override { evict_fcs_file(small_); }
  test::TempDir dir_;
  std::string small_;
};

TEST_F(Embedding, ResultShapeDefaultsAndTheCache) {
  const Json a = test::call_ok("compute_embedding", request(small_, {{"maxPoints", 600}}));
  std::vector<std::string> keys;
  // Collecting the keys by iteration also pins their order. The expected list is not alphabetical,
  // so a JSON type that sorted its keys would fail here.
  for (auto it = a.begin(); it != a.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"xIndex", "yIndex", "xName", "yName", "embedded", "notEmbedded", "seed",
                                            "nNeighbors", "summary", "cached"}));
  // The six measured columns take indices 0 to 5, so the computed pair lands at 6 and 7. With
  // maxPoints 600 of 5000 events, 4400 are left over.
  EXPECT_EQ(a["xIndex"], 6);
  EXPECT_EQ(a["yIndex"], 7);
  EXPECT_EQ(a["xName"], "UMAP1");
  EXPECT_EQ(a["yName"], "UMAP2");
  EXPECT_EQ(a["embedded"], 600);
  EXPECT_EQ(a["notEmbedded"], 4400);
  EXPECT_EQ(a["seed"], 42);
  EXPECT_EQ(a["nNeighbors"], 15);
  EXPECT_EQ(a["summary"],
            "Embedded a deterministic subsample of 600 of 5000 events (seed 42). The remaining 4400 have no UMAP "
            "coordinates and do not appear on the plot.");
  EXPECT_EQ(a["cached"], false);

  // Defaults written out, sent as null, or left out are one key; the token is not part of it.
  const std::vector<Json> same = {
      {{"maxPoints", 600}, {"seed", 42}, {"nNeighbors", 15}},
      {{"maxPoints", 600}, {"seed", nullptr}, {"nNeighbors", nullptr}, {"token", "another"}},
  };
  for (const Json& extra : same) {
    const Json b = test::call_ok("compute_embedding", request(small_, extra));
    EXPECT_EQ(b["cached"], true) << extra.dump();
    // The cached flag is the one field allowed to differ, so it is set back before the whole
    // answers are compared.
    Json b_uncached = b;
    b_uncached["cached"] = false;
    EXPECT_EQ(b_uncached, a);
  }
  // Any other field of the key computes again, replacing the columns in place:
  // P and P+1 again, never P+2.
  const std::vector<Json> other = {
      {{"maxPoints", 600}, {"seed", 7}},
      {{"maxPoints", 601}},
      {{"maxPoints", 600}, {"nNeighbors", 10}},
      {{"maxPoints", 600}, {"parameters", {4, 3}}},
      {{"maxPoints", 600}, {"parameters", {3, 4, 4}}},
  };
  // Each entry differs from the first request and from the run just before it. The last two show
  // that the order of the parameters and a repeated index both count as part of the key.
  for (const Json& extra : other) {
    const Json c = test::call_ok("compute_embedding", request(small_, extra));
    EXPECT_EQ(c["cached"], false) << extra.dump();
    EXPECT_EQ(c["xIndex"], 6);
    EXPECT_EQ(c["yIndex"], 7);
    // Six measured columns plus two computed ones. Appending instead of replacing would give 10
    // after the next run.
    EXPECT_EQ(get_or_load_fcs_file(small_)->parameters.size(), 8u);
  }
  // The last run replaced the entry: the first request computes again.
  EXPECT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 600}}))["cached"], false);
  EXPECT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 600}}))["cached"], true);

  // Closed and read again: no derived column at xIndex, so stale.
  evict_fcs_file(small_);
  EXPECT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 600}}))["cached"], false);
}

TEST_F(Embedding, AllEventsSummaryAndSuggestion) {
  // FSC-A, FSC-H, SSC-A and the padded Time are left out, which leaves CD3 and CD4 at 3 and 4.
  EXPECT_EQ(test::call_ok("suggested_embedding_parameters", {{"path", small_}}), Json::parse("[3, 4]"));
  // No maxPoints is sent. The default takes 20000 events, as the large-file test below shows, so
  // all 5000 fit and the summary uses its shorter form.
  const Json a = test::call_ok("compute_embedding", request(small_, {{"parameters", {0, 3, 4}}, {"nNeighbors", 5}}));
  EXPECT_EQ(a["embedded"], 5000);
  EXPECT_EQ(a["notEmbedded"], 0);
  EXPECT_EQ(a["summary"], "Embedded all 5000 events.");
  // The computed columns are not suggested either.
  EXPECT_EQ(test::call_ok("suggested_embedding_parameters", {{"path", small_}}), Json::parse("[3, 4]"));
  EXPECT_NE(call_error("suggested_embedding_parameters", {{"path", (dir_.path() / "none.fcs").string()}}), "");
}

// The MACSQuant file's time channel is HDR-TM, labelled "Time".
TEST(EmbeddingSuggestion, TheTimeChannelOfTheMacsQuantFileIsLeftOut) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  EXPECT_EQ(test::call_command("suggested_embedding_parameters", {{"path", path}}).value,
            Json::parse("[3, 4, 5, 6, 7, 8, 9]"));
}

TEST(EmbeddingSuggestion, ShortNamesAndTheTimeLabel) {
  struct Case {
    const char* name;
    std::optional<std::string> long_name;
    bool derived;
    bool suggested;
  };
  // Scatter and time names match whatever their case, and time also with spaces around it, but
  // time must be the whole name: "TIME-1" and "Time of flight" stay suggested. The label counts
  // for time only, so FL1-A labelled "FSC-A" is kept. A derived column is left out.
  const Case cases[] = {
      {"FSC-A", std::nullopt, false, false},  {"ssc-h", std::nullopt, false, false},
      {" Time ", std::nullopt, false, false}, {"TIME", std::nullopt, false, false},
      {"TIME-1", std::nullopt, false, true},  {"FS", std::nullopt, false, true},
      {"CD3", std::nullopt, false, true},     {"FL1-A", "FSC-A", false, true},
      {"UMAP1", "UMAP 1", true, false},       {"HDR-TM", "Time", false, false},
      {"HDR-TM", " time ", false, false},     {"HDR-TM", "Time of flight", false, true},
  };
  for (const auto& c : cases) {
    FcsParameter p;
    p.short_name = c.name;
    p.long_name = c.long_name;
    p.derived = c.derived;
    EXPECT_EQ(is_suggested_embedding_parameter(p), c.suggested) << c.name;
  }
}

TEST_F(Embedding, RefusalsAndTheirEffectOnTheCachedFile) {
  ASSERT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 400}}))["xIndex"], 6);
  // Embedding on UMAP1 (index 6) or beyond: refused, and the earlier embedding is gone.
  for (int bad : {6, 7, 99}) {
    // A new seed each round (1006, 1007, 1099) forces a real run, so columns 6 and 7 exist again
    // before the bad request. Without it, the later rounds could not show that the refusal removes
    // them.
    ASSERT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 400}, {"seed", 1000 + bad}}))["cached"],
              false);
    EXPECT_EQ(call_error("compute_embedding", request(small_, {{"parameters", {3, bad}}})),
              "Parameter " + std::to_string(bad) +
                  " cannot be embedded on: it is either out of range or itself a computed column. Embed on measured "
                  "channels.");
    // The parameter list and the event matrix are checked separately because they must shrink
    // together, back to the six measured columns.
    EXPECT_EQ(get_or_load_fcs_file(small_)->parameters.size(), 6u);
    EXPECT_EQ(get_or_load_fcs_file(small_)->events.cols(), 6u);
  }
  struct Case {
    Json extra;
    std::string error;
  };
  // These requests name valid channels, so they pass the index check and fail inside the pipeline,
  // which adds the "Embedding failed" prefix. With 15 neighbours, 15 events is the edge case: the
  // count must be greater than the number of neighbours.
  const Case pipeline[] = {
      {{{"parameters", {3}}}, "Embedding failed: Clustering error: UMAP needs at least 2 parameters to reduce, got 1"},
      {{{"maxPoints", 0}},
       "Embedding failed: Clustering error: need more than 15 events to build a 15-neighbour graph, have 0"},
      {{{"maxPoints", 15}},
       "Embedding failed: Clustering error: need more than 15 events to build a 15-neighbour graph, have 15"},
  };
  for (const auto& c : pipeline) EXPECT_EQ(call_error("compute_embedding", request(small_, c.extra)), c.error);
  // The JSON reader refuses wrong signs, fractions and shapes before anything happens.
  ASSERT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 400}}))["cached"], false);
  for (const char* key : {"seed", "nNeighbors", "maxPoints"}) {
    for (const Json& v : {Json(-1), Json(1.5), Json("3")}) {
      const std::string e = call_error("compute_embedding", request(small_, {{key, v}}));
      EXPECT_NE(e, "") << key << v.dump();
      EXPECT_NE(e.find("invalid"), std::string::npos) << e;
    }
  }
  // Here the request itself has the wrong type, so the message names the expected struct instead
  // of a field.
  for (const Json& req : {Json("x"), Json(3), Json(nullptr), Json(true)}) {
    const std::string e = call_error("compute_embedding", {{"request", req}});
    EXPECT_NE(e.find("struct EmbedRequest"), std::string::npos) << e;
  }
  // The token is required even though it plays no part in the cache key.
  EXPECT_NE(call_error("compute_embedding", {{"request", {{"path", small_}, {"parameters", {3, 4}}}}})
                .find("missing field `token`"),
            std::string::npos);
  // None of these touched the embedding.
  EXPECT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 400}}))["cached"], true);
}

TEST_F(Embedding, UnsharedFileIsTakenOverWithoutCopy) {
  // The temporary file pointer is released at the end of this statement, so the test holds no
  // share of the file when the command runs. The raw address is only compared later, never read
  // through.
  const double* column = get_or_load_fcs_file(small_)->events.column(3).data();
  test::call_ok("compute_embedding", request(small_, {{"maxPoints", 300}}));
  auto after = get_or_load_fcs_file(small_);
  EXPECT_EQ(after->events.column(3).data(), column);
  EXPECT_EQ(after->parameters.size(), 8u);
  // A holder keeps its file unchanged; the job works on a copy, which may
  // share the measured columns (they are never written) but not the file.
  auto held = after;
  // Both after and held still refer to the file here, and seed 5 makes the key new, so the job has
  // to compute while its input is shared.
  test::call_ok("compute_embedding", request(small_, {{"maxPoints", 300}, {"seed", 5}}));
  auto replaced = get_or_load_fcs_file(small_);
  // The addresses can be compared reliably because held keeps the old object alive, so a new file
  // cannot reuse its address.
  EXPECT_NE(replaced.get(), held.get());
  EXPECT_EQ(replaced->events.cols(), 8u);
  EXPECT_EQ(held->parameters.size(), 8u);
  EXPECT_EQ(held->events.cols(), 8u);
}

TEST_F(Embedding, ResultOfAnOlderInstanceIsStale) {
  // Two runs on one file whose results land in the other order than their
  // files: A's entry stays, B's file (same column names) stays cached.
  EmbedRequest a{small_, {3, 4}, 1, 15, 300, "race-a"};
  EmbedRequest b{small_, {3, 4}, 2, 15, 300, "race-b"};
  // run_a keeps a share of its file while the second run works, so the two results belong to
  // different file objects.
  const EmbeddingRun run_a = run_embedding(a);
  const EmbeddingRun run_b = run_embedding(b);
  // The key lists its numbers in another order than the request: maxPoints 300, neighbours 15,
  // then seed 1. Storing A's result after B has run creates the mismatch, with an entry from A and
  // a cached file from B.
  remember_embedding(EmbeddingKey{small_, {3, 4}, 300, 15, 1}, run_a.result, run_a.file);
  // This request matches A's key exactly, so a check on the key and the column names alone would
  // wrongly answer from the cache.
  const Json again = test::call_ok("compute_embedding", request(small_, {{"maxPoints", 300}, {"seed", 1}}));
  EXPECT_EQ(again["cached"], false);
  // The answer now matches the file: the cached columns are A's.
  const auto f = get_or_load_fcs_file(small_);
  const auto ux = f->events.column(6);
  const auto bx = run_b.file->events.column(6);
  // Events outside the subsample have no coordinates, so NaN pairs are counted as equal. A plain
  // == would find a difference at the first NaN even in identical columns, and the check would
  // prove nothing.
  EXPECT_FALSE(std::equal(ux.begin(), ux.end(), bx.begin(),
                          [](double p, double q) { return (std::isnan(p) && std::isnan(q)) || p == q; }));
  EXPECT_EQ(test::call_ok("compute_embedding", request(small_, {{"maxPoints", 300}, {"seed", 1}}))["cached"], true);
}

int stage_number(const std::string& text) {
  for (std::uint8_t s = 0; s < 3; ++s)
    if (text == embedding_stage_text(s)) return s;
  // Unknown text gets a number above the real stages 0 to 2, so a known stage that follows it
  // breaks the ordering check.
  return 99;
}

TEST(EmbeddingProgressTable, RecorderSkipsSmallStepsAndTheReaderCopies) {
  // An unknown token is a normal answer, empty here and null through the command, while a missing
  // token argument is an error.
  EXPECT_FALSE(embedding_progress_for("never-used"));
  EXPECT_EQ(call_command("embedding_progress", {{"token", "never-used"}}).value, Json(nullptr));
  EXPECT_NE(call_error("embedding_progress", Json::object()), "");
  // The pipeline's events of a 20,000-event run.
  ProgressSink rec("sim");
  std::vector<EmbeddingProgress> seen;
  // Reads the table back after each send and keeps an entry only when overall has changed, so seen
  // lists the steps that were really recorded.
  auto send = [&](std::uint8_t stage, float f, float overall) {
    rec.report_embedding_progress(UmapProgress{f, overall, stage});
    if (auto p = embedding_progress_for("sim"); p && (seen.empty() || p->overall != seen.back().overall))
      seen.push_back(*p);
  };
  const int n = 20000;
  // Each call raises overall by only 0.27 / 20000 = 0.0000135, so a step of 0.005 takes about 371
  // calls and the rest must be skipped.
  for (int i = 1; i <= n; ++i) {
    const float f = std::min(1.0f, static_cast<float>(i) / n);
    send(0, f, 0.27f * f);
  }
  send(1, 0.0f, 0.27f);
  send(1, 0.5f, 0.285f);
  send(1, 1.0f, 0.30f);
  // An epoch adds 0.0035, which is below the step of 0.005, so it takes two epochs (0.007) to earn
  // a new entry.
  for (int e = 1; e <= 200; ++e) {
    const float f = std::min(1.0f, static_cast<float>(e) / 200);
    send(2, f, 0.30f + 0.70f * f);
  }
  // The loops above send 20,203 events. Steps of at least 0.005 leave room for about 200 entries
  // between 0 and 1.
  EXPECT_GT(rec.recorded(), 150u);
  EXPECT_LT(rec.recorded(), 250u);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().stage, "Finding nearest neighbours");
  for (std::size_t i = 1; i < seen.size(); ++i) {
    // The small allowance absorbs float rounding in the difference of two stored values.
    EXPECT_GE(seen[i].overall - seen[i - 1].overall, 0.005f - 1e-7f);
    EXPECT_LE(stage_number(seen[i - 1].stage), stage_number(seen[i].stage));
  }
  // The end has to be recorded exactly, or a reader would see a finished run stuck just below 1.
  EXPECT_EQ(seen.back().overall, 1.0f);
  EXPECT_EQ(seen.back().stage_fraction, 1.0f);
  EXPECT_EQ(seen.back().stage, "Laying out the embedding");
  const Json j = call_command("embedding_progress", {{"token", "sim"}}).value;
  EXPECT_EQ(j.dump(), R"({"stage":"Laying out the embedding","overall":1.0,"stageFraction":1.0})");
  remove_embedding_progress("sim");
  EXPECT_FALSE(embedding_progress_for("sim"));
}

TEST(EmbeddingLargeFile, SubsampleSummaryAndProgressDuringARun) {
  test::TempDir dir;
  const std::string path = write_panel(dir, "large.fcs", 100000);
  const std::string token = "large-run";
  // The async policy matters: a deferred task would make wait_for return deferred every time, and
  // the polling loop below would never end.
  auto job = std::async(std::launch::async, [&] {
    return call_command("compute_embedding", {{"request", {{"path", path}, {"parameters", {3, 4}}, {"token", token}}}});
  });
  std::vector<Json> polled;
  while (job.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
    const Json p = call_command("embedding_progress", {{"token", token}}).value;
    // Null means there is no entry for the token at that moment. Repeated readings are dropped so
    // that polled holds changes only.
    if (!p.is_null() && (polled.empty() || p != polled.back())) polled.push_back(p);
  }
  const CallResult r = job.get();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value["embedded"], 20000);
  EXPECT_EQ(r.value["notEmbedded"], 80000);
  EXPECT_EQ(r.value["summary"],
            "Embedded a deterministic subsample of 20000 of 100000 events (seed 42). The remaining 80000 have no UMAP "
            "coordinates and do not appear on the plot.");
  const std::vector<std::string> order = {"Finding nearest neighbours", "Building the neighbour graph",
                                          "Laying out the embedding"};
  ASSERT_GT(polled.size(), 3u);
  std::size_t stage = 0;
  std::set<std::string> stages;
  for (std::size_t i = 0; i < polled.size(); ++i) {
    const auto s = polled[i]["stage"].get<std::string>();
    stages.insert(s);
    // A text missing from the list gives 3, the size of order, and the next assertion stops on it.
    const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), s) - order.begin());
    ASSERT_LT(at, order.size());
    EXPECT_GE(at, stage);
    stage = at;
    if (i > 0) {
      EXPECT_GE(polled[i]["overall"].get<double>(), polled[i - 1]["overall"].get<double>());
    }
  }
  // The middle stage is not required, because it is short enough to fall between two polls.
  EXPECT_TRUE(stages.contains(order[0]));
  EXPECT_TRUE(stages.contains(order[2]));
  // The entry is gone once the run has ended, so a late poll gets null and not a stale 1.0.
  EXPECT_EQ(call_command("embedding_progress", {{"token", token}}).value, Json(nullptr));
  evict_fcs_file(path);
}

TEST(EmbeddingRealFiles, CommandsThroughInvoke) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  // Arguments and answers pass as JSON text here, with an exit code and an error stream, unlike
  // the direct calls above.
  const auto sugg = test::run_invoke("suggested_embedding_parameters", dump_json(Json{{"path", path}}));
  ASSERT_EQ(sugg.exit_code, 0) << sugg.err;
  const Json s = parse_json(sugg.out);
  // UMAP refuses fewer than two parameters, and this list is passed unchanged to the next command.
  ASSERT_GE(s.size(), 2u);
  const auto emb = test::run_invoke(
      "compute_embedding",
      dump_json(Json{{"request", {{"path", path}, {"parameters", s}, {"maxPoints", 2000}, {"token", "inv"}}}}));
  ASSERT_EQ(emb.exit_code, 0) << emb.err;
  const Json e = parse_json(emb.out);
  EXPECT_EQ(e["embedded"], 2000);
  EXPECT_EQ(e["xName"], "UMAP1");
  EXPECT_EQ(e["cached"], false);
  const auto prog = test::run_invoke("embedding_progress", dump_json(Json{{"token", "inv"}}));
  ASSERT_EQ(prog.exit_code, 0) << prog.err;
  EXPECT_EQ(parse_json(prog.out), Json(nullptr));
}

}  // namespace
}  // namespace qv
