// Names in a build_figure call resolved against the turn's workspace snapshot
// and the active file's channel table: gates by id or name, open files by
// name or stem, a channel by index or name, the sample groups, and the texts
// that tell the model which names exist when a lookup fails.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/figures/figure_options.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

template <class T>
using FigureLookup = std::variant<T, FigureRefusal>;

// The open files of the context, else one entry for the active file, else none.
std::vector<OpenFileEntry> figure_file_list(const WorkspaceContext& context);

// "gates" or "files": a string or an array of strings (numbers as their text).
FigureLookup<std::vector<std::string>> read_name_list(const Json& arguments, std::string_view key);

// Pieces between commas, trimmed, empty ones dropped.
std::vector<std::string> split_name_list(std::string_view text);

// A name that is not found whole but holds commas becomes its pieces.
std::vector<std::string> expand_gate_names(const std::vector<std::string>& names,
                                           std::span<const GateContextEntry> gates);
std::vector<std::string> expand_file_names(const std::vector<std::string>& names, std::span<const OpenFileEntry> files);

// By id, then exact name, then name ignoring ASCII case.
FigureLookup<const GateContextEntry*> find_figure_gate(std::string_view name, std::span<const GateContextEntry> gates);
// By name, then name ignoring ASCII case, then stem ignoring ASCII case.
FigureLookup<OpenFileEntry> find_open_file(std::string_view name, std::span<const OpenFileEntry> files);
FigureLookup<std::vector<OpenFileEntry>> resolve_open_files(const std::vector<std::string>& names,
                                                            std::span<const OpenFileEntry> files);
bool names_all_files(const std::vector<std::string>& names);

std::string file_stem(std::string_view name);
std::string file_name_of_path(std::string_view path);

// The channel's index: "[3]", "+3" and "3" are indices; else a name or label.
FigureLookup<std::size_t> resolve_figure_channel(std::string_view text, std::span<const ChannelLabel> channels);
std::string channel_display_text(const ChannelLabel& channel);
std::string channel_list_text(std::span<const ChannelLabel> channels);
std::string channel_required_text(std::span<const ChannelLabel> channels);

// The first 30 names quoted, then "{} and {} more"; "none" when empty.
std::string quoted_name_list(const std::vector<std::string>& names);
std::vector<std::string> gate_names(std::span<const GateContextEntry> gates);
std::string gate_example_hint(std::span<const GateContextEntry> gates);

// Names of the sample groups that hold files, in context order.
std::vector<std::string> sample_group_labels(const WorkspaceContext& context);

}  // namespace qv::ai
