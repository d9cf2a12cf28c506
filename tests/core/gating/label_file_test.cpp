// Label files, label coding, set identifiers and the stored form of codes.
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/base64.hpp"
#include "core/error.hpp"
#include "core/gating/label_import.hpp"
#include "core/gating/label_snapshot.hpp"
#include "core/json.hpp"
#include "core/siphash.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

Json golden() { return parse_json(test::read_file(test::fixture("labels/label_sets_golden.json"))); }

std::string gating_error(std::string_view text, bool header) {
  try {
    parse_label_file(text, header);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

TEST(LabelSetIds, EqualPythonsSipHash13WithZeroKeys) {
  Json g = golden();
  for (const auto& r : g["raw"]) {
    if (r["hash"].is_null()) continue;
    std::string bytes;
    std::string hex = r["hex"];
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    SipHash13 h;
    h.update(bytes);
    EXPECT_EQ(hex64(h.finish()), r["hash"].get<std::string>()) << r["note"];
  }
  for (const auto& c : g["imports"]) {
    EXPECT_EQ(label_set_id(c["fcsPath"].get<std::string>(), c["source"].get<std::string>(), c["column"].get<std::uint64_t>()),
              c["id"].get<std::string>());
  }
}

TEST(LabelFile, DelimiterHeaderAndLineRules) {
  struct Case {
    const char* text;
    bool header;
    char delimiter;
    std::vector<std::string> names;
    std::size_t rows;
  } cases[] = {
      {"a;b;c\n1;2;3\n", false, ';', {"Column 1", "Column 2", "Column 3"}, 2},
      {"a,b\tc\td,e\n", false, ',', {"Column 1", "Column 2", "Column 3"}, 1},  // tabs tie commas: comma wins
      {"single\nx\n", false, ',', {"Column 1"}, 2},
      {"\xEF\xBB\xBFid,cluster\r\n  \r\n1,\"a,b\"\r\n\n2,\"say \"\"hi\"\"\"\r\n", true, ',', {"id", "cluster"}, 2},
      {"id, ,x\n1,2,3,4\n", true, ',', {"id", "Column 2", "x", "Column 4"}, 1},
      {"a b c\n", false, ' ', {"Column 1", "Column 2", "Column 3"}, 1},
      {"last line without end", false, ' ', {"Column 1", "Column 2", "Column 3", "Column 4"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LabelFile f = parse_label_file(c.text, c.header);
    EXPECT_EQ(f.delimiter, c.delimiter);
    EXPECT_EQ(f.column_names, c.names);
    EXPECT_EQ(f.rows.size(), c.rows);
  }
  LabelFile q = parse_label_file("\xEF\xBB\xBFid,cluster\r\n1,\"a,b\"\r\n2,\"say \"\"hi\"\"\"\r\n", true);
  EXPECT_EQ(q.rows[0][1], "a,b");
  EXPECT_EQ(q.rows[1][1], "say \"hi\"");
  EXPECT_EQ(q.first_row[0], "id");

  EXPECT_EQ(gating_error("id,cluster\n", true), "Gating error: this file has a header and no data rows");
  EXPECT_EQ(gating_error("", false), "Gating error: this file has no rows, so it cannot label anything");
  EXPECT_EQ(gating_error(" \n\t\r\n", true), "Gating error: this file has no rows, so it cannot label anything");
}

TEST(LabelCoding, TrimmedNamesInOrderOfFirstAppearanceAndAThousandAtMost) {
  std::vector<std::string_view> texts{" b", "a ", "", "b", "\xC2\xA0" "a", "   "};
  EncodedLabels e = encode_label_column(texts);
  EXPECT_EQ(e.names, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(e.codes, (std::vector<std::uint32_t>{0, 1, 0xFFFFFFFFu, 0, 1, 0xFFFFFFFFu}));

  std::vector<std::string> ids;
  for (int i = 0; i < 1001; ++i) ids.push_back("e" + std::to_string(i));
  std::vector<std::string_view> thousand(ids.begin(), ids.begin() + 1000);
  EXPECT_EQ(encode_label_column(thousand).names.size(), 1000u);
  std::vector<std::string_view> more(ids.begin(), ids.end());
  try {
    encode_label_column(more);
    ADD_FAILURE() << "1001 names accepted";
  } catch (const CoreError& err) {
    EXPECT_NE(err.display().find("more than 1000 distinct values"), std::string::npos);
  }
  try {
    encode_label_column(std::vector<std::string_view>{});
    ADD_FAILURE();
  } catch (const CoreError& err) {
    EXPECT_EQ(err.display(), "Gating error: a label column needs at least one event");
  }
}

std::string inflate_all(const std::string& z) {
  std::string out(1 << 16, '\0');
  uLongf len = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(z.data()), z.size()), Z_OK);
  out.resize(len);
  return out;
}

TEST(LabelSnapshotCodes, PackCompressEncodeAndReadBackOthersStreams) {
  std::string text = encode_label_codes({0, 0xFFFFFFFFu, 1});
  EXPECT_EQ(inflate_all(decode_base64(text)), std::string("\0\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0", 12));
  EXPECT_EQ(decode_label_codes(text, 1000, 3).codes, (std::vector<std::uint32_t>{0, 0xFFFFFFFFu, 1}));
  Json g = golden();
  auto want = g["codes"].get<std::vector<std::uint32_t>>();
  EXPECT_EQ(decode_label_codes(g["python_level9"].get<std::string>(), 1000, 6).codes, want);
  EXPECT_EQ(decode_label_codes(g["python_level1"].get<std::string>(), 1000, 6).codes, want);
}

TEST(LabelSnapshotCodes, DamagedTextsNameTheCheckThatFailed) {
  std::string ten;
  {
    std::string raw(10, '\x01');
    uLongf len = compressBound(10);
    std::string z(len, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(raw.data()), 10, 6);
    z.resize(len);
    ten = encode_base64(z);
  }
  std::string good;
  for (std::uint32_t n = 1; good.empty() || good.back() != '='; ++n) good = encode_label_codes(std::vector<std::uint32_t>(n, 2));
  std::string unpadded = good;
  while (!unpadded.empty() && unpadded.back() == '=') unpadded.pop_back();
  std::string corrupt = decode_base64(good);
  corrupt[3] = static_cast<char>(corrupt[3] ^ 0x55);
  std::string big = encode_label_codes(std::vector<std::uint32_t>(100000, 0));
  struct Case {
    std::string text;
    std::size_t max;
    const char* starts;
  } cases[] = {
      {unpadded, 1000, "the stored labels are not readable ("},
      {ten, 1000, "the stored labels are truncated"},
      {encode_base64(corrupt), 1000, "the stored labels could not be decompressed ("},
      {encode_base64(decode_base64(good).substr(0, 6)), 1000, "the stored labels could not be decompressed ("},
      {big, 4 * 10 + 4, "the stored labels could not be decompressed (more data than the 10 events it declares)"},
  };
  for (const auto& c : cases) {
    DecodedLabelCodes d = decode_label_codes(c.text, c.max, 10);
    EXPECT_EQ(d.problem.rfind(c.starts, 0), 0u) << d.problem;
    EXPECT_TRUE(d.codes.empty());
  }
}

}  // namespace
}  // namespace qv
