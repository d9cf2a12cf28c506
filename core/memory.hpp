// Memory that goes back to the system. The C library's allocator would keep
// freed memory for reuse: its thresholds for mapping a block on its own and
// for giving back a heap's free top rise with every large free, so after a
// few files most of what they held stays with the process. Here both are
// fixed: very large blocks are mapped on their own (unmapped when freed), a
// heap's free top above kTrimBytes goes back at once, and what the heaps
// still keep free is handed back by release_free_memory, called when files
// are evicted and when long work ends. That hand-back does not reach the free
// top of a thread's own heap (only the first heap's), so kTrimBytes is what
// each of the many threads' heaps may keep for good: small.
#pragma once

#include <cstddef>

namespace qv {

// Blocks of at least this many bytes are mapped on their own.
inline constexpr std::size_t kOwnMappingBytes = std::size_t{32} << 20;
// A heap's free top above this many bytes goes back when a block is freed.
inline constexpr std::size_t kTrimBytes = std::size_t{1} << 20;

// Fixes the allocator's thresholds (done once at start-up, before main;
// calling it again does nothing).
void configure_allocator() noexcept;

// Gives the free memory of every allocator heap back to the system. Takes a
// few milliseconds on a large heap: for the ends of work, not for loops.
void release_free_memory() noexcept;

// The process's resident memory in bytes (0 where it cannot be read).
std::size_t resident_bytes() noexcept;

}  // namespace qv
