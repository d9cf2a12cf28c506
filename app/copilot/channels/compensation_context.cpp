/*
 * Sorts the reported channel and value lists into no compensation, a square matrix or an error
 * text.
 */
#include "app/copilot/channels/compensation_context.hpp"

namespace qv::ai {

CompensationCheck check_compensation_context(const WorkspaceContext& context) {
  const auto& channels = context.spillover_channels;
  const auto& values = context.spillover_values;
  CompensationCheck out;
  if (!channels && !values) return out;
  if (!channels || !values) {
    out.error =
        "the compensation context is incomplete (channels without values or values without channels), so it is "
        "unclear whether compensation is applied";
    return out;
  }
  const std::size_t n = channels->size();
  const std::size_t m = values->size();
  // Two empty lists mean the same as two absent ones, and this has to come before the square test,
  // which rejects n == 0.
  if (n == 0 && m == 0) return out;
  // n*n cannot overflow for a list held in memory: n ≤ m here, or m ≠ n*n anyway.
  if (n != 0 && m % n == 0 && m / n == n) {
    out.compensation = CompensationContext{*channels, *values};
    return out;
  }
  // Three channels with 6 values end here because 6 / 3 is 2, not 3; so do 4 values without
  // channels.
  out.error = "the applied compensation matrix is malformed (" + std::to_string(m) + " values for " +
              std::to_string(n) + " channels), so no compensated values can be computed";
  return out;
}

}  // namespace qv::ai
