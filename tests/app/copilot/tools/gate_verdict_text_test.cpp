/*
 * Checks how the codes of the gate validation become the text the model reads. A code has the form
 * "name:detail". render_gate_refusal turns a list of them into a header, one bullet per code and
 * closing advice, and gate_refusal_kind must sort the same list in agreement with that header. The
 * remaining tests cover the missing marker names, the note for coordinates that look like
 * placeholders, and the reply for a gate that awaits approval.
 */
#include "app/copilot/tools/gate_verdict_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

// This header stands when the reasons concern only the panel or the parent gate. Unlike the other
// two it ends in a full stop, even though bullets follow.
const std::string kPanelHeader = "The gate was NOT created: its name or channels do not match this panel.";
// Used when the list holds both kinds of reason. It shares its opening with the arguments header
// and parts from it only after "a usable gate", where a comma follows instead of a colon.
const std::string kMixedHeader =
    "The gate was NOT created. Its arguments could not describe a usable gate, and its name or channels do not "
    "match this panel:";
// Used when no reason concerns the panel; a code that is not known falls under this header too.
const std::string kArgumentsHeader = "The gate was NOT created. Its arguments could not describe a usable gate:";
// Closes a refusal that has at least one reason about the arguments. A refusal about the panel
// alone leaves it out, because new coordinates would not help there.
const std::string kFix =
    "To fix this, call analyze_distributions with the channel indices you intend to gate, for example "
    "{\"parameter_indices\": [0, 1]}. It returns each channel's min, max and percentiles. Then call create_gate "
    "again with coordinates inside that range.";
// Follows the line that lists the missing markers and takes the place of kGuidance, as no renaming
// can supply a marker the file does not measure.
const std::string kDoNotRetry =
    "Do not propose this gate again in any form. Tell the user plainly which marker is missing from this file and "
    "that populations defined by it cannot be gated here; then continue with any other requested gate this panel "
    "does measure, or finish your reply.";
// Given for marker or singlet reasons when no marker is missing outright. An unresolved parent
// alone does not bring it in, since its bullet already says what to do.
const std::string kGuidance =
    "Name a gate only after markers its own channels carry, or that its parent gates already selected (set "
    "parent_gate_name to that parent). If a requested marker is missing, or only inside a multi-marker channel, do "
    "not propose that gate at all: tell the user which marker is missing.";

// Joins the lines with newlines between them and none at the end, which is also the shape of a
// rendered refusal.
std::string lines(std::initializer_list<std::string> l) {
  std::string out;
  for (const auto& s : l) {
    if (!out.empty()) out += '\n';
    out += s;
  }
  return out;
}

