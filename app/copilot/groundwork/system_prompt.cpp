/*
 * Builds the prompt by appending to one string, section by section, from the workspace snapshot.
 * Each section after the active-file line opens with its own line feed, so one that is left out
 * leaves no blank line. The gate facts are written by a separate function that takes the word for
 * the top level, so other listings can share the format.
 */
#include "app/copilot/groundwork/system_prompt.hpp"

#include <cstdio>

namespace qv::ai {

std::string path_display_name(std::string_view path) {
  std::string_view p = path;
  // "dir/", "dir/." and "dir/./" all end in the folder's name.
  for (;;) {
    // The size checks keep "/" from being cut to nothing; "data/run/./" shrinks to "data/run/."
    // and then "data/run", giving "run".
    if (p.size() > 1 && p.back() == '/') {
      p.remove_suffix(1);
    } else if (p.size() > 2 && p.ends_with("/.")) {
      p.remove_suffix(2);
    } else {
      break;
    }
  }
  auto slash = p.rfind('/');
  std::string_view last = slash == std::string_view::npos ? p : p.substr(slash + 1);
  // The untrimmed path is returned here, so "a/../" keeps its last slash.
  if (last.empty() || last == "." || last == "..") return std::string(path);
  return std::string(last);
}

std::string one_decimal(double value) {
  char buf[64];
  // Longer output is cut at 63 characters, far more than a percentage needs; 12.34 gives "12.3".
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}

// Appends to a line the caller has begun: the closing bracket written at the end matches one the
// caller opened before the gate type.
void append_gate_facts(std::string& out, const GateContextEntry& g, std::string_view root_word) {
  out += " on ";
  out += g.axes ? *g.axes : std::string("?");
  out += ", parent: ";
  if (g.parent_id && !g.parent_id->empty()) {
    out += *g.parent_id;
  } else {
    out += root_word;
  }
  out += ", events: ";
  // An unknown count is written as 0 and an unknown percentage as 0.0%.
  out += std::to_string(g.event_count.value_or(0));
  out += ", ";
  out += one_decimal(g.percent_of_parent.value_or(0.0));
  out += '%';
  if (g.this_conversation) {
    out += ", made by: you, in this conversation";
  } else if (g.origin) {
    out += ", made by: ";
    out += *g.origin;
  }
  out += ')';
}

std::string build_copilot_system_prompt(const std::optional<std::string>& base, const WorkspaceContext& c) {
  std::string out = base ? *base : std::string(kDefaultCopilotPrompt);
  out += "\n\n## Current Workspace State\n";

  if (c.active_file_path) {
    out += "Active file: ";
    out += path_display_name(*c.active_file_path);
  } else {
    out += "No file currently loaded.";
  }

  // A single open file gets no list.
  if (c.open_files && c.open_files->size() >= 2) {
    out += "\nOpen files (" + std::to_string(c.open_files->size()) + "): ";
    for (std::size_t i = 0; i < c.open_files->size(); ++i) {
      if (i) out += ", ";
      out += (*c.open_files)[i].name;
    }
  }

  if (c.sample_groups && !c.sample_groups->empty()) {
    out += "\nSample groups: ";
    for (std::size_t i = 0; i < c.sample_groups->size(); ++i) {
      const auto& g = (*c.sample_groups)[i];
      if (i) out += ", ";
      out += g.name + " (" + std::to_string(g.file_paths.size()) + " files)";
    }
  }

  if (!c.gates.empty()) {
    out += "\nCurrent gates:";
    for (const auto& g : c.gates) {
      out += "\n  - ";
      out += g.name;
      out += " [";
      out += g.id;
      out += "] (";
      out += g.gate_type;
      append_gate_facts(out, g, "root");
    }
  }

  // An absent channel list and an empty one both mean no compensation; without an active file the
  // line is left out altogether.
  if (c.active_file_path) {
    if (c.spillover_channels && !c.spillover_channels->empty()) {
      out += "\nCompensation: applied (" + std::to_string(c.spillover_channels->size()) +
             " channels); data tools return compensated values.";
    } else {
      out += "\nCompensation: not applied; data tools return raw values.";
    }
  }

  if (c.current_plot) {
    const auto& p = *c.current_plot;
    out += "\nCurrent plot: parameter [" + std::to_string(p.x_parameter) + "] vs [" + std::to_string(p.y_parameter) +
           "] (transforms: " + p.x_transform + "/" + p.y_transform + ")";
  }
  return out;
}

}  // namespace qv::ai
