#include "core/huge_pages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace qv {

void advise_huge_pages(const void* p, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  if (!p || bytes < kHugePageBytes) return;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t mask = ~(std::uintptr_t{kHugePageBytes} - 1);
  const std::uintptr_t first = (start + kHugePageBytes - 1) & mask;
  const std::uintptr_t last = (start + bytes) & mask;
  if (last <= first) return;
  // Refused where the kernel has no huge pages: ordinary pages then.
  (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

void advise_huge_pages_spanning(const void* p, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  if (!p || bytes == 0) return;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t mask = ~(std::uintptr_t{kHugePageBytes} - 1);
  const std::uintptr_t first = start & mask;
  const std::uintptr_t last = (start + bytes + kHugePageBytes - 1) & mask;
  // Parts outside any mapping are refused; the rest is advised.
  (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

}  // namespace qv
