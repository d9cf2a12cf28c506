// write_conversation_zip: the checks and their messages, the archive's exact
// entry form read back byte by byte, the held secrets replaced, and the
// earlier archive kept when a write fails.
#include "app/copilot/conversation_export.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/call_command.hpp"
#include "tests/support/provider_fixture.hpp"
#include "tests/support/test_env.hpp"
#include "tests/support/write_fault.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

Json entries_json(const std::vector<ZipEntry>& entries) {
  Json a = Json::array();
  for (const auto& e : entries) a.push_back(Json{{"name", e.name}, {"contents", e.contents}});
  return a;
}

std::vector<ZipEntry> small_entries() {
  return {{"conversation.json", "{\n  \"schema\": \"quarivent.copilot-conversation/1\"\n}\n"},
          {"transcript.md", "# Quarivent Copilot conversation\n"},
          {"figures/figure-1.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"}};
}

std::uint32_t u32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

struct ReadEntry {
  std::string name, contents;
  std::uint16_t flags, method, time, date, local_extra, central_extra, comment;
  std::uint32_t external;
  bool crc_ok;
};

std::string inflate_raw(const std::string& in, std::size_t size) {
  std::string out(size, '\0');
  z_stream z{};
  inflateInit2(&z, -MAX_WBITS);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  EXPECT_EQ(rc, Z_STREAM_END);
  return out;
}

// Walks the central directory and each entry's local header.
std::vector<ReadEntry> read_archive(const std::string& b) {
  std::size_t eocd = b.rfind(std::string("PK\x05\x06", 4));
  EXPECT_NE(eocd, std::string::npos);
  if (eocd == std::string::npos) return {};
  EXPECT_EQ(u16(b, eocd + 20), 0) << "archive comment";
  std::size_t count = u16(b, eocd + 10);
  std::size_t at = u32(b, eocd + 16);
  std::vector<ReadEntry> out;
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(u32(b, at), 0x02014b50u);
    ReadEntry e{};
    e.flags = u16(b, at + 8);
    e.method = u16(b, at + 10);
    e.time = u16(b, at + 12);
    e.date = u16(b, at + 14);
    std::uint32_t crc = u32(b, at + 16);
    std::size_t csize = u32(b, at + 20), usize = u32(b, at + 24);
    std::size_t nlen = u16(b, at + 28);
    e.central_extra = u16(b, at + 30);
    e.comment = u16(b, at + 32);
    e.external = u32(b, at + 38);
    std::size_t local = u32(b, at + 42);
    e.name = b.substr(at + 46, nlen);
    EXPECT_EQ(u32(b, local), 0x04034b50u);
    EXPECT_EQ(u16(b, local + 6), e.flags) << "local flags";
    EXPECT_EQ(u32(b, local + 14), crc) << "local CRC";
    e.local_extra = u16(b, local + 28);
    std::size_t data = local + 30 + u16(b, local + 26) + e.local_extra;
    e.contents = inflate_raw(b.substr(data, csize), usize);
    e.crc_ok =
        crc == ::crc32(0, reinterpret_cast<const Bytef*>(e.contents.data()), static_cast<uInt>(e.contents.size()));
    out.push_back(e);
    at += 46 + nlen + e.central_extra + e.comment;
  }
  return out;
}

