/*
 * Builds the definitions that tell the copilot's model which tools exist: a name, a description
 * and a JSON schema for the arguments. One function per tool hands its text, properties and
 * required keys to tool(), which sorts the properties and assembles the schema.
 * make_tool_catalogue calls those functions in the order of the shared tool table, and the
 * read-only list is that catalogue filtered by name. Two function-local statics hold the finished
 * lists; callers receive copies, which tool_catalogue_json can turn into a JSON array. The
 * descriptions are working text: they steer which tool is called first and what may be omitted.
 */
#include "app/copilot/groundwork/tool_catalogue.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace qv::ai {
namespace {

// Common base of the scalar properties. The text is copied into the Json, so the views need to
// live only for the call. description is set before type to keep the ascending key order of the
// schema.
Json typed(std::string_view type, std::string_view description) {
  Json p = Json::object();
  p["description"] = std::string(description);
  p["type"] = std::string(type);
  return p;
}

// These wrappers only fix the type word. No minimum, maximum or default key is written, so a limit
// or default for such an argument has to be stated in its description.
Json integer_property(std::string_view d) { return typed("integer", d); }
Json number_property(std::string_view d) { return typed("number", d); }
Json boolean_property(std::string_view d) { return typed("boolean", d); }

// A bare type without a description, for array elements and nested fields, where the enclosing
// property carries the wording.
Json items_of(std::string_view type) {
  Json i = Json::object();
  i["type"] = std::string(type);
  return i;
}

// items may be a whole schema, not just a bare type: name_populations passes an object schema, and
// build_figure passes an array of strings, which makes a list of lists.
Json array_property(Json items, std::string_view description) {
  Json p = Json::object();
  p["description"] = std::string(description);
  p["items"] = std::move(items);
  p["type"] = "array";
  return p;
}

// Keys go in ascending byte order: description, items, maxItems, minItems, type.
Json with_items_bounds(Json p, std::optional<int> min_items, std::optional<int> max_items) {
  // Rebuilt rather than appended to, since maxItems and minItems belong between items and type. p
  // has to come from array_property: only description, items and type are carried over, so any
  // other key is lost, and indexing an absent one yields null.
  Json out = Json::object();
  out["description"] = std::move(p["description"]);
  out["items"] = std::move(p["items"]);
  // Each bound is written only when given: (2, nullopt) gives minItems 2 with no upper limit, (4,
  // 4) asks for exactly four, and two nullopts leave the property as it was.
  if (max_items) out["maxItems"] = *max_items;
  if (min_items) out["minItems"] = *min_items;
  out["type"] = std::move(p["type"]);
  return out;
}

using Properties = std::vector<std::pair<std::string_view, Json>>;

// The schema object with its keys in ascending byte order at every depth: the
// argument objects are built in that order, the arguments sorted here.
ToolDefinition tool(std::string_view name, std::string_view description, Properties properties,
                    std::initializer_list<std::string_view> required) {
  // Lets each tool list its arguments in reading order: get_statistics passes parameter_index and
  // then gate_id, and the schema gets gate_id first. Only this level is sorted, so a nested object
  // must arrive in order. Names must be unique: std::sort leaves the order of two equal names
  // open, and the later assignment below would replace the earlier one.
  std::sort(properties.begin(), properties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Json props = Json::object();
  // properties is this function's own copy, so its values can be moved out; nothing reads them
  // afterwards.
  for (auto& [k, v] : properties) props[std::string(k)] = std::move(v);
  // required keeps the caller's order: run_statistical_test gets test_type, parameter_index,
  // gate_ids here, while its properties are sorted to gate_ids, parameter_index, test_type. The
  // names are not checked against props, so renaming a required argument means changing both lists
  // in its tool function. With none required the key is still written, as an empty array.
  Json req = Json::array();
  for (auto r : required) req.push_back(std::string(r));
  Json schema = Json::object();
  schema["properties"] = std::move(props);
  schema["required"] = std::move(req);
  schema["type"] = "object";
  // The result owns all of its text, so name and description need not outlive the call.
  return ToolDefinition{std::string(name), std::string(description), std::move(schema)};
}

// Adds the two optional parent arguments shared by propose_singlet_gate, propose_scatter_gate and
// find_threshold. They are appended here and put in place by tool(): for propose_scatter_gate the
// order target, parent_gate_id, parent_gate_name ends up with target last.
Properties with_measuring_parent(Properties p) {
  Json pair = measuring_parent_properties();
  for (auto it = pair.begin(); it != pair.end(); ++it) {
    // The key is a literal, not it.key(): Properties holds a string_view, and a view of the key
    // inside pair would dangle once this function returns. Keys are matched one by one, so a
    // further one in measuring_parent_properties needs its own line here to reach the tools.
    if (it.key() == "parent_gate_id") p.emplace_back("parent_gate_id", it.value());
    if (it.key() == "parent_gate_name") p.emplace_back("parent_gate_name", it.value());
  }
  return p;
}

// Shared by analyze_distributions and analyze_bivariate_distribution, so both say the same about
// omitting gate_id. get_statistics has its own wording, which has to be changed separately.
constexpr std::string_view kGateIdPopulation =
    "Optional ID of an EXISTING gate (from list_gates); analyzes only that gate's population. Omit for the whole file.";

// ---- read-only tools ----

ToolDefinition list_parameters(std::string_view name) {
  // Takes no arguments, yet the schema still has its three keys: properties is an empty object and
  // required an empty array. Other tools take parameter indices, and this text sends the model
  // here first to learn them.
  return tool(name,
              "List all available measurement parameters (channels/markers) in the loaded FCS file, including short "
              "names, long names, and associated fluorochromes. Use this first to understand what channels are "
              "available before creating gates or analyzing data.",
              {}, {});
}

ToolDefinition get_sample_metadata(std::string_view name) {
  return tool(name,
              "Get experimental metadata from the loaded FCS file including instrument type, acquisition date, number "
              "of events, and embedded keywords. This helps understand the experimental context.",
              {}, {});
}

// Only parameter_index is required. Since leaving gate_id out means the whole file, the text says
// outright that an unknown id is an error; otherwise the model could take whole-file figures for
// those of a gate.
ToolDefinition get_statistics(std::string_view name) {
  return tool(name,
              "Compute statistics for one parameter over the whole file or inside an existing gate's population (the "
              "gate and all its ancestors). Returns event count, mean, median, standard deviation, CV, and min/max, in "
              "compensated units when compensation is applied. An unknown gate_id is an error; it never falls back to "
              "the whole file.",
              {{"parameter_index", integer_property("Index of the parameter to compute statistics for")},
               {"gate_id", string_property("Optional ID of an EXISTING gate (from list_gates) to restrict statistics "
                                           "to its population. Omit for the whole file.")}},
              {"parameter_index"});
}

// create_gate hands out an id before the gate is in the hierarchy. The text tells the two stages
// apart because such an id can already serve as a parent or a boolean operand, but not here.
ToolDefinition evaluate_gate(std::string_view name) {
  return tool(name,
              "Evaluate an EXISTING gate (from list_gates) to get population statistics. Returns count, percentage of "
              "total, and percentage of parent population. A gate proposed with create_gate in this conversation is "
              "pending approval and cannot be evaluated yet.",
              {{"gate_id", string_property("ID of the gate to evaluate")}}, {"gate_id"});
}

// Named by other descriptions as the source of gate ids. The note on pending gates matters because
// the model could otherwise take the absence of its own proposal for a failure and propose the
// gate again.
ToolDefinition list_gates(std::string_view name) {
  return tool(name,
              "List all gates in the current hierarchy with their names, types, parent relationships, and population "
              "statistics. Gates proposed with create_gate in this conversation are pending approval and are not part "
              "of the hierarchy.",
              {}, {});
}

// The three arguments are hints and none is required, so a call with {} fits the schema. They are
// free strings rather than enums: the values in their text are examples, and an assay outside them
// can still be named.
ToolDefinition suggest_gating_strategy(std::string_view name) {
  return tool(name,
              "Return the file's parameters plus a checklist for proposing a gating strategy that fits the assay. DO "
              "NOT execute \u2014 present the strategy to the user for approval first. Infer the assay from the user's "
              "request, experiment context, panel and metadata. For conventional immunophenotyping the default order "
              "is: compensation verified or applied before any fluorescence gate; transforms; scatter, singlets, "
              "viability if a dye is present; then lineage, general to specific. Cell cycle, apoptosis, proliferation, "
              "sorting and non-immune assays need their own workflow. Compensation is never a later step.",
              {{"experiment_type",
                string_property("Type of experiment (immunophenotyping, cell cycle, apoptosis, proliferation, etc.)")},
               {"sample_type", string_property("Type of sample (PBMC, whole blood, cell line, etc.)")},
               {"species", string_property("Species (human, mouse, etc.)")}},
              {});
}

// Takes a list, but each index is summarized alone, so two parameters sent together reveal nothing
// about how they vary together. That is why the text sends 2-D gates to the bivariate tool.
ToolDefinition analyze_distributions(std::string_view name) {
  return tool(name,
              "Analyze the 1-D distribution of one or more parameters, over the whole file or inside an existing "
              "gate's population. Returns percentiles (5th, 25th, 50th, 75th, 95th), min, max, mean and spread, in "
              "compensated units when compensation is applied. Use before a 1-D threshold or range gate. Each "
              "parameter is summarized on its own: for any 2-D gate (scatter, singlets, polygon, ellipse) use "
              "analyze_bivariate_distribution instead.",
              {{"parameter_indices", array_property(items_of("integer"), "List of parameter indices to analyze")},
               {"gate_id", string_property(kGateIdPopulation)}},
              {"parameter_indices"});
}

// Uses two named indices where analyze_distributions takes a list, since the axes are not
// interchangeable: the trend line gives y from x. That the two must differ is said in the text
// only, as the schema built here compares no arguments with each other.
ToolDefinition analyze_bivariate_distribution(std::string_view name) {
  return tool(
      name,
      "Read-only 2-D summary of two parameters measured on the SAME events, over the whole file or inside an "
      "existing gate's population, in compensated units when compensation is applied (at most 50,000 evenly "
      "sampled events). Returns X and Y percentiles, Pearson r, a robust trend line y = slope*x + intercept, "
      "the residual band around it with four diagonal-band vertices, and the densest cells of a 2-D grid. Use "
      "it before placing any polygon, ellipse, scatter (FSC vs SSC) or singlet (FSC-A vs FSC-H) gate. The "
      "output is data geometry, not a gate and not a cell identity.",
      {{"x_parameter_index", integer_property("Parameter index for X (from list_parameters)")},
       {"y_parameter_index", integer_property("Parameter index for Y (from list_parameters); must differ from X")},
       {"gate_id", string_property(kGateIdPopulation)}},
      {"x_parameter_index", "y_parameter_index"});
}

// The test names are this tool's own: build_figure spells them t_test and kruskal_wallis, so the
// two sets cannot be swapped. gate_ids gets a minimum of 2 and no maximum, because the two-group
// limit of ttest and mannwhitney depends on test_type and is left to the text.
ToolDefinition run_statistical_test(std::string_view name) {
  return tool(name,
              "Run a statistical comparison between gated populations on a specific parameter. Each group is the "
              "gate's population within all its ancestor gates, in the same value space as the plot and the gate "
              "counts (compensated when compensation is applied). Compares two or more groups and returns test "
              "statistic, p-value, and significance level.",
              {{"test_type", string_enum_property({"ttest", "mannwhitney", "anova", "kruskalwallis"},
                                                  "Statistical test: ttest (parametric, 2 groups), mannwhitney "
                                                  "(non-parametric, 2 groups), anova (parametric, 2+ groups), "
                                                  "kruskalwallis (non-parametric, 2+ groups)")},
               {"parameter_index", integer_property("Index of the parameter to compare across groups")},
               {"gate_ids", with_items_bounds(array_property(items_of("string"),
                                                             "Gate IDs defining the groups to compare (at least 2)"),
                                              2, std::nullopt)}},
              {"test_type", "parameter_index", "gate_ids"});
}

// Describes a view of the matrix only; switching the correction on or off belongs to
// toggle_compensation.
ToolDefinition get_compensation_matrix(std::string_view name) {
  return tool(name,
              "View the compensation/spillover matrix embedded in the current FCS file. Shows which fluorochromes have "
              "spectral overlap and the correction coefficients. Useful for understanding data quality and "
              "compensation status.",
              {}, {});
}

// ---- gate-making tools ----

ToolDefinition create_gate(std::string_view name) {
  // There are two ways to call this: from_proposal with a name, or gate_type, channels and
  // coordinates written out. A flat required list cannot say either-or, so only name, needed both
  // ways, is required and the text explains the rest. coordinates is a bare object because its
  // fields depend on gate_type: a range has min and max, an ellipse five numbers. A field changed
  // there has to be changed in that text, since the schema does not list it.
  return tool(
      name,
      R"(Propose a new gate defining a cell population, for the analyst to approve. PREFERRED: pass from_proposal with an id returned by propose_singlet_gate, propose_scatter_gate or find_threshold; the gate is then created exactly as the app computed it from this file, so omit gate_type, channels and coordinates. Coordinates you write yourself are accepted for scatter (FSC/SSC) gates; a singlet gate, or a gate on a marker channel, is refused unless its boundaries come from a measurement in this conversation (a proposal, PX-9, run_auto_gate, or a number the user gave). For populations PX-9 covers, apply_model_gates places the model's own gates. The gate stays PENDING approval: it is not in the hierarchy during this conversation, has no statistics yet, and list_gates / evaluate_gate cannot see it. The result gives the id and final name it will have (a name already in use gets a suffix, e.g. 'CD3+ (2)'): a child gate names it by that id as parent_gate_id. Propose each gate once. Refused: a marker in the name (e.g. 'CD4+') that neither the gate's own channels nor its parent gates (parent_gate_name) carry, or that only a multi-marker dump channel carries; a singlet gate not on one scatter parameter's area vs height/width (e.g. FSC-A vs FSC-H).)",
      {{"from_proposal",
        string_property(
            R"(Id of a proposal from propose_singlet_gate, propose_scatter_gate or find_threshold in this conversation (e.g. "P1"). Its gate type, channels and coordinates are used as computed; you give only the name (and parent_gate_name if it belongs under another gate).)")},
       {"gate_type", string_enum_property({"rectangle", "polygon", "ellipse", "range"},
                                          "Type of gate to create (omit with from_proposal)")},
       {"name", string_property("Human-readable name for the gate (e.g., 'Lymphocytes', 'Live cells', 'CD4+')")},
       {"x_parameter_index", integer_property("Parameter index for the X axis (omit with from_proposal)")},
       {"y_parameter_index",
        integer_property("Parameter index for the Y axis (not needed for range gates; omit with from_proposal)")},
       {"parent_gate_id",
        string_property(
            R"(Preferred way to set the parent: the parent's id, from list_gates or from the result that proposed it in this conversation (e.g. "g-1a2b3c4d5e6f"). Never a guessed id. Omit for a top-level gate.)")},
       {"parent_gate_name",
        string_property(
            "Alternatively the parent's EXACT final name, when exactly one gate has it (an ambiguous name is refused "
            "with the candidates' ids). Omit for a top-level gate. A marker gate proposed at the top level while a "
            "scatter/singlet gate exists or is pending is placed under the deepest one.")},
       {"coordinates",
        typed("object",
              "Gate-type-specific coordinates IN THE PARAMETER'S ACTUAL DATA UNITS, never an assumed 0-100 range (omit "
              "with from_proposal). For rectangle: {x_min, x_max, y_min, y_max}. For polygon: {vertices: "
              "[[x,y],...]}. For ellipse: {center_x, center_y, radius_x, radius_y, rotation}. For range (1D, single "
              "parameter): {min, max}.")}},
      {"name"});
}

// Nothing is required because from_proposal alone can stand in for the axes and the centre. names
// may be left out, but when given must hold exactly four, as each position means a fixed quadrant.
// With CD4 on X and CD8 on Y, upper-left is low X and high Y, hence 'CD4- CD8+' in second place
// and 'CD4+ CD8-' in the last, lower-right one.
ToolDefinition create_quadrant_gates(std::string_view name) {
  return tool(
      name,
      "Propose a QUADRANT gate: four linked populations off one crosshair on two channels (upper-right, upper-left, "
      "lower-left, lower-right), approved as one step; moving the crosshair later moves all four. Use it when the user "
      "asks for quadrants, or for all four combinations of two markers (e.g. CD4 vs CD8). Measure first: "
      "find_threshold with marker and y_marker, then pass one of its ids as from_proposal. The result gives each "
      "quadrant's id and final name; a child names one by parent_gate_id. Pending until the analyst approves it.",
      {{"from_proposal",
        string_property("PREFERRED: any of the four quadrant proposal ids find_threshold returned for marker + "
                        "y_marker. Its axes, crosshair and parent are used as measured; omit the axes and centre.")},
       {"x_parameter_index", integer_property("X channel (omit with from_proposal).")},
       {"y_parameter_index", integer_property("Y channel (omit with from_proposal).")},
       {"center_x",
        number_property(
            "Crosshair on X in data units: a cut measured in this conversation (omit with from_proposal).")},
       {"center_y", number_property("Crosshair on Y in data units (omit with from_proposal).")},
       {"names", with_items_bounds(string_list_property("Optional: four names in order upper-right, upper-left, "
                                                        "lower-left, lower-right. Default: from the axes' markers, "
                                                        "e.g. 'CD4+ CD8+', 'CD4- CD8+', 'CD4- CD8-', 'CD4+ CD8-'."),
                                   4, 4)},
       {"parent_gate_id", string_property("Optional: the parent's id (list_gates, or a result in this conversation).")},
       {"parent_gate_name", string_property("Optional: the parent's exact name instead of its id.")}},
      {});
}

// minItems is 1 rather than 2 because one schema serves all three operations and "not" takes a
// single operand. The two-operand rule for "and" and "or" is therefore carried by the description
// of operation. Operands may be ids of pending gates, which evaluate_gate does not accept.
ToolDefinition create_boolean_gate(std::string_view name) {
  return tool(
      name,
      R"(Propose a BOOLEAN gate combining populations: "and" (in all of them), "or" (in any), "not" (outside one, inside its parent) — e.g. CD3+ but not CD19+ is "not" of the CD19+ gate inside the CD3+ population, or "and" of CD3+ with a CD19- gate. Operands are gate ids: existing gates (list_gates) or gates proposed earlier in this conversation (their ids are in each result). It is placed under the operands' shared parent, else at the top level. Pending until the analyst approves it.)",
      {{"operation",
        string_enum_property({"and", "or", "not"}, "and / or take two or more operands; not takes exactly one.")},
       {"operand_gate_ids", with_items_bounds(string_list_property("Ids of the gates to combine."), 1, std::nullopt)},
       {"name", string_property("Optional name; default 'A AND B' / 'NOT A' from the operands' names.")}},
      {"operation", "operand_gate_ids"});
}

// populations is a plain string list, not an enum, because the text invites names outside the
// model's repertoire and promises a report that it was not trained on them. The verdict words
// answer, qualified and abstain are what the reader of the result is told to act on, so they have
// to agree with the words the result uses.
ToolDefinition predict_populations(std::string_view name) {
  return tool(
      name,
      "Identify cell populations using Quarivent's own trained gating model (PX-9), which reads panels by marker "
      "identity rather than channel position. Returns per-population percentages AND a competence self-report. "
      "IMPORTANT: this tool is designed to decline. Always read the COMPETENCE VERDICT first. 'answer' = trustworthy, "
      "report normally. 'qualified' = report the populations but state the caveat alongside them. A population listed "
      "as NOT ANSWERED failed the model's own checks on this file: say it was not answered and why, and quote no "
      "count or percentage for it. 'abstain' = the "
      "model is outside its competence; do NOT report the withheld figures, do NOT write them into gates, and instead "
      "tell the user why and use analyze_distributions / run_auto_gate as a fallback. An abstain is a valid, useful "
      "answer, not a failure — do not retry the tool hoping for a different verdict. The model's trained repertoire "
      "currently covers the major human leukocyte lineages — CD3 T cells with CD4/CD8 subsets, B cells, NK, NK-T and "
      "monocytes — plus scatter and viability hygiene gates, calibrated on human samples. It has no gate for anything "
      "else (dendritic cells included, deliberately) and will say so.",
      {{"populations",
        string_list_property(
            R"(Populations to identify, e.g. ["CD4-T", "CD8-T"]. Omit to evaluate everything the model was trained on. Naming a population outside its repertoire is fine and informative — it will report that it was never trained on it rather than guessing.)")}},
      {});
}

// Omitting populations means every population that can be drawn. The parent arguments are worded
// here instead of coming from measuring_parent_properties, because leaving them out means
// something else: the deepest scatter or singlet gate, not the whole file.
ToolDefinition apply_model_gates(std::string_view name) {
  return tool(
      name,
      "Place the gates PX-9 proposed for the current file, exactly as the model drew them, nested in the model's own "
      "hierarchy. Call this after `predict_populations` when the user wants the populations gated.\n\n"
      "Prefer this over `create_gate` for any population PX-9 reported: the model's boundaries come from its per-cell "
      "decisions and carry measured fidelity, whereas geometry you write yourself is an estimate of an estimate. Use "
      "`create_gate` only for populations the model does NOT cover.\n\n"
      "Refuses when the model abstained, and silently omits any population whose 2D boundary would be more wrong than "
      "right — do not fill those gaps with hand-drawn gates; say the model did not answer that population on this "
      "file, and quote no count or percentage for it.\n\n"
      "Runs PX-9 itself if it has not run on this file. PX-9's top-level gates are placed under the deepest "
      "scatter/singlet gate proposed or existing (or under parent_gate_name), and the result reports PX-9's own count "
      "beside the count inside that parent.",
      {{"populations",
        string_list_property(
            R"(Populations to place, e.g. ["CD4-T", "CD8-T"] or ["CD3"]. Omit to place every population PX-9 can draw on this file.)")},
       {"parent_gate_name", string_property("Optional: the EXACT name of the gate PX-9's top-level gates go under. "
                                            "Omit to use the deepest scatter/singlet gate.")},
       {"parent_gate_id", string_property("Optional: that gate's id instead of its name.")}},
      {});
}

// With neither channel given, the text promises FSC-A vs FSC-H and then SSC-A vs SSC-H. The result
// is a proposal id, not a gate: create_gate takes it as from_proposal, so the model need not copy
// any coordinates.
ToolDefinition propose_singlet_gate(std::string_view name) {
  return tool(
      name,
      R"(Compute a singlet (doublet exclusion) gate from this file's data: a narrow diagonal band along the singlet line of FSC-A vs FSC-H (else SSC-A vs SSC-H), its doublet side cut at the density valley. Returns a proposal id with what the band contains; create it with create_gate {"from_proposal": id, "name": "Singlets"}. Use this for every singlet gate instead of writing coordinates.)",
      with_measuring_parent(
          {{"x_parameter_index", integer_property("Optional: the area channel (e.g. FSC-A). Omit to let the tool "
                                                  "choose FSC-A vs FSC-H, else SSC-A vs SSC-H.")},
           {"y_parameter_index",
            integer_property("Optional: the height channel of the same parameter (e.g. FSC-H).")}}),
      {});
}

// target is required because it selects the geometry: a debris cut or a dense low side-scatter
// cluster. leukocytes is accepted as a third word for the cells geometry, and its text says so to
// keep the model from claiming an identity that scatter cannot show.
ToolDefinition propose_scatter_gate(std::string_view name) {
  return tool(
      name,
      R"(Compute a forward vs side scatter gate from this file's data: 'cells' cuts debris at the forward-scatter density valley and drops saturated events; 'lymphocytes' finds the dense low side-scatter cluster. Returns a proposal id with what it contains and its limits; create it with create_gate {"from_proposal": id}.)",
      with_measuring_parent(
          {{"target", string_enum_property({"cells", "lymphocytes", "leukocytes"},
                                           "cells: exclude debris and saturated events. lymphocytes: the dense low "
                                           "side-scatter cluster. leukocytes: same geometry as cells (scatter cannot "
                                           "identify leukocytes; CD45 can).")}}),
      {"target"});
}

// The channel can be given by parameter_index or marker, and a second axis by y_parameter_index or
// y_marker, so the schema requires none of them and the text explains the choice. The second axis
// decides what comes back: a positive and a negative proposal without one, four quadrants with
// another marker, a marker by side-scatter gate with "SSC". The ids go to create_gate or, for
// quadrants, to create_quadrant_gates.
ToolDefinition find_threshold(std::string_view name) {
  return tool(
      name,
      R"(Find the positive/negative cut on one marker channel from this file's data: the density valley between the negative and positive populations (or a two-component mixture where the histogram shows a shoulder), inside a parent gate (default: the deepest QC gate), with a confidence, and PX-9's own cut beside it when PX-9 has run on this file. Returns proposal ids for the positive (e.g. 'CD4+') and negative ('CD4-') gates, or four quadrants with y_marker; create one with create_gate {"from_proposal": id, "parent_gate_name": ...}. Use this for any marker cutoff instead of choosing numbers yourself. T cells: marker CD3 with y_marker SSC (CD3 alone on a file without side scatter, e.g. mass cytometry); CD4/CD8 subsets: marker CD4 with y_marker CD8 inside the CD3+ gate.)",
      with_measuring_parent(
          {{"parameter_index", integer_property("The marker channel's index from list_parameters.")},
           {"marker",
            string_property(R"(Alternatively the marker name (e.g. "CD4") when exactly one channel carries it.)")},
           {"y_marker",
            string_property(
                R"(Optional second axis: another marker (e.g. "CD8" with marker "CD4") gives four quadrant proposals (CD4+CD8-, CD4-CD8+, CD4+CD8+, CD4-CD8-); "SSC" gives a marker x side-scatter gate measured below the lymphocyte cluster's SSC edge (CD3 T cells without monocytes).)")},
           {"y_parameter_index", integer_property("Optional second axis by channel index, instead of y_marker.")},
           {"whole_file", boolean_property("Measure in the whole file. Without a parent the cut is otherwise measured "
                                           "inside the deepest QC gate (a CD4/CD8 cut inside the CD3+ gate).")}}),
      {});
}

// ---- view, gate-edit, clustering and figure tools ----

ToolDefinition set_plot_parameters(std::string_view name) {
  // Both axes are required even when just one changes, so the model has to send the index of the
  // axis it keeps as well.
  return tool(
      name, "Change which parameters are displayed on the plot axes. Use this to view different channel combinations.",
      {{"x_parameter_index", integer_property("Parameter index for the X axis")},
       {"y_parameter_index", integer_property("Parameter index for the Y axis")}},
      {"x_parameter_index", "y_parameter_index"});
}

// One call can set both axes to the same transform. Different ones, such as linear on x and
// logicle on y, take two calls, because there is a single transform_type.
ToolDefinition set_transform(std::string_view name) {
  return tool(
      name,
      "Change the axis transform type. Use 'linear' for scatter parameters (FSC/SSC), 'log' or 'logicle' for "
      "fluorescence parameters, 'asinh' for mass cytometry data.",
      {{"axis", string_enum_property({"x", "y", "both"}, "Which axis to change")},
       {"transform_type", string_enum_property({"linear", "log", "logicle", "asinh"}, "Transform type to apply")}},
      {"axis", "transform_type"});
}

ToolDefinition name_populations(std::string_view name) {
  // tool() sorts only the top-level arguments, so these nested fields are assigned in ascending
  // order by hand, and a new one has to be slotted in likewise. The element schema has no required
  // list, so an entry may carry just some of the four fields.
  Json item_props = Json::object();
  item_props["current_name"] = items_of("string");
  item_props["gate_id"] = items_of("string");
  // The same order holds inside the braces: items before type.
  item_props["negative_markers"] = Json::object({{"items", items_of("string")}, {"type", "array"}});
  item_props["positive_markers"] = Json::object({{"items", items_of("string")}, {"type", "array"}});
  Json item = Json::object();
  item["properties"] = std::move(item_props);
  item["type"] = "object";
  return tool(name,
              "Given a list of gate IDs and their marker expression patterns (which markers are positive/negative), "
              "suggest biologically meaningful names for each population. Use this after auto-gating or gate "
              "creation to apply standard immunology nomenclature.",
              {{"gates", array_property(std::move(item), "Gates with their marker expression profiles to name")}},
              {"gates"});
}

// enable has three cases: true, false, and absent, which flips the current state. It has to stay
// optional, since requiring it would take the plain toggle away.
ToolDefinition toggle_compensation(std::string_view name) {
  return tool(name,
              "Toggle compensation (spillover correction) on or off for the current file. If the FCS file includes a "
              "spillover matrix, this applies or removes it from the displayed data. Returns the new compensation "
              "state.",
              {{"enable", boolean_property("True to enable compensation, false to disable. If omitted, toggles the "
                                           "current state.")}},
              {});
}

// Takes an id and offers no name instead, because a name can be ambiguous between gates. The text
// ties the call to a user's request, as a deletion may discard work that somebody else made.
ToolDefinition delete_gate(std::string_view name) {
  return tool(
      name,
      R"(Delete an existing gate by its ID; the analyst approves it first. Deleting a gate you did not make in this conversation (drawn by hand, PX-9's, imported, another assistant's: list_gates says who made each) discards someone's work: propose it only when the user asked to delete that gate, never to "start clean". To improve on a gate, propose a new one beside it.)",
      {{"gate_id", string_property("ID of the gate to delete")}}, {"gate_id"});
}

// gate_id picks the gate and new_name is the only thing that changes, so the current name is not
// asked for.
ToolDefinition rename_gate(std::string_view name) {
  return tool(name, "Rename an existing gate. This requires user approval before execution.",
              {{"gate_id", string_property("ID of the gate to rename")},
               {"new_name", string_property("New name for the gate")}},
              {"gate_id", "new_name"});
}

// parameter_indices must hold exactly two entries, and their order counts: x first, then y.
// num_clusters stays optional because dbscan ignores it. There is no gate argument: the text says
// the whole file is clustered, so the clusters are not limited to a population.
ToolDefinition run_auto_gate(std::string_view name) {
  return tool(
      name,
      "Run automated gating using clustering algorithms to discover populations. Returns cluster descriptions "
      "(centers, sizes, boundaries) that you can use to create gates via create_gate. Requires two parameter indices "
      "for the X and Y axes. Clusters the whole file in the same value space as the plot and the gate counts: "
      "compensated when compensation is applied, raw otherwise.",
      {{"method", string_enum_property({"kmeans", "dbscan", "gmm"},
                                       "Clustering method: kmeans (partitioning), dbscan "
                                       "(density-based), gmm (Gaussian mixture model)")},
       {"parameter_indices",
        with_items_bounds(
            array_property(items_of("integer"), "Two parameter indices [x_param, y_param] for the clustering axes"), 2,
            2)},
       {"num_clusters", integer_property("Number of clusters for kmeans/gmm (default: 3 for kmeans, 3 for gmm). "
                                         "Ignored for dbscan.")},
       {"gate_name_prefix",
        string_property("Optional prefix for generated gate names (e.g., 'Pop' → 'Pop 1', 'Pop 2', ...)")}},
      {"method", "parameter_indices"});
}

// Several optional arguments apply only in some cases: parameter goes with expression, post_hoc
// with three or more groups, control with dunnett or dunn_control, and bracket_pairs with chosen.
// The schema cannot tie them together, so each description names its condition. gates is required
// but may be [], which stands for all events, so it must not get a minItems. test is left out of
// required because figures with one value per file do without it.
ToolDefinition build_figure(std::string_view name) {
  return tool(
      name,
      "Open Graph Builder with a figure built exactly as the user would build it there, and get back what it shows: "
      "each group's n and statistics, the test, p-values, brackets. Changes no data; the user can edit it. Uses "
      "existing gates (list_gates). Choose the test the data support (rank-based for small or skewed groups) unless "
      "the user named one. Then state the test used and why, and quote only the numbers returned; never compute or "
      "invent statistics.",
      {{"measure", string_enum_property({"expression", "percent_of_parent", "percent_of_total", "count"},
                                        "expression: a channel's values per event (needs parameter). Others: a gate's "
                                        "frequency, one value per file.")},
       {"parameter", string_property(R"(Channel or marker, e.g. "FITC-A" or "IFNg".)")},
       {"compare_by", string_enum_property({"gates", "files", "sample_groups"},
                                           "gates: each gate on one file. files: one gate on each file. "
                                           "sample_groups: one gate's frequency, files grouped by sample group.")},
       {"gates",
        string_list_property(
            R"(The gates to compare, by name, e.g. ["Group A", "Group B"]; one gate for files / sample_groups; [] for all events.)")},
       {"files", string_list_property("File names. files: default all open files. gates: default the active file.")},
       {"chart_type", string_enum_property({"bar", "box", "violin", "scatter"},
                                           "What the user asked for: box for a box plot, violin, scatter for a "
                                           "scatter-dot plot. Default bar.")},
       {"center", string_enum_property({"mean", "median"}, "Default mean.")},
       {"error_bars",
        string_enum_property({"sem", "sd", "ci95", "iqr", "none"}, "ci95 with mean, iqr with median. Default sem.")},
       {"test", string_enum_property({"t_test", "mann_whitney", "anova", "kruskal_wallis", "paired_t", "wilcoxon"},
                                     "Required unless one value per file. 2 groups: t_test (Welch) or mann_whitney. "
                                     "3+: anova or kruskal_wallis. paired_t / wilcoxon: 2 sample groups paired by "
                                     "file order.")},
       {"post_hoc",
        string_enum_property({"tukey", "dunnett", "holm_sidak", "fdr_bh", "welch_bonferroni", "dunn", "dunn_control",
                              "dunn_holm", "mann_whitney_bonferroni"},
                             "3+ groups. anova: tukey (default), dunnett, holm_sidak, fdr_bh, welch_bonferroni. "
                             "kruskal_wallis: dunn (default), dunn_control, dunn_holm, mann_whitney_bonferroni.")},
       {"control", string_property("Control group label for dunnett / dunn_control.")},
       {"brackets", string_enum_property({"significant", "all", "chosen"}, "Default significant.")},
       {"bracket_pairs", array_property(Json::object({{"items", items_of("string")}, {"type", "array"}}),
                                        R"(brackets chosen: [["A", "B"]] by group label.)")},
       {"label_style", string_enum_property({"stars_p", "stars", "p"}, "Bracket text. Default stars_p.")},
       {"show_n", boolean_property("Default true.")},
       {"show_points", boolean_property("Points over bars, boxes, violins.")},
       {"title", string_property("Optional.")}},
      {"measure", "compare_by", "gates"});
}

ToolDefinition export_figure(std::string_view name) {
  // Built by hand because string_enum_property writes a description, and this argument has none.
  // The keys are still assigned in ascending order, enum before type.
  Json format = Json::object();
  format["enum"] = Json::array({"svg", "pdf", "png"});
  format["type"] = "string";
  // There is no path argument: folder and name come from the save dialog, so a call can end in a
  // cancel, which the result reports. Sizes are in points, so the default width of 600 is 600 /
  // 72, about 8.3 inches.
  return tool(name,
              "Save the figure open in Graph Builder as SVG, PDF or PNG, only when the user asks for a file. The user "
              "picks the folder and name in the save dialog; you cannot give a path, so never suggest one. Returns "
              "whether they saved or cancelled.",
              {{"format", std::move(format)},
               {"width", number_property("Points (1/72 in). Default 600.")},
               {"height", number_property("Points. Default fits.")},
               {"dpi", number_property("PNG only, e.g. 300.")}},
              {"format"});
}

}  // namespace

// Stands outside the unnamed namespace, unlike the integer, number and boolean helpers, so other
// sources can link to it. The tool functions above rely on its earlier declaration.
Json string_property(std::string_view description) { return typed("string", description); }

// values keeps its order, so the model sees the choices as the caller wrote them. It should not be
// empty: that would write an empty enum, which no value can match.
Json string_enum_property(const std::vector<std::string_view>& values, std::string_view description) {
  Json p = Json::object();
  p["description"] = std::string(description);
  Json e = Json::array();
  for (auto v : values) e.push_back(std::string(v));
  p["enum"] = std::move(e);
  p["type"] = "string";
  return p;
}

// Sets no length limits; a caller that needs them wraps the result in with_items_bounds, as
// create_quadrant_gates and create_boolean_gate do.
Json string_list_property(std::string_view description) { return array_property(items_of("string"), description); }

// Both keys are alternatives for naming one gate, and neither is required by the tools that add
// them. with_measuring_parent looks for these exact names, so renaming a key here alone still
// compiles but drops the argument from its three tools.
Json measuring_parent_properties() {
  Json p = Json::object();
  p["parent_gate_id"] = string_property(
      "Optional: the gate's id instead of its name — an existing gate's from list_gates, or one proposed in this "
      "conversation.");
  p["parent_gate_name"] = string_property(
      "Optional: measure inside this gate — the EXACT name of a gate proposed earlier in this conversation (pending "
      "gates are fine here) or an existing one. Omit for the whole file.");
  return p;
}

namespace {

// The table drives the list: a row for list_gates expands to list_gates("list_gates"), so the
// function's name is also the name the model sees, and the catalogue follows the order of the
// rows. A row without a function of that name does not compile.
std::vector<ToolDefinition> make_tool_catalogue() {
// The three flags are unused here, but the macro has to accept them because the table passes four
// values per row. The comma after the last call is allowed in a braced list.
#define QV_TOOL_DEFINITION_ROW(name, read_only, refusable, gate_making) name(#name),
  return {QV_COPILOT_TOOL_TABLE(QV_TOOL_DEFINITION_ROW)};
#undef QV_TOOL_DEFINITION_ROW
}

// Filters a freshly made catalogue rather than the cached one, so its elements can be moved out
// without a copy. The result keeps the catalogue's order.
std::vector<ToolDefinition> make_read_only_tools() {
  std::vector<ToolDefinition> out;
  // The temporary vector lives until the loop ends, so the references stay valid. The name is
  // tested before the move; the other way round the test would read a moved-from string.
  for (ToolDefinition& t : make_tool_catalogue())
    if (is_read_only_tool_name(t.name)) out.push_back(std::move(t));
  return out;
}

}  // namespace

// The content never changes while the process runs: built once, each caller
// gets its own copy (a copy costs a tenth of a build).
std::vector<ToolDefinition> build_read_only_tools() {
  // Initialised on the first call; C++ makes concurrent first callers wait until that is done. It
  // is const and returned by value, so a caller that edits its list changes nothing for the
  // others.
  static const std::vector<ToolDefinition> tools = make_read_only_tools();
  return tools;
}

std::vector<ToolDefinition> build_tool_catalogue() {
  // Separate from the read-only static: neither is derived from the other, so the two functions
  // can be called in either order.
  static const std::vector<ToolDefinition> tools = make_tool_catalogue();
  return tools;
}

// An exact, case-sensitive linear search, so an unknown or differently spelled name gives false.
// make_read_only_tools uses it as its filter, which means a tool enters that list only if its name
// is in READ_ONLY_TOOL_NAMES and the catalogue defines it.
bool is_read_only_tool_name(std::string_view name) {
  return std::find(READ_ONLY_TOOL_NAMES.begin(), READ_ONLY_TOOL_NAMES.end(), name) != READ_ONLY_TOOL_NAMES.end();
}

// The order of the checks is the precedence. not_run wins over is_error, so a call with both set
// reports not_run, and a refusable tool that succeeded reports ran. The results are string
// literals: they stay valid for the whole run and must not be freed.
const char* classify_tool_status(std::string_view tool_name, bool is_error, bool not_run) {
  if (not_run) return "not_run";
  if (!is_error) return "ran";
  // Only errors get this far. For a tool in REFUSABLE_TOOLS every error counts as a refusal,
  // whatever its cause, since the cause is not passed in. Other names, unknown ones included, give
  // failed.
  if (std::find(REFUSABLE_TOOLS.begin(), REFUSABLE_TOOLS.end(), tool_name) != REFUSABLE_TOOLS.end()) return "refused";
  return "failed";
}

// Keeps the order of the list it is given, whether full or read-only. An empty list gives an empty
// array, not null. The definitions are copied, so tools is left unchanged.
Json tool_catalogue_json(const std::vector<ToolDefinition>& tools) {
  Json out = Json::array();
  for (const auto& t : tools) {
    Json e = Json::object();
    // Assigned as name, description, input_schema, which is not the ascending order kept inside
    // the schema itself.
    e["name"] = t.name;
    e["description"] = t.description;
    e["input_schema"] = t.input_schema;
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace qv::ai
