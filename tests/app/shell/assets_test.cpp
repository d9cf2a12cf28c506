/*
 * Checks how the page's files are looked up, decompressed and served, and how the policy header is
 * put together for pages. A small fixture table, linked in as plain data, carries exact
 * expectations. The table built into the program is compared with the build folder on disk
 * instead, so that part follows the build. Expected script hashes are computed here straight from
 * the files with OpenSSL, so a mistake in the table's own hashes cannot hide itself.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/shell/assets.hpp"
#include "tests/support/test_env.hpp"

// Declared outside the unnamed namespace, where it would name a separate object and fail to link
// with the fixture data.
extern const qv::shell::AssetTableData qv_fixture_assets;

namespace {

using namespace qv::shell;
namespace fs = std::filesystem;

// Gives the source expression a policy header uses for a script. The 32 digest bytes become 44
// base64 characters, and with 8 characters before them and the closing quote the result is 53
// long.
std::string sha_hash(const std::string& text) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
  unsigned char b[64];
  // Writes 44 characters and a terminating zero, which fit in the 64 bytes; the returned count
  // leaves the zero out.
  int n = EVP_EncodeBlock(b, d, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(b), n) + "'";
}

const AssetTable& fixture() {
  static const AssetTable t(qv_fixture_assets);
  return t;
}

// Splits the sources of the script-src directive at single spaces: "default-src 'self'; script-src
// 'self' blob:" gives 'self' and blob:. A policy without the directive gives an empty list.
std::vector<std::string> script_src(const std::string& csp) {
  std::size_t at = csp.find("script-src ");
  std::vector<std::string> out;
  if (at == std::string::npos) return out;
  std::string rest = csp.substr(at + 11);
  // When script-src is the last directive there is no semicolon, and substr with npos keeps the
  // whole rest.
  rest = rest.substr(0, rest.find(';'));
  std::size_t p = 0;
  while (p < rest.size()) {
    std::size_t sp = rest.find(' ', p);
    // The last source has no space after it; taking the end of the text instead moves p past the
    // end and stops the loop.
    if (sp == std::string::npos) sp = rest.size();
    out.push_back(rest.substr(p, sp - p));
    p = sp + 1;
  }
  return out;
}

TEST(ShellAssets, FallbacksAndPolicyHeader) {
  const AppConfig& c = app_config();
  // A row holds the request path, the key that must answer it and whether a policy header comes
  // along, which in these rows is so for the HTML pages alone. Paths that match no asset end at
  // /index.html, and %61 is decoded to "a" before the lookup.
  struct Case {
    const char* path;
    const char* key;
    bool csp;
  } cases[] = {
      {"/", "/index.html", true},
      {"", "/index.html", true},
      {"/settings", "/index.html", true},
      {"/deep/unknown/path/", "/index.html", true},
      {"/index.html", "/index.html", true},
      {"/index", "/index.html", true},
      {"/sub", "/sub/index.html", true},
      {"/sub/", "/sub/index.html", true},
      {"/_app/immutable/app.js", "/_app/immutable/app.js", false},
      {"/_app/immutable/%61pp.js", "/_app/immutable/app.js", false},
      {"/robots.txt", "/robots.txt", false},
      {"/_app/version.json", "/_app/version.json", false},
      {"/../../etc/passwd", "/index.html", true},
      {"/%FF%FE", "/index.html", true},
  };
  for (const auto& k : cases) {
    auto a = serve_asset(fixture(), c, k.path);
    ASSERT_TRUE(a) << k.path;
    EXPECT_EQ(a->key, k.key) << k.path;
    EXPECT_EQ(a->csp.has_value(), k.csp) << k.path;
  }
  EXPECT_EQ(serve_asset(fixture(), c, "/robots.txt")->content_type, "text/plain; charset=utf-8");
  EXPECT_EQ(serve_asset(fixture(), c, "/_app/immutable/app.js")->content_type, "text/javascript; charset=utf-8");
  EXPECT_EQ(serve_asset(fixture(), c, "/_app/immutable/style.css")->content_type, "text/css; charset=utf-8");
  EXPECT_EQ(serve_asset(fixture(), c, "/")->content_type, "text/html; charset=utf-8");
}

TEST(ShellAssets, ContentIsByteForByteTheBuildOutput) {
  fs::path dir = qv::test::fixture("shell_site");
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    ++files;
    // generic_string uses forward slashes on any platform, as the table's keys do.
    std::string key = "/" + fs::relative(e.path(), dir).generic_string();
    auto got = fixture().get(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(*got, qv::test::read_file(e.path())) << key;
    EXPECT_EQ(fixture().get(key.substr(1)), got) << "a key without the leading slash names the same asset";
  }
  // The loop shows that each file on disk is in the table; equal counts show that the table has
  // nothing beyond them.
  EXPECT_EQ(fixture().size(), files);
  EXPECT_EQ(fixture().list().size(), files);
  EXPECT_FALSE(fixture().get("/missing.js"));
}

TEST(ShellAssets, ScriptHashesCoverEveryScriptAndOnlyInlineOnes) {
  fs::path dir = qv::test::fixture("shell_site");
  auto hashes = fixture().script_hashes("/index.html");
  std::set<std::string> set(hashes.begin(), hashes.end());
  // Two JavaScript files, and one inline script: the element with a source and
  // the empty element are not inline scripts.
  EXPECT_EQ(hashes.size(), 3u);
  EXPECT_TRUE(set.count(sha_hash(qv::test::read_file(dir / "_app/immutable/app.js"))));
  EXPECT_TRUE(set.count(sha_hash(qv::test::read_file(dir / "_app/immutable/other.js"))));
  // The hash covers the exact text between the tags, so the line breaks and tabs belong to it.
  EXPECT_TRUE(set.count(sha_hash("\n\t\t\t\twindow.started = \"inline\";\n\t\t\t")));
  EXPECT_EQ(fixture().script_hashes("/sub/index.html").size(), 3u);
  // A text file has no inline script, which leaves the hashes of the two JavaScript files.
  EXPECT_EQ(fixture().script_hashes("/robots.txt").size(), 2u);
  for (const auto& h : hashes) EXPECT_EQ(h.size(), 53u) << h;

  auto a = serve_asset(fixture(), app_config(), "/");
  auto listed = script_src(*a->csp);
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed[0], "'self'");
  // Compares order as well: after 'self' the header lists the hashes just as script_hashes returns
  // them.
  EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.end()), hashes);
}

TEST(ShellAssets, PolicyKeepsTheConfiguredDirectives) {
  auto a = serve_asset(fixture(), app_config(), "/");
  const std::string prefix =
      "default-src 'self'; connect-src 'self' ipc: http://ipc.localhost; img-src 'self' data: asset: "
      "https://asset.localhost; style-src 'self' 'unsafe-inline'; script-src 'self' ";
  EXPECT_EQ(a->csp->substr(0, prefix.size()), prefix);
  // An existing script-src directive is extended, not duplicated.
  std::vector<CspDirective> with = {{"default-src", {"'self'"}}, {"script-src", {"'self'", "blob:"}}};
  EXPECT_EQ(csp_with_script_hashes(with, {"'sha256-x'"}), "default-src 'self'; script-src 'self' blob: 'sha256-x'");
}

// Makes a Brotli stream for the damage test. The check is an EXPECT because a fatal ASSERT returns
// without a value, which does not compile in a function returning a string.
std::string compress(const std::string& s) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(s.size()) + 16);
  // Holds the buffer's capacity on the way in and the number of bytes written on the way out.
  std::size_t n = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, s.size(),
                                    reinterpret_cast<const std::uint8_t*>(s.data()), &n, out.data()));
  return std::string(reinterpret_cast<char*>(out.data()), n);
}

TEST(ShellAssets, DamagedEntriesCountAsAbsent) {
  std::string big;
  // Gives 20,000 distinct numbers in scattered order (i = 1 gives 7919, i = 13 gives 2944), so the
  // stream stays long enough for half of it to be a real truncation.
  for (int i = 0; i < 20000; ++i) big += std::to_string(i * 7919 % 100003) + ",";
  const std::string good = compress(big);
  const std::string truncated = good.substr(0, good.size() / 2);
  const std::string trailing = good + "x";
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x5A;
  EXPECT_EQ(brotli_decompress(good), big);
  EXPECT_FALSE(brotli_decompress(truncated));
  // A complete stream with one byte after it is refused too, so the input has to end where the
  // stream ends.
  EXPECT_FALSE(brotli_decompress(trailing));
  EXPECT_FALSE(brotli_decompress(""));

  // A damaged entry page falls through to the next candidate.
  static const std::string page_index = compress("<html>index</html>");
  // Copied into static storage because the entries below hold raw pointers to the bytes.
  static const std::string page_settings = truncated;
  static const AssetEntry entries[] = {
      {"/index.html", reinterpret_cast<const unsigned char*>(page_index.data()), page_index.size()},
      {"/settings.html", reinterpret_cast<const unsigned char*>(page_settings.data()), page_settings.size()},
  };
  static const AssetTableData data{entries, 2, nullptr, 0, nullptr, 0};
  AssetTable t(data);
  auto a = serve_asset(t, app_config(), "/settings");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->key, "/index.html");
  EXPECT_EQ(a->body, "<html>index</html>");

  // Without an entry page nothing answers.
  static const AssetTableData empty{entries + 1, 1, nullptr, 0, nullptr, 0};
  // Starting at the second entry leaves just the truncated settings page, so there is no index
  // page to fall back on.
  AssetTable none(empty);
  EXPECT_FALSE(serve_asset(none, app_config(), "/anything"));
}

TEST(ShellAssets, PercentDecoding) {
  // Escapes that are incomplete or not hexadecimal stay as written ("100%", "%zz"). Decoded bytes
  // that are not valid UTF-8 turn into the replacement character EF BF BD, as for a lone %FF or
  // %C3.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a%20b", "a b"},       {"%2Fx", "/x"},          {"100%", "100%"},        {"%zz", "%zz"},
      {"%C3%A9", "\xC3\xA9"}, {"%FF", "\xEF\xBF\xBD"}, {"%C3", "\xEF\xBF\xBD"}, {"%e2%82%ac", "\xE2\x82\xAC"},
  };
  for (const auto& k : cases) EXPECT_EQ(percent_decode(k.in), k.out) << k.in;
}

// The table built into this program follows the page's build output,
// whatever its file names and counts.
TEST(ShellAssets, ProgramTableMatchesThePageBuild) {
  fs::path dir = QV_PAGE_DIR;
  const AssetTable& t = page_assets();
  std::size_t files = 0, scripts = 0;
  std::set<std::string> all;
  for (auto h : t.script_hashes("/index.html")) all.insert(h);
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    ++files;
    std::string key = "/" + fs::relative(e.path(), dir).generic_string();
    auto got = t.get(key);
    ASSERT_TRUE(got) << key;
    ASSERT_EQ(got->size(), fs::file_size(e.path())) << key;
    // Compared inside EXPECT_TRUE so that a mismatch prints the key and not two whole files.
    EXPECT_TRUE(*got == qv::test::read_file(e.path())) << key;
    if (key.size() > 3 && key.substr(key.size() - 3) == ".js") {
      ++scripts;
      EXPECT_TRUE(all.count(sha_hash(*got))) << key;
    }
  }
  EXPECT_EQ(t.size(), files);
  // A path that has no page adds no inline hashes, so the count is that of the .js files.
  EXPECT_EQ(t.script_hashes("/no-page").size(), scripts);
  auto entry = serve_asset(t, app_config(), "/");
  ASSERT_TRUE(entry);
  // The extra one is 'self', which stands before the hashes.
  EXPECT_EQ(script_src(*entry->csp).size(), 1 + t.script_hashes("/index.html").size());
}

// The page's build carries its fixed files beside the router's modules: the
// empty public environment module, a robots file and the application icon.
TEST(ShellAssets, ProgramTableHoldsThePagesFixedFiles) {
  const AssetTable& t = page_assets();
  EXPECT_EQ(t.get("/_app/env.js").value_or(""), "export const env={}");
  const std::string robots = t.get("/robots.txt").value_or("");
  EXPECT_NE(robots.find("User-agent: *"), std::string::npos) << robots;
  EXPECT_TRUE(t.get("/THIRD_PARTY_NOTICES.md"));
  EXPECT_TRUE(t.get("/_app/version.json"));
  std::vector<std::string> icons;
  for (const auto& [key, stored] : t.list()) {
    const std::string k(key);
    // The name is matched at both ends, since the part between the prefix and ".png" may change
    // with the build.
    if (k.rfind("/_app/immutable/assets/app-icon-256.", 0) == 0 && k.size() > 4 && k.substr(k.size() - 4) == ".png")
      icons.push_back(k);
  }
  ASSERT_EQ(icons.size(), 1u);
  const std::string png = t.get(icons[0]).value_or("");
  // The highest byte read below is at offset 25.
  ASSERT_GE(png.size(), 26u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // PNG stores numbers with the high byte first: 00 00 01 00 is 256. Each char goes through
  // unsigned char, because a signed one of 0x80 or more would spread its sign bit over the result.
  auto be32 = [&](std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  // The 8 signature bytes and a 4-byte chunk length come first, which puts the type at 12, the
  // width at 16 and the height at 20.
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 256u);
  EXPECT_EQ(be32(20), 256u);
  EXPECT_EQ(static_cast<int>(png[24]), 8);  // bits per channel
  EXPECT_EQ(static_cast<int>(png[25]), 6);  // RGBA
}

}  // namespace
