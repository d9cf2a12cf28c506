#include "app/session/compensated_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <span>
#include <thread>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/compensation/matrix.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Three channels with double data: FSC-A, FL1-A (CD3), FL2-A (CD8).
std::string small_file(const test::TempDir& tmp, const std::string& name) {
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A", "CD8"}};
  s.events = {{1000, 100, 30}, {2000, 50, 10}, {3000, 0, 0}, {4000, -5, 7}};
  return test::write_fcs(tmp / name, s).string();
}

// The cache's keys for files of `tmp`, least recent first: the cache is the
// process's own, and other tests leave their entries in it.
std::vector<std::string> keys_in(const test::TempDir& tmp) {
  std::vector<std::string> keys = compensated_cache_keys();
  const std::string prefix = tmp.path().string() + "/";
  std::erase_if(keys, [&](const std::string& k) { return k.rfind(prefix, 0) != 0; });
  return keys;
}

std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(CompensatedCache, KeyText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    SpilloverArgs args;
    const char* key;
  } cases[] = {
      {{{"FL1-A", "FL2-A"}, {1, 0.1, 0, 1}}, R"(/d/a.fcs|["FL1-A", "FL2-A"]|[1.0, 0.1, 0.0, 1.0])"},
      {{{"a\"b", "c\\d", "e\nf\x01"}, {-0.0, 1e-5, 1e16, 0.0001, 123.456, 1.5e-7, -2.5e20, 9999999999999998.0, nan}},
       R"(/d/a.fcs|["a\"b", "c\\d", "e\nf\u{1}"]|[-0.0, 1e-5, 1e16, 0.0001, 123.456, 1.5e-7, -2.5e20, 9999999999999998.0, NaN])"},
      {{{}, {}}, "/d/a.fcs|[]|[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(compensated_cache_key("/d/a.fcs", c.args), c.key);
}

TEST(CompensatedCache, ArgumentsMeanCompensationOnlyWhenBothListsAreGiven) {
  using Ch = std::optional<std::vector<std::string>>;
  using Va = std::optional<std::vector<double>>;
  EXPECT_EQ(spillover_from_args(Ch{{"A"}}, Va{{1.0}}), (SpilloverArgs{{"A"}, {1.0}}));
  EXPECT_EQ(spillover_from_args(Ch{{"A"}}, Va{{1.0, 2.0}}), (SpilloverArgs{{"A"}, {1.0, 2.0}}));  // checked later
  EXPECT_EQ(spillover_from_args(Ch{std::vector<std::string>{}}, Va{{1.0}}), std::nullopt);
  EXPECT_EQ(spillover_from_args(std::nullopt, Va{{1.0}}), std::nullopt);
  EXPECT_EQ(spillover_from_args(Ch{{"A"}}, std::nullopt), std::nullopt);
}

TEST(CompensatedCache, LeastRecentlyUsedEviction) {
  auto entry = [](std::uint64_t bytes) { return CompensatedLru::Entry{nullptr, {}, bytes}; };
  CompensatedLru c;
  c.insert("a|x", entry(400'000'000));
  c.insert("b|x", entry(800'000'000));  // 1.2e9 > 1 GiB: the older goes
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"b|x"}));
  c.insert("c|x", entry(1'500'000'000));  // alone above the limit, it stays
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"c|x"}));

  CompensatedLru d;
  d.insert("a|1", entry(300'000'000));
  d.insert("b|1", entry(300'000'000));
  d.insert("c|1", entry(300'000'000));
  ASSERT_NE(d.find("a|1"), nullptr);  // a hit becomes the most recent
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"b|1", "c|1", "a|1"}));
  d.insert("c|1", entry(300'000'000));  // a present key keeps its place
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"b|1", "c|1", "a|1"}));
  d.insert("d|1", entry(300'000'000));  // 1.2e9: the least recent goes
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"c|1", "a|1", "d|1"}));
  d.remove_path("a");
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"c|1", "d|1"}));
  EXPECT_EQ(d.total_bytes(), 600'000'000u);
}

