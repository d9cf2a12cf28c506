// The analyst's consent to contributing gate corrections and the local queue
// of corrections: the consent record and its file form, the status the
// commands report, and the queue's count. Nothing here sends anything.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace qv::ai {

inline constexpr std::uint32_t CONSENT_TERMS_VERSION = 1;
inline constexpr std::uint32_t MAX_CELLS_PER_CORRECTION = 20000;
inline constexpr const char* kConsentFileName = "consent.json";
inline constexpr const char* kPendingCorrectionsFileName = "pending_corrections.jsonl";

struct ConsentState {
  enum class Kind { NotAsked, Declined, Granted };
  Kind kind = Kind::NotAsked;
  std::string at;                   // Declined, Granted
  std::uint32_t terms_version = 0;  // Granted
};

// Capture is on only for an agreement to the current terms.
bool capture_enabled(const ConsentState& s);
// The status's "blocked_reason": null when capture is enabled.
Json blocked_reason(const ConsentState& s);

// UTC in RFC 3339 with "+00:00"; a fraction of 3, 6 or 9 digits only when the
// sub-second part is not zero.
std::string consent_time_text(std::chrono::system_clock::time_point t);

// The file's text: two-space pretty form, members "state", "at",
// "terms_version" (those of the variant), no final line break.
std::string consent_file_text(const ConsentState& s);
// The file's reading rules; any fault reads as NotAsked.
ConsentState read_consent_text(std::string_view text);
// "consent.json" of the folder; missing or unreadable reads as NotAsked.
ConsentState read_consent_file(const std::filesystem::path& dir);
// The state for replies: members in alphabetical order.
Json consent_json(const ConsentState& s);

// The application data folder joined with "flywheel"; neither checked nor
// created. Fails with "Could not determine app data directory: {}".
std::filesystem::path flywheel_dir();
// The non-blank lines of the queue file (Unicode white space trimmed); 0 when
// it is missing, unreadable or not UTF-8.
std::uint64_t count_pending_corrections(const std::filesystem::path& dir);

// The three commands' bodies.
Json flywheel_status(const std::filesystem::path& dir);
Json set_flywheel_consent(const std::filesystem::path& dir, bool granted, std::chrono::system_clock::time_point now);
std::uint64_t purge_pending_corrections(const std::filesystem::path& dir);

}  // namespace qv::ai
