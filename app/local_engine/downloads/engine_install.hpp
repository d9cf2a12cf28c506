// Installing, repairing and removing the built-in engine: the release archive
// is downloaded and checked against its pinned digest, its engine members
// are unpacked flat into a staging folder beside the engine folder, and the
// folders are swapped by renames only once the staging folder is complete,
// so every failure before the swap leaves the installed engine as it was.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/dispatch/dispatcher.hpp"

namespace qv {

// One progress item of an install or repair.
struct EngineInstallProgress {
  std::string stage;
  std::uint8_t percent = 0;
  std::string message;
};
Json to_json(const EngineInstallProgress& p);

// Runs `op` up to 8 times while it fails with EBUSY, pausing `first_pause`
// before the 2nd attempt, doubling up to 20 times `first_pause` (0.1 s and
// 2 s by default, QUARIVENT_ENGINE_BUSY_PAUSE_MS names another first pause).
// Gives the last error, or none.
std::error_code retry_while_busy(const std::function<std::error_code()>& op);
std::chrono::milliseconds busy_first_pause();

// The most an engine or runtime archive may be when its length is not
// announced (or announced larger): QUARIVENT_ENGINE_ARCHIVE_MAX_BYTES, 4 GiB
// by default, far above any engine build. A download that would pass it is
// stopped and its partial file removed.
std::uint64_t engine_archive_max_bytes();

// Each throws CommandError with the finished message; `progress` may be null.
void install_engine(const std::string& url, const std::string& variant_id, const std::shared_ptr<Channel>& progress);
void repair_engine_runtime(const std::shared_ptr<Channel>& progress);
void remove_engine();

// Moves the staging folder into place, parking and restoring the old engine.
std::optional<std::string> swap_engine_dirs(const std::filesystem::path& staging, const std::filesystem::path& engine);

namespace detail {
// Unpacks the engine members of a saved archive flat into `staging`.
std::optional<std::string> extract_engine_archive(const std::filesystem::path& archive, bool tar_gz,
                                                  const std::filesystem::path& staging);
}  // namespace detail

}  // namespace qv