TEST(GateVerdictText, RefusalsByReasonList) {
  // Each row gives a list of codes and the complete text expected for it, so the order of the
  // bullets and of the closing paragraphs is fixed too.
  struct Case {
    std::vector<std::string> reasons;
    std::string want;
  } cases[] = {
      {{"parent_unresolved:Lymphs"},
       lines({kPanelHeader,
              "  - parent 'Lymphs' is neither a gate proposed earlier in this conversation nor exactly one existing "
              "gate, so the gate would have nothing to sit under. Set parent_gate_name to the EXACT name of a gate you "
              "proposed (or that list_gates shows), or omit it for a top-level gate."})},
      {{"missing_coordinate:x_max", "marker_not_in_panel:CD56"},
       lines({kMixedHeader, "  - a required coordinate is missing (x_max).",
              "  - the name claims CD56, but no channel in this file is annotated CD56, so CD56 is not measured here. "
              "This is final: do NOT retry it under another name or on another channel.",
              "Not measured on its own in this file: CD56.", kDoNotRetry, kFix})},
      {{"something_else:detail"}, lines({kArgumentsHeader, "  - something_else:detail", kFix})},
      {{"inverted_interval:x", "unknown_gate_type:", "vertex_not_a_pair:1", "vertex_not_numeric:2",
        "polygon_needs_3_vertices:got_2", "parameter_out_of_range:x_parameter_index=12:file_has_10",
        "coords_disjoint_from_data:x:gate[10,20]_vs_data[100,262143]", "missing_y_parameter_index:for_rectangle",
        "missing_x_parameter_index:for_range", "coordinates_not_an_object", "arguments_not_an_object",
        "coords_look_like_0_100_default:x:data_max_262143"},
       lines(
           {kArgumentsHeader, "  - the interval is inverted — min must be less than max (x).",
            "  - unknown gate type ().", "  - a polygon vertex is not a numeric [x, y] pair (1).",
            "  - a polygon vertex is not a numeric [x, y] pair (2).",
            "  - a polygon needs at least 3 vertices (got_2).",
            "  - a channel index does not exist in this file (x_parameter_index=12:file_has_10). Call list_parameters "
            "to see the valid indices.",
            "  - the gate does not overlap the data at all (x:gate[10,20]_vs_data[100,262143]), so it would contain "
            "zero events.",
            "  - this gate type needs a y_parameter_index (for_rectangle).",
            "  - this gate type needs an x_parameter_index (for_range).", "  - coordinates must be an object.",
            "  - the arguments must be a JSON object with the gate's name, gate_type, channel indices and "
            "coordinates.",
            "  - the coordinates look like a 0-100 placeholder, but this channel's data does not run 0-100 "
            "(x:data_max_262143). Use the channel's real values.",
            kFix})},
      // Panel reasons only: guidance without missing markers, no fix hint.
      {{"marker_not_on_gate_axes:CD4:[0] FSC-A () vs [1] SSC-A ()",
        "marker_in_combined_channel:CD3:[4] FL4-A (CD3/CD14)",
        "singlet_axes_not_a_pulse_pair:[0] FSC-A () vs [3] SSC-H ()"},
       lines({kPanelHeader,
              "  - the name claims CD4, but the gate's channels ([0] FSC-A () vs [1] SSC-A ()) do not carry it and no "
              "parent gate selected it. Gate a marker on the channel list_parameters annotates with it, or, if this "
              "gate sits under a gate that selected CD4, set parent_gate_name to that gate.",
              "  - [4] FL4-A (CD3/CD14) names several markers: it is a combined dump/lineage channel and cannot show "
              "which one is positive, so it cannot define CD3+ on its own. Gate it only as a whole, named so (e.g. "
              "'Lin+' or 'Lin-').",
              "  - a singlet gate must plot one scatter (or DNA-dye) parameter's area against its height or width, "
              "e.g. FSC-A vs FSC-H or SSC-A vs SSC-W; [0] FSC-A () vs [3] SSC-H () is not such a pair.",
              kGuidance})},
      // The split codes without a second ":" take the whole detail as the marker.
      {{"marker_only_in_combined_channel:CD19:[4] FL4-A (CD3/CD14/CD19)", "marker_only_in_combined_channel:CD7",
        "marker_not_in_panel:CD56"},
       lines({kPanelHeader,
              "  - CD19 is not measured on its own anywhere in this file: only [4] FL4-A (CD3/CD14/CD19), a combined "
              "dump/lineage channel, carries it, and it cannot show which of its markers is positive. This is final: "
              "do NOT retry CD19+ under another name or on another channel. Only the whole cocktail can be gated, "
              "named so (e.g. 'Lin+' or 'Lin-').",
              "  - CD7 is not measured on its own anywhere in this file: only , a combined dump/lineage channel, "
              "carries it, and it cannot show which of its markers is positive. This is final: do NOT retry CD7+ "
              "under another name or on another channel. Only the whole cocktail can be gated, named so (e.g. "
              "'Lin+' or 'Lin-').",
              "  - the name claims CD56, but no channel in this file is annotated CD56, so CD56 is not measured here. "
              "This is final: do NOT retry it under another name or on another channel.",
              "Not measured on its own in this file: CD19, CD7, CD56.", kDoNotRetry})},
      // Codes are whole and case-sensitive; a prefix of a code is not it.
      {{"Inverted_interval:x", "inverted_intervals:x", "marker_"},
       lines({kMixedHeader, "  - Inverted_interval:x", "  - inverted_intervals:x", "  - marker_", kGuidance, kFix})},
  };
  for (const Case& c : cases) {
    // front() needs at least one element, so a row with an empty reason list must not be added to
    // this table.
    SCOPED_TRACE(c.reasons.front());
    // In the last row none of the codes is known, so each is printed as it stands. "marker_" still
    // counts as a panel reason because of its prefix, which is why that row expects the mixed
    // header and the guidance along with the fix hint.
    EXPECT_EQ(render_gate_refusal(c.reasons), c.want);
  }
}

// The turn stops on the kind, so it must agree with the header the model reads.
TEST(GateVerdictText, RefusalKindAgreesWithItsHeader) {
  // The lists cover each of the three headers, and two of them hold codes that are not known,
  // since the kind and the header must agree on those as well.
  const std::vector<std::vector<std::string>> lists = {
      {"parent_unresolved:Lymphs"},
      {"missing_coordinate:x_max", "marker_not_in_panel:CD56"},
      {"something_else:detail"},
      {"coords_disjoint_from_data:x:gate[10,20]_vs_data[100,262143]"},
      {"marker_not_in_panel:CD56", "marker_only_in_combined_channel:CD19:[4] x"},
      {"Inverted_interval:x", "marker_"},
  };
  for (const auto& reasons : lists) {
    SCOPED_TRACE(reasons.front());
    const std::string text = render_gate_refusal(reasons);
    // Derives the expected kind from the rendered text. The added newline makes the whole header
    // line count. DisjointFromData is the kind for any refusal under the arguments header, even
    // for "something_else:detail", which has nothing to do with the data.
    const GateFailureKind want = text.starts_with(kPanelHeader + "\n")   ? GateFailureKind::PanelMismatch
                                 : text.starts_with(kMixedHeader + "\n") ? GateFailureKind::Mixed
                                                                         : GateFailureKind::DisjointFromData;
    // The choice above falls back to DisjointFromData for any other text, so this check makes sure
    // that a header was really recognised.
    EXPECT_TRUE(text.starts_with(kPanelHeader) || text.starts_with(kMixedHeader) || text.starts_with(kArgumentsHeader));
    EXPECT_EQ(gate_refusal_kind(reasons), want);
  }
}