TEST(CompensatedCache, ComputesOnceAndSharesTheMatrix) {
  test::TempDir tmp;
  std::string path = small_file(tmp, "a.fcs");
  auto file = get_or_load_fcs_file(path);
  SpilloverArgs args{{"FL1-A", "FL2-A"}, {1, 0.1, 0, 1}};
  std::size_t runs = compensation_run_count();
  auto m1 = get_or_compute_compensated_events(path, file, args);
  auto m2 = get_or_compute_compensated_events(path, file, args);
  EXPECT_EQ(m1.get(), m2.get());
  EXPECT_EQ(compensation_run_count(), runs + 1);
  // (100, 30) observed through rows (1, 0.1) and (0, 1) is (100, 20).
  EXPECT_EQ(m1->at(0, 0), 1000);
  EXPECT_DOUBLE_EQ(m1->at(0, 1), 100);
  EXPECT_DOUBLE_EQ(m1->at(0, 2), 20);
  EXPECT_EQ(file->events.at(0, 2), 30);  // the file's own events are untouched

  // Another zero sign, another channel order, other letter case of a name:
  // each is an entry of its own.
  get_or_compute_compensated_events(path, file, {{"FL1-A", "FL2-A"}, {1, 0.1, -0.0, 1}});
  get_or_compute_compensated_events(path, file, {{"FL2-A", "FL1-A"}, {1, 0, 0.1, 1}});
  auto by_long = get_or_compute_compensated_events(path, file, {{"fl1-a", "cd8"}, {1, 0.1, 0, 1}});
  EXPECT_DOUBLE_EQ(by_long->at(0, 2), 20);  // "cd8" matches only the $PnS of FL2-A
  EXPECT_EQ(compensation_run_count(), runs + 4);
  EXPECT_EQ(keys_in(tmp).size(), 4u);
  EXPECT_EQ(keys_in(tmp).front(), compensated_cache_key(path, args));
  EXPECT_EQ(get_or_compute_compensated_events(path, file, args).get(), m1.get());  // a hit: most recent now
  EXPECT_EQ(keys_in(tmp).back(), compensated_cache_key(path, args));
  EXPECT_EQ(compensation_lock_count(), 0u);
  evict_fcs_file(path);
}

// Matrices the small file cannot use, with the message each gets.
struct UnusableMatrix {
  SpilloverArgs args;
  const char* message;
};
const UnusableMatrix kUnusableMatrices[] = {
    {{{"FL1-A", "FL9-A"}, {1, 0, 0, 1}}, "Channel 'FL9-A' not found in FCS file"},
    {{{"FL1-A", "FL2-A", "FSC-A"}, {1, 0, 0, 1, 0, 0, 0, 1}},
     "Failed to create compensation matrix: Dimension mismatch: expected 9, got 8"},
    {{{"FL1-A", "FL2-A"}, {1, 1, 1, 1}},
     "Failed to create compensation matrix: Matrix is singular and cannot be inverted"},
};

TEST(CompensatedCache, FailuresLeaveNoLockAndComputeAgain) {
  test::TempDir tmp;
  std::string path = small_file(tmp, "a.fcs");
  auto file = get_or_load_fcs_file(path);
  for (const auto& c : kUnusableMatrices) {
    SCOPED_TRACE(c.message);
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(error_of([&] { get_or_compute_compensated_events(path, file, c.args); }), c.message);
      EXPECT_EQ(compensation_lock_count(), 0u);
    }
    // A reader of FSC-A alone, which needs nothing compensated, is refused alike.
    EXPECT_EQ(error_of([&] { get_or_compute_compensated_events(path, file, c.args, std::vector<std::size_t>{0}); }),
              c.message);
  }
  EXPECT_TRUE(keys_in(tmp).empty());
  evict_fcs_file(path);
}

