// get_histogram_data; get_parameter_data, get_gated_parameter_data,
// get_compensated_parameter_data; get_density_data,
// get_compensated_density_data; get_scatter_data, get_gated_scatter_data,
// get_compensated_scatter_data; get_colored_scatter_data.
#include "app/commands/plots/plot_commands.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "app/session/compensated_cache.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "core/analysis/density.hpp"
#include "core/analysis/histogram.hpp"
#include "core/analysis/thinning.hpp"
#include "core/parallel.hpp"
#include "core/scaling.hpp"

namespace qv {

namespace {

using Channels = std::optional<std::vector<std::string>>;
using Values = std::optional<std::vector<double>>;

Json range_json(AxisRange r) {
  Json j = Json::object();
  j["min"] = r.min;
  j["max"] = r.max;
  return j;
}

// Non-finite numbers become null when the reply is written. Long lists are
// filled on the helper threads (each element is its own value).
Json numbers_json(const std::vector<double>& v) {
  Json a = Json::array();
  auto& arr = a.get_ref<Json::array_t&>();
  arr.resize(v.size());
  // The array is sized before the helpers start, so each index is written by one chunk and no
  // write can move the storage under another.
  parallel_for(v.size(), 16384, [&](std::size_t b, std::size_t e) {
    for (std::size_t i = b; i < e; ++i) arr[i] = v[i];
  });
  return a;
}

template <class T>
Json integers_json(const std::vector<T>& v) {
  // Elements are added as integers rather than doubles, so counts and label codes are written
  // without a fractional part.
  Json a = Json::array();
  auto& arr = a.get_ref<Json::array_t&>();
  arr.reserve(v.size());
  for (T d : v) arr.emplace_back(d);
  return a;
}

// Marked as never returning, so a check can call it and the code after the check may take the
// condition as met.
[[noreturn]] void fail(const std::string& text) { throw CommandError(text); }

// A spillover matrix is square, so n channels need n times n values: 3 channels need 9, and 8 or
// 10 are refused. Two empty lists pass, since 0 values are wanted and 0 are given.
void check_spillover_size(const std::vector<std::string>& channels, const std::vector<double>& values) {
  const std::size_t n = channels.size();
  std::size_t want = 0;
  // The checked multiplication comes first because a wrapped product could match the length of a
  // short list by chance.
  if (__builtin_mul_overflow(n, n, &want) || values.size() != want) {
    fail("Invalid spillover matrix: expected " + std::to_string(n * n) + " values for " +
         std::to_string(n) + " channels");
  }
}

CompensatedEvents compensated_events(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                                     const std::vector<std::string>& channels,
                                     const std::vector<double>& values) {
  // The size is checked before the cache is asked, so a list of the wrong length gives the
  // spillover message and never becomes a cache request.
  check_spillover_size(channels, values);
  return get_or_compute_compensated_events(path, file, SpilloverArgs{channels, values});
}

// Picks the codes at the given positions, in the order of the positions. Nothing is
// bounds-checked, so each position must be below codes.size(). The result is a new vector, which
// lets callers assign it back over the vector it was read from.
std::vector<std::uint32_t> gather_codes(std::span<const std::uint64_t> idx, const std::vector<std::uint32_t>& codes) {
  std::vector<std::uint32_t> out(idx.size());
  for (std::size_t i = 0; i < idx.size(); ++i) out[i] = codes[idx[i]];
  return out;
}

// The returned reference points into the file, so the caller must hold the file for as long as it
// uses the name. The axis word only serves the message.
const std::string& parameter_name(const FcsFile& file, std::uint64_t index, const char* axis) {
  if (index >= file.parameters.size())
    fail(std::string(axis) + " parameter index " + std::to_string(index) + " out of range");
  return file.parameters[index].short_name;
}

// The span borrows the matrix's storage and is valid only while the matrix lives. The test is
// against the matrix's own column count, separate from the parameter list that parameter_name
// checks.
std::span<const double> event_column(const EventMatrix& events, std::uint64_t index, const char* what) {
  if (index >= events.cols()) fail(std::string("Failed to get ") + what + " parameter values");
  return events.column(index);
}

}  // namespace

PopulationValues load_population_values(const std::string& path, std::uint64_t parameter_index,
                                        const std::optional<GateSpec>& gate,
                                        const Channels& spillover_channels, const Values& spillover_values) {
  auto file = get_or_load_fcs_file(path);
  // The index is tested against the parameter list before any compensation, so a bad index costs
  // no matrix work. The matrix actually read is tested again further down.
  if (parameter_index >= file->parameters.size())
    fail("Parameter index " + std::to_string(parameter_index) + " out of range");
  PopulationValues out;
  out.name = file->parameters[parameter_index].short_name;

  CompensatedEvents comp;
  // Compensation needs both lists. If only one is given it is ignored and the file's own values
  // are used.
  if (spillover_channels && spillover_values) {
    comp = compensated_events(path, file, *spillover_channels, *spillover_values);
    if (parameter_index >= comp->cols())
      fail("Parameter index " + std::to_string(parameter_index) + " out of range");
  } else if (parameter_index >= file->events.cols()) {
    fail("Failed to get parameter values");
  }
  // From here on, the gate and the values read the same matrix, so under compensation the gate is
  // also evaluated on compensated events.
  const EventMatrix& events = comp ? *comp : file->events;
  auto col = events.column(parameter_index);
  if (gate) {
    EventMask mask = population_mask_for_file(*file, events, *gate);
    out.owned = gather_by_indices(mask_positions(mask, col.size()), col);
    // The span is set after the gathered vector is in its final member. Moving the result keeps
    // the buffer and so the span, while a copy's span would still point at the first object's
    // buffer.
    out.values = out.owned;
  } else {
    out.values = col;
  }
  // Without a gate the span points straight into a matrix column, so the owner of that matrix has
  // to travel with the result. Otherwise the span could dangle once the local pointers here are
  // gone.
  if (comp) {
    out.holder = comp;
  } else {
    out.holder = file;
  }
  return out;
}

std::size_t density_bin_count(std::optional<std::uint64_t> requested) {
  if (!requested) return 256;
  // A request of 0 is not the same as no request: 0 gives 64, absent gives 256. A request of 300
  // stays 300 and 1000 becomes 512. Clamping happens in 64 bits, before the cast to size_t.
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(*requested, 64, 512));
}

