/*
 * Checks the shared cache of parsed FCS files, both through its own functions and through commands
 * that use it. A request by path is answered from the cache, joins a read already under way, or
 * starts a read whose result is stored as the newest entry. Drops are observed through a listener,
 * and reads through a load counter. Test hooks replace the reader or hold it at a known point, so
 * that the concurrent cases do not depend on disk speed. The cache, the hooks and the listener
 * outlive a single test, so tests evict what they loaded and put the hooks back.
 */
#include "app/session/file_cache.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>

#include "app/dispatch/dispatcher.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/fcs/reader.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Collects the paths passed to the drop listener. Paths are added and not removed, so saw() tells
// whether a path was dropped at some time since the listener was registered, not when or how
// often.
struct Dropped {
  std::mutex m;
  std::vector<std::string> paths;
  static Dropped& get() {
    static Dropped d;
    // A local static is initialised once even if several threads arrive together, so the listener
    // is registered a single time however many tests call get(). Drops from before the first get()
    // are not recorded, which is why tests fetch the collector before the drops they check.
    static const bool once = [] {
      add_file_drop_listener([](const std::string& p) {
        std::lock_guard<std::mutex> g(get().m);
        get().paths.push_back(p);
      });
      return true;
    }();
    (void)once;
    return d;
  }
  bool saw(const std::string& p) {
    std::lock_guard<std::mutex> g(m);
    return std::find(paths.begin(), paths.end(), p) != paths.end();
  }
};

// Writes two parameters and two events. The argument sets A in the first event, so a test can
// recognise its file by that value.
std::string write_small(const test::TempDir& dir, const std::string& name, double first = 1) {
  test::FcsSpec s;
  s.params = {{"A"}, {"B"}};
  s.events = {{first, 2}, {3, 4}};
  return test::write_fcs(dir / name, s).string();
}

TEST(FileCache, HitsShareTheFileAndReadNothing) {
  test::TempDir dir;
  const auto p = write_small(dir, "a.fcs");
  auto a = get_or_load_fcs_file(p);
  // The counter keeps running across tests, so its value is noted here and later compared as a
  // difference.
  const auto loads = fcs_file_load_count();
  auto b = get_or_load_fcs_file(p);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(fcs_file_load_count(), loads);
  // Another spelling of the same file is another entry.
  const auto dotted = (dir.path() / "." / "a.fcs").string();
  EXPECT_NE(get_or_load_fcs_file(dotted).get(), a.get());
  EXPECT_EQ(fcs_file_load_count(), loads + 1);
  evict_fcs_file(p);
  evict_fcs_file(dotted);
}

// Fixes the capacity at 20 entries and the eviction order as order of loading, not of last use.
TEST(FileCache, OldestLoadedIsEvictedAtCapacityAndListenersHearEveryDrop) {
  test::TempDir dir;
  auto& dropped = Dropped::get();
  std::vector<std::string> paths;
  for (int i = 0; i < 21; ++i) paths.push_back(write_small(dir, "f" + std::to_string(i) + ".fcs"));
  // Entries left by other tests would take up places and change which file is the oldest, so the
  // cache is emptied first.
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
  for (int i = 0; i < 20; ++i) get_or_load_fcs_file(paths[i]);
  get_or_load_fcs_file(paths[0]);  // a hit does not make it newer
  // The 21st file needs a place. f0 was loaded first and goes, although it was just requested,
  // which leaves f1 to f20.
  get_or_load_fcs_file(paths[20]);
  auto cached = cached_fcs_paths();
  EXPECT_EQ(cached.size(), 20u);
  EXPECT_EQ(std::count(cached.begin(), cached.end(), paths[0]), 0);
  EXPECT_TRUE(dropped.saw(paths[0]));
  const auto loads = fcs_file_load_count();
  // Loading f0 again makes it the newest of a full cache, so now f1 has to go, as the last check
  // of this block confirms.
  get_or_load_fcs_file(paths[0]);  // read again
  EXPECT_EQ(fcs_file_load_count(), loads + 1);
  EXPECT_TRUE(dropped.saw(paths[1]));

  // Evicting drops the entry and tells the listeners, also for a path never opened.
  evict_fcs_file(paths[5]);
  EXPECT_TRUE(dropped.saw(paths[5]));
  evict_fcs_file("/never/opened.fcs");
  EXPECT_TRUE(dropped.saw("/never/opened.fcs"));
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
}

