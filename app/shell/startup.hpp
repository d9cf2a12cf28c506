// The facts the page must know before its first script runs, and the
// initialisation script that hands them over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/session/language_state.hpp"

namespace qv::shell {

struct StartupFacts {
  bool prior_install = false;
  std::optional<LanguageState> language;
};

// State files that only an earlier installation leaves in the data folder,
// tested in this order.
inline constexpr const char* kPriorInstallFiles[] = {"ai_settings.json", "consent.json", "unsaved-analysis.autosave"};

bool detect_prior_install(const std::filesystem::path& data_dir);

// Without a data folder: no earlier installation, no language state.
StartupFacts gather_startup_facts(const std::optional<std::filesystem::path>& data_dir);

// Two lines: "window.__QUARIVENT_PRIOR_INSTALL__ = true|false;" and
// "window.__QUARIVENT_LANGUAGE_STATE__ = {json}|null;", no final line feed.
std::string init_script(const StartupFacts& facts);

}  // namespace qv::shell
