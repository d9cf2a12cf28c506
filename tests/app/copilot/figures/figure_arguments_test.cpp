/*
 * Checks how validate_figure_request turns the arguments of a figure call into either a
 * PreparedFigure or a FigureRefusal. Two tables carry most of the work: one pairs arguments with
 * the exact refusal text, the other with the request keys and notes an accepted call yields. Both
 * run against an in-memory workspace and channel list built by the helpers at the top, so the
 * names, ids, counts and order in those fixtures are part of the expected texts. The smaller tests
 * after the tables cover the labels returned beside the request, the cut of long titles and the
 * limit of 24 groups.
 */
#include "app/copilot/figures/figure_arguments.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/copilot/figures/figure_groups.hpp"

namespace qv::ai {
namespace {

// Sets the id and the name and leaves the other members at their defaults. Both are needed because
// a call may name a gate either way: "g3" and "cd4+" both resolve to the gate CD4+ in the tests
// below.
GateContextEntry gate(std::string id, std::string name) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  return g;
}

// Five gates, four open files, two sample groups with files (and one without).
WorkspaceContext workspace() {
  WorkspaceContext c;
  // Same path as the first open file, so a context that loses its open_files list still has one
  // file to plot.
  c.active_file_path = "/d/A.fcs";
  // The order shows in the refusals: they list the gates in this order, the hint for two gates
  // offers the first two (Lymphocytes, CD3+) and the hint for one gate offers the last (B cells).
  c.gates = {gate("g1", "Lymphocytes"), gate("g2", "CD3+"), gate("g3", "CD4+"), gate("g4", "CD8+"),
             gate("g5", "B cells")};
  // Group labels drop the extension, so A.fcs becomes "A". With four files, an expression figure
  // by files has four groups unless the call names fewer, which is why those cases need anova or
  // kruskal_wallis.
  c.open_files = std::vector<OpenFileEntry>{
      {"A.fcs", "/d/A.fcs"}, {"B.fcs", "/d/B.fcs"}, {"C.fcs", "/d/C.fcs"}, {"D.fcs", "/d/D.fcs"}};
  // The group without files does not count: a sample-group figure on this workspace has 2 groups
  // (Ctrl and Stim), so a two-group test such as t_test fits it.
  c.sample_groups = std::vector<SampleGroupEntry>{
      {"s1", "Ctrl", {"/d/A.fcs", "/d/B.fcs"}}, {"s2", "Empty", {}}, {"s3", "Stim", {"/d/C.fcs", "/d/D.fcs"}}};
  return c;
}

// Replaces the gates with n generated ones and keeps the files and sample groups. The tables use
// it at the edges: 0 gates leaves nothing to compare, 24 is the largest accepted number of groups
// and 25 is refused.
WorkspaceContext with_gates(std::size_t n) {
  WorkspaceContext c = workspace();
  c.gates.clear();
  // Ids and names differ on purpose (id0 and G0), so a text that printed the id in place of the
  // name would not match.
  for (std::size_t i = 0; i < n; ++i) c.gates.push_back(gate("id" + std::to_string(i), "G" + std::to_string(i)));
  return c;
}

WorkspaceContext one_file() {
  WorkspaceContext c = workspace();
  // Makes the list absent rather than empty. The validator then counts one open file, the active
  // one, and the refusal that expects this context says so.
  c.open_files.reset();
  return c;
}

WorkspaceContext one_sample_group() {
  WorkspaceContext c = workspace();
  // Drops Stim, the last entry, and leaves Ctrl and Empty. Two sample groups remain but one has
  // files, so the refusal must count one and name Ctrl.
  c.sample_groups->pop_back();
  return c;
}

// The position is the parameter index: "CD4" resolves to 2, "cd8" to 3, and "[4]" is one past the
// end and refused. An empty second member means the channel is shown by its name alone, without
// parentheses.
std::vector<ChannelLabel> channels() { return {{"FSC-A", ""}, {"SSC-A", ""}, {"FL1-A", "CD4"}, {"FL2-A", "CD8"}}; }

// The list as refusals print it. It is written out by hand, not built from channels(), so a change
// to either needs the same change in the other.
const std::string kChannelList = "[0] FSC-A, [1] SSC-A, [2] FL1-A (CD4), [3] FL2-A (CD8)";

// Shortcut for calls on the standard channels. The default context is built anew at each call that
// omits it, so no call can see a change another one made. The caller must know which alternative
// to expect, since std::get throws on the wrong one.
std::variant<PreparedFigure, FigureRefusal> validate(const char* args, const WorkspaceContext& c = workspace()) {
  return validate_figure_request(parse_json(args), c, channels());
}

// Each call, with its first refusal.
TEST(FigureArguments, RefusalsComeFromTheFirstFailingCheck) {
  // A row often breaks several rules at once, and its text shows which check runs first. With
  // "gates": 3 and no test, the complaint is about the shape of gates, so list shapes are checked
  // before the test. With sample groups, a violin chart and no test, the chart is refused first.
  // Moving a check in the validator therefore changes the expected text of such rows.
  struct Case {
    const char* args;
    std::string refusal;
    // Last member with a default, so a row that needs nothing special leaves it out and gets the
    // full workspace.
    WorkspaceContext context = workspace();
  };
  // The gate names of workspace(), quoted and in the same order. Most of the refusals that list
  // the gates end with it, so renaming a gate there means changing it here too.
  const std::string gates5 = "\"Lymphocytes\", \"CD3+\", \"CD4+\", \"CD8+\", \"B cells\"";
  // Rows follow the order of the checks: measure, compare_by, parameter, list shapes, then the
  // rules of each comparison, the test, post-hoc, control and brackets. Arguments are normalised
  // before they are judged or quoted: " donors " is reported without its spaces, "MFI" counts as
  // expression, "groups" as sample_groups, and "CD3+,CD4+,CD8+" is split into three gates, hence
  // "this figure has 3". A "test" of "none" gets the same refusal as leaving test out when the
  // figure needs one.
  const std::vector<Case> cases{
      {R"({})",
       "measure is required: expression (a channel's values per event), percent_of_parent, percent_of_total or count"},
      {R"({"measure": "mean", "compare_by": "nothing"})",
       "measure \"mean\" is not one of expression, percent_of_parent, percent_of_total, count"},
      {R"({"measure": "count"})",
       "compare_by is required: gates (several gates on one file), files (one gate on each file) or sample_groups"},
      {R"({"measure": "count", "compare_by": " donors "})",
       "compare_by \"donors\" is not one of gates, files, sample_groups"},
      {R"({"measure": "expression", "compare_by": "files"})",
       "parameter is required with measure expression: the channel or marker to plot. Parameters: " + kChannelList},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "[4]"})",
       "there is no parameter [4]. Parameters: " + kChannelList},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "gates": 3})",
       "gates must be a list of names, got 3"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "files": [true]})",
       "files must list names, got true"},
      // sample groups
      {R"({"measure": "MFI", "compare_by": "sample_groups", "parameter": "CD4"})",
       "compare_by sample_groups compares one value per file (a gate's frequency): use measure percent_of_parent, "
       "percent_of_total or count; for a channel's values compare gates or files"},
      {R"({"measure": "count", "compare_by": "sample_groups"})",
       "compare_by sample_groups needs the one gate whose frequency is compared, e.g. \"gates\": [\"B cells\"]. "
       "Gates: " +
           gates5},
      {R"({"measure": "count", "compare_by": "groups", "gates": "CD4+, CD8+"})",
       "compare_by sample_groups compares ONE gate's frequency; name exactly one gate"},
      {R"({"measure": "count", "compare_by": "groups", "gates": "CD5+"})", "no gate named \"CD5+\". Gates: " + gates5},
      {R"({"measure": "% of parent", "compare_by": "sample groups", "gates": ["CD4+"], "test": "t"})",
       "compare_by sample_groups needs at least two sample groups with files; there is one (\"Ctrl\"). The user makes "
       "sample groups in the file list. Otherwise compare_by files plots each file",
       one_sample_group()},
      {R"({"measure": "count", "compare_by": "groups", "gates": ["CD4+"]})",
       "compare_by sample_groups needs at least two sample groups with files; there are none. The user makes "
       "sample groups in the file list. Otherwise compare_by files plots each file",
       [] {
         WorkspaceContext c = workspace();
         // An absent list must read as "there are none", a different wording from the case above,
         // where one sample group with files is left.
         c.sample_groups.reset();
         return c;
       }()},
      {R"({"measure": "count", "compare_by": "groups", "gates": ["CD4+"], "chart_type": "violin"})",
       "with sample_groups Graph Builder draws bar or scatter (scatter-dot) charts only"},
      {R"({"measure": "count", "compare_by": "groups", "gates": ["CD4+"], "error_bars": "none"})",
       "with sample_groups each bar is the mean of replicate files and always has error bars: choose sem, sd, ci95 "
       "(mean) or iqr (median)"},
      {R"({"measure": "count", "compare_by": "groups", "gates": ["CD4+"]})",
       "test is required: for 2 groups t_test (Welch) or mann_whitney (rank-based); paired_t / wilcoxon for paired "
       "sample groups"},
      // gates
      {R"({"measure": "count", "compare_by": "gates"})", "there are no gates to compare; gate the populations first",
       with_gates(0)},
      {R"({"measure": "count", "compare_by": "gates", "files": ["A", "B"]})",
       "compare_by gates draws several gates on ONE file; to compare one gate across files use compare_by files"},
      {R"({"measure": "count", "compare_by": "gates", "files": "E"})",
       "no open file named \"E\". Open files: \"A.fcs\", \"B.fcs\", \"C.fcs\", \"D.fcs\""},
      {R"({"measure": "count", "compare_by": "gates", "gates": ["CD4+", "cd9"]})",
       "no gate named \"cd9\". Gates: " + gates5},
      {R"({"measure": "expression", "compare_by": "gates", "parameter": "CD4", "test": "t_test"})",
       "t_test compares exactly 2 groups and this figure has 5 (gates was not given, so every gate is a group); to "
       "compare two, name them, e.g. \"gates\": [\"Lymphocytes\", \"CD3+\"], or: use anova (post_hoc tukey by "
       "default) with a post_hoc for the pairs"},
      {R"({"measure": "expression", "compare_by": "gates", "parameter": "CD4", "gates": "CD3+,CD4+,CD8+",
           "test": "Mann-Whitney"})",
       "mann_whitney compares exactly 2 groups and this figure has 3: use kruskal_wallis (post_hoc dunn by default) "
       "with a post_hoc for the pairs"},
      // files
      {R"({"measure": "percent_of_total", "compare_by": "files"})",
       "percent of total needs a gate: name the one gate to plot, e.g. \"gates\": [\"B cells\"]. Gates: " + gates5},
      {R"({"measure": "count", "compare_by": "files", "gates": ["CD4+", "CD8+"]})",
       "compare_by files plots ONE gate on each file; to compare several gates on one file use compare_by gates"},
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+", "files": ["A", "Z"]})",
       "no open file named \"Z\". Open files: \"A.fcs\", \"B.fcs\", \"C.fcs\", \"D.fcs\""},
      {R"({"measure": "expression", "compare_by": "files", "parameter": "CD4"})",
       "an expression figure compares at least two groups, and only one file is open: compare gates on it with "
       "compare_by gates and \"gates\": [...]. Gates: " +
           gates5,
       one_file()},
      {R"({"measure": "expression", "compare_by": "files", "parameter": "CD4", "files": ["B"]})",
       "an expression figure compares at least two groups; this has 1. Name more gates or files"},
      {R"({"measure": "count", "compare_by": "gates"})",
       "25 groups is more than one figure can label (at most 24); choose fewer", with_gates(25)},
      // single-value figures
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+", "chart_type": "box"})",
       "a count per file is one value per bar, drawn as a bar chart only; use chart_type bar (or compare_by "
       "sample_groups for replicate files as bar or scatter)"},
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+", "test": "t_test"})",
       "no statistical test with one value per bar (count per file): a test needs replicates. Omit test, or put the "
       "replicate files in sample groups and use compare_by sample_groups"},
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+", "test": "chi2"})",
       "test \"chi2\" is not one of t_test, mann_whitney, anova, kruskal_wallis, paired_t, wilcoxon"},
      // center and error bars
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "center": "median", "error_bars": "CI"})",
       "ci95 is the confidence interval of the MEAN: use center mean, or error_bars iqr (or sd / sem) with the median"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "error_bars": "IQR"})",
       "iqr goes with the median: use center median, or error_bars sd / sem / ci95 with the mean"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "center": "mode"})",
       "center \"mode\" is not one of mean, median"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4"})",
       "test is required: for 4 groups anova or kruskal_wallis (rank-based), with a post_hoc"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "none"})",
       "test is required: for 4 groups anova or kruskal_wallis (rank-based), with a post_hoc"},
      // paired tests
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "paired"})",
       "a paired test pairs files by their position in two sample groups: use compare_by sample_groups (or t_test / "
       "mann_whitney for independent groups)"},
      {R"({"measure": "count", "compare_by": "groups", "gates": "CD4+", "test": "wilcoxon"})",
       "a paired test compares exactly 2 sample groups; there are 3 with files",
       [] {
         WorkspaceContext c = workspace();
         // Makes three sample groups with files, since Empty still does not count. A paired test
         // needs exactly 2, so wilcoxon is refused. The file is also in Ctrl, which does not
         // change the count.
         c.sample_groups->push_back({"s4", "Late", {"/d/A.fcs"}});
         return c;
       }()},
      // post-hoc and control
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "kruskal_wallis", "post_hoc": "Tukey"})",
       "post_hoc tukey follows anova, not kruskal_wallis: use dunn, dunn_control, dunn_holm or "
       "mann_whitney_bonferroni (or test anova)"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "dunn holm"})",
       "post_hoc dunn_holm is a rank test's and does not follow anova: use tukey, dunnett, holm_sidak, fdr_bh or "
       "welch_bonferroni (or test kruskal_wallis)"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "scheffe"})",
       "post_hoc \"scheffe\" is not one of tukey, dunnett, holm_sidak, fdr_bh, welch_bonferroni (after anova), dunn, "
       "dunn_control, dunn_holm, mann_whitney_bonferroni (after kruskal_wallis)"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "dunnett",
           "control": "E"})",
       "control \"E\" is not a group of this figure: \"A\", \"B\", \"C\", \"D\""},
      // brackets
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "bracket_pairs": "A vs B"})",
       "bracket_pairs must be a list of label pairs, got \"A vs B\""},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "bracket_pairs": ["A versus B"]})",
       "bracket_pairs entries are two group labels, e.g. [\"A\", \"B\"]; got \"A versus B\""},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "bracket_pairs": [["A"]]})",
       "bracket_pairs entries are two group labels, e.g. [\"A\", \"B\"]; got [\"A\"]"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "bracket_pairs": [["A", "E"]]})",
       "bracket_pairs names \"E\", which is not a group of this figure: \"A\", \"B\", \"C\", \"D\""},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "bracket_pairs": [["A", "a"]]})",
       "a bracket joins two different groups, not \"A\" with itself"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "brackets": "few"})",
       "brackets \"few\" is not one of significant, all, chosen"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "label_style": "x"})",
       "label_style \"x\" is not one of stars_p, stars, p"},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "show_n": "1"})",
       "show_n must be true or false, got \"1\""},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "show_points": 0})",
       "show_points must be true or false, got 0"},
  };
  // Each row is independent: its arguments are parsed afresh and judged against its own context,
  // so rows can be added or moved without touching others.
  for (const Case& c : cases) {
    auto v = validate_figure_request(parse_json(c.args), c.context, channels());
    // An accepted call ends the test here, because std::get on the next line would throw. The
    // arguments are printed as the rows have no names of their own.
    ASSERT_TRUE(std::holds_alternative<FigureRefusal>(v)) << c.args;
    // The whole text is compared, not a part of it. A wrong text is reported and the loop goes on,
    // so one run shows every mismatch up to the first accepted call.
    EXPECT_EQ(std::get<FigureRefusal>(v).text, c.refusal) << c.args;
  }
}

