/*
 * Looks up download overrides in an optional JSON file named by an environment variable. Each
 * lookup reads the file again, so edits take effect at the next call and a bad file is warned
 * about each time.
 */
#include "app/local_engine/downloads/asset_pins.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/json.hpp"
#include "core/log_line.hpp"

namespace qv {

namespace {

// An unset or empty variable is the normal case and gives no warning.
std::optional<Json> pin_file() {
  const char* path = std::getenv("QUARIVENT_ASSET_PINS");
  if (!path || !*path) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log_line(std::string("WARNING: the asset pin file ") + path + " cannot be read");
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  try {
    Json j = parse_json(ss.str());
    // Valid JSON of another kind, such as [], falls through to the same warning as a parse error.
    if (j.is_object()) return j;
  } catch (const std::exception&) {
  }
  log_line(std::string("WARNING: the asset pin file ") + path + " is not a JSON object");
  return std::nullopt;
}

std::optional<std::string> text_at(const Json& j, std::string_view key) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(std::string(key));
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::optional<std::string> pinned_engine_digest(std::string_view asset_name) {
  auto f = pin_file();
  if (!f) return std::nullopt;
  auto e = f->find("engine");
  if (e == f->end()) return std::nullopt;
  return text_at(*e, asset_name);
}

// The fields are independent: an entry with only "sha256" leaves the other two empty.
ModelPin pinned_model(std::string_view model_id) {
  ModelPin pin;
  auto f = pin_file();
  if (!f) return pin;
  auto m = f->find("models");
  if (m == f->end() || !m->is_object()) return pin;
  auto entry = m->find(std::string(model_id));
  if (entry == m->end()) return pin;
  pin.download_url = text_at(*entry, "download_url");
  pin.sha256 = text_at(*entry, "sha256");
  // A negative, fractional or quoted size is ignored.
  if (auto size = entry->find("size_bytes"); size != entry->end() && size->is_number_unsigned()) {
    pin.size_bytes = size->get<std::uint64_t>();
  }
  return pin;
}

// Upper-case digits are refused because digests are compared as text with lower-case output.
bool is_sha256_hex(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace qv
