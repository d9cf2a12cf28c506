/*
 * Reads the identity of each channel of an FCS file and turns lists of them into a JSON record and
 * back. Identities come from matching the file's panel against the marker vocabulary, and files
 * are keyed by their path relative to the data folder. The writer builds the JSON value first and
 * then lays out its text by hand; the parser accepts that text and checks the shape of every
 * level.
 */
#include "tools/px9_eval/channel_identities.hpp"

#include <stdexcept>

#include "core/ascii.hpp"
#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"

namespace qv::px9eval {

std::vector<ChannelIdentity> channel_identities(const FcsFile& file) {
  const VocabularyLoad& vl = marker_vocabulary();
  if (!vl.ok()) throw std::runtime_error(vl.error);
  std::vector<ChannelIdentity> out;
  // The channels belong to the temporary list this loop walks, so their strings can be moved out.
  for (PanelChannel& ch : build_panel_channels(file, *vl.vocabulary)) {
    std::string kind(marker_category_name(ch.kind));
    for (char& c : kind) c = ascii_lower(c);
    out.push_back(ChannelIdentity{std::move(ch.name), std::move(ch.token), std::move(kind)});
  }
  return out;
}

std::string data_relative_key(const std::filesystem::path& file, const std::filesystem::path& data_dir) {
  const std::filesystem::path f = std::filesystem::weakly_canonical(file);
  const std::filesystem::path d = std::filesystem::weakly_canonical(data_dir);
  // Works on the resolved paths, component by component: for data "/d/data", the file
  // "/d/data2/x.fcs" gives "../data2/x.fcs" and is refused by its first component. The folder
  // itself gives ".".
  const std::filesystem::path rel = f.lexically_relative(d);
  if (rel.empty() || rel == "." || *rel.begin() == "..")
    throw std::runtime_error(file.string() + " is not inside the data folder " + data_dir.string());
  return rel.generic_string();
}

Json channel_identities_json(std::string_view command, const std::vector<FileIdentities>& files) {
  Json j = Json::object();
  j["command"] = std::string(command);
  Json by_file = Json::object();
  for (const FileIdentities& f : files) {
    Json channels = Json::array();
    for (const ChannelIdentity& c : f.channels) {
      Json o = Json::object();
      o["channel"] = c.channel;
      // An unresolved channel is written as an explicit null, since the parser requires the key to
      // be present.
      o["token"] = c.token ? Json(*c.token) : Json(nullptr);
      o["kind"] = c.kind;
      channels.push_back(std::move(o));
    }
    by_file[f.key] = std::move(channels);
  }
  j["files"] = std::move(by_file);
  return j;
}

std::string channel_identities_text(std::string_view command, const std::vector<FileIdentities>& files) {
  const Json j = channel_identities_json(command, files);
  std::string out = "{\n \"command\": " + dump_json(j["command"]) + ",\n \"files\": {";
  bool first_file = true;
  for (const auto& [key, channels] : j["files"].items()) {
    out += (first_file ? "\n  " : ",\n  ") + dump_json(Json(key)) + ": [";
    first_file = false;
    // Puts each channel object on a line of its own, so a changed identity shows as one changed
    // line.
    for (std::size_t i = 0; i < channels.size(); ++i) out += (i ? ",\n   " : "\n   ") + dump_json(channels[i]);
    out += channels.empty() ? "]" : "\n  ]";
  }
  // Without files the braces close at once, giving "files": {}, which still parses as an empty
  // record.
  out += first_file ? "}\n}\n" : "\n }\n}\n";
  return out;
}

ChannelIdentityRecord parse_channel_identities(std::string_view text) {
  const Json j = parse_json(text);
  const json::ObjectReader record(j, "struct ChannelIdentityRecord");
  ChannelIdentityRecord out;
  out.command = record.req<std::string>("command");
  const Json* files = record.find("files");
  if (!files) json::missing_field("files");
  if (!files->is_object()) json::invalid_type(*files, "a map");
  for (const auto& [key, channels] : files->items()) {
    FileIdentities f{key, {}};
    if (!channels.is_array()) json::invalid_type(channels, "a sequence");
    for (const Json& c : channels) {
      const json::ObjectReader r(c, "struct ChannelIdentity");
      f.channels.push_back(ChannelIdentity{r.req<std::string>("channel"), r.req<std::optional<std::string>>("token"),
                                           r.req<std::string>("kind")});
    }
    out.files.push_back(std::move(f));
  }
  return out;
}

}  // namespace qv::px9eval