// The change function receives the cached file and returns the one to store. Files are shared as
// const, so it alters a copy and leaves current holders undisturbed.
TEST(FileCache, ReplaceStoresAChangedCopyAsNewest) {
  test::TempDir dir;
  auto& dropped = Dropped::get();
  const auto p = write_small(dir, "r.fcs");
  const auto q = write_small(dir, "q.fcs");
  auto before = get_or_load_fcs_file(p);
  get_or_load_fcs_file(q);
  auto after = replace_cached_fcs_file(p, [](std::shared_ptr<const FcsFile> f) {
    auto copy = std::make_shared<FcsFile>(*f);
    // The new column carries two values, one for each event of the small file.
    append_derived_parameter(*copy, "UMAP1", std::nullopt, {0.5, 0.25});
    return std::shared_ptr<const FcsFile>(std::move(copy));
  });
  // A replacement is announced like an eviction, so that listeners can let go of what they derived
  // from the old file.
  EXPECT_TRUE(dropped.saw(p));
  EXPECT_EQ(get_or_load_fcs_file(p).get(), after.get());
  EXPECT_EQ(before->parameters.size(), 2u);  // holders keep the old file
  // p was loaded before q, so the order was p, q. The replacement moves p to the end.
  EXPECT_EQ(cached_fcs_paths().back(), p);
  // The info is built from the path alone and still shows three parameters. It therefore describes
  // the cached copy, since the file on disk has two.
  auto info = to_json(build_fcs_info(p));
  EXPECT_EQ(info["parameter_count"], 3);
  EXPECT_EQ(info["parameters"][2]["derived"], true);
  EXPECT_EQ(info["parameters"][2]["short_name"], "UMAP1");
  // A failing change leaves the cache as it was.
  EXPECT_THROW(replace_cached_fcs_file(q, [](auto) -> std::shared_ptr<const FcsFile> { throw CoreError::other("no"); }),
               CoreError);
  EXPECT_EQ(get_or_load_fcs_file(q)->parameters.size(), 2u);
  evict_fcs_file(p);
  evict_fcs_file(q);
}