// Accepted calls: the request's keys that the case names, and every note.
TEST(FigureArguments, AcceptedCallsFillDefaultsAndCollectNotes) {
  // The arguments use the spelling of the call and the request that of its JSON form, which are
  // not the same: "paired t" becomes "paired-t", "KW" becomes "kruskal-wallis", "fdr" becomes
  // "fdr-bh", and "Bonferroni" after a Kruskal-Wallis test becomes "dunn-bonferroni".
  struct Case {
    const char* args;
    // Keys left out here are not checked, so a row names what it is about. The first row spells
    // out a full request and serves as the reference for the defaults.
    const char* request;  // the keys to compare
    // Compared whole and in order, unlike the request. An empty list therefore asserts that the
    // call was accepted without any note.
    std::vector<std::string> notes;
    WorkspaceContext context = workspace();
  };
  // Error bars default by figure: none for one value per bar, sd for scatter, sem for the tested
  // figures that name no chart type. Some corrections are silent: with one value per bar, center
  // median becomes mean without a note, and dunnett without a control takes the first group, "A".
  // Giving bracket_pairs without brackets switches brackets to "chosen"; the pairs are matched
  // without regard to case or outer spaces, and a repeated pair is kept, so ["A", "B"] appears
  // twice.
  const std::vector<Case> cases{
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+"})",
       R"({"measure": "count", "parameter_index": null, "freq_group_by": "files",
           "groups": [{"label": "A", "file_path": "/d/A.fcs", "gate_id": "g3"},
                      {"label": "B", "file_path": "/d/B.fcs", "gate_id": "g3"},
                      {"label": "C", "file_path": "/d/C.fcs", "gate_id": "g3"},
                      {"label": "D", "file_path": "/d/D.fcs", "gate_id": "g3"}],
           "condition_gate_id": null, "chart_type": "bar", "center": "mean", "error_bars": "none", "test": null,
           "post_hoc": null, "control": null, "brackets": "significant", "bracket_pairs": [],
           "label_style": "stars-p", "show_n": true, "show_points": false, "title": null})",
       {}},
      {R"({"measure": "count", "compare_by": "files", "gates": "CD4+", "test": "none", "center": "median",
           "error_bars": "sd", "parameter": "CD4", "post_hoc": "tukey", "brackets": "all"})",
       R"({"test": null, "center": "mean", "error_bars": "none", "brackets": "all"})",
       {"parameter was ignored: count is a gate's frequency, not a channel's values.",
        "No error bars: each bar is one file's single value (error bars need replicate files: compare_by "
        "sample_groups).",
        "post_hoc was ignored: this figure runs no test.", "No brackets: this figure runs no test."}},
      {R"({"measure": "percent of parent", "compare_by": "sample_groups", "gates": "cd4+", "files": ["A"],
           "test": "paired t", "post_hoc": "tukey", "control": "Ctrl"})",
       R"({"measure": "percent_of_parent", "freq_group_by": "groups", "groups": [], "condition_gate_id": "g3",
           "test": "paired-t", "post_hoc": null, "control": null, "error_bars": "sem"})",
       {"files was ignored: with sample_groups every file of each sample group is used.",
        "post_hoc was ignored: a paired test compares two groups."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "[2]", "files": ["a", "B.FCS"],
           "chart_type": "violin", "center": "median", "test": "welch", "post_hoc": "tukey", "control": "A"})",
       R"({"parameter_index": 2, "chart_type": "violin", "center": "mean", "error_bars": "sem", "test": "t-test",
           "post_hoc": null, "control": null,
           "groups": [{"label": "A", "file_path": "/d/A.fcs", "gate_id": null},
                      {"label": "B", "file_path": "/d/B.fcs", "gate_id": null}]})",
       {"center and error_bars do not apply to a violin plot, which shows the median, quartiles and Tukey whiskers "
        "(and the mean as a diamond).",
        "post_hoc was ignored: post-hoc tests follow a test of 3 or more groups."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "cd8", "chart_type": "dot plot", "test": "anova",
           "post_hoc": "none"})",
       R"({"parameter_index": 3, "chart_type": "scatter", "center": "mean", "error_bars": "sd", "post_hoc": "tukey"})",
       {"post_hoc defaulted to Tukey's HSD (Graph Builder's default after ANOVA)."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "KW", "post_hoc": "Bonferroni",
           "control": "A"})",
       R"({"test": "kruskal-wallis", "post_hoc": "dunn-bonferroni", "control": null, "error_bars": "sem"})",
       {"control was ignored: only dunnett and dunn_control compare against a control."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "kruskal", "center": "median",
           "error_bars": "iqr"})",
       R"({"post_hoc": "dunn-bonferroni", "center": "median", "error_bars": "iqr"})",
       {"post_hoc defaulted to Dunn's test (Bonferroni) (Graph Builder's default after Kruskal-Wallis)."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "Dunnett's"})",
       R"({"post_hoc": "dunnett", "control": "A"})",
       {}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "tukey",
           "control": "None"})",
       R"({"post_hoc": "tukey", "control": null})",
       {}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "dunnett",
           "control": "c"})",
       R"({"post_hoc": "dunnett", "control": "C"})",
       {}},
      {R"({"measure": "MFI", "compare_by": "gates", "parameter": "CD4", "gates": ["CD4+", "CD8+"], "test": "t",
           "post_hoc": "tukey", "control": "CD4+", "files": "b"})",
       R"({"post_hoc": null, "control": null,
           "groups": [{"label": "CD4+", "file_path": "/d/B.fcs", "gate_id": "g3"},
                      {"label": "CD8+", "file_path": "/d/B.fcs", "gate_id": "g4"}]})",
       {"post_hoc was ignored: post-hoc tests follow a test of 3 or more groups."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova",
           "bracket_pairs": [[" a ", "B"], "c VS .d", ["A", "B"]]})",
       R"({"brackets": "chosen", "bracket_pairs": [["A", "B"], ["C", "D"], ["A", "B"]]})",
       {"post_hoc defaulted to Tukey's HSD (Graph Builder's default after ANOVA)."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "fdr",
           "brackets": "every", "bracket_pairs": ["A vs B"], "label_style": "asterisks", "show_n": "no",
           "show_points": true})",
       R"({"brackets": "all", "bracket_pairs": [], "label_style": "stars", "show_n": false, "show_points": true,
           "post_hoc": "fdr-bh"})",
       {"bracket_pairs was ignored: brackets is all."}},
      {R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "post_hoc": "sidak",
           "title": "   "})",
       R"({"title": null, "post_hoc": "holm-sidak"})",
       {}},
      {R"({"measure": "count", "compare_by": "gates"})",
       R"({"freq_group_by": "files", "test": null})",
       {"gates was not given, so every gate is a group (24), as \"+ Gates\" adds them. To compare fewer, name them, "
        "e.g. \"gates\": [\"G0\", \"G1\"]."},
       with_gates(24)},
      {R"({"measure": "count", "compare_by": "gates", "files": "a"})",
       R"({"groups": [{"label": "Only", "file_path": "/d/A.fcs", "gate_id": "x"}]})",
       {"gates was not given, so every gate is a group (1), as \"+ Gates\" adds them. To compare fewer, name them, "
        "e.g. \"gates\": [\"Only\", \"Only\"]."},
       [] {
         WorkspaceContext c = workspace();
         // One gate makes one group. That is enough for a count, one value per bar, while an
         // expression figure needs at least two groups and is refused with one.
         c.gates = {gate("x", "Only")};
         return c;
       }()},
  };
  // Tracing the row with files ["a", "B.FCS"]: both match an open file whatever the case and with
  // or without the extension, giving groups A and B. Two groups allow "welch", stored as "t-test",
  // and leave nothing for post_hoc tukey to do, so it becomes null with a note.
  for (const Case& c : cases) {
    auto v = validate_figure_request(parse_json(c.args), c.context, channels());
    // The refusal text is read just when the assertion fails, since gtest evaluates the streamed
    // part on failure alone. On success std::get<FigureRefusal> would throw.
    ASSERT_TRUE(std::holds_alternative<PreparedFigure>(v)) << c.args << "\n-> " << std::get<FigureRefusal>(v).text;
    const PreparedFigure& p = std::get<PreparedFigure>(v);
    // Compared in JSON form, so the rows also pin the key names, the value spellings and that an
    // unset option is written as null.
    const Json written = figure_request_json(p.request);
    const Json expected = parse_json(c.request);
    // Walks the expected keys, not the written ones, so a new key in the request breaks no row.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      // at() throws on a key the request does not have, so a misspelt key in a row fails instead
      // of passing unnoticed.
      EXPECT_EQ(written.at(it.key()), it.value()) << c.args << "\nkey " << it.key();
    }
    EXPECT_EQ(p.notes, c.notes) << c.args;
  }
}

