// The PX-9 prediction run end to end and the chain refit after it: real
// instrument files read in place, the simulated file of the training pipeline
// (counts against torch), written files for the refusals, the chain switch,
// the stores, and ai_refit_chain through the dispatcher.
#include "app/model/gating_model.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include "app/model/chain_refit.hpp"
#include "app/model/px9_answered.hpp"
#include "app/model/px9_stores.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/fcs/reader.hpp"
#include "core/json.hpp"
#include "core/model/competence.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using Strings = std::vector<std::string>;

std::string run_error(const std::string& path, const std::optional<Strings>& requested = std::nullopt) {
  try {
    run_px9_prediction(path, requested);
  } catch (const CommandError& e) {
    return e.what();
  }
  return "";
}

std::string sim_path() { return test::fixture("px9/sim_golden.fcs").string(); }

Strings population_names(const Px9Report& r) {
  Strings out;
  for (const auto& p : r.populations) out.push_back(p.population);
  return out;
}

void clear_slot() { *chain_refit_slot().lock() = nullptr; }

struct ChainSwitch {
  explicit ChainSwitch(const char* v) { setenv("QUARIVENT_CHAIN_GATES", v, 1); }
  ~ChainSwitch() { unsetenv("QUARIVENT_CHAIN_GATES"); }
};

TEST(Px9Run, RealFilesTheModelMustNotRead) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto fc500 = data / "fcs/instruments/Beckman Coulter - Cytomics FC500.LMD";
  const auto saeys = data / "fcs/instruments/Saeys_11.fcs";
  EXPECT_EQ(run_error(fc500.string()),
            "The model declined to read this file: too few of this panel's channels resolve to known markers to form "
            "a usable marker set. It was not gated.");
  EXPECT_EQ(run_error(saeys.string()),
            "The model declined to read this file: this file's fluorescence channels have no $PnS marker names, so "
            "there is nothing to identify markers by. It was not gated.");
  // A control tube of the shared set, by its $FIL.
  const std::string control =
      run_error((data / "fcs/compensation/Compensation Controls_Blue B Stained Control_005.fcs").string());
  EXPECT_TRUE(
      control.starts_with("The model declined to read this file: this looks like a compensation or "
                          "single-stain control tube"))
      << control;
}

TEST(Px9Run, MacsQuantEvaluatesTheTCellPopulations) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  const Px9Report r = run_px9_prediction(path, std::nullopt);
  EXPECT_EQ(r.n_cells, 66165u);
  const Strings pops = population_names(r);
  for (const char* p : {"Lymphocytes", "CD4-T", "CD8-T"})
    EXPECT_NE(std::find(pops.begin(), pops.end(), p), pops.end()) << p;
  // The chains: proposed by the run unless it abstained; the refit builds
  // them from the stored context either way.
  const std::vector<ChainProposal> refit = refit_chain(path, {});
  if (r.verdict != "abstain") {
    EXPECT_EQ(dump_json(chain_proposals_json(refit)), dump_json(chain_proposals_json(r.chain_proposals)));
  } else {
    EXPECT_TRUE(r.chain_proposals.empty());
    EXPECT_TRUE(r.suggested_gates.empty());
  }
  Strings ids;
  for (const auto& p : refit)
    for (const auto& s : p.steps) ids.push_back(s.id);
  for (const char* id : {"scatter:Scatter", "CD3:high", "CD4:high", "CD8:high"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id << " (verdict " << r.verdict << ")";
  // The file has no singlet pair: no Singlets step blocks the chain.
  for (const auto& p : refit)
    for (const auto& s : p.steps) EXPECT_EQ(s.label == "Singlets", false) << s.id;
}

TEST(Px9Run, MassCytometryFileWithAFilNameThatIsNotUtf8) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs/mass/130515_C2_stim_CD19-.fcs").string();
  const FcsFile file = read_fcs_file(path);
  const std::optional<std::string> fil = lookup_keyword(file, "$FIL");
  ASSERT_TRUE(fil);
  try {
    const Px9Report r = run_px9_prediction(path, std::nullopt);
    EXPECT_EQ(r.sample_id, *fil);  // carried unchanged, bytes and all
    EXPECT_EQ(r.n_cells, 15942u);
  } catch (const CommandError& e) {
    // A refusal is an answer too, as long as it is one of the run's texts.
    const std::string t = e.what();
    EXPECT_TRUE(t.starts_with("The model declined") || t.starts_with("None of this panel")) << t;
  }
}

