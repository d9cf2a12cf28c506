/*
 * Checks the tests that a proposed gate must pass and the codes they yield. The validate helper
 * parses the gate's JSON, builds a marker index and a range cache for the panel, and hands them to
 * validate_proposed_gate, which returns reasons against the gate and, apart from them, warnings.
 * The big table fixes these codes and their order. The later tests call the parts directly: the
 * comparison of a gate's span with the data, the markers a parent gate has selected, the reading
 * of an axes text, and the shape checks that work without a file.
 */
#include "app/copilot/tools/gate_validation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

using Codes = std::vector<std::string>;

// Ten channels: scatter pulses, one CD4 channel, a CD3/CD14/CD19 cocktail
// and CD3 alone.
const std::vector<ChannelLabel> kPanel = {
    {"FSC-A", ""}, {"SSC-A", ""}, {"FL2-A", "CD4"}, {"FSC-H", ""},    {"FL4-A", "CD3/CD14/CD19"},
    {"FSC-W", ""}, {"SSC-H", ""}, {"FL1-A", "CD3"}, {"FL3-A", "CD8"}, {"Time", ""},
};

// Ranges for the first three channels; the path does not exist, so every
// other channel has no range and its spans are skipped.
ChannelRangeCache panel_ranges() { return {{0, {0, 262143}}, {1, {100, 262143}}, {2, {0, 900}}}; }

// Nothing can be read from this path, so the cached ranges are the only data the checks can see
// and the results do not depend on files on disk.
const std::string kNoFile = "/nonexistent/quarivent/gate-validation.fcs";

// The number of labels serves as the file's channel count, so the default panel accepts indices 0
// to 9 and reports "file_has_10". A null selected means that no parent gate has picked any marker.
ValidationOutcome validate(const char* args, const std::vector<ChannelLabel>& labels = kPanel,
                           const SelectedMarkers* selected = nullptr) {
  // The cache is built anew for each call, so nothing that one row of the table looks up can
  // change the result of another.
  ChannelRangeCache cache = panel_ranges();
  const PanelMarkerIndex markers = build_panel_marker_index(labels);
  const GateFileView file{kNoFile, labels.size(), labels, markers, cache};
  return validate_proposed_gate(parse_json(args), file, selected);
}

// Both lists are compared whole and in order. An empty list means that the row must produce no
// finding of that kind.
struct Case {
  const char* args;
  Codes reasons;
  Codes warnings;
};

