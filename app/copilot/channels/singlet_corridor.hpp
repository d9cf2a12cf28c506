// Where the singlet events of a population lie on an area/height pair: the
// population's central trend on the two channels, answered from a cache the
// caller keeps for one request so that testing many singlet gates on one pair
// and parent loads the population once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "app/copilot/channels/compensation_context.hpp"
#include "core/gating/gate_description.hpp"
#include "core/proposer/central_trend.hpp"
#include "core/proposer/singlet_corridor.hpp"

namespace qv::ai {

using proposer::SingletTrend;
using SingletTrendOutcome = std::variant<SingletTrend, std::string>;

// Key: x index, y index, the parent gate written by write_gate_spec (empty
// for the whole file). Failures are stored too; nothing is ever replaced.
using SingletTrendKey = std::tuple<std::uint64_t, std::uint64_t, std::string>;
using SingletTrendCache = std::map<SingletTrendKey, SingletTrendOutcome>;

// One request's state, owned by the caller and lent for each call.
struct SingletTrendContext {
  CompensationCheck compensation;  // as check_compensation_context gave it
  SingletTrendCache cache;
  std::uint64_t loads = 0;  // populations actually loaded
};

// The stored answer for the key, else loaded, fitted and stored.
SingletTrendOutcome build_singlet_corridor_gate(const std::string& path, std::uint64_t x, std::uint64_t y,
                                                const std::optional<GateSpec>& parent, SingletTrendContext& context);

// The population's values on x and y (a missing column is empty), or the
// loader's or task's message.
std::variant<std::pair<std::vector<double>, std::vector<double>>, std::string> population_channel_values(
    const std::string& path, std::uint64_t x, std::uint64_t y, const std::optional<GateSpec>& parent,
    const std::optional<CompensationContext>& compensation);

}  // namespace qv::ai
