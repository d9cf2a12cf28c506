/*
 * Answers three questions about the open file as plain text for the model: its channels, its
 * metadata keywords, and a starting point for a gating strategy. Each tool reads the file first
 * and turns an exception from that read into an error result, so later steps work on complete
 * data. The channel listing goes through the alias table and shows analyst aliases, while the
 * strategy text uses the names stored in the file. Nothing is kept between calls.
 */
#include "app/copilot/tools/file_facts.hpp"

#include <algorithm>
#include <array>
#include <exception>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/fcs/text_util.hpp"
#include "core/markers/panel_index.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// Entries must stay upper case, because the keyword is upper-cased before the search and the table
// is not.
constexpr std::array<std::string_view, 15> kStandardKeywordTexts{"$CYT",  "$DATE", "$BTIM", "$ETIM", "$SRC",
                                                                 "$SYS",  "$INST", "$EXP",  "$OP",   "$COM",
                                                                 "$PROJ", "$SMNO", "$TOT",  "$FIL",  "$DATATYPE"};

// This text is the same for any assay; the caller's experiment, sample and species are printed
// ahead of it and do not change it.
constexpr std::string_view kStrategyChecklist =
    "First identify the assay from the user's request, the experiment context, the panel and the metadata. If it is "
    "unclear, say so and ask.\n"
    "For conventional immunophenotyping, the default order is:\n"
    "1. Compensation \u2014 verify or apply it FIRST. Every fluorescence gate is drawn on compensated data; "
    "compensation is never a later step in a gating hierarchy.\n"
    "2. Transforms \u2014 biexponential/asinh for fluorescence channels, linear for scatter.\n"
    "3. Hygiene gates \u2014 scatter debris exclusion, then singlets (FSC-A vs FSC-H), then viability if a dye is "
    "present in the panel.\n"
    "4. Lineage gates \u2014 most general population first, then progressively specific subsets.\n"
    "Other assays need their own workflow (e.g. cell cycle: singlets on the DNA-dye area vs height or width, then DNA "
    "content; apoptosis: annexin V vs a viability dye; proliferation: dye dilution in the parent population). "
    "Compensation still comes before any fluorescence gate, and is never proposed after a gate has been drawn.\n"
    "Positivity cutoffs come from controls (FMO, unstained, biological positive/negative) when they exist; "
    "single-stain controls set compensation, not positivity.";

// Changes a to z alone, so the result does not depend on the locale and the bytes of multi-byte
// UTF-8 characters pass through untouched.
std::string ascii_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

bool is_standard_metadata_keyword(std::string_view name) {
  const std::string up = ascii_upper(name);
  for (auto t : kStandardKeywordTexts)
    if (up.find(t) != std::string::npos) return true;
  return false;
}

// The count in the heading covers the full keyword list, not the lines shown: with 120 keywords of
// which 9 are standard, it says 120 above 9 lines. The input order is kept.
std::string sample_metadata_text(const std::vector<std::pair<std::string, std::string>>& keywords) {
  std::string lines;
  for (const auto& [k, v] : keywords) {
    if (!is_standard_metadata_keyword(k)) continue;
    if (!lines.empty()) lines += '\n';
    lines += k;
    lines += ": ";
    lines += v;
  }
  // This replaces the lines before the heading is added, so the total still appears when nothing
  // matched.
  if (lines.empty()) lines = "No standard metadata keywords found.";
  return "Sample metadata (" + std::to_string(keywords.size()) + " total keywords):\n" + lines;
}

ToolResult list_parameters_tool(const std::string& path, const WorkspaceContext& context) {
  FcsInfo info;
  try {
    info = build_fcs_info(path);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  }
  const auto table = channel_alias_table(info.parameters, context);
  std::string lines;
  // The table and the parameters are walked in step, and the smaller size bounds the index into
  // both.
  const std::size_t n = std::min(table.size(), info.parameters.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& p = info.parameters[i];
    const auto& c = table[i];
    // The view points into info, which must stay alive and unchanged while the line is built. A
    // channel without a long name gets an empty view.
    const std::string_view file_label = p.long_name ? trim_unicode(*p.long_name) : std::string_view();
    if (i) lines += '\n';
    lines += '[' + std::to_string(i) + "] " + c.name + " (" + c.label + ')';
    // The label in use is compared with the trimmed file label, so surrounding blanks do not count
    // as an alias. With label CD4 and file label "FITC" the line ends in "[analyst alias; file
    // label: FITC]"; with a blank file label it ends in "[analyst alias]".
    if (c.label != file_label) {
      if (file_label.empty()) {
        lines += " [analyst alias]";
      } else {
        lines += " [analyst alias; file label: ";
        lines += file_label;
        lines += ']';
      }
    }
  }
  // The name is made valid UTF-8 first, since a file name may hold arbitrary bytes and the text
  // goes into a tool result.
  const std::string file_name = fcs_text::lossy_utf8(path_display_name(info.path));
  return tool_text_result("File: " + file_name + " (" + std::to_string(info.total_events) + " events, " +
                          std::to_string(info.parameter_count) + " parameters)\n\nParameters:\n" + lines +
                          marker_notes(table));
}

ToolResult get_sample_metadata_tool(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> keywords;
  try {
    keywords = read_fcs_keywords(path);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  }
  return tool_text_result(sample_metadata_text(keywords));
}

ToolResult suggest_gating_strategy_tool(const std::string& path, const Json& args) {
  FcsInfo info;
  try {
    info = build_fcs_info(path);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  }
  std::string lines;
  for (std::size_t i = 0; i < info.parameters.size(); ++i) {
    const auto& p = info.parameters[i];
    if (i) lines += '\n';
    // The long name is printed as stored, without trimming, and a missing one leaves empty
    // parentheses.
    lines += '[' + std::to_string(i) + "] " + p.short_name + " (" + p.long_name.value_or("") + ')';
  }
  // These arguments are optional: an absent one reads "unknown" rather than failing the call, and
  // the checklist tells the model to ask when the assay is unclear.
  auto experiment = text_argument(args, "experiment_type").value_or("unknown");
  auto sample = text_argument(args, "sample_type").value_or("unknown");
  auto species = text_argument(args, "species").value_or("unknown");
  std::string out = "Available parameters for strategy suggestion:\n" + lines + "\n\nExperiment: " + experiment +
                    "\nSample: " + sample + "\nSpecies: " + species + "\n\n";
  out += kStrategyChecklist;
  return tool_text_result(std::move(out));
}

}  // namespace qv::ai
