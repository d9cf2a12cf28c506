/*
 * Reads and writes the consent record in the flywheel folder, counts and deletes the queue file
 * beside it, and builds the JSON replies. A fault while reading falls back to a default
 * ConsentState or a count of 0, so a damaged record turns capture off rather than on. Failures to
 * create, write or delete are thrown as CommandError instead. No state is held in memory: each
 * status call reads both files again.
 */
#include "app/copilot/flywheel_consent.hpp"

#include <cstdio>
#include <ctime>
#include <system_error>

#include "app/dispatch/dispatcher.hpp"
#include "app/export/export_files.hpp"
#include "app/session/paths.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {
namespace fs = std::filesystem;

// Equality, not "at least": if CONSENT_TERMS_VERSION became 2, a stored grant with version 1 would
// stop enabling capture until the analyst agreed again.
bool capture_enabled(const ConsentState& s) {
  return s.kind == ConsentState::Kind::Granted && s.terms_version == CONSENT_TERMS_VERSION;
}

Json blocked_reason(const ConsentState& s) {
  switch (s.kind) {
    case ConsentState::Kind::NotAsked: return "Contributing corrections has not been enabled.";
    case ConsentState::Kind::Declined: return "Contributing corrections is turned off.";
    case ConsentState::Kind::Granted:
      if (s.terms_version == CONSENT_TERMS_VERSION) return nullptr;
      return "What gets shared has changed since you agreed; please review it again.";
  }
  return nullptr;
}

