/*
 * Decides whether a file should be refused before the model reads it, and words the refusal.
 * px9_decline_reasons looks for control-tube wording in the sample id and path, then for named
 * channels, then for enough resolved identities, and collects what applies in that order.
 * decline_message joins the collected texts into one sentence, so the order of the list is the
 * order the user reads.
 */
#include "core/model/decline.hpp"

#include "core/markers/text.hpp"

namespace qv {

const char* decline_reason_text(DeclineReason r) {
  switch (r) {
    case DeclineReason::ControlTube:
      return "this looks like a compensation or single-stain control tube, not a biological sample";
    case DeclineReason::NoMarkerNames:
      return "this file's fluorescence channels have no $PnS marker names, so there is nothing to identify markers by";
    case DeclineReason::TooFewMarkers:
      return "too few of this panel's channels resolve to known markers to form a usable marker set";
  }
  return "";
}

std::string decline_message(const std::vector<DeclineReason>& reasons) {
  std::string joined;
  for (DeclineReason r : reasons) {
    if (!joined.empty()) joined += "; ";
    joined += decline_reason_text(r);
  }
  return "The model declined to read this file: " + joined + ". It was not gated.";
}

std::string px9_sample_id(const FcsFile& file) {
  if (auto v = lookup_keyword(file, "$FIL")) return *v;
  if (auto v = lookup_keyword(file, "$SRC")) return *v;
  return "unknown";
}

bool contains_whole_word(std::string_view text, std::string_view word) {
  if (word.empty()) return false;
  // The search resumes one byte after a rejected hit, not after the word. In "compound comp" the
  // hit at 0 fails because "o" follows it, and the hit at 9 succeeds. Digits and underscores are
  // not letters, so "comp_1" matches too.
  for (std::size_t pos = text.find(word); pos != std::string_view::npos; pos = text.find(word, pos + 1)) {
    const bool letter_before = pos > 0 && is_alphabetic(utf8_before(text, pos).cp);
    const std::size_t end = pos + word.size();
    const bool letter_after = end < text.size() && is_alphabetic(utf8_at(text, end).cp);
    if (!letter_before && !letter_after) return true;
  }
  return false;
}

bool looks_like_control_tube(std::string_view sample_id, std::string_view path) {
  std::string text(sample_id);
  if (!path.empty()) {
    text += ' ';
    text += path;
  }
  const std::string low = full_lower(text);
  // "comp" as a word only: a folder such as "Compound study" is no control.
  return low.find("compensation control") != std::string::npos || low.find("stained control") != std::string::npos ||
         contains_whole_word(low, "comp");
}

std::vector<DeclineReason> px9_decline_reasons(std::string_view sample_id, std::string_view path,
                                               const std::vector<PanelChannel>& channels,
                                               std::uint64_t fluorescence_identities) {
  std::vector<DeclineReason> out;
  if (looks_like_control_tube(sample_id, path)) out.push_back(DeclineReason::ControlTube);
  bool named = false;
  for (const PanelChannel& ch : channels) {
    // These three kinds count as named whatever their label holds. Other kinds, scatter and
    // technical aside, need a label that is not blank.
    if (ch.kind == IdentityKind::Marker || ch.kind == IdentityKind::Viability || ch.kind == IdentityKind::Dump) {
      named = true;
    } else if (ch.kind != IdentityKind::Scatter && ch.kind != IdentityKind::Technical &&
               !trim_unicode(ch.label).empty()) {
      named = true;
    }
  }
  // The two panel reasons exclude each other: with no names at all, a low identity count adds
  // nothing. Either can still follow ControlTube.
  if (!named) {
    out.push_back(DeclineReason::NoMarkerNames);
  } else if (fluorescence_identities < 3) {
    out.push_back(DeclineReason::TooFewMarkers);
  }
  return out;
}

}  // namespace qv
