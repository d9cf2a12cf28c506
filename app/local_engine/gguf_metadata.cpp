/*
 * Walks a GGUF file from the front through one buffered reader, keeping a few values and stepping
 * over the rest by their declared type. read_gguf_metadata owns the descriptor; read_metadata goes
 * through the entries and, for a nonzero expert count, continues into the tensor table that
 * follows them. Each value has to be consumed exactly, because the next key starts where it ends.
 * Steps throw StepError without a path, which becomes a GgufError at the outermost call; a
 * StepError inside the tensor table just leaves the expert sizes empty.
 */
#include "app/local_engine/gguf_metadata.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/fcs/text_util.hpp"
#include "core/regular_file.hpp"

namespace qv {
namespace {

// A failure of one reading step; the caller prefixes the path.
struct StepError {
  std::string message;
};

std::string os_text(int err) { return std::strerror(err); }

// The order is part of the file format: these are the type codes stored on disk, and they also
// index kFixedSize.
enum : std::uint32_t {
  kU8 = 0,
  kI8,
  kU16,
  kI16,
  kU32,
  kI32,
  kF32,
  kBool,
  kString,
  kArray,
  kU64,
  kI64,
  kF64,
};
// Bytes per value, indexed by type code. The zeros for string and array mean "no fixed size", so
// fixed_size must be asked before an entry is used, above all as a divisor.
constexpr std::array<std::uint64_t, 13> kFixedSize{1, 1, 2, 2, 4, 4, 4, 1, 0, 0, 8, 8, 8};

// True also guarantees that the code is a valid index into kFixedSize.
bool fixed_size(std::uint32_t type) { return type <= kF64 && type != kString && type != kArray; }

constexpr std::size_t kBufferBytes = 1 << 20;
// Skips up to this length go through the buffer; longer ones seek.
constexpr std::uint64_t kSkipByReadMax = 65'536;

class GgufReader {
 public:
  explicit GgufReader(int fd) : fd_(fd), buf_(kBufferBytes) {}

  // Copies piecewise across refills, so n may exceed the buffer. With n = 0 nothing is read, and
  // an empty string at the very end of the file succeeds.
  void read_exact_bytes(void* dst, std::size_t n) {
    auto* out = static_cast<char*>(dst);
    while (n > 0) {
      if (pos_ == len_) fill("unexpected end of GGUF metadata: ");
      std::size_t take = std::min(n, len_ - pos_);
      std::memcpy(out, buf_.data() + pos_, take);
      pos_ += take;
      out += take;
      n -= take;
    }
  }

  // Assembled byte by byte as little-endian, whatever the host's order: 01 02 00 00 gives 1 + 2 ×
  // 256 = 513.
  std::uint32_t u32() {
    unsigned char b[4];
    read_exact_bytes(b, 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  }

  std::uint64_t u64() {
    unsigned char b[8];
    read_exact_bytes(b, 8);
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
    return v;
  }

  std::string read_gguf_string() {
    std::uint64_t len = u64();
    if (len > kGgufMaxStringBytes) {
      throw StepError{"implausible string length in GGUF metadata: " + std::to_string(len)};
    }
    std::string raw(static_cast<std::size_t>(len), '\0');
    read_exact_bytes(raw.data(), raw.size());
    // Invalid UTF-8 is converted rather than refused. The result may then differ from the stored
    // bytes, but the reader has still advanced by exactly the stored length.
    if (fcs_text::valid_utf8(raw)) return raw;
    return fcs_text::lossy_utf8(raw);
  }

  void skip_gguf_bytes(std::uint64_t n) {
    if (n <= kSkipByReadMax) {
      // Read and discard: whatever is buffered first, then whole refills.
      while (n > 0) {
        if (pos_ == len_) fill("could not skip GGUF metadata: ");
        std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, len_ - pos_));
        pos_ += take;
        n -= take;
      }
      return;
    }
    // read() has run ahead of what was consumed, so the target is counted from the logical
    // position. With the descriptor at 1,048,576 and 1,000,000 bytes still buffered, that is
    // 48,576, and skipping 100,000 seeks to 148,576.
    std::uint64_t logical = logical_position_or_fail("could not skip GGUF metadata: ");
    constexpr auto kMaxOff = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    // Testing n first keeps kMaxOff - n from wrapping.
    if (n > kMaxOff || logical > kMaxOff - n) {
      throw StepError{"could not skip GGUF metadata: " + os_text(EINVAL)};
    }
    // Seeking past the end of a regular file succeeds, so an overlong length shows up only when
    // something is read afterwards.
    if (::lseek(fd_, static_cast<off_t>(logical + n), SEEK_SET) < 0) {
      throw StepError{"could not skip GGUF metadata: " + os_text(errno)};
    }
    // The buffered bytes belong to the old position; equal indexes force a refill at the next
    // read.
    pos_ = len_ = 0;
  }