// Files the model serves (REPORT.md, the real files against the hand-drawn
// gates) must not be declined by the competence checks, the bundle's own
// novel-fraction steps included, and the populations it gets right there
// keep their figures.
TEST(Px9Run, RealFilesTheModelServesAreAnswered) {
  QV_REQUIRE_SHARED_DATA(data);
  const struct {
    const char* file;
    const char* verdict;
    const char* distribution;
    Strings answered;
  } cases[] = {
      {"fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs", "qualified", "typical", {"Lymphocytes", "CD4-T"}},
      // Markers without an embedding: the distribution check does not apply.
      {"fcs/mass/130515_C2_stim_CD19-.fcs", "qualified", "not_comparable", {"CD4-T", "CD8-T"}},
  };
  const NovelFractionSteps steps = novel_fraction_steps(px9_bundle().bundle->manifest.ood);
  for (const auto& c : cases) {
    const Px9Report r = run_px9_prediction((data / c.file).string(), std::nullopt);
    EXPECT_EQ(r.verdict, c.verdict) << c.file << ": " << r.headline;
    EXPECT_EQ(r.distribution_status, c.distribution) << c.file << ": novel fraction " << r.novel_fraction;
    // Under the shifted step, so neither step would mark it.
    EXPECT_LT(r.novel_fraction, steps.shifted) << c.file;
    for (const std::string& name : c.answered) {
      const auto p = std::find_if(r.populations.begin(), r.populations.end(),
                                  [&](const Px9PopulationResult& x) { return x.population == name; });
      ASSERT_NE(p, r.populations.end()) << c.file << " " << name;
      EXPECT_FALSE(px9_not_answered(r, *p)) << c.file << " " << name;
      EXPECT_GT(p->event_count, 0u) << c.file << " " << name;
    }
    // Every proposed gate lies on two of the file's own channels, never on
    // acquisition time (the mass file has no scatter to pair a marker with).
    const FcsFile file = read_fcs_file((data / c.file).string());
    EXPECT_FALSE(r.suggested_gates.empty()) << c.file;
    for (const auto& g : r.suggested_gates) {
      EXPECT_LT(g.x_param_index, file.parameters.size()) << c.file << " " << g.population;
      EXPECT_LT(g.y_param_index, file.parameters.size()) << c.file << " " << g.population;
      EXPECT_NE(g.x_name, "TIME") << c.file << " " << g.population;
      EXPECT_NE(g.y_name, "TIME") << c.file << " " << g.population;
      EXPECT_NE(g.x_param_index, g.y_param_index) << c.file << " " << g.population;
    }
  }
}

TEST(Px9Run, SimulatedFileMatchesTheTrainingPipeline) {
  const Json g = parse_json(test::read_file(test::fixture("px9/sim_golden.json")));
  clear_slot();
  const Px9Report r = run_px9_prediction(sim_path(), std::nullopt);
  EXPECT_EQ(r.n_cells, 1200u);
  EXPECT_EQ(population_names(r),
            (Strings{"B-cell", "CD4-T", "CD8-T", "Live", "Lymphocytes", "Monocyte", "NK", "NK-T"}));
  for (const auto& p : r.populations) {
    const Json& want = g["populations"][p.population];
    const long diff = static_cast<long>(p.event_count) - want["count"].get<long>();
    EXPECT_LE(std::labs(diff), want["near_threshold"].get<long>()) << p.population;
    EXPECT_DOUBLE_EQ(p.percent_of_total, static_cast<double>(p.event_count) * 100.0 / 1200.0);
  }
  EXPECT_EQ(r.markers_read, g["read"].get<Strings>());
  EXPECT_FALSE(r.model_provenance.empty());
  EXPECT_TRUE(r.model_provenance.starts_with("trained on "));
  // Suggested gates: parents before children, step gates upper-cased.
  std::set<std::string> seen;
  for (const auto& gate : r.suggested_gates) {
    if (gate.parent_population) {
      EXPECT_TRUE(seen.count(*gate.parent_population)) << gate.population;
    }
    seen.insert(gate.population);
  }
  if (r.verdict != "abstain") {
    ASSERT_FALSE(r.chain_proposals.empty());
    // The run left its context for the refit and its report in the stores.
    RefitSlot ctx = *chain_refit_slot().lock();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->path, sim_path());
    EXPECT_EQ(ctx->sample.cells(), 1200u);
  }
  {
    auto c = px9_prediction_cache().lock();
    EXPECT_EQ(c->path, sim_path());
    EXPECT_EQ(c->report.populations.size(), r.populations.size());
  }
  auto h = px9_prediction_history().lock();
  ASSERT_FALSE(h->empty());
  EXPECT_EQ(h->back().stamp.path, sim_path());
  EXPECT_EQ(h->back().populations, population_names(r));
}

