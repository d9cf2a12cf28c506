/*
 * Tests how the machine's memory and GPUs are read and turned into suggestions. The first tests
 * give text or values straight to the parsers and pickers; a later one runs the whole probe with
 * fake nvidia-smi and vulkaninfo programs in place of the real ones. The Vulkan reading is kept
 * for the life of the process and the time limits are global, so that test resets both around its
 * steps. The last test covers the timed command runner by itself.
 */
#include "app/local_engine/system_probe.hpp"

#include <gtest/gtest.h>

#include "app/local_engine/timed_command.hpp"
#include "app/local_engine/local_engine.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

namespace fs = std::filesystem;

fs::path report(const std::string& name) { return fs::path(QV_TEST_DATA_DIR) / "engine" / name; }

// The wanted counts fit 35 × (VRAM − 1,536) / model size in MiB, rounded down, with 999 once the
// whole model and the 1,536 MB fit. For 4 GiB that point is 5,632: 5,631 gives 34, and 4,000 gives
// 35 × 2,464 / 4,096 = 21. The 500,000-byte model is under one MiB and gives 0.
TEST(SystemProbe, SuggestGpuLayers) {
  qv::test::EngineFolder f;
  constexpr std::uint64_t GiB = 1ull << 30;
  struct Case {
    std::uint64_t vram, bytes;
    std::uint32_t want;
  } cases[] = {
      {10'000, 4 * GiB, 999},
      {6'000, 4 * GiB, 999},
      {5'631, 4 * GiB, 34},
      {4'000, 4 * GiB, 21},
      {1'600, 4 * GiB, 0},
      {1'000, 4 * GiB, 0},
      {8'192, 7'168ull * 1'048'576 + 5, 32},
      {8'000, 500'000, 0},
      {0, 4 * GiB, 0},
  };
  // Must run before the first variant() call, while the folder has no marker. The same inputs give
  // 999 under linux-vulkan and 0 again under linux-cpu.
  EXPECT_EQ(qv::suggest_gpu_layers(10'000, 4 * GiB), 0u) << "no marker";
  f.variant("linux-vulkan");
  for (const auto& c : cases) EXPECT_EQ(qv::suggest_gpu_layers(c.vram, c.bytes), c.want) << c.vram << " " << c.bytes;
  f.variant("linux-cpu");
  EXPECT_EQ(qv::suggest_gpu_layers(10'000, 4 * GiB), 0u);
}

TEST(SystemProbe, MemoryAndNvidiaReports) {
  // Values are divided by 1,024: 32,768,000 kB is 32,000 MB. The available figure comes from
  // MemAvailable, not from the 1 kB of MemFree.
  auto [total, avail] =
      qv::detail::parse_meminfo("MemTotal:       32768000 kB\nMemFree: 1 kB\nMemAvailable:   2048000 kB\n");
  EXPECT_EQ(total, 32000u);
  EXPECT_EQ(avail, 2000u);
  auto two = qv::detail::parse_nvidia_smi("NVIDIA GeForce RTX 4090, 24564\nNVIDIA GeForce RTX 3060, 12288\n");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->name, "NVIDIA GeForce RTX 4090");
  EXPECT_EQ(two->vram_mb, 24564u);
  EXPECT_EQ(two->compute_api, (std::vector<std::string>{"cuda", "vulkan"}));
  // An unreadable memory size still yields a GPU, with vram_known false to tell it from a real
  // zero; a line without a comma yields none.
  auto bad = qv::detail::parse_nvidia_smi("Some GPU, [N/A]\n");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->vram_mb, 0u);
  EXPECT_FALSE(bad->vram_known);
  EXPECT_FALSE(qv::detail::parse_nvidia_smi("no comma here\n"));
}

TEST(SystemProbe, Tiers) {
  using T = qv::ModelTier;
  auto gpu = [](std::uint64_t mb) { return std::vector<qv::GpuInfo>{{"g", qv::GpuVendor::Amd, mb, {}, mb > 0}}; };
  EXPECT_EQ(qv::detail::tier_for(gpu(49'152), 0), T::Large);
  EXPECT_EQ(qv::detail::tier_for(gpu(8'448), 0), T::Medium);
  EXPECT_EQ(qv::detail::tier_for(gpu(4'000), 0), T::Small);
  // With no GPU, system memory decides, and it needs more for the same tier: 32,768 MB is Small
  // here, while 8,448 MB of VRAM is already Medium.
  EXPECT_EQ(qv::detail::tier_for({}, 32'768), T::Small);
  EXPECT_EQ(qv::detail::tier_for({}, 65'536), T::Medium);
  EXPECT_EQ(qv::detail::tier_for({}, 8'192), T::Tiny);
  EXPECT_EQ(qv::detail::tier_for({}, 1'000'000), T::Medium) << "memory alone never gives large";
}

TEST(SystemProbe, VulkanReports) {
  auto full = qv::detail::parse_vulkaninfo_devices(qv::test::read_file(report("vulkaninfo-full.txt")));
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(full[0].device_local_mb, 2048u);
  // The first device has 2,048 MB, so the 8,448 MB pick shows that list order does not decide.
  auto pick = qv::detail::pick_vulkan_gpu(full);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->name, "AMD Radeon RX 6700 XT (RADV NAVI22)");
  EXPECT_EQ(pick->vendor, qv::GpuVendor::Amd);
  EXPECT_EQ(pick->vram_mb, 8448u);
  EXPECT_TRUE(pick->vram_known);

  auto summary = qv::detail::pick_vulkan_gpu(
      qv::detail::parse_vulkaninfo_devices(qv::test::read_file(report("vulkaninfo-summary.txt"))));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->vendor, qv::GpuVendor::Nvidia) << "upper-case hex matches";
  EXPECT_EQ(summary->vram_mb, 0u);
  EXPECT_FALSE(summary->vram_known);

  std::vector<qv::VulkanDevice> cpu_only{{"llvmpipe", "0x10005", "PHYSICAL_DEVICE_TYPE_CPU", 0}};
  EXPECT_FALSE(qv::detail::pick_vulkan_gpu(cpu_only));
  // Equal type and equal memory leave a tie, which goes to the later device. A vendor id that is
  // not recognised becomes Unknown and does not rule the device out.
  std::vector<qv::VulkanDevice> two_integrated{{"a", "0x8086", "PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU", 0},
                                               {"b", "0x1234", "PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU", 0}};
  auto later = qv::detail::pick_vulkan_gpu(two_integrated);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->name, "b");
  EXPECT_EQ(later->vendor, qv::GpuVendor::Unknown);
}

TEST(SystemProbe, ProbeThroughThePrograms) {
  qv::test::EngineFolder f;
  // Debian's own vulkaninfo (mesa's CPU device only) finds no GPU.
  ASSERT_EQ(std::system("command -v vulkaninfo >/dev/null"), 0) << "vulkan-tools is needed (tools/setup.sh)";
  // Clears any reading left by an earlier test in this process.
  qv::detail::reset_vulkan_cell();
  // An nvidia-smi that hangs is killed at its limit and the probe goes on.
  qv::probe_limits().nvidia_smi = std::chrono::milliseconds(300);
  f.fake_program("nvidia-smi", std::nullopt);
  auto s = qv::probe_system();
  EXPECT_TRUE(s.gpus.empty());
  EXPECT_GT(s.total_ram_mb, 0u);
  EXPECT_GE(s.cpu_cores, 1u);
  EXPECT_EQ(qv::to_json(s)["os"], "linux");

  // The report lists two GPUs, yet the probe returns one entry.
  f.fake_program("nvidia-smi", report("nvidia-smi-two-gpus.txt"));
  s = qv::probe_system();
  ASSERT_EQ(s.gpus.size(), 1u);
  EXPECT_EQ(s.gpus[0].vram_mb, 24564u);
  EXPECT_EQ(s.recommended_tier, qv::ModelTier::Medium);

  // A recorded Vulkan report, read once per process.
  f.fake_program("nvidia-smi", report("nvidia-smi-two-gpus.txt"), 1);  // failed: no entry
  f.fake_program("vulkaninfo", report("vulkaninfo-full.txt"));
  // The probes above may already have filled the cell, which would hide the new report.
  qv::detail::reset_vulkan_cell();
  s = qv::probe_system();
  ASSERT_EQ(s.gpus.size(), 1u);
  EXPECT_EQ(s.gpus[0].vram_mb, 8448u);
  f.fake_program("vulkaninfo", report("vulkaninfo-summary.txt"));
  // The summary report carries no memory size, so still seeing 8,448 proves the kept reading was
  // used.
  EXPECT_EQ(qv::probe_system().gpus.at(0).vram_mb, 8448u);
  qv::detail::reset_vulkan_cell();
  // Restores the default limits, since the 300 ms set above would otherwise apply to later tests.
  qv::probe_limits() = qv::ProbeLimits{};
}

TEST(TimedCommand, KillsAProgramPastItsLimit) {
  qv::test::EngineFolder f;
  f.fake_program("hangs", std::nullopt);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(qv::run_command_with_timeout({"hangs"}, std::chrono::milliseconds(200)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
  // 300,000 bytes exceed a default Linux pipe buffer of 64 KiB, so output must be drained while
  // the program runs. A non-zero exit still returns a result; only the timeout and the program
  // that cannot start come back empty here.
  auto ok = qv::run_command_with_timeout({"sh", "-c", "head -c 300000 /dev/zero; exit 3"}, std::chrono::seconds(10));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->stdout_bytes.size(), 300000u) << "a full pipe never stalls it";
  EXPECT_EQ(qv::exit_status_text(ok->wait_status), "exit code 3");
  EXPECT_FALSE(qv::run_command_with_timeout({"/no/such/program"}, std::chrono::seconds(1)));
}

}  // namespace
