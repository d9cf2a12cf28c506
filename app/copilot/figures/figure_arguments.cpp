/*
 * Turns the arguments of a figure request into a prepared figure or a refusal whose text says what
 * to change. A single object holds the half-built request and runs the checks in a fixed order,
 * since the later ones read the measure, the comparison and the group labels that the earlier ones
 * settle. Problems that make the figure impossible are thrown as a private exception and end the
 * run at once. Arguments that merely do not apply are dropped with a note, and the run goes on.
 * The entry point at the bottom catches the exception, so callers see only a variant.
 */
#include "app/copilot/figures/figure_arguments.hpp"

#include "core/markers/text.hpp"
#include "app/copilot/figures/figure_groups.hpp"
#include "core/ascii.hpp"

namespace qv::ai {

namespace {

// Thrown inside the checks and turned into the returned refusal; it never
// leaves this file.
struct Refused {
  std::string text;
};

// Because this never returns, a check can write "if (!x) refuse(...)" and use x on the next line
// without an else branch.
[[noreturn]] void refuse(std::string text) { throw Refused{std::move(text)}; }

// Unwraps a lookup: the value comes back, while a refusal inside it is rethrown with its text, so
// the parsing helpers' refusals and those written here leave by the same path.
template <class T>
T take(FigureLookup<T> v) {
  if (auto* r = std::get_if<FigureRefusal>(&v)) refuse(std::move(r->text));
  return std::get<T>(std::move(v));
}

// An option read has three outcomes: refused, given, or absent. Absent becomes nullopt, which
// leaves the default to the caller's value_or.
std::optional<std::string> take(OptionRead v) {
  if (auto* r = std::get_if<FigureRefusal>(&v)) refuse(std::move(r->text));
  if (auto* s = std::get_if<std::string>(&v)) return std::move(*s);
  return std::nullopt;
}

// The test is on which alternative is held, not on its value, so an explicit false stays distinct
// from an absent flag: show_n false gives false, and a missing show_n gives true in run().
std::optional<bool> take(FlagRead v) {
  if (auto* r = std::get_if<FigureRefusal>(&v)) refuse(std::move(r->text));
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return std::nullopt;
}

// "parameter" is the stored word for what the messages call expression. Any other measure counts
// as a frequency, so a measure added to parse_measure would be treated as one here.
bool is_frequency(std::string_view measure) { return measure != "parameter"; }

// "percent_of_parent" as "percent of parent".
std::string measure_words(std::string_view measure) {
  std::string out(measure);
  for (char& c : out) {
    if (c == '_') c = ' ';
  }
  return out;
}

// Returns a pointer into the caller's gates, or null when no gate has the id. Ids are compared
// exactly, unlike labels.
const GateContextEntry* gate_by_id(std::span<const GateContextEntry> gates, std::string_view id) {
  for (const GateContextEntry& g : gates) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

// The first label equal to `text` ignoring ASCII case.
const std::string* match_group_label(const std::vector<std::string>& labels, std::string_view text) {
  // The result points into `labels`, so it holds only while that vector is unchanged.
  // read_brackets also relies on this, comparing two results as positions.
  for (const std::string& l : labels) {
    if (ascii_iequals(l, text)) return &l;
  }
  return nullptr;
}

// Gives the first match's offset, or npos. The loop bound adds to i instead of subtracting the
// needle's length, so the unsigned sizes cannot wrap.
std::size_t find_ascii_blind(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
    if (ascii_iequals(text.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

// Only the shape of the entries is checked here; whether the labels belong to the figure is left
// to read_brackets. One malformed entry refuses the whole request instead of being skipped.
std::vector<std::pair<std::string, std::string>> parse_bracket_pairs(const Json& list) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Json& entry : list) {
    // Exactly two strings make a pair, trimmed at both ends: [" A ", "B"] gives A and B. An array
    // of one or three, or one holding a number, falls through to the refusal below.
    if (entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_string()) {
      pairs.emplace_back(std::string(trim_unicode(entry[0].get_ref<const std::string&>())),
                         std::string(trim_unicode(entry[1].get_ref<const std::string&>())));
      continue;
    }
    if (entry.is_string()) {
      const std::string& t = entry.get_ref<const std::string&>();
      // The text form splits at the first " vs " in any ASCII case. For "A VS B" the match is at
      // 1, so the left side is the one character before it and the right side starts at 1 + 4 = 5,
      // giving A and B.
      const std::size_t at = find_ascii_blind(t, " vs ");
      if (at != std::string::npos) {
        std::string_view after = trim_unicode(std::string_view(t).substr(at + 4));
        while (!after.empty() && after.front() == '.') after.remove_prefix(1);
        pairs.emplace_back(std::string(trim_unicode(std::string_view(t).substr(0, at))),
                           std::string(trim_unicode(after)));
        continue;
      }
    }
    refuse("bracket_pairs entries are two group labels, e.g. [\"A\", \"B\"]; got " + dump_json(entry));
  }
  return pairs;
}

// Called with at least two groups: by then read_test has returned for single values, and the
// earlier checks demand two labels in the other cases.
std::string test_required_text(std::size_t n) {
  if (n == 2) {
    return "test is required: for 2 groups t_test (Welch) or mann_whitney (rank-based); paired_t / wilcoxon for "
           "paired sample groups";
  }
  return "test is required: for " + std::to_string(n) + " groups anova or kruskal_wallis (rank-based), with a post_hoc";
}

// State for one validation. `args`, `context` and `channels` are borrowed and must outlive the
// object, and run() is meant to be called once, since it appends to the groups and notes.
struct Checks {
  Checks(const Json& a, const WorkspaceContext& c, std::span<const ChannelLabel> ch)
      : args(a), context(c), channels(ch) {}

  const Json& args;
  const WorkspaceContext& context;
  std::span<const ChannelLabel> channels;
  PreparedFigure out;
  // Refers into this object's own `out`, so it must be declared after it. A copied Checks would
  // still write to the source's request, so do not copy or move one.
  FigureRequest& req = out.request;

  // One of gates, files or sample_groups once the first step has run; empty before that.
  std::string compare_by;
  // The group labels in figure order, and the basis of every group count and label match. Use
  // these and not req.groups, which stays empty for sample_groups.
  std::vector<std::string> labels;
  // Set only when the gates argument was left out and every gate was taken; read_test uses it to
  // explain an unexpected group count.
  bool every_gate = false;

  // True when each bar is one number with no replicates behind it. percent_of_parent by files is
  // such a case. By sample_groups it is not, as each group gathers several files' values, nor is
  // expression, which has a value per event.
  bool single_value() const { return is_frequency(req.measure) && compare_by != "sample_groups"; }
  void note(std::string text) { out.notes.push_back(std::move(text)); }

  // The order matters. Labels exist only after resolve_groups, the error bar defaults read the
  // chart type, and the post-hoc and bracket steps read req.test. A step moved ahead of what it
  // reads would judge empty fields.
  void run() {
    read_measure_and_compare_by();
    read_channel();
    resolve_groups();
    set_measured_gate_name();
    check_group_count();
    read_chart_type();
    read_center_and_error_bars();
    read_test();
    read_post_hoc_and_control();
    read_brackets();
    // These last options depend on no other argument. A missing title leaves the field as it was
    // constructed, and a long one is cut to the limit, not refused.
    req.label_style = take(parse_label_style(args)).value_or("stars-p");
    req.show_n = take(read_flag_argument(args, "show_n")).value_or(true);
    req.show_points = take(read_flag_argument(args, "show_points")).value_or(false);
    if (auto title = figure_argument_text(args, "title")) req.title = truncate_chars(*title, kMaxFigureTitleChars);
  }

  // Neither argument has a default, because nearly every later step branches on them. The parsed
  // word is stored, not the caller's spelling, so later comparisons can be exact.
  void read_measure_and_compare_by() {
    auto measure = figure_argument_text(args, "measure");
    if (!measure) {
      refuse(
          "measure is required: expression (a channel's values per event), percent_of_parent, percent_of_total "
          "or count");
    }
    auto m = parse_measure(*measure);
    if (!m) refuse(not_one_of_text("measure", *measure));
    req.measure = *m;
    auto by = figure_argument_text(args, "compare_by");
    if (!by) {
      refuse(
          "compare_by is required: gates (several gates on one file), files (one gate on each file) or "
          "sample_groups");
    }
    auto c = parse_compare_by(*by);
    if (!c) refuse(not_one_of_text("compare_by", *by));
    compare_by = *c;
  }

  // A frequency returns before parameter_index and the channel label are set, so those carry
  // meaning only for an expression figure. A parameter sent along with a frequency costs a note,
  // not a refusal.
  void read_channel() {
    auto parameter = figure_argument_text(args, "parameter");
    if (is_frequency(req.measure)) {
      if (parameter) {
        note("parameter was ignored: " + measure_words(req.measure) +
             " is a gate's frequency, not a channel's values.");
      }
      return;
    }
    if (!parameter) refuse(channel_required_text(channels));
    const std::size_t index = take(resolve_figure_channel(*parameter, channels));
    req.parameter_index = index;
    out.channel_label = channel_display_text(channels[index]);
  }

  // Both name lists are read before the branch, so a malformed files list refuses even a
  // comparison that would ignore it.
  void resolve_groups() {
    const std::vector<OpenFileEntry> files = figure_file_list(context);
    std::vector<std::string> gates_named = expand_gate_names(take(read_name_list(args, "gates")), context.gates);
    std::vector<std::string> files_named = expand_file_names(take(read_name_list(args, "files")), files);
    if (compare_by == "sample_groups") {
      sample_group_figure(gates_named, files_named);
    } else if (compare_by == "gates") {
      gate_figure(std::move(gates_named), files_named, files);
    } else {
      file_figure(gates_named, files_named, files);
    }
    // sample_group_figure fills `labels` itself from the workspace, since it creates no groups to
    // copy them from.
    if (compare_by != "sample_groups") {
      for (const FigureGroup& g : req.groups) labels.push_back(g.label);
    }
  }

  // Here the groups come from the workspace's sample groups and not from the arguments, which
  // supply just the one gate whose frequency is compared.
  void sample_group_figure(const std::vector<std::string>& gates_named, const std::vector<std::string>& files_named) {
    if (req.measure == "parameter") {
      refuse(
          "compare_by sample_groups compares one value per file (a gate's frequency): use measure "
          "percent_of_parent, percent_of_total or count; for a channel's values compare gates or files");
    }
    if (gates_named.empty()) {
      refuse("compare_by sample_groups needs the one gate whose frequency is compared, " +
             gate_example_hint(context.gates));
    }
    if (gates_named.size() > 1) refuse("compare_by sample_groups compares ONE gate's frequency; name exactly one gate");
    req.condition_gate_id = take(find_figure_gate(gates_named.front(), context.gates))->id;
    if (!files_named.empty()) note("files was ignored: with sample_groups every file of each sample group is used.");
    labels = sample_group_labels(context);
    if (labels.size() < 2) {
      const std::string there = labels.empty() ? std::string("are none") : "is one (\"" + labels.front() + "\")";
      refuse("compare_by sample_groups needs at least two sample groups with files; there " + there +
             ". The user makes sample groups in the file list. Otherwise compare_by files plots each file");
    }
    // No per-file groups are listed for this comparison: freq_group_by "groups" and the condition
    // gate describe the figure instead. The other two comparisons fill groups and set "files".
    req.groups.clear();
    req.freq_group_by = "groups";
  }

  // One group per gate, all on a single file: the one named, or the active file when none is.
  void gate_figure(std::vector<std::string> gates_named, const std::vector<std::string>& files_named,
                   const std::vector<OpenFileEntry>& files) {
    if (gates_named.empty()) {
      if (context.gates.empty()) refuse("there are no gates to compare; gate the populations first");
      every_gate = true;
      // Ids are added here, and the loop at the end looks them up just as it does names from the
      // arguments, so both cases build their groups in one place.
      for (const GateContextEntry& g : context.gates) gates_named.push_back(g.id);
      const std::string& first = context.gates.front().name;
      const std::string& second = context.gates.size() > 1 ? context.gates[1].name : first;
      note("gates was not given, so every gate is a group (" + std::to_string(context.gates.size()) +
           "), as \"+ Gates\" adds them. To compare fewer, name them, e.g. \"gates\": [\"" + first + "\", \"" + second +
           "\"].");
    }
    std::string path;
    if (files_named.empty()) {
      if (!context.active_file_path) refuse("no FCS file is open");
      path = *context.active_file_path;
    } else if (files_named.size() == 1) {
      path = take(find_open_file(files_named.front(), files)).path;
    } else {
      refuse(
          "compare_by gates draws several gates on ONE file; to compare one gate across files use compare_by "
          "files");
    }
    for (const std::string& name : gates_named) {
      const GateContextEntry* g = take(find_figure_gate(name, context.gates));
      // The label is the gate's own name and not the text the caller wrote, so control and
      // bracket_pairs are later matched against gate names.
      req.groups.push_back(FigureGroup{g->name, path, g->id});
    }
    req.freq_group_by = "files";
  }

  // One group per file, all sharing the same gate id. The gate may be left out for expression,
  // which leaves the id empty, but a frequency cannot be computed without one.
  void file_figure(const std::vector<std::string>& gates_named, const std::vector<std::string>& files_named,
                   const std::vector<OpenFileEntry>& files) {
    std::optional<std::string> gate_id;
    if (gates_named.empty()) {
      if (is_frequency(req.measure)) {
        refuse(measure_words(req.measure) + " needs a gate: name the one gate to plot, " +
               gate_example_hint(context.gates));
      }
    } else if (gates_named.size() == 1) {
      gate_id = take(find_figure_gate(gates_named.front(), context.gates))->id;
    } else {
      refuse(
          "compare_by files plots ONE gate on each file; to compare several gates on one file use compare_by "
          "gates");
    }
    // The condition covers both tests: no files named, or names meaning all of them, takes the
    // whole open list. Otherwise each name must resolve, and a failure refuses the request.
    const std::vector<OpenFileEntry> chosen =
        files_named.empty() || names_all_files(files_named) ? files : take(resolve_open_files(files_named, files));
    for (const OpenFileEntry& f : chosen) req.groups.push_back(FigureGroup{file_stem(f.name), f.path, gate_id});
    req.freq_group_by = "files";
  }

  void set_measured_gate_name() {
    if (!is_frequency(req.measure)) return;
    // With files every group has the same gate, so the first stands for all; with gates this is
    // the first gate compared. An id with no matching gate leaves the name unset and is no
    // refusal.
    std::optional<std::string> id = compare_by == "sample_groups"
                                        ? req.condition_gate_id
                                        : (req.groups.empty() ? std::nullopt : req.groups.front().gate_id);
    if (!id) return;
    if (const GateContextEntry* g = gate_by_id(context.gates, *id)) out.measured_gate_name = g->name;
  }

  // The upper limit holds for every figure, the minimum of two only for expression. A
  // percent_of_parent figure of one file passes as a single bar, and sample_groups has already
  // insisted on two.
  void check_group_count() {
    const std::size_t n = labels.size();
    if (n > kMaxFigureGroups) {
      refuse(std::to_string(n) + " groups is more than one figure can label (at most " +
             std::to_string(kMaxFigureGroups) + "); choose fewer");
    }
    if (req.measure == "parameter" && n < 2) {
      if (compare_by == "files" && figure_file_list(context).size() <= 1) {
        refuse(
            "an expression figure compares at least two groups, and only one file is open: compare gates on it "
            "with compare_by gates and \"gates\": [...]. Gates: " +
            quoted_name_list(gate_names(context.gates)));
      }
      refuse("an expression figure compares at least two groups; this has " + std::to_string(n) +
             ". Name more gates or files");
    }
  }

  // After both refusals, box and violin remain possible only for expression figures, which have a
  // distribution of events to draw.
  void read_chart_type() {
    req.chart_type = take(parse_chart_type(args)).value_or("bar");
    if (single_value() && req.chart_type != "bar") {
      refuse("a " + measure_words(req.measure) +
             " per file is one value per bar, drawn as a bar chart only; use chart_type bar (or compare_by "
             "sample_groups for replicate files as bar or scatter)");
    }
    if (compare_by == "sample_groups" && (req.chart_type == "box" || req.chart_type == "violin")) {
      refuse("with sample_groups Graph Builder draws bar or scatter (scatter-dot) charts only");
    }
  }

  void read_center_and_error_bars() {
    // Both are parsed before any early return, so an unknown word is refused even on a chart that
    // would ignore the value.
    const std::optional<std::string> center = take(parse_center(args));
    const std::optional<std::string> bars = take(parse_error_bars(args));
    if (single_value()) {
      req.center = "mean";
      req.error_bars = "none";
      if (bars && *bars != "none") {
        note(
            "No error bars: each bar is one file's single value (error bars need replicate files: compare_by "
            "sample_groups).");
      }
      return;
    }
    if (req.chart_type == "box" || req.chart_type == "violin") {
      // Fixed values fill the fields, as the chart draws its own median and whiskers. The note
      // appears only if the caller asked for something.
      req.center = "mean";
      req.error_bars = "sem";
      if (center || bars) {
        note("center and error_bars do not apply to a " + req.chart_type +
             " plot, which shows the median, quartiles and Tukey whiskers (and the mean as a diamond).");
      }
      return;
    }
    // The defaults go in before the combinations are checked, so one argument alone can be
    // refused: error_bars iqr without a center meets the default mean and is rejected below, while
    // center median alone gets sem or sd and passes.
    req.center = center.value_or("mean");
    req.error_bars = bars.value_or(req.chart_type == "scatter" ? "sd" : "sem");
    if (req.center == "median" && req.error_bars == "ci95") {
      refuse(
          "ci95 is the confidence interval of the MEAN: use center mean, or error_bars iqr (or sd / sem) with the "
          "median");
    }
    if (req.center == "mean" && req.error_bars == "iqr") {
      refuse("iqr goes with the median: use center median, or error_bars sd / sem / ci95 with the mean");
    }
    // Expression figures may go without error bars; only the replicate comparison insists on them.
    if (req.error_bars == "none" && compare_by == "sample_groups") {
      refuse(
          "with sample_groups each bar is the mean of replicate files and always has error bars: choose sem, sd, "
          "ci95 (mean) or iqr (median)");
    }
  }

  // An unrecognised test name is refused first, even where no test could run. Single values then
  // end with no test, and every other figure must name one.
  void read_test() {
    const std::size_t n = labels.size();
    std::optional<std::string> test;
    if (auto text = figure_argument_text(args, "test")) {
      ParsedTest parsed = parse_test(*text);
      if (!parsed.recognised) {
        refuse("test \"" + *text + "\" is not one of t_test, mann_whitney, anova, kruskal_wallis, paired_t, wilcoxon");
      }
      test = parsed.test;
    }
    if (single_value()) {
      if (test) {
        refuse("no statistical test with one value per bar (" + measure_words(req.measure) +
               " per file): a test needs replicates. Omit test, or put the replicate files in sample groups and use "
               "compare_by sample_groups");
      }
      req.test.reset();
      return;
    }
    if (!test) refuse(test_required_text(n));
    // At this point n is at least 2, so the refusal means three or more groups. With t_test and 3
    // groups the text points to anova, and with mann_whitney to kruskal_wallis.
    if ((*test == "t-test" || *test == "mann-whitney") && n != 2) {
      const bool t = *test == "t-test";
      std::string every_gate_text;
      if (every_gate && !labels.empty()) {
        const std::string& second = labels.size() > 1 ? labels[1] : labels[0];
        every_gate_text =
            " (gates was not given, so every gate is a group); to compare two, name them, e.g. "
            "\"gates\": [\"" +
            labels[0] + "\", \"" + second + "\"], or";
      }
      refuse(std::string(t ? "t_test" : "mann_whitney") + " compares exactly 2 groups and this figure has " +
             std::to_string(n) + every_gate_text + ": use " +
             (t ? "anova (post_hoc tukey by default)" : "kruskal_wallis (post_hoc dunn by default)") +
             " with a post_hoc for the pairs");
    }
    // Pairing needs files that correspond by position, which only sample groups provide. As those
    // accept frequencies only, a paired test never runs on expression values.
    if (*test == "paired-t" || *test == "wilcoxon") {
      if (compare_by != "sample_groups") {
        refuse(
            "a paired test pairs files by their position in two sample groups: use compare_by sample_groups (or "
            "t_test / mann_whitney for independent groups)");
      }
      if (n != 2)
        refuse("a paired test compares exactly 2 sample groups; there are " + std::to_string(n) + " with files");
    }
    req.test = test;
  }

  void read_post_hoc_and_control() {
    // "none" is no choice, for either.
    auto read_choice = [&](std::string_view key) {
      std::optional<std::string> text = figure_argument_text(args, key);
      if (text && normalize_option_word(*text) == "none") text.reset();
      return text;
    };
    const std::optional<std::string> post_hoc = read_choice("post_hoc");
    const std::optional<std::string> control = read_choice("control");
    // Cleared up front so that each early return below leaves a request without post-hoc method or
    // control.
    req.post_hoc.reset();
    req.control.reset();
    if (!req.test) {
      if (post_hoc) note("post_hoc was ignored: this figure runs no test.");
      return;
    }
    const std::string& test = *req.test;
    if (test == "paired-t" || test == "wilcoxon") {
      if (post_hoc) note("post_hoc was ignored: a paired test compares two groups.");
      return;
    }
    // Two groups leave nothing to follow up, so anova or kruskal_wallis on two is accepted without
    // a post-hoc. This also filters out t_test and mann_whitney, which read_test allows for
    // exactly two groups.
    if (labels.size() < 3) {
      if (post_hoc) note("post_hoc was ignored: post-hoc tests follow a test of 3 or more groups.");
      return;
    }
    // anova or kruskal-wallis with 3 or more groups.
    const bool anova = test == "anova";
    std::string method;
    if (post_hoc) {
      auto parsed = parse_post_hoc(*post_hoc, is_parametric_test(test));
      if (!parsed) {
        refuse("post_hoc \"" + *post_hoc +
               "\" is not one of tukey, dunnett, holm_sidak, fdr_bh, welch_bonferroni (after anova), dunn, "
               "dunn_control, dunn_holm, mann_whitney_bonferroni (after kruskal_wallis)");
      }
      method = *parsed;
      // A method can be a known word and still belong to the other family, such as dunn after
      // anova, so the family is checked separately in both directions.
      if (anova && is_rank_post_hoc(method)) {
        refuse("post_hoc " + model_word(method) +
               " is a rank test's and does not follow anova: use tukey, dunnett, holm_sidak, fdr_bh or "
               "welch_bonferroni (or test kruskal_wallis)");
      }
      if (!anova && !is_rank_post_hoc(method)) {
        refuse("post_hoc " + model_word(method) +
               " follows anova, not kruskal_wallis: use dunn, dunn_control, dunn_holm or mann_whitney_bonferroni (or "
               "test anova)");
      }
    } else {
      method = anova ? "tukey" : "dunn-bonferroni";
      note(anova ? "post_hoc defaulted to Tukey's HSD (Graph Builder's default after ANOVA)."
                 : "post_hoc defaulted to Dunn's test (Bonferroni) (Graph Builder's default after Kruskal-Wallis).");
    }
    req.post_hoc = method;
    // Only these two methods compare against a control. The figure's own spelling of the label is
    // stored, so "ctrl" matches a group "Ctrl" and is saved as "Ctrl". With no control named, the
    // first group takes the role.
    if (method == "dunnett" || method == "dunn-control") {
      if (control) {
        const std::string* label = match_group_label(labels, *control);
        if (!label) {
          refuse("control \"" + *control + "\" is not a group of this figure: " + quoted_name_list(labels));
        }
        req.control = *label;
      } else {
        req.control = labels.front();
      }
    } else if (control) {
      note("control was ignored: only dunnett and dunn_control compare against a control.");
    }
  }

  void read_brackets() {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (args.is_object()) {
      auto it = args.find("bracket_pairs");
      if (it != args.end() && !it->is_null()) {
        if (!it->is_array()) refuse("bracket_pairs must be a list of label pairs, got " + dump_json(*it));
        // Pairs are parsed before the brackets mode is known, so a malformed entry refuses the
        // request even if the mode would then ignore the list.
        pairs = parse_bracket_pairs(*it);
      }
    }
    const std::optional<std::string> given = take(parse_brackets(args));
    // Giving pairs alone implies "chosen", and giving neither argument means "significant". An
    // explicit mode wins over the pairs, which are then dropped with a note.
    req.brackets = given.value_or(pairs.empty() ? "significant" : "chosen");
    req.bracket_pairs.clear();
    if (req.brackets == "chosen") {
      for (const auto& [a, b] : pairs) {
        const std::string* first = match_group_label(labels, a);
        if (!first) refuse(not_a_group(a));
        const std::string* second = match_group_label(labels, b);
        if (!second) refuse(not_a_group(b));
        // Compares positions in `labels`, not text, so "a" and "A" that both match group "A" count
        // as the same group and are refused.
        if (first == second) refuse("a bracket joins two different groups, not \"" + *first + "\" with itself");
        req.bracket_pairs.emplace_back(*first, *second);
      }
    } else if (!pairs.empty()) {
      note("bracket_pairs was ignored: brackets is " + req.brackets + ".");
    }
    // Without a test the choice stays in the request and a note explains that no brackets will
    // appear.
    if (!req.test && (given || !pairs.empty())) note("No brackets: this figure runs no test.");
  }

  std::string not_a_group(const std::string& label) const {
    return "bracket_pairs names \"" + label + "\", which is not a group of this figure: " + quoted_name_list(labels);
  }
};

}  // namespace

// Only the first problem found is returned, and notes gathered before it are lost with the
// unfinished figure. Exceptions other than the private refusal type pass through to the caller.
std::variant<PreparedFigure, FigureRefusal> validate_figure_request(const Json& arguments,
                                                                    const WorkspaceContext& context,
                                                                    std::span<const ChannelLabel> channels) {
  Checks checks(arguments, context, channels);
  try {
    checks.run();
  } catch (Refused& r) {
    return FigureRefusal{std::move(r.text)};
  }
  // The figure is moved out, which leaves `checks` with a hollow request; nothing may read it
  // after this.
  return std::move(checks.out);
}

}  // namespace qv::ai