namespace {

// ---- histogram ------------------------------------------------------------

Json histogram_body(Args& a) {
  // Handles one parameter with an optional gate and optional compensation. It reads every argument
  // first, then loads the population, settles the axis and bins the values over it.
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto gate = a.opt<GateSpec>("gate");
  auto channels = a.opt<std::vector<std::string>>("spilloverChannels");
  auto values = a.opt<std::vector<double>>("spilloverValues");
  auto scale = a.opt<std::string>("scale");
  auto bins_arg = a.opt<std::size_t>("bins");
  auto axis_min = a.opt<double>("axisMin");
  auto axis_max = a.opt<double>("axisMax");

  PopulationValues pop = load_population_values(path, index, gate, channels, values);
  // The range comes from the population itself and is reported as such even when the caller sets
  // the axis, so the reply carries both what the data suggests and what was binned.
  const AxisRange range = robust_axis_range(pop.values);
  AxisRange axis = range;
  // A caller's axis is taken only as a whole: both ends present, finite and strictly increasing.
  // With a data range of 12 to 800, a request of 0 to 1000 is binned over 0 to 1000, while 5 to 5,
  // or a minimum alone, falls back to 12 to 800.
  if (axis_min && axis_max && std::isfinite(*axis_min) && std::isfinite(*axis_max) && *axis_min < *axis_max)
    axis = {*axis_min, *axis_max};
  const std::size_t bins = histogram_bin_count(bins_arg);
  const AxisScale s = parse_axis_scale(scale.value_or("linear"));
  auto counts = histogram_counts(pop.values, s, axis.min, axis.max, bins);

  Json j = Json::object();
  j["name"] = pop.name;
  j["counts"] = integers_json(counts);
  j["range"] = range_json(range);
  j["axis"] = range_json(axis);
  // This is the size of the population handed to the binning, not a sum of the counts.
  j["population_events"] = static_cast<std::uint64_t>(pop.values.size());
  return j;
}

// ---- parameter data -------------------------------------------------------

Json parameter_data_reply(const std::string& name, std::span<const double> all,
                          std::optional<std::size_t> max_events) {
  // The range is taken over the whole population before thinning, so changing maxEvents does not
  // shift the plot's axis.
  const AxisRange range = robust_axis_range(all);
  std::vector<double> kept;
  // A limit equal to or above the population size keeps every value in order; only a smaller one
  // subsamples.
  if (max_events && *max_events < all.size()) {
    kept = subsample_column(all, *max_events);
  } else {
    kept.assign(all.begin(), all.end());
  }
  double mn = std::numeric_limits<double>::infinity();
  double mx = -std::numeric_limits<double>::infinity();
  // Negative zero is the neutral start for a floating-point sum: adding -0.0 to it stays -0.0,
  // where a start of 0.0 would turn the result into 0.0.
  double sum = -0.0;
  for (double v : kept) {
    // NaN is left out of the minimum and maximum but still enters the sum. The values 1, NaN, 3
    // give min 1 and max 3, with a NaN mean that is written as null.
    if (!std::isnan(v)) {
      mn = std::min(mn, v);
      mx = std::max(mx, v);
    }
    sum += v;
  }
  Json stats = Json::object();
  stats["min"] = mn;
  stats["max"] = mx;
  // With nothing kept the mean is set to 0 to avoid dividing by zero, while min and max keep their
  // infinite starting values and are written as null.
  stats["mean"] = kept.empty() ? 0.0 : sum / static_cast<double>(kept.size());

  Json j = Json::object();
  j["name"] = name;
  j["values"] = numbers_json(kept);
  j["stats"] = std::move(stats);
  j["range"] = range_json(range);
  // Counts the population before thinning, so a reader can compare it with the length of the
  // values list. The stats above describe the kept values only.
  j["population_events"] = static_cast<std::uint64_t>(all.size());
  return j;
}

Json parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto max_events = a.opt<std::size_t>("maxEvents");
  // This local pointer keeps the file alive while the name reference and the column span below are
  // in use.
  auto file = get_or_load_fcs_file(path);
  if (index >= file->parameters.size()) fail("Parameter index " + std::to_string(index) + " out of range");
  const std::string& name = file->parameters[index].short_name;
  if (index >= file->events.cols()) fail("Failed to get parameter values");
  return parameter_data_reply(name, file->events.column(index), max_events);
}

