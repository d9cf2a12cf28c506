/*
 * Translates loosely worded option values into fixed canonical words through constant tables. A
 * text is normalized first and then compared exactly with the table rows, so spelling variants
 * need either the normalization or a row of their own. Options read straight from the JSON
 * arguments end in one of three states: absent, a canonical value, or a refusal that lists the
 * accepted words. The parsers that take plain text instead report an unknown word through their
 * return value and leave the wording to the caller.
 */
#include "app/copilot/figures/figure_options.hpp"

#include <array>
#include <span>

#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Both views refer to string literals and stay valid for the whole run. The word must already be
// in the form normalize_option_word produces, lower case with "_" for space, apostrophe and
// hyphen, or it can never match.
struct Word {
  std::string_view word;
  std::string_view canonical;
};

// A bare "percent" or "frequency" means percent of parent; percent of total has to be spelled out.
// The percent sign survives normalization, so "% of parent" arrives as "%_of_parent".
constexpr std::array kMeasureWords{
    Word{"expression", "parameter"},
    Word{"parameter", "parameter"},
    Word{"value", "parameter"},
    Word{"values", "parameter"},
    Word{"intensity", "parameter"},
    Word{"mfi", "parameter"},
    Word{"count", "count"},
    Word{"counts", "count"},
    Word{"events", "count"},
    Word{"event_count", "count"},
    Word{"percent_of_parent", "percent_of_parent"},
    Word{"percent_parent", "percent_of_parent"},
    Word{"pct_of_parent", "percent_of_parent"},
    Word{"%_of_parent", "percent_of_parent"},
    Word{"percent", "percent_of_parent"},
    Word{"parent", "percent_of_parent"},
    Word{"frequency", "percent_of_parent"},
    Word{"percent_of_total", "percent_of_total"},
    Word{"percent_total", "percent_of_total"},
    Word{"pct_of_total", "percent_of_total"},
    Word{"%_of_total", "percent_of_total"},
};

// Bare "groups" means sample groups here, while "populations" means gates.
constexpr std::array kCompareByWords{
    Word{"gates", "gates"},
    Word{"gate", "gates"},
    Word{"populations", "gates"},
    Word{"files", "files"},
    Word{"file", "files"},
    Word{"samples", "files"},
    Word{"sample_groups", "sample_groups"},
    Word{"sample_group", "sample_groups"},
    Word{"groups", "sample_groups"},
    Word{"conditions", "sample_groups"},
};

constexpr std::array kChartWords{
    Word{"bar", "bar"},          Word{"bars", "bar"},
    Word{"column", "bar"},       Word{"bar_chart", "bar"},
    Word{"box", "box"},          Word{"boxplot", "box"},
    Word{"box_plot", "box"},     Word{"box_and_whisker", "box"},
    Word{"violin", "violin"},    Word{"violin_plot", "violin"},
    Word{"scatter", "scatter"},  Word{"scatter_dot", "scatter"},
    Word{"dot", "scatter"},      Word{"dots", "scatter"},
    Word{"dot_plot", "scatter"}, Word{"strip", "scatter"},
};

constexpr std::array kCenterWords{Word{"mean", "mean"}, Word{"average", "mean"}, Word{"median", "median"}};

// "95% CI" is normalized to "95%_ci", hence that row. "none" is a real value in this table, unlike
// in the test table, where it maps to an empty text.
constexpr std::array kErrorBarWords{
    Word{"sem", "sem"},
    Word{"se", "sem"},
    Word{"standard_error", "sem"},
    Word{"sd", "sd"},
    Word{"std", "sd"},
    Word{"stdev", "sd"},
    Word{"std_dev", "sd"},
    Word{"standard_deviation", "sd"},
    Word{"ci95", "ci95"},
    Word{"95ci", "ci95"},
    Word{"ci", "ci95"},
    Word{"ci_95", "ci95"},
    Word{"95%_ci", "ci95"},
    Word{"confidence_interval", "ci95"},
    Word{"iqr", "iqr"},
    Word{"interquartile_range", "iqr"},
    Word{"none", "none"},
    Word{"no", "none"},
    Word{"off", "none"},
};

