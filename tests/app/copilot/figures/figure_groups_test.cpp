/*
 * Exercises the lookups that turn a model's free-form figure arguments into gates, open files,
 * channels and group labels. Most of them yield either the value found or a FigureRefusal, so a
 * single table can state successes and refusals side by side. The refusal sentences are compared
 * in full, since their wording, quoting and listing order are part of what the lookups promise.
 * Gates, files and channels are built in memory, and paths such as /d/a.fcs serve as text to
 * compare.
 */
#include "app/copilot/figures/figure_groups.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

// Sets the id and the name and leaves the other fields at their defaults. List order is kept, and
// the refusal texts below depend on it.
std::vector<GateContextEntry> gates(std::initializer_list<std::pair<const char*, const char*>> id_names) {
  std::vector<GateContextEntry> out;
  for (const auto& [id, name] : id_names) {
    GateContextEntry g;
    g.id = id;
    g.name = name;
    out.push_back(g);
  }
  return out;
}

// Takes a variant that has a FigureRefusal alternative. An unexpected success comes back as
// "(found)", so the comparison fails with readable text instead of a bad variant access.
std::string refusal_of(const auto& v) {
  if (auto* r = std::get_if<FigureRefusal>(&v)) return r->text;
  return "(found)";
}

TEST(FigureGroups, NameListsReadStringsArraysAndRefuseTheRest) {
  using L = FigureLookup<std::vector<std::string>>;
  // A missing key, null and blank text all mean an empty list. A bare string is a list of one
  // trimmed name. Inside an array blanks are dropped and numbers become text (2.5 gives "2.5"),
  // yet a bare 7 is refused, and so is a null inside an array.
  const std::vector<std::pair<Json, L>> cases{
      {Json::object(), L{std::vector<std::string>{}}},
      {Json{{"files", nullptr}}, L{std::vector<std::string>{}}},
      {Json{{"files", "  "}}, L{std::vector<std::string>{}}},
      {Json{{"files", " a.fcs "}}, L{std::vector<std::string>{"a.fcs"}}},
      {Json{{"files", Json::array({" a ", "", 7, 2.5})}}, L{std::vector<std::string>{"a", "7", "2.5"}}},
      {Json{{"files", 7}}, L{FigureRefusal{"files must be a list of names, got 7"}}},
      {Json{{"files", Json{{"a", 1}}}}, L{FigureRefusal{"files must be a list of names, got {\"a\":1}"}}},
      {Json{{"files", Json::array({"a", nullptr})}}, L{FigureRefusal{"files must list names, got null"}}},
  };
  for (const auto& [args, expected] : cases) EXPECT_EQ(read_name_list(args, "files"), expected) << args.dump();
}

TEST(FigureGroups, CommasSplitOnlyNamesThatAreNotFoundWhole) {
  auto gs = gates({{"g1", "CD4+"}, {"g2", "CD8+"}});
  using V = std::vector<std::string>;
  // No gate is called "CD4+, CD8+", so that entry splits in two. The separate "CD4+" stays as
  // well: duplicates are not merged here.
  EXPECT_EQ(expand_gate_names(V{"CD4+, CD8+", "CD4+"}, gs), (V{"CD4+", "CD8+", "CD4+"}));
  // Once a gate carries the whole text as its name, comma included, the same entry must stay in
  // one piece.
  gs.push_back(gates({{"g3", "CD4+, CD8+"}}).front());
  EXPECT_EQ(expand_gate_names(V{"CD4+, CD8+"}, gs), (V{"CD4+, CD8+"}));
  // A name that matches nothing passes through unchanged, which leaves the refusal to the gate
  // lookup.
  EXPECT_EQ(expand_gate_names(V{"nope"}, gs), (V{"nope"}));
  EXPECT_EQ(split_name_list(" a ,, b,"), (V{"a", "b"}));
  const std::vector<OpenFileEntry> files{{"a.fcs", "/d/a.fcs"}, {"b.fcs", "/d/b.fcs"}};
  // The pieces come back as the model wrote them: "B" does not become "b.fcs" at this step.
  EXPECT_EQ(expand_file_names(V{"a, B"}, files), (V{"a", "B"}));
}