// Each value summed as the cache has always summed it: from 0, the products
// of the observed matrix channels and the inverse's column, in channel order.
std::vector<std::vector<double>> event_by_event(const FcsFile& file, const SpilloverArgs& args,
                                                std::vector<std::size_t>& cols) {
  SpilloverMatrix m = spillover_matrix_from_values(args.channels, args.values);
  const std::size_t n = m.size();
  cols.clear();
  for (const auto& name : m.channels) cols.push_back(find_parameter(file.parameters, name)->index);
  const auto& inv = *m.inverse;
  std::vector<std::vector<double>> out(n, std::vector<double>(file.events.rows()));
  for (std::size_t e = 0; e < file.events.rows(); ++e)
    for (std::size_t j = 0; j < n; ++j) {
      double acc = 0.0;
      for (std::size_t k = 0; k < n; ++k) acc += file.events.at(e, cols[k]) * inv[k * n + j];
      out[j][e] = acc;
    }
  return out;
}

bool same_bits(std::span<const double> a, std::span<const double> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The file's own matrix, the same with its spill raised, and the channels in
// reverse order (rows and columns alike).
std::vector<SpilloverArgs> matrices_for(const FcsFile& file) {
  SpilloverArgs own{file.spillover->channels, file.spillover->values};
  const std::size_t n = own.channels.size();
  SpilloverArgs raised = own, reversed = own;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      if (i != j) raised.values[i * n + j] = own.values[i * n + j] * 1.37 + 0.003;
      reversed.values[i * n + j] = own.values[(n - 1 - i) * n + (n - 1 - j)];
    }
  for (std::size_t i = 0; i < n; ++i) reversed.channels[i] = own.channels[n - 1 - i];
  return {own, raised, reversed};
}

// Real files under several matrices: asked one column at a time, each
// compensated column equals, bit for bit, the event-by-event sum (the values
// the whole-matrix computation has always given); columns not asked for are
// absent, columns outside the matrix are the file's own storage, the entry
// counts the columns it holds, and asking for every column at once gives the
// same bits.
TEST(CompensatedCache, RealFilesColumnByColumnEqualTheWholeMatrix) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path files[] = {data / "fcs" / "compensation" / "test_comp_example.fcs",
                            data / "fcs" / "instruments" / "Saeys_11.fcs",
                            data / "fcs" / "instruments" / "Cytek NL-2000.fcs",
                            data / "fcs" / "instruments" / "Stratedigm - S1400.fcs", data / "gatingml" / "data2.fcs"};
  for (const auto& f : files) {
    const std::string path = f.string();
    auto file = get_or_load_fcs_file(path);
    ASSERT_TRUE(file->spillover.has_value()) << path;
    const std::size_t rows = file->events.rows();
    for (const SpilloverArgs& args : matrices_for(*file)) {
      SCOPED_TRACE(compensated_cache_key(path, args).substr(0, 160));
      std::vector<std::size_t> cols;
      const auto want = event_by_event(*file, args, cols);
      const std::string key = compensated_cache_key(path, args);
      remove_compensated_events_for_path(path);

      // Scatter channels first: nothing is computed, the matrix still checked.
      std::vector<std::size_t> outside;
      for (std::size_t c = 0; c < file->events.cols(); ++c)
        if (std::find(cols.begin(), cols.end(), c) == cols.end()) outside.push_back(c);
      ASSERT_FALSE(outside.empty());
      std::size_t runs = compensation_run_count();
      auto none = get_or_compute_compensated_events(path, file, args, outside);
      EXPECT_EQ(compensation_run_count(), runs);
      for (std::size_t c : outside) EXPECT_TRUE(none->shares_column(c, file->events)) << c;
      EXPECT_EQ(compensated_entry_bytes(*none, file->events), 0u);

      for (std::size_t j = 0; j < cols.size(); ++j) {
        auto got = get_or_compute_compensated_events(path, file, args, std::vector<std::size_t>{cols[j], outside[0]});
        ASSERT_TRUE(same_bits(got->column(cols[j]), want[j])) << "channel " << j;
        for (std::size_t k = j + 1; k < cols.size(); ++k) EXPECT_FALSE(got->has_column(cols[k])) << "channel " << k;
        EXPECT_EQ(compensated_entry_bytes(*got, file->events), (j + 1) * rows * 8);
        EXPECT_EQ(lookup_compensated_events(key, file)->get(), got.get());
      }
      EXPECT_EQ(compensation_run_count(), runs + cols.size());
      auto all = get_or_compute_compensated_events(path, file, args);
      EXPECT_EQ(compensation_run_count(), runs + cols.size()) << "every column was held already";
      for (std::size_t c : outside) EXPECT_TRUE(all->shares_column(c, file->events)) << c;

      remove_compensated_events_for_path(path);
      auto at_once = get_or_compute_compensated_events(path, file, args);
      for (std::size_t j = 0; j < cols.size(); ++j) {
        ASSERT_TRUE(same_bits(at_once->column(cols[j]), want[j])) << "channel " << j;
        ASSERT_TRUE(same_bits(all->column(cols[j]), want[j])) << "channel " << j;
      }
      EXPECT_EQ(compensated_entry_bytes(*at_once, file->events), cols.size() * rows * 8);
    }
    evict_fcs_file(path);
  }
}