std::string consent_time_text(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  auto ns = duration_cast<nanoseconds>(t.time_since_epoch()).count();
  long long secs = ns / 1'000'000'000;
  long long frac = ns % 1'000'000'000;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder. Borrowing
  // one second fixes it: -1.5 s gives secs -1 and frac -500000000, which become -2 and 500000000,
  // printed as 23:59:58.500.
  if (frac < 0) {
    frac += 1'000'000'000;
    --secs;
  }
  std::time_t tt = static_cast<std::time_t>(secs);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  std::string out = buf;
  if (frac != 0) {
    // Picks the shortest of the three widths that loses nothing: 120000000 ns prints ".120", while
    // 1500 ns is not a whole number of microseconds and prints ".000001500".
    if (frac % 1'000'000 == 0)
      std::snprintf(buf, sizeof buf, ".%03lld", frac / 1'000'000);
    else if (frac % 1'000 == 0)
      std::snprintf(buf, sizeof buf, ".%06lld", frac / 1'000);
    else
      std::snprintf(buf, sizeof buf, ".%09lld", frac);
    out += buf;
  }
  return out + "+00:00";
}

namespace {

const char* state_text(ConsentState::Kind k) {
  switch (k) {
    case ConsentState::Kind::NotAsked: return "not_asked";
    case ConsentState::Kind::Declined: return "declined";
    case ConsentState::Kind::Granted: return "granted";
  }
  return "not_asked";
}

}  // namespace

std::string consent_file_text(const ConsentState& s) {
  // The text is put together by hand to fix the member order and layout; dump() still supplies the
  // quotes and escapes for the strings.
  std::string out = "{\n  \"state\": " + Json(state_text(s.kind)).dump();
  if (s.kind != ConsentState::Kind::NotAsked) out += ",\n  \"at\": " + Json(s.at).dump();
  if (s.kind == ConsentState::Kind::Granted) out += ",\n  \"terms_version\": " + std::to_string(s.terms_version);
  return out + "\n}";
}

ConsentState read_consent_text(std::string_view text) {
  if (!valid_utf8(text)) return {};
  Json v;
  try {
    v = parse_json(text);  // refuses repeated keys and trailing text
  } catch (const std::exception&) {
    return {};
  }
  if (!v.is_object()) return {};
  auto state = v.find("state");
  if (state == v.end() || !state->is_string()) return {};
  const auto& name = state->get_ref<const std::string&>();
  ConsentState s;
  if (name == "not_asked") return s;
  if (name != "declined" && name != "granted") return {};
  auto at = v.find("at");
  if (at == v.end() || !at->is_string()) return {};
  s.at = at->get<std::string>();
  // A declined record is complete at this point, and a terms_version found in one is ignored.
  if (name == "declined") {
    s.kind = ConsentState::Kind::Declined;
    return s;
  }
  auto version = v.find("terms_version");
  if (version == v.end()) return {};
  if (version->is_number_unsigned()) {
    auto n = version->get<std::uint64_t>();
    // The range check must precede the narrowing cast: 4294967297 would otherwise be cut to 1 and
    // pass as agreement to terms version 1.
    if (n > 0xFFFFFFFFull) return {};
    s.terms_version = static_cast<std::uint32_t>(n);
  } else if (version->is_number_integer()) {
    auto n = version->get<std::int64_t>();
    if (n < 0 || n > 0xFFFFFFFFll) return {};
    s.terms_version = static_cast<std::uint32_t>(n);
  } else {
    return {};
  }
  s.kind = ConsentState::Kind::Granted;
  return s;
}

ConsentState read_consent_file(const fs::path& dir) {
  try {
    return read_consent_text(read_regular_text_file((dir / kConsentFileName).string()));
  } catch (const std::exception&) {
    return {};
  }
}

Json consent_json(const ConsentState& s) {
  Json out = Json::object();
  if (s.kind != ConsentState::Kind::NotAsked) out["at"] = s.at;
  out["state"] = state_text(s.kind);
  if (s.kind == ConsentState::Kind::Granted) out["terms_version"] = s.terms_version;
  return out;
}

fs::path flywheel_dir() {
  try {
    return resolve_app_data_folder() / "flywheel";
  } catch (const std::exception& e) {
    throw CommandError(std::string("Could not determine app data directory: ") + e.what());
  }
}

std::uint64_t count_pending_corrections(const fs::path& dir) {
  std::string text;
  try {
    text = read_regular_text_file((dir / kPendingCorrectionsFileName).string());
  } catch (const std::exception&) {
    return 0;
  }
  if (!valid_utf8(text)) return 0;
  std::uint64_t count = 0;
  std::size_t start = 0;
  // The "<=" lets the loop see the piece after the last line feed, so a final line without a break
  // is counted. "a\n\nb" gives "a", "" and "b", hence 2; the empty piece after a closing line feed
  // adds nothing.
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // A carriage return before the line feed is part of the break, and white
    // space to the trim anyway.
    if (!trim_unicode(std::string_view(text).substr(start, end - start)).empty()) ++count;
    start = end + 1;
  }
  return count;
}

Json flywheel_status(const fs::path& dir) {
  // Read once, so that blocked_reason, capture_enabled and consent in one reply describe the same
  // record.
  ConsentState s = read_consent_file(dir);
  Json out = Json::object();
  out["blocked_reason"] = blocked_reason(s);
  out["capture_enabled"] = capture_enabled(s);
  out["consent"] = consent_json(s);
  out["max_cells_per_correction"] = MAX_CELLS_PER_CORRECTION;
  out["pending_corrections"] = count_pending_corrections(dir);
  out["terms_version"] = CONSENT_TERMS_VERSION;
  out["transmits"] = false;
  return out;
}

Json set_flywheel_consent(const fs::path& dir, bool granted, std::chrono::system_clock::time_point now) {
  ConsentState s;
  s.kind = granted ? ConsentState::Kind::Granted : ConsentState::Kind::Declined;
  s.at = consent_time_text(now);
  if (granted) s.terms_version = CONSENT_TERMS_VERSION;
  std::error_code ec;
  // An existing folder is not an error here; ec is set only when the folder cannot be made.
  fs::create_directories(dir, ec);
  if (ec) throw CommandError(os_error_text(ec));
  // The reply is built only after this write succeeds, so a failed write is never reported as a
  // changed consent.
  if (auto err = write_file_atomic(dir / kConsentFileName, consent_file_text(s)))
    throw CommandError(os_error_text(err->error));
  Json out = Json::object();
  out["capture_enabled"] = capture_enabled(s);
  out["consent"] = consent_json(s);
  return out;
}

std::uint64_t purge_pending_corrections(const fs::path& dir) {
  // Counted before the removal, since the lines are gone afterwards. A missing file is no error:
  // fs::remove returns false and the result is 0.
  std::uint64_t n = count_pending_corrections(dir);
  std::error_code ec;
  bool removed = fs::remove(dir / kPendingCorrectionsFileName, ec);
  if (ec) throw CommandError(os_error_text(ec));
  return removed ? n : 0;
}

}  // namespace qv::ai
