/*
 * Loads and saves the settings file and keeps plain secrets out of it. Loading reads the file or
 * falls back to defaults, drops an outdated model, then moves secrets found in the file into the
 * credential store or fetches the stored ones. Flags are recomputed after that, and the file is
 * rewritten only when plain secrets were removed from it. Writing is serialised by a process-wide
 * mutex. The order of the steps in the load matters, since each relies on what the one before left
 * in the settings.
 */
#include "app/providers/settings_file.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>

#include "app/providers/credential_store.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/paths.hpp"
#include "core/log_line.hpp"

namespace qv::ai {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLegacyBedrockModel = "anthropic.claude-3-5-sonnet-20241022-v2:0";

std::mutex& settings_file_mutex() {
  static std::mutex m;
  return m;
}

bool holds_value(const std::optional<SecretText>& s) { return s && !s->empty(); }

// Turns a trial read into yes or no. Only JsonError counts as a refusal; other exceptions pass
// through.
bool reads(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

// The value whose reading refused the settings text: a member read on its own
// (a provider's with the two required ones beside it), else the object that
// lacks a field.
const Json* refused_settings_value(const Json& v) {
  // Runs only after a full read has failed, and finds the culprit by reading the parts again. The
  // result must point into v itself, never into a trial copy, because the caller uses it to look
  // up a position in the document.
  if (!v.is_object()) return &v;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const Json& member = it.value();
    if (it.key() == "providers" && member.is_array()) {
      for (const Json& p : member) {
        if (reads([&] { (void)json::read<ProviderConfig>(p); })) continue;
        if (!p.is_object()) return &p;
        for (auto f = p.begin(); f != p.end(); ++f) {
          // The two required members are filled with valid values, so a failure can only come from
          // the member under test. If each one passes alone, a required field is missing and the
          // provider object itself is blamed.
          Json alone = Json{{"provider_type", "claude"}, {"enabled", true}};
          alone[f.key()] = f.value();
          if (!reads([&] { (void)json::read<ProviderConfig>(alone); })) return &f.value();
        }
        return &p;
      }
      continue;
    }
    if (!reads([&] { (void)read_ai_settings(Json{{it.key(), member}}); })) return &member;
  }
  return &v;
}

// The settings text read, every refusal with the line and column where the
// reader stood.
AiSettings read_settings_text(std::string_view text) {
  // Parsing stays outside the try: a syntax error leaves as the parser threw it, and only refusals
  // of well-formed JSON get a position added here.
  const LocatedJson doc = parse_json_located(text);
  try {
    return read_ai_settings(doc.value);
  } catch (const JsonError& e) {
    throw doc.error_at(refused_settings_value(doc.value), e);
  }
}

bool any_plain_secret(const AiSettings& s) {
  for (const auto& p : s.providers) {
    for (CredentialField f : kCredentialFields) {
      if (holds_value(p.secret(f))) return true;
    }
  }
  return false;
}

// Stores only the fields the file gave a value: an empty field in an old file
// says nothing about what the store holds, so it must not delete it.
std::optional<std::string> migrate_plain_secrets(const std::vector<ProviderConfig>& providers) {
  for (const auto& p : providers) {
    for (CredentialField f : kCredentialFields) {
      const auto& s = p.secret(f);
      if (!holds_value(s)) continue;
      // Stops at the first failure. Fields stored before it stay in the store, and since the
      // caller then leaves the file alone, the next load tries them all again.
      if (auto e = store_credential(p.provider_type, f, s->reveal())) return e;
    }
  }
  return std::nullopt;
}

// Fills the fields that hold nothing from the store; failures are warnings.
void restore_stored_secrets(AiSettings& s) {
  std::vector<std::string> failures;
  for (auto& p : s.providers) {
    for (CredentialField f : kCredentialFields) {
      // A secret already in the settings wins over the stored one. A stored value of only white
      // space is ignored, so the field stays empty.
      if (holds_value(p.secret(f))) continue;
      auto r = read_credential(p.provider_type, f);
      if (auto* text = std::get_if<std::string>(&r)) {
        failures.push_back(std::move(*text));
        continue;
      }
      auto& got = std::get<std::optional<SecretText>>(r);
      if (got && !got->blank()) p.secret(f) = std::move(*got);
    }
  }
  for (const auto& f : failures) log_line("WARNING: could not read a stored credential: " + f);
}

}  // namespace

fs::path ai_settings_path() {
  auto dir = app_data_dir();
  if (!dir) throw CommandError("Could not determine app data directory: no home folder is known");
  std::error_code ec;
  fs::create_directories(*dir, ec);
  if (ec) throw CommandError(os_error_text(ec));
  return *dir / "ai_settings.json";
}

// The text carries flags instead of secrets, so saving settings with live keys does not put them
// on disk.
void write_ai_settings_file(const AiSettings& s) {
  fs::path path = ai_settings_path();
  std::string text = settings_file_text(s);
  // One writer at a time, so two commands never interleave; the last wins.
  std::lock_guard<std::mutex> g(settings_file_mutex());
  if (auto err = write_file_atomic(path, text, AtomicWriteMode::OwnerOnly)) {
    throw CommandError("Failed to write settings: " + os_error_text(err->error));
  }
}

AiSettings load_ai_settings() {
  fs::path path = ai_settings_path();
  AiSettings s = default_ai_settings();
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    std::string text;
    try {
      text = read_regular_text_file(path.string());
    } catch (const FileReadError& e) {
      // A file that exists but can't be read fails the load, whereas one that can't be parsed only
      // gives a warning and defaults. In the second case nothing is rewritten, so the broken file
      // stays for the user to repair.
      throw CommandError(std::string("Failed to read AI settings: ") + e.what());
    }
    try {
      s = read_settings_text(text);
    } catch (const JsonError& e) {
      log_line(std::string("WARNING: Failed to parse ai_settings.json: ") + e.what() + ". Using defaults.");
      s = default_ai_settings();
    }
    // The text may hold plain keys from an older file, so its buffer is overwritten once it has
    // been read.
    cleanse_string(text);
  }

  for (auto& p : s.providers) {
    if (p.provider_type == ProviderType::Bedrock && p.model && *p.model == kLegacyBedrockModel) p.model.reset();
  }

  bool rewrite = false;
  if (any_plain_secret(s)) {
    // With session-only keys, secrets must not be kept between runs: those in the file are dropped
    // instead of moved to the store, and every provider ends up disabled.
    if (s.session_only_keys) {
      clear_settings_credentials(s);
      rewrite = true;
    } else if (auto err = migrate_plain_secrets(s.providers)) {
      log_line("WARNING: could not move AI credentials into " + credential_store_name() + ": " + *err +
               " Leaving ai_settings.json as it is so the keys are not lost.");
    } else {
      log_line("Migrated AI credentials out of ai_settings.json into " + credential_store_name() + ".");
      rewrite = true;
      // Fields the file left empty may still have a value in the store, so they are filled after
      // the move.
      restore_stored_secrets(s);
    }
  } else if (!s.session_only_keys) {
    restore_stored_secrets(s);
  }

  // Has to follow every change to the secrets and precede the write, which saves these flags.
  for (auto& p : s.providers) p.recompute_flags();
  if (rewrite) write_ai_settings_file(s);
  // Comes after the write, so on migration a model chosen for a keyless Claude or OpenAI provider
  // stays in the file and is dropped only in memory.
  apply_keyless_model_rule(s);
  return s;
}

}  // namespace qv::ai