  // The file position less the bytes still buffered.
  std::uint64_t logical_position_or_fail(const std::string& prefix) {
    off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) throw StepError{prefix + os_text(errno)};
    return static_cast<std::uint64_t>(at) - (len_ - pos_);
  }

  // Leaves the descriptor at the end of the file and the buffer untouched, so sequential reading
  // cannot go on afterwards. expert_bytes_by_layer calls it once the table is consumed and the
  // position taken.
  std::uint64_t file_size() {
    off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) throw StepError{"could not size GGUF: " + os_text(errno)};
    return static_cast<std::uint64_t>(end);
  }

 private:
  // Overwrites the buffer, so it may be called only when pos_ == len_. It returns with at least
  // one byte or throws; end of file is an error here because the callers still need data.
  void fill(const char* prefix) {
    for (;;) {
      ssize_t got = ::read(fd_, buf_.data(), buf_.size());
      if (got > 0) {
        pos_ = 0;
        len_ = static_cast<std::size_t>(got);
        return;
      }
      if (got < 0 && errno == EINTR) continue;
      std::string why = got == 0 ? "unexpected end of file" : os_text(errno);
      throw StepError{prefix + why};
    }
  }

  int fd_;
  std::vector<char> buf_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
};

void unknown_type(std::uint32_t type) { throw StepError{"unknown GGUF value type " + std::to_string(type)}; }

// Consumes exactly one value. `depth` counts the arrays already entered and starts at 0, so with a
// limit of 8, eight nested levels pass and the ninth is refused.
void skip_gguf_value(GgufReader& r, std::uint32_t type, int depth) {
  if (type > kF64) unknown_type(type);
  if (fixed_size(type)) {
    r.skip_gguf_bytes(kFixedSize[type]);
    return;
  }
  if (type == kString) {
    // Nothing is allocated for a skipped string, so kGgufMaxStringBytes does not apply to it.
    r.skip_gguf_bytes(r.u64());
    return;
  }
  // ARRAY
  if (depth >= kGgufMaxArrayDepth) {
    throw StepError{"GGUF metadata nests arrays deeper than " + std::to_string(kGgufMaxArrayDepth) + " levels"};
  }
  std::uint32_t elem = r.u32();
  std::uint64_t count = r.u64();
  // Returns before the element type is checked, so an empty array of an unknown type is accepted.
  if (count == 0) return;
  if (elem > kF64) unknown_type(elem);
  if (fixed_size(elem)) {
    std::uint64_t size = kFixedSize[elem];
    // A wrapped product would skip too little and misread what follows as a key. The saturated
    // value is larger than off_t can hold, so skip_gguf_bytes refuses it.
    std::uint64_t total = count > std::numeric_limits<std::uint64_t>::max() / size
                              ? std::numeric_limits<std::uint64_t>::max()
                              : count * size;
    r.skip_gguf_bytes(total);
    return;
  }
  for (std::uint64_t i = 0; i < count; ++i) skip_gguf_value(r, elem, depth + 1);
}

