// libFuzzer entry of the px9_manifest harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::px9_manifest(data, size);
  return 0;
}
