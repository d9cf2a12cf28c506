// The ISAC compliance sets: every gate imported on its own (with its parents),
// counted in the compensation the import chose, against the published events;
// then written by our writer and read again.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "core/compensation/matrix.hpp"
#include "core/fcs/reader.hpp"
#include "core/gating/evaluation.hpp"
#include "core/gatingml/reader.hpp"
#include "core/gatingml/scale_units.hpp"
#include "core/gatingml/writer.hpp"
#include "core/gatingml/xml.hpp"
#include "tests/support/test_env.hpp"

namespace qv::gatingml {
namespace {

namespace fs = std::filesystem;

// Why each gate the reader leaves out is left out: transforms, ratios,
// quadrants, booleans and shapes of more than two dimensions.
const std::map<std::string, std::string> kSkipped = [] {
  std::map<std::string, std::string> m;
  // Files each id under the code that skip_reason_code must return for it. An id given twice would
  // keep the later code.
  auto add = [&](const char* code, std::initializer_list<const char*> ids) {
    for (auto id : ids) m[id] = code;
  };
  add("transformed", {"RatRange1a",       "RatRange1aBound",  "ScaleRange1",  "ScaleRange1Bound",
                      "ScaleRange2",      "ScaleRange2Bound", "ScaleRange3",  "ScaleRange3Bound",
                      "ScaleRange4",      "ScaleRange4Bound", "ScaleRange5",  "ScaleRange6",
                      "ScaleRange6Bound", "ScaleRange1c",     "ScaleRange2c", "ScaleRange2cBound",
                      "ScaleRange3c",     "ScaleRange4c",     "ScaleRange5c", "ScaleRect1",
                      "ScaleRect1Bound",  "ScaleRect1Bound2", "ScalePar1",    "ScaleRange6c",
                      "ScaleRange7c",     "ScaleRange8c",     "Poly1ul",      "Poly1ulb",
                      "Poly1cl",          "Poly1clb",         "Poly1uh",      "Poly1uhb",
                      "Poly1ch",          "Poly1chb",         "Poly1ua",      "Poly1uab",
                      "Poly1uab2",        "Poly1ca",          "Poly1cab",     "Ellipseul",
                      "Ellipseulb",       "Ellipseulb2",      "Ellipsecl",    "Ellipseclb",
                      "Ellipseuh",        "Ellipsech",        "Ellipseua",    "Ellipseca",
                      "Rectul",           "Rectcl",           "Rectuh",       "Rectch",
                      "RectMix1"});
  add("notAChannel", {"RatRange1", "RatRange1Bound", "RatRange2"});
  add("dimensionCount", {"Ellipsoid3D", "Cube3Du", "Cube3Dul", "Cube3DuP", "HyperCube1"});
  add("quadrant", {"Quadrant1", "Quadrant2"});
  add("boolean",
      {"And1", "And2", "Or1", "And3", "Not1", "And4", "Or2", "ParAnd2", "ParAnd3", "RectclAndRectch", "RectclOrRectch",
       "RectchAndNotRectcl", "RectclAgain", "NotRectcl", "RectchAndNotRectcl2", "Cube3DuPAsBool"});
  return m;
}();

// The published events count three events lying exactly on an edge of Poly1u
// as inside; our polygon test leaves points on an edge to the ray crossing.
const std::map<std::string, std::size_t> kEdgeEvents = {{"Poly1u", 3}};

// Returns one entry per event, 1 when the line starts with '1' and 0 otherwise. Blank lines are
// passed over. A missing file gives an empty list, which the caller's size check then catches.
std::vector<std::uint8_t> read_expected(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::uint8_t> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '\r') out.push_back(line[0] == '1');
  return out;
}

// Gates of set 1 on linear channels with a gain ($PnG): the document's
// coordinates are in scale units, and the events are counted as the file
// holds them, so these agree only when the import converts at the boundary.
const std::set<std::string> kGained = {"Range1", "Rectangle1", "Rectangle2", "Polygon3NS", "Polygon4", "Rectangle4"};

// Goes through the gate's JSON form so that one loop serves every shape: a gate with one axis has
// param_index, one with two has the x and y keys, and absent keys are ignored. Only the gate
// itself is examined, not its parents.
bool uses_gain(const GateSpec& g, const std::vector<double>& gains) {
  Json j = gate_spec_json(g);
  bool any = false;
  for (const char* k : {"param_index", "x_param_index", "y_param_index"})
    if (j.contains(k) && gains.at(j[k].get<std::size_t>()) != 1.0) any = true;
  return any;
}

EventMatrix compensated(const EventMatrix& ev, const FcsFile& f, const MatrixValues& m) {
  // Columns are collected in the order of the matrix's channels, so that column k of the list
  // belongs to row and column k of the matrix. Every channel named must exist in the file.
  std::vector<std::size_t> columns;
  for (const auto& c : m.channels) columns.push_back(find_parameter(f, c)->index);
  return apply_compensation(ev, spillover_matrix_from_values(m.channels, m.values), columns);
}

// An event belongs to a gate only if it is inside all its parents too, so the gate and its
// ancestors are joined with And. The walk up ends at a gate without a parent or at a parent that
// was not imported.
GateSpec with_ancestors(const GatingMlImport& r, std::size_t i) {
  std::vector<GateSpec> chain{r.gates[i].gate};
  std::optional<std::string> parent = r.gates[i].parent_id;
  while (parent) {
    auto it = std::find_if(r.gates.begin(), r.gates.end(), [&](const ImportedGate& g) { return g.id == *parent; });
    if (it == r.gates.end()) break;
    chain.push_back(it->gate);
    parent = it->parent_id;
  }
  // A gate without ancestors is returned as it is, since there is nothing to combine.
  if (chain.size() == 1) return chain[0];
  return GateSpec::Boolean{BooleanOperation::And, std::move(chain)};
}

// Builds a document that holds one gate and its ancestors, so that each gate is imported on its
// own and the import chooses a compensation for that gate rather than for the whole set.
std::string one_gate_document(pugi::xml_node root, const std::string& id) {
  std::map<std::string, pugi::xml_node> by_id;
  // Indexes the root's direct children whose name ends in Gate. If an id occurs twice, the first
  // element is kept.
  for (auto c : root.children())
    if (auto a = find_attribute(c, "id"); a && local_name(c).ends_with("Gate")) by_id.emplace(*a, c);
  std::vector<pugi::xml_node> chain;
  std::set<std::string> seen;
  // Climbs by parent_id and stops when there is no parent, when the parent is not an indexed gate,
  // or when an id comes round again; the seen set keeps a cycle from looping forever.
  for (std::optional<std::string> cur = id; cur && by_id.count(*cur) && seen.insert(*cur).second;) {
    chain.push_back(by_id[*cur]);
    cur = find_attribute(by_id[*cur], "parent_id");
  }
  pugi::xml_document out;
  auto r = out.append_child(root.name());
  // The namespace declarations are attributes of the root, and the prefixed names below would be
  // undeclared without them.
  for (auto a : root.attributes()) r.append_copy(a);
  // Matrices are copied because a gate's dimensions can refer to one by id.
  for (auto c : root.children())
    if (local_name(c) == "spectrumMatrix") r.append_copy(c);
  // The chain was collected from child to root, so it is written backwards to put each parent
  // before its child.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) r.append_copy(*it);
  std::ostringstream ss;
  out.save(ss);
  return ss.str();
}

struct Counted {
  // Number of events on which our mask and the published one disagree; zero means full agreement.
  std::size_t differing = 0;
  std::string space;
};

// Evaluates imported gate `i` in the compensation the import chose.
Counted count_against(const GatingMlImport& r, std::size_t i, const FcsFile& f, const EventMatrix& raw,
                      const std::vector<std::uint8_t>& expected) {
  Counted out{0, "uncompensated"};
  // A copy, because compensation replaces the values and the caller uses the raw events again for
  // the next gate.
  EventMatrix ev = raw;
  // The acquisition case uses the spillover held in the FCS file, the second case a matrix that
  // came with the import. With neither, the raw events are used. A switch_matrix is expected to
  // come with a switch_to, whose id is read for the printout.
  if (r.switch_to && r.switch_to->kind == CompensationRef::Kind::Acquisition) {
    ev = compensated(raw, f, MatrixValues{f.spillover->channels, f.spillover->values});
    out.space = "acquisition";
  } else if (r.switch_matrix) {
    ev = compensated(raw, f, *r.switch_matrix);
    out.space = "matrix " + r.switch_to->id;
  }
  auto mask = evaluate_gate_spec(ev, with_ancestors(r, i));
  // Masks of different length cannot be compared event by event, so both lengths are added up,
  // which gives a non-zero count unless both are empty.
  if (mask.size() != expected.size()) return {expected.size() + mask.size(), out.space};
  for (std::size_t e = 0; e < mask.size(); ++e) out.differing += (mask[e] != 0) != (expected[e] != 0);
  return out;
}

TEST(GatingMlCompliance, EveryGateOfBothSets) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "gatingml";
  std::vector<std::string> rows;
  // Counts the gates of kGained that really reached the comparison. The check after the loop would
  // otherwise pass unnoticed if one of them were skipped or had no published events.
  std::size_t gained_compared = 0;
  for (auto [set, fcs_name, xml_name] :
       {std::tuple{1, "data1.fcs", "gates1.xml"}, std::tuple{2, "data2.fcs", "gates2.xml"}}) {
    FcsFile f = read_fcs_file((dir / fcs_name).string());
    // Counted on the file's own values, as the application counts them.
    const EventMatrix& raw = f.events;
    const std::vector<double> gains = coordinate_gains(f.parameters);
    std::vector<ReaderParameter> params;
    // The gain goes to the reader with the names, because the reader converts the document's scale
    // units to the file's values.
    for (const auto& p : f.parameters) params.push_back({p.short_name, p.long_name, coordinate_gain(p)});
    std::optional<MatrixValues> file_matrix;
    if (f.spillover) file_matrix = MatrixValues{f.spillover->channels, f.spillover->values};

    const std::string text = test::read_file(dir / xml_name);
    XmlDocument doc = XmlDocument::parse(text);
    for (auto el : doc.root().children()) {
      std::string_view kind = local_name(el);
      if (!kind.ends_with("Gate")) continue;
      const std::string id = *find_attribute(el, "id");
      // No matrix is given as the current one, so the import has to say itself which compensation
      // the gate needs.
      GatingMlImport r = read_gating_ml(one_gate_document(doc.root(), id), params, file_matrix, std::nullopt);
      // Searched by id because the result holds the ancestors as well.
      auto imported = std::find_if(r.gates.begin(), r.gates.end(), [&](const ImportedGate& g) { return g.id == id; });
      auto skip = kSkipped.find(id);
      std::string row = "set " + std::to_string(set) + "  " + id + ": ";
      // A gate that was not imported must be listed as skipped, and with the very reason kSkipped
      // gives. The check after this branch covers the other direction: an imported gate must not
      // be in that table.
      if (imported == r.gates.end()) {
        auto s = std::find_if(r.skipped.begin(), r.skipped.end(), [&](const SkippedGate& g) { return g.id == id; });
        ASSERT_NE(s, r.skipped.end()) << id;
        const std::string code = skip_reason_code(s->reason.kind);
        EXPECT_NE(skip, kSkipped.end()) << id << " was skipped with " << code;
        if (skip != kSkipped.end()) {
          EXPECT_EQ(code, skip->second) << id;
        }
        rows.push_back(row + "skipped, " + code);
        continue;
      }
      // The message is evaluated only when the expectation fails, and then skip points at an
      // entry, so reading skip->second is valid.
      EXPECT_EQ(skip, kSkipped.end()) << id << " imported, expected " << skip->second;
      const fs::path expected_file = dir / "expected" / ("set_" + std::to_string(set)) / ("Results_" + id + ".txt");
      if (!fs::exists(expected_file)) {
        rows.push_back(row + "imported, no published events to compare");
        continue;
      }
      const auto expected = read_expected(expected_file);
      ASSERT_EQ(expected.size(), f.events.rows()) << id;
      const std::size_t i = static_cast<std::size_t>(imported - r.gates.begin());
      Counted c = count_against(r, i, f, raw, expected);
      // An exact count and not an upper limit: Poly1u has to differ in 3 events, and agreement on
      // all of them would fail too.
      const std::size_t allowed = kEdgeEvents.count(id) ? kEdgeEvents.at(id) : 0;
      EXPECT_EQ(c.differing, allowed) << id;

      // Our own export of the same gates, read back, counts the same events.
      std::vector<std::string> channels;
      for (const auto& p : f.parameters) channels.push_back(p.short_name);
      // The reference is what each written dimension names as its compensation. It has to match
      // the space the gate was counted in, or the re-import would ask for another one.
      std::string body, reference = "uncompensated";
      std::optional<MatrixValues> current;
      if (r.switch_to && r.switch_to->kind == CompensationRef::Kind::Acquisition) {
        reference = "FCS";
        current = file_matrix;
      } else if (r.switch_matrix) {
        reference = kExportMatrixId;
        // The matrix goes into the body ahead of the gates that refer to it.
        write_spectrum_matrix(body, r.switch_matrix->channels, r.switch_matrix->values);
        current = r.switch_matrix;
      }
      std::uint64_t counter = 0;
      for (const auto& g : r.gates)
        ASSERT_TRUE(
            write_gating_ml_gate(body, g.id, g.name, g.parent_id, g.gate, channels, reference, counter, gains).written);
      // This time the compensation already in use is passed in, which is why the import must not
      // ask for a switch below.
      GatingMlImport back = read_gating_ml(gating_ml_document(body), params, file_matrix, current);
      ASSERT_EQ(back.gates.size(), r.gates.size()) << id;
      EXPECT_FALSE(back.switch_to) << id;
      // Since the re-import asks for no switch, count_against would take the raw events. The first
      // import's choice is put back so that both counts use the same values.
      GatingMlImport as_counted = back;
      as_counted.switch_to = r.switch_to;
      as_counted.switch_matrix = r.switch_matrix;
      // Index i still means the same gate, because the gates were written in their imported order
      // and their number was just checked.
      Counted again = count_against(as_counted, i, f, raw, expected);
      // Compared with the first count and not with zero, so the gate with edge events passes when
      // the same number differs again.
      EXPECT_EQ(again.differing, c.differing) << id << " after our export";

      const bool gained = uses_gain(r.gates[i].gate, gains);
      // The names in kGained belong to set 1, so the set number is checked along with the id.
      if (set == 1 && kGained.count(id)) {
        EXPECT_TRUE(gained) << id;
        ++gained_compared;
      }
      if (gained) row += "[$PnG] ";
      rows.push_back(
          row + (c.differing == 0 ? "imported, equal" : "imported, " + std::to_string(c.differing) + " events differ") +
          " (" + c.space + "; re-import " +
          (again.differing == 0 ? "equal" : std::to_string(again.differing) + " differ") + ")");
    }
  }
  EXPECT_EQ(gained_compared, kGained.size());
  std::cout << "Gating-ML compliance gates:\n";
  for (const auto& r : rows) std::cout << "  " << r << "\n";
}

