// Model and embedding work runs at a lowered priority, which a thread cannot
// raise again. Whatever other calls wait on (the path's slot in the file
// cache, the bundle's one-time load) must be done before that switch, or a
// plot call for the same file waits behind work that a busy machine gives
// little processor time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <random>

#include "app/model/gating_model.hpp"
#include "app/session/file_cache.hpp"
#include "core/fcs/reader.hpp"
#include "core/model/bundle.hpp"
#include "core/parallel.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Three groups of 1,000 cells each, told apart on the last two channels: CD3 centres at 0, 100 and
// 200, CD4 at 0, 80 and 0. The fixed seed keeps the events the same from run to run.
std::string write_panel(const test::TempDir& dir) {
  test::FcsSpec s;
  s.params = {{"FSC-A"}, {"SSC-A"}, {"CD3"}, {"CD4"}};
  std::mt19937_64 rng(5);
  std::normal_distribution<double> n(0, 1);
  for (int e = 0; e < 3000; ++e) {
    const int g = e % 3;
    s.events.push_back({500 + 50 * n(rng), 300 + 40 * n(rng), 100.0 * g + 10 * n(rng), 80.0 * (g == 1) + 10 * n(rng)});
  }
  return test::write_fcs(dir / "panel.fcs", s).string();
}

// Tallies from the reader and the start hook. Either may be called on a thread other than the
// test's, so both add to the counts under the mutex.
struct Seen {
  std::mutex m;
  int reads = 0;
  int reads_in_background = 0;
  int reads_at_lowered_priority = 0;
  int starts = 0;
  int starts_before_the_file = 0;
  int starts_before_the_bundle = 0;
};

TEST(BackgroundWork, SharedLoadsHappenBeforeTheDropToTheIdleClass) {
  test::TempDir dir;
  const std::string panel = write_panel(dir);
  const std::string golden = test::fixture("px9/sim_golden.fcs").string();
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> run;
    bool needs_bundle;
  };
  const std::vector<Case> cases = {
      {"prediction", golden, [&] { (void)ai::run_px9_prediction(golden, std::nullopt); }, true},
      {"embedding", panel,
       [&] {
         const CallResult r = test::call_command(
             "compute_embedding",
             Json{{"request", {{"path", panel}, {"parameters", {2, 3}}, {"maxPoints", 500}, {"token", "bg-loads"}}}});
         EXPECT_TRUE(r.ok) << r.error;
       },
       false},
  };
  // On Linux a thread id passed here gives that thread's own nice value, so the test thread's
  // figure is the yardstick for whichever thread does the reading.
  const int ordinary = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file still in the cache would be served without a read, and the count of reads below would
    // be 0 instead of 1.
    evict_fcs_file(c.path);
    Seen seen;
    detail::set_fcs_reader_for_tests([&](const std::string& p) {
      {
        std::lock_guard<std::mutex> g(seen.m);
        ++seen.reads;
        if (in_background_work()) ++seen.reads_in_background;
        if (::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())) != ordinary) ++seen.reads_at_lowered_priority;
      }
      return read_fcs_file(p);
    });
    detail::set_background_start_hook_for_tests([&] {
      // Looked up at the moment background work starts: a path not listed by then would still have
      // to be read at the lowered priority.
      const std::vector<std::string> cached = cached_fcs_paths();
      std::lock_guard<std::mutex> g(seen.m);
      ++seen.starts;
      if (std::find(cached.begin(), cached.end(), c.path) == cached.end()) ++seen.starts_before_the_file;
      if (!px9_bundle_loaded()) ++seen.starts_before_the_bundle;
    });
    c.run();
    // Both hooks hold references to this round's counters and case, so they must be gone before
    // the round ends.
    detail::set_background_start_hook_for_tests(nullptr);
    detail::set_fcs_reader_for_tests(nullptr);
    EXPECT_EQ(seen.reads, 1);
    EXPECT_EQ(seen.reads_in_background, 0);
    EXPECT_EQ(seen.reads_at_lowered_priority, 0);
    // Without this, the zero counts of starts would also hold if the hook had never run.
    EXPECT_EQ(seen.starts, 1);
    EXPECT_EQ(seen.starts_before_the_file, 0);
    if (c.needs_bundle) {
      EXPECT_EQ(seen.starts_before_the_bundle, 0);
    }
    evict_fcs_file(c.path);
  }
}

}  // namespace
}  // namespace qv