// The gate is required here and the spillover lists are optional. load_population_values does the
// index checks, compensation and gating, and the reply is then built as for an ungated parameter.
Json gated_parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto gate = a.req<GateSpec>("gate");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto channels = a.opt<std::vector<std::string>>("spilloverChannels");
  auto values = a.opt<std::vector<double>>("spilloverValues");
  PopulationValues pop = load_population_values(path, index, gate, channels, values);
  return parameter_data_reply(pop.name, pop.values, max_events);
}

Json compensated_parameter_data_body(Args& a) {
  auto path = a.req<std::string>("path");
  auto index = a.req<std::size_t>("parameterIndex");
  auto channels = a.req<std::vector<std::string>>("spilloverChannels");
  auto values = a.req<std::vector<double>>("spilloverValues");
  auto max_events = a.opt<std::size_t>("maxEvents");
  auto file = get_or_load_fcs_file(path);
  // Checked ahead of the index so that a malformed matrix is reported first when both are wrong.
  // compensated_events repeats the check for its other callers.
  check_spillover_size(channels, values);
  if (index >= file->parameters.size()) fail("Parameter index " + std::to_string(index) + " out of range");
  const std::string& name = file->parameters[index].short_name;
  // Runs only after the index has passed the parameter list, so a bad index never triggers
  // compensation. The pointer must stay in scope until the reply is built, because the column span
  // borrows from it.
  auto comp = compensated_events(path, file, channels, values);
  if (index >= comp->cols()) fail("Parameter index " + std::to_string(index) + " out of range");
  return parameter_data_reply(name, comp->column(index), max_events);
}

// ---- density --------------------------------------------------------------

