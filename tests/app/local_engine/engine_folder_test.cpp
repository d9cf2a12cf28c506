/*
 * Checks how an engine folder is read and judged: its variant marker, the CUDA files beside or
 * near it, and which archive members belong in it and with what mode. The tests build small trees
 * in a temporary folder with the helper below and ask the functions about them, so no engine runs.
 * The order of steps matters in the CUDA test, where each write moves the same two folders to the
 * next state.
 */
#include "app/local_engine/engine_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

TEST(EngineFolder, VariantMarker) {
  qv::test::TempDir d;
  EXPECT_EQ(qv::read_variant_marker(d.path()), std::nullopt);
  struct Case {
    std::string bytes;
    std::optional<std::string> want;
  } cases[] = {
      {" win-cuda\n", "win-cuda"}, {"WIN-CUDA", "WIN-CUDA"}, {" \n\t", std::nullopt}, {"\xff\xfe", std::nullopt}};
  // Surrounding whitespace is trimmed and case is kept; a blank marker, or bytes that are not
  // UTF-8, give no variant.
  for (const auto& c : cases) {
    write(d / ".variant", c.bytes);
    EXPECT_EQ(qv::read_variant_marker(d.path()), c.want) << c.bytes;
  }
}

TEST(EngineFolder, CudaRuntimeStates) {
  qv::test::TempDir d;
  fs::path bin = d / "bin", extra = d / "extra";
  write(bin / ".variant", "win-cuda");
  using S = qv::CudaRuntimeState;
  EXPECT_EQ(qv::cuda_runtime_state_in(bin, {}), S::NotNeeded) << "no engine program";
  fs::create_directories(bin / "llama-server");
  EXPECT_EQ(qv::cuda_runtime_state_in(bin, {}), S::NotNeeded) << "a folder is no program";
  EXPECT_FALSE(qv::cuda_runtime_missing(bin));
  fs::remove(bin / "llama-server");
  // Zero bytes are enough for the program to count as present, unlike the DLLs below.
  write(bin / "llama-server", "");
  write(bin / "cudart64_12.dll", "x");
  write(bin / "cublas64_12.dll", "x");
  write(extra / "cublasLt64_12.dll", "");
  EXPECT_EQ(qv::cuda_runtime_state_in(bin, {extra}), S::Missing) << "an empty file counts as absent";
  write(extra / "cublasLt64_12.dll", "x");
  // Two DLLs in bin and the third in extra together make a full set; the folder that does not
  // exist is passed over.
  EXPECT_EQ(qv::cuda_runtime_state_in(bin, {d / "none", extra}), S::OnSearchPath);
  EXPECT_TRUE(qv::cuda_runtime_missing(bin));
  write(bin / "cublasLt64_12.dll", "x");
  EXPECT_EQ(qv::cuda_runtime_state_in(bin, {}), S::InEngineFolder);
  EXPECT_EQ(qv::cuda_runtime_url("linux-vulkan"), std::nullopt);
  EXPECT_EQ(qv::cuda_runtime_url("win-cuda"),
            std::string(qv::engine_release_base_url()) + "b8233/cudart-llama-bin-win-cuda-12.4-x64.zip");
}

TEST(EngineFolder, SearchPathAndSideFolders) {
  std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/a::/b:", 1);
  ::unsetenv("SystemRoot");
  // Empty PATH entries are dropped. EXPECT carries on after a mismatch, so the PATH of the whole
  // process is still put back.
  EXPECT_EQ(qv::runtime_search_dirs(), (std::vector<fs::path>{"/a", "/b"}));
  ::setenv("PATH", old.c_str(), 1);
  auto [staging, parking] = qv::engine_side_dirs("/x/y/bin");
  EXPECT_EQ(staging, fs::path("/x/y/bin.staging"));
  EXPECT_EQ(parking, fs::path("/x/y/bin.previous"));
}

TEST(EngineFolder, PayloadMembersAndModes) {
  // The program name matches in any case, and libraries match at any depth or with a version after
  // .so.
  for (const char* yes : {"build/bin/LLAMA-SERVER", "lib/sub/libggml.dylib", "build/bin/libllama.so.0.0.1",
                          "build/bin/ggml-metal.metal", "build/bin/libggml-vulkan.so"}) {
    EXPECT_TRUE(qv::is_engine_payload_file(yes)) << yes;
  }
  for (const char* no : {"build/bin/llama-cli", "LICENSE", "README.md", "include/llama.h"}) {
    EXPECT_FALSE(qv::is_engine_payload_file(no)) << no;
  }
  qv::test::TempDir d;
  struct Case {
    const char* name;
    unsigned mode;
  } cases[] = {{"libggml.so", 0755},
               {"libggml.so.1", 0644},
               {"libggml.dylib", 0644},
               {"LLAMA-SERVER", 0644},
               {"llama-server", 0755}};
  // Each file is set to 0644 first, so a result of 0755 can come only from the call. Here the name
  // must match exactly: LLAMA-SERVER stays at 0644.
  for (const auto& c : cases) {
    fs::path p = d / c.name;
    write(p, "x");
    ::chmod(p.c_str(), 0644);
    qv::mark_engine_executable(p, c.name);
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.mode) << c.name;
  }
}

TEST(EngineFolder, VariantsOfThisPlatform) {
  auto v = qv::engine_variants();
  ASSERT_EQ(v.size(), 2u);
  // Comparing the dumped text also fixes the key names and their order.
  EXPECT_EQ(
      qv::to_json(v[0]).dump(),
      R"({"id":"linux-cpu","name":"CPU Only","description":"For any 64-bit Intel or AMD Linux machine. CPU only.","download_url":")" +
          std::string(qv::engine_release_base_url()) +
          R"(b8233/llama-b8233-bin-ubuntu-x64.zip","size_mb":15,"gpu_support":"none"})");
  EXPECT_EQ(v[1].id, "linux-vulkan");
  EXPECT_EQ(v[1].gpu_support, "vulkan");
}

}  // namespace