// After a matrix edit the redraw asks for the columns it read before: the
// edited matrix's first pass computes those the path's previous entry holds,
// whichever request starts it, so the others find them and nothing runs
// again. The values are those of the edited matrix, bit for bit.
TEST(CompensatedCache, AnEditedMatrixComputesThePreviousColumnsInOnePass) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "compensation" / "test_comp_example.fcs").string();
  auto file = get_or_load_fcs_file(path);
  ASSERT_TRUE(file->spillover.has_value());
  const auto matrices = matrices_for(*file);
  const SpilloverArgs &before = matrices[0], &edited = matrices[1];
  std::vector<std::size_t> cols;
  const auto want = event_by_event(*file, edited, cols);
  ASSERT_GE(cols.size(), 3u);
  remove_compensated_events_for_path(path);

  get_or_compute_compensated_events(path, file, before, std::vector<std::size_t>{cols[0], cols[2]});
  const std::size_t runs = compensation_run_count();
  auto first = get_or_compute_compensated_events(path, file, edited, std::vector<std::size_t>{cols[2]});
  EXPECT_EQ(compensation_run_count(), runs + 1);
  ASSERT_TRUE(first->has_column(cols[0]));
  EXPECT_TRUE(same_bits(first->column(cols[0]), want[0]));
  EXPECT_TRUE(same_bits(first->column(cols[2]), want[2]));
  EXPECT_FALSE(first->has_column(cols[1])) << "neither matrix's requests read it";
  auto second = get_or_compute_compensated_events(path, file, edited, std::vector<std::size_t>{cols[0]});
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(compensation_run_count(), runs + 1);
  evict_fcs_file(path);
}

// Two names of one column (its $PnN and its $PnS): the later channel's
// values are the column's, asked alone or with the whole matrix.
TEST(CompensatedCache, TwoChannelsOnOneColumnTheLaterWins) {
  test::TempDir tmp;
  std::string path = small_file(tmp, "a.fcs");
  auto file = get_or_load_fcs_file(path);
  SpilloverArgs args{{"FL1-A", "FL2-A", "cd3"}, {1, 0.2, 0.1, 0.05, 1, 0.3, 0.02, 0.04, 1}};
  std::vector<std::size_t> cols;
  const auto want = event_by_event(*file, args, cols);
  ASSERT_EQ(cols, (std::vector<std::size_t>{1, 2, 1}));
  auto one = get_or_compute_compensated_events(path, file, args, std::vector<std::size_t>{1});
  EXPECT_TRUE(same_bits(one->column(1), want[2]));
  EXPECT_FALSE(one->has_column(2));
  EXPECT_EQ(compensated_entry_bytes(*one, file->events), 4u * 8);
  remove_compensated_events_for_path(path);
  auto all = get_or_compute_compensated_events(path, file, args);
  EXPECT_TRUE(same_bits(all->column(1), want[2]));
  EXPECT_TRUE(same_bits(all->column(2), want[1]));
  evict_fcs_file(path);
}

