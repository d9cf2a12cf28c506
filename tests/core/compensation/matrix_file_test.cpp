/*
 * Checks the text form of a compensation matrix in both directions: format_compensation_matrix
 * writes a header and labelled rows, and parse_compensation_matrix reads that form and several
 * looser ones. Values are held row by row in the order of the header's channels, whatever order
 * the file's rows have. Refusals arrive as MatrixFileError and are compared by their full text,
 * including the row and column counted from 1. The last tests cover size limits and that writing,
 * reading and writing again gives the same text.
 */
#include "core/compensation/matrix_file.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// The UTF-8 byte order mark: the writer puts it first, and the reader accepts files with or
// without it.
const std::string kBom = "\xEF\xBB\xBF";

TEST(MatrixFile, WritesHeaderAndRows) {
  EXPECT_EQ(format_compensation_matrix({"A", "B"}, {1, 0.1, 0, 1}), kBom + ",A,B\nA,1,0.1\nB,0,1\n");
  EXPECT_EQ(format_compensation_matrix({"A"}, {1e-7}), kBom + ",A\nA,0.0000001\n");
  EXPECT_EQ(format_compensation_matrix({"A", "B"}, {-0.0, -0.002, NAN, -INFINITY}),
            kBom + ",A,B\nA,-0,-0.002\nB,NaN,-inf\n");
  // A matrix without channels can be written, but the reader refuses this same header for having
  // no channels.
  EXPECT_EQ(format_compensation_matrix({}, {}), kBom + ",\n");
  // Names that would split a cell or lose their spaces are quoted.
  EXPECT_EQ(
      format_compensation_matrix({"PE,Cy7", "say \"x\"", " pad"}, {1, 0, 0, 0, 1, 0, 0, 0, 1}),
      kBom + ",\"PE,Cy7\",\"say \"\"x\"\"\",\" pad\"\n\"PE,Cy7\",1,0,0\n\"say \"\"x\"\"\",0,1,0\n\" pad\",0,0,1\n");
  // Quoting does not rescue these names. An empty one, for instance, would vanish on reading,
  // since empty header cells are skipped.
  for (std::string bad : {"", "two\nlines", "cr\r"}) {
    try {
      format_compensation_matrix({bad}, {1});
      FAIL() << "written: " << bad;
    } catch (const MatrixFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Channel name '" + bad + "' cannot be written to a compensation file");
    }
  }
}

