// Helpers of the FCS reader tests: write a fixture, read it, expect a message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/fcs/reader.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::test {

inline FcsFile read_spec(const TempDir& dir, const FcsSpec& s, const std::string& name = "f.fcs") {
  return read_fcs_file(write_fcs(dir / name, s).string());
}

// The display text of the CoreError that reading the fixture raises ("" if none).
inline std::string read_error(const TempDir& dir, const FcsSpec& s, const std::string& name = "f.fcs") {
  try {
    read_spec(dir, s, name);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

inline FcsSpec two_param_spec(char type = 'F') {
  FcsSpec s;
  s.datatype = type;
  s.params = {{"FSC-A"}, {"FL1-A", "CD3"}};
  s.events = {{1, 2}, {3, 4}, {5, 6}};
  return s;
}

inline std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace qv::test
