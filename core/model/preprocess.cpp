/*
 * Converts event columns into the model's value space and gathers the columns the encoder reads.
 * preprocess_px9_sample measures each channel's scale first, then converts all cells with it, then
 * counts identities; converting before measuring would use whatever scales the channels already
 * carry, or the defaults. Percentiles are picked by rank from copies, so the events are never
 * reordered. For the encoder, resolve_duplicate_channels chooses among channels with the same
 * token and px9_encoder_input copies the chosen columns out of the converted values.
 */
#include "core/model/preprocess.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/error.hpp"
#include "core/parallel.hpp"

namespace qv {

// The order decides conflicts: a channel that looks like both scatter and time is scaled as
// scatter.
std::string_view px9_transform_for(bool scatter_name, bool time_name, IdentityKind kind) {
  if (scatter_name || kind == IdentityKind::Scatter) return kPx9LinearPctl;
  if (time_name || kind == IdentityKind::Technical) return kPx9Raw;
  return kPx9AsinhData;
}

// Needs n of at least 1, since n - 1 would wrap. NaN and negative positions give rank 0, and the
// upper bound is compared as a double, before the cast could go out of range. Halves round up:
// position 1.5 gives rank 2.
std::size_t clamped_rank(double position, std::size_t n) {
  const double r = std::round(position);
  if (!(r > 0.0)) return 0;
  const double last = static_cast<double>(n - 1);
  return r >= last ? n - 1 : static_cast<std::size_t>(r);
}

// Reorders `values`, so callers pass a copy. Results follow the order of `ranks`, and a rank that
// falls among the NaNs gives NaN.
std::vector<double> order_statistics(std::vector<double>& values, std::span<const std::size_t> ranks) {
  std::vector<double> out(ranks.size(), std::nan(""));
  // NaN breaks the ordering nth_element relies on, so NaNs are moved behind the searched range
  // first.
  const auto finite_end = std::partition(values.begin(), values.end(), [](double v) { return !std::isnan(v); });
  const std::size_t ordered = static_cast<std::size_t>(finite_end - values.begin());
  // Highest rank first: each selection leaves everything below its rank in
  // front of it, so the next one only searches that prefix.
  std::vector<std::size_t> order(ranks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ranks[a] > ranks[b]; });
  auto limit = finite_end;
  for (std::size_t i : order) {
    const std::size_t r = ranks[i];
    if (r >= ordered) continue;  // NaN sorts last
    auto nth = values.begin() + static_cast<std::ptrdiff_t>(r);
    std::nth_element(values.begin(), nth, limit);
    out[i] = *nth;
    // The chosen element itself is left out of the next search. An equal rank that follows then
    // has nothing to select and reads the same element again.
    limit = nth;
  }
  return out;
}

namespace {

// Ranks of the 99.9th and 2.5th percentiles.
std::size_t top_rank(std::size_t n) { return clamped_rank(static_cast<double>(n - 1) * 99.9 / 100.0, n); }
// With 1001 values the low rank is 1000 * 0.025 = 25 and the top rank is 999.
std::size_t low_rank(std::size_t n) { return clamped_rank(static_cast<double>(n - 1) * 0.025, n); }

// NaN fails the comparison and becomes 1, so a column of NaNs still gets a usable divisor.
double at_least_one(double v) { return v > 1.0 ? v : 1.0; }

// The cofactor rule over a column's 99.9th (`top`) and 2.5th (`low`) percentiles.
AsinhScale asinh_scale_from(double top, double low) {
  // A negative low percentile sets the cofactor by its size, otherwise a thousandth of the top
  // does: top 200000 gives 350 with low -350, and 200 with low 10. The cofactor lies between 1 and
  // top, so for a finite top the later divisor asinh(top / cofactor) is at least asinh(1), about
  // 0.88.
  top = at_least_one(top);
  const double spread = at_least_one(low < 0.0 ? -low : top / 1000.0);
  return AsinhScale{top < spread ? top : spread, top};
}

}  // namespace