TEST(Px9Run, AllEightSuggestedGatesInWalkOrder) {
  const Px9Report r = run_px9_prediction(sim_path(), std::nullopt);
  ASSERT_EQ(r.verdict, "answer") << r.headline;
  Strings got;
  for (const auto& g : r.suggested_gates) got.push_back(g.population + "<" + g.parent_population.value_or(""));
  // Shortest chains first; a step gate is drawn once and reused (CD3 for
  // CD4-T and CD8-T), and Live nests under the Lymphocytes gate drawn before it.
  EXPECT_EQ(got, (Strings{"B-cell<", "Lymphocytes<", "NK<", "NK-T<", "CD3<", "CD4-T<CD3", "CD8-T<CD3",
                          "Live<Lymphocytes", "INTACT<", "Monocyte<INTACT"}));
}

TEST(Px9Run, RequestedListsAndTheChainSwitch) {
  // An empty list evaluates nothing; the competence fields are still filled.
  const Px9Report none = run_px9_prediction(sim_path(), Strings{});
  EXPECT_TRUE(none.populations.empty());
  EXPECT_TRUE(none.suggested_gates.empty());
  EXPECT_TRUE(none.chain_proposals.empty());
  EXPECT_FALSE(none.verdict.empty());
  EXPECT_FALSE(none.headline.empty());

  // Live, live and an unknown name: Live once, the unknown name not trained.
  const Px9Report live = run_px9_prediction(sim_path(), Strings{"Live", "live cells", "dendritic cells"});
  EXPECT_EQ(population_names(live), (Strings{"Live"}));
  EXPECT_EQ(live.not_trained, (Strings{"dendritic cells"}));
  if (live.verdict != "abstain" && !live.suggested_gates.empty()) {
    EXPECT_EQ(live.suggested_gates.front().population, "LYMPHOCYTES");
    EXPECT_FALSE(live.suggested_gates.front().parent_population);
    EXPECT_EQ(live.suggested_gates.back().population, "Live");
    EXPECT_EQ(live.suggested_gates.back().parent_population, "LYMPHOCYTES");
  }

  // Switch off: no chains, and the slot keeps the context of the last run made with it on.
  test::TempDir dir;
  const auto other = dir / "other.fcs";
  std::filesystem::copy_file(sim_path(), other);
  {
    const ChainSwitch off("0");
    const Px9Report r = run_px9_prediction(other.string(), std::nullopt);
    EXPECT_TRUE(r.chain_proposals.empty());
    EXPECT_EQ((*chain_refit_slot().lock())->path, sim_path());
    EXPECT_THROW(refit_chain(other.string(), {}), CommandError);
  }
}

TEST(Px9Run, WrittenFilesRefusedOrRead) {
  test::TempDir dir;
  // A file without events: refused before encoding.
  test::FcsSpec empty;
  empty.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}, {"FL3-A", "CD8"}};
  const auto none = test::write_fcs(dir / "none.fcs", empty);
  EXPECT_EQ(run_error(none.string()),
            "Model error: this file has no events, so there is nothing for the model to read");

  // A Comp folder declines an ordinary sample; a "Compound study" folder does not.
  std::filesystem::create_directories(dir / "Comp");
  std::filesystem::create_directories(dir / "Compound study");
  std::filesystem::copy_file(sim_path(), dir / "Comp" / "s.fcs");
  std::filesystem::copy_file(sim_path(), dir / "Compound study" / "s.fcs");
  EXPECT_EQ(run_error((dir / "Comp" / "s.fcs").string()),
            "The model declined to read this file: this looks like a compensation or single-stain control tube, not "
            "a biological sample. It was not gated.");
  EXPECT_EQ(run_error((dir / "Compound study" / "s.fcs").string()), "");

  // Only FSC-A, SSC-A and Time: no marker names; without $FIL or $SRC the id is "unknown".
  test::FcsSpec scatter;
  scatter.params = {{"FSC-A"}, {"SSC-A"}, {"Time"}};
  scatter.events = {{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(run_error(test::write_fcs(dir / "scatter.fcs", scatter).string()),
            "The model declined to read this file: this file's fluorescence channels have no $PnS marker names, so "
            "there is nothing to identify markers by. It was not gated.");
  EXPECT_EQ(run_error(test::write_fcs(dir / "comp_scatter.fcs", scatter).string()),
            "The model declined to read this file: this looks like a compensation or single-stain control tube, not "
            "a biological sample; this file's fluorescence channels have no $PnS marker names, so there is nothing "
            "to identify markers by. It was not gated.");
  // The file cache's own text for a file that is not there.
  EXPECT_TRUE(run_error((dir / "missing.fcs").string()).starts_with("Failed to open FCS file: "));
}

// Values that are not numbers make the cells' embeddings NaN; such a file
// must be declined, not read as typical with every population empty.
TEST(Px9Run, NonFiniteValuesAreDeclined) {
  test::TempDir dir;
  const FcsFile sim = read_fcs_file(sim_path());
  test::FcsSpec base;
  for (const FcsParameter& p : sim.parameters) {
    test::FcsWriterParam w(p.short_name);
    w.long_name = p.long_name;
    base.params.push_back(w);
  }
  auto column = [&](const char* name) {
    const FcsParameter* p = find_parameter(sim, name);
    EXPECT_TRUE(p) << name;
    return p ? p->index : 0;
  };
  base.events.assign(sim.events.rows(), std::vector<double>(sim.events.cols()));
  for (std::size_t e = 0; e < sim.events.rows(); ++e)
    for (std::size_t c = 0; c < sim.events.cols(); ++c) base.events[e][c] = sim.events.at(e, c);
  // The same events as written: answered, so the refusals below are the values' doing.
  const Px9Report clean = run_px9_prediction(test::write_fcs(dir / "clean.fcs", base).string(), std::nullopt);
  EXPECT_NE(clean.verdict, "abstain") << clean.headline;
  EXPECT_FALSE(clean.suggested_gates.empty());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* file;
    const char* channel;
    double value;
    std::size_t every;  // every n-th event
  } cases[] = {
      {"nan_fsc.fcs", "FSC-Area", nan, 1},
      {"inf_some.fcs", "SSC-Area", inf, 3},
      {"minus_inf_some.fcs", "FSC-Area", -inf, 3},
  };
  for (const auto& c : cases) {
    test::FcsSpec spec = base;
    const std::size_t col = column(c.channel);
    for (std::size_t e = 0; e < spec.events.size(); e += c.every) spec.events[e][col] = c.value;
    const Px9Report r = run_px9_prediction(test::write_fcs(dir / c.file, spec).string(), std::nullopt);
    EXPECT_EQ(r.verdict, "abstain") << c.file << ": " << r.headline;
    EXPECT_EQ(r.distribution_status, "far_outside") << c.file;
    EXPECT_TRUE(r.suggested_gates.empty()) << c.file;
    EXPECT_TRUE(r.chain_proposals.empty()) << c.file;
  }
}

