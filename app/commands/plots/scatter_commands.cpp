// get_scatter_data, get_gated_scatter_data, get_compensated_scatter_data,
// get_colored_scatter_data: dot-plot points of a population, thinned to a
// maximum, with label codes or a colour parameter for each point.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "app/commands/plots/plot_reply.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "app/session/range_cache.hpp"
#include "app/session/reply_cache.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/analysis/thinning.hpp"
#include "core/parallel.hpp"
#include "core/scaling.hpp"

namespace qv {

namespace {

// Positions are used unchecked, so they must lie within the codes. Returning a new vector allows
// the result to replace its own source, as scatter_reply does twice.
std::vector<std::uint32_t> gather_label_codes(std::span<const std::uint64_t> idx,
                                              const std::vector<std::uint32_t>& codes) {
  std::vector<std::uint32_t> out(idx.size());
  for (std::size_t i = 0; i < idx.size(); ++i) out[i] = codes[idx[i]];
  return out;
}

std::optional<std::vector<std::uint32_t>> label_codes_for_events(const FcsFile& file,
                                                                 const std::optional<std::string>& id, std::size_t n) {
  if (!id) return std::nullopt;
  auto set = label_set_for_file(*id, file);
  // A missing set stops the command rather than giving an uncoloured plot that looks like a valid
  // answer.
  if (!set)
    throw CommandError("Label set '" + *id +
                       "' is not loaded, so these points cannot be coloured by it. "
                       "Re-import the labels for this file.");
  // Fills all n entries first, so a set shorter than the column leaves its tail unlabelled and a
  // longer one is cut at n.
  std::vector<std::uint32_t> codes(n, kUnlabelledCode);
  std::copy_n(set->codes.begin(), std::min(n, set->codes.size()), codes.begin());
  return codes;
}

struct ScatterRequest {
  // Fields that change the compensated reply must also go into the key built in
  // compensated_scatter_body, or two different requests would share one cached answer.
  std::size_t x_index = 0, y_index = 0;
  std::optional<GateSpec> gate;
  std::optional<std::size_t> max_events;
  std::optional<std::string> label_set;
  // Colours of the displayed points by this parameter, from the same events.
  std::optional<std::size_t> color_index;
};

// Smallest and largest non-NaN value (infinities count), as the coloured
// scatter reply gives them.
std::pair<double, double> color_span(const std::vector<double>& cs) {
  // With no values, or only NaN, these starting infinities are returned as they are and reach the
  // reply as nulls.
  double cmin = std::numeric_limits<double>::infinity();
  double cmax = -std::numeric_limits<double>::infinity();
  for (double v : cs) {
    if (std::isnan(v)) continue;
    cmin = std::min(cmin, v);
    cmax = std::max(cmax, v);
  }
  return {cmin, cmax};
}

// `xscope` and `yscope` name where each axis's values come from, for the
// range cache.
Json scatter_reply(const FcsFile& file, const EventMatrix& events, const ScatterRequest& r, const RangeScope& xscope,
                   const RangeScope& yscope) {
  const std::string& xn = parameter_name(file, r.x_index, "X");
  const std::string& yn = parameter_name(file, r.y_index, "Y");
  auto xcol = event_column(events, r.x_index, "X");
  auto ycol = event_column(events, r.y_index, "Y");
  // Codes are built for the full column first, because the gate's positions refer to events of the
  // file.
  auto codes = label_codes_for_events(file, r.label_set, xcol.size());
  std::optional<std::span<const double>> ccol;
  const std::string* cn = r.color_index ? &parameter_name(file, *r.color_index, "Color") : nullptr;
  if (r.color_index) ccol = event_column(events, *r.color_index, "color");

  const PopulationPair pop = population_pair(file, events, r.gate, xcol, ycol);
  std::span<const double> xs = pop.x, ys = pop.y;
  std::vector<double> co;
  // Tests the flag and not whether positions is empty: a gate that matches no event also gives an
  // empty list, and colours and codes must then shrink to nothing too.
  if (pop.gated) {
    if (ccol) {
      co = gather_by_indices(pop.positions, *ccol);
      // The thinned positions below count within the population, so the colour span has to refer
      // to the gathered values from here on.
      ccol = std::span<const double>(co);
    }
    if (codes) *codes = gather_label_codes(pop.positions, *codes);
  }
  const std::size_t population = xs.size();
  // The two ranges side by side (each also spreads over the helper threads);
  // a redraw of the same population finds them in the range cache.
  AxisRange xr, yr;
  parallel_for(2, 1, [&](std::size_t b, std::size_t e) {
    // Each index picks its own scope, column index, values and result. The scope must describe the
    // same values as the span, since it stands for them in the cache.
    for (std::size_t k = b; k < e; ++k)
      (k == 0 ? xr : yr) =
          cached_robust_axis_range(k == 0 ? xscope : yscope, k == 0 ? r.x_index : r.y_index, k == 0 ? xs : ys);
  });

  // Points with both coordinates finite, then thinned among themselves.
  ThinnedPositions thinned = thinned_positions_where(
      population, [&](std::size_t i) { return std::isfinite(xs[i]) && std::isfinite(ys[i]); },
      r.max_events.value_or(0));
  // The remainder is taken from the whole population, so events outside the gate are not counted
  // as omitted.
  const std::size_t omitted = population - thinned.kept;
  const std::vector<std::uint64_t>& kept = thinned.positions;
  std::vector<double> out_x = gather_by_indices(kept, xs), out_y = gather_by_indices(kept, ys);
  if (codes) *codes = gather_label_codes(kept, *codes);

  Json j = Json::object();
  j["x_name"] = xn;
  j["y_name"] = yn;
  j["x_values"] = numbers_json(out_x);
  j["y_values"] = numbers_json(out_y);
  j["total_events"] = file.total_events;
  j["population_events"] = static_cast<std::uint64_t>(population);
  j["displayed_events"] = static_cast<std::uint64_t>(out_x.size());
  j["omitted_nonfinite"] = static_cast<std::uint64_t>(omitted);
  if (codes) j["label_codes"] = integers_json(*codes);
  j["x_range"] = range_json(xr);
  j["y_range"] = range_json(yr);
  if (ccol) {
    // Colours are gathered with the same positions as x and y, and their limits follow from these
    // displayed points alone.
    std::vector<double> cs = gather_by_indices(kept, *ccol);
    auto [cmin, cmax] = color_span(cs);
    j["color_name"] = *cn;
    j["color_values"] = numbers_json(cs);
    j["color_min"] = cmin;
    j["color_max"] = cmax;
  }
  return j;
}

Json scatter_body(Args& a) {
  auto path = a.req<std::string>("path");
  ScatterRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  r.max_events = a.opt<std::size_t>("maxEvents");
  r.label_set = a.opt<std::string>("labelSetId");
  auto file = get_or_load_fcs_file(path);
  // Neither compensation nor a gate applies, so both axes share one scope and differ only by their
  // column index.
  const RangeScope scope = range_scope(path, file, std::nullopt, std::nullopt);
  return scatter_reply(*file, file->events, r, scope, scope);
}

Json gated_scatter_body(Args& a) {
  auto path = a.req<std::string>("path");
  ScatterRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  r.gate = a.opt<GateSpec>("gate");
  r.max_events = a.opt<std::size_t>("maxEvents");
  r.label_set = a.opt<std::string>("labelSetId");
  r.color_index = a.opt<std::size_t>("colorIndex");
  auto file = get_or_load_fcs_file(path);
  // The gate is part of the scope because it decides which events the range covers. An absent gate
  // gives the same arguments as the plain command.
  const RangeScope scope = range_scope(path, file, std::nullopt, r.gate);
  return scatter_reply(*file, file->events, r, scope, scope);
}

Json compensated_scatter_reply(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                               const ScatterRequest& r, const SpilloverArgs& spill) {
  const RangeScope scope = range_scope(path, file, spill, r.gate);
  // Lists the columns the plot shows; the gate is passed alongside, so the request for events
  // covers what is drawn and what decides the population.
  std::vector<std::uint64_t> shown{r.x_index, r.y_index};
  if (r.color_index) shown.push_back(*r.color_index);
  const PopulationEvents ev =
      population_events(path, file, spill, population_reads(shown, {r.gate ? &*r.gate : nullptr}));
  // An axis whose values and population the matrix leaves as they are has the
  // range of the uncompensated plot, so a matrix edit need not compute it again.
  const std::vector<std::uint64_t> gated =
      r.gate ? collect_gate_parameter_indices(*r.gate) : std::vector<std::uint64_t>{};
  // If the matrix changes a column the gate reads, other events may pass, and then the range of
  // either axis can change even where its own column does not.
  const bool population_moves = spillover_touches(*file, spill, gated);
  const RangeScope raw = range_scope(path, file, std::nullopt, r.gate);
  // Returns a reference to one of the two local scopes, which both live until the reply is built.
  // Say the gate reads column 1, the axes are 3 and 7, and the matrix touches only 7: x takes the
  // uncompensated scope and y the compensated one.
  auto axis_scope = [&](std::size_t c) -> const RangeScope& {
    return population_moves || spillover_touches(*file, spill, {c}) ? scope : raw;
  };
  // The events object owns what matrix() gives access to, so it is kept as a local until
  // scatter_reply has finished.
  return scatter_reply(*file, ev.matrix(), r, axis_scope(r.x_index), axis_scope(r.y_index));
}

Json compensated_scatter_body(Args& a) {
  auto path = a.req<std::string>("path");
  ScatterRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  auto channels = a.req<std::vector<std::string>>("spilloverChannels");
  auto values = a.req<std::vector<double>>("spilloverValues");
  r.max_events = a.opt<std::size_t>("maxEvents");
  r.gate = a.opt<GateSpec>("gate");
  r.label_set = a.opt<std::string>("labelSetId");
  r.color_index = a.opt<std::size_t>("colorIndex");
  auto file = get_or_load_fcs_file(path);
  SpilloverArgs spill{channels, values};
  // The same plot asked again (a file shown again) is answered from the reply
  // cache; label codes are read afresh every time.
  ReplyKey key("get_compensated_scatter_data", path);
  // The key must hold everything that shapes the reply: both indexes, the limit, the colour, the
  // gate and the matrix. The optional values are passed as optionals, so the key is told when one
  // is absent.
  key.number(r.x_index).number(r.y_index).number(r.max_events).number(r.color_index);
  key.gate(r.gate ? &*r.gate : nullptr).spillover(spill);
  // The key does not carry the label set, so a reply with label codes must not be stored under it.
  if (r.label_set) key.uncacheable();
  // The lambda captures the locals by reference and is therefore usable only while this call runs.
  return cached_reply(key, file, [&] { return compensated_scatter_reply(path, file, r, spill); });
}

// ---- coloured scatter -----------------------------------------------------

Json colored_scatter_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto xi = a.req<std::size_t>("xIndex");
  auto yi = a.req<std::size_t>("yIndex");
  auto ci = a.req<std::size_t>("colorIndex");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto file = get_or_load_fcs_file(path);
  const std::string& xn = parameter_name(*file, xi, "X");
  const std::string& yn = parameter_name(*file, yi, "Y");
  const std::string& cn = parameter_name(*file, ci, "Color");
  auto xcol = event_column(file->events, xi, "X");
  auto ycol = event_column(file->events, yi, "Y");
  auto ccol = event_column(file->events, ci, "color");

