// build_figure's argument checks and result description at the figure size
// limit: 24 groups named among 300 gates and 50 open files.
#include <benchmark/benchmark.h>

#include "app/copilot/figures/figure_arguments.hpp"
#include "app/copilot/figures/figure_description.hpp"

namespace {

using namespace qv::ai;

// Measures how long validate_figure_request takes to accept a full set of arguments and to handle
// a list with an unknown gate name, and how long describe_figure_result takes to turn a report
// into its description. The workspace, channel table and JSON arguments are built before the timed
// loops, so their cost stays out of the results. The description benchmark validates once and
// passes the PreparedFigure to report_for, so the report's groups and brackets carry the figure's
// own labels.
WorkspaceContext big_context() {
  WorkspaceContext c;
  for (int i = 0; i < 50; ++i) {
    const std::string name = "sample_" + std::to_string(i) + ".fcs";
    if (!c.open_files) c.open_files.emplace();
    c.open_files->push_back({name, "/data/run/" + name});
  }
  c.active_file_path = c.open_files->front().path;
  for (int i = 0; i < 300; ++i) {
    GateContextEntry g;
    g.id = "gate-" + std::to_string(i);
    g.name = "Population " + std::to_string(i);
    c.gates.push_back(g);
  }
  return c;
}

// Marker numbers run one ahead of detector numbers: i = 16 gives FL16-A with the label CD17, the
// entry that the "cd17" argument is meant to find.
std::vector<qv::ChannelLabel> channels() {
  std::vector<qv::ChannelLabel> out;
  for (int i = 0; i < 30; ++i) out.push_back({"FL" + std::to_string(i) + "-A", "CD" + std::to_string(i + 1)});
  return out;
}

// The 24 last gates by name (the slowest lookups), with chosen brackets.
qv::Json arguments() {
  // These names start in lower case while the gates and bracket pairs say "Population", so the
  // lookup also has to deal with a difference in case.
  qv::Json gates = qv::Json::array();
  for (int i = 276; i < 300; ++i) gates.push_back("population " + std::to_string(i));
  qv::Json pairs = qv::Json::array();
  // Stops at 298 because each pair also names i + 1: 276-277 up to 298-299, 23 pairs over the 24
  // groups.
  for (int i = 276; i < 299; ++i) {
    pairs.push_back(qv::Json::array({"Population " + std::to_string(i), "Population " + std::to_string(i + 1)}));
  }
  return qv::Json{{"measure", "MFI"},        {"compare_by", "gates"},  {"parameter", "cd17"},
                  {"gates", gates},          {"files", "SAMPLE_7"},    {"test", "anova"},
                  {"post_hoc", "Dunnett's"}, {"bracket_pairs", pairs}, {"title", "CD17 across populations"}};
}

FigureReport report_for(const PreparedFigure& f) {
  FigureReport r;
  r.ok = true;
  for (const FigureGroup& g : f.request.groups) {
    r.groups.push_back({g.label, 12345, 1523.25, 1400.5, 300.125, 2.5, 4.9, 1200.0, 1800.0});
  }
  r.test = ReportTest{"One-way ANOVA", 12.5, 23.0, 296000.0, 0.000012, "< 0.0001", "****", std::nullopt, std::nullopt};
  for (const FigureGroup& g : f.request.groups) r.normality.push_back({g.label, 12345, 0.98, 0.2, std::nullopt});
  ReportPostHoc post{"Dunnett's test", {}};
  // Starts at 1 because group 0 is the reference that the others are compared with; 24 groups give
  // 23 comparisons.
  for (std::size_t i = 1; i < f.request.groups.size(); ++i) {
    post.comparisons.push_back({f.request.groups[0].label, f.request.groups[i].label, 0.003, "0.0030", "**"});
  }
  r.post_hoc = post;
  for (const auto& [a, b] : f.request.bracket_pairs) r.brackets.push_back({a, b, "** p = 0.0030"});
  return r;
}

void BM_ValidateFigureRequest(benchmark::State& state) {
  const WorkspaceContext context = big_context();
  const auto table = channels();
  const qv::Json args = arguments();
  for (auto _ : state) {
    auto v = validate_figure_request(args, context, table);
    // A refusal is not the result being measured, so its text is reported as the benchmark's
    // error.
    if (!std::holds_alternative<PreparedFigure>(v)) state.SkipWithError(std::get<FigureRefusal>(v).text.c_str());
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_ValidateFigureRequest)->Unit(benchmark::kMicrosecond);

void BM_DescribeFigureResult(benchmark::State& state) {
  auto v = validate_figure_request(arguments(), big_context(), channels());
  // The reference points into v, which must outlive the loop; std::get throws if the arguments
  // were refused.
  const PreparedFigure& figure = std::get<PreparedFigure>(v);
  const FigureReport report = report_for(figure);
  for (auto _ : state) benchmark::DoNotOptimize(describe_figure_result(figure, report));
}
BENCHMARK(BM_DescribeFigureResult)->Unit(benchmark::kMicrosecond);

// A refusal that lists names (a gate not found among 300).
void BM_ValidateRefusedGate(benchmark::State& state) {
  const WorkspaceContext context = big_context();
  const auto table = channels();
  qv::Json args = arguments();
  args["gates"].push_back("no such population");
  for (auto _ : state) benchmark::DoNotOptimize(validate_figure_request(args, context, table));
}
BENCHMARK(BM_ValidateRefusedGate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
