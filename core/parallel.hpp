// Data-parallel loops over index ranges (event chunks). The calling thread
// takes chunks too, so a loop started from a busy pool thread never waits on
// itself; helper threads only speed it up.
#pragma once

#include <cstddef>
#include <functional>

namespace qv {

// Calls body(begin, end) over [0, n) in chunks of at least `min_chunk`
// indices, on up to as many threads as the process has processors to run on. Rethrows the first failure
// of a chunk after every chunk has finished.
void parallel_for(std::size_t n, std::size_t min_chunk,
                  const std::function<void(std::size_t, std::size_t)>& body);

// Number of threads parallel_for may use.
std::size_t parallel_threads();

}  // namespace qv
