/*
 * Estimates a spillover matrix from stained controls, and a gate threshold from an FMO control,
 * with medians and quartile spreads that ignore NaN. Each control's events are split into a
 * positive and a negative group on its stained detector. The gap between the group medians in each
 * detector, divided by the gap in the stained one, fills that detector's row; a detector without a
 * control keeps its identity row. The finished matrix goes through the spillover builder in one
 * piece. The JSON functions write null for numbers that are not finite.
 */
#include "core/compensation/auto.hpp"

#include <algorithm>
#include <cmath>

#include "core/compensation/matrix.hpp"
#include "core/ascii.hpp"
#include "core/error.hpp"

namespace qv {

namespace {

// NaN has no place in an ordering, so it must be gone before the sorts and selections below, which
// would otherwise have undefined results. Infinities stay in.
std::vector<double> numbers_only(std::span<const double> values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (double v : values)
    if (!std::isnan(v)) out.push_back(v);
  return out;
}

// k-th smallest of v (reorders v).
double select(std::vector<double>& v, std::size_t k) {
  // k must be below the size of v, since v[k] is read. Afterwards nothing before position k is
  // larger than v[k], which both helpers below rely on.
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// Gives 0 for an empty vector. For an even count the lower middle value is the largest of the
// front half: 1, 2, 3, 10 select 3 as upper, find 2 as lower and give 2.5.
double median_in_place(std::vector<double>& v) {
  const std::size_t k = v.size();
  if (k == 0) return 0.0;
  const double upper = select(v, k / 2);
  if (k % 2 == 1) return upper;
  const double lower = *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k / 2));
  return (lower + upper) / 2.0;
}

// Fewer than 4 values give 0, which the stain index below treats as no usable spread. With 8
// values the quartiles are at positions 6 and 2. A normal distribution has about 1.349 standard
// deviations between its quartiles, so the quotient estimates the deviation with little pull from
// outliers.
double robust_sd_in_place(std::vector<double>& v) {
  const std::size_t k = v.size();
  if (k < 4) return 0.0;
  const double hi = select(v, 3 * k / 4);
  // After the first selection everything before 3k/4 is no larger, so the
  // lower quartile lies in that part.
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k / 4),
                   v.begin() + static_cast<std::ptrdiff_t>(3 * k / 4));
  const double lo = v[k / 4];
  return (hi - lo) / 1.349;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The index comes from the parameter list and may lie beyond the event matrix, so callers compare
// it with cols() before reading a column.
std::size_t column_of(const FcsFile& file, const std::string& name) {
  const FcsParameter* p = find_parameter(file, name);
  if (!p) throw CoreError::compensation("Channel " + quoted(name) + " not found in FCS file");
  return p->index;
}

// JSON has no form for NaN or infinity.
Json number_or_null(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

}  // namespace

// Works on a filtered copy, so the caller's column keeps its event order.
double median_of(std::span<const double> values) {
  auto v = numbers_only(values);
  return median_in_place(v);
}

double robust_sd(std::span<const double> values) {
  auto v = numbers_only(values);
  return robust_sd_in_place(v);
}

