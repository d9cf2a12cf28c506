/*
 * Installs, repairs and removes the local llama-server engine. Each operation takes the install
 * lock and stops the running engine first. An install downloads the archive into a staging folder
 * while hashing it, unpacks it, adds a variant marker, checks the result and only then exchanges
 * folders by renaming; a repair stages just the CUDA runtime files and moves them in one by one.
 * Most helpers return an optional error text, where an empty optional means success, and the
 * public operations throw that text as CommandError once staging has been cleaned up.
 */
#include "app/local_engine/downloads/engine_install.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "app/local_engine/downloads/asset_pins.hpp"
#include "app/local_engine/engine_folder.hpp"
#include "app/local_engine/downloads/model_downloads.hpp"
#include "app/local_engine/local_engine.hpp"
#include "app/net/http_client.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBusyText = "The inference engine is being installed or removed. Try again when that finishes.";
// fetch_runtime unpacks only these names, compared with exact case, and install_runtime_files
// moves the same list into the engine folder.
constexpr std::array<const char*, 3> kRuntimeFiles{"cudart64_12.dll", "cublas64_12.dll", "cublasLt64_12.dll"};
// The digest is looked up under this name, so it has to equal a name in engine_assets(); otherwise
// fetch_runtime finds no digest and refuses.
constexpr const char* kRuntimeAsset = "cudart-llama-bin-win-cuda-12.4-x64.zip";

// The install lock, released on every way out.
struct InstallLock {
  // A second operation fails at once instead of waiting. When the constructor throws, the
  // destructor does not run, so the lock stays with the operation that holds it.
  InstallLock() {
    bool expected = false;
    if (!engine_install_lock().compare_exchange_strong(expected, true)) throw CommandError(kBusyText);
  }
  ~InstallLock() { engine_install_lock().store(false); }
  InstallLock(const InstallLock&) = delete;
  InstallLock& operator=(const InstallLock&) = delete;
};

std::string path_text(const fs::path& p) { return fcs_text::lossy_utf8(p.native()); }

void report_install_progress(const std::shared_ptr<Channel>& ch, const char* stage, std::uint8_t percent,
                             const std::string& message) {
  // Callers may pass no channel, in which case progress is dropped.
  if (!ch) return;
  try {
    ch->send(to_json(EngineInstallProgress{stage, percent, message}));
  } catch (const std::exception&) {
    // A lost progress item never fails the install.
  }
}

std::error_code remove_all_busy(const fs::path& p) {
  return retry_while_busy([&] {
    std::error_code ec;
    fs::remove_all(p, ec);
    return ec;
  });
}

std::error_code rename_busy(const fs::path& from, const fs::path& to) {
  return retry_while_busy([&] {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
  });
}

// The status is taken without following links, so a dangling symlink counts as present and gets
// cleared or moved like any other entry. A status error counts as absent.
bool entry_exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Gives two lower-case digits per byte, high half first: 0xAF becomes "af". fetch_to_file compares
// this text directly with the expected digest.
std::string hex(const unsigned char* d, unsigned n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < n; ++i) {
    out += digits[d[i] >> 4];
    out += digits[d[i] & 15];
  }
  return out;
}

// The digest of the variant's own asset: the pin file's, else the table's.
struct AssetDigest {
  // True with an empty sha256 means the asset is listed but has no digest; false means it is not
  // listed at all. fetch_and_unpack_engine words the two refusals differently.
  bool known_variant = false;
  std::string sha256;
};
// A given asset name decides the match alone; without one the variant decides, and an empty
// variant matches nothing.
AssetDigest asset_digest(std::string_view variant, std::string_view asset_name = {}) {
  for (const auto& a : engine_assets()) {
    bool match = asset_name.empty() ? (!variant.empty() && a.variant == variant) : a.name == asset_name;
    if (!match) continue;
    AssetDigest d{true, std::string(a.sha256)};
    // The pin file can replace the digest of a listed asset, but it cannot add an asset, because
    // only table entries are looked at.
    if (auto pinned = pinned_engine_digest(a.name)) d.sha256 = *pinned;
    return d;
  }
  return {};
}

std::string mismatch_message() {
  return "The downloaded engine archive does not match the published release (its SHA-256 digest differs), so it "
         "was discarded. Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy. "
         "The installed engine was left unchanged.";
}

