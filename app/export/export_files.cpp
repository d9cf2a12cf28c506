/*
 * Checks, writes and reads the files that cross the application's border at a path given by the
 * caller. The export commands at the end take their arguments, then go through write_output_file,
 * which checks the parent folder before it replaces the target; problems reach the caller as
 * CommandError. Reading goes the other way: read_regular_text_file opens, measures and reads a
 * file, then accepts it only if valid_utf8 passes, and reports trouble as FileReadError with a
 * kind. The functions share no state, so they can be called in any order.
 */
#include "app/export/export_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/paths.hpp"
#include "core/ascii.hpp"
#include "core/base64.hpp"
#include "core/regular_file.hpp"

namespace qv {

namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

// The last component of a path by its components: trailing "/" and "."
// components are ignored. Empty for "/" and for a path ending in "..".
std::string_view last_component(std::string_view path) {
  // Each round drops one trailing "." component: "/a/b/./" becomes "/a/b/.", then "/a/b", and
  // gives "b". A lone "." has no slash left to cut at, so it ends as empty.
  for (;;) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name == "." && slash != std::string_view::npos) {
      path = path.substr(0, slash);
      continue;
    }
    if (name == "." || name == "..") return {};
    return name;
  }
}

}  // namespace

std::optional<std::string> parent_directory_problem(const std::string& path) {
  if (path.empty() || path[0] != '/') return "Output path must be absolute: " + path;
  std::string_view p = path;
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  std::size_t slash = p.rfind('/');
  // The root has no parent to look for, so it passes here and is left for the write itself to
  // refuse.
  if (p == "/" || slash == std::string_view::npos) return std::nullopt;
  std::string_view parent = p.substr(0, slash);
  while (parent.size() > 1 && parent.back() == '/') parent.remove_suffix(1);
  // For "/out.csv" the only slash is at index 0, which leaves an empty parent; it stands for the
  // root.
  if (parent.empty()) parent = "/";
  struct stat st {};
  if (::stat(std::string(parent).c_str(), &st) == 0) return std::nullopt;
  return "Parent directory does not exist: " + std::string(parent);
}

void check_parent_directory(const std::string& path) {
  if (auto problem = parent_directory_problem(path)) throw CommandError(*problem);
}

void check_not_source_file(const std::string& output, const std::string& source) {
  struct stat out {};
  struct stat src {};
  if (::stat(output.c_str(), &out) != 0 || ::stat(source.c_str(), &src) != 0) return;
  // Device and inode number together identify a file, and stat follows symbolic links, so another
  // spelling of the path, a symbolic link or a hard link is recognised as the same file.
  if (out.st_dev == src.st_dev && out.st_ino == src.st_ino)
    throw CommandError("Output path is the FCS file being exported: " + output + "; choose another file name");
}

void write_output_file(const std::string& path, std::string_view bytes) {
  check_parent_directory(path);
  if (auto err = write_file_atomic(path, bytes)) {
    throw CommandError("Could not write " + path + ": " + os_error_text(err->error));
  }
}

std::string add_csv_bom(std::string_view text) {
  // Text that already has the mark comes back unchanged, so adding it twice does no harm. Empty
  // text becomes the mark alone.
  if (text.size() > 2 && text.substr(0, 3) == kUtf8Bom) return std::string(text);
  std::string out;
  out.reserve(text.size() + 3);
  out += kUtf8Bom;
  out += text;
  return out;
}

std::optional<std::string> three_letter_extension(std::string_view path) {
  std::string_view name = last_component(path);
  if (name.empty()) return std::nullopt;
  std::size_t dot = name.rfind('.');
  // A leading dot marks a hidden name, not an extension: ".csv" gives none, while "plot.CSV" gives
  // "CSV" with its case kept.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string_view ext = name.substr(dot + 1);
  if (ext.size() != 3 || !valid_utf8(ext)) return std::nullopt;
  return std::string(ext);
}

bool has_extension(std::string_view path, std::string_view ext) {
  auto e = three_letter_extension(path);
  // The extension found is three bytes long, so an `ext` of another length never matches.
  if (!e || e->size() != ext.size()) return false;
  return ascii_iequals(*e, ext);
}

// Walks the text one sequence at a time. On failure the offset is where the broken sequence
// starts, not the byte that broke it: for "a", 0xC3, "(" it is 1.
bool valid_utf8(std::string_view s, std::size_t* bad_offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    // Allowed range of the second byte only; some lead bytes narrow it below, while later bytes
    // always use 0x80 to 0xBF.
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;  // overlong
      if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      // Stray continuation bytes, 0xC0 and 0xC1 (which could only start overlong forms) and 0xF5
      // upwards end here.
      if (bad_offset) *bad_offset = i;
      return false;
    }
    // The length test must come first: it keeps this line and the loop below from reading past the
    // end of the text.
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) {
      if (bad_offset) *bad_offset = i;
      return false;
    }
    for (std::size_t k = 2; k < len; ++k) {
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) {
        if (bad_offset) *bad_offset = i;
        return false;
      }
    }
    i += len;
  }
  return true;
}

std::string read_regular_text_file(const std::string& path, std::optional<std::uint64_t> max_size) {
  using Kind = FileReadError::Kind;
  int fd = -1;
  try {
    fd = open_regular_file(path);
  } catch (const NotRegularFile& e) {
    throw FileReadError(Kind::Io, e.what());
  } catch (const std::system_error& e) {
    throw FileReadError(Kind::Io, os_error_text(e.code()));
  }
  // Closes the descriptor on every way out, including the throws below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw FileReadError(Kind::Io, os_error_text(last_error()));
  // The reported size serves only the early limit check and the reservation; the loop reads until
  // end of file, so a size that is too small loses nothing.
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (max_size && size > *max_size) throw FileReadError(Kind::TooLarge, "file too large");

  std::string data;
  data.reserve(static_cast<std::size_t>(size));
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw FileReadError(Kind::Io, os_error_text(last_error()));
    }
    if (r == 0) break;
    data.append(buf, static_cast<std::size_t>(r));
    // A file that grows while being read is held to the same limit.
    if (max_size && data.size() > *max_size) throw FileReadError(Kind::TooLarge, "file too large");
  }
  std::size_t bad = 0;
  if (!valid_utf8(data, &bad)) {
    throw FileReadError(Kind::NotText,
                        "stream did not contain valid UTF-8 (invalid byte at offset " + std::to_string(bad) + ")");
  }
  return data;
}

namespace {

Json write_export_text(Args& a) {
  auto path = a.req<std::string>("path");
  auto contents = a.req<std::string>("contents");
  if (has_extension(path, "csv") || has_extension(path, "tsv")) {
    write_output_file(path, add_csv_bom(contents));
  } else {
    write_output_file(path, contents);
  }
  return nullptr;
}

Json write_export_bytes(Args& a) {
  auto path = a.req<std::string>("path");
  auto data = a.req<std::string>("dataBase64");
  std::string bytes;
  // Decoding finishes before the target is touched, so malformed data leaves an existing file as
  // it was.
  try {
    bytes = decode_base64(data);
  } catch (const Base64Error& e) {
    throw CommandError(std::string("Export data was malformed: ") + e.what());
  }
  write_output_file(path, bytes);
  return nullptr;
}

const CommandRegistration reg_text{"write_export_text", Completion::Task, write_export_text};
const CommandRegistration reg_bytes{"write_export_bytes", Completion::Task, write_export_bytes};

}  // namespace
}  // namespace qv
