/*
 * Reads two facts from the data folder and writes them as script text for the page; one marker
 * file is enough to count as an earlier installation.
 */
#include "app/shell/startup.hpp"

#include <system_error>

namespace qv::shell {

namespace fs = std::filesystem;

bool detect_prior_install(const fs::path& data_dir) {
  for (const char* name : kPriorInstallFiles) {
    std::error_code ec;
    // This overload reports failure as false, so an unreadable entry counts as absent and the next
    // name is tried.
    if (fs::exists(data_dir / name, ec)) return true;  // follows links
  }
  return false;
}

StartupFacts gather_startup_facts(const std::optional<fs::path>& data_dir) {
  StartupFacts f;
  if (!data_dir) return f;
  f.prior_install = detect_prior_install(*data_dir);
  f.language = read_language_state_file(*data_dir);
  return f;
}

std::string init_script(const StartupFacts& facts) {
  std::string s = "window.__QUARIVENT_PRIOR_INSTALL__ = ";
  s += facts.prior_install ? "true" : "false";
  s += ";\nwindow.__QUARIVENT_LANGUAGE_STATE__ = ";
  s += facts.language ? language_state_json(*facts.language) : "null";
  s += ";";
  return s;
}

}  // namespace qv::shell
