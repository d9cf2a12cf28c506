// Documents written by export_gating_ml hold valid identifiers: every gate and
// matrix identifier an NCName, each once, every parent and operand reference
// naming one of them; and reading such a document back gives the same gates.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>

#include <pugixml.hpp>

#include "core/compensation/matrix.hpp"
#include "core/fcs/reader.hpp"
#include "core/gating/evaluation.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// What the schema asks of the identifiers, checked on the parsed document.
void expect_valid_identifiers(const std::string& xml_path) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(xml_path.c_str())) << xml_path;
  const std::regex ncname("[A-Za-z_][A-Za-z0-9_.-]*");
  std::set<std::string> ids;
  std::vector<std::string> refs;
  std::vector<pugi::xml_node> stack{doc.document_element()};
  while (!stack.empty()) {
    pugi::xml_node n = stack.back();
    stack.pop_back();
    for (pugi::xml_attribute a : n.attributes()) {
      const std::string name = a.name(), value = a.value();
      if (name == "gating:id" || name == "transforms:id") {
        EXPECT_TRUE(std::regex_match(value, ncname)) << name << "=\"" << value << "\"";
        EXPECT_TRUE(ids.insert(value).second) << "identifier written twice: " << value;
      } else if (name == "gating:parent_id" || name == "gating:ref") {
        EXPECT_TRUE(std::regex_match(value, ncname)) << name << "=\"" << value << "\"";
        refs.push_back(value);
      }
    }
    for (pugi::xml_node c : n.children()) stack.push_back(c);
  }
  EXPECT_FALSE(ids.empty());
  for (const auto& r : refs) EXPECT_TRUE(ids.count(r)) << "reference to no element: " << r;
}

// A page-style identifier: a random-looking UUID, most of them starting with a digit.
std::string page_id(std::size_t k) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%zx%07zx-9c1e-4b7d-8e0f-%012zx", k % 16, k * 7919, k);
  return buf;
}

struct Counted {
  std::string parent_name;
  Json gate;
  std::size_t events = 0;
};

// Each gate by name: its parent's name, its description and its events,
// counted within its ancestors in the space the reply was read in.
std::map<std::string, Counted> by_name(const Json& gates, const EventMatrix& events) {
  std::map<std::string, const Json*> id_to;
  for (const auto& g : gates) id_to[g["id"].get<std::string>()] = &g;
  std::map<std::string, Counted> out;
  for (const auto& g : gates) {
    Counted c;
    c.gate = g["gate"];
    std::vector<GateSpec> chain{read_gate_spec(g["gate"])};
    const Json* cur = &g;
    while ((*cur)["parentId"].is_string()) {
      cur = id_to.at((*cur)["parentId"].get<std::string>());
      if (c.parent_name.empty()) c.parent_name = (*cur)["name"].get<std::string>();
      chain.push_back(read_gate_spec((*cur)["gate"]));
    }
    const GateSpec whole = chain.size() == 1 ? chain[0] : GateSpec::Boolean{BooleanOperation::And, chain};
    const EventMask mask = evaluate_gate_spec(events, whole);
    for (auto m : mask) c.events += m != 0;
    EXPECT_TRUE(out.emplace(g["name"].get<std::string>(), std::move(c)).second) << g["name"];
  }
  return out;
}

