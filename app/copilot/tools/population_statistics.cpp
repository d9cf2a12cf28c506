/*
 * Answers the language model's questions about the values of a population: statistics of one
 * parameter, distributions of several, a two-parameter summary, and a test between gates. The
 * tools check their arguments and the compensation state first and load columns only after that.
 * The three single-population tools resolve the gate through read_population_argument and fetch
 * through load; the test tool looks up its gates itself and computes on the blocking pool. A gate
 * that cannot be resolved ends the call and is never replaced by the whole file. value_figures and
 * linear_quantiles supply the numbers for the first two tools, over finite values only.
 */
#include "app/copilot/tools/population_statistics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "app/copilot/channels/analysis_task.hpp"
#include "app/copilot/channels/bivariate_summary.hpp"
#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/fcs_info.hpp"
#include "app/analysis/stat_tests.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "core/analysis/bivariate_summary.hpp"
#include "core/error.hpp"
#include "core/stats/descriptive.hpp"
#include "core/markers/text.hpp"
#include "core/parallel.hpp"
#include "core/proposer/number_text.hpp"
#include "core/stats/results.hpp"

namespace qv::ai {

namespace {

using proposer::fixed_text;

constexpr std::string_view kRawValues = "raw (no compensation applied)";
constexpr std::string_view kCompensatedValues = "compensated (the applied spillover matrix)";

// Worded from the same field that is handed to the loading code, so the text and the numbers
// cannot disagree about compensation.
std::string values_sentence(const CompensationCheck& c) {
  return std::string(c.compensation ? kCompensatedValues : kRawValues);
}

// For the whole file the count alone is enough. For a gate, 2500 of 20000 events read as 12.50%; a
// file total of 0 gives 0% instead of a division by zero.
std::string events_sentence(const PopulationChoice& choice, std::size_t n, std::uint64_t total) {
  if (!choice.population) return std::to_string(n) + " events";
  const double percent = total == 0 ? 0.0 : 100.0 * static_cast<double>(n) / static_cast<double>(total);
  return std::to_string(n) + " of " + std::to_string(total) + " events in the file (" + fixed_text(percent, 2) + "%)";
}

// NaN has no place in an ordering, and one NaN or infinity would spoil the mean, so both are
// removed before any figure is computed. The remaining values keep their order.
std::vector<double> finite_values(const std::vector<double>& column) {
  std::vector<double> out;
  out.reserve(column.size());
  for (double v : column)
    if (std::isfinite(v)) out.push_back(v);
  return out;
}

// Sum of the values in their order, from −0.0.
double mean_of(const std::vector<double>& v) {
  // Adding to −0.0 leaves every value as it is, so a column of nothing but −0.0 keeps its sign; a
  // start at +0.0 would lose it. The vector must not be empty.
  double sum = -0.0;
  for (double x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

// The population's columns, or the refusal already in the error form.
struct Loaded {
  // Callers must test `refusal` before touching the columns, which are empty when it is set.
  PopulationColumns columns;
  std::optional<ToolResult> refusal;
};

Loaded load(const std::vector<std::uint64_t>& indices, const std::string& path, const PopulationChoice& choice,
            const CompensationCheck& compensation) {
  auto r = run_population_columns_task(indices, path, choice.population, compensation.compensation);
  // The task reports failure as a string in the variant, which becomes the tool's error text as it
  // stands.
  if (auto* error = std::get_if<std::string>(&r)) return {{}, tool_error_result(*error)};
  return {std::move(std::get<PopulationColumns>(r)), std::nullopt};
}

std::string distribution_block(std::uint64_t index, const std::string& name, const std::vector<double>& column) {
  const ValueFigures f = value_figures(column);
  // Must come before the arithmetic: without finite values there are no quantiles to work with.
  if (f.count == 0) return "[" + std::to_string(index) + "] " + name + ": No data";
  const double iqr = f.p75 - f.p25, range = f.max - f.min;
  // The share of the full range that the middle half covers: P25 100, P75 300, min 0 and max 1000
  // give 200 / 1000 = 0.20. When all values are equal the range is 0, and 1.0 is used instead of
  // dividing by it.
  const double spread = range > 0 ? iqr / range : 1.0;
  std::string hint;
  // Negatives are tested first, because a logarithm is not defined for them. More than 1% negative
  // suggests logicle even for a wide range; otherwise a range above 1000 suggests log, and exactly
  // 1000 gives no hint.
  if (f.negative_percent > 1)
    hint = " (consider logicle transform)";
  else if (range > 1000)
    hint = " (consider log transform)";
  std::string out =
      "[" + std::to_string(index) + "] " + name + " (" + std::to_string(f.count) +
      " events):\n    Min: " + fixed_text(f.min, 1) + "  P5: " + fixed_text(f.p5, 1) +
      "  P25: " + fixed_text(f.p25, 1) + "  Median: " + fixed_text(f.median, 1) + "  P75: " + fixed_text(f.p75, 1) +
      "  P95: " + fixed_text(f.p95, 1) + "  Max: " + fixed_text(f.max, 1) + "\n    Mean: " + fixed_text(f.mean, 1) +
      "  IQR: " + fixed_text(iqr, 1) + "  Range: " + fixed_text(range, 1) + "  Spread: " + fixed_text(spread, 2) +
      "\n    Negative: " + fixed_text(f.negative_percent, 1) + "%" + hint;
  if (f.excluded) out += "\n    Excluded: " + std::to_string(f.excluded) + " non-finite values";
  return out;
}

}  // namespace

// Needs at least one value, since m - 1 would wrap around at zero, and quantiles between 0 and 1.
// The caller's vector itself goes into the selection, so its order must not be relied on
// afterwards.
std::vector<double> linear_quantiles(std::vector<double>& finite, std::span<const double> qs) {
  const std::size_t m = finite.size();
  struct Position {
    std::size_t i, j;
    double f;
  };
  std::vector<Position> at;
  std::vector<std::size_t> ks;
  for (double q : qs) {
    // For the values 10, 20, 30, 40 and q = 0.5, h is 1.5, so ranks 1 and 2 are mixed half and
    // half to 25. At q = 1 rank i is already the last, and the cap keeps j from pointing past it.
    const double h = static_cast<double>(m - 1) * q;
    const std::size_t i = static_cast<std::size_t>(std::floor(h)), j = std::min(i + 1, m - 1);
    at.push_back({i, j, h - static_cast<double>(i)});
    ks.push_back(i);
    ks.push_back(j);
  }
  // Neighbouring quantiles often share ranks. Sorting and removing repeats asks for each rank once
  // and lets `value` find it by binary search.
  std::sort(ks.begin(), ks.end());
  ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
  std::vector<double> picked(ks.size());
  // Fetches only the ranks needed, in the order of `ks`, so picked[n] belongs to rank ks[n].
  select_order_statistics(finite, ks.data(), ks.size(), picked.data());
  // Valid only for ranks collected above; the search does not check that k was found.
  const auto value = [&](std::size_t k) { return picked[std::lower_bound(ks.begin(), ks.end(), k) - ks.begin()]; };
  std::vector<double> out;
  // On a rank (min, max) the value itself, so a −0.0 keeps its sign.
  for (const Position& p : at) out.push_back(p.f == 0 ? value(p.i) : p.f * value(p.j) + (1 - p.f) * value(p.i));
  return out;
}

// Without finite values only `count` and `excluded` carry information, so callers must check
// `count` before using the rest.
ValueFigures value_figures(const std::vector<double>& column) {
  std::vector<double> finite = finite_values(column);
  ValueFigures f;
  f.count = finite.size();
  f.excluded = column.size() - f.count;
  if (f.count == 0) return f;
  const double m = static_cast<double>(f.count);
  f.mean = mean_of(finite);
  double squares = -0.0;
  std::size_t negative = 0;
  // −0.0 is not less than zero and so does not count as negative.
  for (double x : finite) squares += (x - f.mean) * (x - f.mean), negative += x < 0;
  // Divides by the number of values, not by one less: 2, 4, 4, 4, 5, 5, 7, 9 have mean 5 and
  // squared deviations summing to 32, so the result is sqrt(32 / 8) = 2.
  f.sd = std::sqrt(squares / m);
  f.negative_percent = 100.0 * static_cast<double>(negative) / m;
  static constexpr double qs[] = {0.0, 0.05, 0.25, 0.5, 0.75, 0.95, 1.0};
  // Comes after the sums, because the selection may reorder `finite` and a floating-point sum
  // depends on the order of its terms.
  const std::vector<double> q = linear_quantiles(finite, qs);
  // The positions follow `qs`; a change to one list needs the same change in the other.
  f.min = q[0], f.p5 = q[1], f.p25 = q[2], f.median = q[3], f.p75 = q[4], f.p95 = q[5], f.max = q[6];
  return f;
}

// Keeps the order of first mention: 3, 1, 3, 9 with five parameters gives 3, 1. The range test
// must stay ahead of the seen[i] lookup, which has no bounds check of its own.
std::vector<std::uint64_t> distinct_covered_indices(std::span<const std::uint64_t> requested,
                                                    std::size_t parameter_count) {
  std::vector<std::uint64_t> distinct;
  std::vector<bool> seen(parameter_count, false);
  for (std::uint64_t i : requested)
    if (i < parameter_count && !seen[i]) seen[i] = true, distinct.push_back(i);
  return distinct;
}

// Yields either a population to analyse or the text of a refusal. Only an absent, null or blank
// gate_id means the whole file.
std::variant<PopulationChoice, std::string> read_population_argument(const Json& args,
                                                                     std::span<const GateContextEntry> gates) {
  const Json* v = tool_argument(args, "gate_id");
  if (v == nullptr || v->is_null() || (v->is_string() && is_blank(v->get<std::string>())))
    return PopulationChoice{"full file (no gate)", std::nullopt};
  // A number or object is refused rather than converted, and the offending value is quoted back.
  if (!v->is_string()) return "gate_id must be a gate ID string from list_gates, got " + v->dump();
  const std::string id = v->get<std::string>();
  for (const GateContextEntry& g : gates) {
    if (g.id != id) continue;
    // The gate exists but carries no definition to filter by; passing the empty value on would
    // mean the whole file under the gate's name.
    if (!g.population_gate)
      return "Gate '" + g.name + "' [" + g.id +
             "] exists, but its population definition was not available to this tool, so the analysis cannot be "
             "restricted to it. Nothing was computed (not falling back to the whole file).";
    return PopulationChoice{"gate '" + g.name + "' [" + g.id + "], within all its ancestor gates", g.population_gate};
  }
  // The refusal lists the gates with their ids, so the model can correct its next call.
  std::string list;
  if (gates.empty()) {
    list = "There are no gates yet; omit gate_id to analyze the whole file.";
  } else {
    list = "Existing gates: ";
    for (std::size_t i = 0; i < gates.size(); ++i) list += (i ? ", " : "") + gates[i].name + " [" + gates[i].id + "]";
    list += ".";
  }
  return "Gate '" + id + "' not found, so nothing was computed (not falling back to the whole file). " + list;
}

ToolResult get_statistics_tool(const Json& args, const WorkspaceContext& context, const std::string& path) {
  const auto index = index_argument(args, "parameter_index");
  if (!index) return tool_error_result("parameter_index is required");
  auto chosen = read_population_argument(args, context.gates);
  if (auto* refusal = std::get_if<std::string>(&chosen)) return tool_error_result(*refusal);
  const PopulationChoice& choice = std::get<PopulationChoice>(chosen);
  // Checked before loading: if the compensation state is in error, no numbers are given at all.
  const CompensationCheck compensation = check_compensation_context(context);
  if (compensation.error) return tool_error_result(*compensation.error);
  Loaded loaded = load({*index}, path, choice, compensation);
  if (loaded.refusal) return std::move(*loaded.refusal);
  // One index was requested, so the result's only column is at position 0.
  const std::vector<double>& column = loaded.columns.columns.at(0);

  std::string text = "Statistics for parameter [" + std::to_string(*index) + "] (" + loaded.columns.names.at(0) +
                     "):\n  Population: " + choice.label + "\n  Values: " + values_sentence(compensation) +
                     "\n  Events: " + events_sentence(choice, column.size(), loaded.columns.total_events);
  // The Events line above counts every event of the population, whereas these figures use the
  // finite values only; the Excluded line below accounts for the difference.
  const ValueFigures f = value_figures(column);
  if (f.count == 0) return tool_text_result(text + "\n  No finite values in this population, so no statistics.");
  // A mean within machine epsilon of zero would make the ratio meaningless, so it is reported as
  // undefined. SD 50 and mean 200 give 25.0%; a negative mean gives a negative CV.
  const std::string cv = std::abs(f.mean) > std::numeric_limits<double>::epsilon()
                             ? fixed_text(f.sd / f.mean * 100, 1) + "%"
                             : std::string("undefined (mean is 0)");
  text += "\n  Mean: " + fixed_text(f.mean, 2) + "\n  Median: " + fixed_text(f.median, 2) +
          "\n  Std Dev: " + fixed_text(f.sd, 2) + "\n  CV: " + cv + "\n  Min: " + fixed_text(f.min, 2) +
          "\n  Max: " + fixed_text(f.max, 2);
  if (f.excluded)
    text += "\n  Excluded: " + std::to_string(f.excluded) + " non-finite values (not part of the statistics)";
  return tool_text_result(std::move(text));
}

ToolResult analyze_distributions_tool(const Json& args, const WorkspaceContext& context, const std::string& path) {
  const auto requested = index_list_argument(args, "parameter_indices");
  if (!requested) return tool_error_result("parameter_indices is required");
  if (requested->empty())
    return tool_error_result("parameter_indices must list at least one non-negative parameter index");
  auto chosen = read_population_argument(args, context.gates);
  if (auto* refusal = std::get_if<std::string>(&chosen)) return tool_error_result(*refusal);
  const PopulationChoice& choice = std::get<PopulationChoice>(chosen);
  const CompensationCheck compensation = check_compensation_context(context);
  if (compensation.error) return tool_error_result(*compensation.error);
  // The parameter count is needed before loading, so that an index out of range gets its own error
  // line instead of failing the load for the valid ones.
  std::size_t parameter_count = 0;
  try {
    parameter_count = build_fcs_info(path).parameter_count;
  } catch (const CommandError& e) {
    return tool_error_result(e.what());
  }

  // Each distinct channel is loaded once, however often the list repeats it.
  const std::vector<std::uint64_t> distinct = distinct_covered_indices(*requested, parameter_count);
  // Maps a parameter index to its position in `distinct`, which is also its position in the loaded
  // columns and in `blocks`.
  std::map<std::uint64_t, std::size_t> column_of;
  for (std::size_t k = 0; k < distinct.size(); ++k) column_of.emplace(distinct[k], k);

  std::string text = "Population: " + choice.label + "\nValues: " + values_sentence(compensation);
  Loaded loaded;
  // If every index is out of range nothing is loaded, the Events line is left out, and the answer
  // consists of error lines.
  if (!distinct.empty()) {
    loaded = load(distinct, path, choice, compensation);
    if (loaded.refusal) return std::move(*loaded.refusal);
    text += "\nEvents: " + events_sentence(choice, loaded.columns.columns.at(0).size(), loaded.columns.total_events);
  }
  // One block per distinct channel, the channels side by side.
  std::vector<std::string> blocks(distinct.size());
  // Each k writes only its own element of `blocks` and the loaded columns are only read, so no
  // lock is needed.
  parallel_for(distinct.size(), 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k)
      blocks[k] = distribution_block(distinct[k], loaded.columns.names.at(k), loaded.columns.columns.at(k));
  });
  // Follows the request, not the distinct list: 3, 1, 3, 9 with five parameters prints the blocks
  // of 3, 1 and 3 again, then an error for 9.
  for (std::uint64_t i : *requested) {
    text += "\n\n";
    const auto it = column_of.find(i);
    if (it == column_of.end()) {
      text += "[" + std::to_string(i) + "]: Error - " + parameter_index_out_of_range(i, parameter_count);
      continue;
    }
    text += blocks[it->second];
  }
  return tool_text_result(std::move(text));
}

ToolResult analyze_bivariate_distribution_tool(const Json& args, const WorkspaceContext& context,
                                               const std::string& path) {
  std::uint64_t axes[2];
  const char* keys[2] = {"x_parameter_index", "y_parameter_index"};
  // Both axes are read before anything else, and the message names the first key that is missing
  // or malformed.
  for (int k = 0; k < 2; ++k) {
    const auto v = index_argument(args, keys[k]);
    if (!v)
      return tool_error_result(std::string(keys[k]) +
                               " is required and must be a non-negative integer parameter index from list_parameters");
    axes[k] = *v;
  }
  if (axes[0] == axes[1])
    return tool_error_result(
        "x_parameter_index and y_parameter_index are the same parameter; a 2-D summary needs two different parameters "
        "(use analyze_distributions for one)");
  auto chosen = read_population_argument(args, context.gates);
  if (auto* refusal = std::get_if<std::string>(&chosen)) return tool_error_result(*refusal);
  const PopulationChoice& choice = std::get<PopulationChoice>(chosen);
  const CompensationCheck compensation = check_compensation_context(context);
  if (compensation.error) return tool_error_result(*compensation.error);
  // The order of the two indices matters: column 0 is taken as X and column 1 as Y from here on.
  Loaded loaded = load({axes[0], axes[1]}, path, choice, compensation);
  if (loaded.refusal) return std::move(*loaded.refusal);
  const auto& columns = loaded.columns.columns;
  auto summary = summarize_bivariate_geometry(columns.at(0), columns.at(1));
  // A summary can fail on the data itself, so the error names the population and its event count
  // to show what it was tried on.
  if (auto* error = std::get_if<std::string>(&summary))
    return tool_error_result(*error + " (population: " + choice.label + ", " + std::to_string(columns[0].size()) +
                             " events)");
  return tool_text_result("Bivariate summary: X=[" + std::to_string(axes[0]) + "] " + loaded.columns.names.at(0) +
                          ", Y=[" + std::to_string(axes[1]) + "] " + loaded.columns.names.at(1) +
                          "\nPopulation: " + choice.label + "\nValues: " + values_sentence(compensation) +
                          "\nEvents: " + events_sentence(choice, columns[0].size(), loaded.columns.total_events) +
                          "\n" + render_bivariate_summary(std::get<BivariateSummary>(summary)));
}

// Compares one parameter across two or more gates of the open file. Every gate must resolve before
// anything is computed, so a single bad id refuses the whole test instead of shrinking it.
ToolResult run_statistical_test_tool(const Json& args, const WorkspaceContext& context, const std::string& path) {
  const auto test_type = text_argument(args, "test_type");
  if (!test_type) return tool_error_result("test_type is required");
  const auto index = index_argument(args, "parameter_index");
  if (!index) return tool_error_result("parameter_index is required");
  const auto ids = text_list_argument(args, "gate_ids");
  if (!ids) return tool_error_result("gate_ids is required");
  if (ids->size() < 2) return tool_error_result("At least 2 gate_ids are required for comparison");
  const CompensationCheck compensation = check_compensation_context(context);
  if (compensation.error) return tool_error_result(*compensation.error);

  std::vector<StatTestGroup> groups;
  for (const std::string& id : *ids) {
    const auto it =
        std::find_if(context.gates.begin(), context.gates.end(), [&](const GateContextEntry& g) { return g.id == id; });
    if (it == context.gates.end())
      return tool_error_result("Gate '" + id + "' not found. Use list_gates to see available gates.");
    if (!it->population_gate)
      return tool_error_result("Gate '" + it->name + "' [" + it->id +
                               "] exists, but its population definition was not available to this tool, so it cannot "
                               "be compared. Nothing was computed (not falling back to the whole file).");
    StatTestGroup g;
    g.label = it->name;
    g.file_path = path;
    g.gate = it->population_gate;
    g.param_index = *index;
    // Each group carries its own copy of the matrix; without compensation these fields keep their
    // initial state.
    if (compensation.compensation) {
      g.spillover_channels = compensation.compensation->channels;
      g.spillover_values = compensation.compensation->values;
    }
    groups.push_back(std::move(g));
  }

  StatTestResult r;
  try {
    // The work runs on the blocking pool, so the lambda owns copies of the word and the groups;
    // the local `groups` is still needed for the labels below.
    r = run_on_blocking_pool_as<StatTestResult>("the statistical test failed to complete", [word = *test_type, groups] {
      try {
        return compute_statistical_test(word, groups);
      } catch (const StatTestError& e) {
        // Rethrown as CommandError, the one type the outer catch handles, so the test's own
        // message reaches the model.
        throw CommandError(e.what());
      }
    });
  } catch (const CommandError& e) {
    return tool_error_result(e.what());
  }
  const TestOutcome& o = r.outcome;
  std::string text = "Statistical Test: " + o.test_name + "\nTest statistic: " + fixed_text(o.statistic, 4) +
                     "\np-value: " + format_p_value(o.p_value) + "\nSignificance: " + significance_stars(o.p_value) +
                     "\nSignificant: " + (o.significant ? "Yes" : "No");
  // Tests with two degrees of freedom print both as whole numbers, such as "2, 297"; a single one
  // gets a decimal because it can be fractional.
  if (o.degrees_of_freedom) {
    text += o.denominator_degrees_of_freedom ? "\nDegrees of freedom: " + fixed_text(*o.degrees_of_freedom, 0) + ", " +
                                                   fixed_text(*o.denominator_degrees_of_freedom, 0)
                                             : "\nDegrees of freedom: " + fixed_text(*o.degrees_of_freedom, 1);
  }
  if (o.method)
    text += std::string("\np-value method: ") +
            (*o.method == "exact" ? "exact" : "normal approximation (continuity and tie corrected)");
  text += "\n\nGroup summaries (each gate within its ancestors; values " + values_sentence(compensation) + "):";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Guards against result lists shorter than the group list: a missing figure becomes NaN and a
    // missing size 0, instead of a read past the end. Generic because the lists need not share an
    // element type.
    const auto at = [&](const auto& list) { return i < list.size() ? static_cast<double>(list[i]) : std::nan(""); };
    text += "\n  " + groups[i].label + ": n=" + (i < o.group_sizes.size() ? std::to_string(o.group_sizes[i]) : "0") +
            ", mean=" + fixed_text(at(o.group_means), 2) + ", median=" + fixed_text(at(r.group_medians), 2) +
            ", sd=" + fixed_text(at(r.group_std_devs), 2);
  }
  return tool_text_result(std::move(text));
}

}  // namespace qv::ai
