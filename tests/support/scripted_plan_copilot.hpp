// A scripted binding of the gating plan's Copilot operations for tests and
// benchmarks: the request analysis and marker tokens are the real ones, the
// gate tools answer from a script in call order and every call is recorded,
// and the channel tests follow simple rules over the scripted channel table.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/gating_plan/plan_copilot.hpp"
#include "core/ai/request/gating_request.hpp"

namespace qv::ai::plan_testing {

// An answer without the error flag. execute_gate_tool records a pending gate only for such an
// outcome.
inline TurnToolOutcome ok(std::string text, std::vector<CopilotAction> actions = {}) {
  return TurnToolOutcome{std::move(text), false, std::move(actions), false};
}
// Sets the error flag and carries no actions; also the answer to a call the script does not cover.
inline TurnToolOutcome fail(std::string text) { return TurnToolOutcome{std::move(text), true, {}, false}; }
// A proposer's answer: its text and the proposals it made (id, gate name).
inline TurnToolOutcome proposals_made(std::string text, std::vector<ProposedGate> made) {
  TurnToolOutcome o = ok(std::move(text));
  o.proposed = std::move(made);
  return o;
}
// The action's JSON holds nothing but the gate's name.
inline CopilotAction gate_action(std::string name) {
  Json d = Json::object();
  d["name"] = std::move(name);
  return CreateGateAction{d};
}
// A create_gate answer with its one action.
inline TurnToolOutcome created(std::string name) { return ok("Proposed gate '" + name + "'.", {gate_action(name)}); }

// A test fills the public fields, runs the code under test against this object, then reads calls
// and pending. The methods read the fields afresh each time, so a test may change them between
// calls.
class ScriptedPlanCopilot : public PlanCopilot {
 public:
  std::vector<ChannelLabel> channels;
  // When false, file_channels returns nothing at all, which differs from a file that loads with an
  // empty channel list.
  bool file_loads = true;
  std::optional<GatingRequest> request_override;
  // Each gate tool call takes one outcome from the front, whichever tool was named.
  std::deque<TurnToolOutcome> script;
  std::vector<ToolCall> calls;
  std::map<std::string, QcKind> qc_kinds;  // by gate name
  std::map<std::string, Json> proposals;   // by id, looked up ignoring case
  // Grows through successful create_gate calls; a test may also fill it beforehand.
  std::vector<std::string> pending;

  std::optional<GatingRequest> analyze_gating_request(std::string_view text) override {
    if (request_override) return request_override;
    // The qualified name reaches the real function; unqualified, it would find this member and
    // recurse without end. The other forwarding methods do the same.
    return qv::ai::analyze_gating_request(text);
  }
  std::optional<std::vector<ChannelLabel>> file_channels(const std::string&) override {
    if (!file_loads) return std::nullopt;
    return channels;
  }
  MarkerTokenSet channel_marker_tokens(const ChannelLabel& channel) override {
    return qv::channel_marker_tokens(channel);
  }
  std::vector<std::string> markers_named_in_text(std::string_view text, std::span<const ChannelLabel> chs) override {
    return qv::markers_named_in_text(text, chs);
  }
  TurnToolOutcome execute_gate_tool(const ToolCall& call) override {
    // Recorded before the script is checked, so unscripted calls show up too.
    calls.push_back(call);
    if (script.empty()) return fail("unscripted call " + call.name);
    TurnToolOutcome out = std::move(script.front());
    script.pop_front();
    // The name comes from the call's arguments, not from the scripted outcome: a call naming
    // "CD3+" adds "CD3+" whatever the outcome's action says.
    if (call.name == "create_gate" && !out.is_error && call.arguments.contains("name")) {
      pending.push_back(call.arguments["name"].get<std::string>());
    }
    return out;
  }
  std::optional<QcKind> qc_kind_by_channels(std::string_view name, std::span<const std::uint64_t>,
                                            std::span<const ChannelLabel>) override {
    // Exact, case-sensitive lookup by name; the channel arguments play no part.
    auto it = qc_kinds.find(std::string(name));
    if (it == qc_kinds.end()) return std::nullopt;
    return it->second;
  }
  bool is_exclusion_population_name(std::string_view name) override {
    std::string lower(name);
    // The unsigned char parameter matters, since tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matches anywhere in the name, so "Live cells" and "Non-viable" both count.
    for (std::string_view w : {"dead", "debris", "doublet", "live", "singlet", "viable"})
      if (lower.find(w) != std::string::npos) return true;
    return false;
  }
  bool is_marker_channel(const ChannelLabel& channel) override {
    const std::string& name = channel.name;
    // Excludes by case-sensitive name prefix: "FSC-A" is no marker channel, "FL1-A" is one unless
    // its label is "Time".
    return !(name.starts_with("FSC") || name.starts_with("SSC") || name.starts_with("Time") || channel.label == "Time");
  }
  bool is_viability_channel(const ChannelLabel& channel) override {
    return qv::channel_marker_tokens(channel).contains("VIABILITY");
  }
  std::optional<std::string> single_marker_of_channel(const ChannelLabel& channel) override {
    const MarkerTokenSet t = qv::channel_marker_tokens(channel);
    // A channel with no token or with several has no single marker.
    if (t.size() != 1) return std::nullopt;
    return *t.begin();
  }
  std::optional<std::size_t> find_scatter_pulse_channel(std::span<const ChannelLabel> chs,
                                                        std::string_view detector) override {
    // The first prefix match wins: "FSC" in SSC-A, FSC-A, FSC-H gives index 1. The index refers to
    // chs, not to the channels field.
    for (std::size_t i = 0; i < chs.size(); ++i)
      if (chs[i].name.starts_with(detector)) return i;
    return std::nullopt;
  }
  std::optional<std::size_t> resolve_marker_channel(const Json& arguments, std::span<const ChannelLabel> chs) override {
    // The arguments must hold a string under "marker". It is compared exactly with a channel's
    // only token, so channels with several tokens never match.
    const std::string marker = arguments.at("marker").get<std::string>();
    for (std::size_t i = 0; i < chs.size(); ++i) {
      const MarkerTokenSet t = qv::channel_marker_tokens(chs[i]);
      if (t.size() == 1 && *t.begin() == marker) return i;
    }
    return std::nullopt;
  }
  std::optional<Json> gate_proposal_definition(std::string_view id) override {
    const auto upper = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
      return s;
    };
    // The map's own lookup is case-sensitive, hence the scan. If ids differ only in case, the
    // first in key order wins: "G1" before "g1".
    for (const auto& [key, definition] : proposals)
      if (upper(key) == upper(std::string(id))) return definition;
    return std::nullopt;
  }
  std::vector<std::string> pending_gate_names() override { return pending; }
};

}  // namespace qv::ai::plan_testing
