/*
 * Collects metadata entries and tensor descriptions in call order, then serializes them. The typed
 * setters encode their value and go through raw(), header() joins everything collected so far, and
 * write() pads that to the alignment and extends the file to its full size.
 */
#include "tests/support/gguf_writer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace qv::test {

// Lowest byte first: 0x0102 in 4 bytes is 02 01 00 00. bytes must be at most 8.
std::string gguf_le(std::uint64_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return out;
}

std::string gguf_str(std::string_view s) { return gguf_le(s.size(), 8) + std::string(s); }

std::string gguf_array(GgufType element, std::uint64_t count, std::string_view elements) {
  return gguf_le(static_cast<std::uint32_t>(element), 4) + gguf_le(count, 8) + std::string(elements);
}

// The payload is written verbatim, so it must already be encoded to suit the type. Repeated keys
// are kept as separate entries.
GgufWriter& GgufWriter::raw(std::string_view key, GgufType type, std::string payload) {
  entries_.push_back({std::string(key), type, std::move(payload)});
  return *this;
}
GgufWriter& GgufWriter::str(std::string_view key, std::string_view value) {
  return raw(key, GgufType::String, gguf_str(value));
}
GgufWriter& GgufWriter::u32(std::string_view key, std::uint32_t value) {
  return raw(key, GgufType::U32, gguf_le(value, 4));
}
GgufWriter& GgufWriter::u64(std::string_view key, std::uint64_t value) {
  return raw(key, GgufType::U64, gguf_le(value, 8));
}
GgufWriter& GgufWriter::tensor(GgufTensor t) {
  tensors_.push_back(std::move(t));
  return *this;
}
GgufWriter& GgufWriter::data_bytes(std::uint64_t n) {
  data_bytes_ = n;
  return *this;
}
// Affects only the padding in write(); no metadata entry is added for it.
GgufWriter& GgufWriter::alignment(std::uint64_t a) {
  alignment_ = a;
  return *this;
}

std::string GgufWriter::header() const {
  std::string out = "GGUF" + gguf_le(3, 4) + gguf_le(tensors_.size(), 8) + gguf_le(entries_.size(), 8);
  for (const auto& e : entries_) {
    out += gguf_str(e.key) + gguf_le(static_cast<std::uint32_t>(e.type), 4) + e.payload;
  }
  for (const auto& t : tensors_) {
    out += gguf_str(t.name) + gguf_le(t.dims.size(), 4);
    for (auto d : t.dims) out += gguf_le(d, 8);
    out += gguf_le(t.type, 4) + gguf_le(t.offset, 8);
  }
  return out;
}

void GgufWriter::write(const std::filesystem::path& path) const {
  std::string head = header();
  std::uint64_t a = alignment_ == 0 ? 1 : alignment_;
  // Rounds up to a multiple of a: an empty writer has a 24-byte header, and (24 + 31) / 32 * 32 =
  // 32.
  std::uint64_t start = (head.size() + a - 1) / a * a;
  head.resize(start, '\0');
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path.string());
  // A short write counts as failure and skips the resize. ftruncate extends the file with a hole
  // that reads as zeros.
  bool ok = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
            ::ftruncate(fd, static_cast<off_t>(start + data_bytes_)) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qv::test
