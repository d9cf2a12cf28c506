// Progress reports of an embedding run: stage 0 finds neighbours, 1 builds the
// neighbour graph and the start positions, 2 lays out the embedding.
#pragma once

#include <cstdint>
#include <functional>

namespace qv {

struct UmapProgress {
  float stage_fraction = 0.0f;  // 0 … 1 within the stage
  float overall = 0.0f;         // 0 … 1 over the run
  std::uint8_t stage = 0;
};

// Receives the reports; it cannot stop the run. Never called concurrently.
using UmapProgressSink = std::function<void(const UmapProgress&)>;

}  // namespace qv
