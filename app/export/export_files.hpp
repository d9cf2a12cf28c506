// Files that leave the application at a path the analyst chose, and files the
// analyst hands back to it (workspaces, templates).
//
// Every writer goes through a temporary file of its own beside the target and
// a rename (qv::AtomicOutputFile, app/session/atomic_file.hpp), so a failed
// write never destroys an earlier file of that name.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "app/session/atomic_file.hpp"

namespace qv {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The output-path check of every file-writing command: the path must be
// absolute ("Output path must be absolute: {}") and its parent must exist
// ("Parent directory does not exist: {}", the parent path). Throws
// CommandError with that message.
void check_parent_directory(const std::string& path);
// The same check, giving the message instead of throwing.
std::optional<std::string> parent_directory_problem(const std::string& path);

// An export written over the FCS file it reads would destroy the recorded
// events: throws CommandError "Output path is the FCS file being exported:
// {output}; choose another file name" when both paths name one existing file
// (also through a link). Paths that do not exist pass.
void check_not_source_file(const std::string& output, const std::string& source);

// check_parent_directory, then the whole content through an AtomicOutputFile. Failure: "Could not write {path}: {os
// error}".
void write_output_file(const std::string& path, std::string_view bytes);

// The byte order mark in front of `text`, unless it already begins with one.
std::string add_csv_bom(std::string_view text);

// The extension of the last path component: the part after its last ".",
// when that dot is not the first character, the component is an ordinary
// name and the extension is exactly three bytes of valid UTF-8.
std::optional<std::string> three_letter_extension(std::string_view path);
// three_letter_extension equals `ext` (lower case) ignoring ASCII case.
bool has_extension(std::string_view path, std::string_view ext);

// A failed read: what() is the detail for the caller's sentence (the system
// error "… (os error N)", "not a regular file …", or the UTF-8 problem).
struct FileReadError : std::runtime_error {
  enum class Kind { Io, TooLarge, NotText };
  FileReadError(Kind k, const std::string& text) : std::runtime_error(text), kind(k) {}
  Kind kind;
};

// Reads a regular file whole as UTF-8 text. A folder gives the system's
// "Is a directory" error; a pipe, device or socket is refused without being
// read (a FIFO would otherwise block the worker forever). With `max_size`, a
// larger file is refused (Kind::TooLarge) before its content is read.
std::string read_regular_text_file(const std::string& path, std::optional<std::uint64_t> max_size = std::nullopt);

// True when the bytes are valid UTF-8; `bad_offset` receives the first bad byte.
bool valid_utf8(std::string_view s, std::size_t* bad_offset = nullptr);

}  // namespace qv
