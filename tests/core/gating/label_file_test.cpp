// Label files, label coding, set identifiers and the stored form of codes.
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/base64.hpp"
#include "core/error.hpp"
#include <random>

#include "core/gating/label_import.hpp"
#include "core/gating/label_snapshot.hpp"
#include "core/json.hpp"
#include "core/markers/text.hpp"
#include "core/siphash.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Parsed afresh on each call. The tests read the hash cases under "raw", the set identifiers under
// "imports", and the stored streams under "codes", "python_level9" and "python_level1".
Json golden() { return parse_json(test::read_file(test::fixture("labels/label_sets_golden.json"))); }

// Returns the displayed error of reading column 0, or an empty string when the read succeeds, so
// comparing it with an expected message also fails if nothing was thrown. Exceptions other than
// CoreError pass through and fail the test.
std::string gating_error(std::string_view text, bool header) {
  try {
    read_label_column(text, header, 0);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

// The straightforward reader the streaming one replaced: every line split and
// kept, then the header guess over the kept rows. Results must stay equal.
struct KeptFile {
  // first_row keeps the first non-blank line even when has_header removes it from rows; the header
  // guess needs it there.
  std::vector<std::string> column_names, first_row;
  std::vector<std::vector<std::string>> rows;
  char delimiter = ',';
  std::string error;
};

// Works in stages: drop the byte order mark, collect the non-blank lines, choose the delimiter
// from the first, split them all, then set the header aside and name the columns. A non-empty
// error means the other fields must not be compared.
KeptFile read_keeping_rows(std::string_view text, bool has_header) {
  KeptFile f;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // The bound is inclusive so that empty text and text ending in a newline still get a last pass.
  // For "a\n" that pass starts at 2, finds no newline, sees an empty line, drops it as blank and
  // leaves the loop.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // A carriage return goes only when a newline follows it, and only one goes. A lone one inside
    // a line, or at the very end of the text, stays part of the field.
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Trimming decides only whether the line is blank. The line is stored untrimmed, so the fields
    // of " a , b " keep their spaces.
    if (!trim_unicode(line).empty()) lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (lines.empty()) {
    f.error = "Gating error: this file has no rows, so it cannot label anything";
    return f;
  }
  // Only the first non-blank line chooses the delimiter, and a later candidate must give strictly
  // more fields to win. "last line without end" is one field by comma, tab and semicolon but four
  // by space, so space is chosen.
  std::size_t best = split_delimited_line(lines[0], ',').size();
  for (char d : {'\t', ';', ' '}) {
    if (std::size_t n = split_delimited_line(lines[0], d).size(); n > best) {
      best = n;
      f.delimiter = d;
    }
  }
  // The widest row sets the column count, header included, so one long data row adds columns that
  // the header does not name.
  std::size_t columns = 0;
  for (auto line : lines) {
    f.rows.push_back(split_delimited_line(line, f.delimiter));
    columns = std::max(columns, f.rows.back().size());
  }
  // Copied before the erase below, which destroys the row it comes from.
  f.first_row = f.rows.front();
  if (has_header) {
    f.rows.erase(f.rows.begin());
    if (f.rows.empty()) f.error = "Gating error: this file has a header and no data rows";
  }
  for (std::size_t i = 0; i < columns; ++i) {
    // The bounds check covers data rows wider than the header. With header "id, ,x" over a row of
    // four fields the names become id, Column 2, x and Column 4: the second is blank after
    // trimming, the fourth is absent.
    std::string_view name = has_header && i < f.first_row.size() ? trim_unicode(f.first_row[i]) : std::string_view();
    f.column_names.push_back(name.empty() ? "Column " + std::to_string(i + 1) : std::string(name));
  }
  return f;
}

// The first line looks like a header when all its fields are filled and at least one of them never
// recurs in its own column further down.
bool kept_looks_like_header(const KeptFile& f) {
  // Without the header option the first line is still in rows and must not be compared with
  // itself. With the option, a first data row equal to the header is passed over in the same way:
  // for "cluster, cluster, b, c" only b and c are searched.
  std::size_t skip = !f.rows.empty() && f.rows.front() == f.first_row ? 1 : 0;
  // At least two rows must remain to search; with fewer, a value that does not recur says nothing.
  if (f.rows.size() < skip + 2) return false;
  for (const auto& field : f.first_row) {
    if (trim_unicode(field).empty()) return false;
  }
  for (std::size_t j = 0; j < f.first_row.size(); ++j) {
    bool recurs = false;
    // Fields are compared exactly, without trimming, and a row too short to have column j counts
    // as no match.
    for (std::size_t r = skip; r < f.rows.size() && !recurs; ++r)
      recurs = j < f.rows[r].size() && f.rows[r][j] == f.first_row[j];
    // One column is enough. In "a,x / b,y / a,x / b,z" both a and x come back, so that text falls
    // through to false.
    if (!recurs) return true;
  }
  return false;
}

// Both streaming reads of `text` against the kept rows: shape, every column
// the import could ask for (and one past them), the preview's rows and guess,
// and the error texts.
void expect_same_as_kept_rows(const std::string& text, bool header) {
  SCOPED_TRACE(::testing::PrintToString(text) + (header ? " with header" : " without header"));
  KeptFile want = read_keeping_rows(text, header);
  // When the reference fails, both readers must throw the same text, whichever column is asked
  // for, and there is no shape left to compare.
  if (!want.error.empty()) {
    for (std::size_t column : {0, 3}) {
      try {
        read_label_column(text, header, column);
        ADD_FAILURE() << "read without error";
      } catch (const CoreError& e) {
        EXPECT_EQ(e.display(), want.error);
      }
    }
    try {
      preview_label_text(text, header, 8);
      ADD_FAILURE() << "previewed without error";
    } catch (const CoreError& e) {
      EXPECT_EQ(e.display(), want.error);
    }
    return;
  }
  auto expect_shape = [&](const LabelFileShape& s) {
    EXPECT_EQ(s.column_names, want.column_names);
    EXPECT_EQ(s.first_row, want.first_row);
    EXPECT_EQ(s.row_count, want.rows.size());
    EXPECT_EQ(s.delimiter, want.delimiter);
  };
  // The preview is limited to three rows, yet its shape must still report the row count and width
  // of the whole text.
  LabelFilePreview p = preview_label_text(text, header, 3);
  expect_shape(p.shape);
  EXPECT_EQ(p.rows, std::vector<std::vector<std::string>>(
                        want.rows.begin(), want.rows.begin() + std::min<std::size_t>(3, want.rows.size())));
  EXPECT_EQ(p.looks_like_header, kept_looks_like_header(want));
  // The inclusive bound asks for one column past the last, which must give an empty cell for every
  // row and no error.
  for (std::size_t column = 0; column <= want.column_names.size(); ++column) {
    LabelColumnCells got = read_label_column(text, header, column);
    expect_shape(got.shape);
    std::vector<std::string> cells(got.cells.begin(), got.cells.end());
    std::vector<std::string> want_cells;
    // A row that ends before this column contributes an empty cell, so the cells stay aligned with
    // the row index.
    for (const auto& row : want.rows) want_cells.push_back(column < row.size() ? row[column] : "");
    EXPECT_EQ(cells, want_cells) << "column " << column;
  }
}

TEST(LabelFile, StreamingReadsGiveWhatKeepingEveryRowGave) {
  const char* cases[] = {
      "id,cluster\n0,\"a,b\"\n1,\"say \"\"hi\"\"\"\n2,plain\n",
      "\xEF\xBB\xBFid,cluster\r\n  \r\n1,\"a,b\"\r\n\n2,x\r\n\r\n",
      "id,cluster,score\n0,a\n1\n2,b,3,extra\n,,\n",
      "a\"b,c\"d,e\n\"open,to the end\n\"\",x\n",
      "a;b;c\n1;2;3\n4;5\n",
      "a\tb\tc\n1\t\"x\ty\"\t3\n",
      "a b  c\n1 2 3 4\n",
      "\xC2\xA0\n\t\n a , b \n\xC2\xA0x,y\n",
      "lone\rcarriage,x\n1,2\r\n3,4",
      "cluster\ncluster\nb\nc\n",  // a data row equal to the first line
      "cluster,n\ncluster,n\ncluster,n\nb,2\n",
      "a,x\nb,y\na,x\nb,z\n",  // first line recurs: not a header
      "id,\nb,2\nc,3\n",       // an empty header field
      "id,cluster\n",
      "",
      " \n\t\r\n",
      "\xEF\xBB\xBF",
      "last line without end",
      "x,\"\"\"\",\"\"\n\"\"\"\",y,\n",
  };
  // Each text runs both ways because the option can change the outcome: "id,cluster\n" is an error
  // with a header and a single row without one.
  for (const char* c : cases) {
    for (bool header : {true, false}) expect_same_as_kept_rows(c, header);
  }
}

TEST(LabelFile, StreamingReadsMatchKeptRowsOnRandomTexts) {
  // Texts built from the pieces the rules turn on, so that quotes, blank
  // lines and delimiters meet in every order.
  const std::vector<std::string> pieces = {"a",    "b",  "cluster", ",",  ",", "\"",       "\"\"",         "\n", "\n",
                                           "\r\n", "\r", " ",       "\t", ";", "\xC2\xA0", "\xEF\xBB\xBF", "1"};
  // The seed is fixed and the draws use plain remainders, so the texts are the same on every
  // platform; a standard distribution could differ between libraries.
  std::mt19937 rng(20261219);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // Between 0 and 39 pieces, so the empty text can come up as well.
    const int n = static_cast<int>(rng() % 40);
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    expect_same_as_kept_rows(text, rng() % 2);
    // Stops at the first text that fails, so one broken rule does not print thousands of reports.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(LabelSetIds, EqualPythonsSipHash13WithZeroKeys) {
  Json g = golden();
  for (const auto& r : g["raw"]) {
    if (r["hash"].is_null()) continue;
    std::string bytes;
    std::string hex = r["hex"];
    // Two hex digits make one byte, so "c2a0" becomes the bytes C2 and A0.
    for (std::size_t i = 0; i < hex.size(); i += 2)
      bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    SipHash13 h;
    h.update(bytes);
    EXPECT_EQ(hex64(h.finish()), r["hash"].get<std::string>()) << r["note"];
  }
  for (const auto& c : g["imports"]) {
    EXPECT_EQ(
        label_set_id(c["fcsPath"].get<std::string>(), c["source"].get<std::string>(), c["column"].get<std::uint64_t>()),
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
    // Any column would do here, since the shape describes the whole file; column 0 exists in every
    // case.
    LabelFileShape f = read_label_column(c.text, c.header, 0).shape;
    EXPECT_EQ(f.delimiter, c.delimiter);
    EXPECT_EQ(f.column_names, c.names);
    EXPECT_EQ(f.row_count, c.rows);
  }
  // Must be a named string that outlives q, because cells can point straight into it.
  const std::string text = "\xEF\xBB\xBFid,cluster\r\n1,\"a,b\"\r\n2,\"say \"\"hi\"\"\"\r\n3,plain\r\n";
  LabelColumnCells q = read_label_column(text, true, 1);
  // The second cell cannot be a view of the text, where its quotes are doubled, so the result has
  // to hold the unescaped form itself.
  EXPECT_EQ(q.cells, (std::vector<std::string_view>{"a,b", "say \"hi\"", "plain"}));
  EXPECT_EQ(q.shape.first_row[0], "id");
  // Unquoted fields are views of the text itself, not copies.
  EXPECT_EQ(q.cells[2].data(), text.data() + text.find("plain"));
  // The storage that cells point at has to keep its address when the result is moved, or the moved
  // cells would dangle.
  LabelColumnCells moved = std::move(q);
  EXPECT_EQ(moved.cells[0], "a,b");

  EXPECT_EQ(gating_error("id,cluster\n", true), "Gating error: this file has a header and no data rows");
  EXPECT_EQ(gating_error("", false), "Gating error: this file has no rows, so it cannot label anything");
  EXPECT_EQ(gating_error(" \n\t\r\n", true), "Gating error: this file has no rows, so it cannot label anything");
}

TEST(LabelCoding, TrimmedNamesInOrderOfFirstAppearanceAndAThousandAtMost) {
  // The no-break space and the letter a are separate literals because a is a hex digit and would
  // be read as part of the escape before it.
  std::vector<std::string_view> texts{" b",
                                      "a ",
                                      "",
                                      "b",
                                      "\xC2\xA0"
                                      "a",
                                      "   "};
  EncodedLabels e = encode_label_column(texts);
  EXPECT_EQ(e.names, (std::vector<std::string>{"b", "a"}));
  // A code is an index into names, and 0xFFFFFFFF marks a cell that is empty after trimming. " b"
  // comes first and gets 0, "a " gets 1, and the later "b" and padded "a" reuse those codes.
  EXPECT_EQ(e.codes, (std::vector<std::uint32_t>{0, 1, 0xFFFFFFFFu, 0, 1, 0xFFFFFFFFu}));

  std::vector<std::string> ids;
  // The list is finished before any view is taken, since growing the vector can move the strings
  // and leave earlier views dangling.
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
  // On input this is the buffer's capacity and on return the inflated length. Data over 65536
  // bytes would make uncompress report an error and fail the expectation.
  uLongf len = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(z.data()), z.size()),
            Z_OK);
  out.resize(len);
  return out;
}

TEST(LabelSnapshotCodes, PackCompressEncodeAndReadBackOthersStreams) {
  std::string text = encode_label_codes({0, 0xFFFFFFFFu, 1});
  // Inflated with zlib directly, so the byte layout is checked without our own decoder: four bytes
  // per code, lowest byte first. The explicit length of 12 is needed because the literal contains
  // zero bytes.
  EXPECT_EQ(inflate_all(decode_base64(text)), std::string("\0\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0", 12));
  EXPECT_EQ(decode_label_codes(text, 1000, 3).codes, (std::vector<std::uint32_t>{0, 0xFFFFFFFFu, 1}));
  Json g = golden();
  auto want = g["codes"].get<std::vector<std::uint32_t>>();
  // Compression levels can give different bytes for the same data, so the decoded codes are
  // compared and not the stored texts.
  EXPECT_EQ(decode_label_codes(g["python_level9"].get<std::string>(), 1000, 6).codes, want);
  EXPECT_EQ(decode_label_codes(g["python_level1"].get<std::string>(), 1000, 6).codes, want);
}

TEST(LabelSnapshotCodes, DamagedTextsNameTheCheckThatFailed) {
  // Valid base64 around a valid zlib stream of ten bytes, which is no whole number of four-byte
  // codes and short of the 40 bytes that ten events take. Only the length check can refuse it.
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
  // Base64 ends in padding only when the byte count is not a multiple of three, so the code count
  // grows until the text has padding to strip. The empty test comes first because back() needs a
  // character.
  for (std::uint32_t n = 1; good.empty() || good.back() != '='; ++n)
    good = encode_label_codes(std::vector<std::uint32_t>(n, 2));
  std::string unpadded = good;
  while (!unpadded.empty() && unpadded.back() == '=') unpadded.pop_back();
  std::string corrupt = decode_base64(good);
  // The zlib header takes two bytes, so byte 3 lies in the compressed data. The text is encoded
  // again afterwards, so the base64 step still succeeds and decompression is what fails.
  corrupt[3] = static_cast<char>(corrupt[3] ^ 0x55);
  // Inflates to 400000 bytes, against the 40 that the declared ten events take.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the wording inside an open parenthesis is left free.
    EXPECT_EQ(d.problem.rfind(c.starts, 0), 0u) << d.problem;
    // A refused text must not hand back part of its codes.
    EXPECT_TRUE(d.codes.empty());
  }
}

}  // namespace
}  // namespace qv