// Requests for different columns of one file and matrix at the same moment:
// each gets its own columns right, and the entry ends up holding all of them
// (neither request's columns are lost to the other's).
TEST(CompensatedCache, ConcurrentRequestsForDifferentColumns) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Saeys_11.fcs").string();
  auto file = get_or_load_fcs_file(path);
  ASSERT_TRUE(file->spillover.has_value());
  SpilloverArgs args{file->spillover->channels, file->spillover->values};
  std::vector<std::size_t> cols;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    args.values[1] = 0.001 * (round + 1);  // a matrix edit: a new entry each round
    const auto want = event_by_event(*file, args, cols);
    std::vector<CompensatedEvents> got(cols.size());
    std::vector<std::thread> threads;
    for (std::size_t j = 0; j < cols.size(); ++j)
      threads.emplace_back(
          [&, j] { got[j] = get_or_compute_compensated_events(path, file, args, std::vector<std::size_t>{cols[j]}); });
    for (auto& t : threads) t.join();
    for (std::size_t j = 0; j < cols.size(); ++j) ASSERT_TRUE(same_bits(got[j]->column(cols[j]), want[j])) << j;
    auto held = lookup_compensated_events(compensated_cache_key(path, args), file);
    ASSERT_TRUE(held.has_value());
    for (std::size_t j = 0; j < cols.size(); ++j) {
      ASSERT_TRUE((*held)->has_column(cols[j])) << j;
      ASSERT_TRUE(same_bits((*held)->column(cols[j]), want[j])) << j;
    }
    EXPECT_EQ(compensated_entry_bytes(**held, file->events), cols.size() * file->events.rows() * 8);
    EXPECT_EQ(compensation_lock_count(), 0u);
  }
  evict_fcs_file(path);
}

// Holds the first pass over any entry until released and records the columns
// of every pass, so requests that come meanwhile are known to have waited.
class HeldFirstPass {
 public:
  HeldFirstPass() {
    set_compensation_pass_hook([this](const ColumnReads& reads) {
      std::unique_lock<std::mutex> l(m_);
      passes_.push_back(reads);
      started_.notify_all();
      if (passes_.size() == 1) started_.wait(l, [&] { return released_; });
    });
  }
  ~HeldFirstPass() {
    release();
    set_compensation_pass_hook(nullptr);
  }
  void wait_until_started() {
    std::unique_lock<std::mutex> l(m_);
    started_.wait(l, [&] { return !passes_.empty(); });
  }
  void release() {
    std::lock_guard<std::mutex> l(m_);
    released_ = true;
    started_.notify_all();
  }
  std::vector<ColumnReads> passes() {
    std::lock_guard<std::mutex> l(m_);
    return passes_;
  }

 private:
  std::mutex m_;
  std::condition_variable started_;
  bool released_ = false;
  std::vector<ColumnReads> passes_;
};