TEST(FigureArguments, CompanionsNameTheChannelAndTheMeasuredGate) {
  auto expression = validate(R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova"})");
  // Refers into the variant above, which must stay alive and unchanged while it is used. A refusal
  // would make std::get throw and fail the test.
  const auto& e = std::get<PreparedFigure>(expression);
  // Name and marker, in the form the refusals use. "CD4" was asked for, so the label shows which
  // channel it resolved to.
  EXPECT_EQ(e.channel_label, "FL1-A (CD4)");
  // Empty because the call names no gate and the figure plots whole files.
  EXPECT_EQ(e.measured_gate_name, std::nullopt);

  // The gate is given by its id, yet the figure must carry its name. A frequency has no channel,
  // so channel_label stays empty even though channels were passed in.
  auto files = validate(R"({"measure": "count", "compare_by": "files", "gates": "g3"})");
  EXPECT_EQ(std::get<PreparedFigure>(files).measured_gate_name, "CD4+");
  EXPECT_EQ(std::get<PreparedFigure>(files).channel_label, std::nullopt);

  // With sample groups the gate is not in the request's groups list but in condition_gate_id, so
  // its name needs a check of its own. The test is required here, whereas the count by files above
  // must not have one.
  auto groups = validate(R"({"measure": "count", "compare_by": "groups", "gates": "CD8+", "test": "t"})");
  EXPECT_EQ(std::get<PreparedFigure>(groups).measured_gate_name, "CD8+");
}

