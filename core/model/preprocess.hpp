// PX-9 input preprocessing: the transform each channel is read through, the
// per-channel scales measured from the file's own events, the model-space
// value of every event (32-bit), the rule that reduces channels of one
// identity to one, and the encoder's input columns.
//
// Order statistics are taken by selection under an order that puts NaN last,
// which gives the values a full ascending sort would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fcs/event_matrix.hpp"
#include "core/model/bundle.hpp"

namespace qv {

inline constexpr std::string_view kPx9AsinhData = "asinh-data";
inline constexpr std::string_view kPx9LinearPctl = "linear-pctl";
inline constexpr std::string_view kPx9Raw = "raw";
inline constexpr std::string_view kPx9Linear = "linear";  // an axis without a channel record

// Scatter by name or kind: "linear-pctl"; else TIME by name or technical
// kind: "raw"; else "asinh-data".
std::string_view px9_transform_for(bool scatter_name, bool time_name, IdentityKind kind);

// round(position) half away from zero, clamped to n - 1 (n > 0).
std::size_t clamped_rank(double position, std::size_t n);

// The values at the given ranks of `values` as if sorted ascending with NaN
// last; reorders `values`. Ranks must be below values.size().
std::vector<double> order_statistics(std::vector<double>& values, std::span<const std::size_t> ranks);

// (cofactor, top) of a column: top = the 99.9th percentile (at least 1),
// cofactor = the depth of the negative tail at the 2.5th percentile, or top /
// 1000 without one, at least 1 and at most top. No cells: (1000, 262144).
AsinhScale robust_asinh_scale(std::span<const double> column);
AsinhScale robust_asinh_scale(const EventMatrix& events, std::size_t column);

// The 99.9th percentile when above 1, else 1 (also for NaN and no cells).
double percentile_scale(std::span<const double> column);

// Fills in the percentile scale of every "linear-pctl" channel and the asinh
// scale of every "asinh-data" channel from its column (its top over
// px9_marker_scale_rows); columns in parallel.
// A channel whose index is not a column of `events` is a DimensionMismatch.
void measure_channel_scales(std::vector<PanelChannel>& channels, const EventMatrix& events);

// A marker channel's top leaves out events whose FSC-A and SSC-A are both
// above this many times their own medians: clumps of several cells carry
// the sum of their reagents and would otherwise set the top.
inline constexpr double kPx9ClumpScatterFactor = 1.25;

// Which events a marker channel's top is taken over (1: taken): all but those
// whose first FSC-A and first SSC-A channels (by name, in parameter order) are
// both above kPx9ClumpScatterFactor times their medians. Empty when the file
// lacks either channel or has no events: then every event is taken.
std::vector<char> px9_marker_scale_rows(const std::vector<PanelChannel>& channels, const EventMatrix& events);

// robust_asinh_scale with the top taken over the rows marked 1 (all rows when
// `rows` is empty or marks none); the cofactor's negative tail from all rows.
AsinhScale robust_asinh_scale(std::span<const double> column, const std::vector<char>& rows);

// One value through a transform (64-bit arithmetic, not clipped, NaN stays NaN);
// missing scales fall back to 1 and (1000, 262144).
double px9_data_to_model(std::string_view transform, const std::optional<double>& percentile_scale,
                         const std::optional<AsinhScale>& asinh_scale, double x);
double px9_data_to_model(const PanelChannel& channel, double x);

// cells x channels, row-major by cell: the 32-bit model-space value of every event.
std::vector<float> px9_model_values(const std::vector<PanelChannel>& channels, const EventMatrix& events);

// Tokenizable channels with a token, one per identity: every DUMP channel;
// of a mixed group the first linear one; else the first (with a warning on
// standard error). In parameter order.
std::vector<const PanelChannel*> resolve_duplicate_channels(const std::vector<PanelChannel>& channels);

// cells x kept, row-major by cell, cut from the values matrix (cells x params).
std::vector<float> px9_encoder_input(std::span<const float> values, std::size_t params,
                                     const std::vector<const PanelChannel*>& kept);
// The same restricted to the kept positions the model-token lookup found.
std::vector<float> px9_encoder_input(std::span<const float> values, std::size_t params,
                                     const std::vector<const PanelChannel*>& kept, std::span<const std::size_t> found);

// Why a run refuses a file, in the order the refusal lists them.
enum class DeclineReason : std::uint8_t { ControlTube, NoMarkerNames, TooFewMarkers };

struct IdentityCounts {
  // Distinct tokens of tokenizable channels other than dump, plus the dump channels.
  std::uint64_t identities = 0;
  // Distinct tokens of marker and viability channels, plus the dump channels.
  std::uint64_t fluorescence_identities = 0;
};
IdentityCounts count_identities(const std::vector<PanelChannel>& channels);

struct PreprocessedSample {
  std::string sample_text;
  std::vector<PanelChannel> channels;
  std::vector<DeclineReason> decline_reasons;
  std::vector<float> values;  // cells x channels, row-major by cell
  std::uint64_t identity_count = 0;
  std::uint64_t fluorescence_identity_count = 0;
  bool compensated = false;

  std::size_t params() const { return channels.size(); }
  std::size_t cells() const { return channels.empty() ? 0 : values.size() / channels.size(); }
  float value(std::size_t cell, std::size_t param) const { return values[cell * channels.size() + param]; }
};

// Scales, then values, of a file's channels; identity counts filled in.
PreprocessedSample preprocess_px9_sample(std::string sample_text, std::vector<PanelChannel> channels,
                                         const EventMatrix& events, bool compensated);

// Every stride-th cell is measured when the whole file is too costly:
// max(cells / 50,000, 1).
std::size_t px9_cell_stride(std::size_t cells);

}  // namespace qv