// Signed values keep their bits without sign extension (a 16-bit -1 gives 65,535), and 64-bit ones
// keep their low 32 bits. Other types, arrays of per-layer counts included, are skipped and give
// no value, which leaves the reader at the next key.
std::optional<std::uint32_t> read_gguf_uint(GgufReader& r, std::uint32_t type) {
  switch (type) {
    case kU16:
    case kI16: {
      unsigned char b[2];
      r.read_exact_bytes(b, 2);
      return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8;
    }
    case kU32:
    case kI32: return r.u32();
    case kU64:
    case kI64: return static_cast<std::uint32_t>(r.u64());
    default: skip_gguf_value(r, type, 0); return std::nullopt;
  }
}

bool ends_with(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

// Takes a tensor's size from the gap to the next offset, so neither dimensions nor element types
// have to be understood. Offsets 0, 4096 and 10,240 in 12,288 bytes of data give 4096, 6144 and
// 2048, padding included. Must run right after the last metadata entry, where the table starts.
std::vector<std::uint64_t> expert_bytes_by_layer(GgufReader& r, std::uint64_t tensor_count, std::uint64_t alignment) {
  struct Tensor {
    std::string name;
    std::uint64_t offset;
  };
  std::vector<Tensor> tensors;
  for (std::uint64_t i = 0; i < tensor_count; ++i) {
    std::string name = r.read_gguf_string();
    std::uint32_t dims = r.u32();
    for (std::uint32_t d = 0; d < dims; ++d) r.u64();
    r.u32();
    std::uint64_t offset = r.u64();
    tensors.push_back({std::move(name), offset});
  }
  std::uint64_t at = r.logical_position_or_fail("could not read GGUF position: ");
  std::uint64_t size = r.file_size();
  // Rounds up to the alignment: position 1000 with 32 gives 1031 / 32 = 32, times 32 = 1024. The
  // alignment must not be 0.
  std::uint64_t data_start = (at + alignment - 1) / alignment * alignment;
  std::uint64_t data_size = size > data_start ? size - data_start : 0;
  // The gaps make sense only in offset order, which the table need not follow. Among equal offsets
  // the last one gets the whole gap and the others 0.
  std::stable_sort(tensors.begin(), tensors.end(),
                   [](const Tensor& a, const Tensor& b) { return a.offset < b.offset; });
  std::vector<std::uint64_t> per_layer;
  for (std::size_t i = 0; i < tensors.size(); ++i) {
    std::uint64_t end = i + 1 < tensors.size() ? tensors[i + 1].offset : data_size;
    std::uint64_t bytes = end > tensors[i].offset ? end - tensors[i].offset : 0;
    auto block = detail::gguf_expert_block(tensors[i].name);
    if (!block) continue;
    // Blocks without expert tensors stay at 0, so the index remains the block number.
    if (per_layer.size() < *block + 1) per_layer.resize(*block + 1, 0);
    per_layer[*block] += bytes;
  }
  return per_layer;
}

GgufMetadata read_metadata(GgufReader& r) {
  char magic[4];
  r.read_exact_bytes(magic, 4);
  if (std::memcmp(magic, "GGUF", 4) != 0) throw StepError{"not a GGUF file"};
  r.u32();  // version
  std::uint64_t tensor_count = r.u64();
  std::uint64_t entries = r.u64();
  GgufMetadata m;
  std::uint64_t alignment = 32;
  for (std::uint64_t i = 0; i < entries; ++i) {
    std::string key = r.read_gguf_string();
    std::uint32_t type = r.u32();
    if (key == "general.architecture" && type == kString) {
      m.architecture = r.read_gguf_string();
    } else if (key == "tokenizer.chat_template" && type == kString) {
      m.chat_template = r.read_gguf_string();
    } else if (key == "general.file_type") {
      m.file_type = read_gguf_uint(r, type);
    } else if (ends_with(key, ".context_length")) {
      // The architecture name precedes the dot, as in "llama.context_length", so just the tail is
      // compared. If several keys share a tail, the last one in the file decides, even when it
      // yields no value.
      m.context_length = read_gguf_uint(r, type);
    } else if (ends_with(key, ".block_count")) {
      m.block_count = read_gguf_uint(r, type);
    } else if (ends_with(key, ".attention.head_count_kv")) {
      m.head_count_kv = read_gguf_uint(r, type);
    } else if (ends_with(key, ".attention.head_count")) {
      m.head_count = read_gguf_uint(r, type);
    } else if (ends_with(key, ".embedding_length")) {
      m.embedding_length = read_gguf_uint(r, type);
    } else if (ends_with(key, ".attention.key_length")) {
      m.key_length = read_gguf_uint(r, type);
    } else if (ends_with(key, ".attention.value_length")) {
      m.value_length = read_gguf_uint(r, type);
    } else if (ends_with(key, ".attention.sliding_window")) {
      m.sliding_window = read_gguf_uint(r, type);
    } else if (ends_with(key, ".expert_count")) {
      m.expert_count = read_gguf_uint(r, type);
    } else if (key == "general.alignment") {
      auto v = read_gguf_uint(r, type);
      // Zero would divide by zero when the data start is rounded; 1 means no rounding.
      alignment = v ? (*v == 0 ? 1 : *v) : 32;
    } else {
      skip_gguf_value(r, type, 0);
    }
  }
  // Waits for the end of the entries, since the expert count and the alignment may stand anywhere
  // among them.
  if (m.expert_count && *m.expert_count != 0) {
    try {
      m.expert_bytes_per_layer = expert_bytes_by_layer(r, tensor_count, alignment);
    } catch (const StepError&) {
      // The table is advice for the launch plan; the metadata stands without it.
      m.expert_bytes_per_layer.clear();
    }
  }
  return m;
}

// Not copyable, because two owners would close the same descriptor number twice.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

}  // namespace

