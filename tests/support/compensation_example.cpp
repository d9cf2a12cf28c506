/*
 * Reads a spillover matrix from CSV into channel names and one flat, row-by-row list of values,
 * then bundles it with the reference JSON and the FCS path that JSON names, relative to the shared
 * data folder.
 */
#include "tests/support/compensation_example.hpp"

#include <fstream>
#include <sstream>

#include "tests/support/test_env.hpp"

namespace qv::test {

SpilloverArgs read_spillover_csv(const std::filesystem::path& csv) {
  std::ifstream in(csv);
  SpilloverArgs args;
  std::string line;
  std::getline(in, line);
  for (std::stringstream ss(line); std::getline(ss, line, ',');) args.channels.push_back(line);
  while (std::getline(in, line)) {
    // A blank line with a CRLF ending arrives as "\r", on which std::stod would throw.
    if (line.empty() || line == "\r") continue;
    // The stream holds its own copy of the row, so `line` can be reused for the cells.
    for (std::stringstream ss(line); std::getline(ss, line, ',');) args.values.push_back(std::stod(line));
  }
  return args;
}

CompensationExample load_compensation_example(const std::filesystem::path& data) {
  CompensationExample example;
  example.reference = parse_json(read_file(fixture("tool_numbers.json")));
  example.path = (data / example.reference["file"].get<std::string>()).string();
  example.matrix = read_spillover_csv(data / "fcs" / "compensation" / "comp_complete_example.csv");
  return example;
}

}  // namespace qv::test
