// Large arrays that are written soon after allocation (event columns, the
// DATA read buffer) are offered to the kernel as transparent huge pages, so
// first touch costs one fault per 2 MiB instead of one per 4 KiB. Where the
// kernel offers none the advice is ignored and ordinary pages serve.
#pragma once

#include <cstddef>

namespace qv {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Advises huge pages for the whole 2 MiB pages inside [p, p + bytes); pages
// already touched are left as they are. Never fails.
void advise_huge_pages(const void* p, std::size_t bytes) noexcept;
// As advise_huge_pages, but for every 2 MiB page that [p, p + bytes) touches,
// the partial ones at its ends too: for blocks allocated side by side, whose
// shared pages neither block would advise alone.
void advise_huge_pages_spanning(const void* p, std::size_t bytes) noexcept;

}  // namespace qv