TEST(FigureArguments, TitleKeepsItsFirst120Characters) {
  std::string title;
  // Two literals are needed: in a single one the letter a would be read as a further hex digit of
  // the escape before it. Mixing one-byte and two-byte characters makes a cut by bytes differ from
  // a cut by characters: 120 bytes would be just 80 characters.
  for (int i = 0; i < 100; ++i)
    title +=
        "\xC3\xA9"
        "a";  // 200 scalar values
  Json args = parse_json(R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova"})");
  // Added after parsing, so the raw bytes need no JSON escaping.
  args["title"] = title;
  auto v = validate_figure_request(args, workspace(), channels());
  const auto& t = std::get<PreparedFigure>(v).request.title;
  // Stops before the optional is dereferenced, which is undefined when it is empty.
  ASSERT_TRUE(t);
  // The kept part is 60 * 2 + 60 * 1 = 180 bytes, so substr, which counts bytes, ends exactly
  // between two characters.
  EXPECT_EQ(*t, title.substr(0, 180));  // 60 two-byte and 60 one-byte characters
}

// Covers both sides of the limit for files, as the tables do for gates: 24 passes, 25 is refused.
TEST(FigureArguments, TwentyFourGroupsByFilesAreAccepted) {
  WorkspaceContext c = workspace();
  // Empties the list but keeps it present, unlike reset() in one_file(), so entries can be pushed
  // straight away.
  c.open_files->clear();
  // Paths differ as well as names, so no two entries stand for the same file.
  for (int i = 0; i < 24; ++i) c.open_files->push_back({"f" + std::to_string(i) + ".fcs", "/d/" + std::to_string(i)});
  // Here "all" selects every open file. The second call omits files and must reach the same set,
  // as its count of 25 shows.
  auto v = validate_figure_request(
      parse_json(R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova", "files": "all"})"),
      c, channels());
  ASSERT_TRUE(std::holds_alternative<PreparedFigure>(v));
  EXPECT_EQ(std::get<PreparedFigure>(v).request.groups.size(), 24u);
  // The context is changed in place, so this one extra file is the difference that tips the count
  // over the limit.
  c.open_files->push_back({"f24.fcs", "/d/24"});
  v = validate_figure_request(
      parse_json(R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "anova"})"), c, channels());
  EXPECT_EQ(std::get<FigureRefusal>(v).text, "25 groups is more than one figure can label (at most 24); choose fewer");
}

}  // namespace
}  // namespace qv::ai
