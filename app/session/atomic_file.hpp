// Replacing a file without ever damaging it: the new content goes to a
// temporary file of its own beside the target, is flushed to disk and renamed
// over the target; leftovers of writers that died are swept away later.
//
// Temporary files are named ".{target name}.qvtmp-{12 letters or digits}",
// created exclusively (never through a link, never sharing one with another
// writer) and readable by the owner only until the rename. A replaced file
// keeps its mode, and its owner and group where the system allows; a new file
// gets the ordinary mode (0666 less the umask).
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace qv {

// The mode of the finished file. Default: the replaced file's, else 0666 less
// the umask. OwnerOnly: 0600, also over a wider file (secrets).
enum class AtomicWriteMode { Default, OwnerOnly };

// True for names of the temporary-file pattern above.
bool is_temp_file_name(std::string_view name);

// A file written piece by piece into a temporary file and renamed over the
// target by commit(). Dropped without commit, or after any failed step, the
// temporary file is removed and an existing target is left as it was.
class AtomicOutputFile {
 public:
  AtomicOutputFile() = default;
  ~AtomicOutputFile();
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  // Sweeps stale temporary files in the target's folder, then creates this
  // writer's temporary file there.
  std::error_code open(const std::filesystem::path& target, AtomicWriteMode mode = AtomicWriteMode::Default);
  std::error_code write(std::string_view bytes);
  // Flushes the file, gives it the replaced file's mode and owner (or the
  // new-file mode), renames it over the target, flushes it and the folder
  // and closes it.
  std::error_code commit();

  // The file the last failure concerns: the temporary file for creating,
  // writing, flushing it and setting its mode (the old file is then
  // untouched), the target for the rename (likewise), the folder for any step
  // after the rename (the new content is then in place but its survival of a
  // crash is not assured).
  const std::filesystem::path& failed_path() const { return failed_; }
  // True when the last failure came after the temporary file was complete:
  // the rename or a step after it.
  bool failed_replacing() const { return failed_replacing_; }
  // The temporary file while one is open.
  const std::filesystem::path& temp_path() const { return tmp_; }

 private:
  std::error_code fail(std::error_code ec, const std::filesystem::path& what);
  void discard();

  int dir_fd_ = -1;
  int fd_ = -1;
  std::filesystem::path target_, tmp_, failed_;
  bool failed_replacing_ = false;
  AtomicWriteMode mode_ = AtomicWriteMode::Default;
  std::string name_, tmp_name_;
};

inline constexpr std::chrono::seconds kStaleTempFileAge{86400};
// A leftover nobody holds open is its dead writer's after this long; a live
// writer holds a lock on its temporary file from the moment it creates it.
inline constexpr std::chrono::seconds kOrphanTempFileAge{60};

// Removes this user's temporary files of the pattern in `dir`: regular files
// only (a link of that name is left alone and never followed), other users'
// files never. One is removed when no writer holds it and it has not changed
// for kOrphanTempFileAge, or when its lock cannot be tested and it is
// kStaleTempFileAge old. Gives the number removed; never fails.
std::size_t sweep_stale_temp_files(const std::filesystem::path& dir, std::chrono::system_clock::time_point now);

// Test seam: the steps of a write, each of which can be made to fail.
enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };
// While a hook is set, each step asks it first; a non-zero errno fails the
// step with that error as if the system had given it.
using WriteFaultHook = std::function<int(WriteStep)>;
void set_write_fault_hook(WriteFaultHook hook);

}  // namespace qv
