/*
 * Runs the download, cancel, list and delete commands for local models against a loopback HTTP
 * server and a temporary data folder. The fixture points the application at both through
 * environment variables and a pins file, which replaces the URL, digest and, if given, size of a
 * catalogue model. A test queues a scripted reply, calls the command with a recording channel,
 * then compares the returned error, the recorded events and the files on disk. Pins and replies
 * must be in place before the command is called.
 */
#include "app/local_engine/downloads/model_downloads.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "app/providers/settings.hpp"
#include "app/local_engine/local_engine.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/gguf_writer.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::ScopedEnv;
using test::ScriptedReply;

// Each name serves twice: as the last part of the pinned URL and as the file expected in the
// models folder.
const char* kQwen7 = "Qwen2.5-7B-Instruct-Q4_K_M.gguf";
const char* kMinistral3 = "Ministral-3-3B-Instruct-2512-Q4_K_M.gguf";

// Has the system's sha256sum hash the text. Its output starts with 64 hex digits, followed by the
// file name, so reading 64 characters takes the digest alone. The temporary stream closes at the
// end of its statement, which puts all bytes on disk before the tool reads them.
std::string sha256_of(const std::string& text, const fs::path& scratch) {
  std::ofstream(scratch, std::ios::binary) << text;
  FILE* f = ::popen(("sha256sum '" + scratch.string() + "'").c_str(), "r");
  char buf[65] = {0};
  EXPECT_EQ(std::fread(buf, 1, 64, f), 64u);
  ::pclose(f);
  fs::remove(scratch);
  return std::string(buf, 64);
}

// 2.5 MB of varied bytes, so progress passes the 1,000,000-byte mark twice.
std::string model_bytes() {
  std::string s(2'500'000, '\0');
  // The product alone would repeat every 256 bytes; the shifted index changes every 512, so blocks
  // differ. Byte 0 is 0, while byte 512 is 1. The text also does not begin with the letters GGUF,
  // which the format test relies on.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 131) ^ (i >> 9));
  return s;
}

std::vector<std::string> split(const std::string& s, std::size_t piece) {
  std::vector<std::string> out;
  // The last piece holds what is left over. The 2,500,000-byte body in pieces of 100,000 gives 25
  // pieces, and an empty string gives none.
  for (std::size_t at = 0; at < s.size(); at += piece) out.push_back(s.substr(at, piece));
  return out;
}

