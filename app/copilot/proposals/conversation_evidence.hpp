// The evidence of one Copilot turn against which typed gate boundaries are
// checked: per channel, every value a tool measured or printed (with where it
// came from), the channel pairs a bivariate analysis covered, and the numbers
// the analyst wrote. The readers here file the values of tool answers, of
// proposals and of the built-in model's last prediction; nothing is removed
// within a turn and nothing outlives it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/copilot/proposals/proposal_records.hpp"
#include "app/model/px9_report.hpp"
#include "app/copilot/groundwork/request_analysis.hpp"
#include "core/json.hpp"

namespace qv::ai {

enum class CutSource : std::uint8_t { proposal = 0, px9 = 1, analysis = 2 };

// "proposal", "px9", "analysis".
std::string_view cut_source_label(CutSource source);

struct MeasuredCut {
  double value = 0;
  CutSource source = CutSource::analysis;
  bool operator==(const MeasuredCut&) const = default;
};

// A number of the analyst's messages with the sentence's words and the one
// marker population it names ("CD4+"), as the request analysis reads them.
using UserNumber = TypedNumber;

struct ConversationEvidence {
  std::map<std::uint64_t, std::vector<MeasuredCut>> measured_cuts;
  std::set<std::pair<std::uint64_t, std::uint64_t>> analysed_pairs;  // both orders
  std::vector<UserNumber> user_numbers;

  // Appends to the channel's list; a value that is not finite is not
  // filed (it would lie within tolerance of every boundary).
  void file(std::uint64_t channel, double value, CutSource source);
};

// The values of an analyze_bivariate_distribution answer under the two
// channels, source analysis: the "X:" and "Y:" summary lines, the points of
// the "Diagonal band vertices" line split by axis, and the ranges of the
// densest-cell lines ". X a..b Y c..d: p%".
void read_measured_cuts(ConversationEvidence& evidence, std::uint64_t x, std::uint64_t y, std::string_view answer);

// Files what a read-only tool's answer printed: analyze_distributions by its
// "[n]" channel headers, get_statistics under "parameter_index", run_auto_gate
// centres and radii under its two "parameter_indices", and
// analyze_bivariate_distribution (pair and values); predict_populations files
// the model's last prediction for `active_file_path`. An error answer, or any
// other tool, files nothing.
void record_tool_values(ConversationEvidence& evidence, std::string_view tool_name, const Json& arguments,
                        std::string_view answer, bool is_error, const std::string& active_file_path);

// The built-in model's last prediction for the path (source px9); nothing
// when there is none or it abstained.
void record_model_values(ConversationEvidence& evidence, const std::string& path);
// The same from a report at hand.
void record_model_values(ConversationEvidence& evidence, const Px9Report& report);

// A proposal's cuts, source proposal.
void record_proposal_cuts(ConversationEvidence& evidence, const GateProposal& proposal);

}  // namespace qv::ai