// The compliance documents spell a quadrant `Quadrant`: a gate drawn inside one
// is skipped because its parent was, with the quadrant gate's reason.
TEST(GatingMlCompliance, GatesUnderAQuadrantOfTheRealDocument) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "gatingml";
  FcsFile f = read_fcs_file((dir / "data1.fcs").string());
  std::vector<ReaderParameter> params;
  for (const auto& p : f.parameters) params.push_back({p.short_name, p.long_name, coordinate_gain(p)});
  std::string text = test::read_file(dir / "gates1.xml");
  // The last closing tag is the root's, so text inserted before it becomes further children of the
  // root.
  const auto end = text.rfind("</gating:Gating-ML>");
  ASSERT_NE(end, std::string::npos);
  // These ids belong to quadrants inside a quadrant gate of the document, not to gates of their
  // own.
  const std::vector<std::string> quadrants = {"FL2P-FL4P", "FL2N-FL4P", "FL2N-FL4N", "FL2P-FL4N"};
  std::string children;
  // Adds one plain rectangle per quadrant. Nothing in the rectangle itself is a reason to skip it,
  // so the parent alone must be the cause.
  for (const auto& q : quadrants)
    children += "<gating:RectangleGate gating:id=\"in " + q + "\" gating:parent_id=\"" + q +
                "\"><gating:dimension gating:compensation-ref=\"uncompensated\"><data-type:fcs-dimension "
                "data-type:name=\"FSC-H\"/></gating:dimension></gating:RectangleGate>";
  text.insert(end, children);
  GatingMlImport r = read_gating_ml(text, params, std::nullopt, std::nullopt);
  // Holds pointers into r.skipped, which stay valid because r is not changed afterwards.
  std::map<std::string, const SkippedGate*> skipped;
  for (const auto& s : r.skipped) skipped.emplace(s.id, &s);
  for (const auto& q : quadrants) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(skipped.count("in " + q));
    // Reasons are nested: the outer one says that the parent was skipped and names it, and because
    // holds the parent's own reason.
    const ImportSkipReason& reason = skipped.at("in " + q)->reason;
    EXPECT_STREQ(skip_reason_code(reason.kind), "parentSkipped");
    EXPECT_EQ(reason.parent, q);
    // A fatal check, since the next line reads through because.
    ASSERT_TRUE(reason.because);
    EXPECT_STREQ(skip_reason_code(reason.because->kind), "quadrant");
  }
}

}  // namespace
}  // namespace qv::gatingml