AutoCompensationResult auto_compensate(const std::vector<std::string>& detectors,
                                       const std::vector<StainedControl>& controls, const FcsFile* unstained,
                                       std::optional<double> positive_percent, std::optional<double> negative_percent) {
  const std::size_t n = detectors.size();

  // Each file's own positions of the detectors: control files need not list
  // their parameters in the same order.
  std::vector<std::vector<std::size_t>> columns(controls.size());
  // Each control's file pointer must be set. A detector absent from one of the files throws here,
  // before any event is read.
  for (std::size_t c = 0; c < controls.size(); ++c) {
    columns[c].reserve(n);
    for (const auto& d : detectors) columns[c].push_back(column_of(*controls[c].file, d));
  }

  // Without an unstained file these zeros are never used, as the split below tests the same
  // pointer.
  std::vector<double> unstained_median(n, 0.0);
  if (unstained) {
    for (std::size_t j = 0; j < n; ++j) {
      const FcsParameter* p = find_parameter(*unstained, detectors[j]);
      if (!p || p->index >= unstained->events.cols()) throw CoreError::compensation("Failed to get unstained values");
      const std::size_t col = p->index;
      unstained_median[j] = median_of(unstained->events.column(col));
    }
  }

  std::vector<double> work(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) work[i * n + i] = 1.0;

  // Percentages become positions in the sorted control: a positive percent of 25 gives 0.75, the
  // start of the top quarter. They have no effect when an unstained file is given.
  const double q_pos = positive_percent ? 1.0 - *positive_percent / 100.0 : 0.85;
  const double q_neg = negative_percent ? *negative_percent / 100.0 : 0.15;

  AutoCompensationResult result;
  result.channels = detectors;
  for (std::size_t c = 0; c < controls.size(); ++c) {
    const StainedControl& ctl = controls[c];
    const EventMatrix& ev = ctl.file->events;
    // n stands for not found, as no detector has that index. Case is ignored and the first match
    // wins.
    std::size_t s = n;
    for (std::size_t j = 0; j < n; ++j)
      if (ascii_iequals(detectors[j], ctl.channel)) {
        s = j;
        break;
      }
    if (s == n) throw CoreError::compensation("Control channel " + quoted(ctl.channel) + " not found in detector list");
    const std::size_t stained_col = columns[c][s];
    if (stained_col >= ev.cols())
      throw CoreError::compensation("Failed to get values for channel " + quoted(ctl.channel) + "");
    for (std::size_t col : columns[c])
      if (col >= ev.cols()) throw CoreError::compensation("Failed to get detector values");

    const std::span<const double> stained = ev.column(stained_col);
    std::vector<double> sorted = numbers_only(stained);
    const std::uint64_t nan_events = stained.size() - sorted.size();
    const std::size_t k = sorted.size();
    if (k < 100)
      throw CoreError::compensation("Too few events (" + std::to_string(k) + ") in control for " + quoted(ctl.channel));
    std::sort(sorted.begin(), sorted.end());

    std::vector<std::uint8_t> positive(stained.size(), 0), negative(stained.size(), 0);
    if (unstained) {
      const double m = unstained_median[s];
      const double top = sorted[k - 1];
      // With an unstained median of 100 and a top value of 1,100, events above 400 are positive
      // and those up to 150 negative; events between belong to neither group. NaN fails both
      // comparisons and is left out too.
      const double pos_above = m + 0.3 * (top - m);
      const double neg_at_most = 1.5 * m;
      for (std::size_t e = 0; e < stained.size(); ++e) {
        positive[e] = stained[e] > pos_above;
        negative[e] = stained[e] <= neg_at_most;
      }
    } else {
      // Turns a fraction into a valid index: 200 values at 0.75 give 150. A fraction of 1 would
      // give k and is held to k − 1; zero, negative and NaN fractions give 0.
      auto position = [k](double q) {
        const double p = std::floor(static_cast<double>(k) * q);
        if (!(p > 0.0)) return std::size_t{0};
        return std::min(static_cast<std::size_t>(p), k - 1);
      };
      const double t_pos = sorted[position(q_pos)];
      const double t_neg = sorted[position(q_neg)];
      // Both ends include the threshold, so all events tied with it join the group. If the two
      // thresholds are equal, the tied events are in both groups.
      for (std::size_t e = 0; e < stained.size(); ++e) {
        positive[e] = stained[e] >= t_pos;
        negative[e] = stained[e] <= t_neg;
      }
    }
    sorted = {};

    ControlDiagnostics diag;
    diag.channel = ctl.channel;
    diag.nan_events = nan_events;
    diag.positive_count = static_cast<std::uint64_t>(std::count(positive.begin(), positive.end(), 1));
    diag.negative_count = static_cast<std::uint64_t>(std::count(negative.begin(), negative.end(), 1));
    if (diag.positive_count < 50)
      throw CoreError::compensation("Too few positive events (" + std::to_string(diag.positive_count) + ") for " +
                                    quoted(ctl.channel));

    std::vector<double> pos_median(n), neg_median(n);
    std::vector<double> scratch;
    for (std::size_t j = 0; j < n; ++j) {
      const std::span<const double> col = ev.column(columns[c][j]);
      // The masks come from the stained detector alone and are reused for every detector. An event
      // that is NaN in another detector is left out of that detector's medians only.
      for (int group = 0; group < 2; ++group) {
        const auto& mask = group == 0 ? positive : negative;
        scratch.clear();
        for (std::size_t e = 0; e < col.size(); ++e)
          if (mask[e] && !std::isnan(col[e])) scratch.push_back(col[e]);
        (group == 0 ? pos_median : neg_median)[j] = median_in_place(scratch);
      }
    }

    // The divisor of the whole row. The negated test below also catches NaN, which arises when
    // both medians are the same infinity.
    const double d = pos_median[s] - neg_median[s];
    if (!(std::abs(d) >= 1e-10))
      throw CoreError::compensation("Cannot compute spillover for " + quoted(ctl.channel) +
                                    ": positive and negative populations are not separated");
    scratch.clear();
    for (std::size_t e = 0; e < stained.size(); ++e)
      if (negative[e]) scratch.push_back(stained[e]);
    // NaN events were never marked negative, so scratch needs no further filter.
    const double r = robust_sd_in_place(scratch);
    // Stays unset when the spread is 0, as with fewer than 4 negative events or equal quartiles,
    // and is then written as null. A gap of 1,000 with a spread of 50 gives 10.
    if (r > 0.0) diag.stain_index = d / (2.0 * r);

    diag.positive_median = pos_median[s];
    diag.negative_median = neg_median[s];
    for (std::size_t j = 0; j < n; ++j) {
      // If the stained medians are 1,100 and 100, and another detector has 250 and 50, its
      // coefficient is 200 / 1,000 = 0.2. The stained detector itself gets d / d, which is 1.
      const double coef = (pos_median[j] - neg_median[j]) / d;
      // Rows follow the stained detector. A second control for the same detector replaces the row,
      // while the diagnostics of both are kept.
      work[s * n + j] = coef;
      diag.spillover_values.emplace_back(detectors[j], coef);
    }
    result.diagnostics.push_back(std::move(diag));
  }

  // All values at once: filling entry by entry would refuse matrices that are
  // only singular half-way through.
  SpilloverMatrix m = spillover_matrix_from_values(detectors, std::move(work));
  result.values = std::move(m.values);
  return result;
}