TEST(FigureGroups, GatesByIdThenNameThenCaseBlindName) {
  // Two gates are named "Lymphocytes" and a third has that word as its id. The id match must end
  // the search before the two names can count as ambiguous.
  const auto gs = gates({{"g1", "Lymphocytes"}, {"Lymphocytes", "lymph"}, {"g3", "Lymphocytes"}, {"g4", "CD3+"}});
  // The id wins over another gate's name.
  EXPECT_EQ(std::get<const GateContextEntry*>(find_figure_gate("Lymphocytes", gs))->id, "Lymphocytes");
  EXPECT_EQ(std::get<const GateContextEntry*>(find_figure_gate("cd3+", gs))->id, "g4");

  const auto two = gates({{"a", "Lymphocytes"}, {"b", "Lymphocytes"}});
  // The refusal quotes the name as it was asked for but lists the gates in their own spelling,
  // with ids in brackets, whether the match was exact or case-blind.
  EXPECT_EQ(refusal_of(find_figure_gate("lymphocytes", two)),
            "2 gates are named \"lymphocytes\"; name one by id: Lymphocytes [a], Lymphocytes [b]");
  EXPECT_EQ(refusal_of(find_figure_gate("Lymphocytes", two)),
            "2 gates are named \"Lymphocytes\"; name one by id: Lymphocytes [a], Lymphocytes [b]");
  EXPECT_EQ(refusal_of(find_figure_gate("x", {})), "no gate named \"x\". Gates: none");

  std::vector<GateContextEntry> many;
  // With 31 gates the text names the first 30, G0 to G29, and counts the rest: 31 - 30 = 1, so G30
  // must not appear by name.
  for (int i = 0; i < 31; ++i) {
    GateContextEntry g;
    g.id = "id" + std::to_string(i);
    g.name = "G" + std::to_string(i);
    many.push_back(g);
  }
  const std::string text = refusal_of(find_figure_gate("x", many));
  EXPECT_TRUE(text.ends_with("\"G28\", \"G29\" and 1 more")) << text;
  EXPECT_EQ(text.find("G30"), std::string::npos);
  EXPECT_EQ(gate_example_hint({}), "e.g. \"gates\": [\"CD4+\"]. Gates: none");
  // The example comes from the gates given, but is not simply the first one: here it is the last
  // of four. The list after it keeps repeated names.
  EXPECT_EQ(gate_example_hint(gs),
            "e.g. \"gates\": [\"CD3+\"]. Gates: \"Lymphocytes\", \"lymph\", \"Lymphocytes\", "
            "\"CD3+\"");
}

TEST(FigureGroups, OpenFilesByNameCaseBlindNameOrStem) {
  // The two names differ in letter case and extension, so the queries below stop at different
  // steps of the lookup.
  const std::vector<OpenFileEntry> files{{"Sample_03.fcs", "/d/Sample_03.fcs"}, {"sample_03", "/d/other"}};
  auto path = [&](const char* n) { return std::get<OpenFileEntry>(find_open_file(n, files)).path; };
  EXPECT_EQ(path(" sample_03 "), "/d/other");  // exact name first
  // No name matches exactly, so the case-blind comparison of whole names decides.
  EXPECT_EQ(path("SAMPLE_03.FCS"), "/d/Sample_03.fcs");
  EXPECT_EQ(path("SAMPLE_03"), "/d/other");  // case-blind name before stem
  const std::vector<OpenFileEntry> one{{"Sample_03.fcs", "/d/Sample_03.fcs"}};
  // With the extensionless entry gone, the same query gets as far as the stem of "Sample_03.fcs".
  EXPECT_EQ(std::get<OpenFileEntry>(find_open_file("sample_03", one)).path, "/d/Sample_03.fcs");
  EXPECT_EQ(refusal_of(find_open_file("x", files)),
            "no open file named \"x\". Open files: \"Sample_03.fcs\", \"sample_03\"");
  // One unknown name refuses the whole list, although "sample_03" would resolve on its own.
  EXPECT_EQ(refusal_of(resolve_open_files({"sample_03", "y"}, files)),
            "no open file named \"y\". Open files: \"Sample_03.fcs\", \"sample_03\"");
  EXPECT_TRUE(names_all_files({"a", "All files"}));
  EXPECT_TRUE(names_all_files({"*"}));
  // A file name that merely begins with "all" must not select every file.
  EXPECT_FALSE(names_all_files({"all.fcs"}));
}