// Waits (up to ten seconds) until `n` requests wait for another's pass.
bool waiters_reach(std::size_t n) {
  for (int i = 0; i < 10000 && compensation_waiter_count() < n; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return compensation_waiter_count() == n;
}

// Requests that come while a pass over their entry is under way wait and are
// computed together in one pass: for the union of their columns, overlapping
// ones and ones outside the matrix included, and not one pass each. Every
// request's columns hold the event-by-event values, bit for bit.
TEST(CompensatedCache, WaitingRequestsShareOnePass) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "fcs" / "instruments" / "Saeys_11.fcs").string();
  auto file = get_or_load_fcs_file(path);
  ASSERT_TRUE(file->spillover.has_value());
  SpilloverArgs args{file->spillover->channels, file->spillover->values};
  args.values[1] = 0.0123;
  std::vector<std::size_t> cols;
  const auto want = event_by_event(*file, args, cols);
  ASSERT_GE(cols.size(), 5u);
  std::size_t outside = 0;
  while (std::find(cols.begin(), cols.end(), outside) != cols.end()) ++outside;
  remove_compensated_events_for_path(path);

  const std::vector<std::vector<std::size_t>> reads = {
      {cols[0]},                    // the first pass, held
      {cols[1], cols[0]},           // one column of the first pass, one of its own
      {cols[2], cols[3], outside},  // two of its own and a column outside the matrix
      {cols[3]},                    // one another waiter asks for too
      {outside},                    // nothing to compute, the matrix still checked
      {cols[4]},
  };
  const std::size_t runs = compensation_run_count();
  std::vector<CompensatedEvents> got(reads.size());
  std::vector<std::thread> threads;
  {
    HeldFirstPass held;
    threads.emplace_back([&] { got[0] = get_or_compute_compensated_events(path, file, args, reads[0]); });
    held.wait_until_started();
    for (std::size_t i = 1; i < reads.size(); ++i)
      threads.emplace_back([&, i] { got[i] = get_or_compute_compensated_events(path, file, args, reads[i]); });
    ASSERT_TRUE(waiters_reach(reads.size() - 1)) << compensation_waiter_count();
    held.release();
    for (auto& t : threads) t.join();
    const auto passes = held.passes();
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0], ColumnReads(reads[0]));
    std::vector<std::size_t> joined = {cols[0], cols[1], cols[2], cols[3], cols[4], outside};
    std::sort(joined.begin(), joined.end());
    EXPECT_EQ(passes[1], ColumnReads(joined));
  }
  EXPECT_EQ(compensation_run_count(), runs + 2);
  for (std::size_t i = 0; i < reads.size(); ++i)
    for (std::size_t c : reads[i]) {
      ASSERT_TRUE(got[i]->has_column(c)) << i << " " << c;
      const auto j = static_cast<std::size_t>(std::find(cols.begin(), cols.end(), c) - cols.begin());
      if (j < cols.size()) {
        EXPECT_TRUE(same_bits(got[i]->column(c), want[j])) << i << " " << c;
      } else {
        EXPECT_TRUE(got[i]->shares_column(c, file->events)) << i << " " << c;
      }
    }
  auto entry = lookup_compensated_events(compensated_cache_key(path, args), file);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(compensated_entry_bytes(**entry, file->events), 5 * file->events.rows() * 8);
  // Those with a matrix channel of their own got the second pass's entry (the
  // reader of the scatter column alone may have taken the first's).
  for (std::size_t i = 1; i < reads.size(); ++i)
    if (reads[i] != std::vector<std::size_t>{outside}) {
      EXPECT_EQ(got[i].get(), entry->get()) << i;
    }
  EXPECT_EQ(compensation_lock_count(), 0u);
  EXPECT_EQ(compensation_waiter_count(), 0u);
  evict_fcs_file(path);
}

// A matrix that cannot be used fails every request that waited on its
// entry, with the message a request alone gets, and leaves nothing behind.
TEST(CompensatedCache, AFailingMatrixReachesEveryWaiter) {
  test::TempDir tmp;
  std::string path = small_file(tmp, "a.fcs");
  auto file = get_or_load_fcs_file(path);
  const std::vector<ColumnReads> reads = {std::vector<std::size_t>{1}, std::vector<std::size_t>{2},
                                          std::vector<std::size_t>{0}, std::nullopt};
  for (const auto& c : kUnusableMatrices) {
    SCOPED_TRACE(c.message);
    const std::size_t runs = compensation_run_count();
    std::vector<std::string> errors(reads.size());
    std::vector<std::thread> threads;
    auto ask = [&](std::size_t i) {
      errors[i] = error_of([&] { get_or_compute_compensated_events(path, file, c.args, reads[i]); });
    };
    {
      HeldFirstPass held;
      threads.emplace_back(ask, 0);
      held.wait_until_started();
      for (std::size_t i = 1; i < reads.size(); ++i) threads.emplace_back(ask, i);
      ASSERT_TRUE(waiters_reach(reads.size() - 1)) << compensation_waiter_count();
      held.release();
      for (auto& t : threads) t.join();
      const auto passes = held.passes();
      ASSERT_EQ(passes.size(), 2u);  // the waiters' columns in one pass
      EXPECT_EQ(passes[1], std::nullopt);
    }
    for (std::size_t i = 0; i < reads.size(); ++i) EXPECT_EQ(errors[i], c.message) << i;
    EXPECT_EQ(compensation_run_count(), runs);
    EXPECT_EQ(compensation_lock_count(), 0u);
    EXPECT_EQ(compensation_waiter_count(), 0u);
    EXPECT_TRUE(keys_in(tmp).empty());
  }
  evict_fcs_file(path);
}

