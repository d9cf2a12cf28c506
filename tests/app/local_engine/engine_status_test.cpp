/*
 * Checks what is learned about an engine from its log text and from the files on disk. The log
 * tests feed made-up lines to the parsers, which leave a value empty when the log does not settle
 * it. The install test changes the program files step by step and asks again after each change.
 * The last test runs the status commands through the command entry point on an empty data folder.
 */
#include "app/local_engine/engine_status.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/engine_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;

TEST(EngineLog, Summary) {
  // n_ctx_per_seq must not be taken for n_ctx, and the carriage return after 8192 must not spoil
  // the number.
  auto s = qv::parse_engine_log(
      "llama_context: n_ctx_per_seq = 4096\n"
      "llama_context: n_ctx         = 8192\r\n"
      "llama_kv_cache: size =  256.00 MiB (  8192 cells), K (q8_0):  128.00 MiB, V (f16):  128.00 MiB\n"
      "llama_kv_cache: size =  256.00 MiB, K (f32): 1 MiB, V (f32): 1 MiB\n"
      "llama_context: flash_attn    = auto\n");
  EXPECT_EQ(s.n_ctx, 8192u);
  EXPECT_EQ(s.cache_type_k, "q8_0") << "the first line that names a K type";
  EXPECT_EQ(s.cache_type_v, "f16");
  EXPECT_EQ(s.flash_attention, std::nullopt) << "auto leaves it unknown";
  EXPECT_EQ(qv::parse_engine_log("x: Flash Attention was auto, set to enabled\n").flash_attention, true);
  // The line with the final outcome overrides the earlier setting of 1.
  EXPECT_EQ(qv::parse_engine_log("llama_context: flash_attn = 1\nx: Flash Attention was auto, set to disabled\n")
                .flash_attention,
            false);
  EXPECT_EQ(qv::parse_engine_log("llama_context: n_ctx = lots\n").n_ctx, std::nullopt);
}

TEST(EngineLog, GpuOffload) {
  // The "offloading" form gives 28 and no total, and its output layer is not added. "preoffloaded"
  // is another word and does not match. A "no usable GPU" line, in any case, sets the count to 0
  // but keeps the total of 33.
  struct Case {
    std::string log;
    std::optional<std::uint32_t> offloaded, total;
    bool ignored;
  } cases[] = {
      {"load_tensors: offloaded 33/33 layers to GPU\n", 33, 33, false},
      {"load_tensors: offloading 28 repeating layers to GPU\nload_tensors: offloading output layer to GPU\n", 28,
       std::nullopt, false},
      {"load_tensors: offloaded 0/33 layers to GPU\n", 0, 33, false},
      {"x: preoffloaded 33/33 layers to GPU\n", std::nullopt, std::nullopt, false},
      {"load_tensors: offloaded 33/33 layers to GPU\nwarning: No Usable GPU found\n", 0, 33, true},
      {"", std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    auto g = qv::parse_gpu_offload(c.log);
    EXPECT_EQ(g.offloaded_layers, c.offloaded) << c.log;
    EXPECT_EQ(g.total_layers, c.total) << c.log;
    EXPECT_EQ(g.gpu_ignored, c.ignored) << c.log;
  }
}

TEST(EngineLog, ReadsOnlyTheFirstMebibyte) {
  qv::test::TempDir d;
  {
    std::ofstream out(d / "big.log", std::ios::binary);
    // The offload line starts just past the limit of 1,048,576 bytes, so a reader that went
    // further would find 33 layers.
    out << std::string(1'048'576, 'x') << "\nload_tensors: offloaded 33/33 layers to GPU\n";
  }
  std::string text = qv::read_engine_log(d / "big.log");
  EXPECT_EQ(text.size(), 1'048'576u);
  EXPECT_EQ(qv::parse_gpu_offload(text).offloaded_layers, std::nullopt);
  EXPECT_EQ(qv::read_engine_log(d / "missing.log"), "");
}

TEST(EngineStatus, InstallStatusAndWhich) {
  qv::test::EngineFolder f;
  auto s = qv::llama_server_status();
  EXPECT_EQ(s["available"], true);
  EXPECT_EQ(s["managed"], true);
  EXPECT_EQ(s["path"], (f.bin() / "llama-server").string());
  EXPECT_EQ(s["runtime_repair_mb"], 373);
  // Only on the search path: found through "which", not managed.
  fs::remove(f.bin() / "llama-server");
  std::ofstream(f.data() / "probe-bin" / "llama-server") << "#!/bin/sh\n";
  // The search path lookup needs an executable file, so the script gets its owner's execute bit.
  fs::permissions(f.data() / "probe-bin" / "llama-server", fs::perms::owner_all);
  s = qv::llama_server_status();
  EXPECT_EQ(s["available"], true);
  EXPECT_EQ(s["managed"], false);
  EXPECT_EQ(s["path"], (f.data() / "probe-bin" / "llama-server").string());
  fs::remove(f.data() / "probe-bin" / "llama-server");
  ::setenv("PATH", (f.data() / "probe-bin").string().append(":/usr/bin:/bin").c_str(), 1);
  // Also needs a host with no llama-server in /usr/bin or /bin.
  EXPECT_EQ(qv::find_llama_server(), std::nullopt);
}

TEST(EngineStatus, WordHelpers) {
  EXPECT_EQ(qv::detail::text_after_word("offloaded 3/4 x", "offloaded"), "3/4 x");
  EXPECT_EQ(qv::detail::text_after_word("preoffloaded 3/4", "offloaded"), std::nullopt);
  EXPECT_EQ(qv::detail::text_after_word(": offloaded 3/4", "offloaded"), "3/4");
  EXPECT_EQ(qv::detail::text_in_parens_after("K (q8_0): V (f16)", "V ("), "f16");
  // Without a closing parenthesis there is no value, so a log line cut short yields nothing
  // instead of half a type name.
  EXPECT_EQ(qv::detail::text_in_parens_after("K (q8_0", "K ("), std::nullopt);
}

}  // namespace

namespace {

TEST(EngineStatus, CommandsAnswerWithoutAnEngine) {
  qv::test::TempDir d;
  auto r = qv::test::run_invoke("ai_llama_server_runtime_status", "{}", d.path());
  // Having no engine is a normal answer, not a command failure, so the exit code is still 0.
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto j = qv::parse_json(r.out);
  EXPECT_EQ(j["verdict"], "not_running");
  EXPECT_EQ(j["log_path"], (d.path() / "bin" / "llama-server.log").string());
  r = qv::test::run_invoke("ai_llama_server_status", "{}", d.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(qv::parse_json(r.out)["managed"], false);
}

}  // namespace
