// CSV exports: events of a population and gate statistics.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/analysis/gate_stats.hpp"

namespace qv {

// The statistics CSV (byte order mark, header, one row per gate and
// parameter). Text fields are quoted only when they hold ",", '"' or a line
// break; non-finite and absent numbers give empty fields.
std::string statistics_csv_text(const std::vector<GateStatistics>& gates);

// Writes the event CSV (byte order mark, header, one row per event) through
// a temporary file beside `output` and a rename; all columns have the same
// length. Gives the number of rows. Throws CommandError with
// "Failed to create file: {}", "Failed to write header: {}" or
// "Failed to write event: {}".
std::uint64_t write_events_csv(const std::string& output, const std::vector<std::string>& header,
                               const std::vector<std::span<const double>>& columns);

}  // namespace qv
