// build_figure's arguments checked against the turn's workspace snapshot and
// the active file's channels: every name resolved, every default filled, the
// statistics made to fit the figure. The result is the request Graph Builder
// draws with the notes on what was dropped or replaced, or the one refusal
// that goes back to the model (the first check that fails; the model reads
// only that one, so the order of the checks matters).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/figures/figure_formats.hpp"
#include "app/copilot/figures/figure_options.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

inline constexpr std::size_t kMaxFigureGroups = 24;
inline constexpr std::size_t kMaxFigureTitleChars = 120;

struct PreparedFigure {
  FigureRequest request;
  std::vector<std::string> notes;                 // for the model, in the order the checks made them
  std::optional<std::string> channel_label;       // measure "parameter": the plotted channel's display text
  std::optional<std::string> measured_gate_name;  // a frequency measure: the gate measured
};

// Synchronous and pure: reads its inputs, touches no file or cache.
std::variant<PreparedFigure, FigureRefusal> validate_figure_request(const Json& arguments,
                                                                    const WorkspaceContext& context,
                                                                    std::span<const ChannelLabel> channels);

}  // namespace qv::ai
