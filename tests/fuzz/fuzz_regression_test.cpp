// Every input the fuzzers once failed on (tests/data/fuzz/<harness>/) and the
// hand-made seeds (tests/fuzz/seeds/<harness>/) run through the harnesses in
// the normal suite: a fixed fault stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/targets.hpp"
#include "tests/support/test_env.hpp"

namespace qv::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegression, StoredInputsPassEveryHarness) {
  for (const auto& t : kTargets) {
    for (const fs::path& root : {fs::path(QV_TEST_DATA_DIR) / "fuzz", fs::path(QV_FUZZ_SEED_DIR)}) {
      const fs::path dir = root / std::string(t.name);
      if (!fs::is_directory(dir)) continue;
      for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(e.path().string());
        const std::string bytes = test::read_file(e.path());
        t.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      }
    }
  }
}

}  // namespace
}  // namespace qv::fuzz