namespace detail {

// "blk.12.ffn_down_exps.weight" gives 12 and "blk.3.ffn_gate_chexps.weight" gives 3, while
// "blk.12.ffn_gate_inp.weight" gives nothing, as "inp" is not "exps".
std::optional<std::uint32_t> gguf_expert_block(std::string_view name) {
  if (!name.starts_with("blk.")) return std::nullopt;
  name.remove_prefix(4);
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string_view num = name.substr(0, dot);
  if (num.starts_with('+')) num.remove_prefix(1);
  if (num.empty()) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : num) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so a long run of digits cannot wrap around.
    if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  // Bounds the vector that expert_bytes_by_layer sizes by block number.
  if (n >= 4096) return std::nullopt;
  std::string_view rest = name.substr(dot + 1);
  if (!rest.starts_with("ffn_")) return std::nullopt;
  rest.remove_prefix(4);
  bool kind = false;
  for (std::string_view k : {"up_", "down_", "gate_"}) {
    if (rest.starts_with(k)) {
      rest.remove_prefix(k.size());
      kind = true;
      break;
    }
  }
  if (!kind) return std::nullopt;
  if (rest.starts_with("ch")) rest.remove_prefix(2);
  if (!rest.starts_with("exps")) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

}  // namespace detail

GgufMetadata read_gguf_metadata(const std::filesystem::path& path) {
  // A pipe named like a model would block the reader for good: only regular
  // files are opened.
  int fd = -1;
  try {
    fd = open_regular_file(path.string());
  } catch (const std::system_error& e) {
    throw GgufError("could not open " + path.string() + ": " + e.code().message());
  } catch (const NotRegularFile& e) {
    throw GgufError("could not open " + path.string() + ": " + e.what());
  }
  // Takes the descriptor before the reader allocates its buffer, so it is closed even if that
  // allocation throws.
  FdCloser closer(fd);
  GgufReader reader(fd);
  try {
    return read_metadata(reader);
  } catch (const StepError& e) {
    throw GgufError(path.string() + ": " + e.message);
  }
}

}  // namespace qv
