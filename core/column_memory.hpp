// Storage for event columns. Large columns get mappings of their own, which
// go back to the system the moment they are freed and start on a 2 MiB
// boundary in huge pages where the kernel offers them. Columns made together
// (a file's, a compensation's) lie side by side in one mapping, each on its
// own 4 KiB pages, so the huge pages two columns share are huge too and each
// column can still be unmapped alone. The memory comes from the kernel
// already zero, so a column is not filled before its values are written:
// resizing gives uninitialised elements, and callers write every one.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

namespace column_memory {

// Columns of at least this many bytes are mapped; smaller ones use new.
inline constexpr std::size_t kMappedBytes = std::size_t{2} << 20;

inline constexpr std::size_t kPageBytes = 4096;
inline constexpr std::size_t page_round(std::size_t bytes) { return (bytes + kPageBytes - 1) & ~(kPageBytes - 1); }

// One mapping for `count` blocks of `bytes` each, the first on a 2 MiB
// boundary, each `page_round(bytes)` after the last; huge pages advised.
// Throws std::bad_alloc when the kernel refuses.
void* map_blocks(std::size_t bytes, std::size_t count);
// Unmaps one block of map_blocks (or of a single-block mapping).
void unmap_block(void* p, std::size_t bytes) noexcept;

}  // namespace column_memory

template <class T>
class ColumnAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::true_type;

  ColumnAllocator() noexcept = default;
  // Hands out `preset` (a block of map_blocks) for the first allocation.
  explicit ColumnAllocator(T* preset) noexcept : preset_(preset) {}
  template <class U>
  ColumnAllocator(const ColumnAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (preset_) {
      T* p = preset_;
      preset_ = nullptr;
      return p;
    }
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= column_memory::kMappedBytes) return static_cast<T*>(column_memory::map_blocks(bytes, 1));
    return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= column_memory::kMappedBytes)
      column_memory::unmap_block(p, bytes);
    else
      ::operator delete (p, std::align_val_t{alignof(T)});
  }
  // Default-initialised: no zero fill of memory about to be written.
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  ColumnAllocator select_on_container_copy_construction() const noexcept { return ColumnAllocator(); }

  template <class U>
  bool operator==(const ColumnAllocator<U>&) const noexcept {
    return true;
  }

 private:
  T* preset_ = nullptr;
};

using ColumnVector = std::vector<double, ColumnAllocator<double>>;

// `count` columns of `rows` values each, side by side in one mapping when
// large, their values not yet written.
std::vector<ColumnVector> make_column_vectors(std::size_t rows, std::size_t count);

}  // namespace qv