struct DensityRequest {
  // The indexes choose the name and the column in the callers; density_reply works on the columns
  // it is handed and does not read them.
  std::size_t x_index = 0, y_index = 0;
  std::optional<GateSpec> gate;
  std::optional<std::size_t> x_bins, y_bins;
  std::optional<std::string> x_scale, y_scale;
};

// Reads the optional arguments the plain and compensated commands share, so both accept the same
// gate, bin and scale names. The required indexes are left to the caller.
void read_density_tail(Args& a, DensityRequest& r) {
  r.gate = a.opt<GateSpec>("gate");
  r.x_bins = a.opt<std::size_t>("xBins");
  r.y_bins = a.opt<std::size_t>("yBins");
  r.x_scale = a.opt<std::string>("xScale");
  r.y_scale = a.opt<std::string>("yScale");
}

// The two columns must come from the given matrix, because the gate is evaluated on that matrix
// and its positions are applied to them. The file supplies the gate's context and the total event
// count.
Json density_reply(const FcsFile& file, const EventMatrix& events, const DensityRequest& r,
                   const std::string& x_name, const std::string& y_name, std::span<const double> xcol,
                   std::span<const double> ycol) {
  // Declared outside the gate branch because the spans may point into these buffers until the grid
  // has been computed.
  std::vector<double> xo, yo;
  std::span<const double> xs = xcol, ys = ycol;
  if (r.gate) {
    EventMask mask = population_mask_for_file(file, events, *r.gate);
    // One list of positions serves both columns, which keeps each x with its y. Limiting it to the
    // shorter column keeps every position valid in both.
    auto pos = mask_positions(mask, std::min(xcol.size(), ycol.size()));
    xo = gather_by_indices(pos, xcol);
    yo = gather_by_indices(pos, ycol);
    xs = xo;
    ys = yo;
  }
  const std::size_t xb = density_bin_count(r.x_bins), yb = density_bin_count(r.y_bins);
  DensityGrid g = density_grid(xs, ys, xb, yb, parse_axis_scale(r.x_scale.value_or("linear")),
                               parse_axis_scale(r.y_scale.value_or("linear")));
  Json j = Json::object();
  j["x_name"] = x_name;
  j["y_name"] = y_name;
  j["x_bins"] = static_cast<std::uint64_t>(xb);
  j["y_bins"] = static_cast<std::uint64_t>(yb);
  j["x_min"] = g.x_min;
  j["x_max"] = g.x_max;
  j["y_min"] = g.y_min;
  j["y_max"] = g.y_max;
  j["counts"] = integers_json(g.counts);
  j["max_count"] = g.max_count;
  j["total_events"] = file.total_events;
  // The number of events in the population given to the grid, while total_events is the whole file
  // whatever the gate.
  j["displayed_events"] = static_cast<std::uint64_t>(xs.size());
  return j;
}

Json density_body(Args& a) {
  auto path = a.req<std::string>("path");
  DensityRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  read_density_tail(a, r);
  // Both name references and both spans borrow from this file, so it is held until the reply is
  // complete.
  auto file = get_or_load_fcs_file(path);
  const std::string& xn = parameter_name(*file, r.x_index, "X");
  const std::string& yn = parameter_name(*file, r.y_index, "Y");
  auto xcol = event_column(file->events, r.x_index, "X");
  auto ycol = event_column(file->events, r.y_index, "Y");
  return density_reply(*file, file->events, r, xn, yn, xcol, ycol);
}

// Compensated events come from the compensated-data cache (identical values
// to compensating afresh), so a redraw under the same matrix costs no
// compensation.
Json compensated_density_body(Args& a) {
  auto path = a.req<std::string>("path");
  DensityRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  auto channels = a.req<std::vector<std::string>>("spilloverChannels");
  auto values = a.req<std::vector<double>>("spilloverValues");
  read_density_tail(a, r);
  auto file = get_or_load_fcs_file(path);
  // Compensation comes before the index checks, so an invalid matrix is reported ahead of an index
  // out of range.
  auto comp = compensated_events(path, file, channels, values);
  const std::string& xn = parameter_name(*file, r.x_index, "X");
  const std::string& yn = parameter_name(*file, r.y_index, "Y");
  // Names come from the file and values from the compensated matrix, both under the same index.
  // This relies on compensation keeping the file's column order.
  auto xcol = event_column(*comp, r.x_index, "X");
  auto ycol = event_column(*comp, r.y_index, "Y");
  return density_reply(*file, *comp, r, xn, yn, xcol, ycol);
}