TEST(Px9Refit, BeforeAfterAndAcrossFiles) {
  clear_slot();
  EXPECT_EQ(test::call_error("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", Json::object()}}),
            "Run the model on this file first.");
  const Px9Report r = run_px9_prediction(sim_path(), std::nullopt);

  const CallResult same =
      test::call_command("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", Json::object()}});
  ASSERT_TRUE(same.ok) << same.error;
  EXPECT_EQ(dump_json(same.value), dump_json(chain_proposals_json(r.chain_proposals)));

  // CD3:high at 25 moves the T-cell cuts; repeated refits agree (the slot keeps its context).
  const Json o25 = {{"CD3:high", 25}};
  const CallResult a = test::call_command("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", o25}});
  const CallResult b = test::call_command("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", o25}});
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(dump_json(a.value), dump_json(b.value));
  if (r.verdict != "abstain") {
    EXPECT_NE(dump_json(a.value), dump_json(same.value));
  }

  EXPECT_EQ(test::call_error("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", {{"CD3:high", 250}}}}),
            "Percentile 250 for CD3:high is outside 0 to 100.");
  EXPECT_NE(test::call_error("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", {{"CD3:high", "x"}}}}), "");
  EXPECT_NE(test::call_error("ai_refit_chain", {{"filePath", sim_path()}}), "");

  // The same file written another way is another file.
  const std::string relative = std::filesystem::relative(sim_path()).string();
  EXPECT_EQ(test::call_error("ai_refit_chain", {{"filePath", relative}, {"overrides", Json::object()}}),
            "The model has not been run on this file.");

  // A then B then refit A.
  test::TempDir dir;
  const auto b_path = dir / "b.fcs";
  std::filesystem::copy_file(sim_path(), b_path);
  run_px9_prediction(b_path.string(), std::nullopt);
  EXPECT_EQ(test::call_error("ai_refit_chain", {{"filePath", sim_path()}, {"overrides", Json::object()}}),
            "The model has not been run on this file.");
  evict_fcs_file(b_path.string());
}

TEST(Px9Refit, TheContextHoldsTheRunsPopulations) {
  clear_slot();
  run_px9_prediction(sim_path(), Strings{"NK"});
  RefitSlot ctx = *chain_refit_slot().lock();
  ASSERT_TRUE(ctx);
  ASSERT_EQ(ctx->populations.size(), 1u);
  EXPECT_EQ(ctx->populations[0].name, "nk");
  const auto again = refit_chain(sim_path(), {});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].population, "nk");
}

}  // namespace
}  // namespace qv::ai
