// Reading a whole file: bounds of the TEXT and DATA segments, then parsing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <system_error>

#include "core/fcs/reader.hpp"
#include "core/huge_pages.hpp"
#include "core/regular_file.hpp"

namespace qv {

namespace {

CoreError errno_error() { return CoreError::io(std::error_code(errno, std::system_category())); }

class File {
 public:
  explicit File(const std::string& path) : fd_(open_checked(path)) {}
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::uint64_t length() const {
    off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) throw errno_error();
    if (::lseek(fd_, 0, SEEK_SET) < 0) throw errno_error();
    return static_cast<std::uint64_t>(end);
  }

  // Reads exactly n bytes at `offset` (the caller has checked they exist).
  void read_at(std::uint64_t offset, std::uint8_t* dst, std::size_t n) const {
    std::size_t done = 0;
    while (done < n) {
      ssize_t r = ::pread(fd_, dst + done, n - done, static_cast<off_t>(offset + done));
      if (r < 0) {
        if (errno == EINTR) continue;
        throw errno_error();
      }
      if (r == 0) throw CoreError::io("unexpected end of file (os error 0)");
      done += static_cast<std::size_t>(r);
    }
  }

 private:
  static int open_checked(const std::string& path) {
    try {
      return open_regular_file(path);
    } catch (const NotRegularFile& e) {
      throw CoreError::io(std::string(e.what()));
    } catch (const std::system_error& e) {
      throw CoreError::io(e.code());
    }
  }

  int fd_;
};

// Uninitialised bytes: the DATA segment is overwritten at once, and zeroing
// hundreds of megabytes first would only cost time.
struct Buffer {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  std::span<const std::uint8_t> span() const { return {bytes.get(), size}; }
};

Buffer read_segment(const File& f, std::uint64_t start, std::uint64_t size) {
  Buffer b;
  b.bytes.reset(new std::uint8_t[size ? size : 1]);
  b.size = static_cast<std::size_t>(size);
  f.read_at(start, b.bytes.get(), b.size);
  return b;
}

// The DATA read buffer, kept between opens so the next open neither maps nor
// faults it again. An open that finds it taken (another open under way)
// uses one of its own; buffers larger than a streaming piece are not kept.
constexpr std::size_t kKeptReadBuffer = std::size_t{16} << 20;

class ReadBuffer {
 public:
  ReadBuffer() {
    std::lock_guard<std::mutex> l(spare_mutex());
    std::swap(buf_, spare());
  }
  ~ReadBuffer() {
    if (buf_.size > kKeptReadBuffer) return;
    std::lock_guard<std::mutex> l(spare_mutex());
    if (spare().size < buf_.size) std::swap(spare(), buf_);
  }
  ReadBuffer(const ReadBuffer&) = delete;
  ReadBuffer& operator=(const ReadBuffer&) = delete;
  std::uint8_t* get(std::size_t length) {
    if (buf_.size < length) {
      buf_.bytes.reset();
      buf_.size = 0;
      buf_.bytes.reset(new std::uint8_t[length]);  // unwritten: the read fills it
      buf_.size = length;
      advise_huge_pages(buf_.bytes.get(), length);
    }
    return buf_.bytes.get();
  }

 private:
  // Never destroyed: a read still under way at exit may use them.
  static std::mutex& spare_mutex() {
    static auto* m = new std::mutex;
    return *m;
  }
  static Buffer& spare() {
    static auto* b = new Buffer;
    return *b;
  }
  Buffer buf_;
};

bool header_pair_given(std::uint64_t s, std::uint64_t e) {
  // Writers put 0 (or blanks) or 99999999 when an offset does not fit.
  return s != 0 && e != 0 && s != 99999999 && e != 99999999;
}

// A DATA pair that lies outside the TEXT segment and inside the file (an end
// one past the last byte included, as the size rule allows).
bool plausible(std::uint64_t s, std::uint64_t e, const FcsHeader& h, std::uint64_t len) {
  if (e < s || e > len) return false;
  return s > h.text_end || e < h.text_start;
}

// The same pair's place alone, whatever the file's length.
bool outside_header_and_text(std::uint64_t s, std::uint64_t e, const FcsHeader& h) {
  return e >= s && s >= kFcsHeaderSize && (s > h.text_end || e < h.text_start);
}

// Decodes the DATA segment [start, start + size) of `f`, streamed in pieces
// (by the converting threads for float and double values, else into one
// reused buffer) straight into the columns, so the load never holds a
// second copy of the segment.
EventMatrix read_data(const File& f, std::uint64_t start, std::uint64_t size, const FcsTextResult& text,
                      std::vector<FcsWarning>* warnings) {
  ReadBuffer buf;
  auto fetch = [&](std::uint64_t offset, std::size_t length) -> const std::uint8_t* {
    std::uint8_t* dst = buf.get(length);
    f.read_at(start + offset, dst, length);
    return dst;
  };
  const DataRead read = [&](std::uint64_t offset, std::size_t length, std::uint8_t* dst) {
    f.read_at(start + offset, dst, length);
  };
  return decode_data(size, fetch, text, warnings, &read);
}

}  // namespace