std::string too_large_message(std::uint64_t cap) {
  return "The download is larger than the limit of " + net::byte_limit_text(cap) +
         " for an engine archive, set by QUARIVENT_ENGINE_ARCHIVE_MAX_BYTES, and was stopped. The installed engine "
         "was left unchanged.";
}

std::string longer_than_announced_message(std::uint64_t announced) {
  return "The download sent more than the " + std::to_string(announced) +
         " bytes it announced and was stopped. The installed engine was left unchanged.";
}

// Streams the body into `file` with its digest. Failure texts come from
// `texts`, one function per way of failing.
struct FetchTexts {
  std::function<std::string(const std::string&)> request_failed;
  std::function<std::string(long)> bad_status;
  std::function<std::string(const std::string&)> create_failed;
  std::function<std::string(const std::string&)> stream_failed;
  std::function<std::string(const std::string&)> write_failed;
  const char* stage;
  std::string progress_prefix;
};

// Returns nothing only when the file was written, closed and found to match `digest`. The two
// callbacks share status, announced, received and failure: on_head judges the response and opens
// the file, and on_piece checks and hashes each piece. After a digest mismatch the file is still
// there, and the caller's staging cleanup removes it.
std::optional<std::string> fetch_to_file(const std::string& url, const fs::path& file, const std::string& digest,
                                         const std::shared_ptr<Channel>& ch, const FetchTexts& texts) {
  net::HttpRequest req;
  req.method = "GET";
  req.url = url;
  req.timeouts.connect = std::chrono::seconds(10);
  req.timeouts.whole = std::chrono::milliseconds(0);
  req.timeouts.idle = std::chrono::milliseconds(0);
  req.timeouts.stall = std::chrono::seconds(download_stall_seconds());
  req.max_redirects = 10;
  // The digest is that of the archive as published, so the bytes must be hashed and stored as
  // sent, without undoing any content encoding.
  req.decode_content = false;
  req.receive_buffer = 256 * 1024;

  net::FileSink sink;
  std::optional<std::string> failure;
  long status = 0;
  std::uint64_t received = 0;
  std::optional<std::uint64_t> announced;
  const std::uint64_t cap = engine_archive_max_bytes();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  auto on_head = [&](const net::HttpResponse& res) {
    status = res.status;
    // An error status opens no file, and on_piece then refuses its body, so an error page is not
    // saved as an archive.
    if (status < 200 || status > 299) return;
    if (auto len = res.header("content-length"); len && !len->empty()) {
      char* end = nullptr;
      unsigned long long n = std::strtoull(len->c_str(), &end, 10);
      // The length counts only if the whole header is a number; with "12x" nothing is announced
      // and the cap alone limits the body.
      if (*end == '\0') announced = n;
    }
    // An oversized archive is refused from its header, before the file is created.
    if (announced && *announced > cap) {
      failure = too_large_message(cap);
      return;
    }
    sink.fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (sink.fd < 0) failure = texts.create_failed(std::strerror(errno));
  };
  auto on_piece = [&](std::string_view piece) {
    if (failure || status < 200 || status > 299 || sink.fd < 0) return false;
    // Nothing past the announced length or the cap is written: a peer that
    // never ends its body cannot fill the disk.
    const std::uint64_t limit = announced.value_or(cap);
    // With a limit of 100 and 90 bytes received, 10 are left, so a piece of 11 is refused whole.
    // The min keeps the unsigned subtraction from wrapping should received ever exceed the limit.
    if (piece.size() > limit - std::min(limit, received)) {
      failure = announced ? longer_than_announced_message(*announced) : too_large_message(cap);
      return false;
    }
    EVP_DigestUpdate(ctx, piece.data(), piece.size());
    received += piece.size();
    // Without an announced length, or with a length of 0, no percentage can be computed and no
    // progress is sent.
    if (const std::uint64_t total = announced.value_or(0); total > 0) {
      double p = std::clamp(static_cast<double>(received) * 100.0 / static_cast<double>(total), 0.0, 255.0);
      // Stays at 99 even when the last byte has arrived, since unpacking and the swap still
      // follow; 100 is sent with the "done" stage.
      auto percent = std::min<std::uint8_t>(static_cast<std::uint8_t>(p), 99);
      report_install_progress(ch, texts.stage, percent,
                              texts.progress_prefix + " " + std::to_string(received / 1'048'576) + " / " +
                                  std::to_string(total / 1'048'576) + " MB");
    }
    return true;
  };
  net::HttpResult r = net::download_to_fd(req, sink, on_head, on_piece);
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_DigestFinal_ex(ctx, d, &n);
  EVP_MD_CTX_free(ctx);
  int close_rc = sink.fd >= 0 ? ::close(sink.fd) : 0;
  // Saved at once, because later calls can overwrite errno before the close error is reported.
  int close_errno = errno;
  // The write error and the callbacks' own verdict are looked at before r, so the user gets the
  // real reason and not whatever r says about a transfer that was stopped.
  if (sink.write_errno) return texts.write_failed(std::strerror(sink.write_errno));
  if (failure) {
    // The partial archive goes at once, not only with the staging folder.
    if (sink.fd >= 0) ::unlink(file.c_str());
    return failure;
  }
  if (auto* f = std::get_if<net::HttpFailure>(&r)) {
    // With a file open the body had already begun, so the failure is described as a broken stream;
    // otherwise the request itself failed.
    return status >= 200 && status <= 299 && sink.fd >= 0 ? texts.stream_failed(f->text)
                                                          : texts.request_failed(f->text);
  }
  if (status < 200 || status > 299) return texts.bad_status(status);
  if (sink.fd < 0) {
    // An empty 2xx body: the file still has to exist for the checks.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return texts.create_failed(std::strerror(errno));
    ::close(fd);
  } else if (close_rc != 0) {
    return texts.write_failed(std::strerror(close_errno));
  }
  // This comes last, when the complete body has been hashed and the file closed. Nothing is
  // unpacked before this check passes.
  if (hex(d, n) != digest) return mismatch_message();
  return std::nullopt;
}

