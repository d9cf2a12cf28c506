// libFuzzer entry of the gguf_metadata harness (tests/fuzz/targets.hpp).
#include "tests/fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzz::gguf_metadata(data, size);
  return 0;
}
