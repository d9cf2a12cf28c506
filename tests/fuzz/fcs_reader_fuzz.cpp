// libFuzzer entry of the fcs_reader harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::fcs_reader(data, size);
  return 0;
}