// Every code in its order: index sweep, shape and boundaries, data, markers,
// singlets; warnings split off.
TEST(GateValidation, ArgumentTable) {
  // The index sweep takes keys that end in parameter_index, even Aparameter_index, but not
  // x_parameter_index_old. With ten channels 10 is the first index refused; "a", 12.0 and -3 are
  // not taken as indices and are passed over in a list. On an axis the shape needs, such a value
  // counts as missing: x as "0" or -1, or y as 1.0. An index of 40 is a usable number, so it is
  // reported as out of range and not as missing.
  const Case cases[] = {
      {R"({"gate_type": "rectangle", "x_parameter_index": 12, "y_parameter_index": 1,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"parameter_out_of_range:x_parameter_index=12:file_has_10"},
       {}},
      // Keys in byte order, whatever order the object keeps; lists element by element.
      {R"({"y_parameter_index": 11, "x_parameter_index": 12, "parameter_indices": [1, 10, "a", 12.0, -3, 15],
           "parameter_index": 10, "Aparameter_index": 10, "x_parameter_index_old": 99, "zparameter_index": 2.0,
           "gate_type": "rectangle", "coordinates": {"x_min": 1, "x_max": 2, "y_min": 1, "y_max": 2}})",
       {"parameter_out_of_range:Aparameter_index=10:file_has_10",
        "parameter_out_of_range:parameter_index=10:file_has_10",
        "parameter_out_of_range:parameter_indices=10:file_has_10",
        "parameter_out_of_range:parameter_indices=15:file_has_10",
        "parameter_out_of_range:x_parameter_index=12:file_has_10",
        "parameter_out_of_range:y_parameter_index=11:file_has_10"},
       {}},
      // Neither type nor coordinates: the page would draw a default rectangle.
      {R"({"name": "Lymphocytes"})", {"coordinates_not_an_object"}, {}},
      {R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1, "coordinates": [1, 2]})",
       {"coordinates_not_an_object"},
       {}},
      {R"({"x_parameter_index": 0, "coordinates": {}})", {"missing_y_parameter_index:for_", "unknown_gate_type:"}, {}},
      {R"({"gate_type": "quadrant", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"center_x": 1000, "center_y": 2000}})",
       {"unknown_gate_type:quadrant"},
       {}},
      {R"({"gate_type": "boolean", "x_parameter_index": 0, "coordinates": {}})",
       {"missing_y_parameter_index:for_boolean", "unknown_gate_type:boolean"},
       {}},
      // A missing or unusable x index is reported for every shape.
      {R"({"gate_type": "range", "coordinates": {"min": 1000, "max": 2000}})",
       {"missing_x_parameter_index:for_range"},
       {}},
      {R"({"gate_type": "rectangle", "x_parameter_index": "0", "y_parameter_index": 1,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"missing_x_parameter_index:for_rectangle"},
       {}},
      {R"({"gate_type": "polygon", "x_parameter_index": -1, "coordinates": {"vertices": [[1000, 1000], [2000, 1000], [1500, 2000]]}})",
       {"missing_x_parameter_index:for_polygon", "missing_y_parameter_index:for_polygon"},
       {}},
      {R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1.0,
           "coordinates": {"center_x": 5000, "center_y": 5000, "radius_x": 100, "radius_y": 100}})",
       {"missing_y_parameter_index:for_ellipse"},
       {}},
      {R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"x_min": 5000, "x_max": 5000, "y_min": 1000, "y_max": 2000}})",
       {"inverted_interval:x"},
       {}},
      {R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"x_min": "1", "y_max": 2000, "y_min": 1000}})",
       {"missing_coordinate:x_min", "missing_coordinate:x_max"},
       {}},
      {R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 300000, "max": 300000}})",
       {"inverted_interval:range", "coords_disjoint_from_data:x:gate[300000,300000]_vs_data[0,262143]"},
       {}},
      {R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": {"max": 2}})", {"missing_coordinate:min"}, {}},
      {R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"vertices": [[1, 2], [3, 4]]}})",
       {"polygon_needs_3_vertices:got_2"},
       {}},
      {R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1, "coordinates": {"vertices": {}}})",
       {"missing_coordinate:vertices"},
       {}},
      // Only the good vertex makes the spans: x looks like a placeholder, y misses the data.
      {R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"vertices": [[1, 2], [3], [4, "a"], [5, 6, 7]]}})",
       {"vertex_not_a_pair:1", "vertex_not_numeric:2", "vertex_not_a_pair:3",
        "coords_disjoint_from_data:y:gate[2,2]_vs_data[100,262143]"},
       {"coords_look_like_0_100_default:x:data_max_262143"}},
      {R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"vertices": [[[1], 2], [null, 3], [true, false]]}})",
       {"vertex_not_numeric:0", "vertex_not_numeric:1", "vertex_not_numeric:2"},
       {}},
      // Only the x span of an ellipse without radius_y (its y span would miss the data).
      {R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"center_x": 5000, "center_y": 5, "radius_x": 1000}})",
       {"missing_coordinate:radius_y"},
       {}},
      // A radius of zero or less selects nothing.
      {R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"center_x": 5000, "center_y": 5000, "radius_x": 0, "radius_y": -5, "rotation": 30}})",
       {"inverted_interval:x", "inverted_interval:y"},
       {}},
      // Spans of an ellipse are those of the unrotated shape.
      {R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"center_x": -600000, "center_y": 5000, "radius_x": 300000, "radius_y": 100, "rotation": 1.5}})",
       {"coords_disjoint_from_data:x:gate[-900000,-300000]_vs_data[0,262143]"},
       {}},
      {R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 0, "max": 50}})",
       {},
       {"coords_look_like_0_100_default:x:data_max_262143"}},
      {R"({"gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 0, "max": 50}})", {}, {}},
      {R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": -5, "max": 50}})", {}, {}},
      {R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 300000, "max": 400000}})",
       {"coords_disjoint_from_data:x:gate[300000,400000]_vs_data[0,262143]"},
       {}},
      {R"({"gate_type": "range", "x_parameter_index": 1, "coordinates": {"min": 10.4, "max": 20.5}})",
       {"coords_disjoint_from_data:x:gate[10,20]_vs_data[100,262143]"},
       {}},
      // A channel without a range (here: not readable) skips the data test.
      {R"({"gate_type": "range", "x_parameter_index": 9, "coordinates": {"min": 300000, "max": 400000}})", {}, {}},
      // Markers.
      {R"({"name": "CD4+ T cells", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"marker_not_on_gate_axes:CD4:[0] FSC-A () vs [1] SSC-A ()"},
       {}},
      {R"({"name": "CD4+", "gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 100, "max": 800}})",
       {},
       {}},
      {R"({"name": "CD19+", "gate_type": "range", "x_parameter_index": 4, "coordinates": {"min": 1000, "max": 2000}})",
       {"marker_only_in_combined_channel:CD19:[4] FL4-A (CD3/CD14/CD19)"},
       {}},
      {R"({"name": "CD19-", "gate_type": "range", "x_parameter_index": 4, "coordinates": {"min": 1000, "max": 2000}})",
       {},
       {}},
      {R"({"name": "CD3+", "gate_type": "range", "x_parameter_index": 4, "coordinates": {"min": 1000, "max": 2000}})",
       {"marker_in_combined_channel:CD3:[4] FL4-A (CD3/CD14/CD19)"},
       {}},
      {R"({"name": "CD14+ monocytes", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 1000, "max": 2000}})",
       {"marker_only_in_combined_channel:CD14:[4] FL4-A (CD3/CD14/CD19)"},
       {}},
      {R"({"name": "CD14-", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 1000, "max": 2000}})",
       {"marker_not_on_gate_axes:CD14:[0] FSC-A ()"},
       {}},
      {R"({"name": "CD56+ NK", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 1000, "max": 2000}})",
       {"marker_not_in_panel:CD56"},
       {}},
      // No valid axis: the axes text is empty.
      {R"({"name": "CD4+", "gate_type": "range", "x_parameter_index": 40, "coordinates": {"min": 1000, "max": 2000}})",
       {"parameter_out_of_range:x_parameter_index=40:file_has_10", "marker_not_on_gate_axes:CD4:"},
       {}},
      // Singlets.
      {R"({"name": "Singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 3,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {},
       {}},
      {R"({"name": "Singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 6,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"singlet_axes_not_a_pulse_pair:[0] FSC-A () vs [6] SSC-H ()"},
       {}},
      {R"({"name": "singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 0,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"singlet_axes_not_a_pulse_pair:[0] FSC-A () vs [0] FSC-A ()"},
       {}},
      {R"({"name": "DOUBLET exclusion", "gate_type": "range", "x_parameter_index": 0, "coordinates": {"min": 1000, "max": 2000}})",
       {"singlet_axes_not_a_pulse_pair:[0] FSC-A ()"},
       {}},
      {R"({"name": "Singlets", "gate_type": "range", "x_parameter_index": 5, "coordinates": {"min": 1000, "max": 2000}})",
       {},
       {}},
      {R"({"name": "Singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 7,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"singlet_axes_not_a_pulse_pair:[0] FSC-A () vs [7] FL1-A (CD3)"},
       {}},
      {R"({"name": "Singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 9,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {},
       {}},  // "Time" has no pulse suffix
      {R"({"name": "Singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 99,
           "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
       {"parameter_out_of_range:y_parameter_index=99:file_has_10"},
       {}},
      // Every group at once keeps the order of the checks.
      {R"({"name": "CD56+ singlets", "gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 6,
           "z_parameter_index": 10, "coordinates": {"x_min": 0, "x_max": 50, "y_min": 1000, "y_max": 500}})",
       {"parameter_out_of_range:z_parameter_index=10:file_has_10", "inverted_interval:y", "marker_not_in_panel:CD56",
        "singlet_axes_not_a_pulse_pair:[0] FSC-A () vs [6] SSC-H ()"},
       {"coords_look_like_0_100_default:x:data_max_262143"}},
  };
  // CD3+ and CD19+ on channel 4 get different codes because CD3 also has channel 7 to itself,
  // while CD19 exists only in the cocktail. CD19- passes there, since a cocktail that is negative
  // is negative for each of its markers. For the placeholder warning, 0 to 50 is suspicious on
  // channel 0, whose data reach 262143, but not on channel 2, whose data end at 900; -5 to 50
  // draws no warning because it leaves the 0 to 100 window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ValidationOutcome o = validate(c.args);
    // The order is part of the contract: in the last row the index finding comes first, then the
    // inverted y interval, the unknown marker and the singlet axes.
    EXPECT_EQ(o.reasons, c.reasons);
    // The placeholder finding must land here and not among the reasons, so that on its own it does
    // not refuse the gate.
    EXPECT_EQ(o.warnings, c.warnings);
  }
}

