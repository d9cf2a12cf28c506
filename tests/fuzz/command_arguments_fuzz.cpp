// libFuzzer entry of the command_arguments harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::command_arguments(data, size);
  return 0;
}