AsinhScale robust_asinh_scale(std::span<const double> column) {
  // The rank helpers need at least one value, so an empty column gets a fixed scale.
  if (column.empty()) return AsinhScale{1000.0, 262144.0};
  std::vector<double> copy(column.begin(), column.end());
  const std::size_t ranks[] = {top_rank(copy.size()), low_rank(copy.size())};
  const std::vector<double> q = order_statistics(copy, ranks);
  return asinh_scale_from(q[0], q[1]);
}

AsinhScale robust_asinh_scale(const EventMatrix& events, std::size_t column) {
  if (column >= events.cols()) throw CoreError::invalid_parameter_index(column);
  return robust_asinh_scale(events.column(column));
}

// The result is at least 1, so dividing by it never divides by zero.
double percentile_scale(std::span<const double> column) {
  if (column.empty()) return 1.0;
  std::vector<double> copy(column.begin(), column.end());
  const std::size_t ranks[] = {top_rank(copy.size())};
  return at_least_one(order_statistics(copy, ranks)[0]);
}

namespace {

// Run before the parallel loops, so a bad index is reported before any scale or value is written.
void check_columns(const std::vector<PanelChannel>& channels, const EventMatrix& events) {
  for (const PanelChannel& ch : channels) {
    if (ch.index >= events.cols()) throw CoreError::dimension_mismatch(channels.size(), events.cols());
  }
}

// Takes the first channel whose name begins with the prefix and ends in "-A", in either case:
// "fsc-a" matches "FSC", "FSC-H" does not. The prefix must be upper case, and the result is the
// event column, not the position in the list.
std::optional<std::size_t> area_column(const std::vector<PanelChannel>& channels, std::string_view prefix) {
  for (const PanelChannel& ch : channels) {
    std::string n = ch.name;
    for (char& c : n)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // ASCII only, whatever the locale
    if (n.rfind(prefix, 0) == 0 && n.size() >= 2 && n.compare(n.size() - 2, 2, "-A") == 0) return ch.index;
  }
  return std::nullopt;
}

double value_at_rank(std::span<const double> column, std::size_t rank) {
  std::vector<double> copy(column.begin(), column.end());
  const std::size_t r[] = {rank};
  return order_statistics(copy, r)[0];
}

// Needs a non-empty column. An even count takes the upper middle value without averaging: for 4
// values, position 1.5 rounds to rank 2, the third smallest.
double median_of(std::span<const double> column) {
  return value_at_rank(column, clamped_rank(static_cast<double>(column.size() - 1) * 0.5, column.size()));
}

}  // namespace

// An empty result means that no mask applies, and robust_asinh_scale then uses all rows.
std::vector<char> px9_marker_scale_rows(const std::vector<PanelChannel>& channels, const EventMatrix& events) {
  const auto f = area_column(channels, "FSC");
  const auto s = area_column(channels, "SSC");
  if (!f || !s || *f >= events.cols() || *s >= events.cols() || events.rows() == 0) return {};
  const auto fc = events.column(*f);
  const auto sc = events.column(*s);
  const double fm = kPx9ClumpScatterFactor * median_of(fc);
  const double sm = kPx9ClumpScatterFactor * median_of(sc);
  std::vector<char> rows(events.rows());
  // A cell is left out only when both scatter values exceed their limits; one high value alone
  // keeps it. Comparisons with NaN are false, so such cells stay in.
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = !(fc[r] > fm && sc[r] > sm);
  return rows;
}

// The top percentile comes from the kept rows, the low one from the whole column, so the mask
// affects the cofactor only through the top. A mask that keeps nothing falls back to the unmasked
// scale.
AsinhScale robust_asinh_scale(std::span<const double> column, const std::vector<char>& rows) {
  if (rows.empty() || column.empty()) return robust_asinh_scale(column);
  std::vector<double> kept;
  kept.reserve(column.size());
  for (std::size_t r = 0; r < column.size() && r < rows.size(); ++r)
    if (rows[r]) kept.push_back(column[r]);
  if (kept.empty()) return robust_asinh_scale(column);
  const double top = value_at_rank(kept, top_rank(kept.size()));
  return asinh_scale_from(top, value_at_rank(column, low_rank(column.size())));
}

