// The compensation the page reports as applied, checked before any tool
// computes compensated values: none, a consistent matrix, or the words of
// what is wrong with the report.
#pragma once

#include <optional>
#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/session/compensated_cache.hpp"

namespace qv::ai {

// The spillover channel names and their n*n values, row-major as sent.
using CompensationContext = SpilloverArgs;

struct CompensationCheck {
  std::optional<CompensationContext> compensation;  // none: no compensation applied
  std::optional<std::string> error;                 // set only for an inconsistent report
};

// Both lists absent, or both empty: no compensation. One absent: the
// incomplete text. Values not n*n: the malformed text (values, then channels).
CompensationCheck check_compensation_context(const WorkspaceContext& context);

}  // namespace qv::ai
