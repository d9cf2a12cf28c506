// What the application reads for each channel of a file (the identities the
// PX-9 run builds its panel from), and the JSON record of that reading:
//   {"command": "...", "files": {KEY: [{"channel": PnN, "token": T|null,
//                                       "kind": "marker"|...}, ...]}}
// with one entry per parameter in parameter order. KEY is the file's path
// relative to the data folder. tools/px9/evaluate.py reads the record so its
// real-file figures see the same identities as the application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fcs/fcs_file.hpp"
#include "core/json.hpp"

namespace qv::px9eval {

struct ChannelIdentity {
  std::string channel;               // $PnN
  std::optional<std::string> token;  // absent when the matcher resolves nothing
  std::string kind;                  // lower-case identity kind: "marker", "scatter", "unresolved", ...
  bool operator==(const ChannelIdentity&) const = default;
};

// The reading of the stored marker vocabulary; throws std::runtime_error
// when the vocabulary does not load.
std::vector<ChannelIdentity> channel_identities(const FcsFile& file);

// `file` relative to `data_dir` in '/' form; throws std::runtime_error when
// the file is not inside the folder.
std::string data_relative_key(const std::filesystem::path& file, const std::filesystem::path& data_dir);

struct FileIdentities {
  std::string key;
  std::vector<ChannelIdentity> channels;
};

Json channel_identities_json(std::string_view command, const std::vector<FileIdentities>& files);

// The same document as text, one channel a line so that a change reads as a
// short diff.
std::string channel_identities_text(std::string_view command, const std::vector<FileIdentities>& files);

struct ChannelIdentityRecord {
  std::string command;
  std::vector<FileIdentities> files;
};

// Throws qv::JsonError on a malformed document.
ChannelIdentityRecord parse_channel_identities(std::string_view text);

}  // namespace qv::px9eval
