// Files stored inside the program at build time (see tools/embed.cpp and
// qv_embed_files in CMakeLists.txt).
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

struct EmbeddedFile {
  const char* path;  // relative, '/'-separated
  const char* data;  // NUL-terminated after `size` bytes
  std::size_t size;
  std::string_view bytes() const { return {data, size}; }
};

}  // namespace qv
