/*
 * Checks how a population's columns are loaded, which message each bad request gets, and how label
 * sets are tied to the content of a file. Most tests write a small file of seven parameters, load
 * it through the shared file cache and compare exact values or whole messages. Derived columns are
 * added to the cached file alone, so evicting the path brings back the file as it is on disk. The
 * cache and the label sets outlive a test, which is why the tests evict and drop what they put
 * there.
 */
#include "app/session/population.hpp"

#include <gtest/gtest.h>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Gives the message of the exception, or an empty string when nothing was thrown, so a refusal
// that fails to happen shows up as a mismatch with the expected text.
std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

GateSpec gate(const std::string& text) { return read_gate_spec(parse_json(text)); }

// Seven parameters, five events, double data.
test::FcsSpec seven_params() {
  // The values are chosen to be worked out by hand. Time equals the event number, so loading
  // column 6 tells which events a gate let through, and FL1-A is 100 throughout, so its spill into
  // another channel is one constant.
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD8"}, {"FL3-A"}, {"FL4-A"}, {"Time"}};
  for (int e = 0; e < 5; ++e) {
    s.events.push_back({100.0 * e, 10.0 * e, 100.0, 30.0 + e, 1, 2, double(e)});
  }
  return s;
}

// The file with `names` appended as derived columns, as the embedding leaves it.
std::shared_ptr<const FcsFile> with_derived(const std::string& path, const std::vector<std::string>& names) {
  // Works on a copy, so anyone still holding the earlier file sees no new columns. Each derived
  // column is 0.5 for every row, and the new file takes the old one's place in the cache.
  return replace_cached_fcs_file(path, [&](std::shared_ptr<const FcsFile> f) {
    auto copy = std::make_shared<FcsFile>(*f);
    for (const auto& n : names) append_derived_parameter(*copy, n, n, std::vector<double>(copy->events.rows(), 0.5));
    return std::shared_ptr<const FcsFile>(copy);
  });
}

