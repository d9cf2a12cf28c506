// `ai_settings.json` in the data folder: where it is, how it is written (whole,
// through a temporary file and a rename, owner-only, one writer at a time),
// and the load that migrates plain secrets of older files into the credential
// store and restores stored ones.
#pragma once

#include <filesystem>

#include "app/providers/settings.hpp"

namespace qv::ai {

// Creates the data folder; fails with "Could not determine app data directory: {}".
std::filesystem::path ai_settings_path();

// Fails with "Failed to write settings: {}".
void write_ai_settings_file(const AiSettings& s);

// Reads the file (defaults when it is missing or unparseable), migrates or
// restores secrets, writes the file back when it held plain secrets, and
// returns the settings as they should become the state.
AiSettings load_ai_settings();

}  // namespace qv::ai
