// What the plot-command tests share: calls through JSON text, a small
// double-precision file, gate and number helpers.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::plot_test {

// Payloads go through JSON text, as they arrive from the page.
inline CallResult call_command(const std::string& cmd, const Json& args) {
  return test::call_command(cmd, parse_json(dump_json(args)));
}
inline std::string call_error(const std::string& cmd, const Json& args) {
  CallResult r = call_command(cmd, args);
  return r.ok ? std::string() : r.error;
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A small double-precision file: event i has FSC-A = i, FL1-A = 10 i and
// FL2-A = 100 − i, except the NaN and outliers given.
struct Fixture {
  test::TempDir dir;
  std::string path;
  explicit Fixture(std::size_t n, const std::vector<std::vector<double>>& extra = {}) {
    test::FcsSpec s;
    s.datatype = 'D';
    s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A"}};
    for (std::size_t i = 0; i < n; ++i) {
      double d = static_cast<double>(i);
      s.events.push_back({d, 10 * d, 100 - d});
    }
    for (const auto& e : extra) s.events.push_back(e);
    static int serial = 0;
    path = test::write_fcs(dir / ("f" + std::to_string(serial++) + ".fcs"), s).string();
  }
};

inline Json ok(const std::string& cmd, const Json& args) { return parse_json(dump_json(test::call_ok(cmd, args))); }

inline Json rect(std::size_t x, std::size_t y, double x0, double x1, double y0, double y1) {
  return Json{{"type", "rectangle"}, {"x_param_index", x}, {"y_param_index", y}, {"x_min", x0},
              {"x_max", x1},         {"y_min", y0},        {"y_max", y1}};
}

inline std::vector<double> numbers(const Json& a) {
  std::vector<double> v;
  for (const auto& e : a) v.push_back(e.is_null() ? kNaN : e.get<double>());
  return v;
}

}  // namespace qv::plot_test
