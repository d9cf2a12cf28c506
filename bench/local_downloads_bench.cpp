// Model downloads and engine archives: a 2 GiB model streamed from a
// loopback server to disk with its SHA-256 check (bytes per second, and the
// peak memory added, which must stay flat), and a 200 MB .tar.gz engine
// archive unpacked into a staging folder.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/local_engine/downloads/engine_install.hpp"
#include "app/local_engine/downloads/model_downloads.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;

// Writes eight bytes at a time. A length that is not a multiple of eight would end in up to seven
// zero bytes; the sizes used here all divide evenly.
std::string random_block(std::size_t n, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::string s(n, '\0');
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::uint64_t v = rng();
    std::memcpy(&s[i], &v, 8);
  }
  return s;
}

// On Linux ru_maxrss is in KiB and is the highest value the process ever reached. It never falls,
// so a difference shows only growth beyond the earlier peak.
long peak_rss_kib() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void BM_ModelDownload2GiB(benchmark::State& state) {
  // 2048 blocks of 1 MiB make 2 GiB, while only one block is held here.
  constexpr std::size_t kBlock = 1 << 20;
  constexpr std::uint64_t kBlocks = 2048;
  const std::string block = random_block(kBlock, 7);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  // Hashing the same block 2048 times gives the digest of the whole stream the server will send.
  for (std::uint64_t i = 0; i < kBlocks; ++i) EVP_DigestUpdate(ctx, block.data(), block.size());
  unsigned char d[32];
  unsigned n = 0;
  EVP_DigestFinal_ex(ctx, d, &n);
  EVP_MD_CTX_free(ctx);
  char hex[65];
  // Each step writes two digits and a terminator that the next step overwrites. The last one lands
  // in hex[64], hence 65 characters.
  for (int i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02x", d[i]);

  qv::test::TempDir dir;
  qv::test::LoopbackServer server;
  ::setenv("QUARIVENT_DATA_DIR", dir.path().c_str(), 1);
  ::setenv("QUARIVENT_ASSET_PINS", (dir.path() / "pins.json").c_str(), 1);
  // The temporary stream closes at the end of this statement, so the pins are complete before the
  // first download. The server must already be up, since its origin goes into the address.
  std::ofstream(dir.path() / "pins.json") << qv::Json{
      {"models",
       {{"qwen2.5-7b-q4",
         {{"download_url", server.origin() + "/Qwen2.5-7B-Instruct-Q4_K_M.gguf"},
          {"sha256", hex}}}}}}.dump();
  // Read after the block and its hash are made, so their memory is not charged to the download.
  long before = peak_rss_kib();
  for (auto _ : state) {
    // Each round queues one reply for its one download. The declared length must equal block size
    // times repeats, here 2,147,483,648 bytes.
    qv::test::ScriptedReply r;
    r.pieces = {block};
    r.repeat = kBlocks;
    r.content_length = kBlock * kBlocks;
    server.queue(r);
    qv::CallResult res = qv::test::call_with_channel("ai_download_model", qv::Json{{"modelId", "qwen2.5-7b-q4"}},
                                                     "onProgress", std::make_shared<qv::test::RecordingChannel>());
    if (!res.ok) state.SkipWithError(res.error.c_str());
    state.PauseTiming();
    // Removed off the clock, so the next round starts without the finished file.
    fs::remove(dir.path() / "models" / "Qwen2.5-7B-Instruct-Q4_K_M.gguf");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock * kBlocks));
  // Includes the server's own piece buffers, so it bounds the download's share.
  state.counters["peak_rss_added_MiB"] = static_cast<double>(peak_rss_kib() - before) / 1024.0;
  ::unsetenv("QUARIVENT_DATA_DIR");
  ::unsetenv("QUARIVENT_ASSET_PINS");
}
BENCHMARK(BM_ModelDownload2GiB)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_ExtractEngineTarGz200MB(benchmark::State& state) {
  qv::test::TempDir dir;
  fs::path tree = dir.path() / "tree" / "build" / "bin";
  fs::create_directories(tree);
  // Incompressible bytes, so the archive itself is about 200 MB.
  for (int i = 0; i < 4; ++i) {
    // Each part has its own seed, so no two are alike; 50 << 20 bytes four times is 200 MiB.
    std::ofstream(tree / ("libggml-part" + std::to_string(i) + ".so"), std::ios::binary) << random_block(50 << 20, i);
  }
  std::ofstream(tree / "llama-server") << "#!/bin/sh\n";
  fs::path archive = dir.path() / "engine.tar.gz";
  // tar runs from inside the tree folder, so the paths in the archive start at build/ and not at
  // the temporary folder.
  std::string cmd =
      "cd '" + (dir.path() / "tree").string() + "' && tar -cf - build | gzip -1 -c > '" + archive.string() + "'";
  if (std::system(cmd.c_str()) != 0) state.SkipWithError("tar failed");
  fs::path staging = dir.path() / "bin.staging";
  for (auto _ : state) {
    // Made anew each round, because the clean-up below removes the folder itself along with its
    // contents.
    fs::create_directories(staging);
    auto err = qv::detail::extract_engine_archive(archive, true, staging);
    if (err) state.SkipWithError(err->c_str());
    state.PauseTiming();
    fs::remove_all(staging);
    state.ResumeTiming();
  }
  // The rate counts the compressed archive's bytes, not the unpacked ones.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(archive)));
}
BENCHMARK(BM_ExtractEngineTarGz200MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
