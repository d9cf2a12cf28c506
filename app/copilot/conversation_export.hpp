// Conversation exports: the checks on the target path and the entries the
// page sends, the replacement of the assistant's own secrets in them, and the
// ZIP archive itself (deflate entries of a fixed date and mode, nothing else in
// the archive), written beside the target and renamed over it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/providers/secret_text.hpp"
#include "core/json.hpp"

namespace qv::ai {

// One file of the archive: its path inside the archive and its text.
struct ZipEntry {
  std::string name;
  std::string contents;
};

inline constexpr std::size_t kMaxExportEntries = 256;
inline constexpr std::size_t kMaxExportContentBytes = std::size_t{64} * 1024 * 1024;
inline constexpr std::size_t kMaxExportNameBytes = 128;
// Shorter secrets are left alone: they would match ordinary words.
inline constexpr std::size_t kMinReplacedSecretBytes = 8;
inline constexpr std::string_view kRedactedKey = "<redacted-key>";

// The first problem of the path and the entries, in the order the command
// checks them, as the message it fails with; nothing when all pass.
std::optional<std::string> conversation_export_problem(const std::string& path, const std::vector<ZipEntry>& entries);

// Every occurrence of each secret of 8 bytes or more, as written and as it
// reads inside a JSON string, becomes "<redacted-key>" (longer secrets first).
// Gives the number of replacements.
std::size_t replace_secrets(std::vector<ZipEntry>& entries, const std::vector<SecretText>& secrets);

// Every secret the AI settings hold at this moment (API keys, AWS ids, secret
// keys, session tokens of every provider). A poisoned settings lock throws
// CommandError("poisoned lock: another task failed inside").
std::vector<SecretText> held_secrets();

// The archive's bytes: one deflated entry per entry in the given order, named
// as sent, dated 1980-01-01 00:00:00, mode 0644, without extra fields,
// comments, data descriptors or directory entries. Throws CommandError
// ("Could not write {name}: {error}", "Could not finish the archive: {error}").
std::string build_conversation_zip(const std::vector<ZipEntry>& entries);

// The whole command: checks, secrets replaced, archive built and written
// through a temporary file renamed over the target. Throws CommandError.
void write_conversation_zip(const std::string& path, std::vector<ZipEntry> entries);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::ZipEntry> {
  static ai::ZipEntry read(const Json& v);
};
}  // namespace qv::json