void measure_channel_scales(std::vector<PanelChannel>& channels, const EventMatrix& events) {
  check_columns(channels, events);
  // Computed once and only read by the loop, where each step writes its own channel. Channels with
  // the raw transform get no scale.
  const std::vector<char> rows = px9_marker_scale_rows(channels, events);
  parallel_for(channels.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      PanelChannel& ch = channels[i];
      if (ch.transform == kPx9AsinhData) {
        ch.asinh_scale = robust_asinh_scale(events.column(ch.index), rows);
      } else if (ch.transform == kPx9LinearPctl) {
        ch.percentile_scale = percentile_scale(events.column(ch.index));
      }
    }
  });
}

// Both scaled transforms map 0 to 0 and their scale's top to 1. With cofactor 200 and top 200000,
// x = 200 gives asinh(1) / asinh(1000) = 0.881 / 7.601, about 0.116.
double px9_data_to_model(std::string_view transform, const std::optional<double>& percentile_scale,
                         const std::optional<AsinhScale>& asinh_scale, double x) {
  if (transform == kPx9AsinhData) {
    const AsinhScale s = asinh_scale.value_or(AsinhScale{});
    return std::asinh(x / s.cofactor) / std::asinh(s.top / s.cofactor);
  }
  if (transform == kPx9LinearPctl) return x / percentile_scale.value_or(1.0);
  return x;
}

double px9_data_to_model(const PanelChannel& channel, double x) {
  return px9_data_to_model(channel.transform, channel.percentile_scale, channel.asinh_scale, x);
}

// One row per cell, with columns in the order of the channel list. The formulas repeat
// px9_data_to_model with the divisor taken out of the loop, so a change to one must be made in the
// other.
std::vector<float> px9_model_values(const std::vector<PanelChannel>& channels, const EventMatrix& events) {
  check_columns(channels, events);
  const std::size_t cells = events.rows();
  const std::size_t params = channels.size();
  std::vector<float> out(cells * params);
  // Threads split the cells, so each writes its own rows of the output.
  parallel_for(cells, 16384, [&](std::size_t begin, std::size_t end) {
    for (std::size_t j = 0; j < params; ++j) {
      const PanelChannel& ch = channels[j];
      const std::span<const double> col = events.column(ch.index);
      float* dst = out.data() + j;
      if (ch.transform == kPx9AsinhData) {
        const AsinhScale s = ch.asinh_scale.value_or(AsinhScale{});
        const double den = std::asinh(s.top / s.cofactor);
        for (std::size_t c = begin; c < end; ++c)
          dst[c * params] = static_cast<float>(std::asinh(col[c] / s.cofactor) / den);
      } else if (ch.transform == kPx9LinearPctl) {
        const double s = ch.percentile_scale.value_or(1.0);
        for (std::size_t c = begin; c < end; ++c) dst[c * params] = static_cast<float>(col[c] / s);
      } else {
        for (std::size_t c = begin; c < end; ++c) dst[c * params] = static_cast<float>(col[c]);
      }
    }
  });
  return out;
}

// Keeps one channel per token, except for DUMP, whose channels all stay. The pointers refer into
// `channels`, which must outlive the result and not be resized.
std::vector<const PanelChannel*> resolve_duplicate_channels(const std::vector<PanelChannel>& channels) {
  std::vector<std::vector<const PanelChannel*>> groups;
  for (const PanelChannel& ch : channels) {
    if (!ch.tokenizable || !ch.token) continue;
    auto g =
        std::find_if(groups.begin(), groups.end(), [&](const auto& grp) { return *grp.front()->token == *ch.token; });
    if (g == groups.end())
      groups.push_back({&ch});
    else
      g->push_back(&ch);
  }
  std::vector<const PanelChannel*> kept;
  for (const auto& grp : groups) {
    if (*grp.front()->token == "DUMP" || grp.size() == 1) {
      kept.insert(kept.end(), grp.begin(), grp.end());
      continue;
    }
    const auto linear =
        std::count_if(grp.begin(), grp.end(), [](const PanelChannel* c) { return c->amplification == "linear"; });
    // When linear and other amplifications are mixed, the first linear channel wins: log, linear,
    // linear keeps the second.
    if (linear > 0 && static_cast<std::size_t>(linear) < grp.size()) {
      kept.push_back(
          *std::find_if(grp.begin(), grp.end(), [](const PanelChannel* c) { return c->amplification == "linear"; }));
      continue;
    }
    // Here all duplicates are linear or none is, so nothing tells them apart: the first is kept
    // and a warning issued.
    const PanelChannel* first = grp.front();
    kept.push_back(first);
    core_warning(std::to_string(grp.size()) + " channels map to identity " + *first->token +
                 " with no log/lin distinction (all amplification=" + std::string(first->amplification) +
                 "); possible vocabulary mismapping");
  }
  // Groups come in first-met order, so the channels are put back in column order: DUMP at 0 and 3
  // with another token at 1 arrives as 0, 3, 1 and leaves as 0, 1, 3.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const PanelChannel* a, const PanelChannel* b) { return a->index < b->index; });
  return kept;
}