TEST(GateValidation, SpanTestNumbersAreWholeAndInfinitiesNamed) {
  const double inf = std::numeric_limits<double>::infinity();
  // The arguments are the axis letter, channel, low and high of the gate, then the data's minimum
  // and maximum. A gate from 10 to 20 lies wholly above data that end at 5.5. Halves are written
  // as the nearest even number: 5.5 becomes 6, while 1000.5 below becomes 1000.
  EXPECT_EQ(span_test({'y', 1, 10, 20}, {-inf, 5.5}), "coords_disjoint_from_data:y:gate[10,20]_vs_data[-inf,6]");
  // A minimum of inf with a maximum of -inf is a range that holds no values, so a gate can only be
  // disjoint from it.
  EXPECT_EQ(span_test({'x', 1, 10, 20}, {inf, -inf}), "coords_disjoint_from_data:x:gate[10,20]_vs_data[inf,-inf]");
  // The comparison uses the unrounded maximum: 1000.5 exceeds 1000 and draws the warning even
  // though the text says 1000.
  EXPECT_EQ(span_test({'x', 1, 0, 100}, {0, 1000.5}), "coords_look_like_0_100_default:x:data_max_1000");
  // The limit itself is not enough; the data must reach beyond 1000 before a 0 to 100 gate looks
  // like a placeholder.
  EXPECT_EQ(span_test({'x', 1, 0, 100}, {0, 1000}), std::nullopt);
  // The upper end must not exceed 100, so 100.5 already counts as a deliberate value.
  EXPECT_EQ(span_test({'x', 1, 0, 100.5}, {0, 5000}), std::nullopt);
  EXPECT_EQ(span_test({'x', 1, 0, 100}, {0, inf}), "coords_look_like_0_100_default:x:data_max_inf");
  // A gate open at both ends overlaps any data and does not fit within 0 to 100, so neither
  // finding applies.
  EXPECT_EQ(span_test({'x', 1, -inf, inf}, {0, 5000}), std::nullopt);
  // The value() call throws if there is no finding, which fails the test before the text is
  // examined.
  const std::string huge = span_test({'x', 1, 1e300, 2e300}, {0, 5000}).value();
  // Both bounds, 1e300 and 2e300, take 301 digits, which makes 602, and the surrounding text adds
  // 51: 653 characters. A fixed-size buffer for the numbers would be too small.
  EXPECT_EQ(huge.size(), 653u);  // every digit written, no exponent
  EXPECT_EQ(huge.find("e+"), std::string::npos);
}

