#include "core/memory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

// The sanitizers' build replaces the C library's allocator with its own,
// which holds freed blocks in quarantine; what this checks is the C library's.
#if defined(__SANITIZE_ADDRESS__)
#define QV_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_OWN_ALLOCATOR 1
#endif
#endif

namespace qv {
namespace {
#ifndef QV_OWN_ALLOCATOR

// Reachable from outside, so the blocks are really made and written.
std::vector<void*> g_blocks;

// A thread that fills its own heap with medium blocks and frees them leaves
// little of them resident once the memory is handed back: the heap's free
// top is not kept.
TEST(Memory, AThreadsHeapKeepsLittleOfWhatItFreed) {
  constexpr std::size_t kBlock = std::size_t{128} << 10, kBlocks = 48;  // 6 MiB, far below the own-mapping size
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  release_free_memory();
  const std::size_t before = resident_bytes();
  std::size_t held = 0;
  std::thread([&] {
    for (std::size_t i = 0; i < kBlocks; ++i) {
      g_blocks.push_back(std::malloc(kBlock));
      ASSERT_NE(g_blocks.back(), nullptr);
      std::memset(g_blocks.back(), 1, kBlock);
    }
    held = resident_bytes();
    while (!g_blocks.empty()) {  // the last first: they join the heap's free top
      std::free(g_blocks.back());
      g_blocks.pop_back();
    }
  }).join();
  release_free_memory();
  const std::size_t after = resident_bytes();
  ASSERT_GT(before, 0u);
  EXPECT_GT(held, before + 4 * kMiB) << "the blocks were not resident";
  EXPECT_LT(after, before + kMiB) << "resident " << before << " bytes before, " << held << " held, " << after
                                  << " after";
}

#endif
}  // namespace
}  // namespace qv
