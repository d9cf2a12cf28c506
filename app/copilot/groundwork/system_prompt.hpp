// The assistant's system prompt: the base text the request brings (or the
// default opening sentence when it brings none), followed by a "Current
// Workspace State" section written from the page's workspace snapshot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/copilot/groundwork/copilot_records.hpp"

namespace qv::ai {

inline constexpr std::string_view kDefaultCopilotPrompt =
    "You are the Quarivent AI Copilot \u2014 an expert flow cytometry analysis assistant.";

// An absent base opens with kDefaultCopilotPrompt; an empty base stays empty.
// Every file, group and gate is listed, however many there are.
std::string build_copilot_system_prompt(const std::optional<std::string>& base, const WorkspaceContext& context);

// The last normal component of a path (a trailing separator ignored), else the
// whole path ("/", "..", "a/..").
std::string path_display_name(std::string_view path);

// `value` with one digit after the decimal point.
std::string one_decimal(double value);

// A gate's facts as the prompt and list_gates give them, after its type:
// " on {axes}, parent: {parent}, events: {n}, {p}%[, made by: …])". A gate
// without a parent, or with an empty one (the page sends both for a top-level
// gate), shows `root_word`.
void append_gate_facts(std::string& out, const GateContextEntry& g, std::string_view root_word);

}  // namespace qv::ai
