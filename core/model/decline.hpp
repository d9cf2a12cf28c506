// The files a PX-9 run refuses before reading them: compensation and
// single-stain control tubes (by the sample name and the path), panels whose
// fluorescence channels carry no marker names, and panels with fewer than
// three resolved markers; and the refusal's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fcs/fcs_file.hpp"
#include "core/model/bundle.hpp"
#include "core/model/preprocess.hpp"

namespace qv {

// The text each reason contributes to the refusal.
const char* decline_reason_text(DeclineReason r);

// "The model declined to read this file: {texts joined by "; "}. It was not gated."
std::string decline_message(const std::vector<DeclineReason>& reasons);

// $FIL, else $SRC, else "unknown".
std::string px9_sample_id(const FcsFile& file);

// `word` occurs with no letter (Unicode alphabetic) right before or after it.
// `text` need not be valid UTF-8.
bool contains_whole_word(std::string_view text, std::string_view word);

// The control text: the sample id, then a space and the path when one is
// known, fully lower-cased. A control tube names "compensation control",
// "stained control", or the word "comp" on its own.
bool looks_like_control_tube(std::string_view sample_id, std::string_view path);

// The reasons that apply, in the refusal's order. `fluorescence_identities`
// is the count of the preprocessed sample.
std::vector<DeclineReason> px9_decline_reasons(std::string_view sample_id, std::string_view path,
                                               const std::vector<PanelChannel>& channels,
                                               std::uint64_t fluorescence_identities);

}  // namespace qv
