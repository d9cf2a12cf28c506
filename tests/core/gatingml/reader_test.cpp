/*
 * Builds small Gating-ML documents as strings, runs them through read_gating_ml and compares the
 * gates, skip reasons and compensation switch that come back. The string builders nest: dim makes
 * one dimension, rect, ellipse and polygon wrap dimensions into a gate, and doc puts gates and
 * matrices under a root that declares the prefixes they use. Two outcomes are kept apart: a
 * document that cannot be read as a whole throws a CoreError, which failure turns into text, while
 * a single unusable gate lands in skipped with its reason and the rest is still read. The tests
 * share constants but no changing state, so their order does not matter.
 */
#include "core/gatingml/reader.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/error.hpp"

namespace qv::gatingml {
namespace {

using K = ImportSkipReason::Kind;

// Expected param_index values are positions in this list, so moving an entry changes results:
// FSC-A is 0, FITC-A is 2, fitc-a is 5. Two conflicts are built in: CD4 labels both PE-A and
// APC-A, and FITC-A and fitc-a differ in case alone.
const std::vector<ReaderParameter> kParams = {
    {"FSC-A", std::nullopt}, {"SSC-A", std::nullopt}, {"FITC-A", "CD3"},
    {"PE-A", "CD4"},         {"APC-A", "CD4"},        {"fitc-a", std::nullopt},
};

// The body goes in unescaped and may use the prefixes declared here: gating, data-type and
// transforms. Another prefix has to be declared in the body itself, or the whole document fails
// instead of one gate.
std::string doc(const std::string& body) {
  return R"(<?xml version="1.0"?>
<gating:Gating-ML xmlns:gating="http://www.isac-net.org/std/Gating-ML/v2.0/gating"
 xmlns:data-type="http://www.isac-net.org/std/Gating-ML/v2.0/datatypes"
 xmlns:transforms="http://www.isac-net.org/std/Gating-ML/v2.0/transformations">)" +
         body + "</gating:Gating-ML>";
}

// attrs lands on the gating:dimension element, not on the fcs-dimension inside it, so bounds,
// compensation-ref and transformation-ref all go there. Without attrs the dimension is open on
// both sides and names no compensation.
std::string dim(const std::string& channel, const std::string& attrs = "") {
  return "<gating:dimension " + attrs + "><data-type:fcs-dimension data-type:name=\"" + channel +
         "\"/></gating:dimension>";
}

// dims is any number of dim results joined together, and the count is not checked, so gates with
// too many or no dimensions can be built. extra adds attributes to the gate itself, such as
// gating:parent_id.
std::string rect(const std::string& id, const std::string& dims, const std::string& extra = "") {
  return "<gating:RectangleGate gating:id=\"" + id + "\" " + extra + ">" + dims + "</gating:RectangleGate>";
}

// cov is finished XML, normally the result of the function cov below, and tail is placed after it
// for a distanceSquare element. mean is split at the first semicolon, so "nan;1" gives the
// coordinates nan and 1. Keep the semicolon: without it semi + 1 wraps to 0 and both coordinates
// receive the whole text.
std::string ellipse(const std::string& cov, const std::string& tail = "", const std::string& mean = "10;20") {
  auto semi = mean.find(';');
  return "<gating:EllipsoidGate gating:id=\"E\">" + dim("FSC-A") + dim("SSC-A") +
         "<gating:mean><gating:coordinate data-type:value=\"" + mean.substr(0, semi) +
         "\"/><gating:coordinate data-type:value=\"" + mean.substr(semi + 1) + "\"/></gating:mean>" + cov + tail +
         "</gating:EllipsoidGate>";
}

// Each argument is one matrix row as comma-separated text. Entries stay text so that a test can
// write x or inf, or give the two rows different lengths.
std::string cov(const std::string& r1, const std::string& r2) {
  auto row = [](const std::string& r) {
    std::string out = "<gating:row>";
    std::size_t pos = 0;
    // For "4,0" pos runs 0, 2, 4 and stops, as 4 is past the size of 3. The test is <= and not <,
    // so text that ends in a comma still yields a last entry with no characters in it.
    while (pos <= r.size()) {
      auto c = r.find(',', pos);
      if (c == std::string::npos) c = r.size();
      out += "<gating:entry data-type:value=\"" + r.substr(pos, c - pos) + "\"/>";
      pos = c + 1;
    }
    return out + "</gating:row>";
  };
  return "<gating:covarianceMatrix>" + row(r1) + row(r2) + "</gating:covarianceMatrix>";
}

// One string per vertex, split at commas by the same loop as in cov. The number of coordinates is
// left to the caller, so "2,2,2" makes a vertex with three of them for a gate with two dimensions.
std::string polygon(const std::vector<std::string>& vertices) {
  std::string out = "<gating:PolygonGate gating:id=\"P\">" + dim("FSC-A") + dim("SSC-A");
  for (const auto& v : vertices) {
    out += "<gating:vertex>";
    std::size_t pos = 0;
    while (pos <= v.size()) {
      auto c = v.find(',', pos);
      if (c == std::string::npos) c = v.size();
      out += "<gating:coordinate data-type:value=\"" + v.substr(pos, c - pos) + "\"/>";
      pos = c + 1;
    }
    out += "</gating:vertex>";
  }
  return out + "</gating:PolygonGate>";
}

// file is the acquisition's own matrix, the one that the reference FCS stands for. current is the
// matrix the page applies now, and nullopt means the page is uncompensated. The order of the two
// matters, as they have the same type and a swap would still compile.
GatingMlImport read(const std::string& text, const std::optional<MatrixValues>& file = std::nullopt,
                    const std::optional<MatrixValues>& current = std::nullopt) {
  return read_gating_ml(text, kParams, file, current);
}

// The error kind is checked here, so callers compare the text alone. If nothing is thrown, the
// returned placeholder matches no expected message and the caller's check fails. An exception of
// another type passes through and fails the test.
std::string failure(const std::string& text) {
  try {
    read(text);
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::InvalidGate);
    return e.display();
  }
  return "(no failure)";
}