// An empty canonical value stands for "no test".
constexpr std::array kTestWords{
    Word{"t_test", "t-test"},
    Word{"t", "t-test"},
    Word{"ttest", "t-test"},
    Word{"welch", "t-test"},
    Word{"welch_t", "t-test"},
    Word{"welch_t_test", "t-test"},
    Word{"welchs_t_test", "t-test"},
    Word{"student_t", "t-test"},
    Word{"unpaired_t", "t-test"},
    Word{"mann_whitney", "mann-whitney"},
    Word{"mannwhitney", "mann-whitney"},
    Word{"mann_whitney_u", "mann-whitney"},
    Word{"mwu", "mann-whitney"},
    Word{"wilcoxon_rank_sum", "mann-whitney"},
    Word{"anova", "anova"},
    Word{"oneway_anova", "anova"},
    Word{"one_way_anova", "anova"},
    Word{"kruskal_wallis", "kruskal-wallis"},
    Word{"kruskalwallis", "kruskal-wallis"},
    Word{"kruskal", "kruskal-wallis"},
    Word{"kw", "kruskal-wallis"},
    Word{"paired_t", "paired-t"},
    Word{"paired", "paired-t"},
    Word{"paired_t_test", "paired-t"},
    Word{"wilcoxon", "wilcoxon"},
    Word{"signed_rank", "wilcoxon"},
    Word{"wilcoxon_signed_rank", "wilcoxon"},
    Word{"none", ""},
    Word{"no", ""},
};

// An apostrophe becomes "_", so "Dunnett's" arrives as "dunnett_s" and "Dunnetts" as "dunnetts",
// and both need rows. Comparison is exact, so the accented spellings have rows too. Plain
// "bonferroni" is left out because its meaning depends on the test; parse_post_hoc settles it
// before the lookup.
constexpr std::array kPostHocWords{
    Word{"tukey", "tukey"},
    Word{"tukeys", "tukey"},
    Word{"tukey_hsd", "tukey"},
    Word{"tukey_kramer", "tukey"},
    Word{"dunnett", "dunnett"},
    Word{"dunnetts", "dunnett"},
    Word{"dunnett_s", "dunnett"},
    Word{"holm_sidak", "holm-sidak"},
    Word{"sidak", "holm-sidak"},
    Word{"holm_šídák", "holm-sidak"},
    Word{"holm_sídák", "holm-sidak"},
    Word{"fdr_bh", "fdr-bh"},
    Word{"fdr", "fdr-bh"},
    Word{"bh", "fdr-bh"},
    Word{"benjamini_hochberg", "fdr-bh"},
    Word{"welch_bonferroni", "welch-bonferroni"},
    Word{"t_test_bonferroni", "welch-bonferroni"},
    Word{"dunn", "dunn-bonferroni"},
    Word{"dunns", "dunn-bonferroni"},
    Word{"dunn_s", "dunn-bonferroni"},
    Word{"dunns_test", "dunn-bonferroni"},
    Word{"dunn_bonferroni", "dunn-bonferroni"},
    Word{"dunn_control", "dunn-control"},
    Word{"dunn_vs_control", "dunn-control"},
    Word{"dunns_vs_control", "dunn-control"},
    Word{"dunn_holm", "dunn-holm"},
    Word{"mann_whitney_bonferroni", "mann-whitney-bonferroni"},
};

constexpr std::array kBracketWords{
    Word{"significant", "significant"},
    Word{"sig", "significant"},
    Word{"significant_only", "significant"},
    Word{"all", "all"},
    Word{"every", "all"},
    Word{"all_pairs", "all"},
    Word{"chosen", "chosen"},
    Word{"choose", "chosen"},
    Word{"custom", "chosen"},
    Word{"selected", "chosen"},
    Word{"pairs", "chosen"},
    // No pairs chosen means no brackets drawn.
    Word{"none", "chosen"},
};

