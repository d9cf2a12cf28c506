// libFuzzer entry of the json_boundary harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::json_boundary(data, size);
  return 0;
}