// Taking hands the entry to the caller and removes it without telling the listeners. Putting
// stores a file under a path, whether or not that path has an entry at the time.
TEST(FileCache, TakeKeepsTheOrderAndPutReplacesInPlaceOrAppends) {
  test::TempDir dir;
  auto& dropped = Dropped::get();
  // The checks below compare the complete list of paths, so no foreign entry may remain.
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) paths.push_back(write_small(dir, "t" + std::to_string(i) + ".fcs"));
  for (const auto& p : paths) get_or_load_fcs_file(p);
  auto taken = take_cached_fcs_file(paths[1]);
  ASSERT_TRUE(taken);
  EXPECT_EQ(cached_fcs_paths(), (std::vector<std::string>{paths[0], paths[2]}));
  // A second take finds nothing and returns null. It does not read the file from disk.
  EXPECT_FALSE(take_cached_fcs_file(paths[1]));
  EXPECT_FALSE(dropped.saw(paths[1]));  // taking out is not a drop

  // Absent path: stored as the newest entry, listeners told.
  put_cached_fcs_file(paths[1], taken);
  EXPECT_EQ(cached_fcs_paths(), (std::vector<std::string>{paths[0], paths[2], paths[1]}));
  EXPECT_TRUE(dropped.saw(paths[1]));
  EXPECT_EQ(get_or_load_fcs_file(paths[1]).get(), taken.get());

  // Path read again meanwhile: replaced where it stands.
  auto first = take_cached_fcs_file(paths[0]);
  // After the take the order is 2, 1. This request finds no entry for 0, reads the file into a new
  // object and appends it, giving 2, 1, 0.
  const auto reread = get_or_load_fcs_file(paths[0]);
  EXPECT_NE(reread.get(), first.get());
  EXPECT_EQ(cached_fcs_paths().back(), paths[0]);
  get_or_load_fcs_file(paths[2]);
  // Path 2 is taken out and read again so that 0 is no longer last: 2, 1, 0 becomes 1, 0 and then
  // 1, 0, 2. Without this step, replacing in place and appending would give the same order.
  auto third = take_cached_fcs_file(paths[2]);
  get_or_load_fcs_file(paths[2]);
  put_cached_fcs_file(paths[0], first);  // entry exists (newest but one): stays there
  EXPECT_EQ(cached_fcs_paths(), (std::vector<std::string>{paths[1], paths[0], paths[2]}));
  EXPECT_EQ(get_or_load_fcs_file(paths[0]).get(), first.get());

  // At capacity the oldest goes first.
  std::vector<std::string> more;
  // Three entries are present, so 17 more fill the cache to its 20 places.
  for (int i = 0; i < 17; ++i) more.push_back(write_small(dir, "m" + std::to_string(i) + ".fcs"));
  for (const auto& p : more) get_or_load_fcs_file(p);
  // Taking 2 leaves 19 entries and the extra file makes 20 again. Putting 2 back then meets a full
  // cache without an entry for it, so path 1 at the front goes and 2 is appended.
  auto out = take_cached_fcs_file(paths[2]);
  get_or_load_fcs_file(write_small(dir, "extra.fcs"));
  ASSERT_EQ(cached_fcs_paths().size(), 20u);
  put_cached_fcs_file(paths[2], out);
  const auto cached = cached_fcs_paths();
  EXPECT_EQ(cached.size(), 20u);
  EXPECT_EQ(cached.front(), paths[0]);  // paths[1], the oldest, went
  EXPECT_EQ(cached.back(), paths[2]);
  for (const auto& p : cached_fcs_paths()) evict_fcs_file(p);
}

