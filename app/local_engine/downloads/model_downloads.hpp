// The built-in engine's model files: the models folder, downloads of
// catalogue models (partial ".downloading" file, progress events, stall
// limit, one cancel for all, SHA-256 check before the final name, or without
// a digest the size and GGUF checks), the
// listing of installed models and their deletion.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/local_engine/downloads/model_catalogue.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/json.hpp"

namespace qv {

// <data folder>/models, created with its parents on every call. Throws
// CommandError with the finished message.
std::filesystem::path models_dir();

struct InstalledModel {
  std::string id;
  std::string name;
  std::string path;
  std::uint64_t size_bytes = 0;
  std::string quantization;
};
Json to_json(const InstalledModel& m);

// GGUF file type to its quantisation text; none for other values.
std::optional<std::string> quantization_of_file_type(std::uint32_t file_type);

// ".gguf" files of the folder in listing order. Throws CommandError.
std::vector<InstalledModel> list_installed_models();

// Why a download ended without a file.
namespace download_error {
struct Cancelled {};
struct Stalled {
  std::uint64_t seconds = 0;
};
struct Network {
  std::string text;
};
struct Disk {
  std::string text;
};
struct Integrity {};  // the SHA-256 digest differs
struct Oversized {    // more bytes than the model's size or the announced length
  std::uint64_t limit = 0;
};
struct NotGguf {};  // without a digest: the whole file does not read as GGUF
struct Truncated {
  std::uint64_t received = 0, expected = 0;
};
struct Progress {
  std::string text;
};
}  // namespace download_error
using DownloadError = std::variant<download_error::Cancelled, download_error::Stalled, download_error::Network,
                                   download_error::Disk, download_error::Integrity, download_error::Oversized,
                                   download_error::NotGguf, download_error::Truncated, download_error::Progress>;
std::string download_error_message(const DownloadError& e, const std::filesystem::path& folder);

// The longest wait for the response head or a body piece:
// QUARIVENT_DOWNLOAD_STALL_SECONDS, 60 by default.
std::uint64_t download_stall_seconds();

// Every running download ends as cancelled; later ones are not affected.
void cancel_all_downloads();
std::uint64_t download_cancel_generation();

// The whole download of one catalogue model. Resolves once the file is in
// place; throws CommandError with the message sent as "error" (or
// "Download cancelled") otherwise. `channel` may be null.
void download_model(const std::string& model_id, const std::shared_ptr<Channel>& channel);

// Deletes an installed model that is not the local provider's selection,
// stopping an engine that has it loaded first.
void delete_model(const std::string& model_id);

}  // namespace qv
