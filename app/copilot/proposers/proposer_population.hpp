// What a proposer tool is handed and what it hands back: the population it
// measures in (ProposerPopulation) and its outcome (text, proposals, failed),
// with the text pieces every proposer writes the same way.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/proposals/proposal_records.hpp"
#include "app/session/compensated_cache.hpp"
#include "core/gating/gate_description.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

struct ProposerPopulation {
  std::string name;                             // display name in the texts
  std::optional<std::string> parent_gate_name;  // written as "parent_gate_name" when set
  std::optional<std::string> parent_gate_id;    // else as "parent_gate_id"
  std::optional<GateSpec> gate;                 // the population with its ancestors
  std::optional<SpilloverArgs> spillover;       // the applied compensation
  std::string path;
  std::vector<ChannelLabel> channels;  // parameter order
};

struct ProposerOutcome {
  std::string text;
  std::vector<GateProposal> proposals;
  bool failed = false;
};

inline ProposerOutcome proposer_refusal(std::string text) { return ProposerOutcome{std::move(text), {}, true}; }

// "[{i}] {name} ({label})", or "[{i}] {name}" when the trimmed label is empty.
std::string channel_label_text(const std::vector<ChannelLabel>& channels, std::size_t index);

// "compensated" with spillover arguments, else "raw, no compensation applied".
std::string compensation_phrase(const ProposerPopulation& population);

inline constexpr const char* kProvisionalCutSentence =
    "A data-driven cut is provisional; an FMO or other control is the reference when one exists.";

// The template with each "{}" replaced by the next value, in order; spare
// placeholders stay as written.
std::string fill_template(std::string_view text, std::initializer_list<std::string> values);

// The bounds a proposal reaches beyond the data: M + |M|·0.001 + 1 above a
// maximum, N − (|N|·0.001 + 1) below a minimum.
double widened_max(double max);
double widened_min(double min);

}  // namespace qv::ai