// ---- scatter --------------------------------------------------------------

std::optional<std::vector<std::uint32_t>> label_codes_for_events(const FcsFile& file,
                                                                 const std::optional<std::string>& id,
                                                                 std::size_t n) {
  // Without an id there are no codes at all, and the reply then leaves out label_codes instead of
  // sending a list of unlabelled points.
  if (!id) return std::nullopt;
  auto set = label_set_for_file(*id, file);
  if (!set)
    fail("Label set '" + *id +
         "' is not loaded, so these points cannot be coloured by it. Re-import the labels for this file.");
  // Every event starts unlabelled and the set's codes are laid over the front. For 5 events and 3
  // codes the last two stay unlabelled; for 5 events and 8 codes the last three codes are ignored.
  std::vector<std::uint32_t> codes(n, kUnlabelledCode);
  std::copy_n(set->codes.begin(), std::min(n, set->codes.size()), codes.begin());
  return codes;
}

struct ScatterRequest {
  // An unset optional field switches its part of the reply off. The plain scatter command leaves
  // the gate and the colour unset.
  std::size_t x_index = 0, y_index = 0;
  std::optional<GateSpec> gate;
  // An absent limit is passed to the thinning as 0, so no limit and a limit of 0 are treated
  // alike.
  std::optional<std::size_t> max_events;
  std::optional<std::string> label_set;
  // Colours of the displayed points by this parameter, from the same events.
  std::optional<std::size_t> color_index;
};

// Smallest and largest non-NaN value (infinities count), as the coloured
// scatter reply gives them.
std::pair<double, double> color_span(const std::vector<double>& cs) {
  // Starting from the reversed infinities means the first real value replaces both. If there is
  // none, the pair stays at plus and minus infinity and is written as two nulls.
  double cmin = std::numeric_limits<double>::infinity();
  double cmax = -std::numeric_limits<double>::infinity();
  for (double v : cs) {
    if (std::isnan(v)) continue;
    cmin = std::min(cmin, v);
    cmax = std::max(cmax, v);
  }
  return {cmin, cmax};
}