TEST(PopulationColumns, LoadsRequestedColumnsOfThePopulation) {
  test::TempDir tmp;
  std::string path = test::write_fcs(tmp / "a.fcs", seven_params()).string();

  // Columns come back in the order asked for, and an index asked for twice is returned twice.
  auto all = load_population_columns(path, {2, 2, 0}, std::nullopt, std::nullopt);
  EXPECT_EQ(all.names, (std::vector<std::string>{"FL1-A", "FL1-A", "FSC-A"}));
  EXPECT_EQ(all.columns[0], all.columns[1]);
  EXPECT_EQ(all.columns[2], (std::vector<double>{0, 100, 200, 300, 400}));
  EXPECT_EQ(all.total_events, 5u);

  // Both ends of the range are included: FSC-A is 100, 200 and 300 for events 1 to 3. The total
  // stays at the 5 events of the file, not the 3 of the population.
  auto gated =
      load_population_columns(path, {6}, gate(R"({"type":"range","param_index":0,"min":100,"max":300})"), std::nullopt);
  EXPECT_EQ(gated.columns[0], (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(gated.total_events, 5u);

  // With compensation the gate sees compensated values: FL2-A = 30 + e - 0.3 * 100.
  SpilloverArgs spill{{"FL1-A", "FL2-A"}, {1, 0.3, 0, 1}};
  // The compensated FL2-A is 30 + e - 30 = e, so the window from -0.5 to 1.5 admits events 0 and
  // 1. The raw values, 30 to 34, would all miss it. The half-unit margins keep rounding from
  // deciding which events pass.
  auto comp =
      load_population_columns(path, {3, 6}, gate(R"({"type":"range","param_index":3,"min":-0.5,"max":1.5})"), spill);
  EXPECT_EQ(comp.columns[1], (std::vector<double>{0, 1}));
  ASSERT_EQ(comp.columns[0].size(), 2u);
  EXPECT_NEAR(comp.columns[0][1], 1.0, 1e-12);
  evict_fcs_file(path);
}

TEST(PopulationColumns, RefusalsInTheirOrder) {
  test::TempDir tmp;
  std::string path = test::write_fcs(tmp / "a.fcs", seven_params()).string();
  // The shared end of the refusal for derived axes. Each case supplies the start, since one axis
  // reads "It is" and several read "They are".
  const char* derived_refusal_tail =
      " computed from a subsample of this file, so a gate drawn there would report a percentage of the whole file "
      "and read far lower than what you see. Use the embedding to explore, and gate on measured parameters.";
  // Seven measured parameters and three derived ones make ten, so indices 7 to 9 are the derived
  // axes and 10 is the first one out of range.
  with_derived(path, {"UMAP1", "UMAP2", "UMAP3"});
  // In the boolean case the operands use 7 and 8, then 9, then 7 again, yet the message names each
  // axis once, in order of first use. The matrix case passes 8 values where 3 channels need 3 × 3
  // = 9.
  struct Case {
    std::vector<std::uint64_t> indices;
    std::optional<std::string> gate;
    std::optional<SpilloverArgs> spill;
    std::string message;
  } cases[] = {
      {{0, 10}, std::nullopt, std::nullopt, "Parameter index 10 out of range (this file has 10 parameters, 0-9)"},
      {{0},
       R"({"type":"rectangle","x_param_index":7,"y_param_index":8,"x_min":0,"x_max":1,"y_min":0,"y_max":1})",
       std::nullopt,
       std::string("Gating on UMAP1 and UMAP2 is not available yet. They are") + derived_refusal_tail},
      {{0},
       R"({"type":"boolean","operation":"or","operands":[{"type":"range","param_index":0,"min":0,"max":1},)"
       R"({"type":"quadrant","x_param_index":7,"y_param_index":8,"center_x":0,"center_y":0,"quadrant_index":0},)"
       R"({"type":"range","param_index":9,"min":0,"max":1},{"type":"range","param_index":7,"min":0,"max":1}]})",
       std::nullopt,
       std::string("Gating on UMAP1, UMAP2 and UMAP3 is not available yet. They are") + derived_refusal_tail},
      {{0},
       R"({"type":"polygon","x_param_index":0,"y_param_index":9,"vertices":[]})",
       std::nullopt,
       std::string("Gating on UMAP3 is not available yet. It is") + derived_refusal_tail},
      {{0},
       std::nullopt,
       SpilloverArgs{{"FL1-A", "FL2-A", "FL3-A"}, std::vector<double>(8, 0.0)},
       "Invalid spillover matrix: expected 9 values for 3 channels"},
      {{0}, std::nullopt, SpilloverArgs{{"FL1-A", "FL9-A"}, {1, 0, 0, 1}}, "Channel 'FL9-A' not found in FCS file"},
      {{0}, R"({"type":"range","param_index":12,"min":0,"max":1})", std::nullopt, "Parameter index 12 out of range"},
      {{0},
       R"({"type":"label","set_id":"nowhere","code":0})",
       std::nullopt,
       "Label set 'nowhere' is not loaded, so the population it defines cannot be evaluated. Re-import the labels "
       "for this file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::optional<GateSpec> g;
    // Parsed outside error_of, so a mistake in the gate text cannot pass for the refusal under
    // test.
    if (c.gate) g = gate(*c.gate);
    EXPECT_EQ(error_of([&] { load_population_columns(path, c.indices, g, c.spill); }), c.message);
  }
  // The file of seven measured parameters, index 7.
  evict_fcs_file(path);
  // The path is read from disk again, without the derived columns, so index 7, valid a moment ago,
  // is now refused.
  EXPECT_EQ(error_of([&] { load_population_columns(path, {7}, std::nullopt, std::nullopt); }),
            "Parameter index 7 out of range (this file has 7 parameters, 0-6)");
  // A search from the back limited to position 0 is a test for a prefix; the rest of the message
  // is left open.
  EXPECT_EQ(error_of([&] {
              load_population_columns((tmp / "none.fcs").string(), {0}, std::nullopt, std::nullopt);
            }).rfind("Failed to open FCS file: ", 0),
            0u);
  evict_fcs_file(path);
}

// The other tests only compare fingerprints with each other, and would still pass if the hashed
// bytes changed consistently. The fixed digest catches that.
TEST(LabelBinding, FingerprintBytes) {
  FcsFile f;
  f.keywords = {{"B", ""}, {"$TOT", "3"}, {"A", "x"}};
  f.parameters.resize(2);
  f.parameters[1].derived = true;
  // -0.0 compares equal to 0.0 but has different bits, so the digest also pins how such a value is
  // hashed. The second column belongs to the derived parameter.
  f.events = EventMatrix(3, {{1.5, -0.0, 1e300}, {7, 8, 9}});
  // Independently computed over the documented byte stream.
  EXPECT_EQ(file_fingerprint(f), "f4f326d739a1bc906a15a1533757523258063bdb4255f77d72338be729ed9a6d");
}

TEST(LabelBinding, SetsAreServedOnlyForTheirFile) {
  test::TempDir tmp;
  auto spec = seven_params();
  std::string a = test::write_fcs(tmp / "a.fcs", spec).string();
  std::string copy = test::write_fcs(tmp / "copy of a.fcs", spec).string();
  // Changes a single value, SSC-A of event 3, from 30 to 31, which is enough for another
  // fingerprint. The copy with a different name keeps the same one, so content decides and not the
  // path.
  spec.events[3][1] = 31;
  std::string other = test::write_fcs(tmp / "b.fcs", spec).string();

  auto fa = get_or_load_fcs_file(a);
  std::string fp = file_fingerprint(*fa);
  EXPECT_EQ(fp.size(), 64u);
  EXPECT_EQ(file_fingerprint(*get_or_load_fcs_file(copy)), fp);
  EXPECT_NE(file_fingerprint(*get_or_load_fcs_file(other)), fp);

  // One code per event, each an index into the names: 0 is "B" and 1 is "T". Event 3 is unlabelled
  // and belongs to neither.
  auto labels = std::make_shared<const LabelSet>(LabelSet{{0, 1, 0, kUnlabelledCode, 1}, {"B", "T"}, "cells.csv"});
  insert_label_set("labels-0123456789abcdef", SourceFile{a, fp}, labels);
  GateSpec g = GateSpec::Label{"labels-0123456789abcdef", 1};

  // Compares pointers: the stored set itself is served, not a copy of it. An unknown identifier
  // gives null here, while evaluating a gate on one is refused with a message.
  EXPECT_EQ(label_set_for_file("labels-0123456789abcdef", *fa).get(), labels.get());
  EXPECT_EQ(label_set_for_file("labels-absent", *fa), nullptr);
  EXPECT_EQ(population_mask_for_file(*fa, fa->events, g), (EventMask{0, 1, 0, 0, 1}));
  auto copied = get_or_load_fcs_file(copy);
  EXPECT_EQ(population_mask_for_file(*copied, copied->events, g), (EventMask{0, 1, 0, 0, 1}));
  auto fb = get_or_load_fcs_file(other);
  EXPECT_EQ(error_of([&] { population_mask_for_file(*fb, fb->events, g); }),
            "Label set 'labels-0123456789abcdef' (cells.csv) was made for " + a +
                ", not this file. Labels are addressed by event index, so applying them here would count the wrong "
                "cells. Re-import the labels for this file.");
  // Events 1 and 4 carry code 1, and Time repeats the event number.
  auto cols = load_population_columns(a, {6}, g, std::nullopt);
  EXPECT_EQ(cols.columns[0], (std::vector<double>{1, 4}));

  // Under a parent, the gate's failures come first, its label refusal too.
  const GateSpec bad = GateSpec::Range{9, 0, 1}, all = GateSpec::Range{0, -1e300, 1e300};
  // The expected texts come from evaluating each gate alone, so the calls below check which
  // failure is reported first and not its wording.
  const std::string bad_text = error_of([&] { population_mask_for_file(*fb, fb->events, bad); });
  const std::string label_text = error_of([&] { population_mask_for_file(*fb, fb->events, g); });
  EXPECT_EQ(error_of([&] { population_masks_within(*fb, fb->events, bad, g); }), bad_text);
  EXPECT_EQ(error_of([&] { population_masks_within(*fb, fb->events, g, bad); }), label_text);
  // The inner gate succeeds here, so the parent's failure is the one that surfaces.
  EXPECT_EQ(error_of([&] { population_masks_within(*fa, fa->events, all, bad); }), bad_text);
  const NestedMasks within = population_masks_within(*fa, fa->events, g, all);
  EXPECT_EQ(within.inner, (EventMask{0, 1, 0, 0, 1}));
  EXPECT_EQ(within.parent, (EventMask{1, 1, 1, 1, 1}));

  // Embedding axes appended to the file leave its fingerprint as it was.
  auto embedded = with_derived(a, {"UMAP1", "UMAP2"});
  // Derived columns do not enter the fingerprint, so labels made before an embedding still apply
  // after it.
  EXPECT_EQ(file_fingerprint(*embedded), fp);
  EXPECT_EQ(population_mask_for_file(*embedded, embedded->events, g), (EventMask{0, 1, 0, 0, 1}));

  drop_label_set("labels-0123456789abcdef");
  for (const auto& p : {a, copy, other}) evict_fcs_file(p);
}

// Event 4 is on the grid of multiples of 4. The grid ends at 4996, so the last event is hashed in
// addition to it.
TEST(LabelBinding, FingerprintSamplesLargeFiles) {
  // 5,000 events: step 4, so event 1 is not hashed and event 4,999 (the last) is.
  FcsFile f;
  std::vector<double> col(5000);
  for (std::size_t i = 0; i < col.size(); ++i) col[i] = double(i);
  f.parameters.resize(1);
  f.events = EventMatrix(5000, {col});
  std::string base = file_fingerprint(f);
  // Tells whether adding 1 to the value of one event changes the fingerprint. It copies `f` at
  // each call, so the keyword edit below has to stay after these calls; otherwise every copy would
  // differ from `base`.
  auto changed = [&](std::size_t e) {
    FcsFile g = f;
    std::vector<double> c = col;
    c[e] += 1;
    g.events = EventMatrix(5000, {c});
    return file_fingerprint(g) != base;
  };
  EXPECT_FALSE(changed(1));
  EXPECT_TRUE(changed(4));
  EXPECT_TRUE(changed(4999));
  f.keywords["$FIL"] = "x";
  EXPECT_NE(file_fingerprint(f), base);
}

// Operands are walked depth first, x before y. The ellipse gives 4 and 1, the label gate gives
// nothing, and the range inside the nested "not" gives 4 again, since repeats are kept.
TEST(GateIndices, CollectedInOperandOrder) {
  auto g = gate(
      R"({"type":"boolean","operation":"and","operands":[)"
      R"({"type":"ellipse","x_param_index":4,"y_param_index":1,"center_x":0,"center_y":0,"radius_x":1,"radius_y":1,"rotation":0},)"
      R"({"type":"label","set_id":"s","code":0},)"
      R"({"type":"boolean","operation":"not","operands":[{"type":"range","param_index":4,"min":0,"max":1}]}]})");
  EXPECT_EQ(collect_gate_parameter_indices(g), (std::vector<std::uint64_t>{4, 1, 4}));
}

}  // namespace
}  // namespace qv
