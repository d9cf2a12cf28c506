/*
 * Turns one absolute folder path into a JSON listing. The path is normalised and checked before
 * any entry is read, and a failed check ends in an exception. The entries are then collected,
 * sorted and written out with the folder's own path and its parent.
 */
#include "app/shell/directory_listing.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace qv::shell {

namespace fs = std::filesystem;

Json list_directory(const std::string& path) {
  if (path.empty()) throw std::runtime_error("No folder given to list");
  const fs::path p(path);
  if (!p.is_absolute()) throw std::runtime_error("Folder path must be absolute: " + path);
  const fs::path dir = p.lexically_normal();
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  if (ec || !fs::exists(st)) throw std::runtime_error("Folder not found: " + dir.string());
  if (!fs::is_directory(st)) throw std::runtime_error("Not a folder: " + dir.string());

  struct Entry {
    std::string name;
    bool folder;
  };
  std::vector<Entry> entries;
  fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
  if (ec) throw std::runtime_error("Folder cannot be read: " + dir.string() + " (" + ec.message() + ")");
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) throw std::runtime_error("Folder cannot be read: " + dir.string() + " (" + ec.message() + ")");
    // A separate error code lets one entry that cannot be examined be skipped without ending the
    // listing.
    std::error_code kind_ec;
    // Follows links: a link to a folder opens as one.
    const fs::file_status s = it->status(kind_ec);
    if (kind_ec || !fs::exists(s)) continue;
    entries.push_back({it->path().filename().string(), fs::is_directory(s)});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    // Names compare byte by byte, so "Z" comes before "a".
    return a.name < b.name;
  });

  Json list = Json::array();
  for (const auto& e : entries) list.push_back(Json{{"name", e.name}, {"type", e.folder ? "folder" : "file"}});
  std::string shown = dir.string();
  // Normalising keeps a trailing slash, and the parent_path of "/a/b/" is "/a/b" itself; without
  // the slash it is "/a". The length test keeps the root as "/".
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  const fs::path parent = fs::path(shown).parent_path();
  Json out = Json::object();
  out["path"] = shown;
  out["parent"] = shown == "/" ? Json(nullptr) : Json(parent.string());
  out["entries"] = std::move(list);
  return out;
}

}  // namespace qv::shell
