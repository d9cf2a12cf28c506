/*
 * Saves two optional language settings to ui-language.json in the app data directory and reads
 * them back. Both directions pass through normalize_language_state, so a value it does not accept
 * is neither written nor returned. Reading turns a failure into "nothing stored", while saving
 * reports it as a CommandError.
 */
#include "app/session/language_state.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/paths.hpp"

namespace qv {

namespace fs = std::filesystem;

namespace {

// Accepts up to 16 characters in dash-separated parts of 1 to 8 ASCII letters or digits. For
// "pt-BR" the first pass checks 0 to 2, the second 3 to 5, and finding no further dash ends it.
// "en-" fails because its last part is empty.
bool valid_tag(const std::string& p) {
  if (p.empty() || p.size() > 16) return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t dash = p.find('-', start);
    std::size_t end = dash == std::string::npos ? p.size() : dash;
    std::size_t len = end - start;
    if (len == 0 || len > 8) return false;
    for (std::size_t i = start; i < end; ++i) {
      unsigned char c = static_cast<unsigned char>(p[i]);
      bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (!ok) return false;
    }
    if (dash == std::string::npos) return true;
    start = dash + 1;
  }
}

}  // namespace

// Each field is judged alone, so a bad one is cleared without losing the other. The comparison is
// exact: "New" is dropped where "new" is kept.
LanguageState normalize_language_state(LanguageState s) {
  if (s.preference && *s.preference != "system" && !valid_tag(*s.preference)) s.preference.reset();
  if (s.upgrade && *s.upgrade != "kept-english" && *s.upgrade != "offered" && *s.upgrade != "new") {
    s.upgrade.reset();
  }
  return s;
}

std::string language_state_json(const LanguageState& s) {
  // Unset fields are left out, so an empty state is written as an empty object.
  Json j = Json::object();
  if (s.preference) j["preference"] = *s.preference;
  if (s.upgrade) j["upgrade"] = *s.upgrade;
  return dump_json(j);
}

LanguageState json::Reader<LanguageState>::read(const Json& v) {
  ObjectReader r(v, "struct LanguageState", {"preference", "upgrade"});
  LanguageState s;
  s.preference = r.opt<std::string>("preference");
  s.upgrade = r.opt<std::string>("upgrade");
  return s;
}

std::optional<LanguageState> read_language_state_file(const fs::path& data_dir) {
  std::ifstream in(data_dir / "ui-language.json", std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    LanguageState s = normalize_language_state(json::read<LanguageState>(parse_json(ss.str())));
    // A file with neither setting usable counts the same as no file.
    if (!s.preference && !s.upgrade) return std::nullopt;
    return s;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

namespace {

Json save_language_state(Args& a) {
  LanguageState state = a.req<LanguageState>("state");
  auto dir = app_data_dir();
  if (!dir) throw CommandError("Could not determine app data directory: no home directory");
  // A rejected value is not an error: the save goes on without it.
  state = normalize_language_state(std::move(state));
  std::error_code ec;
  fs::create_directories(*dir, ec);
  if (ec) throw CommandError("Could not create " + dir->string() + ": " + os_error_text(ec));
  if (auto err = write_file_atomic(*dir / "ui-language.json", language_state_json(state))) {
    throw CommandError("Could not write " + err->path.string() + ": " + os_error_text(err->error));
  }
  return nullptr;
}

const CommandRegistration reg{"save_language_state", Completion::AtOnce, save_language_state};

}  // namespace
}  // namespace qv
