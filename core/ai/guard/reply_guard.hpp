// The last check of an assistant answer before the analyst sees it: the
// sentences that name one of the assistant's tools are removed (lines left
// with nothing but a list marker go too), and the numbers that no evidence
// text supports are listed by their spelling. A pure function: no state,
// no failure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ai {

struct GuardedReply {
  std::string content;
  // Raw spellings, in order of first appearance in `content`, each once.
  std::vector<std::string> unmatched_numbers;
  bool operator==(const GuardedReply&) const = default;
};

// Whether `text` holds one of the names as a whole word: the characters on
// either side (where there are any) are neither letters, digits (Unicode)
// nor "_".
bool mentions_tool_name(std::span<const std::string> names, std::string_view text);

// `tool_names` are the names of the whole tool catalogue, whatever the turn
// offered; names shorter than 4 bytes are not looked for. `evidence`: the
// system prompt sent, the tool results of the turn, the analyst's messages.
GuardedReply guard_reply(std::string_view reply, std::span<const std::string_view> evidence,
                         std::span<const std::string> tool_names);

namespace detail {
// A line cut into sentences: after a run of ".", "!" and "?" that white space
// follows (the white space included), after each "。", "！" and "？" (with any
// white space after it), and at the end. The pieces cover the line.
std::vector<std::string_view> split_sentences(std::string_view line);
}  // namespace detail

}  // namespace qv::ai
