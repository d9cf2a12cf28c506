/*
 * Turns the files of a conversation into one ZIP archive on disk. The path and entries are checked
 * first, then secrets are replaced in the texts, then the texts are compressed and packed in
 * memory, and only the finished bytes go to the file writer. Secrets have to go before
 * compression, since afterwards the text can no longer be searched. Compression runs over fixed
 * pieces on worker threads, while minizip, fed through callbacks that share one in-memory buffer,
 * writes the entries one after another.
 */
#include "app/copilot/conversation_export.hpp"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "app/providers/settings.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/secret_redaction.hpp"
#include "app/export/export_files.hpp"
#include "core/parallel.hpp"
#include "core/sync.hpp"

namespace qv::ai {
namespace {

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

// The last component's text after its last ".", unless that dot opens the name.
bool names_a_zip_file(const std::string& path) {
  std::string_view last(path);
  if (auto slash = last.rfind('/'); slash != std::string_view::npos) last.remove_prefix(slash + 1);
  auto dot = last.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  return ascii_lower(last.substr(dot + 1)) == "zip";
}

bool name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '/';
}

bool valid_entry_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxExportNameBytes) return false;
  if (name.front() == '/' || name.back() == '/') return false;
  if (!std::all_of(name.begin(), name.end(), name_character)) return false;
  std::size_t start = 0;
  // Runs once per segment: for "a/b.txt" (7 bytes) `start` goes 0, 2, 8 and the loop ends. An
  // empty segment, as in "a//b", is refused, and so are "." and "..", which would let a name point
  // outside the folder it is unpacked in.
  while (start <= name.size()) {
    auto end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    auto segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// The archive is assembled in this buffer through minizip's file functions.
struct MemoryFile {
  std::string bytes;
  std::size_t pos = 0;
};

// The stream handle is the MemoryFile itself, passed through `opaque`; the file name and mode are
// ignored.
voidpf ZCALLBACK mem_open(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK mem_read(voidpf, voidpf stream, void* buf, uLong size) {
  auto* f = static_cast<MemoryFile*>(stream);
  std::size_t n = f->pos < f->bytes.size() ? std::min<std::size_t>(size, f->bytes.size() - f->pos) : 0;
  std::memcpy(buf, f->bytes.data() + f->pos, n);
  f->pos += n;
  return static_cast<uLong>(n);
}

uLong ZCALLBACK mem_write(voidpf, voidpf stream, const void* buf, uLong size) {
  auto* f = static_cast<MemoryFile*>(stream);
  try {
    // Grows only past the end: minizip seeks back to fill in an entry's header once its sizes are
    // known, and that write has to overwrite bytes in place.
    if (f->pos + size > f->bytes.size()) f->bytes.resize(f->pos + size);
  } catch (const std::bad_alloc&) {
    // A short count tells minizip that the write failed; the exception must not travel through its
    // C code.
    return 0;
  }
  std::memcpy(f->bytes.data() + f->pos, buf, size);
  f->pos += size;
  return size;
}

ZPOS64_T ZCALLBACK mem_tell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->pos; }

long ZCALLBACK mem_seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* f = static_cast<MemoryFile*>(stream);
  ZPOS64_T base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = f->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = f->bytes.size(); break;
    default: return -1;
  }
  ZPOS64_T target = base + offset;
  // The end itself is a legal position and anything beyond it is refused, so a later write cannot
  // leave a gap.
  if (target > f->bytes.size()) return -1;
  f->pos = static_cast<std::size_t>(target);
  return 0;
}

int ZCALLBACK mem_close(voidpf, voidpf) { return 0; }
int ZCALLBACK mem_error(voidpf, voidpf) { return 0; }

std::string minizip_error_text(int code) {
  switch (code) {
    case ZIP_ERRNO: return "input/output error";
    case ZIP_PARAMERROR: return "invalid parameter";
    case ZIP_BADZIPFILE: return "bad archive";
    case ZIP_INTERNALERROR: return "internal error";
    case Z_MEM_ERROR: return "out of memory";
    case Z_STREAM_ERROR: return "compression stream error";
    case Z_DATA_ERROR: return "compression data error";
    case Z_BUF_ERROR: return "compression buffer error";
    default: return "error " + std::to_string(code);
  }
}

// 1980-01-01 00:00:00 as a DOS date (high half) and time (low half).
constexpr uLong kDosEpoch = uLong{0x0021} << 16;
// A regular file, rw-r--r--, in the Unix half of the external attributes.
constexpr uLong kRegularFile0644 = uLong{0100644} << 16;
// "Made by" Unix, format version 2.0: readers then take the mode from the
// external attributes.
constexpr uLong kMadeByUnix = (uLong{3} << 8) | 20;