std::vector<float> px9_encoder_input(std::span<const float> values, std::size_t params,
                                     const std::vector<const PanelChannel*>& kept) {
  std::vector<std::size_t> all(kept.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return px9_encoder_input(values, params, kept, all);
}

// `found` holds positions in `kept`, and its order sets the order of the output columns.
std::vector<float> px9_encoder_input(std::span<const float> values, std::size_t params,
                                     const std::vector<const PanelChannel*>& kept, std::span<const std::size_t> found) {
  const std::size_t cells = params == 0 ? 0 : values.size() / params;
  const std::size_t n = found.size();
  std::vector<std::size_t> cols(n);
  for (std::size_t k = 0; k < n; ++k) {
    // The channel's index serves as the column within a row of `values`, so that row must be laid
    // out by channel index. A position outside `kept` throws.
    const std::size_t col = kept.at(found[k])->index;
    if (col >= params) throw CoreError::invalid_parameter_index(col);
    cols[k] = col;
  }
  std::vector<float> out(cells * n);
  for (std::size_t c = 0; c < cells; ++c) {
    const float* row = values.data() + c * params;
    float* dst = out.data() + c * n;
    for (std::size_t k = 0; k < n; ++k) dst[k] = row[cols[k]];
  }
  return out;
}

// Tokens count once however many channels carry them, while each dump channel counts separately.
// Two channels of one marker, a viability, a scatter and two dumps give 3 + 2 = 5 identities and 2
// + 2 = 4 fluorescence identities.
IdentityCounts count_identities(const std::vector<PanelChannel>& channels) {
  std::set<std::string> all, fluorescence;
  std::uint64_t dumps = 0;
  for (const PanelChannel& ch : channels) {
    if (!ch.token || !ch.tokenizable) continue;
    if (ch.kind == IdentityKind::Dump) {
      ++dumps;
      continue;
    }
    all.insert(*ch.token);
    if (ch.kind == IdentityKind::Marker || ch.kind == IdentityKind::Viability) fluorescence.insert(*ch.token);
  }
  return IdentityCounts{all.size() + dumps, fluorescence.size() + dumps};
}

PreprocessedSample preprocess_px9_sample(std::string sample_text, std::vector<PanelChannel> channels,
                                         const EventMatrix& events, bool compensated) {
  PreprocessedSample s;
  s.sample_text = std::move(sample_text);
  measure_channel_scales(channels, events);
  s.values = px9_model_values(channels, events);
  // Moved only now, because measuring and converting above still read the local list.
  s.channels = std::move(channels);
  const IdentityCounts counts = count_identities(s.channels);
  s.identity_count = counts.identities;
  s.fluorescence_identity_count = counts.fluorescence_identities;
  // Only recorded: the values are converted as they arrive, whatever the flag says.
  s.compensated = compensated;
  return s;
}

// Integer division gives 1 for anything below 100000 cells, and max prevents a zero stride below
// 50000. 120000 cells give 2, so 60000 are visited.
std::size_t px9_cell_stride(std::size_t cells) { return std::max<std::size_t>(cells / 50000, 1); }

}  // namespace qv