// An entry that grows past the limit by a newly computed column sends the
// least recent others away, never itself.
TEST(CompensatedCache, GrowingEntryEvictsTheLeastRecent) {
  auto entry = [](std::uint64_t bytes) { return CompensatedLru::Entry{nullptr, {}, bytes}; };
  CompensatedLru c(1000);
  c.insert("a|1", entry(300));
  c.insert("b|1", entry(300));
  c.insert("c|1", entry(300));
  ASSERT_NE(c.find("a|1"), nullptr);
  c.insert("a|1", entry(600));  // a's second column: 1200 > 1000, b goes
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"c|1", "a|1"}));
  c.insert("a|1", entry(1500));  // alone above the limit with one more: c goes, a stays
  EXPECT_EQ(c.keys(), (std::vector<std::string>{"a|1"}));
  EXPECT_EQ(c.total_bytes(), 1500u);
}

TEST(CompensatedCache, ConcurrentRequestsComputeOnce) {
  test::TempDir tmp;
  std::string path = small_file(tmp, "a.fcs");
  auto file = get_or_load_fcs_file(path);
  SpilloverArgs args{{"FL1-A", "FL2-A"}, {1, 0.2, 0.05, 1}};
  std::size_t runs = compensation_run_count();
  std::vector<CompensatedEvents> got(8);
  std::vector<std::thread> threads;
  for (auto& g : got) threads.emplace_back([&] { g = get_or_compute_compensated_events(path, file, args); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(compensation_run_count(), runs + 1);
  for (const auto& g : got) EXPECT_EQ(g.get(), got[0].get());
  EXPECT_EQ(compensation_lock_count(), 0u);
  evict_fcs_file(path);
}

TEST(CompensatedCache, DroppedOrReplacedFilesTakeTheirEntries) {
  test::TempDir tmp;
  std::string a = small_file(tmp, "a.fcs"), longer = small_file(tmp, "a.fcs.copy");
  SpilloverArgs args{{"FL1-A", "FL2-A"}, {1, 0.1, 0, 1}};
  auto fa = get_or_load_fcs_file(a);
  auto fl = get_or_load_fcs_file(longer);
  get_or_compute_compensated_events(a, fa, args);
  get_or_compute_compensated_events(longer, fl, args);

  // Closing a file removes its entries and none of a path that merely
  // begins with it.
  test::call_command("evict_fcs_file", Json{{"path", a}});
  EXPECT_EQ(keys_in(tmp), (std::vector<std::string>{compensated_cache_key(longer, args)}));

  // A file replaced in the file cache (derived columns appended) drops them too.
  replace_cached_fcs_file(longer, [](std::shared_ptr<const FcsFile> f) {
    auto copy = std::make_shared<FcsFile>(*f);
    append_derived_parameter(*copy, "UMAP1", "UMAP 1", std::vector<double>(copy->events.rows(), 0.0));
    return std::shared_ptr<const FcsFile>(copy);
  });
  EXPECT_TRUE(keys_in(tmp).empty());

  // A request that still carries an old load never gets its columns mixed
  // with a new one: the entry of another load is a miss.
  auto fresh = get_or_load_fcs_file(longer);
  auto m_old = get_or_compute_compensated_events(longer, fl, args);
  auto m_new = get_or_compute_compensated_events(longer, fresh, args);
  EXPECT_NE(m_old.get(), m_new.get());
  EXPECT_EQ(m_new->cols(), 4u);
  EXPECT_EQ(lookup_compensated_events(compensated_cache_key(longer, args), fresh)->get(), m_new.get());
  evict_fcs_file(longer);
  EXPECT_TRUE(keys_in(tmp).empty());
}

// A real file with its 14-channel matrix: every compensated event, multiplied
// back by the spillover matrix, gives the observed event again; the columns
// outside the matrix are the raw ones. (The .npy beside the file holds the
// raw events, which the reader must reproduce.)
TEST(CompensatedCache, RealFileCompensatesConsistently) {
  QV_REQUIRE_SHARED_DATA(data);
  fs::path dir = data / "fcs" / "compensation";
  const SpilloverArgs args = test::read_spillover_csv(dir / "comp_complete_example.csv");
  const std::size_t n = args.channels.size();
  ASSERT_EQ(args.values.size(), n * n);

  std::string path = (dir / "test_comp_example.fcs").string();
  auto file = get_or_load_fcs_file(path);
  auto comp = get_or_compute_compensated_events(path, file, args);
  std::string raw = test::read_file(dir / "test_comp_example.npy");
  ASSERT_EQ(raw.size(), comp->rows() * comp->cols() * 8);
  ASSERT_EQ(comp->rows(), 10703u);

  std::vector<std::size_t> col(n);
  std::vector<bool> in_matrix(comp->cols(), false);
  for (std::size_t k = 0; k < n; ++k) {
    col[k] = find_parameter(file->parameters, args.channels[k])->index;
    in_matrix[col[k]] = true;
  }
  double worst = 0;
  std::size_t changed = 0;
  for (std::size_t e = 0; e < comp->rows(); ++e) {
    for (std::size_t p = 0; p < comp->cols(); ++p) {
      double observed;
      std::memcpy(&observed, raw.data() + (e * comp->cols() + p) * 8, 8);
      ASSERT_EQ(file->events.at(e, p), observed);
      if (!in_matrix[p]) {
        ASSERT_EQ(comp->at(e, p), observed);
      }
    }
    for (std::size_t j = 0; j < n; ++j) {
      double back = 0;
      for (std::size_t k = 0; k < n; ++k) back += comp->at(e, col[k]) * args.values[k * n + j];
      double observed = file->events.at(e, col[j]);
      worst = std::max(worst, std::fabs(back - observed) / std::max(1.0, std::fabs(observed)));
      changed += comp->at(e, col[j]) != observed;
    }
  }
  EXPECT_LT(worst, 1e-9);
  EXPECT_GT(changed, comp->rows());  // the matrix does change the data
  evict_fcs_file(path);
}

// Real files with their own spillover matrices: the cached events equal, bit
// for bit, a full copy of the file with the compensated columns put in
// (how the cache built them before it shared columns), the columns outside
// the matrix are the file's own storage, and the entry counts only the
// compensated columns.
TEST(CompensatedCache, RealFilesShareTheColumnsOutsideTheMatrix) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path files[] = {data / "fcs" / "compensation" / "test_comp_example.fcs", data / "gatingml" / "data2.fcs"};
  for (const auto& f : files) {
    SCOPED_TRACE(f.string());
    const std::string path = f.string();
    auto file = get_or_load_fcs_file(path);
    ASSERT_TRUE(file->spillover.has_value());
    SpilloverArgs args{file->spillover->channels, file->spillover->values};
    auto comp = get_or_compute_compensated_events(path, file, args);

    SpilloverMatrix m = spillover_matrix_from_values(args.channels, args.values);
    std::vector<std::size_t> cols;
    for (const auto& name : m.channels) cols.push_back(find_parameter(file->parameters, name)->index);
    auto computed = compensate_columns(file->events, m, cols);
    std::vector<std::vector<double>> expected(file->events.cols());
    for (std::size_t c = 0; c < expected.size(); ++c)
      expected[c].assign(file->events.column(c).begin(), file->events.column(c).end());
    for (std::size_t j = 0; j < cols.size(); ++j) expected[cols[j]].assign(computed[j].begin(), computed[j].end());

    ASSERT_EQ(comp->cols(), expected.size());
    ASSERT_EQ(comp->rows(), file->events.rows());
    std::size_t shared = 0;
    for (std::size_t c = 0; c < expected.size(); ++c) {
      auto got = comp->column(c);
      ASSERT_EQ(std::memcmp(got.data(), expected[c].data(), got.size() * sizeof(double)), 0) << "column " << c;
      const bool in_matrix = std::find(cols.begin(), cols.end(), c) != cols.end();
      EXPECT_EQ(comp->shares_column(c, file->events), !in_matrix) << "column " << c;
      shared += !in_matrix;
    }
    EXPECT_GT(shared, 0u);
    EXPECT_EQ(compensated_entry_bytes(*comp, file->events), comp->rows() * cols.size() * 8);
    evict_fcs_file(path);
  }
}

}  // namespace
}  // namespace qv
