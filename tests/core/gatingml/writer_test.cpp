/*
 * Checks the Gating-ML writer from single numbers up to whole documents. Gates are appended one
 * after another to a body string, and gating_ml_document then wraps that body in the XML
 * declaration and the root element. The caller owns both the body and the counter that numbers
 * boolean operands, so calls that share them build one document. Most expectations are exact text,
 * while the last two tests send documents through read_gating_ml and compare the gates that come
 * back. Upper bounds need the most care, because the gates include their maximum and the written
 * max attribute excludes it.
 */
#include "core/gatingml/writer.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/error.hpp"
#include "core/gatingml/format.hpp"
#include "core/gatingml/reader.hpp"

namespace qv::gatingml {
namespace {

const std::vector<std::string> kChannels = {"FSC-A", "SSC-A", "FITC-A"};

TEST(GatingMlFormat, NumbersInPlainPositionalForm) {
  // Each text holds just enough digits to give the same double again, without an exponent. DBL_MAX
  // therefore takes 17 digits and 292 zeros, 309 digits in all, and 5e-324 has 323 zeros between
  // the point and its only digit.
  const std::vector<std::pair<double, std::string>> cases = {
      {1, "1"},
      {100, "100"},
      {-3, "-3"},
      {0.5, "0.5"},
      {0.1, "0.1"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {-0.0, "-0"},
      {0.0, "0"},
      {123.456, "123.456"},
      {1.8369701987210297e-16, "0.00000000000000018369701987210297"},
      {DBL_MAX, "17976931348623157" + std::string(292, '0')},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {NAN, "NaN"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
  };
  for (const auto& [v, text] : cases) {
    EXPECT_EQ(format_f64(v), text);
    // NaN is unequal to itself, so the check by reading back is kept to finite values. That check
    // can't tell -0 from 0 either, since they compare equal; only the text comparison above holds
    // the sign.
    if (std::isfinite(v)) {
      EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
  }
}

// The literals with control bytes are split after each hex escape because the letters b and c are
// hex digits and would be taken into the escape. The NUL is added as a separate one-character
// string.
TEST(GatingMlFormat, EscapingKeepsWhatAReaderCanGetBack) {
  EXPECT_EQ(escape_xml("a\"b&c'd<e>f"), "a&quot;b&amp;c&apos;d&lt;e&gt;f");
  // Bytes of multi-byte UTF-8 characters pass through unchanged; they must not be mistaken for
  // control characters.
  EXPECT_EQ(escape_xml("Zellen \xc3\xa4 CD4\xe2\x81\xba"), "Zellen \xc3\xa4 CD4\xe2\x81\xba");
  // Controls XML 1.0 cannot carry are left out; line ends survive a reader.
  EXPECT_EQ(escape_xml(std::string("a\x01"
                                   "b\x1f"
                                   "c\x0b",
                                   6) +
                       std::string(1, '\0') + "d"),
            "abcd");
  // A raw carriage return would be read back as a newline, because XML parsers normalise line
  // ends, so it becomes a reference even here. Newline and tab survive in element text and stay
  // raw.
  EXPECT_EQ(escape_xml("l1\nl2\tx\ry"), "l1\nl2\tx&#13;y");
  // With the flag set, newline and tab become references too. Inside an attribute value a parser
  // turns the raw characters into spaces, so an id that holds them would come back changed.
  EXPECT_EQ(escape_xml("l1\nl2\tx\ry", true), "l1&#10;l2&#9;x&#13;y");
}

// The maxima are written as the next double up: 200.5 becomes 200.50000000000003 and 3e5 becomes
// 300000.00000000006. A cell exactly on the inclusive maximum thus stays inside a bound that
// excludes its end. The minima 10 and -1 are inclusive on both sides and stay as they are.
TEST(GatingMlWriter, RectangleDocumentIsExact) {
  std::string body;
  std::uint64_t counter = 0;
  auto r =
      write_gating_ml_gate(body, "g1", std::string("Lymphs"), std::nullopt,
                           GateSpec::Rectangle{0, 1, 10, 200.5, -1, 3e5}, {"FSC-A", "SSC-A"}, "uncompensated", counter);
  EXPECT_TRUE(r.written);
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gating:Gating-ML xmlns:gating=\"http://www.isac-net.org/std/Gating-ML/v2.0/gating\" "
      "xmlns:data-type=\"http://www.isac-net.org/std/Gating-ML/v2.0/datatypes\" "
      "xmlns:transforms=\"http://www.isac-net.org/std/Gating-ML/v2.0/transformations\">\n"
      "  <gating:RectangleGate gating:id=\"g1\">\n"
      "    <data-type:custom_info><name>Lymphs</name></data-type:custom_info>\n"
      "    <gating:dimension gating:compensation-ref=\"uncompensated\" gating:min=\"10\" "
      "gating:max=\"200.50000000000003\">\n"
      "      <data-type:fcs-dimension data-type:name=\"FSC-A\"/>\n"
      "    </gating:dimension>\n"
      "    <gating:dimension gating:compensation-ref=\"uncompensated\" gating:min=\"-1\" "
      "gating:max=\"300000.00000000006\">\n"
      "      <data-type:fcs-dimension data-type:name=\"SSC-A\"/>\n"
      "    </gating:dimension>\n"
      "  </gating:RectangleGate>\n"
      "</gating:Gating-ML>\n";
  // The body holds only the gate elements; the XML declaration, the namespaces and the closing
  // root tag come from this call.
  EXPECT_EQ(gating_ml_document(body), expected);
}

// Compares the complete text of one gate per case. An empty parent is still written as
// parent_id="", whereas nullopt leaves the attribute out, so the two must not be merged.
TEST(GatingMlWriter, KindsAndTheirLines) {
  struct Case {
    std::string label;
    GateSpec gate;
    std::optional<std::string> parent;
    std::string expected;
  };
  // The off-diagonal covariance of the ellipse case is (2*2 - 1*1) * cos * sin of the angle. The
  // double M_PI / 2 is not exactly a right angle, so its cosine is about 6.12e-17 and three times
  // that is this number, not 0. The diagonal is 1 and 4 because the turn puts the radius of 2 on
  // the second channel.
  const std::string pi2 = "0.00000000000000018369701987210297";
  // An infinite bound has no attribute at all. Quadrant dividers are written unchanged as max,
  // unlike the maximum of a range: the quadrant already excludes its upper divider, so 7 stays 7
  // while the range's 5 becomes 5.000000000000001. Quadrant 7 takes the same sides as 3, at or
  // above 7 on the first channel and below 8 on the second.
  const std::vector<Case> cases = {
      {"range, one dimension, open side left out", GateSpec::Range{2, -INFINITY, 5}, std::string(""),
       "  <gating:RectangleGate gating:id=\"x\" gating:parent_id=\"\">\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\" gating:max=\"5.000000000000001\">\n"
       "      <data-type:fcs-dimension data-type:name=\"FITC-A\"/>\n"
       "    </gating:dimension>\n"
       "  </gating:RectangleGate>\n"},
      {"quadrant 1", GateSpec::Quadrant{0, 1, 7, 8, 1}, std::nullopt,
       "  <gating:RectangleGate gating:id=\"x\">\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\" gating:max=\"7\">\n"
       "      <data-type:fcs-dimension data-type:name=\"FSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\" gating:min=\"8\">\n"
       "      <data-type:fcs-dimension data-type:name=\"SSC-A\"/>\n"
       "    </gating:dimension>\n"
       "  </gating:RectangleGate>\n"},
      {"quadrant 7 as 3", GateSpec::Quadrant{0, 1, 7, 8, 7}, std::nullopt,
       "  <gating:RectangleGate gating:id=\"x\">\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\" gating:min=\"7\">\n"
       "      <data-type:fcs-dimension data-type:name=\"FSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\" gating:max=\"8\">\n"
       "      <data-type:fcs-dimension data-type:name=\"SSC-A\"/>\n"
       "    </gating:dimension>\n"
       "  </gating:RectangleGate>\n"},
      {"polygon, no geometry check", GateSpec::Polygon{0, 1, {{1, 2}, {3.5, -4}}}, std::nullopt,
       "  <gating:PolygonGate gating:id=\"x\">\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\">\n"
       "      <data-type:fcs-dimension data-type:name=\"FSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\">\n"
       "      <data-type:fcs-dimension data-type:name=\"SSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:vertex>\n"
       "      <gating:coordinate data-type:value=\"1\"/>\n"
       "      <gating:coordinate data-type:value=\"2\"/>\n"
       "    </gating:vertex>\n"
       "    <gating:vertex>\n"
       "      <gating:coordinate data-type:value=\"3.5\"/>\n"
       "      <gating:coordinate data-type:value=\"-4\"/>\n"
       "    </gating:vertex>\n"
       "  </gating:PolygonGate>\n"},
      {"ellipse turned a right angle", GateSpec::Ellipse{0, 1, 5, 6, 2, 1, M_PI / 2}, std::nullopt,
       "  <gating:EllipsoidGate gating:id=\"x\">\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\">\n"
       "      <data-type:fcs-dimension data-type:name=\"FSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:dimension gating:compensation-ref=\"FCS\">\n"
       "      <data-type:fcs-dimension data-type:name=\"SSC-A\"/>\n"
       "    </gating:dimension>\n"
       "    <gating:mean>\n"
       "      <gating:coordinate data-type:value=\"5\"/>\n"
       "      <gating:coordinate data-type:value=\"6\"/>\n"
       "    </gating:mean>\n"
       "    <gating:covarianceMatrix>\n"
       "      <gating:row><gating:entry data-type:value=\"1\"/><gating:entry data-type:value=\"" +
           pi2 +
           "\"/></gating:row>\n"
           "      <gating:row><gating:entry data-type:value=\"" +
           pi2 +
           "\"/><gating:entry data-type:value=\"4\"/></gating:row>\n"
           "    </gating:covarianceMatrix>\n"
           "    <gating:distanceSquare data-type:value=\"1\"/>\n"
           "  </gating:EllipsoidGate>\n"},
  };
  for (const auto& c : cases) {
    // A new body and counter for each case keep text from earlier gates out of the comparison.
    std::string body;
    std::uint64_t counter = 0;
    auto r = write_gating_ml_gate(body, "x", std::nullopt, c.parent, c.gate, kChannels, "FCS", counter);
    EXPECT_TRUE(r.written) << c.label;
    EXPECT_EQ(body, c.expected) << c.label;
  }
}

// Gating-ML booleans refer to other gates by id, so each operand is written as a gate of its own,
// named after the boolean gate plus _op and a number.
TEST(GatingMlWriter, BooleansAndOmissions) {
  const GateSpec x = GateSpec::Range{0, 1, 2};
  const GateSpec label = GateSpec::Label{"set", 3};
  std::string body;
  std::uint64_t counter = 0;
  auto a = write_gating_ml_gate(body, "a", std::string("A & B"), std::string("p"),
                                GateSpec::Boolean{BooleanOperation::Or, {x, x}}, kChannels, "uncompensated", counter);
  auto b = write_gating_ml_gate(body, "b", std::string("B"), std::nullopt,
                                GateSpec::Boolean{BooleanOperation::And, {x}}, kChannels, "uncompensated", counter);
  EXPECT_TRUE(a.written && b.written);
  // The counter runs on across calls: gate a uses 1 and 2 and gate b continues with 3, so its
  // operand is b_op3 and not b_op1. Passing the same gate twice still makes two operands.
  EXPECT_EQ(counter, 3u);
  // Operands take the parent of their boolean gate. The closing bracket right after b_op3 shows
  // that no parent_id follows when that gate has none.
  for (const char* id : {"gating:id=\"a_op1\" gating:parent_id=\"p\"", "gating:id=\"a_op2\" gating:parent_id=\"p\"",
                         "gating:id=\"b_op3\">", "<name>A &amp; B</name>"})
    EXPECT_NE(body.find(id), std::string::npos) << id;
  EXPECT_NE(body.find("    <gating:or>\n      <gating:gateReference gating:ref=\"a_op1\"/>\n"
                      "      <gating:gateReference gating:ref=\"a_op2\"/>\n    </gating:or>\n"),
            std::string::npos);

  // "not" counts its first operand only, and that is all that is written.
  std::string nb;
  // Starting again from 0 makes the operand ids below predictable.
  counter = 0;
  auto n = write_gating_ml_gate(nb, "n", std::string("N"), std::nullopt,
                                GateSpec::Boolean{BooleanOperation::Not, {x, label}}, kChannels, "FCS", counter);
  EXPECT_TRUE(n.written);
  // The second operand is a label gate, which can't be written on its own. The gate still counts
  // as written because that operand is not needed.
  EXPECT_EQ(nb.find("n_op2"), std::string::npos);
  EXPECT_NE(nb.find("    <gating:not>\n      <gating:gateReference gating:ref=\"n_op1\"/>\n    </gating:not>\n"),
            std::string::npos);

  // Omitted kinds append nothing, not even operands already written.
  std::string ob;
  counter = 0;
  auto l = write_gating_ml_gate(ob, "l", std::string("L"), std::nullopt, label, kChannels, "FCS", counter);
  auto e = write_gating_ml_gate(ob, "e", std::string("E"), std::nullopt, GateSpec::Boolean{BooleanOperation::And, {}},
                                kChannels, "FCS", counter);
  // The range comes first and can be written, so its text has to be taken back once the label
  // operand turns out to have no equivalent. The reason reported for the whole gate is that of the
  // operand.
  auto m = write_gating_ml_gate(ob, "m", std::string("M"), std::nullopt,
                                GateSpec::Boolean{BooleanOperation::And, {x, label}}, kChannels, "FCS", counter);
  EXPECT_FALSE(l.written || e.written || m.written);
  EXPECT_EQ(l.omitted_reason,
            "a population defined by per-cell labels has no equivalent in Gating-ML, which describes gates as "
            "geometry over channels");
  EXPECT_EQ(e.omitted_reason, "a boolean gate with no operands");
  EXPECT_EQ(m.omitted_reason, l.omitted_reason);
  // One body went through all three calls, so a leftover from any of them would show here.
  EXPECT_EQ(ob, "");

  // An index beyond the channels fails after the dimension's opening line.
  std::string fb;
  try {
    // With three channels the valid indices are 0 to 2. A bad index is an error and throws, unlike
    // an omitted kind, which returns with written false and a reason.
    write_gating_ml_gate(fb, "f", std::string("F"), std::nullopt, GateSpec::Range{3, 0, 1}, kChannels, "FCS", counter);
    FAIL() << "no failure";
  } catch (const CoreError& err) {
    EXPECT_EQ(err.display(), "Invalid parameter index: 3");
  }
}

// The coefficients are given row by row, and each spectrum element holds one row: {1, 0.25} for
// the first channel, then {0, 1} for the second. The same names are listed as fluorochromes and as
// detectors, in the order the coefficients follow.
TEST(GatingMlWriter, SpectrumMatrixLayout) {
  std::string body;
  write_spectrum_matrix(body, {"FITC-A", "PE-A"}, {1, 0.25, 0, 1});
  EXPECT_EQ(body,
            "  <transforms:spectrumMatrix transforms:id=\"Quarivent\">\n"
            "    <transforms:fluorochromes>\n"
            "      <data-type:fcs-dimension data-type:name=\"FITC-A\"/>\n"
            "      <data-type:fcs-dimension data-type:name=\"PE-A\"/>\n"
            "    </transforms:fluorochromes>\n"
            "    <transforms:detectors>\n"
            "      <data-type:fcs-dimension data-type:name=\"FITC-A\"/>\n"
            "      <data-type:fcs-dimension data-type:name=\"PE-A\"/>\n"
            "    </transforms:detectors>\n"
            "    <transforms:spectrum>\n"
            "      <transforms:coefficient transforms:value=\"1\"/>\n"
            "      <transforms:coefficient transforms:value=\"0.25\"/>\n"
            "    </transforms:spectrum>\n"
            "    <transforms:spectrum>\n"
            "      <transforms:coefficient transforms:value=\"0\"/>\n"
            "      <transforms:coefficient transforms:value=\"1\"/>\n"
            "    </transforms:spectrum>\n"
            "  </transforms:spectrumMatrix>\n");
}

// Checks that writer and reader agree, including what is lost on the way. The compensation
// reference passed with the gates has to equal the id that write_spectrum_matrix gives the matrix,
// or the reader could not connect the two.
TEST(GatingMlWriter, ReadsBackThroughOurReader) {
  std::vector<ReaderParameter> params = {{"FSC-A", {}}, {"SSC-A", {}}, {"FITC-A", {}}};
  std::string body;
  write_spectrum_matrix(body, {"FITC-A", "SSC-A"}, {1, 0.25, 0, 1});
  std::uint64_t counter = 0;
  struct G {
    std::string id, name;
    std::optional<std::string> parent;
    GateSpec gate;
  };
  // The control character can't be carried by XML and is dropped, while the tab, newline and
  // quotes must survive in an attribute.
  const std::string odd_id = std::string("id\x01 with\ttab\nand \"quotes\"");
  const std::vector<G> gates = {
      {"r", "  Rect <1>  ", std::nullopt, GateSpec::Rectangle{0, 1, 1.5, 2.5, -3, 4}},
      {odd_id, std::string("na\x02me\r\n"), std::string("r"), GateSpec::Range{2, 0.1, INFINITY}},
      {"p", "", std::string("r"), GateSpec::Polygon{0, 2, {{0, 0}, {1, 0}, {0.5, 1}}}},
      {"e", "Ell", std::nullopt, GateSpec::Ellipse{0, 1, 3, 4, 1, 2, 0.3}},
      {"q", "Q", std::nullopt, GateSpec::Quadrant{0, 1, 5, 6, 2}},
  };
  // Stops at the first gate that is not written, since the checks below find gates by position.
  for (const auto& g : gates)
    ASSERT_TRUE(
        write_gating_ml_gate(body, g.id, g.name, g.parent, g.gate, {"FSC-A", "SSC-A", "FITC-A"}, "Quarivent", counter)
            .written);
  // The last argument has the same channels and coefficients as the matrix in the body, which is
  // why no switch is reported below.
  auto r = read_gating_ml(gating_ml_document(body), params, std::nullopt,
                          MatrixValues{{"FITC-A", "SSC-A"}, {1, 0.25, 0, 1}});
  ASSERT_EQ(r.gates.size(), 5u) << (r.skipped.empty() ? "" : skip_reason_code(r.skipped[0].reason.kind));
  EXPECT_FALSE(r.switch_to);  // the page's matrix is the document's
  // The reader trims the spaces around a name, while the escaped angle brackets come back as
  // characters.
  EXPECT_EQ(r.gates[0].name, "Rect <1>");
  EXPECT_EQ(r.gates[0].gate, gates[0].gate);  // inclusive maxima come back exactly
  EXPECT_EQ(r.gates[1].id, "id with\ttab\nand \"quotes\"");
  EXPECT_EQ(r.gates[1].name, "name");
  EXPECT_EQ(r.gates[1].parent_id, std::optional<std::string>("r"));
  // The infinite maximum was left out of the document, and the reader fills an absent upper bound
  // with DBL_MAX, so the gate that returns is not equal to the one written.
  EXPECT_EQ(r.gates[1].gate, GateSpec(GateSpec::Range{2, 0.1, DBL_MAX}));
  // This gate was written with an empty name, and the reader falls back to its id.
  EXPECT_EQ(r.gates[2].name, "p");
  EXPECT_EQ(r.gates[2].gate, gates[2].gate);
  // A covariance matrix doesn't record which radius came first. The gate went in with radii 1 and
  // 2 at 0.3 and returns as 2 and 1 at 0.3 plus a right angle, with rounding from the calculation,
  // hence the tolerance.
  const auto& e = r.gates[3].gate.as<GateSpec::Ellipse>();
  // Larger axis first: the same ellipse with the rotation turned a right angle.
  EXPECT_NEAR(e.radius_x, 2, 1e-12);
  EXPECT_NEAR(e.radius_y, 1, 1e-12);
  EXPECT_NEAR(e.rotation, 0.3 + M_PI / 2, 1e-12);
  // The quadrant's lower-left is x < 5 and y < 6: as inclusive maxima, the doubles just below.
  EXPECT_EQ(r.gates[4].gate, GateSpec(GateSpec::Rectangle{0, 1, -DBL_MAX, std::nextafter(5.0, 0.0), -DBL_MAX,
                                                          std::nextafter(6.0, 0.0)}));
}

// Written in scale units (divided by the gains) and read back (multiplied):
// the same gates in file values, to the last few bits.
TEST(GatingMlWriter, GainsRoundTripThroughScaleUnits) {
  // These gains follow the order of kChannels and must match the third member of each
  // ReaderParameter below. If the two lists differed, the gates would return scaled.
  const std::vector<double> gains = {2.5, 1.0, 7.0};
  std::vector<ReaderParameter> params = {{"FSC-A", {}, 2.5}, {"SSC-A", {}, 1.0}, {"FITC-A", {}, 7.0}};
  // Except for the range, the gates span channels 0 and 2, whose gains of 2.5 and 7 differ. For
  // the turned ellipse, dividing the axes by different amounts changes radii and angle together,
  // so it tests more than a plain division of each number.
  const std::vector<GateSpec> gates = {
      GateSpec::Rectangle{0, 2, 1.5, 2.5, -3, 4e5},
      GateSpec::Range{2, 0.1, INFINITY},
      GateSpec::Polygon{0, 2, {{0, 0}, {1.1, 0}, {0.5, 1.3}}},
      GateSpec::Ellipse{0, 2, 3, 4, 2, 1, 0.3},
  };
  std::string body;
  std::uint64_t counter = 0;
  for (std::size_t i = 0; i < gates.size(); ++i)
    ASSERT_TRUE(write_gating_ml_gate(body, "g" + std::to_string(i), "n", std::nullopt, gates[i], kChannels,
                                     "uncompensated", counter, gains)
                    .written);
  // The document holds scale units: 1.5 / 2.5 on FSC-A.
  EXPECT_NE(body.find("gating:min=\"0.6\""), std::string::npos) << body;
  auto r = read_gating_ml(gating_ml_document(body), params, std::nullopt, std::nullopt);
  ASSERT_EQ(r.gates.size(), gates.size());
  // The tolerance is relative but never drops below 1e-12, so it also works for the polygon's
  // zeros. For 4e5 it allows a difference of 4e-7.
  auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
  };
  const auto& rc = r.gates[0].gate.as<GateSpec::Rectangle>();
  EXPECT_TRUE(near(rc.x_min, 1.5) && near(rc.x_max, 2.5) && near(rc.y_min, -3) && near(rc.y_max, 4e5));
  const auto& rg = r.gates[1].gate.as<GateSpec::Range>();
  EXPECT_TRUE(near(rg.min, 0.1));
  EXPECT_EQ(rg.max, DBL_MAX);
  const auto& p = r.gates[2].gate.as<GateSpec::Polygon>();
  const auto& p0 = gates[2].as<GateSpec::Polygon>();
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(near(p.vertices[i].first, p0.vertices[i].first) && near(p.vertices[i].second, p0.vertices[i].second));
  const auto& e = r.gates[3].gate.as<GateSpec::Ellipse>();
  // The larger radius is already first here, so the angle comes back as 0.3 without an added right
  // angle.
  EXPECT_TRUE(near(e.center_x, 3) && near(e.center_y, 4) && near(e.radius_x, 2) && near(e.radius_y, 1) &&
              near(e.rotation, 0.3));
}

}  // namespace
}  // namespace qv::gatingml
