// Writes GGUF files for tests, following the published layout (version 3,
// little-endian, 64-bit counts and lengths): header, typed key/value
// metadata, tensor-info table, then tensor data at the alignment, left
// sparse so model-sized files cost no disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

enum class GgufType : std::uint32_t {
  U8 = 0,
  I8,
  U16,
  I16,
  U32,
  I32,
  F32,
  Bool,
  String,
  Array,
  U64,
  I64,
  F64,
};

// Encoded values (payload bytes only, without the type code).
std::string gguf_le(std::uint64_t v, int bytes);
std::string gguf_str(std::string_view s);
// An array of `count` elements whose encoded bytes are `elements`.
std::string gguf_array(GgufType element, std::uint64_t count, std::string_view elements);

struct GgufTensor {
  std::string name;
  std::vector<std::uint64_t> dims;
  std::uint32_t type = 0;
  std::uint64_t offset = 0;  // from the start of the data section
};

class GgufWriter {
 public:
  GgufWriter& raw(std::string_view key, GgufType type, std::string payload);
  GgufWriter& str(std::string_view key, std::string_view value);
  GgufWriter& u32(std::string_view key, std::uint32_t value);
  GgufWriter& u64(std::string_view key, std::uint64_t value);
  GgufWriter& tensor(GgufTensor t);
  // Bytes of tensor data after the aligned data start (sparse).
  GgufWriter& data_bytes(std::uint64_t n);
  GgufWriter& alignment(std::uint64_t a);
  // The header and tables exactly as written, without the data.
  std::string header() const;
  void write(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::string key;
    GgufType type;
    std::string payload;
  };
  std::vector<Entry> entries_;
  std::vector<GgufTensor> tensors_;
  std::uint64_t data_bytes_ = 0;
  std::uint64_t alignment_ = 32;
};

}  // namespace qv::test