TEST(MatrixFile, ReadsLayouts) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> channels;
    std::vector<double> values;
  };
  // The number of data rows settles what an unlabelled header means: A,B,C over two rows makes A
  // the corner cell, while A,B over two rows names two channels. Row labels reorder rows when they
  // match the channels, so a file listing C, A, B is stored as A, B, C; otherwise file order
  // stands.
  const std::vector<Case> cases = {
      {"exported form", kBom + ",A,B\nA,1,0.1\nB,0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"no byte order mark, CRLF, blank lines", "\r\n,A,B\r\n  \r\nA,1,0.1\r\n\t\nB,0,1", {"A", "B"}, {1, 0.1, 0, 1}},
      {"corner cell text ignored", "Channel, A , B\nA,1,0.1\nB,0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"header without corner cell and one row fewer", "A,B,C\n1,0.1\n0,1\n", {"B", "C"}, {1, 0.1, 0, 1}},
      {"header without corner cell, a row per cell", "A,B\n1,0.2\n0,1\n", {"A", "B"}, {1, 0.2, 0, 1}},
      {"rows without labels", ",A,B\n1,0.1\n0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"trailing empty cell after a label", ",A,B\nA,1,0.1,\nB,0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"short row filled with zeros", ",A,B\n1\n0,1\n", {"A", "B"}, {1, 0, 0, 1}},
      {"empty header cells skipped", ",A,,B,\nA,1,0.1\nB,0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"rows placed by their labels",
       ",A,B,C\nC,0,0,1\nA,1,0.1,0\nB,0.2,1,0\n",
       {"A", "B", "C"},
       {1, 0.1, 0, 0.2, 1, 0, 0, 0, 1}},
      {"labels that are not the channels: file order", ",A,B\nX,1,0.1\nY,0,1\n", {"A", "B"}, {1, 0.1, 0, 1}},
      {"quoted names",
       ",\"PE,Cy7\",\"a \"\"b\"\"\"\n\"a \"\"b\"\"\",0.5,1\n\"PE,Cy7\",1,0\n",
       {"PE,Cy7", "a \"b\""},
       {1, 0, 0.5, 1}},
      {"number forms", ",A,B\nA,+1.5e0,-.25\nB, 3. ,1E-2\n", {"A", "B"}, {1.5, -0.25, 3, 0.01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = parse_compensation_matrix(c.text);
    EXPECT_EQ(m.channels, c.channels);
    EXPECT_EQ(m.values, c.values);
  }
  // Kept out of the table because NaN never equals itself, so comparing whole vectors would fail.
  auto words = parse_compensation_matrix(",A,B\nA,inf,-Infinity\nB,NaN,nan\n");
  EXPECT_EQ(words.values[0], INFINITY);
  EXPECT_EQ(words.values[1], -INFINITY);
  EXPECT_TRUE(std::isnan(words.values[2]) && std::isnan(words.values[3]));
}

TEST(MatrixFile, RefusesBrokenFiles) {
  struct Case {
    std::string text;
    std::string message;
  };
  // A row with more cells than channels gives up its first cell as a label. In "1,0.1," the 1 is
  // the label, 0.1 is column 1 and the empty cell is column 2, so the column in a message counts
  // values, not cells. Hexadecimal and nan(1), which strtod would take, are refused.
  const std::vector<Case> cases = {
      {"", "Empty compensation file"},
      {kBom + " \n\t\r\n\xC2\xA0\n", "Empty compensation file"},
      {",\n", "No channels found in compensation file header"},
      {",A,B\nA,1,0\nB,0,1\nC,0,0\n", "Expected 2 data rows for 2 channels, got 3"},
      {",A,B\nA,1,0\n", "Expected 2 data rows for 2 channels, got 1"},
      {",A,B\n1,0.1,\n0,1\n", "Invalid number '' at row 1, col 2"},
      {",A,B\n12%,0\n0,1\n", "Invalid number '12%' at row 1, col 1"},
      {",A,B\n1,0\n0,1,x\n", "Invalid number 'x' at row 2, col 2"},
      {",A,B\n1,0\n0,\"1,5\"\n", "Invalid number '1,5' at row 2, col 2"},
      {",A,B\n1,0x1\n0,1\n", "Invalid number '0x1' at row 1, col 2"},
      {",A,B\n1,nan(1)\n0,1\n", "Invalid number 'nan(1)' at row 1, col 2"},
      {",A,B\n1,--1\n0,1\n", "Invalid number '--1' at row 1, col 2"},
  };
  for (const auto& c : cases) {
    try {
      parse_compensation_matrix(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const MatrixFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

TEST(MatrixFile, RefusesHugeHeadersBeforeAllocating) {
  const std::size_t n = kMaxMatrixFileChannels + 1;
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += ",c" + std::to_string(i);
  text += "\n";
  // One row per channel, so the row count agrees with the header and the limit is the sole reason
  // to refuse.
  for (std::size_t i = 0; i < n; ++i) text += "1\n";
  try {
    parse_compensation_matrix(text);
    FAIL();
  } catch (const MatrixFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Too many channels in compensation file header: 1025 (at most 1024)");
  }
}

TEST(MatrixFile, WriteReadWriteIsStable) {
  // The names cover a comma, quotes, outer spaces and a tab. Unquoted cells are trimmed on
  // reading, so " APC " survives only if it was written in quotes.
  const std::vector<std::string> channels = {"FITC-A", "PE,Cy5 \"tandem\"", " APC ", "Qdot\t605"};
  const std::vector<double> values = {
      1, 0.123456789012345678, -0.0, 1e-300, 2.5e-7, 1, 1e21, 0.3, 0, -0.1, 1, 0.7, 1.0 / 3, 0, 0, 1};
  const std::string first = format_compensation_matrix(channels, values);
  auto read = parse_compensation_matrix(first);
  EXPECT_EQ(read.channels, channels);
  ASSERT_EQ(read.values.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(read.values[i], values[i]) << i;
    // -0.0 == 0.0 holds, so the comparison above cannot tell whether the sign was lost.
    EXPECT_EQ(std::signbit(read.values[i]), std::signbit(values[i])) << i;
  }
  EXPECT_EQ(format_compensation_matrix(read.channels, read.values), first);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(MatrixFile, LinesAndCellsBeyondTheLargestMatrixAreCountedNotKept) {
  const std::string commas = test::read_file(test::fixture("hostile/matrix_commas.csv"));
  std::string many_lines = ",A,B\nA,1,0\nB,0,1\n";
  // A line holding just a comma counts as a data row, unlike a blank one: 2 + 5000 = 5002.
  for (int i = 0; i < 5000; ++i) many_lines += ",\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {commas, "No channels found in compensation file header"},
      {many_lines, "Expected 2 data rows for 2 channels, got 5002"},
  };
  for (const auto& c : cases) {
    try {
      parse_compensation_matrix(c.text);
      ADD_FAILURE() << "read: " << c.message;
    } catch (const MatrixFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // A row with far more cells than channels reads as it always did: label, then values.
  auto m = parse_compensation_matrix(",A,B\nA,1,0.5" + std::string(100000, ',') + "\nB,0,1\n");
  EXPECT_EQ(m.channels, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(m.values, (std::vector<double>{1, 0.5, 0, 1}));
  // The 100000 empty cells before A are skipped like any empty header cell, which leaves one
  // channel and one row.
  auto wide = parse_compensation_matrix(std::string(100000, ',') + "A\nA,1\n");
  EXPECT_EQ(wide.channels, (std::vector<std::string>{"A"}));
  EXPECT_EQ(wide.values, (std::vector<double>{1}));
}

}  // namespace
}  // namespace qv
