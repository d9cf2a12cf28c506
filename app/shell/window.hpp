// The application window: GTK 3 with a WebKitGTK web view showing the page
// from the asset table on the application's own scheme.
#pragma once

#include <optional>
#include <string>

#include "app/shell/assets.hpp"
#include "app/shell/config.hpp"

namespace qv::shell {

// The page's own scheme ("quarivent://localhost/") and the command scheme.
inline constexpr const char* kPageScheme = "quarivent";
inline constexpr const char* kIpcScheme = "ipc";

struct WindowOptions {
  std::string init_script;
  std::optional<std::string> probe_dir;  // tests: report and quit once loaded
  // tests, with probe_dir: the file is dropped on the page, shown, pictured,
  // and the window is closed as by its close button.
  std::optional<std::string> probe_open;
  char** argv = nullptr;  // for restart
  bool test_mode = false;
};

// Runs until the window closes. Without a display, says how to use --serve
// and gives 1.
int run_window(const AssetTable& assets, const AppConfig& config, const WindowOptions& options);

}  // namespace qv::shell