// The canonical value is "stars-p" with a hyphen, but the key column needs "stars_p", since
// normalization removes hyphens.
constexpr std::array kLabelStyleWords{
    Word{"stars_p", "stars-p"},
    Word{"both", "stars-p"},
    Word{"stars_and_p", "stars-p"},
    Word{"stars_p_value", "stars-p"},
    Word{"stars", "stars"},
    Word{"asterisks", "stars"},
    Word{"p", "p"},
    Word{"p_value", "p"},
    Word{"p_values", "p"},
    Word{"exact_p", "p"},
};

struct ListText {
  std::string_view key;
  std::string_view list;
};

// These texts are what a refusal shows, in the underscore spelling. Nothing ties them to the word
// tables, so a new canonical value must be added in both places. A key without a row would leave
// the list in the message empty.
constexpr std::array kListTexts{
    ListText{"measure", "expression, percent_of_parent, percent_of_total, count"},
    ListText{"compare_by", "gates, files, sample_groups"},
    ListText{"chart_type", "bar, box, violin, scatter"},
    ListText{"center", "mean, median"},
    ListText{"error_bars", "sem, sd, ci95, iqr, none"},
    ListText{"brackets", "significant, all, chosen"},
    ListText{"label_style", "stars_p, stars, p"},
};

// An empty view is a successful match, distinct from no match; the test table relies on this for
// "none". The view points into the constant table and so outlives the call.
std::optional<std::string_view> look_up(std::span<const Word> table, std::string_view normalized) {
  for (const Word& w : table) {
    if (w.word == normalized) return w.canonical;
  }
  return std::nullopt;
}

std::optional<std::string> canonical(std::span<const Word> table, std::string_view text) {
  auto found = look_up(table, normalize_option_word(text));
  if (!found) return std::nullopt;
  return std::string(*found);
}

// Absence is kept apart from a bad value so that the caller can apply its own default. The refusal
// quotes the trimmed text as the user wrote it, not the normalized word.
OptionRead parse_option(const Json& arguments, std::string_view key, std::span<const Word> table) {
  std::optional<std::string> text = figure_argument_text(arguments, key);
  if (!text) return std::monostate{};
  if (auto value = canonical(table, *text)) return *value;
  return FigureRefusal{not_one_of_text(key, *text)};
}

}  // namespace

// Null, booleans, arrays, objects and blank strings all count as absent, so an option given as
// false is read as not given. A number becomes its JSON text, which makes 3 and "3" read alike.
std::optional<std::string> figure_argument_text(const Json& arguments, std::string_view key) {
  if (!arguments.is_object()) return std::nullopt;
  auto it = arguments.find(key);
  if (it == arguments.end()) return std::nullopt;
  if (it->is_string()) {
    std::string_view t = trim_unicode(it->get_ref<const std::string&>());
    if (t.empty()) return std::nullopt;
    return std::string(t);
  }
  if (it->is_number()) return dump_json(*it);
  return std::nullopt;
}

// Trimming comes first so that outer spaces do not turn into underscores. "Box Plot" gives
// "box_plot", and "mann--whitney" gives "mann_whitney".
std::string normalize_option_word(std::string_view text) {
  std::string lowered = full_lower(trim_unicode(text));
  // Replacing byte by byte is sound for UTF-8: these ASCII characters never occur inside a
  // multibyte character, so "š" stays intact.
  for (char& c : lowered) {
    if (c == ' ' || c == '\'' || c == '-') c = '_';
  }
  std::string out;
  out.reserve(lowered.size());
  for (std::size_t i = 0; i < lowered.size();) {
    // Pairs are taken left to right and the output is not scanned again: two underscores leave
    // one, three leave two.
    if (lowered[i] == '_' && i + 1 < lowered.size() && lowered[i + 1] == '_') {
      out.push_back('_');
      i += 2;
    } else {
      out.push_back(lowered[i]);
      ++i;
    }
  }
  return out;
}