// The parser's message reaches the caller as a CommandError with the command's own prefix, and the
// failed path gets no entry.
TEST(FileCache, FailedLoadsAreReportedAndNotCached) {
  test::TempDir dir;
  const auto p = test::write_bytes(dir / "short.fcs", "FCS3.1").string();
  try {
    get_or_load_fcs_file(p);
    FAIL();
  } catch (const CommandError& e) {
    EXPECT_STREQ(e.what(),
                 "Failed to open FCS file: FCS parsing error: File is 6 bytes, shorter than the 58-byte FCS HEADER: "
                 "not an FCS file, or truncated");
  }
  auto cached = cached_fcs_paths();
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end. The refusal
// must therefore come from the kind of file, before a read is tried.
TEST(FileCache, PipesDevicesAndFoldersAreRefusedBeforeOpening) {
  test::TempDir dir;
  const std::string fifo = (dir / "pipe.fcs").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string not_regular =
      "Failed to open FCS file: I/O error: not a regular file (a pipe, device or socket cannot be opened here)";
  struct Case {
    std::string path, message;
  } cases[] = {
      {fifo, not_regular},
      {"/dev/null", not_regular},
      {"/dev/zero", not_regular},
      {dir.path().string(), "Failed to open FCS file: I/O error: Is a directory (os error 21)"},
  };
  for (const auto& c : cases) {
    try {
      get_or_load_fcs_file(c.path);
      // This failure does not end the test, so the remaining paths are still tried and the message
      // names the one that was accepted.
      ADD_FAILURE() << c.path << ": no error";
    } catch (const CommandError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.path;
    }
  }
}

// Runs an open of a FIFO and a histogram of another file side by side. Neither may wait for a
// writer that never comes.
TEST(FileCache, AFifoOpenLeavesAnotherFilesHistogramPrompt) {
  test::TempDir dir;
  const auto open_file = write_small(dir, "open.fcs");
  ASSERT_TRUE(test::call_command("open_fcs_file", Json{{"path", open_file}}).ok);
  const std::string fifo = (dir / "pipe.fcs").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto opening = std::async(std::launch::async, [&] {
    return test::call_command("open_fcs_file", Json{{"path", fifo}});
  });
  auto histogram = std::async(std::launch::async, [&] {
    return test::call_command("get_histogram_data", Json{{"path", open_file}, {"parameterIndex", 0}});
  });
  // Each wait has its own limit of eight seconds. If the first one times out, the second is
  // skipped.
  const bool answered = opening.wait_for(std::chrono::seconds(8)) == std::future_status::ready &&
                        histogram.wait_for(std::chrono::seconds(8)) == std::future_status::ready;
  // A future from std::async waits for its task when destroyed. Leaving the test with a reader
  // still stuck on the FIFO would hang it, so the pipe is briefly opened for writing too before
  // the assertion can return.
  if (!answered) {
    // Let a blocked reader go, so the test ends and reports.
    int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  ASSERT_TRUE(answered) << "a call waited for the FIFO";
  CallResult o = opening.get();
  EXPECT_FALSE(o.ok);
  EXPECT_NE(o.error.find("not a regular file (a pipe, device or socket cannot be opened here)"), std::string::npos)
      << o.error;
  EXPECT_TRUE(histogram.get().ok);
  evict_fcs_file(open_file);
}

// The read runs outside whatever guards the cache: hits and loads of other paths go on, while a
// second request for the same path joins the read in progress.
TEST(FileCache, ASlowReadHoldsUpOnlyCallersOfItsOwnPath) {
  test::TempDir dir;
  const auto other = write_small(dir, "other.fcs");
  const auto slow = write_small(dir, "slow.fcs");
  auto other_file = get_or_load_fcs_file(other);
  // The reader fulfils entered once it has reached the slow file, and the test fulfils release to
  // let it go on. This fixes the order of events without sleeping.
  std::promise<void> entered, release;
  // A shared future can be copied into the reader and waited on by more than one thread, which a
  // plain future does not allow.
  auto released = release.get_future().share();
  std::atomic<int> reads{0};
  detail::set_fcs_reader_for_tests([&, released](const std::string& p) {
    if (p == slow) {
      // A promise can be fulfilled once, and a second set_value would throw. The counter limits it
      // to the first read, so an unwanted second read shows up in the count below instead.
      if (reads.fetch_add(1) == 0) entered.set_value();
      released.wait();
    }
    return read_fcs_file(p);
  });
  auto first = std::async(std::launch::async, [&] { return get_or_load_fcs_file(slow); });
  entered.get_future().wait();
  // The cache answers other paths while the slow one is being read.
  auto hit = std::async(std::launch::async, [&] { return get_or_load_fcs_file(other); });
  ASSERT_EQ(hit.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(hit.get().get(), other_file.get());
  auto fresh = write_small(dir, "fresh.fcs");
  auto fresh_load = std::async(std::launch::async, [&] { return get_or_load_fcs_file(fresh); });
  ASSERT_EQ(fresh_load.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(fresh_load.get()->total_events, 2u);
  // A second caller of the slow path waits for the same read.
  auto second = std::async(std::launch::async, [&] { return get_or_load_fcs_file(slow); });
  // Here the timeout is the expected result: the second caller is still waiting after 200 ms
  // because the shared read is held.
  EXPECT_EQ(second.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  release.set_value();
  auto a = first.get();
  auto b = second.get();
  // The reader refers to local variables of this test, so it is removed once both loads have
  // finished and before those variables go out of scope.
  detail::set_fcs_reader_for_tests(nullptr);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(reads.load(), 1);
  EXPECT_EQ(get_or_load_fcs_file(slow).get(), a.get());
  for (const auto& p : {other, slow, fresh}) evict_fcs_file(p);
}

// An eviction also applies to a read in progress. The caller who asked for the file still receives
// it, but the result is not stored afterwards.
TEST(FileCache, AFileEvictedWhileBeingReadIsNotStored) {
  test::TempDir dir;
  const auto p = write_small(dir, "evicted.fcs");
  std::promise<void> entered, release;
  auto released = release.get_future().share();
  detail::set_fcs_reader_for_tests([&, released](const std::string& path) {
    entered.set_value();
    released.wait();
    return read_fcs_file(path);
  });
  auto loading = std::async(std::launch::async, [&] { return get_or_load_fcs_file(p); });
  entered.get_future().wait();
  // Waiting for entered first makes sure that the load has begun. An eviction before that point
  // would not touch this read.
  evict_fcs_file(p);
  release.set_value();
  EXPECT_EQ(loading.get()->total_events, 2u);
  detail::set_fcs_reader_for_tests(nullptr);
  auto cached = cached_fcs_paths();
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// 300,000 × 30 float32 events: a DATA segment above kDeferredReadBytes,
// every value different, so a misplaced byte shows.
std::string write_large(const test::TempDir& dir, const std::string& name) {
  // 300,000 × 30 values of 4 bytes are 36,000,000 bytes. The assertion below stops the build if
  // the threshold is raised above that, since the tests would then no longer reach the late read.
  constexpr std::size_t kEvents = 300'000, kParams = 30;
  static_assert(kEvents * kParams * 4 >= kDeferredReadBytes);
  test::FcsSpec s;
  for (std::size_t p = 0; p < kParams; ++p) s.params.emplace_back("P" + std::to_string(p + 1) + "-A");
  std::string raw(kEvents * kParams * 4, '\0');
  for (std::size_t i = 0; i < kEvents * kParams; ++i) {
    // The value follows from its position i, counted through the whole segment: i = 0 gives -1000
    // and i = 100 gives about -963.
    const float v = static_cast<float>(i % 1000003) * 0.37f - 1000.0f;
    std::memcpy(raw.data() + 4 * i, &v, 4);
  }
  s.events.assign(kEvents, {});  // for $TOT only
  s.raw_data = std::move(raw);
  return test::write_fcs(dir / name, s).string();
}

// Compares the bits of the doubles, so equal NaNs match while 0.0 and -0.0 differ. The shapes are
// compared first, which keeps memcmp within both columns.
bool same_events(const EventMatrix& a, const EventMatrix& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (std::size_t j = 0; j < a.cols(); ++j) {
    auto x = a.column(j), y = b.column(j);
    if (std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) != 0) return false;
  }
  return true;
}

// Holds the late reads of large files until released.
struct HeldReads {
  std::promise<void> release;
  // Members are initialised in the order they are declared, so release has to stand before this
  // line. The future can be fetched from a promise once, hence the shared copy.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> reads{0};
  HeldReads() {
    // The hook counts the read before it waits, and it waits on its own copy of the future. It
    // still uses the counter through this, so an object must outlive the reads it holds.
    detail::set_deferred_read_hook_for_tests([this, r = released](const std::string&) {
      reads.fetch_add(1);
      r.wait();
    });
  }
  ~HeldReads() { detail::set_deferred_read_hook_for_tests(nullptr); }
};

// Opening a large file replies from what is known before the events are read. Requests for the
// file itself wait for that late read, which the open has already started.
TEST(FileCache, ALargeFileIsListedBeforeItsEventsAreReadAndEveryCallerGetsThatOneRead) {
  test::TempDir dir;
  const auto p = write_large(dir, "large.fcs");
  const FcsFile whole = read_fcs_file(p);
  const Json expected = to_json(fcs_info_of(whole, p));
  const auto loads = fcs_file_load_count();
  // Declared outside the block so that the files can be compared after the hook has been removed.
  std::shared_ptr<const FcsFile> a, b;
  {
    HeldReads held;
    const CallResult opened = test::call_command("open_fcs_file", Json{{"path", p}});
    ASSERT_TRUE(opened.ok) << opened.error;
    // The events are still held back at this point, so an equal reply proves that the listing does
    // not need them.
    EXPECT_EQ(opened.value, expected);
    // Opened again while the events are being read: the same reply, no second read.
    auto again = std::async(std::launch::async, [&] { return test::call_command("open_fcs_file", Json{{"path", p}}); });
    ASSERT_EQ(again.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(again.get().value, expected);
    auto first = std::async(std::launch::async, [&] { return get_or_load_fcs_file(p); });
    auto second = std::async(std::launch::async, [&] { return get_or_load_fcs_file(p); });
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    auto cached = cached_fcs_paths();
    // A file whose events are still missing is not listed as cached.
    EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
    held.release.set_value();
    a = first.get();
    b = second.get();
    EXPECT_EQ(held.reads.load(), 1);
  }
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(get_or_load_fcs_file(p).get(), a.get());
  // Two opens, two waiting requests and one later hit add up to a single load.
  EXPECT_EQ(fcs_file_load_count(), loads + 1);
  EXPECT_TRUE(same_events(a->events, whole.events));
  EXPECT_EQ(to_json(fcs_info_of(*a, p)), expected);
  EXPECT_EQ(a->keywords, whole.keywords);
  evict_fcs_file(p);
}

TEST(FileCache, ASmallFileIsReadWholeBeforeItsOpenReplies) {
  test::TempDir dir;
  const auto p = write_small(dir, "small.fcs", 7);
  HeldReads held;  // would hold a late read: there must be none
  ASSERT_TRUE(test::call_command("open_fcs_file", Json{{"path", p}}).ok);
  auto cached = cached_fcs_paths();
  // The entry is already there when the open has replied, unlike that of a large file.
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 1);
  EXPECT_EQ(get_or_load_fcs_file(p)->events.column(0)[0], 7.0);
  EXPECT_EQ(held.reads.load(), 0);
  evict_fcs_file(p);
}

// The open succeeds, so the later failure can be reported only to those who wait for the events.
// It must not be remembered, or the path would stay unusable.
TEST(FileCache, ALateReadThatFailsReachesItsWaitersAndTheNextRequestReadsAgain) {
  test::TempDir dir;
  const auto p = write_large(dir, "shrinks.fcs");
  // Read in full before the file is cut, as the reference for the second attempt.
  const FcsFile whole = read_fcs_file(p);
  {
    HeldReads held;
    ASSERT_TRUE(test::call_command("open_fcs_file", Json{{"path", p}}).ok);
    auto waiting = std::async(std::launch::async, [&] { return get_or_load_fcs_file(p); });
    // The file is cut short after its checks were made, before its events are read.
    ASSERT_EQ(::truncate(p.c_str(), 4096), 0);
    // The request is still held after the cut, so the error below comes from reading the events
    // and not from an earlier check.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    held.release.set_value();
    try {
      waiting.get();
      FAIL() << "the cut file was read";
    } catch (const CommandError& e) {
      EXPECT_STREQ(e.what(), "Failed to open FCS file: I/O error: unexpected end of file (os error 0)");
    }
  }
  auto cached = cached_fcs_paths();
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
  // Written again: the next request reads it afresh.
  write_large(dir, "shrinks.fcs");
  auto again = get_or_load_fcs_file(p);
  EXPECT_TRUE(same_events(again->events, whole.events));
  evict_fcs_file(p);
}

// The open replies and the process ends while the events are still being
// read; the end must be clean, and the reply whole.
TEST(FileCache, AProcessEndingDuringALateReadEndsCleanly) {
  test::TempDir dir;
  const auto p = write_large(dir, "exit.fcs");
  const Json expected = to_json(fcs_info_of(read_fcs_file(p), p));
  // How far the read has come when the process ends differs from run to run, and the hook of this
  // process does not reach the one started here, so the case is repeated.
  for (int run = 0; run < 3; ++run) {
    const test::InvokeResult r = test::run_invoke("open_fcs_file", Json{{"path", p}}.dump());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(parse_json(r.out), expected);
  }
}

TEST(FileCache, ALargeFileEvictedWhileItsEventsAreReadIsNotStored) {
  test::TempDir dir;
  const auto p = write_large(dir, "gone.fcs");
  {
    HeldReads held;
    ASSERT_TRUE(test::call_command("open_fcs_file", Json{{"path", p}}).ok);
    auto waiting = std::async(std::launch::async, [&] { return get_or_load_fcs_file(p); });
    // The open has already started the late read, so there is something to evict even if the
    // waiting thread has not made its request yet.
    evict_fcs_file(p);
    held.release.set_value();
    EXPECT_EQ(waiting.get()->events.rows(), 300'000u);
  }
  auto cached = cached_fcs_paths();
  EXPECT_EQ(std::count(cached.begin(), cached.end(), p), 0);
}

}  // namespace
}  // namespace qv