// Contents are deflated in fixed 1 MiB pieces on the worker threads, each a
// raw deflate stream ended by a sync flush (the last one finished), so the
// pieces joined in order are one valid stream and the archive's bytes do not
// depend on the number of threads. Fastest level: an export of 64 MiB must
// not keep the analyst waiting, and text compresses well at any level.
constexpr std::size_t kDeflatePiece = std::size_t{1} << 20;

// One slice of one entry. The first four fields are the task; a worker fills in the other three
// and touches only its own piece, so no lock is needed.
struct Piece {
  std::size_t entry, offset, size;
  bool last;
  std::string out;
  uLong crc = 0;
  int error = Z_OK;
};

struct Deflated {
  std::string bytes;
  uLong crc = 0;
  int error = Z_OK;
};

void deflate_piece(const std::string& text, Piece& p) {
  z_stream z{};
  // Negative window bits give raw deflate without zlib header or trailer, which is what a ZIP
  // entry holds and what lets the pieces be joined.
  if ((p.error = deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY)) != Z_OK)
    return;
  // The 16 spare bytes leave room for the empty stored block of a sync flush, so that a single
  // deflate call can finish with output space left.
  p.out.resize(deflateBound(&z, static_cast<uLong>(p.size)) + 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + p.offset));
  z.avail_in = static_cast<uInt>(p.size);
  z.next_out = reinterpret_cast<Bytef*>(p.out.data());
  z.avail_out = static_cast<uInt>(p.out.size());
  int rc = deflate(&z, p.last ? Z_FINISH : Z_SYNC_FLUSH);
  // A sync flush is known to be complete only if output space is left over: with avail_out at 0
  // zlib may still hold bytes, and the joined stream would lack them.
  bool done = p.last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0 && z.avail_out > 0);
  p.out.resize(p.out.size() - z.avail_out);
  deflateEnd(&z);
  if (!done) p.error = rc == Z_OK || rc == Z_STREAM_END ? Z_BUF_ERROR : rc;
  p.crc = crc32(0, reinterpret_cast<const Bytef*>(text.data() + p.offset), static_cast<uInt>(p.size));
}

std::vector<Deflated> deflate_entries(const std::vector<ZipEntry>& entries) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t n = entries[i].contents.size();
    // An entry of 2.5 MiB gives pieces at 0, 1 and 2 MiB, the last one half a MiB long. One of
    // exactly 1 MiB gives a single last piece, and an empty entry gives one empty last piece, so
    // it still gets a finished deflate stream.
    for (std::size_t at = 0;; at += kDeflatePiece) {
      std::size_t len = std::min(kDeflatePiece, n - at);
      pieces.push_back(Piece{i, at, len, at + len == n, {}, 0, Z_OK});
      if (at + len == n) break;
    }
  }
  parallel_for(pieces.size(), 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t k = b; k < e; ++k) deflate_piece(entries[pieces[k].entry].contents, pieces[k]);
  });
  std::vector<Deflated> out(entries.size());
  for (auto& p : pieces) {
    auto& d = out[p.entry];
    if (p.error != Z_OK && d.error == Z_OK) d.error = p.error;
    d.bytes += p.out;
    // Joins two checksums without reading the text again; this needs the uncompressed length of
    // the second part.
    d.crc = p.offset == 0 ? p.crc : crc32_combine(d.crc, p.crc, static_cast<z_off_t>(p.size));
    // Frees the piece's memory at once; clear() would keep its capacity, and the compressed data
    // would be held twice.
    std::string().swap(p.out);
  }
  return out;
}

}  // namespace

std::optional<std::string> conversation_export_problem(const std::string& path, const std::vector<ZipEntry>& entries) {
  if (!names_a_zip_file(path)) return "A conversation export is a .zip file: " + path;
  if (auto problem = parent_directory_problem(path)) return problem;
  if (entries.empty()) return std::string("The conversation export has nothing in it.");
  if (entries.size() > kMaxExportEntries)
    return "The conversation export has too many files (" + std::to_string(entries.size()) + ").";
  std::size_t total = 0;
  for (const auto& e : entries) {
    total += e.contents.size();
    if (total > kMaxExportContentBytes) return std::string("The conversation export is too large.");
  }
  std::unordered_set<std::string> seen;
  for (const auto& e : entries) {
    if (!valid_entry_name(e.name)) return "Invalid file name in the export: " + e.name;
    // Compared in lower case: "Notes.md" and "notes.md" would overwrite each other when unpacked
    // on a file system that ignores case.
    if (!seen.insert(ascii_lower(e.name)).second) return "Duplicate file name in the export: " + e.name;
  }
  return std::nullopt;
}