  std::vector<double> xs, ys, cs;
  const std::size_t n = xcol.size();
  // Thinning here is even spacing over all events, with no test for finite coordinates, so such
  // points stay in the lists and are written as null.
  if (max_events && *max_events > 0 && n > *max_events) {
    auto idx = evenly_spaced_indices(n, *max_events);
    xs = gather_by_indices(idx, xcol);
    ys = gather_by_indices(idx, ycol);
    cs = gather_by_indices(idx, ccol);
  } else {
    // All three columns are copied in full, keeping them the same length and in event order.
    xs = column_to_vec(xcol);
    ys = column_to_vec(ycol);
    cs = column_to_vec(ccol);
  }
  auto [cmin, cmax] = color_span(cs);
  Json j = Json::object();
  j["x_name"] = xn;
  j["y_name"] = yn;
  j["color_name"] = cn;
  j["x_values"] = numbers_json(xs);
  j["y_values"] = numbers_json(ys);
  j["color_values"] = numbers_json(cs);
  j["color_min"] = cmin;
  j["color_max"] = cmax;
  j["total_events"] = file->total_events;
  j["displayed_events"] = static_cast<std::uint64_t>(xs.size());
  return j;
}

// Constructed during static initialisation; each line binds a command name to the function that
// answers it.
const CommandRegistration reg_scatter{"get_scatter_data", Completion::Task, scatter_body};
const CommandRegistration reg_gated_scatter{"get_gated_scatter_data", Completion::Task, gated_scatter_body};
const CommandRegistration reg_comp_scatter{"get_compensated_scatter_data", Completion::Task, compensated_scatter_body};
const CommandRegistration reg_colored{"get_colored_scatter_data", Completion::Task, colored_scatter_body};

}  // namespace

}  // namespace qv