TEST(GatingMlReader, DocumentLevelFailures) {
  struct Case {
    std::string text, message_start;
  };
  // The document type case is refused even though such a declaration is legal XML, and it shares
  // the message start of real syntax errors. In the p case the prefix is declared on the element
  // a, so it is out of scope again for its sibling p:b. Gating-ML2 shows that the root name must
  // match in full and not just at its start.
  const std::vector<Case> cases = {
      {"<Gating-ML><RectangleGate></Gating-ML>", "Invalid gate: this is not well-formed XML: "},
      {"", "Invalid gate: this is not well-formed XML: "},
      {"<?xml version=\"1.0\"?><!DOCTYPE Gating-ML [<!ENTITY a \"b\">]><Gating-ML/>",
       "Invalid gate: this is not well-formed XML: a document type declaration is not accepted"},
      {"<gating:Gating-ML><x/></gating:Gating-ML>",
       "Invalid gate: this is not well-formed XML: namespace prefix \"gating\" is used but not declared"},
      {"<Gating-ML><a xmlns:p=\"u\"/><p:b/></Gating-ML>",
       "Invalid gate: this is not well-formed XML: namespace prefix \"p\" is used but not declared"},
      {"<Gating-ML><a q:attr=\"1\"/></Gating-ML>",
       "Invalid gate: this is not well-formed XML: namespace prefix \"q\" is used but not declared"},
      {"<g:Gating-ML2 xmlns:g=\"u\"/>",
       "Invalid gate: expected a Gating-ML document; the root element is <Gating-ML2>"},
  };
  for (const auto& c : cases) {
    std::string msg = failure(c.text);
    // rfind with start position 0 can match at the very beginning and nowhere else, so a result of
    // 0 means the message starts with the expected text. Whatever detail follows it is left open.
    EXPECT_EQ(msg.rfind(c.message_start, 0), 0u) << c.text << "\n -> " << msg;
  }
  // The fault carries its position.
  EXPECT_NE(failure("<Gating-ML>\n  <a>\n</Gating-ML>").find("line "), std::string::npos);
  // The root is matched by its local name without regard to case, and these unrelated namespaces
  // do not stop it. A root without gates is a successful import with nothing in it, not an error.
  for (const char* ok : {"<GATING-ML/>", "<gating-ml xmlns=\"urn:other\"/>", "<x:Gating-ML xmlns:x=\"urn:y\"/>"}) {
    auto r = read(ok);
    EXPECT_TRUE(r.gates.empty() && r.skipped.empty() && r.marker_bindings.empty() && !r.switch_to) << ok;
  }
}

TEST(GatingMlReader, DeepNestingDoesNotExhaustTheStack) {
  std::string deep;
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) deep += "<a>";
  for (int i = 0; i < depth; ++i) deep += "</a>";
  // The dimension comes after the 200000 nested elements, so the gate imports only if the reader
  // gets through the whole nest and carries on behind it. A walk that used one call frame per
  // level could run out of stack here.
  auto r = read(doc("<gating:RectangleGate gating:id=\"R\">" + deep + dim("FSC-A", "gating:min=\"1\"") +
                    "</gating:RectangleGate>"));
  ASSERT_EQ(r.gates.size(), 1u);
  EXPECT_EQ(r.gates[0].name, "R");
}

TEST(GatingMlReader, RectanglesAndRanges) {
  // One dimension becomes a Range and two become a Rectangle. R3 with three and R4 with none are
  // skipped, and the reason carries the count that was found.
  auto r = read(
      doc(rect("R1", dim("FSC-A", "gating:max=\"5\"")) +
          rect("R2", dim("FSC-A", "gating:min=\" 1e2 \" gating:max=\"+200\"") + dim("SSC-A", "gating:min=\"-3\"")) +
          rect("R3", dim("FSC-A") + dim("SSC-A") + dim("PE-A")) + rect("R4", "")));
  ASSERT_EQ(r.gates.size(), 2u);
  // A document's maximum is exclusive: the largest double below it is our inclusive one.
  EXPECT_EQ(r.gates[0].gate, GateSpec(GateSpec::Range{0, -DBL_MAX, std::nextafter(5.0, 0.0)}));
  // The minimum is kept as written, so " 1e2 " gives 100, and the plus sign and the outer spaces
  // are accepted. A side without a bound becomes -DBL_MAX or DBL_MAX, not an infinity. Stepping
  // towards 0.0 gives the next lower double because these maxima are positive; a negative one
  // would need a step towards -INFINITY.
  EXPECT_EQ(r.gates[1].gate, GateSpec(GateSpec::Rectangle{0, 1, 100, std::nextafter(200.0, 0.0), -3, DBL_MAX}));
  ASSERT_EQ(r.skipped.size(), 2u);
  EXPECT_EQ(r.skipped[0].reason.kind, K::DimensionCount);
  EXPECT_EQ(r.skipped[0].reason.dimensions, 3u);
  EXPECT_EQ(r.skipped[1].reason.dimensions, 0u);
}