std::size_t replace_secrets(std::vector<ZipEntry>& entries, const std::vector<SecretText>& secrets) {
  // Each secret in every form a text may hold it (JSON and percent escapes).
  std::vector<std::string_view> views;
  for (const auto& s : secrets) views.push_back(s.reveal());
  std::size_t count = 0;
  for (auto& e : entries) count += redact_secret_forms(e.contents, views);
  return count;
}

std::vector<SecretText> held_secrets() {
  std::vector<SecretText> out;
  try {
    auto settings = ai_settings_state().lock();
    for (const auto& p : settings->providers)
      for (auto field : kCredentialFields)
        if (const auto& s = p.secret(field); s && !s->empty()) out.push_back(*s);
  } catch (const PoisonError& e) {
    throw CommandError(e.what());
  }
  return out;
}

std::string build_conversation_zip(const std::vector<ZipEntry>& entries) {
  MemoryFile file;
  zlib_filefunc64_def io{};
  io.zopen64_file = mem_open;
  io.zread_file = mem_read;
  io.zwrite_file = mem_write;
  io.ztell64_file = mem_tell;
  io.zseek64_file = mem_seek;
  io.zclose_file = mem_close;
  io.zerror_file = mem_error;
  io.opaque = &file;

  // Done before the archive is opened, so an exception from this step leaves no minizip handle
  // behind.
  const std::vector<Deflated> deflated = deflate_entries(entries);
  zipFile zf = zipOpen2_64("conversation.zip", APPEND_STATUS_CREATE, nullptr, &io);
  if (!zf) throw CommandError("Could not finish the archive: the archive could not be started");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    const auto& d = deflated[i];
    zip_fileinfo info{};
    info.dosDate = kDosEpoch;
    info.internal_fa = 0;
    info.external_fa = kRegularFile0644;
    // Z_OK and ZIP_OK are both 0, so one code carries an error of either library, and the steps
    // below are skipped once it is set.
    int rc = d.error;
    // Raw: the bytes are deflated already. The level given only sets the
    // header's option bits, which stay 0 ("normal").
    if (rc == Z_OK)
      rc = zipOpenNewFileInZip4_64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   kMadeByUnix, 0, 0);
    // Written in slices: minizip takes an unsigned int length.
    std::size_t done = 0;
    while (rc == ZIP_OK && done < d.bytes.size()) {
      std::size_t n = std::min<std::size_t>(d.bytes.size() - done, std::size_t{1} << 24);
      rc = zipWriteInFileInZip(zf, d.bytes.data() + done, static_cast<unsigned>(n));
      done += n;
    }
    // In raw mode minizip sees only compressed bytes, so the uncompressed size and checksum are
    // given here.
    if (rc == ZIP_OK) rc = zipCloseFileInZipRaw64(zf, e.contents.size(), d.crc);
    if (rc != ZIP_OK) {
      // Releases the handle; its result is dropped because the first error is the one to report.
      zipClose(zf, nullptr);
      throw CommandError("Could not write " + e.name + ": " + minizip_error_text(rc));
    }
  }
  // Closing writes the central directory, so `file.bytes` is not a complete archive before this
  // succeeds.
  if (int rc = zipClose(zf, nullptr); rc != ZIP_OK)
    throw CommandError("Could not finish the archive: " + minizip_error_text(rc));
  // The move is explicit because a member of a local would otherwise be copied on return.
  return std::move(file.bytes);
}

// Takes the entries by value because the secrets are replaced in place. The checks come first, so
// a refused export writes nothing, and the size limit applies to the texts as sent.
void write_conversation_zip(const std::string& path, std::vector<ZipEntry> entries) {
  if (auto problem = conversation_export_problem(path, entries)) throw CommandError(*problem);
  replace_secrets(entries, held_secrets());
  // And every key held earlier in the session.
  for (auto& e : entries) redact_remembered_secrets(e.contents);
  std::string archive = build_conversation_zip(entries);
  // A temporary file beside the target, renamed over it: a failed write keeps
  // the analyst's earlier archive of that name.
  write_output_file(path, archive);
}

}  // namespace qv::ai

namespace qv::json {
ai::ZipEntry Reader<ai::ZipEntry>::read(const Json& v) {
  // Where a key is repeated, its last value counts.
  ObjectReader r(v, "struct ZipEntry", {"name", "contents"}, ObjectReader::Repeated::last_wins);
  return ai::ZipEntry{r.req<std::string>("name"), r.req<std::string>("contents")};
}
}  // namespace qv::json
