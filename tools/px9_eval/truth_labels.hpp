// The true labels a file is scored against. A simulated file "X.fcs" has
// "X.truth.csv" beside it: a header row, then one row per event in event
// order; each column named after a population holds 0 or 1 (other columns,
// such as the cell type, are not read). A real file is scored against hand
// gates: a JSON object {"files": {path: {population: {channel: [low, high]}}}}
// where the path is relative to any folder above the file, channels are
// $PnN names, and an event belongs when low <= value < high on every listed
// channel of the raw, uncompensated events (null = unbounded).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fcs/fcs_file.hpp"

namespace qv::px9eval {

using LabelMasks = std::map<std::string, std::vector<std::uint8_t>>;  // population -> one byte per event

// "X.truth.csv" beside "X.fcs" when it exists.
std::optional<std::filesystem::path> truth_path_for(const std::filesystem::path& fcs);

// The columns named in `populations`; throws std::runtime_error naming the
// line for a short row or a value other than 0 or 1.
LabelMasks read_truth_csv(std::string_view text, const std::vector<std::string>& populations);

struct ChannelBound {
  std::string channel;
  std::optional<double> low, high;
};
using ReferenceGates = std::map<std::string, std::map<std::string, std::vector<ChannelBound>>>;

// Throws qv::JsonError or std::runtime_error on a malformed document.
ReferenceGates parse_reference_gates(std::string_view text);

// The gates of the entry whose path ends the file's path at a folder
// boundary; none when no entry does.
const std::map<std::string, std::vector<ChannelBound>>* reference_gates_for(const ReferenceGates& gates,
                                                                            const std::string& path);

// Throws std::runtime_error when a channel is not in the file.
LabelMasks reference_masks(const FcsFile& file, const std::map<std::string, std::vector<ChannelBound>>& gates);

}  // namespace qv::px9eval
