/*
 * Checks the text that tells the model about the open workspace. JSON is read into a workspace
 * context, the prompt builder appends a state section to the base prompt, and the result is
 * compared character by character, so a change of wording, order or line breaks shows up here. The
 * edge cases settle which lines are left out when there is little to tell.
 */
#include "app/copilot/groundwork/system_prompt.hpp"

#include <gtest/gtest.h>

#include "app/copilot/groundwork/workspace_context.hpp"

namespace qv::ai {
namespace {

WorkspaceContext context(const char* text) { return read_workspace_context(parse_json(text)); }

// The section after the heading.
std::string state_of(const std::string& prompt) {
  // The two leading line breaks are part of the heading, so the returned text starts at the first
  // state line.
  const std::string heading = "\n\n## Current Workspace State\n";
  auto at = prompt.find(heading);
  EXPECT_NE(at, std::string::npos);
  return prompt.substr(at + heading.size());
}

TEST(CopilotSystemPrompt, DescribesAWorkspaceLineByLine) {
  // The three gates differ in what they leave out: the first has no parent, the second has one and
  // belongs to this conversation, and the third has an empty parent id and no counts, axes or
  // origin.
  WorkspaceContext c = context(R"({
    "active_file_path": "/data/runs/donor1.fcs",
    "open_files": [{"name": "donor1.fcs", "path": "/data/runs/donor1.fcs"}, {"name": "donor2.fcs", "path": "/d2"}],
    "sample_groups": [{"id": "s1", "name": "Ctrl", "file_paths": ["/d2"]}, {"id": "s2", "name": "Stim", "file_paths": ["/a", "/b"]}],
    "gates": [
      {"id": "g1", "name": "Lymphocytes", "gate_type": "polygon", "event_count": 41230, "percent_of_parent": 62.4,
       "axes": "FSC-A vs SSC-A", "origin": "drawn by hand"},
      {"id": "g2", "name": "Singlets", "gate_type": "polygon", "parent_id": "g1", "event_count": 39001,
       "percent_of_parent": 94.6, "axes": "FSC-A vs FSC-H", "origin": "the Copilot in an earlier conversation",
       "this_conversation": true},
      {"id": "g3", "name": "Bare", "gate_type": "boolean", "parent_id": ""}
    ],
    "spillover_channels": ["a", "b", "c", "d", "e", "f", "g", "h"],
    "current_plot": {"x_parameter": 3, "y_parameter": 4, "x_transform": "linear", "y_transform": "linear"}
  })");
  // A parent is shown by id, and both a missing and an empty one read as root. The mark for this
  // conversation replaces the origin text of Singlets. Bare falls back to "?", 0 and 0.0%, and has
  // no "made by" part. Groups show the length of their path list, so Stim has 2 files.
  EXPECT_EQ(
      build_copilot_system_prompt("Base.", c),
      "Base.\n\n## Current Workspace State\n"
      "Active file: donor1.fcs\n"
      "Open files (2): donor1.fcs, donor2.fcs\n"
      "Sample groups: Ctrl (1 files), Stim (2 files)\n"
      "Current gates:\n"
      "  - Lymphocytes [g1] (polygon on FSC-A vs SSC-A, parent: root, events: 41230, 62.4%, made by: drawn by hand)\n"
      "  - Singlets [g2] (polygon on FSC-A vs FSC-H, parent: g1, events: 39001, 94.6%, made by: you, in this "
      "conversation)\n"
      "  - Bare [g3] (boolean on ?, parent: root, events: 0, 0.0%)\n"
      "Compensation: applied (8 channels); data tools return compensated values.\n"
      "Current plot: parameter [3] vs [4] (transforms: linear/linear)");
}

TEST(CopilotSystemPrompt, BaseAndStateEdges) {
  // An absent base prompt brings in the default introduction, whereas an empty one is used as it
  // is, so the next result begins with the heading's line breaks.
  EXPECT_EQ(build_copilot_system_prompt(std::nullopt, context(R"({"gates": []})")),
            "You are the Quarivent AI Copilot \u2014 an expert flow cytometry analysis assistant."
            "\n\n## Current Workspace State\nNo file currently loaded.");
  // Without an active file the state is one sentence, even though a spillover channel is present.
  EXPECT_EQ(build_copilot_system_prompt("", context(R"({"gates": [], "spillover_channels": ["a"]})")),
            "\n\n## Current Workspace State\nNo file currently loaded.");
  // With a file active, an empty channel list gives the "not applied" line. A single open file
  // gets no list of open files, and an empty gate list gets no gates line.
  EXPECT_EQ(state_of(build_copilot_system_prompt(
                "", context(R"({"gates": [], "active_file_path": "a.fcs", "spillover_channels": [],
                               "open_files": [{"name": "a.fcs", "path": "a.fcs"}]})"))),
            "Active file: a.fcs\nCompensation: not applied; data tools return raw values.");
  EXPECT_EQ(state_of(build_copilot_system_prompt("", context(R"({"gates": [], "sample_groups": []})"))),
            "No file currently loaded.");
}

TEST(CopilotSystemPrompt, TheFileNameIsTheLastNormalComponent) {
  // Trailing slashes, doubled slashes and a final "." are passed over, so "/data/runs/." gives
  // "runs". A path ending in ".." has no usable last name and comes back whole, as do "/" and the
  // empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"/data/runs/donor1.fcs", "donor1.fcs"},
      {"donor1.fcs", "donor1.fcs"},
      {"/data/runs/", "runs"},
      {"/data/runs/.", "runs"},
      {"/data/..", "/data/.."},
      {"..", ".."},
      {"/", "/"},
      {"", ""},
      {"/a//b.fcs", "b.fcs"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(path_display_name(path), name) << path;
}

}  // namespace
}  // namespace qv::ai
