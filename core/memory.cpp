#include "core/memory.hpp"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace qv {

void configure_allocator() noexcept {
  static std::once_flag once;
  std::call_once(once, [] {
#ifdef M_MMAP_THRESHOLD
    // Fixed thresholds: the allocator would otherwise raise both after each
    // large free, and a heap could keep tens of megabytes of freed columns
    // at its top for good, one such heap per thread that ever allocated.
    (void)::mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
    (void)::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kTrimBytes));
#endif
  });
}

namespace {
// Before main, so the thresholds hold from the first allocation of a file.
const bool g_configured = (configure_allocator(), true);
}  // namespace

void release_free_memory() noexcept {
  (void)g_configured;
#ifdef __GLIBC__
  (void)::malloc_trim(0);
#endif
}

std::size_t resident_bytes() noexcept {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  const int got = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  if (got != 2) return 0;
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace qv