Json to_json(const ControlDiagnostics& d) {
  Json j = Json::object();
  j["channel"] = d.channel;
  j["positive_count"] = d.positive_count;
  j["negative_count"] = d.negative_count;
  j["positive_median"] = number_or_null(d.positive_median);
  j["negative_median"] = number_or_null(d.negative_median);
  j["stain_index"] = d.stain_index ? number_or_null(*d.stain_index) : Json(nullptr);
  Json row = Json::array();
  // Written as an array of name and value pairs, which keeps the detector order.
  for (const auto& [name, v] : d.spillover_values) row.push_back(Json::array({name, number_or_null(v)}));
  j["spillover_values"] = std::move(row);
  return j;
}

Json to_json(const AutoCompensationResult& r) {
  Json j = Json::object();
  j["channels"] = r.channels;
  Json values = Json::array();
  for (double v : r.values) values.push_back(number_or_null(v));
  j["values"] = std::move(values);
  j["size"] = r.channels.size();
  Json diags = Json::array();
  for (const auto& d : r.diagnostics) diags.push_back(to_json(d));
  j["diagnostics"] = std::move(diags);
  return j;
}

// The channel must be in the detector list, ignoring case, and also in the file; each failure has
// its own message.
FmoThreshold fmo_threshold(const FcsFile& file, const std::string& missing_channel,
                           const std::vector<std::string>& detectors) {
  const bool listed = std::any_of(detectors.begin(), detectors.end(),
                                  [&](const std::string& d) { return ascii_iequals(d, missing_channel); });
  if (!listed)
    throw CoreError::compensation("FMO missing channel " + quoted(missing_channel) +
                                  " not found in detector channel list");
  const FcsParameter* p = find_parameter(file, missing_channel);
  if (!p) throw CoreError::compensation("Channel " + quoted(missing_channel) + " not found in FMO FCS file");
  if (p->index >= file.events.cols())
    throw CoreError::compensation("Failed to get values for channel " + quoted(missing_channel) + " in FMO file");
  const std::span<const double> col = file.events.column(p->index);
  std::vector<double> v = numbers_only(col);
  if (v.size() < 50)
    throw CoreError::compensation("Too few events (" + std::to_string(v.size()) + ") in FMO control for " +
                                  quoted(missing_channel));
  FmoThreshold t;
  t.channel = missing_channel;
  t.nan_events = col.size() - v.size();
  // Taking the median only reorders v, so the spread can be computed from the same vector
  // afterwards.
  t.fmo_median = median_in_place(v);
  t.fmo_spread = robust_sd_in_place(v);
  // A median of 100 and a spread of 20 give 140. If the spread is 0, the threshold is the median
  // itself.
  t.threshold = t.gate_boundary = t.fmo_median + 2.0 * t.fmo_spread;
  return t;
}

Json to_json(const FmoThreshold& t) {
  Json j = Json::object();
  j["channel"] = t.channel;
  j["threshold"] = number_or_null(t.threshold);
  j["fmo_median"] = number_or_null(t.fmo_median);
  j["fmo_spread"] = number_or_null(t.fmo_spread);
  j["gate_boundary"] = number_or_null(t.gate_boundary);
  return j;
}

}  // namespace qv