TEST(GateValidation, ParentsSelectMarkersWithTheirLevel) {
  // The name claims CD4 but the axes are forward and side scatter. Without a suitable parent the
  // table above expects this gate to be refused, so the outcome here depends only on the markers
  // passed in.
  const char* child = R"({"name": "CD4+ T cells", "gate_type": "rectangle", "x_parameter_index": 0,
                          "y_parameter_index": 1, "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})";
  SelectedMarkers selected;
  // The entry holds the parent's name, its channel indices and its axes text. Channel 2 is
  // labelled CD4 and the name says CD4+, so CD4 is added to selected at the positive level.
  gate_axes_label(selected, AncestorEntry{"CD4+ lymphocytes", {2}, std::nullopt}, kPanel);
  EXPECT_EQ(selected, (SelectedMarkers{{"CD4", MarkerLevel::positive}}));
  // The panel is named only to reach the third argument. With CD4 already selected as positive,
  // the child may plot scatter and still carry CD4+ in its name.
  EXPECT_TRUE(validate(child, kPanel, &selected).reasons.empty());
  // A parent that cut CD4- does not let its child claim CD4+.
  SelectedMarkers negative;
  gate_axes_label(negative, AncestorEntry{"CD4- cells", {2}, std::nullopt}, kPanel);
  EXPECT_EQ(negative, (SelectedMarkers{{"CD4", MarkerLevel::negative}}));
  // The marker is the same but the level differs, so the negative selection does not help and the
  // child is refused as if it had no parent.
  EXPECT_EQ(validate(child, kPanel, &negative).reasons,
            Codes{"marker_not_on_gate_axes:CD4:[0] FSC-A () vs [1] SSC-A ()"});
  // Axes given only as text; a parent whose axes do not carry the marker selects nothing.
  SelectedMarkers by_text;
  // With no indices given, the text is resolved to channels 7 and 8, whose labels carry CD3 and
  // CD8. A name may select several markers at once.
  gate_axes_label(by_text, AncestorEntry{"CD3+ CD8+", {}, "FL1-A vs FL3-A"}, kPanel);
  EXPECT_EQ(by_text, (SelectedMarkers{{"CD3", MarkerLevel::positive}, {"CD8", MarkerLevel::positive}}));
  SelectedMarkers off_axes;
  // Indices 0 and 1 take precedence over the text. Had "FL1-A" been used, it would have led to the
  // CD3 channel and the set would not be empty.
  gate_axes_label(off_axes, AncestorEntry{"CD3+", {0, 1}, "FL1-A"}, kPanel);
  EXPECT_TRUE(off_axes.empty());
}

