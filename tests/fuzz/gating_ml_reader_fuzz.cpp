// libFuzzer entry of the gating_ml_reader harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::gating_ml_reader(data, size);
  return 0;
}
