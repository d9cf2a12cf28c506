// The fixed word lists with which gating requests are read, in English, other
// European languages and Japanese, Chinese and Korean; lower case, UTF-8 in
// precomposed form. Each list's comment says how it is matched.
#pragma once

#include <array>
#include <string_view>

#include "core/ai/request/request_text.hpp"

namespace qv::ai::vocab {

using std::string_view_literals::operator""sv;

// Edit requests: a gating analysis gives none.
inline constexpr std::array EDIT_WORDS{
    // whole word
    "delete"sv,     "remove"sv,   "rename"sv,    "explain"sv, "undo"sv,     "lösche"sv,   "löschen"sv,
    "umbenennen"sv, "supprime"sv, "supprimer"sv, "renomme"sv, "elimina"sv,  "eliminar"sv, "renombra"sv,
    "rinomina"sv,   "excluir"sv,  "verwijder"sv, "hernoem"sv, "slet"sv,     "omdøb"sv,    "usuń"sv,
    "smaż"sv,       "smaž"sv,     "přejmenuj"sv, "obriši"sv,  "preimenuj"sv};
// Two words of one expression, in reading order.
struct WordPair {
  std::string_view first, second;
};
// "ta bort" and "byt namn" are split at the blank, so neither can be found as one entry of
// EDIT_WORDS.
inline constexpr std::array EDIT_WORD_PAIRS{WordPair{"ta", "bort"}, WordPair{"byt", "namn"}};
// "이름 변경" contains a blank itself and could never be found in whitespace-free text.
inline constexpr std::array EDIT_PHRASES{// in the lower-cased request, blanks kept
                                         "削除"sv, "名前を変更"sv, "删除"sv, "重命名"sv, "삭제"sv, "이름 변경"sv};

// Quality-control gates.
inline constexpr std::array SINGLET_PREFIXES{"singlet"sv,  "singulet"sv, "singolett"sv, "einzelzell"sv,
                                             "singlety"sv, "singleti"sv, "singleto"sv};
// "单细胞门" includes the character for gate, so "单细胞" alone, plain "single cell", does not match.
inline constexpr std::array SINGLET_PHRASES{"シングレット"sv, "单细胞门"sv, "单个细胞"sv, "싱글렛"sv};
// A prefix covers the inflected forms: "doublet" also takes "doublets" and "doublette". Entries
// may overlap, because a word counts once however many prefixes it begins with.
inline constexpr std::array DOUBLET_PREFIXES{"doublet"sv,  "dublett"sv, "doblet"sv,
                                             "doppiett"sv, "duplet"sv,  "dublet"sv};
// Found anywhere in the text, so "ダブレット除去" matches as well.
inline constexpr std::array DOUBLET_PHRASES{"ダブレット"sv, "双联体"sv, "더블렛"sv};
// As a prefix, "live" would also take "liver". Whole-word matching means each inflection needs its
// own entry, hence "lebend", "lebende" and "lebenden".
inline constexpr std::array LIVE_WORDS{// whole word, not negated
                                       "live"sv,    "vive"sv,    "vivi"sv,     "zywe"sv,     "vivas"sv,
                                       "vivos"sv,   "żywe"sv,    "žive"sv,     "living"sv,   "viable"sv,
                                       "lebend"sv,  "vivant"sv,  "živé"sv,     "lebende"sv,  "vivants"sv,
                                       "levende"sv, "levande"sv, "lebenden"sv, "vivantes"sv, "viability"sv};
// Removing blanks first lets "생 세포" match the entry "생세포".
inline constexpr std::array LIVE_PHRASES{"生細胞"sv, "活细胞"sv, "생세포"sv};  // in no_blanks
// "lymphs" carries its final s so that "lymph node" is not read as lymphocytes.
inline constexpr std::array LYMPHOCYTE_PREFIXES{"lymphocyt"sv, "lymphozyt"sv, "linfocit"sv, "linfócit"sv,
                                                "lymfocyt"sv,  "limfocyt"sv,  "limfocit"sv, "lymphs"sv};
inline constexpr std::array LYMPHOCYTE_PHRASES{"リンパ球"sv, "淋巴细胞"sv, "림프구"sv};  // in no_blanks
// Wider than debris: words for light scatter and intact cells name the same concept. In "no debris
// scatter", "debris" is negated but "scatter" is not, since the word before it is "debris", so the
// concept counts as mentioned.
inline constexpr std::array DEBRIS_PREFIXES{"debris"sv,  "débris"sv, "scatter"sv,   "intact"sv,
                                            "trümmer"sv, "detrit"sv, "streulicht"sv};
inline constexpr std::array DEBRIS_PHRASES{"デブリ"sv, "碎片"sv, "잔해"sv};

// Populations.
inline constexpr std::array CELL_WORD_PREFIXES{"cell"sv,   "zell"sv,   "cellul"sv, "célul"sv, "celul"sv, "cellen"sv,
                                               "celler"sv, "komórk"sv, "komork"sv, "buňk"sv,  "bunk"sv,  "ćelij"sv,
                                               "celij"sv,  "lymph"sv,  "lymfo"sv,  "linfo"sv, "limfo"sv};
// Written without the letter, so one entry serves any cell type: "T細胞" and "B細胞" both end in "細胞".
inline constexpr std::array CELL_TYPE_SUFFIXES{"細胞"sv, "细胞"sv, "세포"sv};     // after the letter, in ws_free
// space_between_scripts turns "nk細胞" into "nk 細胞", so these match only after blanks are removed
// again.
inline constexpr std::array NK_CELL_PHRASES{"nk細胞"sv, "nk细胞"sv, "nk세포"sv};  // in no_blanks
// Matching compares bytes and folds no accents, so "monocit" and "monócit" are separate entries.
inline constexpr std::array MONOCYTE_PREFIXES{"monocyt"sv, "monozyt"sv, "monocit"sv, "monócit"sv};
inline constexpr std::array MONOCYTE_PHRASES{"単球"sv, "单核细胞"sv, "단핵구"sv};

// T-cell subsets.
inline constexpr std::array MEMORY_WORDS{
    // whole word, not negated
    "tcm"sv, "tscm"sv, "emra"sv, "temra"sv, "naiv"sv, "naïf"sv, "naïfs"sv, "naïve"sv};
// Prefixes reach compounds such as "gedächtniszellen" and "minnesceller", which a whole-word list
// would miss.
inline constexpr std::array MEMORY_PREFIXES{
    // not negated
    "memory"sv,     "naive"sv, "memoria"sv, "memória"sv,   "mémoire"sv, "gedächtnis"sv, "geheugen"sv,
    "hukommelse"sv, "minne"sv, "pamięci"sv, "pamięciow"sv, "paměťov"sv, "memorijsk"sv,  "naïeve"sv,
    "naieve"sv,     "naiwn"sv, "naivn"sv,   "naiva"sv,     "naivní"sv,  "virgen"sv,     "vírgen"sv};
inline constexpr std::array MEMORY_PHRASES{
    // in ws_free
    "メモリー"sv, "メモリ"sv, "ナイーブ"sv, "記憶"sv, "记忆"sv, "初始"sv, "기억"sv, "나이브"sv};
// "regulat" covers "regulatory" and "regulatorische", but not the Spanish "reguladoras", which
// needs "regulador".
inline constexpr std::array TREG_PREFIXES{"treg"sv, "regulat"sv, "régulat"sv, "regolat"sv, "regulador"sv, "regulač"sv};
inline constexpr std::array TREG_PHRASES{"制御性"sv, "调节性"sv, "조절"sv};  // in ws_free
// Plurals are listed one by one because a whole-word match does not extend "quadrant" to
// "quadranten".
inline constexpr std::array QUADRANT_WORDS{                                  // whole word
                                           "quadrant"sv,   "kwadrant"sv,   "kvadrant"sv,  "quadrants"sv, "quadrante"sv,
                                           "quadranti"sv,  "cuadrante"sv,  "kwadranty"sv, "kvadranty"sv, "quadranten"sv,
                                           "cuadrantes"sv, "kwadranten"sv, "kvadranter"sv};
// Korean particles attach to the noun, so "사분면으로" is found only by searching inside the text.
inline constexpr std::array QUADRANT_PHRASES{"象限"sv, "사분면"sv};  // in ws_free
// "x", "mod" and "contra" are too ordinary to mean a plot on their own; the marker words on both
// sides give them that sense, as in "CD3 x CD19".
inline constexpr std::array VERSUS_WORDS{                            // whole word between two marker words
                                         "x"sv,      "vs"sv,    "×"sv,       "vs."sv,     "mod"sv,    "mot"sv,
                                         "gegen"sv,  "tegen"sv, "proti"sv,   "versus"sv,  "contre"sv, "contro"sv,
                                         "contra"sv, "vůči"sv,  "against"sv, "przeciw"sv, "naspram"sv};
// Upper case, unlike the word lists here, so compare these with marker names and not with
// lower-cased text.
inline constexpr std::array SUBSET_MARKERS{"CD27"sv, "CD45RA"sv, "CCR7"sv, "CD62L"sv, "CD25"sv, "CD127"sv, "CD45RO"sv};
// The same five words open UNMAPPED_POPULATION_WORDS in another order; a change to one list does
// not reach the other.
inline constexpr std::array SUBSET_WORDS{"treg"sv, "naive"sv, "memory"sv, "effector"sv, "regulatory"sv};

// Words outside the plan, in this order; each a prefix, not negated, and itself
// the entry it adds.
inline constexpr std::array UNMAPPED_POPULATION_WORDS{
    "treg"sv,       "regulatory"sv, "naive"sv,       "memory"sv, "effector"sv, "dendritic"sv, "neutrophil"sv,
    "eosinophil"sv, "basophil"sv,   "granulocyte"sv, "plasma"sv, "mait"sv,     "ilc"sv,       "leukocyte"sv};

// The negation test: whole words before the negated one, articles skipped.
inline constexpr std::array NEGATION_WORDS{
    "without"sv,   "no"sv,    "not"sv,  "skip"sv, "don't"sv, "dont"sv,   "never"sv,  "w/o"sv,  "except"sv,
    "excluding"sv, "omit"sv,  "ohne"sv, "kein"sv, "keine"sv, "keinen"sv, "nicht"sv,  "sans"sv, "pas"sv,
    "sin"sv,       "senza"sv, "non"sv,  "sem"sv,  "não"sv,   "nao"sv,    "zonder"sv, "geen"sv, "uden"sv,
    "ikke"sv,      "utan"sv,  "inte"sv, "bez"sv,  "nie"sv,   "ne"sv};
// is_negated tests this list before NEGATION_WORDS, so a word put in both would be skipped and
// never negate. In "ohne die dubletten", "die" is passed over and "ohne" decides.
inline constexpr std::array FILLER_WORDS{"a"sv,   "o"sv,   "an"sv,  "de"sv,  "le"sv,  "la"sv,  "el"sv,
                                         "il"sv,  "lo"sv,  "os"sv,  "as"sv,  "en"sv,  "et"sv,  "the"sv,
                                         "any"sv, "der"sv, "die"sv, "das"sv, "den"sv, "les"sv, "los"sv,
                                         "las"sv, "gli"sv, "het"sv, "een"sv, "ett"sv};

// The spans only point at the arrays above. Both members have the same type, so swapping prefixes
// and phrases would still compile.
inline constexpr RequestConcept SINGLET_CONCEPT{SINGLET_PREFIXES, SINGLET_PHRASES};
// "exclude doublets" counts as a mention, since "exclude" is not in NEGATION_WORDS; "no doublets"
// does not.
inline constexpr RequestConcept DOUBLET_CONCEPT{DOUBLET_PREFIXES, DOUBLET_PHRASES};
inline constexpr RequestConcept DEBRIS_CONCEPT{DEBRIS_PREFIXES, DEBRIS_PHRASES};
// "no monocytes" is not a mention, but "no 単球" is, because the phrase is found without looking at
// the words before it.
inline constexpr RequestConcept MONOCYTE_CONCEPT{MONOCYTE_PREFIXES, MONOCYTE_PHRASES};

}  // namespace qv::ai::vocab
