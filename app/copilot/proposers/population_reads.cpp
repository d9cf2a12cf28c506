/*
 * Reads one or two channels of a population on the runtime's blocking pool while the calling
 * thread waits, and hands back either the values or a text. Both readers go through read_columns,
 * which runs load_population_columns inside await_blocking; that in turn waits in
 * run_and_wait_on_blocking_pool. A CommandError comes back in its own words, while another
 * exception from the load is caught in await_blocking and gets the failed_task_text prefix.
 */
#include "app/copilot/proposers/population_reads.hpp"

#include <future>
#include <memory>

#include "app/dispatch/dispatcher.hpp"
#include "app/dispatch/runtime.hpp"
#include "app/session/population.hpp"

namespace qv::ai {

std::string failed_task_text(const std::string& description) {
  return "the analysis task failed to complete: " + description;
}

namespace detail {

// Capturing work by reference holds because get() blocks until set_value, which runs only after
// work has returned. The same pairing makes what work wrote visible to the waiting thread. Work
// must not throw, or set_value would be skipped.
void run_and_wait_on_blocking_pool(const std::function<void()>& work) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  // `work` catches everything itself; the promise is kept alive by the task.
  Runtime::instance().spawn_blocking([done, &work] {
    work();
    done->set_value();
  });
  finished.get();
}

}  // namespace detail

namespace {

Answer<std::vector<std::vector<double>>> read_columns(const std::string& path, std::vector<std::uint64_t> indices,
                                                      const std::optional<GateSpec>& gate,
                                                      const std::optional<SpilloverArgs>& spillover) {
  return await_blocking<std::vector<std::vector<double>>>([&]() -> Answer<std::vector<std::vector<double>>> {
    try {
      return load_population_columns(path, indices, gate, spillover).columns;
    } catch (const CommandError& e) {
      return Answer<std::vector<std::vector<double>>>(std::in_place_index<1>, e.what());
    }
  });
}

}  // namespace

Answer<std::vector<double>> load_channel_values(const std::string& path, std::uint64_t index,
                                                const std::optional<GateSpec>& gate,
                                                const std::optional<SpilloverArgs>& spillover) {
  auto columns = read_columns(path, {index}, gate, spillover);
  if (auto* e = std::get_if<std::string>(&columns)) return Answer<std::vector<double>>(std::in_place_index<1>, *e);
  auto& cols = std::get<0>(columns);
  // A load that yields no columns is a success with no values, not a failure.
  if (cols.empty()) return std::vector<double>{};
  return std::move(cols.front());
}

Answer<ChannelPair> read_population_pair(const ProposerPopulation& population, std::uint64_t x, std::uint64_t y) {
  auto columns = read_columns(population.path, {x, y}, population.gate, population.spillover);
  if (auto* e = std::get_if<std::string>(&columns)) return Answer<ChannelPair>(std::in_place_index<1>, *e);
  auto& cols = std::get<0>(columns);
  ChannelPair pair;
  // A column the loader did not return leaves its side empty.
  if (cols.size() > 0) pair.x = std::move(cols[0]);
  if (cols.size() > 1) pair.y = std::move(cols[1]);
  return pair;
}

}  // namespace qv::ai
