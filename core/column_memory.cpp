#include "core/column_memory.hpp"

#include <sys/mman.h>

#include <cstdint>

#include "core/huge_pages.hpp"

namespace qv {

namespace column_memory {

void* map_blocks(std::size_t bytes, std::size_t count) {
  const std::size_t stride = page_round(bytes);
  if (count == 0 || stride == 0 || stride > SIZE_MAX / count) throw std::bad_alloc();
  const std::size_t total = stride * count;
  if (total > SIZE_MAX - kHugePageBytes) throw std::bad_alloc();
  // Mapped with room to start on a 2 MiB boundary; the ends cut off.
  const std::size_t span = total + kHugePageBytes - kPageBytes;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto at = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t start = (at + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1);
  if (start > at) (void)::munmap(raw, start - at);
  const std::uintptr_t end = start + total;
  if (at + span > end) (void)::munmap(reinterpret_cast<void*>(end), at + span - end);
  advise_huge_pages_spanning(reinterpret_cast<void*>(start), total);
  return reinterpret_cast<void*>(start);
}

void unmap_block(void* p, std::size_t bytes) noexcept {
  if (p) (void)::munmap(p, page_round(bytes));
}

}  // namespace column_memory

std::vector<ColumnVector> make_column_vectors(std::size_t rows, std::size_t count) {
  std::vector<ColumnVector> out;
  out.reserve(count);
  const std::size_t bytes = rows * sizeof(double);
  if (count == 0 || bytes < column_memory::kMappedBytes) {
    for (std::size_t j = 0; j < count; ++j) out.emplace_back(rows);
    return out;
  }
  auto* base = static_cast<std::uint8_t*>(column_memory::map_blocks(bytes, count));
  const std::size_t stride = column_memory::page_round(bytes);
  // Each block is handed to its column as soon as the column exists, so a
  // failure part-way leaves no block unowned but the ones not yet handed.
  std::size_t j = 0;
  try {
    for (; j < count; ++j)
      out.emplace_back(rows, ColumnAllocator<double>(reinterpret_cast<double*>(base + j * stride)));
  } catch (...) {
    for (std::size_t q = j; q < count; ++q) column_memory::unmap_block(base + q * stride, bytes);
    throw;
  }
  return out;
}

}  // namespace qv