TEST(ConversationExport, ArchiveEntriesHaveTheFixedFormInTheOrderSent) {
  TempDir dir;
  auto entries = small_entries();
  entries.push_back({"a-b_c.d", std::string(200000, 'x') + "tail"});
  auto path = (dir / "Export.ZIP").string();
  auto r = test::call_command("write_conversation_zip", Json{{"path", path}, {"entries", entries_json(entries)}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.value.is_null());
  auto got = read_archive(test::read_file(path));
  ASSERT_EQ(got.size(), entries.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(got[i].name);
    EXPECT_EQ(got[i].name, entries[i].name);
    EXPECT_EQ(got[i].contents, entries[i].contents);
    EXPECT_TRUE(got[i].crc_ok);
    EXPECT_EQ(got[i].flags, 0);
    EXPECT_EQ(got[i].method, 8);
    EXPECT_EQ(got[i].date, 0x0021);
    EXPECT_EQ(got[i].time, 0);
    EXPECT_EQ(got[i].local_extra, 0);
    EXPECT_EQ(got[i].central_extra, 0);
    EXPECT_EQ(got[i].comment, 0);
    EXPECT_EQ(got[i].external, 0100644u << 16);
  }
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(ConversationExport, ChecksRunInOrderWithTheirMessages) {
  TempDir dir;
  auto ok = small_entries();
  auto zip = (dir / "c.zip").string();
  std::vector<ZipEntry> many(256, ZipEntry{"", "x"});
  for (std::size_t i = 0; i < many.size(); ++i) many[i].name = "f" + std::to_string(i);
  auto too_many = many;
  too_many.push_back({"last", "x"});
  std::vector<ZipEntry> exact{{"a", std::string(kMaxExportContentBytes - 1, 'a')}, {"b", "b"}};
  std::vector<ZipEntry> over{{"a", std::string(kMaxExportContentBytes, 'a')}, {"b", "b"}};
  struct Case {
    std::string path;
    std::vector<ZipEntry> entries;
    std::string message;  // "" when accepted
  };
  const std::vector<Case> cases = {
      {(dir / "c.ZIP").string(), ok, ""},
      {(dir / "c.zip.txt").string(), ok, "A conversation export is a .zip file: " + (dir / "c.zip.txt").string()},
      {(dir / "c").string(), ok, "A conversation export is a .zip file: " + (dir / "c").string()},
      {(dir / ".zip").string(), ok, "A conversation export is a .zip file: " + (dir / ".zip").string()},
      {dir.path().string() + "/..", ok, "A conversation export is a .zip file: " + dir.path().string() + "/.."},
      // the extension check comes before the parent check
      {"relative/x.txt", {}, "A conversation export is a .zip file: relative/x.txt"},
      {"c.zip", ok, "Output path must be absolute: c.zip"},
      {(dir / "missing" / "c.zip").string(), ok, "Parent directory does not exist: " + (dir / "missing").string()},
      {zip, {}, "The conversation export has nothing in it."},
      {zip, many, ""},
      {zip, too_many, "The conversation export has too many files (257)."},
      {zip, {{"figures/figure-1.svg", "x"}, {"a-b_c.d", "y"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " / " + std::to_string(c.entries.size()));
    EXPECT_EQ(test::call_error("write_conversation_zip", Json{{"path", c.path}, {"entries", entries_json(c.entries)}}),
              c.message);
  }
  for (const std::string& bad : std::vector<std::string>{"/x", "x/", "a//b", "./a", "a/../b", "a/.", "caf\xC3\xA9.md",
                                                         "a b", "", std::string(129, 'n')}) {
    SCOPED_TRACE(bad);
    std::vector<ZipEntry> e{{"ok.md", "x"}, {bad, "y"}};
    EXPECT_EQ(conversation_export_problem(zip, e), "Invalid file name in the export: " + bad);
  }
  EXPECT_EQ(conversation_export_problem(zip, {{std::string(128, 'n'), "x"}}), std::nullopt);
  // Contents count in bytes, names do not.
  EXPECT_EQ(conversation_export_problem(zip, exact), std::nullopt);
  EXPECT_EQ(conversation_export_problem(zip, over), "The conversation export is too large.");
  EXPECT_EQ(conversation_export_problem(zip, {{"transcript.md", "x"}, {"Transcript.md", "y"}}),
            "Duplicate file name in the export: Transcript.md");
  // Nothing is left behind by a refused export.
  EXPECT_FALSE(fs::exists(dir / "c.zip.txt"));
  EXPECT_EQ(test::temp_files_in(dir.path()), 0u);
}

TEST(ConversationExport, SecretsTheSettingsHoldAreReplacedRawAndJsonEscaped) {
  auto managed = test::provider_config(ProviderType::Managed, std::string("qv-managed-0123456789"));
  ProviderConfig bedrock;
  bedrock.provider_type = ProviderType::Bedrock;
  bedrock.access_key_id = SecretText("AKIDEXAMPLE");
  bedrock.secret_access_key = SecretText("wJalr\"XUtn/K7MDENG\\bPxRfiCY");
  bedrock.session_token = SecretText("short7");  // under 8 bytes: ordinary text
  test::SettingsScope scope(test::with_providers({managed, bedrock}));

  TempDir dir;
  auto path = (dir / "s.zip").string();
  std::vector<ZipEntry> entries{
      {"conversation.json",
       "{\"text\": \"key qv-managed-0123456789 and wJalr\\\"XUtn/K7MDENG\\\\bPxRfiCY\", \"id\": \"AKIDEXAMPLE\"}\n"},
      {"transcript.md",
       "pasted wJalr\"XUtn/K7MDENG\\bPxRfiCY; short7 stays; qv-managed-0123456789qv-managed-0123456789\n"}};
  ASSERT_EQ(test::call_error("write_conversation_zip", Json{{"path", path}, {"entries", entries_json(entries)}}), "");
  auto got = read_archive(test::read_file(path));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].contents, "{\"text\": \"key <redacted-key> and <redacted-key>\", \"id\": \"<redacted-key>\"}\n");
  EXPECT_EQ(got[1].contents, "pasted <redacted-key>; short7 stays; <redacted-key><redacted-key>\n");
}

// Every form a key may take in an export, and a key replaced earlier in the
// session, are replaced too.
TEST(ConversationExport, EveryFormOfEveryKeyHeldThisSessionIsReplaced) {
  {
    test::SettingsScope earlier(
        test::with_providers({test::provider_config(ProviderType::OpenAi, std::string("sk-proj-replaced/Key+9"))}));
  }
  test::SettingsScope scope(
      test::with_providers({test::provider_config(ProviderType::Claude, std::string("sk-ant-api03/current+Key"))}));
  TempDir dir;
  auto path = (dir / "f.zip").string();
  std::vector<ZipEntry> entries{
      {"conversation.json",
       R"({"a":"sk-ant-api03\/current+Key","b":"sk-ant-api03/current+Key","c":"sk-ant-api03%2Fcurrent%2BKey","d":"sk-proj-replaced/Key+9"})"
       "\n"}};
  ASSERT_EQ(test::call_error("write_conversation_zip", Json{{"path", path}, {"entries", entries_json(entries)}}), "");
  auto got = read_archive(test::read_file(path));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].contents, R"({"a":"<redacted-key>","b":"<redacted-key>","c":"<redacted-key>","d":"<redacted-key>"})"
                             "\n");
}

TEST(ConversationExport, FailedWriteKeepsTheEarlierArchiveAndLeavesNoTemporaryFile) {
  TempDir dir;
  auto path = (dir / "keep.zip").string();
  { std::ofstream(path, std::ios::binary) << "earlier archive"; }
  test::ScopedWriteFault fault(WriteStep::Write, ENOSPC);
  auto err =
      test::call_error("write_conversation_zip", Json{{"path", path}, {"entries", entries_json(small_entries())}});
  EXPECT_EQ(err.rfind("Could not write " + path + ": ", 0), 0u) << err;
  EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
  EXPECT_EQ(test::read_file(path), "earlier archive");
  EXPECT_EQ(test::temp_files_in(dir.path()), 0u);
}

}  // namespace
}  // namespace qv::ai