TEST(GateValidation, AxesTextMatchesExactUniqueChannelNames) {
  // Two channels share the name FL1, so that name cannot tell which one is meant, and "a vs b"
  // contains the separator itself.
  const std::vector<ChannelLabel> labels = {
      {"FSC-A", ""}, {"SSC-A", ""}, {"FL1", "CD3"}, {"FL1", "CD4"}, {"a vs b", ""}};
  EXPECT_EQ(axes_text_channel_indices("FSC-A vs SSC-A", labels), (std::vector<std::uint64_t>{0, 1}));
  // The result follows the order in the text, not the order in the panel, and spaces around a name
  // are dropped.
  EXPECT_EQ(axes_text_channel_indices("  SSC-A  vs FSC-A ", labels), (std::vector<std::uint64_t>{1, 0}));
  // A part that cannot be resolved is left out without spoiling the rest: "fsc-a" differs in case,
  // FL1 fits both index 2 and index 3, and only SSC-A remains.
  EXPECT_EQ(axes_text_channel_indices("fsc-a vs FL1 vs SSC-A", labels), (std::vector<std::uint64_t>{1}));
  // The separator needs its surrounding spaces. Without them the text is a single name, which no
  // channel has.
  EXPECT_EQ(axes_text_channel_indices("FSC-AvsSSC-A", labels), (std::vector<std::uint64_t>{}));
  EXPECT_EQ(axes_text_channel_indices("", labels), (std::vector<std::uint64_t>{}));
  // The empty parts before the first and after the last separator are ignored.
  EXPECT_EQ(axes_text_channel_indices(" vs FSC-A vs ", labels), (std::vector<std::uint64_t>{0}));
}

TEST(GateValidation, PanelWithoutMarkersSkipsTheMarkerChecks) {
  // The names are ordinary, but no channel has a label, so nothing says which marker any channel
  // measures.
  const std::vector<ChannelLabel> bare = {{"FSC-A", ""}, {"SSC-A", ""}, {"FL1-A", ""}};
  const ValidationOutcome o = validate(R"({"name": "CD4+ T cells", "gate_type": "rectangle", "x_parameter_index": 0,
      "y_parameter_index": 1, "coordinates": {"x_min": 1000, "x_max": 2000, "y_min": 1000, "y_max": 2000}})",
                                       bare);
  // On the default panel the same arguments give marker_not_on_gate_axes. Here an unlabelled file
  // is not taken as proof that CD4 is absent, so the gate passes.
  EXPECT_TRUE(o.reasons.empty());
}

// Index 400 and the unknown CD56 go unreported because judging them takes a channel count and
// labels, which this function is not given.
TEST(GateValidation, ShapeChecksAloneNeedNoFile) {
  // The index sweep, the data and the name checks need the file; the shape does not.
  const ValidationOutcome o = validate_gate_shape(parse_json(
      R"({"name": "CD56+", "gate_type": "rectangle", "x_parameter_index": 400, "y_parameter_index": 1,
          "coordinates": {"x_min": 0, "x_max": 50, "y_min": 9, "y_max": 2}})"));
  EXPECT_EQ(o.reasons, Codes{"inverted_interval:y"});
  // The x interval from 0 to 50 would look like a placeholder on a channel with large values. That
  // warning depends on the channel's maximum, so it cannot arise here.
  EXPECT_TRUE(o.warnings.empty());
  // The test for a coordinates object comes first and ends the shape checks when it fails: the
  // missing type and the missing axes are not reported as well.
  EXPECT_EQ(validate_gate_shape(parse_json(R"({})")).reasons, Codes{"coordinates_not_an_object"});
}

}  // namespace
}  // namespace qv::ai
