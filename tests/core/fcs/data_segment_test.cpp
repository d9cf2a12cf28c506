#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/core/fcs/fcs_test_util.hpp"

namespace qv {
namespace {

using test::FcsSpec;
using test::read_error;
using test::read_spec;
using test::TempDir;
namespace fs = std::filesystem;

TEST(FcsData, EveryDataTypeVersionAndByteOrderRoundTrips) {
  TempDir dir;
  const std::vector<std::vector<double>> events = {{0, 1, 255}, {7, 65535, 3}, {100, 2, 1}};
  struct Case {
    std::string version;
    char type;
    int bits;
    bool big;
  } cases[] = {
      {"FCS2.0", 'I', 16, false}, {"FCS3.0", 'I', 16, true}, {"FCS3.1", 'I', 32, true}, {"FCS3.1", 'I', 8, false},
      {"FCS3.0", 'I', 24, false}, {"FCS3.0", 'I', 24, true}, {"FCS3.1", 'I', 64, true}, {"FCS2.0", 'F', 0, true},
      {"FCS3.1", 'F', 0, false},  {"FCS3.0", 'D', 0, true},  {"FCS3.1", 'D', 0, false}, {"FCS3.0", 'A', 0, false},
  };
  for (const auto& c : cases) {
    FcsSpec s;
    s.version = c.version;
    s.datatype = c.type;
    s.big_endian = c.big;
    s.params = {{"A"}, {"B"}, {"C"}};
    for (auto& p : s.params) p.bits = c.bits;
    s.events = events;
    if (c.bits == 8) s.events = {{0, 1, 255}, {7, 200, 3}, {100, 2, 1}};
    auto f = read_spec(dir, s);
    SCOPED_TRACE(c.version + " " + c.type + std::to_string(c.bits) + (c.big ? " BE" : " LE"));
    ASSERT_EQ(f.events.rows(), 3u);
    ASSERT_EQ(f.events.cols(), 3u);
    for (std::size_t e = 0; e < 3; ++e)
      for (std::size_t p = 0; p < 3; ++p) EXPECT_EQ(f.events.at(e, p), s.events[e][p]);
    EXPECT_TRUE(f.warnings.empty());
  }
}

TEST(FcsData, SizeAndWidthErrors) {
  TempDir dir;
  auto spec = [](char type, int bits = 0) {
    FcsSpec s;
    s.datatype = type;
    s.params = {{"A"}, {"B"}};
    for (auto& p : s.params) p.bits = bits;
    s.events = {{1, 2}, {3, 4}};
    return s;
  };
  auto short_by_one = [](FcsSpec s, std::size_t len) {
    s.raw_data = std::string(len, '\0');
    return s;
  };
  EXPECT_EQ(read_error(dir, short_by_one(spec('F'), 15)),
            "FCS parsing error: DATA segment too small: 15 bytes (expected 16 for 2 events x 2 params)");
  EXPECT_EQ(read_error(dir, short_by_one(spec('D'), 31)),
            "FCS parsing error: DATA segment too small: 31 bytes (expected 32)");
  EXPECT_EQ(read_error(dir, short_by_one(spec('I', 16), 7)),
            "FCS parsing error: DATA segment too small: 7 bytes (expected 8 for 2 events x 2 params)");
  EXPECT_EQ(read_error(dir, spec('I', 40)), "FCS parsing error: Unsupported integer bit width: 40");
  // A 10-bit width that the segment cannot hold as 16-bit words fails before
  // the size check; one stored in 16-bit words reads.
  EXPECT_EQ(read_error(dir, short_by_one(spec('I', 10), 3)),
            "FCS parsing error: Unsupported $PnB bit width 10 for integer parameter 'A': only multiples of 8 are "
            "supported");
  {
    FcsSpec s = spec('I', 16);
    s.keywords = {{"$P1B", "10"}, {"$P2B", "10"}};
    auto f = read_spec(dir, s);
    EXPECT_EQ(f.events.at(1, 1), 4.0);
    EXPECT_EQ(f.parameters[0].bit_width, 10);
  }
  // A $TOT that promises more than the segment holds fails before any
  // allocation of its size (4e9 events x 2 params x 4 bytes).
  FcsSpec huge = spec('F');
  huge.keywords = {{"$TOT", "4000000000"}};
  EXPECT_EQ(read_error(dir, huge),
            "FCS parsing error: DATA segment too small: 16 bytes (expected 32000000000 for 4000000000 events x 2 "
            "params)");
  FcsSpec hist = spec('I', 16);
  hist.keywords = {{"$MODE", "H"}};
  EXPECT_EQ(read_error(dir, hist), "FCS parsing error: Unsupported $MODE Histogram: only list mode (L) is supported");
  // No events: an empty matrix with the parameter columns, mode not checked.
  hist.keywords = {{"$MODE", "H"}, {"$TOT", "0"}};
  auto f = read_spec(dir, hist);
  EXPECT_EQ(f.events.rows(), 0u);
  EXPECT_EQ(f.events.cols(), 2u);
  // Trailing bytes after the data are ignored.
  FcsSpec longer = spec('F');
  longer.raw_data = test::make_fcs(spec('F')).substr(0, 0);
  longer.raw_data = std::string(16, '\0') + "extra";
  EXPECT_EQ(read_spec(dir, longer).events.rows(), 2u);
}

TEST(FcsData, LogAmplificationOfIntegerData) {
  TempDir dir;
  FcsSpec s;
  s.datatype = 'I';
  s.params = {{"L"}, {"R0"}, {"LIN"}};
  s.params[0].amp = "4,1";
  s.params[0].range = "1024";
  s.params[1].amp = "4,0";
  s.params[1].range = "0";
  s.params[2].range = "1024";
  s.events = {{1023, 5, 7}, {0, 0, 0}};
  auto f = read_spec(dir, s);
  EXPECT_DOUBLE_EQ(f.events.at(0, 0), std::pow(10.0, 1023.0 * 4 / 1024));
  EXPECT_EQ(f.events.at(1, 0), 1.0);
  // A range of 0 would give infinities: read as linear, with a warning.
  EXPECT_EQ(f.events.at(0, 1), 5.0);
  EXPECT_EQ(f.events.at(0, 2), 7.0);
  ASSERT_EQ(f.warnings.size(), 1u);
  EXPECT_EQ(f.warnings[0].kind, FcsWarning::Kind::LogRangeInvalid);
  EXPECT_EQ(fcs_warning_message(f.warnings[0]),
            "Parameter R0 is logarithmic ($PnE) but its range ($PnR) is 0; its values are read as linear");
  // Float data is stored as read, amplification or not.
  s.datatype = 'F';
  s.params[1].range = "1024";
  EXPECT_EQ(read_spec(dir, s).events.at(0, 0), 1023.0);
}

// Bits above the range are flags of the instrument, not part of the value.
TEST(FcsData, IntegerValuesKeepOnlyTheBitsTheirRangeNeeds) {
  struct Case {
    int bits;
    const char* range;
    double stored, expected;
  };
  const std::vector<Case> cases = {
      {16, "1024", 0xFC00 + 513, 513},  // flags in D10-D15
      {16, "1000", 1500, 1500 & 1023},  // the power of two at or above the range
      {16, "1024.5", 2047, 2047},       // ... 2048 here
      {16, "65536", 65535, 65535},      // not below 2^16: no mask
      {16, "1e9", 65535, 65535},
      {16, "1O24", 40000, 40000},  // unreadable: no mask
      {16, "1", 7, 7},             // a range of 1 or less masks nothing
      {8, "100", 255, 127},
      {24, "4096", 0xFFFFFF, 4095},
      {32, "262144", 2147483648.0 + 5, 5},  // a 32-bit Time word with an 18-bit range
      {32, "16777216", 16777216.0 + 9, 9},
      {32, "4294967296", 4294967295.0, 4294967295.0},
  };
  TempDir dir;
  for (bool big : {false, true})
    for (const auto& c : cases) {
      FcsSpec s;
      s.datatype = 'I';
      s.big_endian = big;
      s.params = {{"A"}};
      s.params[0].bits = c.bits;
      s.params[0].range = c.range;
      s.events = {{c.stored}, {0}};
      EXPECT_EQ(read_spec(dir, s).events.at(0, 0), c.expected) << c.bits << " bits, $PnR " << c.range;
    }
  // Masked before the log decoding, so the value stays within its decades.
  FcsSpec s;
  s.datatype = 'I';
  s.params = {{"L"}};
  s.params[0].amp = "4,1";
  s.params[0].range = "1024";
  s.events = {{0xFC00 + 1023}};
  EXPECT_DOUBLE_EQ(read_spec(dir, s).events.at(0, 0), std::pow(10.0, 1023.0 * 4 / 1024));
}

TEST(FcsData, AsciiSeparatorsAndBadTokens) {
  TempDir dir;
  FcsSpec s;
  s.datatype = 'A';
  s.params = {{"A"}, {"B"}};
  s.events = {{1, 2}, {3, 4}};
  for (std::string raw : {"1 2 3 4", "1,2,3,4", "1\n2\r\n3\t4", " 1, 2\n,3 ,4 ", "1 2 3 4 5 6"}) {
    s.raw_data = raw;
    auto f = read_spec(dir, s);
    EXPECT_EQ(f.events.at(0, 1), 2.0) << raw;
    EXPECT_EQ(f.events.at(1, 0), 3.0) << raw;
  }
  s.raw_data = "1 2 3";
  EXPECT_EQ(read_error(dir, s), "FCS parsing error: Not enough values in ASCII DATA: 3 (expected 4)");
  // A stray token would shift every later value into the wrong event.
  s.raw_data = "1 2 x 3 4";
  EXPECT_EQ(read_error(dir, s), "FCS parsing error: ASCII DATA value 3 ('x', event 2, parameter 1) is not a number");
  s.raw_data = "1 2 \xff 4";
  EXPECT_EQ(read_error(dir, s), "FCS parsing error: Invalid ASCII encoding in DATA segment");
}

TEST(FcsLoad, SegmentBounds) {
  TempDir dir;
  auto s = test::two_param_spec();
  auto L = test::fcs_layout(s);
  EXPECT_EQ(read_error(dir, FcsSpec{}), "");
  {
    auto t = s;
    t.truncate_to = 57;
    EXPECT_EQ(
        read_error(dir, t),
        "FCS parsing error: File is 57 bytes, shorter than the 58-byte FCS HEADER: not an FCS file, or truncated");
    t.truncate_to = 58;
    EXPECT_NE(read_error(dir, t).find("TEXT segment"), std::string::npos);
  }
  {
    auto t = s;
    t.header_text_end = "40";
    EXPECT_EQ(read_error(dir, t),
              "FCS parsing error: HEADER gives the TEXT segment as bytes 58-40: not a valid FCS file");
    t.header_text_end = std::to_string(L.file_size);
    EXPECT_EQ(read_error(dir, t), "FCS parsing error: TEXT segment (bytes 58-" + std::to_string(L.file_size) +
                                      ") runs past the end of the file (" + std::to_string(L.file_size) +
                                      " bytes): the file is truncated, or its HEADER is corrupt");
  }
  {
    // An end one past the last byte is accepted; one further is not.
    auto t = s;
    t.text_enddata = std::to_string(L.data_end + 1);
    t.header_data_end = std::to_string(L.data_end + 1);
    EXPECT_EQ(read_spec(dir, t).events.at(2, 1), 6.0);
    t.text_enddata = t.header_data_end = std::to_string(L.data_end + 2);
    EXPECT_EQ(read_error(dir, t), "FCS parsing error: DATA segment (bytes " + std::to_string(L.data_start) + "-" +
                                      std::to_string(L.data_end + 2) + ") runs past the end of the file (" +
                                      std::to_string(L.file_size) +
                                      " bytes): the file is truncated, or $ENDDATA is wrong");
  }
  {
    // A truncated file: the DATA segment lies past its end.
    auto t = s;
    t.truncate_to = L.file_size - 3;
    EXPECT_NE(read_error(dir, t).find("runs past the end of the file"), std::string::npos);
  }
  for (std::string blank : {"0", "        ", "00000000", "99999999"}) {
    // A HEADER without DATA offsets: $BEGINDATA/$ENDDATA give them.
    auto t = s;
    t.header_data_start = t.header_data_end = blank;
    auto f = read_spec(dir, t);
    EXPECT_EQ(f.events.at(2, 1), 6.0) << blank;
    EXPECT_TRUE(f.warnings.empty());
  }
  {
    // $BEGINDATA of 0 falls back to the HEADER.
    auto t = s;
    t.text_begindata = "0";
    EXPECT_EQ(read_spec(dir, t).events.at(0, 0), 1.0);
  }
  {
    // FCS 2.0 without $BEGINDATA: the HEADER alone.
    auto t = s;
    t.version = "FCS2.0";
    EXPECT_EQ(read_spec(dir, t).events.at(1, 0), 3.0);
  }
}

TEST(FcsLoad, DisagreeingDataOffsetsTakeThePlausiblePairAndWarn) {
  TempDir dir;
  auto s = test::two_param_spec();
  s.gap = std::string(8, '\0');  // room for a wrong pair that still lies in the file
  const auto L = test::fcs_layout(s);
  const auto good_s = std::to_string(L.data_start), good_e = std::to_string(L.data_end);
  const auto in_text = std::to_string(L.text_end - 4), shifted = std::to_string(L.data_start - 8);
  const auto shifted_e = std::to_string(L.data_end - 8);
  struct Case {
    std::string hs, he, ts, te;
    bool used_header;
  } cases[] = {
      {good_s, good_e, in_text, shifted_e, true},   // TEXT points into the TEXT segment
      {in_text, shifted_e, good_s, good_e, false},  // HEADER does
      {good_s, good_e, shifted, shifted_e, true},   // both plausible: the HEADER's
  };
  for (const auto& c : cases) {
    auto t = s;
    t.header_data_start = c.hs;
    t.header_data_end = c.he;
    t.text_begindata = c.ts;
    t.text_enddata = c.te;
    auto f = read_spec(dir, t);
    SCOPED_TRACE(c.hs + "-" + c.he + " / " + c.ts + "-" + c.te);
    ASSERT_EQ(f.warnings.size(), 1u);
    const auto& w = f.warnings[0];
    EXPECT_EQ(w.kind, FcsWarning::Kind::DataOffsetsDisagree);
    EXPECT_EQ(w.used_header, c.used_header);
    EXPECT_EQ(fcs_warning_message(w), "The HEADER gives the DATA segment as bytes " + c.hs + "-" + c.he +
                                          " but $BEGINDATA/$ENDDATA give bytes " + c.ts + "-" + c.te + "; the " +
                                          (c.used_header ? "HEADER" : "$BEGINDATA/$ENDDATA") + " offsets were used");
    if (c.hs == good_s || c.ts == good_s) {
      EXPECT_EQ(f.events.at(2, 1), 6.0);
    }
  }
}

// A file whose TEXT pair points into the TEXT segment (as some instruments
// write it) and whose HEADER pair is right, cut short: the failure says it is
// truncated. Whole, the same file reads by the HEADER pair.
TEST(FcsLoad, ACutShortFileIsReportedTruncatedWhenItsTextPairCannotBeRight) {
  TempDir dir;
  auto s = test::two_param_spec();
  const auto L = test::fcs_layout(s);
  s.text_begindata = std::to_string(L.text_end - 4);
  s.text_enddata = std::to_string(L.data_end - 8);
  const auto path = test::write_fcs(dir / "cut.fcs", s);
  EXPECT_EQ(read_fcs_file(path.string()).events.at(2, 1), 6.0);
  const std::uint64_t whole = fs::file_size(path);
  for (std::uint64_t cut : {std::uint64_t{2}, std::uint64_t{9}}) {
    fs::resize_file(path, whole - cut);
    SCOPED_TRACE(cut);
    try {
      read_fcs_file(path.string());
      ADD_FAILURE() << "read";
    } catch (const CoreError& e) {
      EXPECT_EQ(e.display(), "FCS parsing error: DATA segment (bytes " + std::to_string(L.data_start) + "-" +
                                 std::to_string(L.data_end) + ") runs past the end of the file (" +
                                 std::to_string(whole - cut) + " bytes): the file is truncated, or $ENDDATA is wrong");
    }
  }
}

// Only float and double events whose segment passed its size check are left
// for later; the later decode gives read_fcs_file's values bit for bit.
TEST(FcsLoad, AReadInTwoStepsGivesTheWholeReadsFile) {
  TempDir dir;
  struct Case {
    char type;
    int bits;
    bool big;
    std::size_t raw;  // bytes of DATA written instead of the events (0: the events)
    bool deferred;
  } cases[] = {
      {'F', 0, false, 0, true},  {'F', 0, true, 0, true},   {'D', 0, false, 0, true},   {'D', 0, true, 0, true},
      {'I', 16, true, 0, false}, {'A', 0, false, 0, false}, {'F', 0, false, 23, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    FcsSpec s;
    s.datatype = c.type;
    s.big_endian = c.big;
    s.params = {{"A"}, {"B"}, {"C"}};
    for (auto& p : s.params) p.bits = c.bits;
    // Integer and ASCII events hold whole non-negative values only.
    if (c.type == 'F' || c.type == 'D') {
      s.events = {{0.5, -3, 255}, {7, 65535, 1e-3}};
    } else {
      s.events = {{1, 3, 255}, {7, 65535, 0}};
    }
    if (c.raw) s.raw_data = std::string(c.raw, '\1');
    SCOPED_TRACE(std::string(1, c.type) + (c.big ? " BE" : " LE") + " raw " + std::to_string(c.raw));
    const std::string path = test::write_fcs(dir / ("two" + std::to_string(n++) + ".fcs"), s).string();
    if (c.raw) {
      // Too small: the first step refuses it as the whole read does.
      std::string whole_error, begin_error;
      try {
        read_fcs_file(path);
      } catch (const CoreError& e) {
        whole_error = e.display();
      }
      try {
        begin_fcs_read(path, 0);
      } catch (const CoreError& e) {
        begin_error = e.display();
      }
      EXPECT_FALSE(whole_error.empty());
      EXPECT_EQ(begin_error, whole_error);
      continue;
    }
    const FcsFile whole = read_fcs_file(path);
    FcsReadStart start = begin_fcs_read(path, 0);
    ASSERT_EQ(static_cast<bool>(start.decode), c.deferred);
    EXPECT_EQ(start.file.keywords, whole.keywords);
    EXPECT_EQ(start.file.parameters.size(), whole.parameters.size());
    EXPECT_EQ(start.file.total_events, whole.total_events);
    EXPECT_EQ(start.file.warnings.size(), whole.warnings.size());
    if (start.decode) {
      EXPECT_EQ(start.file.events.rows(), 0u);
      start.file.events = start.decode();
    }
    ASSERT_EQ(start.file.events.rows(), whole.events.rows());
    ASSERT_EQ(start.file.events.cols(), whole.events.cols());
    for (std::size_t j = 0; j < whole.events.cols(); ++j)
      for (std::size_t r = 0; r < whole.events.rows(); ++r)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(start.file.events.column(j)[r]),
                  std::bit_cast<std::uint64_t>(whole.events.column(j)[r]));
    // Below the size it is given, nothing is left for later.
    EXPECT_FALSE(begin_fcs_read(path).decode);
  }
}

// Many rows, so the threads' pieces and chunks end at rows no small file
// reaches: every value lands in its own event and column.
TEST(FcsLoad, LongFloatAndDoubleSegmentsReadPieceByPieceKeepEveryValueInPlace) {
  TempDir dir;
  constexpr std::size_t kRows = 50'003, kCols = 7;
  struct Case {
    char type;
    bool big;
  } cases[] = {{'F', false}, {'F', true}, {'D', false}, {'D', true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + (c.big ? " BE" : " LE"));
    const std::size_t width = c.type == 'F' ? 4 : 8;
    FcsSpec s;
    s.datatype = c.type;
    s.big_endian = c.big;
    for (std::size_t j = 0; j < kCols; ++j) s.params.emplace_back("P" + std::to_string(j + 1));
    std::string raw(kRows * kCols * width, '\0');
    auto value = [](std::size_t r, std::size_t j) {
      return static_cast<double>(r) * 8.0 + static_cast<double>(j) + 0.25;
    };
    for (std::size_t r = 0; r < kRows; ++r)
      for (std::size_t j = 0; j < kCols; ++j) {
        char* p = raw.data() + (r * kCols + j) * width;
        if (width == 4) {
          const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(value(r, j)));
          for (std::size_t k = 0; k < 4; ++k) p[c.big ? 3 - k : k] = static_cast<char>(bits >> (8 * k));
        } else {
          const auto bits = std::bit_cast<std::uint64_t>(value(r, j));
          for (std::size_t k = 0; k < 8; ++k) p[c.big ? 7 - k : k] = static_cast<char>(bits >> (8 * k));
        }
      }
    s.events.assign(kRows, {});  // for $TOT only
    s.raw_data = std::move(raw);
    const FcsFile f = read_spec(dir, s, std::string("long_") + c.type + (c.big ? "be" : "le") + ".fcs");
    ASSERT_EQ(f.events.rows(), kRows);
    ASSERT_EQ(f.events.cols(), kCols);
    std::size_t wrong = 0;
    for (std::size_t j = 0; j < kCols; ++j) {
      auto col = f.events.column(j);
      for (std::size_t r = 0; r < kRows; ++r) {
        const double want = width == 4 ? static_cast<double>(static_cast<float>(value(r, j))) : value(r, j);
        if (std::bit_cast<std::uint64_t>(col[r]) != std::bit_cast<std::uint64_t>(want)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0u);
  }
}

TEST(FcsLoad, MissingFileIsAnIoError) {
  try {
    read_fcs_file("/nonexistent/dir/x.fcs");
    FAIL();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::Io);
    EXPECT_EQ(e.display(), "I/O error: No such file or directory (os error 2)");
  }
}

}  // namespace
}  // namespace qv