FcsReadStart begin_fcs_read(const std::string& path, std::uint64_t defer_from) {
  auto file = std::make_shared<File>(path);
  const File& f = *file;
  const std::uint64_t len = f.length();
  if (len < kFcsHeaderSize)
    throw CoreError::fcs_parse("File is " + std::to_string(len) +
                               " bytes, shorter than the 58-byte FCS HEADER: not an FCS file, or truncated");
  std::uint8_t head[kFcsHeaderSize];
  f.read_at(0, head, kFcsHeaderSize);
  FcsHeader header = parse_header(head);
  const FcsHeader& h = header;

  if (h.text_end < h.text_start)
    throw CoreError::fcs_parse("HEADER gives the TEXT segment as bytes " + std::to_string(h.text_start) + "-" +
                               std::to_string(h.text_end) + ": not a valid FCS file");
  if (h.text_end >= len)
    throw CoreError::fcs_parse("TEXT segment (bytes " + std::to_string(h.text_start) + "-" +
                               std::to_string(h.text_end) + ") runs past the end of the file (" + std::to_string(len) +
                               " bytes): the file is truncated, or its HEADER is corrupt");
  FcsTextResult text;
  {
    Buffer tb = read_segment(f, h.text_start, h.text_end - h.text_start + 1);
    text = parse_text_segment(tb.span(), h.version);
  }

  // DATA bounds: the TEXT keywords override a HEADER that holds no offsets;
  // when both sides give offsets that differ, the pair that can be right wins.
  std::uint64_t start = text.begin_data.value_or(h.data_start);
  std::uint64_t end = text.end_data.value_or(h.data_end);
  if (text.begin_data && text.end_data && header_pair_given(h.data_start, h.data_end) &&
      (*text.begin_data != h.data_start || *text.end_data != h.data_end)) {
    const bool header_ok = plausible(h.data_start, h.data_end, h, len);
    const bool text_ok = plausible(*text.begin_data, *text.end_data, h, len);
    FcsWarning w;
    w.kind = FcsWarning::Kind::DataOffsetsDisagree;
    w.header_data = {h.data_start, h.data_end};
    w.text_data = {*text.begin_data, *text.end_data};
    w.used_header = header_ok;
    if (header_ok) {
      start = h.data_start;
      end = h.data_end;
    } else if (!text_ok && outside_header_and_text(h.data_start, h.data_end, h) &&
               !outside_header_and_text(*text.begin_data, *text.end_data, h)) {
      // A HEADER pair clear of the HEADER and TEXT that only runs past the end most
      // likely means a file cut short: taken, so the failure below says so rather
      // than blaming the TEXT pair.
      start = h.data_start;
      end = h.data_end;
    }
    if (header_ok || text_ok) text.warnings.push_back(std::move(w));
  }
  // DATA that starts inside the HEADER or TEXT would decode their bytes as
  // events; a file without events reads nothing there.
  if (text.total_events > 0 && !text.parameters.empty()) {
    std::string inside;
    if (start < kFcsHeaderSize) {
      inside = "the HEADER (bytes 0-57)";
    } else if (start >= h.text_start && start <= h.text_end) {
      inside = "the TEXT segment (bytes " + std::to_string(h.text_start) + "-" + std::to_string(h.text_end) + ")";
    }
    if (!inside.empty()) {
      const std::string given = text.begin_data ? std::to_string(*text.begin_data) : std::string("absent");
      throw CoreError::fcs_parse("DATA segment starts at byte " + std::to_string(start) + ", inside " + inside +
                                 " ($BEGINDATA " + given + ", HEADER DATA offset " + std::to_string(h.data_start) +
                                 "): the file is corrupt");
    }
  }
  std::uint64_t size = end >= start ? end - start + 1 : 1;
  std::uint64_t stop;  // start + size, checked
  if (__builtin_add_overflow(start, size, &stop)) stop = UINT64_MAX;
  if (stop != UINT64_MAX && stop == len + 1) {
    --size;
    --stop;
  }
  if (stop > len)
    throw CoreError::fcs_parse("DATA segment (bytes " + std::to_string(start) + "-" + std::to_string(end) +
                               ") runs past the end of the file (" + std::to_string(len) +
                               " bytes): the file is truncated, or $ENDDATA is wrong");
  // Only the first data set is read; the others are counted, so the analyst
  // is told they exist.
  for (auto& w : further_data_set_warnings(
           text.keywords, h, len,
           [&](std::uint64_t offset, std::size_t n, std::uint8_t*dst) { f.read_at(offset, dst, n); }))
    text.warnings.push_back(std::move(w));
  FcsReadStart r;
  FcsFile& out = r.file;
  out.path = path;
  out.header = header;
  if (size >= defer_from && data_decode_checked(size, text)) {
    // What the decode reads of the TEXT; nothing it can meet adds a warning.
    auto layout = std::make_shared<FcsTextResult>();
    layout->total_events = text.total_events;
    layout->data_type = text.data_type;
    layout->byte_order = text.byte_order;
    layout->mode = text.mode;
    layout->parameters = text.parameters;
    out.events = EventMatrix(0, text.parameters.size());
    r.decode = [file = std::move(file), layout = std::move(layout), start, size] {
      return read_data(*file, start, size, *layout, nullptr);
    };
  } else {
    // Nothing is read before the sizes have been checked.
    out.events = read_data(f, start, size, text, &text.warnings);
  }
  out.keywords = std::move(text.keywords);
  out.total_events = text.total_events;
  out.data_type = text.data_type;
  out.byte_order = text.byte_order;
  out.mode = text.mode;
  out.parameters = std::move(text.parameters);
  out.spillover = std::move(text.spillover);
  out.warnings = std::move(text.warnings);
  return r;
}

FcsFile read_fcs_file(const std::string& path) { return begin_fcs_read(path).file; }

}  // namespace qv
