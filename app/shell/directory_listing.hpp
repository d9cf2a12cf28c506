// A folder's contents for the bridge's in-page file chooser: names and
// types only (no sizes, dates or contents), folders first.
#pragma once

#include <string>

#include "core/json.hpp"

namespace qv::shell {

// {"path": the folder, absolute and normalised, "parent": its parent or null
// at the root, "entries": [{"name", "type": "folder" | "file"}, ...]}.
// Folders come first, then files, each in name order; a link counts as what
// it points to, and a broken one is left out. Throws std::runtime_error with a
// message naming the folder when the path is relative, missing, not a folder
// or unreadable.
Json list_directory(const std::string& path);

}  // namespace qv::shell
