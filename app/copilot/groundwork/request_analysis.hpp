// What the analyst's latest requests ask of a Copilot turn, read once before
// the first model call: the numbers written, sentence by sentence with the
// words around them, whether a gate at the top of the hierarchy was asked
// for, whether the request carries gating cue words, and whether something
// is to be redone. The gate-proposal service and the gating plan read it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ai/chat.hpp"

namespace qv::ai {

struct TypedNumber {
  std::vector<std::string> words;  // the sentence's lower-cased words
  std::optional<std::string> population;
  double value = 0;
  bool operator==(const TypedNumber&) const = default;
};

struct RequestAnalysis {
  std::vector<TypedNumber> typed_numbers;  // newest message first
  bool names_root = false;
  bool has_cues = false;
  bool asks_redo = false;
};

// One number written in a text, with every value it may be read as.
struct WrittenNumber {
  std::vector<double> values;
};

// The text services the analysis draws on. Each may be left empty: no
// population tokens, no numbers, no cues.
struct RequestTextServices {
  // The normalised tokens of a gate or population name.
  std::function<std::vector<std::string>(std::string_view)> name_tokens;
  std::function<std::vector<WrittenNumber>(std::string_view)> extract_numbers;
  // Whether the text carries at least one gating cue.
  std::function<bool(std::string_view)> has_gating_cues;
};

// Population tokens from the CD-marker name tokens ("CD4+", "CD25lo",
// "CD8-"), numbers from extract_numbers, cues from the gating-request
// reading.
const RequestTextServices& default_request_text_services();

inline constexpr std::array<std::string_view, 5> ROOT_PHRASES{"top level", "top-level", "at the root", "root level",
                                                              "ungated"};

inline constexpr std::array<std::string_view, 46> REDO_WORDS{
    "redo",        "re-do",    "replace",  "tighter",   "looser",    "tighten",  "loosen",    "narrower",
    "wider",       "regate",   "re-gate",  "redraw",    "erneut",    "nochmal",  "ersetze",   "ersetzen",
    "enger",       "refais",   "refaire",  "remplace",  "remplacer", "resserre", "rifai",     "rifare",
    "sostituisci", "rehaz",    "rehacer",  "reemplaza", "refaz",     "refazer",  "substitui", "substituir",
    "opnieuw",     "vervang",  "strakker", "erstat",    "strammere", "ersätt",   "snävare",   "ponownie",
    "zastąp",      "ciaśniej", "znovu",    "nahraď",    "ponovo",    "zameni"};

inline constexpr std::array<std::string_view, 6> REDO_FRAGMENTS{"やり直", "置き換", "重新", "替换", "다시", "교체"};

// Reads the two newest user messages, newest first, into `out`.
void analyze_recent_requests(const std::vector<ChatMessage>& messages, RequestAnalysis& out,
                             const RequestTextServices& services = default_request_text_services());

namespace detail {
// The sentences of a text: cut before a line feed, "!", ";", "?", "。", and a
// "." or "," followed by white space or ending the text; empty ones dropped.
std::vector<std::string> request_sentences(std::string_view text);
// Lower-cased runs of ASCII letters and digits, "-", alphabetic characters
// above U+00A9 and numeric characters from U+00B2 on.
std::vector<std::string> request_words(std::string_view text);
bool asks_redo(std::string_view message);
}  // namespace detail

}  // namespace qv::ai