std::string http_status_text(long status) {
  return std::to_string(status) + " " + std::string(net::reason_phrase(status));
}

// The final component of a member path, either separator.
std::string final_name(std::string_view path) {
  // "build/bin\llama-server" gives "llama-server", and a path ending in a separator gives an empty
  // name, which extract_engine skips.
  auto cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// A link target that names a file of the same folder and nothing more.
bool plain_link_target(std::string_view target) {
  // "libfoo.so.1" passes, while "../libfoo.so" and "/lib/libfoo.so" do not.
  return !target.empty() && target != "." && target != ".." && target.find('/') == std::string_view::npos &&
         target.find('\\') == std::string_view::npos;
}

std::string archive_create_error(const std::string& name, const std::string& error) {
  return "Failed to create " + name + ": " + error;
}
std::string archive_extract_error(const std::string& name, const std::string& error) {
  return "Failed to extract " + name + ": " + error;
}

// Copies the member's data into a new S/name, never through a link there.
std::optional<std::string> write_member(archive* a, const fs::path& target, const std::string& name,
                                        const std::string& extract_error_prefix) {
  ::unlink(target.c_str());
  // O_EXCL demands a new file: after the unlink above, the open fails rather than write into
  // anything that has appeared there meanwhile. Execute permission is not set here; extract_engine
  // adds it afterwards.
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return archive_create_error(name, std::strerror(errno));
  std::vector<char> buf(64 * 1024);
  std::optional<std::string> err;
  while (true) {
    la_ssize_t got = archive_read_data(a, buf.data(), buf.size());
    if (got == ARCHIVE_RETRY) continue;
    // Any negative result other than a retry ends the member, warnings included. The prefix is a
    // parameter because fetch_runtime wraps the text in its own message and passes an empty one.
    if (got < 0) {
      err = extract_error_prefix + name + ": " + archive_error_string(a);
      break;
    }
    if (got == 0) break;
    const char* p = buf.data();
    std::size_t left = static_cast<std::size_t>(got);
    // write may take only part of the buffer or be interrupted by a signal, so the loop goes on
    // from the first byte not yet written.
    while (left > 0) {
      ssize_t w = ::write(fd, p, left);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        err = archive_extract_error(name, std::strerror(errno));
        left = 0;
        break;
      }
      p += w;
      left -= static_cast<std::size_t>(w);
    }
    if (err) break;
  }
  // The file is closed on failure too, but a close error is reported only if there is no earlier
  // one, which would be the actual cause.
  if (::close(fd) != 0 && !err) err = archive_extract_error(name, std::strerror(errno));
  return err;
}