TEST(FigureGroups, StemsAndPathNames) {
  // Only the last extension goes, and a leading dot does not start one.
  for (const auto& [in, out] : std::vector<std::pair<const char*, const char*>>{
           {"run3.fcs", "run3"}, {"a.b.fcs", "a.b"}, {".hidden", ".hidden"}, {"plain", "plain"}}) {
    EXPECT_EQ(file_stem(in), out);
  }
  // Trailing slashes and "." parts are skipped to reach a name. Where none is left, as in "/", "."
  // or a path ending in "..", the path comes back unchanged.
  for (const auto& [in, out] : std::vector<std::pair<const char*, const char*>>{{"/d/x/run.fcs", "run.fcs"},
                                                                                {"/d/x/", "x"},
                                                                                {"/d/x/.", "x"},
                                                                                {"/d/x/./", "x"},
                                                                                {"run.fcs", "run.fcs"},
                                                                                {"/d/..", "/d/.."},
                                                                                {"/", "/"},
                                                                                {".", "."}}) {
    EXPECT_EQ(file_name_of_path(in), out) << in;
  }
  WorkspaceContext c;
  EXPECT_TRUE(figure_file_list(c).empty());
  c.active_file_path = "/data/beads/A.fcs";
  // An empty list of open files falls back to the active file, named after the last part of its
  // path.
  c.open_files = std::vector<OpenFileEntry>{};
  ASSERT_EQ(figure_file_list(c).size(), 1u);
  EXPECT_EQ(figure_file_list(c)[0].name, "A.fcs");
  // A filled list replaces the active file instead of adding to it: 2 entries, not 3.
  c.open_files = std::vector<OpenFileEntry>{{"B.fcs", "/b"}, {"C.fcs", "/c"}};
  EXPECT_EQ(figure_file_list(c).size(), 2u);
}

TEST(FigureGroups, ChannelsByIndexNameOrLabel) {
  std::vector<ChannelLabel> ch;
  // Twelve channels make [11] the last valid index and [12] the first one out of range. Channels 5
  // and 6 share a label to force an ambiguity, and channel 7 has a label equal to its name.
  for (int i = 0; i < 12; ++i) ch.push_back({"P" + std::to_string(i), ""});
  ch[3] = {"CD4", "CD4 PE"};
  ch[5] = {"FL1-A", "CD8"};
  ch[6] = {"FL2-A", "CD8"};
  ch[7] = {"SSC-A", "SSC-A"};
  using L = FigureLookup<std::size_t>;
  const std::string list = channel_list_text(ch);
  // Brackets, spaces and a plus sign are accepted around an index. An index past the end is
  // refused as a parameter number, while "-1", "+" and a number too large for 64 bits are looked
  // up as names. "[cd8]" is searched without its brackets but quoted with them.
  const std::vector<std::pair<const char*, L>> cases{
      {"[3]", L{3u}},
      {" +3 ", L{3u}},
      {"[[11]]", L{11u}},
      {"[12]", L{FigureRefusal{"there is no parameter [12]. Parameters: " + list}}},
      {"+12", L{FigureRefusal{"there is no parameter [12]. Parameters: " + list}}},
      {"-1", L{FigureRefusal{"no channel named \"-1\". Parameters: " + list}}},
      {"+", L{FigureRefusal{"no channel named \"+\". Parameters: " + list}}},
      {"99999999999999999999", L{FigureRefusal{"no channel named \"99999999999999999999\". Parameters: " + list}}},
      {"cd4", L{3u}},
      {"cd4 pe", L{3u}},
      {"fl1-a (CD8)", L{5u}},
      {"[cd8]", L{FigureRefusal{"\"[cd8]\" names 2 channels ([5] FL1-A, [6] FL2-A); give its index"}}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(resolve_figure_channel(text, ch), expected) << text;
  EXPECT_TRUE(list.starts_with("[0] P0, [1] P1, [2] P2, [3] CD4 (CD4 PE), [4] P4, [5] FL1-A (CD8)")) << list;
  EXPECT_EQ(channel_display_text(ch[3]), "CD4 (CD4 PE)");
  // A label that is empty or repeats the name adds nothing, so the name stands alone.
  EXPECT_EQ(channel_display_text(ch[7]), "SSC-A");
  EXPECT_EQ(channel_display_text(ch[0]), "P0");
  EXPECT_EQ(channel_required_text(std::vector<ChannelLabel>{{"FSC-A", ""}}),
            "parameter is required with measure expression: the channel or marker to plot. Parameters: [0] FSC-A");
}

TEST(FigureGroups, SampleGroupLabelsKeepGroupsWithFiles) {
  WorkspaceContext c;
  EXPECT_TRUE(sample_group_labels(c).empty());
  // "Empty" has no files and is left out; the other labels keep their order.
  c.sample_groups = std::vector<SampleGroupEntry>{{"1", "Ctrl", {"/a"}}, {"2", "Empty", {}}, {"3", "Stim", {"/b"}}};
  EXPECT_EQ(sample_group_labels(c), (std::vector<std::string>{"Ctrl", "Stim"}));
}

}  // namespace
}  // namespace qv::ai
