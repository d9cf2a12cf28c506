// The channel table the assistant's tools read: for every parameter of the
// file summary its $PnN and the text that names its marker, the analyst's
// alias when that names a marker, else the file's $PnS.
#pragma once

#include <span>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// One entry per parameter, in the same order. The first alias of a
// parameter's index counts, trimmed; an alias that names no marker gives way
// to a non-empty $PnS. Never fails.
std::vector<ChannelLabel> channel_alias_table(std::span<const FcsInfoParameter> parameters,
                                              const WorkspaceContext& context);

}  // namespace qv::ai
