// The page's UI-language choice kept across restarts in "ui-language.json" in
// the data folder: the record, its reader and normaliser, and the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/json.hpp"

namespace qv {

struct LanguageState {
  std::optional<std::string> preference;  // "system" or a language tag
  std::optional<std::string> upgrade;     // "new", "kept-english", "offered"
  bool operator==(const LanguageState&) const = default;
};

// Drops a field whose value is not allowed; never fails.
LanguageState normalize_language_state(LanguageState s);

// Compact JSON, `preference` first, absent fields left out.
std::string language_state_json(const LanguageState& s);

// Reads the stored state at start: a missing, unreadable or malformed file,
// or a state with neither field after normalising, gives nothing.
std::optional<LanguageState> read_language_state_file(const std::filesystem::path& data_dir);

namespace json {
template <>
struct Reader<LanguageState> {
  static LanguageState read(const Json& v);
};
}  // namespace json

}  // namespace qv
