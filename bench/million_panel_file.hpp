// A written 1,000,000-event file with a small T-cell panel (FSC-A, SSC-A,
// FL1-A CD3, FL2-A CD4, FL3-A CD8, Time), made once per benchmark program and
// removed when it ends.
#pragma once

#include <random>
#include <string>

#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::bench {

inline const std::string& million_panel_file() {
  struct File {
    qv::test::TempDir dir;
    std::string path;
    File() {
      qv::test::FcsSpec s;
      s.params = {{"FSC-A"}, {"SSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD4"}, {"FL3-A", "CD8"}, {"Time"}};
      std::mt19937_64 rng(7);
      std::normal_distribution<double> d(20000, 6000);
      s.events.resize(1000000);
      for (std::size_t e = 0; e < s.events.size(); ++e) {
        auto& row = s.events[e];
        row.resize(6);
        for (double& v : row) v = d(rng);
        row[5] = static_cast<double>(e);
      }
      path = qv::test::write_fcs(dir / "million.fcs", s).string();
    }
  };
  static File f;
  return f.path;
}

}  // namespace qv::bench