// Narrows the events in two steps, first to the gate's population and then to the finite, thinned
// points. Coordinates, colours and label codes must go through both steps alike, or a point would
// get another event's colour or label.
Json scatter_reply(const FcsFile& file, const EventMatrix& events, const ScatterRequest& r) {
  const std::string& xn = parameter_name(file, r.x_index, "X");
  const std::string& yn = parameter_name(file, r.y_index, "Y");
  auto xcol = event_column(events, r.x_index, "X");
  auto ycol = event_column(events, r.y_index, "Y");
  auto codes = label_codes_for_events(file, r.label_set, xcol.size());
  std::optional<std::span<const double>> ccol;
  // A pointer is used because the name exists only when a colour was asked for. It is dereferenced
  // only under ccol, which is set by the same condition.
  const std::string* cn = r.color_index ? &parameter_name(file, *r.color_index, "Color") : nullptr;
  if (r.color_index) ccol = event_column(events, *r.color_index, "color");

  std::vector<double> xo, yo, co;
  std::span<const double> xs = xcol, ys = ycol;
  if (r.gate) {
    EventMask mask = population_mask_for_file(file, events, *r.gate);
    auto pos = mask_positions(mask, std::min(xcol.size(), ycol.size()));
    xo = gather_by_indices(pos, xcol);
    yo = gather_by_indices(pos, ycol);
    xs = xo;
    ys = yo;
    if (ccol) {
      co = gather_by_indices(pos, *ccol);
      // After gating, later positions count within the population and not within the file, so the
      // colour span must move to the gathered values. If the gate keeps events 2, 5 and 9,
      // position 2 now means event 9.
      ccol = std::span<const double>(co);
    }
    if (codes) *codes = gather_codes(pos, *codes);
  }
  const std::size_t population = xs.size();
  // The two ranges side by side (each also spreads over the helper threads).
  AxisRange xr, yr;
  parallel_for(2, 1, [&](std::size_t b, std::size_t e) {
    // Index 0 writes xr and index 1 writes yr, so the two tasks share no result and need no lock.
    for (std::size_t k = b; k < e; ++k) (k == 0 ? xr : yr) = robust_axis_range(k == 0 ? xs : ys);
  });

  // Points with both coordinates finite, then thinned among themselves.
  ThinnedPositions thinned = thinned_positions_where(
      population, [&](std::size_t i) { return std::isfinite(xs[i]) && std::isfinite(ys[i]); },
      r.max_events.value_or(0));
  // Subtracts thinned.kept rather than the length of the positions list; the number of points
  // actually sent goes out separately as displayed_events.
  const std::size_t omitted = population - thinned.kept;
  const std::vector<std::uint64_t>& kept = thinned.positions;
  std::vector<double> out_x = gather_by_indices(kept, xs), out_y = gather_by_indices(kept, ys);
  if (codes) *codes = gather_codes(kept, *codes);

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
  // The colour limits cover only the points being sent, whereas x_range and y_range cover the
  // whole population, including points dropped by thinning.
  if (ccol) {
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
  return scatter_reply(*file, file->events, r);
}

Json gated_scatter_body(Args& a) {
  auto path = a.req<std::string>("path");
  ScatterRequest r;
  r.x_index = a.req<std::size_t>("xIndex");
  r.y_index = a.req<std::size_t>("yIndex");
  // The gate is optional even in this command; without one the whole file is the population.
  r.gate = a.opt<GateSpec>("gate");
  r.max_events = a.opt<std::size_t>("maxEvents");
  r.label_set = a.opt<std::string>("labelSetId");
  r.color_index = a.opt<std::size_t>("colorIndex");
  auto file = get_or_load_fcs_file(path);
  return scatter_reply(*file, file->events, r);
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
  auto comp = compensated_events(path, file, channels, values);
  // Points, colours and the gate all read the compensated matrix, while names and label codes
  // still come from the file.
  return scatter_reply(*file, *comp, r);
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
  // A limit of 0 means no thinning here. Otherwise a single index list is applied to all three
  // columns, so each point keeps its own colour.
  if (max_events && *max_events > 0 && n > *max_events) {
    auto idx = evenly_spaced_indices(n, *max_events);
    xs = gather_by_indices(idx, xcol);
    ys = gather_by_indices(idx, ycol);
    cs = gather_by_indices(idx, ccol);
  } else {
    xs = column_to_vec(xcol);
    ys = column_to_vec(ycol);
    cs = column_to_vec(ccol);
  }
  // The limits are taken after thinning, so they describe the colours in the reply and not the
  // whole column.
  double cmin = std::numeric_limits<double>::infinity();
  double cmax = -std::numeric_limits<double>::infinity();
  for (double v : cs) {
    if (std::isnan(v)) continue;
    cmin = std::min(cmin, v);
    cmax = std::max(cmax, v);
  }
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

// These namespace-scope objects are constructed during static initialisation and tie each command
// name to its function. The functions can be renamed freely; the strings are the names of the
// commands.
const CommandRegistration reg_histogram{"get_histogram_data", Completion::Task, histogram_body};
const CommandRegistration reg_param{"get_parameter_data", Completion::Task, parameter_data_body};
const CommandRegistration reg_gated_param{"get_gated_parameter_data", Completion::Task,
                                          gated_parameter_data_body};
const CommandRegistration reg_comp_param{"get_compensated_parameter_data", Completion::Task,
                                         compensated_parameter_data_body};
const CommandRegistration reg_density{"get_density_data", Completion::Task, density_body};
const CommandRegistration reg_comp_density{"get_compensated_density_data", Completion::Task,
                                           compensated_density_body};
const CommandRegistration reg_scatter{"get_scatter_data", Completion::Task, scatter_body};
const CommandRegistration reg_gated_scatter{"get_gated_scatter_data", Completion::Task, gated_scatter_body};
const CommandRegistration reg_comp_scatter{"get_compensated_scatter_data", Completion::Task,
                                           compensated_scatter_body};
const CommandRegistration reg_colored{"get_colored_scatter_data", Completion::Task, colored_scatter_body};

}  // namespace

}  // namespace qv
