#include "app/copilot/conversation/conversation_proposals.hpp"

#include <algorithm>
#include <string_view>

namespace qv::ai {

namespace {

bool ascii_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "P" and digits standing as a word of their own; numbers of more than 18
// digits are no id this code wrote and are passed over.
std::uint64_t highest_in(std::string_view text) {
  std::uint64_t best = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 'P' || (i > 0 && ascii_alnum(text[i - 1]))) continue;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    const std::size_t digits = j - i - 1;
    if (digits == 0 || digits > 18 || (j < text.size() && ascii_alnum(text[j]))) continue;
    std::uint64_t n = 0;
    for (std::size_t k = i + 1; k < j; ++k) n = n * 10 + static_cast<std::uint64_t>(text[k] - '0');
    best = std::max(best, n);
    i = j - 1;
  }
  return best;
}

}  // namespace

std::uint64_t highest_earlier_proposal_number(const std::vector<ChatMessage>& messages) {
  std::uint64_t best = 0;
  // Every role: the page sends earlier turns as user and assistant texts
  // only, and an id the model may cite is one it wrote or was shown there.
  for (const ChatMessage& m : messages) best = std::max(best, highest_in(m.content));
  return best;
}

ConversationProposals start_conversation_proposals(const RequestAnalysis& request,
                                                   const std::vector<ChatMessage>& messages) {
  ConversationProposals p;
  p.evidence.user_numbers = request.typed_numbers;
  p.top_level_asked = request.names_root;
  p.method_cues = request.has_cues;
  p.redo_asked = request.asks_redo;
  p.proposal_counter = highest_earlier_proposal_number(messages);
  return p;
}

}  // namespace qv::ai
