#include "app/shell/window.hpp"
#include <cstdio>
namespace qv::shell {
int run_window(const AssetTable&, const AppConfig&, const WindowOptions&) {
  std::fprintf(stderr, "not yet\n");
  return 1;
}
}  // namespace qv::shell