std::optional<std::string> copy_inside(const fs::path& dir, const std::string& from, const std::string& to) {
  // A hard link becomes a copy of a file already unpacked here.
  struct stat st {};
  fs::path src = dir / from;
  // A source that is absent or not a regular file is passed over without an error, so a hard link
  // to a member that was filtered out does not fail the install. lstat keeps a symlink from being
  // taken for a regular file.
  if (::lstat(src.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  fs::path dst = dir / to;
  ::unlink(dst.c_str());
  std::error_code ec;
  fs::copy_file(src, dst, ec);
  if (ec) return archive_extract_error(to, ec.message());
  return std::nullopt;
}

// Flattens the archive: payload members land directly in staging under their final name, whatever
// folder they had. If two members share a name, the later one replaces the earlier.
std::optional<std::string> extract_engine(const fs::path& archive_path, bool tar_gz, const fs::path& staging) {
  archive* a = archive_read_new();
  if (tar_gz) {
    archive_read_support_filter_gzip(a);
    archive_read_support_format_tar(a);
  } else {
    archive_read_support_format_zip(a);
  }
  std::optional<std::string> err;
  if (archive_read_open_filename(a, archive_path.c_str(), 32 * 1024) != ARCHIVE_OK) {
    const char* why = archive_error_string(a);
    // The message belongs to the archive object, so it is copied before that object is freed.
    std::string text = why ? why : "unreadable archive";
    archive_read_free(a);
    // Tells a file that cannot be read from one that is readable but not a valid archive.
    if (::access(archive_path.c_str(), R_OK) != 0)
      return "Failed to open archive: " + std::string(std::strerror(errno));
    return tar_gz ? "Archive entry error: " + text : "Invalid zip file: " + text;
  }
  archive_entry* entry = nullptr;
  while (true) {
    int rc = archive_read_next_header(a, &entry);
    if (rc == ARCHIVE_EOF) break;
    if (rc == ARCHIVE_RETRY) continue;
    // ARCHIVE_WARN itself still leaves a usable entry; only the more severe results stop the
    // unpacking.
    if (rc < ARCHIVE_WARN) {
      const char* why = archive_error_string(a);
      err = std::string(tar_gz ? "Archive entry error: " : "Zip entry error: ") + (why ? why : "unreadable member");
      break;
    }
    // The UTF-8 form can be unavailable when a name does not convert; the raw bytes are then used
    // and made into valid text by lossy_utf8.
    const char* raw = archive_entry_pathname_utf8(entry);
    if (!raw) raw = archive_entry_pathname(entry);
    std::string path = raw ? fcs_text::lossy_utf8(raw) : std::string();
    if (path.empty() || path.back() == '/' || path.back() == '\\') continue;
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    if (!is_engine_payload_file(path)) continue;
    std::string name = final_name(path);
    // The name is joined to the staging path, so it must denote an entry inside it; ".." would
    // denote the parent.
    if (name.empty() || name == "." || name == "..") continue;
    fs::path target = staging / name;
    // Hard links are handled before the file type is considered, since such an entry carries the
    // name of an earlier member instead of its own data. That member has to be unpacked already.
    if (const char* hard = archive_entry_hardlink(entry)) {
      ::unlink(target.c_str());
      if ((err = copy_inside(staging, final_name(hard), name))) break;
      mark_engine_executable(target, name);
      continue;
    }
    if (archive_entry_filetype(entry) == AE_IFLNK) {
      const char* link = archive_entry_symlink_utf8(entry);
      if (!link) link = archive_entry_symlink(entry);
      std::string to = link ? link : "";
      ::unlink(target.c_str());
      if (plain_link_target(to) && ::symlink(to.c_str(), target.c_str()) != 0) {
        err = archive_create_error(name, std::strerror(errno));
        break;
      }
      // A link leading out of the folder is never written.
      continue;
    }
    if ((err = write_member(a, target, name, "Failed to extract "))) break;
    mark_engine_executable(target, name);
  }
  archive_read_free(a);
  return err;
}

std::optional<std::string> write_marker(const fs::path& staging, const std::string& variant) {
  fs::path p = staging / ".variant";
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << variant;
  // Closing before the check flushes the buffer, so a full disk shows up in the stream state here.
  out.close();
  if (!out) return "Failed to record the engine variant: " + std::string(std::strerror(errno));
  return std::nullopt;
}

FetchTexts runtime_texts(const fs::path& staging) {
  auto download_failed = [](const std::string& e) {
    return "The NVIDIA CUDA runtime download failed: " + e +
           ". Check your internet connection, proxy or firewall, then try again.";
  };
  // The folder is captured by value because the returned functions are called after runtime_texts
  // has ended.
  auto save_failed = [staging](const std::string& e) {
    return "Could not save the NVIDIA CUDA runtime in " + path_text(staging) + " (" + e +
           "). Check that the disk has enough free space, then try again.";
  };
  return FetchTexts{download_failed,
                    [download_failed](long s) { return download_failed("HTTP " + http_status_text(s)); },
                    save_failed,
                    download_failed,
                    save_failed,
                    "downloading-runtime",
                    "Downloading NVIDIA CUDA runtime..."};
}

std::string runtime_zip_error(const std::string& e) {
  return "The downloaded NVIDIA CUDA runtime is not a valid ZIP archive (" + e +
         "). Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.";
}

// Adds the CUDA runtime DLLs to a staging folder. Both a full install and a repair use it, so it
// reports only through its result and leaves the cleanup of staging to them.
std::optional<std::string> fetch_runtime(const std::string& url, const fs::path& staging,
                                         const std::shared_ptr<Channel>& ch) {
  fs::path zip = staging / "llama-cuda-runtime.zip";
  report_install_progress(ch, "downloading-runtime", 0, "Downloading NVIDIA CUDA runtime...");
  AssetDigest d = asset_digest("", kRuntimeAsset);
  FetchTexts texts = runtime_texts(staging);
  // Empty both when the asset is not listed and when it is listed without a digest; either way
  // nothing is downloaded.
  if (d.sha256.empty()) {
    return std::string(
        "The NVIDIA CUDA runtime has no pinned SHA-256 digest in this version of the application, "
        "so it could not be verified and was not installed.");
  }
  if (auto e = fetch_to_file(url, zip, d.sha256, ch, texts)) return e;
  report_install_progress(ch, "extracting-runtime", 0, "Installing NVIDIA CUDA runtime...");
  archive* a = archive_read_new();
  archive_read_support_format_zip(a);
  std::optional<std::string> err;
  if (archive_read_open_filename(a, zip.c_str(), 32 * 1024) != ARCHIVE_OK) {
    err = runtime_zip_error(archive_error_string(a) ? archive_error_string(a) : "unreadable");
  } else {
    archive_entry* entry = nullptr;
    while (!err) {
      int rc = archive_read_next_header(a, &entry);
      if (rc == ARCHIVE_EOF) break;
      if (rc < ARCHIVE_WARN) {
        err = runtime_zip_error(archive_error_string(a) ? archive_error_string(a) : "unreadable member");
        break;
      }
      const char* raw = archive_entry_pathname(entry);
      std::string name = final_name(raw ? raw : "");
      // Links and folders are skipped even if they carry a wanted name; only regular files are
      // copied.
      if (archive_entry_filetype(entry) != AE_IFREG) continue;
      if (std::find_if(kRuntimeFiles.begin(), kRuntimeFiles.end(), [&](const char* f) { return name == f; }) ==
          kRuntimeFiles.end()) {
        continue;
      }
      if (auto e = write_member(a, staging / name, name, "")) err = texts.write_failed(*e);
    }
  }
  archive_read_free(a);
  ::unlink(zip.c_str());
  if (err) return err;
  // Members that do not match are skipped silently, so a valid archive can still lack a DLL. This
  // check catches that.
  if (!cuda_runtime_files_present(staging)) {
    return std::string("NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing.");
  }
  return std::nullopt;
}

// Fills staging with a complete engine. An unknown variant or an unusable digest is refused before
// any request is made, so a download starts only if it can be verified.
std::optional<std::string> fetch_and_unpack_engine(const std::string& url, const std::string& variant,
                                                   const fs::path& staging, const std::shared_ptr<Channel>& ch) {
  AssetDigest d = asset_digest(variant);
  if (!d.known_variant) {
    return "The engine build \"" + variant + "\" is not one this application can install.";
  }
  if (!is_sha256_hex(d.sha256)) {
    return "The engine build \"" + variant +
           "\" has no pinned SHA-256 digest in this version of the application, so the download could not be "
           "verified and will not be installed. The installed engine was left unchanged.";
  }
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Only the ending of the URL, in any letter case, selects the format; everything else is opened
  // as a ZIP archive.
  bool tar_gz = lower.ends_with(".tar.gz");
  fs::path archive_path = staging / (tar_gz ? "llama-server.tar.gz" : "llama-server.zip");
  report_install_progress(ch, "downloading", 0, "Starting download...");
  FetchTexts texts{[](const std::string& e) { return "Download failed: " + e; },
                   [](long s) { return "Download failed: HTTP " + http_status_text(s); },
                   [](const std::string& e) { return "Failed to create temp file: " + e; },
                   [](const std::string& e) { return "Download stream error: " + e; },
                   [](const std::string& e) { return "Write error: " + e; },
                   "downloading",
                   "Downloading..."};
  if (auto e = fetch_to_file(url, archive_path, d.sha256, ch, texts)) return e;
  report_install_progress(ch, "extracting", 0, "Extracting llama-server...");
  if (auto e = extract_engine(archive_path, tar_gz, staging)) return e;
  ::unlink(archive_path.c_str());
  // Variants without a runtime URL go straight on to the marker.
  if (auto runtime = cuda_runtime_url(variant)) {
    if (auto e = fetch_runtime(*runtime, staging, ch)) return e;
  }
  // Written last, so a marker in staging means that each earlier step has succeeded.
  return write_marker(staging, variant);
}

// Starts from an empty folder, so files left by an interrupted install cannot end up in the new
// engine.
std::optional<std::string> prepare_staging(const fs::path& staging) {
  if (entry_exists(staging)) {
    std::error_code ec;
    fs::remove_all(staging, ec);
    if (ec) return "Failed to clear an earlier incomplete install: " + ec.message();
  }
  std::error_code ec;
  fs::create_directories(staging, ec);
  if (ec) return "Failed to create the engine staging directory: " + ec.message();
  return std::nullopt;
}

// Moves the DLLs into an existing engine folder one at a time. Each old file is first set aside in
// staging/displaced, and the two lists record only completed moves, so the rollback undoes exactly
// what was done. On success the displaced files disappear along with staging.
std::optional<std::string> install_runtime_files(const fs::path& staging, const fs::path& engine) {
  if (!cuda_runtime_files_present(staging)) {
    return std::string("NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing.");
  }
  std::vector<std::string> displaced, installed;
  std::error_code err;
  for (const char* name : kRuntimeFiles) {
    if (entry_exists(engine / name)) {
      std::error_code ec;
      fs::create_directories(staging / "displaced", ec);
      if (!ec) ec = rename_busy(engine / name, staging / "displaced" / name);
      if (ec) {
        err = ec;
        break;
      }
      displaced.push_back(name);
    }
    if (auto ec = rename_busy(staging / name, engine / name)) {
      err = ec;
      break;
    }
    installed.push_back(name);
  }
  if (!err) return std::nullopt;
  // New files are removed before old ones return. If the second DLL fails after its old copy was
  // set aside, the first new DLL is deleted and then both old files are moved back.
  for (auto it = installed.rbegin(); it != installed.rend(); ++it) ::unlink((engine / *it).c_str());
  for (auto it = displaced.rbegin(); it != displaced.rend(); ++it) {
    std::error_code ec;
    fs::rename(staging / "displaced" / *it, engine / *it, ec);
  }
  return "Could not install the NVIDIA runtime files (" + err.message() + "). The engine was left as it was.";
}

}  // namespace

std::optional<std::string> detail::extract_engine_archive(const fs::path& archive, bool tar_gz,
                                                          const fs::path& staging) {
  return extract_engine(archive, tar_gz, staging);
}

std::uint64_t engine_archive_max_bytes() {
  if (const char* v = std::getenv("QUARIVENT_ENGINE_ARCHIVE_MAX_BYTES"); v && *v) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(v, &end, 10);
    // Values such as 0 or "10MB" are ignored, leaving the default of 4 GiB (4,294,967,296 bytes).
    if (*end == '\0' && n > 0) return n;
  }
  return 4ull << 30;
}