TEST(GateVerdictText, MissingMarkerNamesKeepOrderAndRepeats) {
  const std::vector<std::string> reasons = {
      "marker_not_in_panel:CD56", "marker_only_in_combined_channel:CD19:[4] x", "marker_not_in_panel:",
      "marker_not_in_panel:CD56", "marker_only_in_combined_channel:",           "marker_in_combined_channel:CD3:[1] y",
      "marker_not_in_panel"};
  // The name runs up to the next colon, so "CD19:[4] x" gives CD19. A code with a colon but no
  // name yields an empty string, while one without a colon yields nothing. CD3 is left out because
  // marker_in_combined_channel does not say the marker is missing. Duplicates stay, so CD56
  // appears twice.
  EXPECT_EQ(missing_marker_names(reasons), (std::vector<std::string>{"CD56", "CD19", "", "CD56", ""}));
}

TEST(GateVerdictText, PlaceholderNote) {
  // The note opens with a blank line, so it can be put straight after other text.
  const std::string first =
      "\n\nNote: the coordinates look like a 0-100 placeholder rather than values read from this channel.";
  const std::string last =
      "The gate was still prepared. If that was not deliberate, call analyze_distributions with the channel indices — "
      "for example {\"parameter_indices\": [0, 1]} — and create it again using the real range.";
  // The detail "x:data_max_262144" is split at its colon, and the "data_max_" prefix is removed
  // before the number is shown.
  EXPECT_EQ(render_placeholder_note(std::vector<std::string>{"coords_look_like_0_100_default:x:data_max_262144"}),
            first + "\n  - the x channel's data reaches 262144.\n" + last);
  // The prefix may be absent, as in "y:5000". A detail without a colon, such as "odd", has no axis
  // to name and is copied as its own bullet.
  EXPECT_EQ(
      render_placeholder_note(std::vector<std::string>{"coords_look_like_0_100_default:x:data_max_1024",
                                                       "coords_look_like_0_100_default:y:5000",
                                                       "coords_look_like_0_100_default:odd"}),
      first + "\n  - the x channel's data reaches 1024.\n  - the y channel's data reaches 5000.\n  - odd\n" + last);
  // Without warnings the result is empty, with neither heading nor blank line.
  EXPECT_EQ(render_placeholder_note({}), "");
}

TEST(GateVerdictText, PendingText) {
  // Common to all the replies below; it follows the opening sentence and, where there is one, the
  // remark about a changed name.
  const std::string pending =
      " It is PENDING the analyst's approval and is not in the hierarchy yet, so list_gates and evaluate_gate will "
      "not show it — that is expected.";
  const std::string close =
      " Do not propose it again: continue with the next distinct gate requested, or finish your reply.";
  // Without a gate_id the reply offers the parent's name as the only way to attach a child gate.
  EXPECT_EQ(render_pending_gate_text(parse_json(R"({"name": "Lymphocytes", "gate_type": "polygon"})")),
            "Gate 'Lymphocytes' (polygon) proposed." + pending +
                " A child gate may use parent_gate_name 'Lymphocytes'." + close);
  // The arguments are a JSON string and not an object. The word "rectangle" in the reply is the
  // default type, not something read out of that string.
  EXPECT_EQ(render_pending_gate_text(parse_json(R"("a rectangle")")),
            "Gate 'Unnamed Gate' (rectangle) proposed." + pending +
                " A child gate may use parent_gate_name 'Unnamed Gate'." + close);
  // A name that is a number and a null type are treated as missing, so both defaults apply.
  EXPECT_EQ(render_pending_gate_text(parse_json(R"({"name": 3, "gate_type": null})")),
            "Gate 'Unnamed Gate' (rectangle) proposed." + pending +
                " A child gate may use parent_gate_name 'Unnamed Gate'." + close);
  // With a gate_id the child hint puts the id first and the name second, and requested_name adds
  // the sentence about the name already in use. The raw string needs the J delimiter because the
  // name ends in a closing bracket followed by a quote, which would otherwise end the literal
  // early.
  EXPECT_EQ(
      render_pending_gate_text(parse_json(
          R"J({"name": "T cells (2)", "gate_type": "range", "gate_id": "g-0123456789ab", "requested_name": "T cells"})J")),
      "Gate 'T cells (2)' (range) proposed with id g-0123456789ab. A gate named 'T cells' already exists, so this "
      "one is named 'T cells (2)'; refer to it by that name or its id." +
          pending + " A child gate may use parent_gate_id 'g-0123456789ab' (or parent_gate_name 'T cells (2)')." +
          close);
  // Placeholder-looking braces in a name are copied, not filled.
  EXPECT_EQ(render_pending_gate_text(parse_json(R"({"name": "{}", "gate_type": "{}"})")),
            "Gate '{}' ({}) proposed." + pending + " A child gate may use parent_gate_name '{}'." + close);
}

}  // namespace
}  // namespace qv::ai
