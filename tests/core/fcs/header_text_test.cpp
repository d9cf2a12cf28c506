/*
 * Checks the reader's steps from raw bytes to parameters: HEADER offsets and version, the
 * splitting of TEXT into keywords, the typed required keywords, and the parameter list built from
 * the keyword map. Most tests hand a string straight to one parsing function and compare the value
 * or the exact text of the CoreError. The test of defaulted keywords instead writes whole fixture
 * files to a temporary directory and reads them back, since its warnings are collected on the
 * FcsFile. Message texts are compared in full, so a change of wording in the reader has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include "core/fcs/reader.hpp"
#include "tests/core/fcs/fcs_test_util.hpp"

namespace qv {
namespace {

using test::bytes_of;
using test::FcsSpec;
using test::read_spec;
using test::TempDir;

// Builds a 58-byte HEADER: six bytes of version, four blanks and six offset fields of eight bytes.
// `text_start` goes in unpadded, so the caller must pass exactly eight characters; that lets a
// test choose where the blanks stand.
std::string header_with(const std::string& version, const std::string& text_start) {
  std::string h = version;
  h.resize(6, ' ');
  h += "    ";
  // Right-aligns in eight characters. A longer value would wrap the unsigned subtraction and make
  // the string constructor throw.
  auto f8 = [](std::string v) { return std::string(8 - v.size(), ' ') + v; };
  h += text_start + f8("100") + f8("101") + f8("200") + f8("0") + f8("0");
  return h;
}

TEST(FcsHeader, OffsetFieldsReadAsTheStandardAndFieldWritersGiveThem) {
  struct Case {
    std::string field;
    // Empty selects the error branch below. A blank field is no error: it holds 0 here, and the
    // branch tests presence, not the number.
    std::optional<std::uint64_t> value;
    std::string error;
  } cases[] = {
      {"      58", 58, ""},
      {"58      ", 58, ""},
      {"00000058", 58, ""},
      {"     +58", 58, ""},
      {"        ", 0, ""},
      {"00000000", 0, ""},
      {"  5 8   ", std::nullopt, "FCS parsing error: Invalid offset value: '5 8'"},
      {"     -58", std::nullopt, "FCS parsing error: Invalid offset value: '-58'"},
      {"       +", std::nullopt, "FCS parsing error: Invalid offset value: '+'"},
      {"  \xff\xfe    ", std::nullopt, "FCS parsing error: Invalid offset encoding"},
  };
  for (const auto& c : cases) {
    const std::string h = header_with("FCS3.1", c.field);
    if (c.value) {
      EXPECT_EQ(parse_header(bytes_of(h)).text_start, *c.value) << c.field;
    } else {
      try {
        parse_header(bytes_of(h));
        // Reached when nothing was thrown. ADD_FAILURE records the failure without throwing, so
        // the catch below cannot swallow it.
        ADD_FAILURE() << "accepted " << c.field;
      } catch (const CoreError& e) {
        EXPECT_EQ(e.display(), c.error);
      }
    }
  }
}

TEST(FcsHeader, VersionIsCaseSensitive) {
  EXPECT_EQ(parse_header(bytes_of(header_with("FCS3.1", "      58"))).version, FcsVersion::Fcs3_1);
  EXPECT_EQ(parse_header(bytes_of(header_with("FCS2.0", "      58"))).version, FcsVersion::Fcs2_0);
  for (std::string bad : {"fcs3.1", "FCS4.0"}) {
    try {
      parse_header(bytes_of(header_with(bad, "      58")));
      ADD_FAILURE() << bad;
    } catch (const CoreError& e) {
      EXPECT_EQ(e.kind(), CoreError::Kind::UnsupportedVersion);
      EXPECT_EQ(e.display(), "Unsupported FCS version: " + bad);
    }
  }
  std::string h = header_with("FCS3.1", "      58");
  // 0xff cannot occur in UTF-8, so this fails as an encoding error before the version is compared
  // with the known ones.
  h[2] = '\xff';
  EXPECT_THROW(
      {
        try {
          parse_header(bytes_of(h));
        } catch (const CoreError& e) {
          EXPECT_EQ(e.display(), "FCS parsing error: Invalid version string encoding");
          // Rethrown so that EXPECT_THROW still sees the exception after its text was checked.
          throw;
        }
      },
      CoreError);
}

KeywordMap split(const std::string& text, FcsVersion v = FcsVersion::Fcs3_1) {
  return split_text_keywords(bytes_of(text), v);
}

TEST(FcsText, EscapeReadingAndPadding) {
  EXPECT_EQ(split("/K/a//b/").at("K"), "a/b");
  // Padding after the last delimiter changes nothing.
  for (std::string pad : {std::string("\0\0\0", 3), std::string("\r\n"), std::string("   \t")}) {
    auto m = split("/$PAR/2/K/v/" + pad);
    EXPECT_EQ(m.at("$PAR"), "2");
    EXPECT_EQ(m.at("K"), "v");
    // The count shows that padding did not become a keyword of its own.
    EXPECT_EQ(m.size(), 2u);
  }
  // Three delimiters after a keyword: one literal at the start of the value;
  // after a value: the value ends with one.
  EXPECT_EQ(split("/K///v/").at("K"), "/v");
  // The first two of the three delimiters are one literal "/", the third ends the value, and L
  // starts a new keyword.
  EXPECT_EQ(split("/K/v///L/w/").at("K"), "v/");
  EXPECT_EQ(split("/K/v///L/w/").at("L"), "w");
  // A doubled closing delimiter reads as a single one.
  EXPECT_EQ(split("/K/v//").at("K"), "v");
  // Lower-case keys are upper-cased, values trimmed, the last of two kept.
  auto m = split("/$fil/ a.fcs /$FIL/b.fcs/ $cyt /x/");
  EXPECT_EQ(m.at("$FIL"), "b.fcs");
  // Keys are trimmed as well: " $cyt " is found as $CYT.
  EXPECT_EQ(m.at("$CYT"), "x");
  // Upper-casing covers more than ASCII and may change the length: the sharp s becomes "SS". The
  // literal is broken in two because the hex escape would otherwise take in the "e" that follows.
  EXPECT_EQ(split("/stra\xc3\x9f"
                  "e/1/")
                .count("STRASSE"),
            1u);
  try {
    split("");
    ADD_FAILURE();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.display(), "FCS parsing error: Empty TEXT segment");
  }
}

TEST(FcsText, EmptyValueWrittenAsDoubledDelimiterTakesTheSplitReading) {
  // $P1S is empty: the escape reading glues "$P1S//$P1R" together.
  const std::string t = "/$PAR/1/$TOT/1/$P1N/FSC/$P1S//$P1R/1024/$P1B/16/$P1E/0,0/";
  for (auto v : {FcsVersion::Fcs3_1, FcsVersion::Fcs3_0, FcsVersion::Fcs2_0}) {
    auto m = split(t, v);
    // Under the escape reading the key would be "$P1S/$P1R" with the value 1024, and $P1S would
    // not exist. The ASSERT also keeps at() below from throwing.
    ASSERT_TRUE(m.count("$P1S")) << static_cast<int>(v);
    EXPECT_EQ(m.at("$P1S"), "");
    EXPECT_EQ(m.at("$P1R"), "1024");
  }
  // A true escaped delimiter in a value stays with the escape reading.
  auto m = split("/$PAR/1/$P1N/FSC/$P1S/CD3//CD4/");
  // Splitting at every delimiter would give $P1S the value "CD3" and leave an empty key with
  // "CD4".
  EXPECT_EQ(m.at("$P1S"), "CD3/CD4");
}

FcsTextResult text_of(const std::string& body) { return parse_text_segment(bytes_of(body), FcsVersion::Fcs3_1); }

// Returns "" when the text is accepted, so a case that expects an error fails on the comparison.
std::string text_error(const std::string& body) {
  try {
    text_of(body);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

TEST(FcsText, RequiredKeywordsAndTheirTexts) {
  const std::string base = "/$PAR/1/$TOT/5/$DATATYPE/F/";
  struct Case {
    // Each text breaks one rule. 4294967296 is 2^32, one more than 32 unsigned bits hold; a blank
    // $DATATYPE is trimmed to nothing and counts as invalid, not as missing; 100000 parameters are
    // refused by comparison with the 32 bytes of the text itself.
    std::string text;
    std::string error;
  } cases[] = {
      {"/$TOT/5/$DATATYPE/F/", "Missing required keyword: $PAR"},
      {"/$PAR/x/$TOT/5/$DATATYPE/F/", "Invalid keyword value for $PAR: x"},
      {"/$PAR/+/$TOT/5/$DATATYPE/F/", "Invalid keyword value for $PAR: +"},
      {"/$PAR/1/$DATATYPE/F/", "Missing required keyword: $TOT"},
      {"/$PAR/1/$TOT/4294967296/$DATATYPE/F/", "Invalid keyword value for $TOT: 4294967296"},
      {"/$PAR/1/$TOT/5/", "Missing required keyword: $DATATYPE"},
      {"/$PAR/1/$TOT/5/$DATATYPE/ /", "Invalid keyword value for $DATATYPE: "},
      {"/$PAR/1/$TOT/5/$DATATYPE/X/", "Unsupported data type: X"},
      {base + "$BYTEORD/3,4,1,2/",
       "FCS parsing error: Unsupported $BYTEORD '3,4,1,2': only little-endian (1,2,\u2026) and big-endian "
       "(\u2026,2,1) byte orders are supported"},
      {base + "$BYTEORD/1,2,4,3/",
       "FCS parsing error: Unsupported $BYTEORD '1,2,4,3': only little-endian (1,2,\u2026) and big-endian "
       "(\u2026,2,1) byte orders are supported"},
      {base + "$MODE/LIST/", "FCS parsing error: Unsupported $MODE 'LIST'"},
      {"/$PAR/100000/$TOT/5/$DATATYPE/F/",
       "FCS parsing error: $PAR 100000 is more parameters than a 32-byte TEXT segment can describe: the file is "
       "corrupt"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_error(c.text), c.error) << c.text;

  struct Ok {
    // Appended to `base`. With nothing added, the byte order falls back to little-endian and the
    // mode to list; a lone "1" also reads as little-endian.
    std::string extra;
    FcsDataType type;
    FcsByteOrder order;
    FcsMode mode;
  } oks[] = {
      {"", FcsDataType::Float, FcsByteOrder::LittleEndian, FcsMode::List},
      {"$BYTEORD/4,3,2,1/$MODE/l/", FcsDataType::Float, FcsByteOrder::BigEndian, FcsMode::List},
      {"$BYTEORD/1/$MODE/H/", FcsDataType::Float, FcsByteOrder::LittleEndian, FcsMode::Histogram},
      {"$BYTEORD/ 2 , 1 /$MODE/u/", FcsDataType::Float, FcsByteOrder::BigEndian, FcsMode::Uncorrelated},
  };
  for (const auto& o : oks) {
    auto r = text_of(base + o.extra);
    EXPECT_EQ(r.data_type, o.type);
    EXPECT_EQ(r.byte_order, o.order) << o.extra;
    EXPECT_EQ(r.mode, o.mode) << o.extra;
  }
  for (auto [word, type] : {std::pair{"f", FcsDataType::Float},
                            {"Integer", FcsDataType::Integer},
                            {"d", FcsDataType::Double},
                            {"ascii", FcsDataType::Ascii}})
    EXPECT_EQ(text_of(std::string("/$PAR/1/$TOT/5/$DATATYPE/") + word + "/").data_type, type) << word;
  // $BEGINDATA "0" or unreadable is absent; a whole number is taken.
  auto r = text_of(base + "$BEGINDATA/0/$ENDDATA/+900/");
  EXPECT_FALSE(r.begin_data);
  // A leading plus is accepted, as in the HEADER offsets.
  EXPECT_EQ(r.end_data, 900u);
}

TEST(FcsParameters, DefaultsAndOptionalKeywords) {
  KeywordMap m = {{"$P1N", "FSC-A"}, {"$P1S", ""},    {"$P1B", "32"},      {"$P1R", "1024"}, {"$P1E", "4,0"},
                  {"$P1G", "2.5"},   {"$P1V", "nan"}, {"$P1D", "Log,1,4"}, {"$P2B", "x"},    {"$P2R", "big"},
                  {"$P2E", "0,0"},   {"$P2D", "1,4"}, {"$P3B", "70000"},   {"$P3E", "2"},    {"$P4E", "1,2,3"},
                  {"$P5E", "2,0.5"}, {"$P5R", "1e3"}, {"$P5G", "bad"}};
  // The count passed in decides how many parameters come back, not the map: parameter 4 has
  // nothing but an unusable $P4E and still gets its entry.
  auto ps = build_parameters(m, 5);
  ASSERT_EQ(ps.size(), 5u);
  EXPECT_EQ(ps[0].short_name, "FSC-A");
  // An empty $P1S gives an empty long name, while the absent $P2S below gives no value at all.
  EXPECT_EQ(ps[0].long_name, "");
  EXPECT_EQ(ps[0].bit_width, 32);
  EXPECT_EQ(ps[0].range, 1024.0);
  ASSERT_TRUE(ps[0].amplification);
  EXPECT_EQ(ps[0].amplification->decades, 4.0);
  EXPECT_EQ(ps[0].amplification->offset, 1.0);  // 4,0 means four decades from 1
  EXPECT_EQ(ps[0].gain, 2.5);
  // NaN does not equal itself, so a plain comparison would fail.
  EXPECT_TRUE(ps[0].voltage && std::isnan(*ps[0].voltage));
  EXPECT_FALSE(ps[0].display);
  EXPECT_FALSE(ps[0].derived);
  // The default name counts from 1, while `index` counts from 0.
  EXPECT_EQ(ps[1].short_name, "P2");
  EXPECT_FALSE(ps[1].long_name);
  EXPECT_EQ(ps[1].bit_width, 16);
  EXPECT_EQ(ps[1].range, 262144.0);
  EXPECT_FALSE(ps[1].amplification);
  EXPECT_EQ(ps[1].display, (std::pair{1.0, 4.0}));
  // "70000" is a number but is refused as a width, so the default applies just as for "x".
  EXPECT_EQ(ps[2].bit_width, 16);
  // $PnE needs exactly two numbers: "2" has one and "1,2,3" has three, and both leave the
  // amplification empty.
  EXPECT_FALSE(ps[2].amplification);
  EXPECT_FALSE(ps[3].amplification);
  EXPECT_EQ(ps[4].amplification->offset, 0.5);
  EXPECT_EQ(ps[4].range, 1000.0);
  // An unreadable gain is left empty; no default stands in for it.
  EXPECT_FALSE(ps[4].gain);
  for (std::size_t i = 0; i < ps.size(); ++i) EXPECT_EQ(ps[i].index, i);
}

// A required parameter keyword replaced by its default is named, with the
// value used, in one warning per file.
TEST(FcsParameters, DefaultedRequiredKeywordsAreNamedInOneWarning) {
  struct Case {
    std::string name, version;
    std::vector<std::pair<std::string, std::string>> keywords;
    std::vector<std::string> omit;
    // Clears the second parameter's name in the fixture, which is how $P2N comes to be missing.
    bool second_unnamed = false;
    std::string message;  // empty: no such warning
  };
  const std::string pre = "Parameter keywords missing or unreadable, defaults used: ";
  // FCS 2.0 excuses an absent $PnN or $PnE, but not an unreadable one: in the last case $P1E '4'
  // is still reported. That case also fixes the order, by parameter and then $PnB before $PnR,
  // although `omit` lists them the other way round.
  const std::vector<Case> cases = {
      {"clean", "FCS3.1", {}, {}, false, ""},
      {"flipped byte in a range",
       "FCS3.1",
       {{"$P2R", "1O24"}},
       {},
       false,
       pre + "parameter 2 (FL1-A): $P2R '1O24' unreadable, 262144 used"},
      {"missing name", "FCS3.0", {}, {}, true, pre + "parameter 2 (P2): $P2N missing, P2 used"},
      {"FCS 2.0 may leave out $PnN and $PnE", "FCS2.0", {}, {"$P1E"}, true, ""},
      {"missing $PnE", "FCS3.1", {}, {"$P1E"}, false, pre + "parameter 1 (FSC-A): $P1E missing, 0,0 used"},
      {"several in one warning",
       "FCS2.0",
       {{"$P1B", "16x"}, {"$P1E", "4"}},
       {"$P2R", "$P2B"},
       false,
       pre + "parameter 1 (FSC-A): $P1B '16x' unreadable, 16 used; parameter 1 (FSC-A): $P1E '4' unreadable, 0,0 "
             "used; parameter 2 (FL1-A): $P2B missing, 16 used; parameter 2 (FL1-A): $P2R missing, 262144 used"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    // Built anew for each case, so that one case's changes do not reach the next.
    FcsSpec s = test::two_param_spec('I');
    s.version = c.version;
    s.keywords = c.keywords;
    s.omit = c.omit;
    if (c.second_unnamed) s.params[1].name.clear();
    auto f = read_spec(dir, s);
    // Points into f.warnings, so `f` must stay alive and its warnings unchanged while these are
    // used.
    std::vector<const FcsWarning*> found;
    for (const auto& w : f.warnings)
      if (w.kind == FcsWarning::Kind::ParameterKeywordsDefaulted) found.push_back(&w);
    if (c.message.empty()) {
      EXPECT_TRUE(found.empty()) << c.name << ": " << fcs_warning_message(*found[0]);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(fcs_warning_message(*found[0]), c.message) << c.name;
  }
  // Delimited ASCII writes $PnB as "*": that is no unreadable width.
  EXPECT_TRUE(read_spec(dir, test::two_param_spec('A')).warnings.empty());
  // The JSON form the page words itself.
  FcsSpec s = test::two_param_spec('I');
  s.keywords = {{"$P2R", "1O24"}};
  s.omit = {"$P1N"};
  s.params[0].name.clear();
  auto f = read_spec(dir, s);
  ASSERT_EQ(f.warnings.size(), 1u);
  // Compared as text, so the order of the keys counts. A missing keyword has a null value and an
  // unreadable one its original text; `used` is a string even for a number.
  EXPECT_EQ(
      fcs_warning_json(f.warnings[0]).dump(),
      R"({"kind":"parameter_keywords_defaulted","defaulted":[)"
      R"({"parameter":1,"name":"P1","keyword":"$P1N","value":null,"used":"P1"},)"
      R"({"parameter":2,"name":"FL1-A","keyword":"$P2R","value":"1O24","used":"262144"}],)"
      R"("message":")" +
          pre +
          R"(parameter 1 (P1): $P1N missing, P1 used; parameter 2 (FL1-A): $P2R '1O24' unreadable, 262144 used"})");
}

TEST(FcsParameters, FindParameterTriesBothNamesOfEachParameterInTurn) {
  FcsFile f;
  f.parameters =
      build_parameters({{"$P1N", "FL1-A"}, {"$P1S", "cd4"}, {"$P2N", "CD4"}, {"$P3N", "FL3-A"}, {"$P3S", "CD8 PE"}}, 3);
  // Case is ignored, and an exact match gets no preference: "cd4" of parameter 1 wins over "CD4"
  // of parameter 2.
  EXPECT_EQ(find_parameter(f, "CD4")->index, 0u);  // first by long name beats a later short name
  EXPECT_EQ(find_parameter(f, "fl3-a")->index, 2u);
  EXPECT_EQ(find_parameter(f, "cd8 pe")->index, 2u);
  EXPECT_EQ(find_parameter(f, " FL3-A"), nullptr);  // not trimmed
  EXPECT_EQ(find_parameter(f, "nothing"), nullptr);
  f.keywords = {{"$FIL", "x.fcs"}};
  EXPECT_EQ(lookup_keyword(f, "$fil"), "x.fcs");
  // The lookup ignores case but does not trim, unlike the splitting of TEXT, which trims the keys
  // it stores.
  EXPECT_FALSE(lookup_keyword(f, " $FIL"));
}

}  // namespace
}  // namespace qv
