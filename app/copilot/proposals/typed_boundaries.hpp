// The guard of a gate whose coordinates the model typed instead of naming a
// proposal. Scatter and technical gates pass; a singlet gate on an
// area/height pair must be a polygon or ellipse drawn after
// analyze_bivariate_distribution of that pair and must follow the file's
// singlet diagonal; a singlet gate on a width measure and any gate on marker
// channels must use boundaries the conversation accounts for. What cannot be
// decided lets the gate through: create_gate's own validation still applies.
#pragma once

#include <span>
#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/proposals/boundary_provenance.hpp"
#include "app/copilot/proposals/conversation_evidence.hpp"
#include "app/copilot/proposals/proposal_records.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// The open file as the guard sees it: its path and its channels (name and
// marker text) in parameter order.
struct GuardFile {
  std::string path;
  std::span<const ChannelLabel> channels;
};

// Blocking: it computes the axis ranges and, for an area/height singlet
// gate, the singlet trend of the parent population on the blocking pool.
// Never throws.
BoundaryCheck hand_typed_boundary_check(const ConversationEvidence& evidence, std::span<const PendingGate> pending,
                                        const Json& arguments, const GuardFile& file, const WorkspaceContext& context);

}  // namespace qv::ai