// Gives each test its own folder, server and pins, with both catalogue models pinned to the same
// body and digest. Either model can therefore be answered with the same reply.
class ModelDownloads : public ::testing::Test {
 protected:
  // The one-second stall limit keeps the stall case short; a test with slow replies has to raise
  // it. Pinning comes last because it needs the server's origin and the finished digest.
  ModelDownloads()
      : data_env_("QUARIVENT_DATA_DIR", (root_.path() / "data").string()),
        pins_env_("QUARIVENT_ASSET_PINS", (root_.path() / "pins.json").string()),
        stall_env_("QUARIVENT_DOWNLOAD_STALL_SECONDS", "1"),
        body_(model_bytes()),
        digest_(sha256_of(body_, root_.path() / "scratch")) {
    pin({{"qwen2.5-7b-q4", kQwen7, digest_}, {"ministral-3-3b-q4", kMinistral3, digest_}});
  }
  struct Pin {
    std::string id, file, sha;
    // When unset, size_bytes is left out of the pins file and the catalogue's own size stays in
    // force.
    std::optional<std::uint64_t> size{};
  };
  // Replaces the whole pins file, so a model missing from the list is no longer pinned. Tests call
  // this between downloads and expect the next one to follow the new values.
  void pin(const std::vector<Pin>& pins) {
    Json models = Json::object();
    for (const auto& p : pins) {
      models[p.id] = Json{{"download_url", server_.origin() + "/files/" + p.file}, {"sha256", p.sha}};
      if (p.size) models[p.id]["size_bytes"] = *p.size;
    }
    std::ofstream(root_.path() / "pins.json") << Json{{"models", models}}.dump();
  }
  fs::path folder() const { return root_.path() / "data" / "models"; }
  // The length is what the reply announces, not what it sends: the pieces always add up to the
  // full body. A larger value imitates a broken transfer, and nullopt announces no length.
  ScriptedReply body_reply(std::optional<std::uint64_t> length) const {
    ScriptedReply r;
    r.pieces = split(body_, 100'000);
    r.content_length = length;
    r.headers = {{"Content-Type", "application/octet-stream"}};
    return r;
  }
  // Returns once the download has ended, so the channel's events can be read straight afterwards.
  // To act during a download, a test has to call this from another thread.
  CallResult download(const std::string& id, const std::shared_ptr<test::RecordingChannel>& ch) {
    return test::call_with_channel("ai_download_model", Json{{"modelId", id}}, "onProgress", ch);
  }
  // Only the final files of finished downloads: never a partial one.
  std::vector<std::string> files() const {
    // Lists every entry in the folder, so a partial file left behind would show up and fail the
    // comparison. A missing folder counts as empty. Sorting is needed because directory iteration
    // has no fixed order.
    std::vector<std::string> out;
    if (!fs::exists(folder())) return out;
    for (const auto& e : fs::directory_iterator(folder())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<std::string> types(const Json& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i["type"].get<std::string>());
    return out;
  }

  // Declaration order matters: the environment values and the scratch path are built from root_,
  // and digest_ is computed from body_, so each must come after what it uses.
  test::TempDir root_;
  LoopbackServer server_;
  ScopedEnv data_env_, pins_env_, stall_env_;
  std::string body_, digest_;
};

TEST_F(ModelDownloads, StreamsToAPartialFileAndRenamesItOnceVerified) {
  auto ch = std::make_shared<test::RecordingChannel>();
  server_.queue(body_reply(body_.size()));
  CallResult r = download("qwen2.5-7b-q4", ch);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.is_null());
  Json items = ch->items();
  EXPECT_EQ(types(items), (std::vector<std::string>{"started", "progress", "progress", "verifying", "completed"}));
  EXPECT_EQ(items[0], (Json{{"type", "started"}, {"total_bytes", 2'500'000}}));
  // The first report comes with the piece that passes 1,000,000 bytes (the
  // transfer hands pieces of at most 1 MiB), the next one more than
  // 1,000,000 bytes later.
  EXPECT_EQ(items[1]["total_bytes"], 2'500'000);
  // If the pieces of 100,000 arrived one by one, the reports would come at 1,100,000 and 2,200,000
  // bytes. The remaining 300,000 are too few for a third. The ranges allow for pieces being joined
  // on the way.
  std::uint64_t first = items[1]["downloaded_bytes"], second = items[2]["downloaded_bytes"];
  EXPECT_GT(first, 1'000'000u);
  EXPECT_LE(first, 1'000'000u + 1'048'576u);
  EXPECT_GT(second, first + 1'000'000u);
  EXPECT_LE(second, first + 1'000'000u + 1'048'576u);
  EXPECT_EQ(items[4], (Json{{"type", "completed"}, {"path", (folder() / kQwen7).string()}}));
  EXPECT_EQ(test::read_file(folder() / kQwen7), body_);
  EXPECT_EQ(files(), std::vector<std::string>{kQwen7});
  EXPECT_EQ(server_.requests().at(0).target, std::string("/files/") + kQwen7);

  // Present with a size: "completed" alone, no request.
  auto again = std::make_shared<test::RecordingChannel>();
  // No reply is queued for this call, and the request count below stays at 1.
  ASSERT_TRUE(download("qwen2.5-7b-q4", again).ok);
  EXPECT_EQ(types(again->items()), std::vector<std::string>{"completed"});
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(ModelDownloads, ABodyWithoutALengthTakesTheCatalogueSize) {
  // A zero-length leftover is downloaded again.
  fs::create_directories(folder());
  std::ofstream(folder() / kQwen7).flush();
  auto ch = std::make_shared<test::RecordingChannel>();
  server_.queue(body_reply(std::nullopt));
  CallResult r = download("qwen2.5-7b-q4", ch);
  ASSERT_TRUE(r.ok) << r.error;
  // The pin has no size, so the total comes from the catalogue. The body is far shorter than that,
  // yet the download succeeds because its digest matches the pinned one.
  EXPECT_EQ(ch->items()[0], (Json{{"type", "started"}, {"total_bytes", 4'683'074'240ULL}}));
  EXPECT_EQ(test::read_file(folder() / kQwen7), body_);
}

TEST_F(ModelDownloads, EveryFailureEndsWithOneErrorEventAndNoFileLeft) {
  // The events list is the complete expected sequence, which shows how far each download got. An
  // HTTP error comes before "started"; a digest mismatch is found after "verifying".
  struct Case {
    const char* name;
    std::function<ScriptedReply()> reply;
    std::string pinned_sha;
    std::vector<std::string> events;
    std::string message;
  };
  std::string folder_text = folder().string();
  std::vector<Case> cases{
      {"not found",
       [] {
         ScriptedReply r;
         r.status = 404;
         r.pieces = {"no such file"};
         return r;
       },
       digest_,
       {"error"},
       "The download failed: the model server answered HTTP 404 Not Found. Check your internet connection, proxy or "
       "firewall, then try again."},
      {"altered file",
       [&] { return body_reply(body_.size()); },
       std::string(64, '0'),
       {"started", "progress", "progress", "verifying", "error"},
       "The downloaded file failed its integrity check (SHA-256) and was discarded. Try again; if it keeps failing, "
       "the download is being altered in transit, e.g. by a proxy."},
      {"cut short",
       [&] {
         // Announces 3,000,000 bytes but sends 2,500,000. Both progress reports still arrive, and
         // the shortfall is reported without reaching "verifying".
         ScriptedReply r = body_reply(3'000'000);
         return r;
       },
       digest_,
       {"started", "progress", "progress", "error"},
       "The download ended early (2500000 of 3000000 bytes). Try again."},
      {"stalled",
       [&] {
         // The first piece of 500,000 bytes stays below the first progress mark, so "started" is
         // the only event before the error. The pause of 3.5 seconds then outlasts the one-second
         // limit.
         ScriptedReply r = body_reply(body_.size());
         r.pieces = {body_.substr(0, 500'000), body_.substr(500'000)};
         r.pause_between = std::chrono::milliseconds(3500);
         return r;
       },
       digest_,
       {"started", "error"},
       "The download stalled: no data arrived for 1 seconds. Check your internet connection, proxy or firewall, "
       "then try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pin({{"qwen2.5-7b-q4", kQwen7, c.pinned_sha}});
    server_.queue(c.reply());
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = download("qwen2.5-7b-q4", ch);
    // The same text must reach the caller twice, as the command's error and as the last event.
    EXPECT_EQ(r.error, c.message);
    Json items = ch->items();
    EXPECT_EQ(types(items), c.events);
    EXPECT_EQ(items.back(), (Json{{"type", "error"}, {"message", c.message}}));
    EXPECT_EQ(files(), std::vector<std::string>{});
  }
}

TEST_F(ModelDownloads, RefusalsBeforeTheDownloadSendNothing) {
  pin({{"qwen2.5-7b-q4", kQwen7, ""}});
  struct Case {
    std::string id, message;
  };
  for (const auto& c : std::vector<Case>{{"nope", "Unknown model: nope"}}) {
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = download(c.id, ch);
    // Searching from position 0 and finding the text there is a prefix check, so the message may
    // go on after the model id.
    EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
    EXPECT_TRUE(ch->items().empty());
  }
  // An unknown id is refused before any network or disk work: no event, no request and no file.
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_EQ(files(), std::vector<std::string>{});
}

// A model without a digest lands only whole and reading as GGUF; no
// download writes past the model's size or the announced length.
TEST_F(ModelDownloads, SizeAndFormatGuardTheFileWhateverTheDigest) {
  std::string gguf = test::GgufWriter().str("general.architecture", "llama").header();
  // Pads the real header with body bytes to exactly 600,000. The header must be shorter than that,
  // since the subtraction is unsigned.
  gguf += body_.substr(0, 600'000 - gguf.size());
  // No digest was computed for these, so none names the SHA-256 check.
  const std::string not_gguf =
      "The downloaded file is not a GGUF model and was discarded. Try again; if it keeps failing, the server is "
      "sending something else in its place, e.g. a proxy's error page.";
  auto oversized = [](std::uint64_t limit) {
    return "The download ran past the model's expected size of " + std::to_string(limit) +
           " bytes and was discarded. The file on the server has probably changed since this version of the "
           "application listed it.";
  };
  // A repeat of 20 makes the body run far past the pinned size, and without a length nothing
  // announces this beforehand.
  auto reply = [](const std::string& bytes, std::optional<std::uint64_t> length, std::uint64_t repeat = 1) {
    ScriptedReply r;
    r.pieces = split(bytes, 100'000);
    r.content_length = length;
    r.repeat = repeat;
    return r;
  };
  // The size is pinned as size_bytes. It is the expected total when no length is announced:
  // 400,000 bytes received against a pinned 600,000 count as ended early. One byte too many is
  // also enough to fail, as with 2,500,000 announced against 2,499,999.
  struct Case {
    const char* name;
    ScriptedReply reply;
    std::string sha;
    std::uint64_t size;
    std::string message;  // "" when the model lands
  };
  std::vector<Case> cases{
      {"unverified GGUF of the right size", reply(gguf, std::nullopt), "", gguf.size(), ""},
      {"unverified and cut short", reply(gguf.substr(0, 400'000), std::nullopt), "", gguf.size(),
       "The download ended early (400000 of 600000 bytes). Try again."},
      {"unverified and not GGUF", reply(body_.substr(0, 600'000), std::nullopt), "", 600'000, not_gguf},
      // A body without a length that never ends: stopped at the model's size.
      {"endless body, unverified", reply(gguf, std::nullopt, 20), "", gguf.size(), oversized(gguf.size())},
      {"endless body, pinned", reply(body_, std::nullopt, 20), digest_, body_.size(), oversized(body_.size())},
      {"announced beyond the model's size", reply(body_, body_.size()), digest_, body_.size() - 1,
       oversized(body_.size() - 1)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves a finished model. Were it still there, the next download would report
    // "completed" without sending a request, and its queued reply would go unused.
    fs::remove_all(folder());
    pin({{"qwen2.5-7b-q4", kQwen7, c.sha, c.size}});
    server_.queue(c.reply);
    auto ch = std::make_shared<test::RecordingChannel>();
    CallResult r = download("qwen2.5-7b-q4", ch);
    EXPECT_EQ(r.error, c.message);
    if (c.message.empty()) {
      EXPECT_EQ(types(ch->items()).back(), "completed");
      EXPECT_EQ(test::read_file(folder() / kQwen7), gguf);
    } else {
      EXPECT_EQ(ch->items().back(), (Json{{"type", "error"}, {"message", c.message}}));
      // Stopped while it arrived, not found out after a digest of it all.
      auto seen = types(ch->items());
      EXPECT_EQ(std::count(seen.begin(), seen.end(), "verifying"), 0);
      EXPECT_EQ(files(), std::vector<std::string>{});
    }
  }
}

// Whatever stands at the partial file's name is replaced, never written
// through: a planted link's target keeps its bytes and the model lands as a
// file of its own.
TEST_F(ModelDownloads, ThePartialFileIsAlwaysOneThisDownloadCreated) {
  fs::create_directories(folder());
  const fs::path victim = root_.path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  // The partial file has the final name plus this suffix, so the test can put something in its
  // place beforehand.
  const fs::path partial = folder() / (std::string(kQwen7) + ".downloading");
  for (const char* kind : {"link", "leftover"}) {
    SCOPED_TRACE(kind);
    // Removes the model landed in the previous round, which would otherwise end the download at
    // once. On the first round there is nothing to remove, and that is not an error.
    fs::remove(folder() / kQwen7);
    if (std::string(kind) == "link") {
      // Opening this name for writing would follow the link and overwrite the victim file.
      fs::create_symlink(victim, partial);
    } else {
      std::ofstream(partial) << "an older attempt";
      // The second name keeps the leftover's inode reachable after the partial name is replaced.
      // Truncating and reusing the leftover would change the text seen through this name too.
      fs::create_hard_link(partial, root_.path() / "other-name");
    }
    server_.queue(body_reply(body_.size()));
    CallResult r = download("qwen2.5-7b-q4", std::make_shared<test::RecordingChannel>());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(test::read_file(victim), "keep me");
    // Renaming a link moves the link itself, so a download that kept it would leave a link as the
    // model.
    EXPECT_FALSE(fs::is_symlink(folder() / kQwen7));
    EXPECT_EQ(test::read_file(folder() / kQwen7), body_);
    EXPECT_EQ(files(), std::vector<std::string>{kQwen7});
  }
  // A file sharing the leftover's inode was not written into either.
  EXPECT_EQ(test::read_file(root_.path() / "other-name"), "an older attempt");
}

TEST_F(ModelDownloads, OneCancelEndsEveryRunningDownloadAndNoLaterOne) {
  // Cancelling with nothing running changes nothing for the next download.
  ASSERT_TRUE(test::call_command("ai_cancel_download", Json::object()).ok);

  // Overrides the fixture's one second, so that a slow machine cannot turn the expected
  // cancellation into a stall error.
  ScopedEnv stall("QUARIVENT_DOWNLOAD_STALL_SECONDS", "30");
  // Two equal replies, because either thread may send its request first. The 25 pieces with 200 ms
  // between them take about 4.8 seconds, which leaves time to cancel while both downloads run.
  for (int i = 0; i < 2; ++i) {
    ScriptedReply slow = body_reply(body_.size());
    slow.pause_between = std::chrono::milliseconds(200);
    server_.queue(slow);
  }
  auto a = std::make_shared<test::RecordingChannel>();
  auto b = std::make_shared<test::RecordingChannel>();
  // Each result is written by its own thread, so both are read only after the joins.
  CallResult ra, rb;
  std::thread ta([&] { ra = download("qwen2.5-7b-q4", a); });
  std::thread tb([&] { rb = download("ministral-3-3b-q4", b); });
  while (a->items().empty() || b->items().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The same model again is refused while it runs, and the first goes on.
  auto dup = std::make_shared<test::RecordingChannel>();
  EXPECT_EQ(download("qwen2.5-7b-q4", dup).error, "Qwen 2.5 7B is already downloading.");
  EXPECT_TRUE(dup->items().empty());
  // The command names no model: a single call has to end both downloads.
  ASSERT_TRUE(test::call_command("ai_cancel_download", Json::object()).ok);
  ta.join();
  tb.join();
  for (const auto* pair : {&ra, &rb}) EXPECT_EQ(pair->error, "Download cancelled");
  EXPECT_EQ(a->items().back(), (Json{{"type", "cancelled"}}));
  EXPECT_EQ(b->items().back(), (Json{{"type", "cancelled"}}));
  // Cancelling also removes the partial files, not just the transfers.
  EXPECT_EQ(files(), std::vector<std::string>{});

  // The cancellation must not stick: the same model, refused and cancelled above, downloads
  // normally now.
  server_.queue(body_reply(body_.size()));
  EXPECT_TRUE(download("qwen2.5-7b-q4", std::make_shared<test::RecordingChannel>()).ok);
}

TEST_F(ModelDownloads, ListsGgufFilesWithTheirCatalogueNamesAndQuantisation) {
  fs::create_directories(folder());
  // The content is not GGUF, yet the entry below shows Q4_K_M: for a file name known to the
  // catalogue, id, name and quantisation come from there. The size is that of the file, 15 bytes.
  std::ofstream(folder() / kQwen7) << "not a gguf file";
  // A file the catalogue does not know uses its file name as id and name, and its quantisation is
  // read from the header, where type 7 gives Q8_0.
  test::GgufWriter()
      .str("general.architecture", "llama")
      .u32("general.file_type", 7)
      .data_bytes(64)
      .write(folder() / "mine.gguf");
  test::GgufWriter()
      .str("general.architecture", "llama")
      .u32("general.file_type", 5)
      .data_bytes(64)
      .write(folder() / "odd.gguf");
  // The suffix alone gets a file listed; a header that cannot be read costs it just the
  // quantisation.
  std::ofstream(folder() / "junk.gguf") << "junk";
  // The suffix check is case-sensitive and needs a name in front of it. Partial downloads end in
  // another suffix and so stay out of the list.
  for (const char* skipped : {"CAPS.GGUF", ".gguf", "half.gguf.downloading", "notes.bin"}) {
    std::ofstream(folder() / skipped) << "x";
  }
  CallResult r = test::call_command("ai_downloaded_models", Json::object());
  ASSERT_TRUE(r.ok) << r.error;
  std::map<std::string, Json> by_id;
  // Keyed by id, so the test does not depend on the order of the list.
  for (const auto& m : r.value) by_id[m["id"].get<std::string>()] = m;
  ASSERT_EQ(by_id.size(), 4u) << r.value.dump();
  EXPECT_EQ(by_id["qwen2.5-7b-q4"], (Json{{"id", "qwen2.5-7b-q4"},
                                          {"name", "Qwen 2.5 7B"},
                                          {"path", (folder() / kQwen7).string()},
                                          {"size_bytes", 15},
                                          {"quantization", "Q4_K_M"}}));
  EXPECT_EQ(by_id["mine.gguf"]["quantization"], "Q8_0");
  EXPECT_EQ(by_id["mine.gguf"]["name"], "mine.gguf");
  // File type 5 has no text of its own.
  EXPECT_EQ(by_id["odd.gguf"]["quantization"], "unknown");
  EXPECT_EQ(by_id["junk.gguf"]["quantization"], "unknown");
}

TEST_F(ModelDownloads, DeletesOnlyAModelTheLocalProviderHasNotSelected) {
  fs::create_directories(folder());
  std::ofstream(folder() / kQwen7) << "model";
  std::ofstream(folder() / "other.gguf") << "model";
  // Selecting the model through this link must protect it as well, so comparing the two paths as
  // text would not be enough.
  fs::create_symlink(folder() / kQwen7, root_.path() / "alias.gguf");
  for (std::string selected : {(folder() / kQwen7).string(), (root_.path() / "alias.gguf").string()}) {
    ai::ProviderConfig local;
    local.provider_type = ai::ProviderType::Local;
    local.model = selected;
    test::SettingsScope settings(test::with_providers({local}));
    EXPECT_EQ(test::call_error("ai_delete_model", Json{{"modelId", "qwen2.5-7b-q4"}}),
              "Qwen 2.5 7B is the model selected for Local AI, so it cannot be deleted. Select a different model "
              "first, then delete this one.");
    EXPECT_TRUE(fs::exists(folder() / kQwen7));
  }
  EXPECT_EQ(test::call_error("ai_delete_model", Json{{"modelId", "missing.gguf"}}), "Model not found: missing.gguf");

  // A model only the engine holds: the engine lets go of it first.
  auto engine = std::make_shared<LocalEngineProcess>(EngineLaunchPlan{});
  engine->model_path = (folder() / "other.gguf").string();
  {
    // The slot is shared, so it is changed under its mutex. The inner block releases the lock
    // before the delete command runs.
    std::lock_guard<std::mutex> g(local_engine_slot().mutex);
    local_engine_slot().current = engine;
  }
  EXPECT_EQ(test::call_error("ai_delete_model", Json{{"modelId", "other.gguf"}}), "");
  EXPECT_FALSE(fs::exists(folder() / "other.gguf"));
  // The slot must be empty afterwards, so no engine is left pointing at a deleted file.
  EXPECT_EQ(current_engine(), nullptr);
  // The model refused twice above can go now that the settings selecting it have ended with the
  // loop.
  EXPECT_EQ(test::call_error("ai_delete_model", Json{{"modelId", "qwen2.5-7b-q4"}}), "");
  EXPECT_EQ(files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qv