Json to_json(const EngineInstallProgress& p) {
  Json j = Json::object();
  j["stage"] = p.stage;
  j["percent"] = p.percent;
  j["message"] = p.message;
  return j;
}

std::chrono::milliseconds busy_first_pause() {
  if (const char* v = std::getenv("QUARIVENT_ENGINE_BUSY_PAUSE_MS"); v && *v) {
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    // Zero is accepted and makes the retries follow each other without a pause.
    if (*end == '\0' && n >= 0) return std::chrono::milliseconds(n);
  }
  return std::chrono::milliseconds(100);
}

// Makes up to 8 attempts, doubling the pause up to 20 times the first one. With 100 ms that gives
// 100, 200, 400, 800, 1600, 2000 and 2000 ms, 7.1 seconds in all.
std::error_code retry_while_busy(const std::function<std::error_code()>& op) {
  const auto first = busy_first_pause();
  auto pause = first;
  std::error_code ec;
  for (int attempt = 1; attempt <= 8; ++attempt) {
    if (attempt > 1) {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, first * 20);
    }
    ec = op();
    // Only a busy error is worth waiting for; success and any other error return at once.
    if (!ec || ec != std::errc::device_or_resource_busy) return ec;
  }
  return ec;
}

// Replaces the engine folder using renames, so the new engine appears whole or not at all. The old
// folder is parked until the new one is in place, which is what makes a way back possible.
std::optional<std::string> swap_engine_dirs(const fs::path& staging, const fs::path& engine) {
  fs::path parked = engine_side_dirs(engine).second;
  if (entry_exists(parked)) {
    // A parked folder without an engine is the only copy left by an interrupted swap, so it is put
    // back first. If both exist, the parked one is a leftover and must go to free the name for
    // this swap.
    if (!entry_exists(engine)) {
      if (auto ec = rename_busy(parked, engine)) {
        return "Failed to restore the engine parked at " + path_text(parked) + ": " + ec.message();
      }
    } else if (auto ec = remove_all_busy(parked)) {
      return "Failed to clear " + path_text(parked) + " from an earlier install: " + ec.message();
    }
  }
  bool was_parked = false;
  if (entry_exists(engine)) {
    if (auto ec = rename_busy(engine, parked)) {
      return "Could not replace the installed engine; it may still be in use (" + ec.message() +
             "). The installed engine was left unchanged.";
    }
    was_parked = true;
  }
  if (auto ec = rename_busy(staging, engine)) {
    if (!was_parked)
      return "Could not install the new engine (" + ec.message() + "). The installed engine was left unchanged.";
    // The previous engine returns to its place. If that fails as well, the message names the
    // parked folder, where the next swap will find it.
    if (auto back = rename_busy(parked, engine)) {
      return "Could not install the new engine (" + ec.message() + "), and could not restore the previous one (" +
             back.message() + "); it is parked at " + path_text(parked) + ".";
    }
    return "Could not install the new engine (" + ec.message() + "). The installed engine was left unchanged.";
  }
  // The result is ignored because the new engine is already in place; a parked folder left behind
  // is cleared by the next swap.
  if (was_parked) remove_all_busy(parked);
  return std::nullopt;
}

