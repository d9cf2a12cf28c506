// The shared data's compensation example as the assistant's tool tests read
// it: the FCS file, the spillover matrix of the CSV beside it, and numpy's
// figures of both (tests/data/tool_numbers.json, tools/reference/tool_numbers.py).
#pragma once

#include <filesystem>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "core/json.hpp"

namespace qv::test {

// A matrix CSV: the first row names the channels, every further non-empty
// row holds one row of the values.
SpilloverArgs read_spillover_csv(const std::filesystem::path& csv);

struct CompensationExample {
  Json reference;        // the whole of tool_numbers.json
  std::string path;      // the FCS file the reference describes
  SpilloverArgs matrix;  // comp_complete_example.csv
};

// `data` is the shared data folder (the variable of QV_REQUIRE_SHARED_DATA).
CompensationExample load_compensation_example(const std::filesystem::path& data);

}  // namespace qv::test