TEST(GatingMlExportIds, ImportedSetsExportWithValidIdsAndReadBackTheSame) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "gatingml";
  // Set 2 is mostly transformed gates, which are not imported.
  for (auto [fcs_name, xml_name, least] :
       {std::tuple{"data1.fcs", "gates1.xml", 5u}, std::tuple{"data2.fcs", "gates2.xml", 1u}}) {
    SCOPED_TRACE(xml_name);
    const std::string fcs = (dir / fcs_name).string();
    const Json first = test::call_ok(
        "import_gating_ml", {{"fcsPath", fcs}, {"xmlPath", (dir / xml_name).string()}, {"currentMatrix", nullptr}});
    ASSERT_GE(first["gates"].size(), least);

    // As the page keeps them: new UUIDs, parents mapped to them.
    std::map<std::string, std::string> new_id;
    for (std::size_t k = 0; k < first["gates"].size(); ++k) new_id[first["gates"][k]["id"]] = page_id(k);
    Json gates = Json::array();
    for (const auto& g : first["gates"]) {
      Json p = g["parentId"].is_string() ? Json(new_id.at(g["parentId"].get<std::string>())) : Json(nullptr);
      gates.push_back(
          {{"id", new_id.at(g["id"].get<std::string>())}, {"name", g["name"]}, {"parentId", p}, {"gate", g["gate"]}});
    }
    // Identifiers that collide once a prefix is added, or with the matrix's.
    const std::string top = gates[0]["id"].get<std::string>();
    const Json range0 = {{"type", "range"}, {"param_index", 0}, {"min", 0}, {"max", 1e9}};
    gates.push_back({{"id", "g" + top}, {"name", "prefixed twin"}, {"parentId", top}, {"gate", range0}});
    gates.push_back({{"id", "Quarivent"}, {"name", "matrix twin"}, {"parentId", nullptr}, {"gate", range0}});
    gates.push_back({{"id", "Quarivent"}, {"name", "matrix twin again"}, {"parentId", nullptr}, {"gate", range0}});
    gates.push_back({{"id", page_id(900)},
                     {"name", "either"},
                     {"parentId", top},
                     {"gate", {{"type", "boolean"}, {"operation", "or"}, {"operands", {gates[0]["gate"], range0}}}}});

    Json space = {{"kind", "uncompensated"}};
    Json current = nullptr;
    FcsFile f = read_fcs_file(fcs);
    EventMatrix events = f.events;
    const Json& to = first["switchTo"];
    std::optional<std::pair<std::vector<std::string>, std::vector<double>>> matrix;
    if (to.is_object() && to["kind"] == "acquisition") {
      space = {{"kind", "acquisition"}};
      matrix.emplace(f.spillover->channels, f.spillover->values);
    } else if (to.is_object() && to["kind"] == "matrix") {
      space = {{"kind", "matrix"},
               {"channels", first["switchMatrix"]["channels"]},
               {"values", first["switchMatrix"]["values"]}};
      matrix.emplace(first["switchMatrix"]["channels"].get<std::vector<std::string>>(),
                     first["switchMatrix"]["values"].get<std::vector<double>>());
    }
    if (matrix) {
      current = {{"channels", matrix->first}, {"values", matrix->second}};
      std::vector<std::size_t> columns;
      for (const auto& c : matrix->first) columns.push_back(find_parameter(f, c)->index);
      events = apply_compensation(f.events, spillover_matrix_from_values(matrix->first, matrix->second), columns);
    }

    test::TempDir tmp;
    const std::string out = (tmp / "export.xml").string();
    const Json reply = test::call_ok("export_gating_ml",
                                     {{"fcsPath", fcs}, {"outPath", out}, {"gates", gates}, {"compensation", space}});
    EXPECT_EQ(reply["written"], gates.size());
    EXPECT_EQ(reply["omitted"], Json::array());
    expect_valid_identifiers(out);

    const Json back =
        test::call_ok("import_gating_ml", {{"fcsPath", fcs}, {"xmlPath", out}, {"currentMatrix", current}});
    EXPECT_EQ(back["switchTo"], nullptr);
    // The imported gates and hierarchy come back by name, counting the same events.
    const auto before = by_name(first["gates"], events);
    const auto after = by_name(back["gates"], events);
    for (const auto& [name, c] : before) {
      SCOPED_TRACE(name);
      auto it = after.find(name);
      ASSERT_NE(it, after.end());
      EXPECT_EQ(it->second.parent_name, c.parent_name);
      EXPECT_EQ(it->second.gate["type"], c.gate["type"]);
      EXPECT_EQ(it->second.events, c.events);
    }
    ASSERT_TRUE(after.count("prefixed twin") && after.count("matrix twin") && after.count("matrix twin again"));
    EXPECT_EQ(after.at("prefixed twin").parent_name, first["gates"][0]["name"]);
    // The boolean gate is not read back, its operands are, under its parent.
    std::size_t operands = 0;
    for (const auto& [name, c] : after)
      if (name.find("_op") != std::string::npos) {
        ++operands;
        EXPECT_EQ(c.parent_name, first["gates"][0]["name"]) << name;
      }
    EXPECT_EQ(operands, 2u);
    EXPECT_EQ(after.size(), before.size() + 3 + operands);
  }
}

// A gate below one that cannot be written stays out too: a reference to an
// element the document lacks would make the whole document invalid.
TEST(GatingMlExportIds, GatesBelowAnUnwrittenGateAreOmittedWithTheirReason) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string fcs = (data / "gatingml" / "data2.fcs").string();
  const Json range = {{"type", "range"}, {"param_index", 0}, {"min", 10}, {"max", 20}};
  Json gates = Json::array();
  // The child comes first: the order of the list does not matter.
  gates.push_back({{"id", "2c"}, {"name", "Grandchild"}, {"parentId", "1b"}, {"gate", range}});
  gates.push_back({{"id", "1b"}, {"name", "Child"}, {"parentId", "0a"}, {"gate", range}});
  gates.push_back({{"id", "0a"}, {"name", "Labelled"}, {"gate", {{"type", "label"}, {"set_id", "s"}, {"code", 1}}}});
  gates.push_back({{"id", "3d"}, {"name", "Orphan"}, {"parentId", "gone"}, {"gate", range}});
  gates.push_back({{"id", "4e"}, {"name", "Kept"}, {"gate", range}});
  gates.push_back({{"id", "5f"}, {"name", "Kept child"}, {"parentId", "4e"}, {"gate", range}});
  // In a matrix space the matrix's identifier is taken before any gate's.
  gates.push_back({{"id", "Quarivent"}, {"name", "Twin"}, {"parentId", "4e"}, {"gate", range}});
  const FcsFile f = read_fcs_file(fcs);
  ASSERT_TRUE(f.spillover);
  const Json space = {{"kind", "matrix"}, {"channels", f.spillover->channels}, {"values", f.spillover->values}};
  test::TempDir tmp;
  const std::string out = (tmp / "export.xml").string();
  const Json reply = test::call_ok("export_gating_ml",
                                   {{"fcsPath", fcs}, {"outPath", out}, {"gates", gates}, {"compensation", space}});
  EXPECT_EQ(reply["written"], 3);
  EXPECT_EQ(reply["omitted"],
            (Json{"Grandchild: its parent gate Child is not written", "Child: its parent gate Labelled is not written",
                  "Labelled: a population defined by per-cell labels has no equivalent in "
                  "Gating-ML, which describes gates as geometry over channels",
                  "Orphan: its parent gate (gone) is not among the gates exported"}));
  expect_valid_identifiers(out);
  const std::string text = test::read_file(out);
  EXPECT_NE(text.find("gating:id=\"g5f\" gating:parent_id=\"g4e\""), std::string::npos) << text;
  EXPECT_NE(text.find("gating:id=\"Quarivent_2\" gating:parent_id=\"g4e\""), std::string::npos) << text;
  EXPECT_NE(text.find("<transforms:spectrumMatrix transforms:id=\"Quarivent\">"), std::string::npos) << text;
}

}  // namespace
}  // namespace qv