// The live engine folder is not touched until swap_engine_dirs, so a failure in the download,
// unpacking or checks leaves the installed engine as it was. Failures are collected in one
// variable and thrown only after staging has been removed.
void install_engine(const std::string& url, const std::string& variant_id, const std::shared_ptr<Channel>& ch) {
  InstallLock lock;
  stop_local_engine();
  fs::path engine = engine_bin_dir();
  fs::path staging = engine_side_dirs(engine).first;
  if (auto e = prepare_staging(staging)) throw CommandError(*e);
  std::optional<std::string> failure = fetch_and_unpack_engine(url, variant_id, staging, ch);
  std::error_code ec;
  // An archive can match its digest and unpack without error yet hold no server program, so this
  // is checked before the swap.
  if (!failure && !fs::is_regular_file(staging / "llama-server", ec)) {
    failure = "The downloaded engine did not contain llama-server. The installed engine was left unchanged.";
  }
  if (!failure && variant_id == "win-cuda" && !cuda_runtime_files_present(staging)) {
    failure =
        "NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing. The installed engine was "
        "left unchanged.";
  }
  if (!failure) {
    // The marker is read back from disk and trimmed at both ends, because repair_engine_runtime
    // later depends on it to recognise the variant.
    std::ifstream in(staging / ".variant", std::ios::binary);
    std::string marker((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto is_space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!marker.empty() && is_space(marker.back())) marker.pop_back();
    marker.erase(marker.begin(), std::find_if_not(marker.begin(), marker.end(), is_space));
    if (marker != variant_id) {
      failure = "The engine variant marker was not written. The installed engine was left unchanged.";
    }
  }
  if (!failure) {
    // An exception is turned into a failure text so that the cleanup below still runs.
    try {
      failure = swap_engine_dirs(staging, engine);
    } catch (const std::exception& e) {
      failure = std::string("The engine swap did not complete: ") + e.what();
    }
  }
  // After a successful swap staging has become the engine folder and no longer exists under this
  // name.
  if (entry_exists(staging)) fs::remove_all(staging, ec);
  if (failure) throw CommandError(*failure);
  report_install_progress(ch, "done", 100, "llama-server installed successfully");
}

void repair_engine_runtime(const std::shared_ptr<Channel>& ch) {
  InstallLock lock;
  stop_local_engine();
  // The notice goes out on every exit from here on, including the throws. It is declared after the
  // lock and so destroyed before it, which means the lock is still held when the notice is sent.
  struct NotifyAtEnd {
    ~NotifyAtEnd() { notify_engine_state(); }
  } notify;
  const std::string nothing =
      "There is nothing to repair: the installed engine is not the NVIDIA CUDA engine this app installs, or it "
      "already has its NVIDIA runtime.";
  fs::path engine = engine_bin_dir();
  // A missing marker compares unequal too, so an engine without one is not repaired.
  if (read_variant_marker(engine) != std::optional<std::string>("win-cuda")) throw CommandError(nothing);
  // With the runtime already present, a repair is reported as successful without a download,
  // provided that llama-server is there.
  if (!cuda_runtime_missing(engine)) {
    std::error_code ec;
    if (!fs::is_regular_file(engine / "llama-server", ec)) throw CommandError(nothing);
    report_install_progress(ch, "done", 100, "NVIDIA CUDA runtime repaired");
    return;
  }
  fs::path staging = engine_side_dirs(engine).first;
  if (auto e = prepare_staging(staging)) throw CommandError(*e);
  report_install_progress(ch, "downloading-runtime", 0, "Starting download...");
  // Relies on cuda_runtime_url giving a value for "win-cuda".
  std::optional<std::string> failure = fetch_runtime(*cuda_runtime_url("win-cuda"), staging, ch);
  if (!failure) {
    try {
      failure = install_runtime_files(staging, engine);
    } catch (const std::exception& e) {
      failure = std::string("The engine repair did not complete: ") + e.what();
    }
  }
  // This also deletes the old DLLs that install_runtime_files set aside, so it has to come after
  // that call has finished or rolled back.
  if (entry_exists(staging)) remove_all_busy(staging);
  if (failure) throw CommandError(*failure);
  report_install_progress(ch, "done", 100, "NVIDIA CUDA runtime repaired");
}

// Only a failure to remove the engine folder itself is reported; it ends the call before the other
// folders are touched.
void remove_engine() {
  InstallLock lock;
  stop_local_engine();
  fs::path engine = engine_bin_dir();
  auto [staging, parked] = engine_side_dirs(engine);
  if (entry_exists(engine)) {
    std::error_code ec;
    fs::remove_all(engine, ec);
    if (ec) throw CommandError("Failed to remove " + path_text(engine) + ": " + ec.message());
  }
  // The parked folder has to go as well, since swap_engine_dirs would otherwise restore it at the
  // next install. Errors are ignored for these leftovers.
  for (const fs::path& p : {staging, parked, legacy_engine_bin_dir()}) {
    std::error_code ec;
    if (entry_exists(p)) fs::remove_all(p, ec);
  }
}

}  // namespace qv