// Not all of these are bad numbers. The covariance (1, 5), (5, 1) is readable and symmetric, but
// its determinant is 1 - 25 = -24, so it describes no ellipse. Two vertices are too few for a
// polygon, and a vertex with three coordinates does not fit two dimensions.
TEST(GatingMlReader, UnreadableOrNonFiniteGeometryIsMalformed) {
  // Each of these would otherwise open a bound silently or import a gate that counts nothing.
  const std::vector<std::string> gates = {
      rect("a", dim("FSC-A", "gating:min=\"abc\"")),
      rect("b", dim("FSC-A", "gating:max=\"\"")),
      rect("c", dim("FSC-A", "gating:min=\"nan\"")),
      rect("d", dim("FSC-A", "gating:min=\"1\"") + dim("SSC-A", "gating:max=\"-Infinity\"")),
      polygon({"1,1", "2,x", "3,1"}),
      polygon({"1,1", "2,NaN", "3,1"}),
      polygon({"1,1", "2,2"}),
      polygon({"1,1", "2,2,2", "3,1"}),
      ellipse(cov("1,5", "5,1")),
      ellipse(cov("1,0", "0,1"), "<gating:distanceSquare data-type:value=\"-1\"/>"),
      ellipse(cov("1,0", "0,1"), "<gating:distanceSquare data-type:value=\"nan\"/>"),
      ellipse(cov("1,0", "0,1"), "<gating:distanceSquare data-type:value=\"inf\"/>"),
      ellipse(cov("1,0", "0,inf")),
      ellipse(cov("1,0", "0,1"), "", "nan;1"),
      ellipse(cov("1,0", "0"), ""),
      ellipse(""),
  };
  // Each document holds one gate, so one entry in skipped accounts for it, and printing the gate's
  // XML shows which case failed.
  for (const auto& g : gates) {
    auto r = read(doc(g));
    ASSERT_EQ(r.skipped.size(), 1u) << g;
    EXPECT_EQ(r.skipped[0].reason.kind, K::MalformedGeometry) << g;
  }
}