std::optional<std::string> parse_measure(std::string_view text) { return canonical(kMeasureWords, text); }

std::optional<std::string> parse_compare_by(std::string_view text) { return canonical(kCompareByWords, text); }

// Keeps "no test" apart from an unknown word: "none" gives true with no name, "anova" gives true
// with "anova", and an unrecognized word gives the default result.
ParsedTest parse_test(std::string_view text) {
  auto found = look_up(kTestWords, normalize_option_word(text));
  if (!found) return {};
  if (found->empty()) return {true, std::nullopt};
  return {true, std::string(*found)};
}

// Only the bare word depends on the flag: "Bonferroni" gives "welch-bonferroni" when parametric is
// true and "dunn-bonferroni" otherwise. "Dunn Bonferroni" goes through the table and gives the
// same result either way.
std::optional<std::string> parse_post_hoc(std::string_view text, bool parametric) {
  const std::string word = normalize_option_word(text);
  if (word == "bonferroni") return std::string(parametric ? "welch-bonferroni" : "dunn-bonferroni");
  auto found = look_up(kPostHocWords, word);
  if (!found) return std::nullopt;
  return std::string(*found);
}

// Expects the canonical word: "t-test" is recognized, "t_test" is not. An empty or unknown word
// also gives false, so false alone does not mean a rank test.
bool is_parametric_test(std::string_view t) { return t == "anova" || t == "t-test" || t == "paired-t"; }

// Takes canonical words as well; a method it does not list, such as "fdr-bh", gives false.
bool is_rank_post_hoc(std::string_view m) {
  return m == "dunn-bonferroni" || m == "dunn-control" || m == "dunn-holm" || m == "mann-whitney-bonferroni";
}

// In these five readers the key does double duty: it finds the argument and also selects the row
// of kListTexts for the refusal, so the two spellings must agree.
OptionRead parse_chart_type(const Json& arguments) { return parse_option(arguments, "chart_type", kChartWords); }
OptionRead parse_center(const Json& arguments) { return parse_option(arguments, "center", kCenterWords); }
OptionRead parse_error_bars(const Json& arguments) { return parse_option(arguments, "error_bars", kErrorBarWords); }
OptionRead parse_brackets(const Json& arguments) { return parse_option(arguments, "brackets", kBracketWords); }
OptionRead parse_label_style(const Json& arguments) { return parse_option(arguments, "label_style", kLabelStyleWords); }

// Missing and null mean not given, so the default stays with the caller. Strings are normalized,
// so " Yes " is true, but a blank string is refused here, where figure_argument_text would call it
// absent. Numbers are refused too, including 0 and 1.
FlagRead read_flag_argument(const Json& arguments, std::string_view key) {
  if (!arguments.is_object()) return std::monostate{};
  auto it = arguments.find(key);
  if (it == arguments.end() || it->is_null()) return std::monostate{};
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_string()) {
    const std::string& raw = it->get_ref<const std::string&>();
    const std::string word = normalize_option_word(raw);
    if (word == "true" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "no" || word == "off") return false;
    return FigureRefusal{std::string(key) + " must be true or false, got \"" + raw + "\""};
  }
  return FigureRefusal{std::string(key) + " must be true or false, got " + dump_json(*it)};
}

std::string not_one_of_text(std::string_view key, std::string_view text) {
  std::string_view list;
  for (const ListText& l : kListTexts) {
    if (l.key == key) list = l.list;
  }
  return std::string(key) + " \"" + std::string(text) + "\" is not one of " + std::string(list);
}

// Gives the underscore spelling shown to the model: "mann-whitney-bonferroni" becomes
// "mann_whitney_bonferroni", which parse_post_hoc maps back to the same value. Only hyphens
// change, so "parameter" stays "parameter" and does not become "expression".
std::string model_word(std::string_view canonical) {
  std::string out(canonical);
  for (char& c : out) {
    if (c == '-') c = '_';
  }
  return out;
}

}  // namespace qv::ai
