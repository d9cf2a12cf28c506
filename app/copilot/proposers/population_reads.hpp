// The proposers' reads of a population and their waits on the blocking
// pool: one channel's values, two channels' values together, and any other
// piece of work run there and awaited (a task that fails becomes a text).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/copilot/proposers/proposer_population.hpp"

namespace qv::ai {

template <class T>
using Answer = std::variant<T, std::string>;

// "the analysis task failed to complete: " and the failure's description.
std::string failed_task_text(const std::string& description);

namespace detail {
void run_and_wait_on_blocking_pool(const std::function<void()>& work);
}  // namespace detail

// Runs `work` on the runtime's blocking pool and waits for it; an exception
// that escapes it answers failed_task_text.
template <class T>
Answer<T> await_blocking(std::function<Answer<T>()> work) {
  std::optional<Answer<T>> out;
  try {
    detail::run_and_wait_on_blocking_pool([&] {
      try {
        out = work();
      } catch (const std::exception& e) {
        out = Answer<T>(std::in_place_index<1>, failed_task_text(e.what()));
      } catch (...) {
        out = Answer<T>(std::in_place_index<1>, failed_task_text("an unknown failure"));
      }
    });
  } catch (const std::exception& e) {  // no worker could be started
    return Answer<T>(std::in_place_index<1>, failed_task_text(e.what()));
  }
  if (!out) return Answer<T>(std::in_place_index<1>, failed_task_text("the task gave no result"));
  return std::move(*out);
}

// The channel's values for the population's events (all events without a
// gate), compensated with the spillover when given, in event order; or the
// loader's own text.
Answer<std::vector<double>> load_channel_values(const std::string& path, std::uint64_t index,
                                                const std::optional<GateSpec>& gate,
                                                const std::optional<SpilloverArgs>& spillover);

struct ChannelPair {
  std::vector<double> x, y;
};

// Channels x and y of the population, read together in one blocking task.
Answer<ChannelPair> read_population_pair(const ProposerPopulation& population, std::uint64_t x, std::uint64_t y);

}  // namespace qv::ai