TEST(GatingMlReader, EllipsesFromCovariance) {
  struct Case {
    std::string cov, tail;
    double rx, ry, rot;
  };
  // Each radius is the square root of an eigenvalue times the squared distance, which is 1 by
  // default. The larger radius comes first, and rotation is the angle of its axis. (2, 1), (1, 2)
  // has eigenvalues 3 and 1 along the diagonals, hence sqrt(3), 1 and a quarter of pi. (1, 0), (0,
  // 4) is longest along y, hence 2, 1 and half of pi. Distance 4 turns eigenvalues 4 and 1 into
  // sqrt(16) = 4 and sqrt(4) = 2. Distance 0 is accepted and gives zero radii, while a negative
  // one is malformed.
  const std::vector<Case> cases = {
      {cov("4,0", "0,1"), "", 2, 1, 0},
      {cov("1,0", "0,4"), "", 2, 1, 1.5707963267948966},
      {cov("2,1", "1,2"), "", std::sqrt(3.0), 1, 0.7853981633974483},
      // an entry without a number is passed over
      {cov("4,x,0", "0,1"), "", 2, 1, 0},
      // the child's distance wins over the attribute; the attribute over the default
      {cov("4,0", "0,1"), "<gating:distanceSquare data-type:value=\"4\"/>", 4, 2, 0},
      {cov("4,0", "0,1"), "<gating:distanceSquare data-type:value=\"0\"/>", 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto r = read(doc(ellipse(c.cov, c.tail)));
    ASSERT_EQ(r.gates.size(), 1u) << c.cov;
    const auto& e = r.gates[0].gate.as<GateSpec::Ellipse>();
    EXPECT_EQ(e.center_x, 10);
    EXPECT_EQ(e.center_y, 20);
    EXPECT_DOUBLE_EQ(e.radius_x, c.rx) << c.cov;
    EXPECT_DOUBLE_EQ(e.radius_y, c.ry) << c.cov;
    EXPECT_DOUBLE_EQ(e.rotation, c.rot) << c.cov;
  }
  // The gate is written out because ellipse has no parameter for attributes of the gate element.
  // With eigenvalue 4 and the attribute's 9 the radius is sqrt(36) = 6; if the attribute were
  // ignored, the default distance would give 2.
  std::string attr = "<gating:EllipsoidGate gating:id=\"E\" gating:distanceSquare=\"9\">" + dim("FSC-A") +
                     dim("SSC-A") +
                     "<gating:mean><gating:coordinate data-type:value=\"0\"/><gating:coordinate "
                     "data-type:value=\"0\"/></gating:mean>" +
                     cov("4,0", "0,1") + "</gating:EllipsoidGate>";
  EXPECT_DOUBLE_EQ(read(doc(attr)).gates.at(0).gate.as<GateSpec::Ellipse>().radius_x, 6);
}

TEST(GatingMlReader, IdentifiersNamesAndWhatIsRead) {
  // Generated ids count every gate in document order, skipped ones included: the quadrant gate is
  // first, the boolean gate without an id becomes gate2 and the first rectangle gate3. Numbering
  // the imported gates alone would give other ids.
  auto r = read(
      doc("<gating:QuadrantGate gating:id=\"Q\"/>"
          "<gating:BooleanGate><gating:and><gating:gateReference gating:ref=\"Q\"/></gating:and></gating:BooleanGate>"
          "<gating:RectangleGate>" +
          dim("FSC-A") +
          "</gating:RectangleGate>"
          "<gating:RectangleGate gating:id=\"\" gating:parent_id=\"gate3\"><data-type:custom_info><x><name>  Lymphs \n"
          "</name></x><name>second</name></data-type:custom_info>" +
          dim("FSC-A") +
          "</gating:RectangleGate>"
          "<gating:RectangleGate gating:id=\"W\"><name> </name><name>later</name>" +
          dim("FSC-A") +
          "</gating:RectangleGate>"
          "<data-type:custom_info>" +
          rect("nested", dim("FSC-A")) + "</data-type:custom_info>"));
  // Two skipped and three imported leave out the gate called nested. A gate inside custom_info is
  // ignored without a report, unlike one inside another unknown element, which is listed as
  // nested.
  ASSERT_EQ(r.skipped.size(), 2u);
  EXPECT_EQ(r.skipped[0].reason.kind, K::Quadrant);
  EXPECT_EQ(r.skipped[1].id, "gate2");
  EXPECT_EQ(r.skipped[1].reason.kind, K::Boolean);
  ASSERT_EQ(r.gates.size(), 3u);
  EXPECT_EQ(r.gates[0].id, "gate3");
  EXPECT_EQ(r.gates[1].id, "");
  // The name comes from the first name element below the gate, at whatever depth, with the white
  // space around it trimmed. The second one is not looked at.
  EXPECT_EQ(r.gates[1].name, "Lymphs");
  // A generated id can be named as a parent: gate3 was never written in the document, yet this
  // gate resolves against it and imports.
  EXPECT_EQ(r.gates[1].parent_id, std::optional<std::string>("gate3"));
  // The first name holds nothing but a space, so the id W is used. The name element after it is
  // not tried.
  EXPECT_EQ(r.gates[2].name, "W");
}

TEST(GatingMlReader, ChannelsAndMarkers) {
  // reason and ambiguous are compared only when index is empty, so their values mean nothing in
  // cases that import. marker says the text matched a marker label instead of a channel name, in
  // which case a binding is reported as well.
  struct Case {
    std::string channel;
    std::optional<std::size_t> index;
    K reason;
    std::vector<std::string> ambiguous;
    bool marker;
  };
  // Once trimmed, " fitc-a\t" spells the channel at index 5 exactly and still binds to 2, so exact
  // spelling earns no preference over a lower index. CD4 lists its candidates in the order of
  // kParams.
  const std::vector<Case> cases = {
      {" fitc-a\t", 2, {}, {}, false},  // trimmed, case-blind; the lower index of two look-alikes wins
      {"Fitc-A", 2, {}, {}, false},
      {"cd3", 2, {}, {}, true},
      {"CD4", std::nullopt, K::AmbiguousMarker, {"PE-A", "APC-A"}, false},
      {"CD8", std::nullopt, K::UnknownChannel, {}, false},
  };
  for (const auto& c : cases) {
    auto r = read(doc(rect("G", dim(c.channel, "gating:min=\"0\""))));
    if (c.index) {
      ASSERT_EQ(r.gates.size(), 1u) << c.channel;
      EXPECT_EQ(r.gates[0].gate.as<GateSpec::Range>().param_index, *c.index);
      ASSERT_EQ(r.marker_bindings.size(), c.marker ? 1u : 0u);
      if (c.marker) {
        EXPECT_EQ(r.marker_bindings[0].gate, "G");
        // The binding quotes the marker as the document wrote it, cd3, while the channel has the
        // file's spelling. The label in kParams is CD3, so markers match without regard to case
        // too.
        EXPECT_EQ(r.marker_bindings[0].marker, c.channel);
        EXPECT_EQ(r.marker_bindings[0].channel, "FITC-A");
      }
    } else {
      ASSERT_EQ(r.skipped.size(), 1u) << c.channel;
      EXPECT_EQ(r.skipped[0].reason.kind, c.reason);
      EXPECT_EQ(r.skipped[0].reason.channel, c.channel);
      EXPECT_EQ(r.skipped[0].reason.channels, c.ambiguous);
    }
  }
  // Two channels of exactly one name (a file that breaks the standard): the
  // gate cannot say which one it was drawn on, so it is skipped rather than
  // bound to the first; look-alikes still bind as above.
  std::vector<ReaderParameter> twice = kParams;
  // The new entry sits at index 6 and repeats the name at index 0. The earlier entries keep their
  // indexes.
  twice.push_back({"FSC-A", std::nullopt});
  for (const std::string name : {"FSC-A", " fsc-a  "}) {
    auto r = read_gating_ml(doc(rect("G", dim(name, "gating:min=\"0\""))), twice, std::nullopt, std::nullopt);
    EXPECT_TRUE(r.gates.empty()) << name;
    ASSERT_EQ(r.skipped.size(), 1u) << name;
    EXPECT_EQ(r.skipped[0].reason.kind, K::AmbiguousChannel) << name;
    // The reason repeats the name exactly as the document gave it, spaces and case included,
    // although matching ignores both.
    EXPECT_EQ(r.skipped[0].reason.channel, name);
    EXPECT_EQ(to_json(r.skipped[0].reason), (Json{{"code", "ambiguousChannel"}, {"channel", name}}));
  }
  // The repeated FSC-A makes that one name ambiguous and not the whole list: FITC-A still binds to
  // index 2 here.
  auto look_alike =
      read_gating_ml(doc(rect("G", dim("FITC-A", "gating:min=\"0\""))), twice, std::nullopt, std::nullopt);
  ASSERT_EQ(look_alike.gates.size(), 1u);
  EXPECT_EQ(look_alike.gates[0].gate.as<GateSpec::Range>().param_index, 2u);
  // derived and transformed dimensions
  auto r = read(doc(rect("a", "<gating:dimension><data-type:new-dimension/></gating:dimension>") +
                    rect("b", "<gating:dimension><data-type:fcs-dimension/></gating:dimension>") +
                    rect("c", dim("FSC-A", "gating:transformation-ref=\"T\" gating:compensation-ref=\"Nope\""))));
  // Gate c has both a transformation and a reference to a matrix that is not defined. Transformed
  // is the reason reported, so it takes precedence over the unknown matrix.
  ASSERT_EQ(r.skipped.size(), 3u);
  EXPECT_EQ(r.skipped[0].reason.kind, K::NotAChannel);
  EXPECT_EQ(r.skipped[1].reason.kind, K::NotAChannel);
  EXPECT_EQ(r.skipped[2].reason.kind, K::Transformed);
}

// Each row becomes one spectrum, with one coefficient per detector. Sizes are not compared, which
// allows matrices that are not square. id_attr is the complete attribute and not just its value,
// so that a matrix can be written without any id.
std::string spectrum(const std::string& id_attr, const std::vector<std::string>& fluoro,
                     const std::vector<std::string>& detectors, const std::vector<std::vector<std::string>>& rows,
                     const std::string& extra = "") {
  std::string out = "<transforms:spectrumMatrix " + id_attr + " " + extra + "><transforms:fluorochromes>";
  for (const auto& f : fluoro) out += "<data-type:fcs-dimension data-type:name=\"" + f + "\"/>";
  out += "</transforms:fluorochromes><transforms:detectors>";
  for (const auto& d : detectors) out += "<data-type:fcs-dimension data-type:name=\"" + d + "\"/>";
  out += "</transforms:detectors>";
  for (const auto& r : rows) {
    out += "<transforms:spectrum>";
    for (const auto& v : r) out += "<transforms:coefficient transforms:value=\"" + v + "\"/>";
    out += "</transforms:spectrum>";
  }
  return out + "</transforms:spectrumMatrix>";
}

// The dyes FITC and PE are named differently from the detectors FITC-A and PE-A. A dimension
// called PE can therefore be resolved only through this matrix, as kParams has no such channel or
// marker.
const std::string kM1 =
    spectrum("transforms:id=\"M1\"", {"FITC", "PE"}, {"FITC-A", "PE-A"}, {{"1", "0.1"}, {"0.2", "1"}});

TEST(GatingMlReader, CompensationReferencesAndMatrices) {
  const MatrixValues file_m{{"FITC-A", "PE-A"}, {1, 0.5, 0, 1}};
  // The determinant is 1 * 1 - 1 * 1 = 0, so this matrix cannot be inverted and compensation with
  // it is impossible.
  const MatrixValues singular{{"FITC-A", "PE-A"}, {1, 1, 1, 1}};
  struct Case {
    std::string label, matrices, dimension;
    std::optional<MatrixValues> file;
    std::optional<K> reason;  // none: imports
    std::string matrix, channel;
    bool compensated = false;  // imports only after a switch
  };
  // A broken matrix matters only for channels it covers: FSC-A imports with a singular reference
  // because compensation would not change its values, while FITC-A is skipped. FCS is matched
  // trimmed and in any case, and without a matrix in the file it means plain values, so no switch
  // is asked for. The 1 by 1 matrix holding 0 is singular, and that is how the repeated M1 shows
  // which definition was used. BV421-A is absent from kParams, so a matrix that needs it cannot be
  // applied, even to a gate drawn on FITC-A.
  const std::vector<Case> cases = {
      {"no reference", "", dim("FITC-A"), file_m, {}, "", "", false},
      {"fcs lower case", "", dim("FITC-A", "gating:compensation-ref=\" fcs \""), file_m, {}, "", "", true},
      {"FCS, file has none", "", dim("FITC-A", "gating:compensation-ref=\"FCS\""), std::nullopt, {}, "", "", false},
      {"FCS, singular, covered", "", dim("FITC-A", "gating:compensation-ref=\"FCS\""), singular, K::AcquisitionUnusable,
       "", "", false},
      {"FCS, singular, not covered", "", dim("FSC-A", "gating:compensation-ref=\"FCS\""), singular, {}, "", "", false},
      {"Uncompensated is a name", "", dim("FITC-A", "gating:compensation-ref=\"Uncompensated\""), std::nullopt,
       K::UnknownMatrix, "Uncompensated", "", false},
      {"empty reference", "", dim("FITC-A", "gating:compensation-ref=\"\""), std::nullopt, K::UnknownMatrix, "", "",
       false},
      {"fluorochrome", kM1, dim("PE", "gating:compensation-ref=\"M1\""), std::nullopt, {}, "", "", true},
      {"not a detector of the matrix",
       kM1 + spectrum("transforms:id=\"Bad\"", {"A"}, {"FITC-A"}, {{"0"}}),
       dim("FSC-A", "gating:compensation-ref=\"Bad\""),
       std::nullopt,
       {},
       "",
       "",
       false},
      {"singular matrix", spectrum("transforms:id=\"Bad\"", {"A"}, {"FITC-A"}, {{"0"}}),
       dim("FITC-A", "gating:compensation-ref=\"Bad\""), std::nullopt, K::MatrixNotApplicable, "Bad", "", false},
      {"not square",
       spectrum("transforms:id=\"U\"", {"A", "B"}, {"FITC-A", "PE-A", "APC-A"}, {{"1", "0", "0"}, {"0", "1", "0"}}),
       dim("PE-A", "gating:compensation-ref=\"U\""), std::nullopt, K::MatrixNotApplicable, "U", "", false},
      {"unreadable coefficient", spectrum("transforms:id=\"U\"", {"A"}, {"FITC-A"}, {{"x"}}),
       dim("FITC-A", "gating:compensation-ref=\"U\""), std::nullopt, K::MatrixNotApplicable, "U", "", false},
      {"detector missing", spectrum("transforms:id=\"D\"", {"A", "B"}, {"FITC-A", "BV421-A"}, {{"1", "0"}, {"0", "1"}}),
       dim("FITC-A", "gating:compensation-ref=\"D\""), std::nullopt, K::MatrixChannelMissing, "D", "BV421-A", false},
      {"fluorochrome without detector",
       spectrum("transforms:id=\"D\"", {"A", "B"}, {"FITC-A", "BV421-A"}, {{"1", "0"}, {"0", "1"}}),
       dim("B", "gating:compensation-ref=\"D\""), std::nullopt, K::MatrixChannelMissing, "D", "BV421-A", false},
      {"first definition wins", spectrum("transforms:id=\"M1\"", {"A"}, {"FITC-A"}, {{"0"}}) + kM1,
       dim("FITC-A", "gating:compensation-ref=\"M1\""), std::nullopt, K::MatrixNotApplicable, "M1", "", false},
      {"matrix without id", spectrum("", {"A"}, {"FITC-A"}, {{"1"}}), dim("FITC-A", "gating:compensation-ref=\"\""),
       std::nullopt, K::UnknownMatrix, "", "", false},
      {"matrix with an empty id is one without", spectrum("transforms:id=\"\"", {"A"}, {"FITC-A"}, {{"1"}}),
       dim("FITC-A", "gating:compensation-ref=\"\""), std::nullopt, K::UnknownMatrix, "", "", false},
      {"inverted, TRUE is not true",
       spectrum("transforms:id=\"I\"", {"A", "B"}, {"FITC-A", "PE-A"}, {{"1", "1"}, {"1", "1"}},
                "transforms:matrix-inverted-already=\"TRUE\""),
       dim("FITC-A", "gating:compensation-ref=\"I\""), std::nullopt, K::MatrixNotApplicable, "I", "", false},
  };
  for (const auto& c : cases) {
    // No current matrix is passed, so the page counts as uncompensated, and a gate that needs
    // compensation must ask for a switch.
    auto r = read(doc(c.matrices + rect("G", c.dimension)), c.file);
    if (!c.reason) {
      ASSERT_EQ(r.gates.size(), 1u) << c.label;
      EXPECT_EQ(r.switch_to.has_value(), c.compensated) << c.label;
    } else {
      ASSERT_EQ(r.skipped.size(), 1u) << c.label;
      EXPECT_EQ(r.skipped[0].reason.kind, *c.reason) << c.label;
      // matrix and channel are compared in every skipped case, so a reason must also leave the
      // fields it does not use empty.
      EXPECT_EQ(r.skipped[0].reason.matrix, c.matrix) << c.label;
      EXPECT_EQ(r.skipped[0].reason.channel, c.channel) << c.label;
    }
  }
}

TEST(GatingMlReader, InvertedMatrixIsStoredAsSpillover) {
  // The document holds the inverse of rows (1, 0.5), (0, 1).
  auto inv = spectrum("transforms:id=\"I\"", {"A", "B"}, {"FITC-A", "PE-A"}, {{"1", "-0.5"}, {"0", "1"}},
                      "transforms:matrix-inverted-already=\" true \"");
  auto r = read(doc(inv + rect("G", dim("FITC-A", "gating:compensation-ref=\"I\""))));
  ASSERT_EQ(r.gates.size(), 1u);
  ASSERT_TRUE(r.switch_matrix);
  EXPECT_EQ(r.switch_matrix->channels, (std::vector<std::string>{"FITC-A", "PE-A"}));
  // Multiplying back confirms the values: the first row (1, -0.5) times the columns (1, 0) and
  // (0.5, 1) gives 1 and 0.5 - 0.5 = 0. These numbers are exact in binary, which is why plain
  // equality is enough. Callers get spillover rows whichever form the document used.
  EXPECT_EQ(r.switch_matrix->values, (std::vector<double>{1, 0.5, 0, 1}));
  EXPECT_EQ(*r.switch_to, CompensationRef::matrix("I"));
}

TEST(GatingMlReader, ChoosingTheCompensation) {
  const MatrixValues file_m{{"FITC-A", "PE-A"}, {1, 0.5, 0, 1}};
  const std::string fcs = "gating:compensation-ref=\"FCS\"";
  const std::string m1 = "gating:compensation-ref=\"M1\"";
  // Both dimensions lie on channels that file_m and M1 cover, and both carry the same reference.
  // Each such gate therefore belongs to one space and counts once in the choice.
  auto two = [](const std::string& id, const std::string& a) { return rect(id, dim("FITC-A", a) + dim("PE-A", a)); };

  // All in FCS, page uncompensated: the acquisition wins, no matrix to send.
  auto r = read(doc(two("a", fcs) + two("b", fcs)), file_m);
  EXPECT_EQ(r.gates.size(), 2u);
  EXPECT_EQ(r.switch_to, CompensationRef::acquisition());
  EXPECT_FALSE(r.switch_matrix);

  // Page applies a matrix equal within the tolerance to M1: no switch.
  r = read(doc(kM1 + two("a", m1)), std::nullopt, MatrixValues{{"fitc-a", "PE-A"}, {1, 0.1 + 1e-14, 0.2, 1}});
  EXPECT_EQ(r.gates.size(), 1u);
  // The page's matrix is compared by content and not by id: it spells fitc-a in lower case and is
  // off by 1e-14 in one value, and still counts as M1.
  EXPECT_FALSE(r.switch_to);

  // Two with M1, two raw on M1's channels, page raw: the tie goes to the page's own space.
  r = read(doc(kM1 + two("a", m1) + two("b", "") + two("c", m1) + two("d", "")));
  ASSERT_EQ(r.gates.size(), 2u);
  EXPECT_EQ(r.gates[0].id, "b");
  EXPECT_FALSE(r.switch_to);
  ASSERT_EQ(r.skipped.size(), 2u);
  // Gates a and c lose the choice and are skipped, not imported into a space they were not drawn
  // in. The reason names both the space they declared and the one that was chosen.
  EXPECT_EQ(r.skipped[0].reason.kind, K::OtherSpace);
  EXPECT_EQ(r.skipped[0].reason.declared, CompensationRef::matrix("M1"));
  EXPECT_EQ(r.skipped[0].reason.chosen, CompensationRef::uncompensated());

  // Three in FCS against two raw: the acquisition wins three to two.
  r = read(doc(two("a", fcs) + two("b", "") + two("c", fcs) + two("d", "") + two("e", fcs)), file_m);
  EXPECT_EQ(r.gates.size(), 3u);
  EXPECT_EQ(r.switch_to, CompensationRef::acquisition());
  ASSERT_EQ(r.skipped.size(), 2u);
  EXPECT_EQ(r.skipped[1].reason.declared, CompensationRef::uncompensated());
  EXPECT_EQ(r.skipped[1].reason.chosen, CompensationRef::acquisition());

  // Mixed inside one gate; with the raw dimension outside the matrix it fits.
  r = read(doc(rect("mixed", dim("FITC-A", fcs) + dim("PE-A")) + rect("fine", dim("FITC-A", fcs) + dim("SSC-A"))),
           file_m);
  // FITC-A and PE-A are both in file_m, so one compensated and one raw dimension cannot be shown
  // together. SSC-A is not in the matrix and has the same values either way, which is why the gate
  // called fine is kept.
  ASSERT_EQ(r.skipped.size(), 1u);
  EXPECT_EQ(r.skipped[0].reason.kind, K::MixedCompensation);
  EXPECT_EQ(r.gates.at(0).id, "fine");

  // A matrix switch sends the matrix with the file's names.
  r = read(doc(kM1 + rect("a", dim("PE", m1))));
  EXPECT_EQ(r.switch_to, CompensationRef::matrix("M1"));
  ASSERT_TRUE(r.switch_matrix);
  // The gate names the dye PE, but the matrix that goes out lists detector channels. Its values
  // are stored row by row, one row per dye.
  EXPECT_EQ(r.switch_matrix->channels, (std::vector<std::string>{"FITC-A", "PE-A"}));
  EXPECT_EQ(r.switch_matrix->values, (std::vector<double>{1, 0.1, 0.2, 1}));

  // Nothing imports: no switch at all.
  r = read(doc(rect("a", dim("nope", fcs))), file_m);
  EXPECT_TRUE(r.gates.empty());
  EXPECT_FALSE(r.switch_to);
  EXPECT_FALSE(r.switch_matrix);
}

TEST(GatingMlReader, ParentResolution) {
  // Giving the channel nope makes a gate that is skipped for a reason of its own, which is needed
  // to test what happens to its children.
  auto g = [](const std::string& id, const std::string& parent, const std::string& channel = "FSC-A") {
    return rect(id, dim(channel), parent.empty() ? "" : "gating:parent_id=\"" + parent + "\"");
  };
  // The id dup occurs twice, first on a good channel and then on an unknown one. under_dup still
  // imports, so a parent reference goes to the first gate with that id. The parent " dup" with a
  // leading space is missing: unlike channel names, ids are not trimmed before they are matched.
  auto r = read(doc(g("self", "self") + g("A", "B") + g("B", "A") + g("bad", "", "nope") + g("child", "bad") +
                    g("grandchild", "child") + g("dup", "") + g("dup", "", "nope") + g("under_dup", "dup") +
                    g("lost", " dup")));
  std::map<std::string, ImportSkipReason> skipped;
  // emplace keeps the first reason for an id and drops later ones, so a repeated id shows up here
  // once at most.
  for (const auto& s : r.skipped) skipped.emplace(s.id, s.reason);
  EXPECT_EQ(skipped.at("self").kind, K::ParentCycle);
  // Only the gate that closes the loop is reported as the cycle. From A the parent is B, and B's
  // parent is A again, so B gets ParentCycle and A is skipped because of B. Starting from B would
  // swap the two.
  EXPECT_EQ(skipped.at("B").kind, K::ParentCycle);
  EXPECT_EQ(skipped.at("A").kind, K::ParentSkipped);
  EXPECT_EQ(skipped.at("A").parent, "B");
  EXPECT_EQ(skipped.at("child").parent, "bad");
  EXPECT_EQ(skipped.at("grandchild").kind, K::ParentSkipped);
  EXPECT_EQ(skipped.at("grandchild").parent, "child");
  EXPECT_EQ(skipped.at("lost").kind, K::ParentMissing);
  EXPECT_EQ(skipped.at("lost").parent, " dup");
  std::vector<std::string> imported;
  for (const auto& i : r.gates) imported.push_back(i.id);
  EXPECT_EQ(imported, (std::vector<std::string>{"dup", "under_dup"}));

  // A long chain resolves without deep recursion.
  std::string chain = g("c0", "");
  for (int i = 1; i < 20000; ++i) chain += g("c" + std::to_string(i), "c" + std::to_string(i - 1));
  EXPECT_EQ(read(doc(chain)).gates.size(), 20000u);
}

TEST(GatingMlReader, QuadrantParentsSamplesAndNestedGatesAreExplained) {
  // Shaped as the Gating-ML 2.0 schema has it: dividers with a dimension and a
  // value, then `Quadrant` elements placed by their positions.
  auto divider = [](const char* id, const char* channel) {
    return std::string("<gating:divider gating:id=\"") + id +
           "\" gating:compensation-ref=\"uncompensated\"><data-type:fcs-dimension data-type:name=\"" + channel +
           "\"/><gating:value>100</gating:value></gating:divider>";
  };
  // The positions refer to dx and dy, so the dividers in the same gate must carry exactly these
  // ids.
  auto quadrant_of = [](const char* id, const char* x, const char* y) {
    return std::string("<gating:Quadrant gating:id=\"") + id +
           "\"><gating:position gating:divider_ref=\"dx\" gating:location=\"" + x +
           "\"/><gating:position gating:divider_ref=\"dy\" gating:location=\"" + y + "\"/></gating:Quadrant>";
  };
  const std::string quadrant = "<gating:QuadrantGate gating:id=\"Q\">" + divider("dx", "FSC-A") +
                               divider("dy", "SSC-A") + quadrant_of("Q++", "150", "150") +
                               quadrant_of("Q--", "50", "50") + "</gating:QuadrantGate>";
  auto r = read(doc(quadrant + rect("inQ", dim("FSC-A"), "gating:parent_id=\"Q--\"") +
                    rect("under", dim("SSC-A"), "gating:parent_id=\"inQ\"") + "<gating:sample>" +
                    rect("S", dim("FSC-A", "gating:min=\"1\"")) + "</gating:sample>" + "<gating:group>" +
                    rect("deep", dim("FSC-A")) + "</gating:group>"));
  std::map<std::string, ImportSkipReason> skipped;
  for (const auto& s : r.skipped) skipped.emplace(s.id, s.reason);
  // A child of a quadrant names the quadrant: its parent was skipped, as a quadrant.
  ASSERT_TRUE(skipped.count("inQ"));
  // Q-- is the id of a Quadrant element, not of the gate Q around it. Such ids have to be known as
  // skipped parents, or inQ would be reported as having a missing parent.
  EXPECT_EQ(skipped.at("inQ").kind, K::ParentSkipped);
  EXPECT_EQ(skipped.at("inQ").parent, "Q--");
  ASSERT_TRUE(skipped.at("inQ").because);
  EXPECT_EQ(skipped.at("inQ").because->kind, K::Quadrant);
  // The whole text is compared, so the key order code, parent, because is checked along with the
  // values.
  EXPECT_EQ(to_json(skipped.at("inQ")).dump(),
            R"({"code":"parentSkipped","parent":"Q--","because":{"code":"quadrant"}})");
  // One level deep: the grandchild says its parent was skipped for its parent.
  ASSERT_TRUE(skipped.at("under").because);
  EXPECT_EQ(skipped.at("under").because->kind, K::ParentSkipped);
  // inQ has a because of its own, but the copy held by under has none. Each reason thus stays the
  // same size however deep the gate tree is.
  EXPECT_EQ(skipped.at("under").because->because, nullptr);
  // A gate inside <sample> is read as a top-level gate; one deeper elsewhere is listed.
  ASSERT_EQ(r.gates.size(), 1u);
  EXPECT_EQ(r.gates[0].id, "S");
  ASSERT_TRUE(skipped.count("deep"));
  // within gives the local name of the element around the gate, without its prefix.
  EXPECT_EQ(to_json(skipped.at("deep")).dump(), R"({"code":"nested","within":"group"})");
  // An ordinary skipped parent carries its reason too.
  auto plain = read(doc(rect("A", dim("nope")) + rect("B", dim("FSC-A"), "gating:parent_id=\"A\"")));
  ASSERT_EQ(plain.skipped.size(), 2u);
  ASSERT_TRUE(plain.skipped[1].reason.because);
  // B is second in document order, and its because repeats A's full reason, including the channel
  // that could not be found.
  EXPECT_EQ(plain.skipped[1].reason.because->kind, K::UnknownChannel);
  EXPECT_EQ(plain.skipped[1].reason.because->channel, "nope");
}

TEST(GatingMlReader, Version15DocumentsAreRefusedWithOneMessage) {
  const std::string msg =
      "Invalid gate: this is a Gating-ML 1.5 document, which is not read; only Gating-ML 2.0 documents are";
  // Either sign is enough: a v1.5 namespace on the root, or a PolytopeGate or DecisionTreeGate
  // inside a root that declares v2.0. The latter two end the whole import with an error instead of
  // being skipped as single gates.
  for (const std::string& text : {
           std::string("<gating:Gating-ML xmlns:gating=\"http://www.isac-net.org/std/Gating-ML/v1.5/gating\">") +
               "<gating:RectangleGate gating:id=\"R\"/></gating:Gating-ML>",
           std::string("<Gating-ML xmlns=\"http://www.isac-net.org/std/Gating-ML/v1.5/gating\"/>"),
           doc("<gating:PolytopeGate gating:id=\"P\"/>"),
           doc("<gating:DecisionTreeGate gating:id=\"T\"/>"),
       })
    EXPECT_EQ(failure(text), msg) << text;
}

// Coordinates on a parameter with a gain are in scale units: file value / gain.
TEST(GatingMlReader, GainsTurnScaleUnitsIntoFileValues) {
  // The third field is the gain, which the entries in kParams leave out. Different gains for X and
  // Y make a swap of the axes visible in the results.
  std::vector<ReaderParameter> params = {{"X", std::nullopt, 2.0}, {"Y", std::nullopt, 3.0}};
  auto d2 = [](const std::string& c, const std::string& a = "") { return dim(c, a); };
  // The polygon and the ellipse are written out because their helpers are fixed to FSC-A and
  // SSC-A, which this parameter list does not contain.
  const std::string text =
      doc(rect("R", d2("X", "gating:min=\"10\" gating:max=\"20\"") + d2("Y", "gating:min=\"-1\"")) +
          "<gating:PolygonGate gating:id=\"P\">" + d2("X") + d2("Y") +
          "<gating:vertex><gating:coordinate data-type:value=\"1\"/><gating:coordinate "
          "data-type:value=\"1\"/></gating:vertex>"
          "<gating:vertex><gating:coordinate data-type:value=\"2\"/><gating:coordinate "
          "data-type:value=\"1\"/></gating:vertex>"
          "<gating:vertex><gating:coordinate data-type:value=\"2\"/><gating:coordinate "
          "data-type:value=\"2\"/></gating:vertex>"
          "</gating:PolygonGate>"
          "<gating:EllipsoidGate gating:id=\"E\">" +
          d2("X") + d2("Y") +
          "<gating:mean><gating:coordinate data-type:value=\"1\"/><gating:coordinate "
          "data-type:value=\"1\"/></gating:mean>" +
          cov("1,0", "0,1") + "</gating:EllipsoidGate>");
  auto r = read_gating_ml(text, params, std::nullopt, std::nullopt);
  ASSERT_EQ(r.gates.size(), 3u);
  const auto& rc = r.gates[0].gate.as<GateSpec::Rectangle>();
  EXPECT_EQ(rc.x_min, 20.0);
  // The bound is 20 * 2 = 40 in file values, and the inclusive maximum is the next double below
  // that.
  EXPECT_EQ(rc.x_max, std::nextafter(40.0, -INFINITY));
  EXPECT_EQ(rc.y_min, -3.0);
  // An open side must not be multiplied by the gain, since DBL_MAX * 3 would overflow to infinity.
  EXPECT_EQ(rc.y_max, DBL_MAX);  // an open side stays open
  // Every x is multiplied by 2 and every y by 3, so (1, 1) becomes (2, 3) and (2, 2) becomes (4,
  // 6).
  EXPECT_EQ(r.gates[1].gate.as<GateSpec::Polygon>().vertices,
            (std::vector<std::pair<double, double>>{{2, 3}, {4, 3}, {4, 6}}));
  // The identity covariance is a circle of radius 1 in scale units. The gains stretch it to 2
  // along x and 3 along y, so it has to be turned into radii and a rotation after scaling, not
  // before.
  const auto& e = r.gates[2].gate.as<GateSpec::Ellipse>();
  EXPECT_EQ(e.center_x, 2.0);
  EXPECT_EQ(e.center_y, 3.0);
  EXPECT_DOUBLE_EQ(e.radius_x, 3.0);  // the y axis, stretched by 3, is now the longer one
  EXPECT_DOUBLE_EQ(e.radius_y, 2.0);
  EXPECT_DOUBLE_EQ(e.rotation, 1.5707963267948966);
}

}  // namespace
}  // namespace qv::gatingml
