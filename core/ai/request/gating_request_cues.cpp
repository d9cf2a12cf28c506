/*
 * Answers two questions about a message by looking its words up in multilingual lists: whether it
 * asks for a gate to be made rather than for an explanation, and which special wishes it voices.
 * Both entry points lower-case the text first, because the lists are lower case and compared byte
 * by byte. Space-separated languages are matched on whole words; Chinese, Japanese and Korean
 * entries are mostly searched as substrings, since their words run together. Number wishes take a
 * separate path: the text is cut into tokens and each number is judged by its neighbours. No state
 * is kept between calls.
 */
#include "core/ai/request/gating_request_cues.hpp"

#include <algorithm>
#include <iterator>
#include <cstddef>

#include "core/ai/request/request_text.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

using SV = std::string_view;

// Whole-word match, byte for byte; the array size is deduced, so a list can grow without a count
// to maintain.
template <std::size_t N>
bool in(const SV (&list)[N], SV w) {
  return std::find(std::begin(list), std::end(list), w) != std::end(list);
}
template <std::size_t N>
bool starts_with_any(SV text, const SV (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list), [&](SV p) { return text.starts_with(p); });
}
// Finds an entry inside a longer word too, so it suits phrases and scripts without blanks. A short
// entry in a list used here would match widely.
template <std::size_t N>
bool contains_any(SV text, const SV (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list), [&](SV p) { return text.find(p) != SV::npos; });
}

// Openings that look like questions but propose something. They are tested before the question
// words, or "how about" would be caught by its first word "how".
constexpr SV kSuggestionPrefixes[] = {"how about", "what about",  "wie wäre es", "et si",    "qué tal",
                                      "e se",      "che ne dici", "hoe zou",     "hvad med", "vad sägs",
                                      "a może",    "co takhle",   "šta kažeš"};

// Counted as the first word of the message, or anywhere in it when it ends in a question mark.
constexpr SV kQuestionWords[] = {
    "what",     "what's",  "whats",    "how",     "which",     "why",     "when",     "where",   "who",     "is",
    "are",      "does",    "wie",      "was",     "welche",    "welcher", "welches",  "warum",   "wann",    "wo",
    "wer",      "wieviel", "wieviele", "ist",     "sind",      "comment", "quel",     "quelle",  "quels",   "quelles",
    "pourquoi", "quand",   "où",       "combien", "qu'est-ce", "est-ce",  "cómo",     "qué",     "cuál",    "cuáles",
    "cuándo",   "dónde",   "cuánto",   "cuántos", "cuántas",   "como",    "qual",     "quais",   "quanto",  "quantos",
    "quantas",  "onde",    "come",     "cosa",    "quale",     "quali",   "perché",   "quando",  "dove",    "quanti",
    "quante",   "hoe",     "wat",      "welke",   "waarom",    "wanneer", "waar",     "hoeveel", "hvordan", "hvad",
    "hvilke",   "hvilken", "hvorfor",  "hvornår", "hvor",      "hur",     "vad",      "vilka",   "vilken",  "varför",
    "när",      "jak",     "co",       "który",   "która",     "które",   "dlaczego", "kiedy",   "gdzie",   "ile",
    "jaký",     "jaká",    "které",    "proč",    "kdy",       "kde",     "kolik",    "kako",    "šta",     "koji",
    "koja",     "koje",    "zašto",    "kada",    "gde",       "koliko"};

// These count only together with an opening from kExplanationPrefixes: "explain how the gate
// works" is a question, "explain the gate" is not one by this rule.
constexpr SV kInterrogatives[] = {"how",    "what",  "why",     "which",    "whether", "wie",      "was",     "warum",
                                  "welche", "ob",    "comment", "pourquoi", "quel",    "quelle",   "quoi",    "cómo",
                                  "como",   "qué",   "por",     "cuál",     "come",    "perché",   "quale",   "cosa",
                                  "hoe",    "wat",   "waarom",  "welke",    "hvordan", "hvad",     "hvorfor", "hvilke",
                                  "hur",    "vad",   "varför",  "vilka",    "jak",     "dlaczego", "który",   "jaki",
                                  "proč",   "který", "kako",    "šta",      "zašto",   "koji"};

constexpr SV kExplanationPrefixes[] = {"tell me",
                                       "explain",
                                       "describe",
                                       "can you explain",
                                       "could you explain",
                                       "i want to know",
                                       "i'd like to know",
                                       "sag mir",
                                       "erkläre",
                                       "erklär",
                                       "erklären sie",
                                       "beschreibe",
                                       "dis-moi",
                                       "dites-moi",
                                       "explique",
                                       "expliquez",
                                       "dime",
                                       "dígame",
                                       "explica",
                                       "explícame",
                                       "dimmi",
                                       "mi dica",
                                       "spiega",
                                       "spiegami",
                                       "diga-me",
                                       "me diga",
                                       "me explique",
                                       "explique-me",
                                       "vertel",
                                       "leg uit",
                                       "fortæl",
                                       "forklar",
                                       "berätta",
                                       "förklara",
                                       "powiedz",
                                       "wyjaśnij",
                                       "řekni",
                                       "vysvětli",
                                       "reci mi",
                                       "objasni"};

// One of these anywhere makes the message a question, even next to an action word.
constexpr SV kQuestionMarkers[] = {"教えて", "どうやって", "ですか", "なぜ", "いくつ", "どのくらい",
                                   "何%",    "何％",       "怎么",   "如何", "多少",   "为什么",
                                   "什么",   "어떻게",     "몇",     "왜",   "무엇",   "무슨"};

// Weaker than the markers above, because a polite request ends the same way: "ゲートを作成できますか？" ends
// in "か？" but holds "作成", so it is not taken as a question.
constexpr SV kQuestionEndings[] = {"か?", "か？", "吗?", "吗？", "나요?", "나요？", "까요?"};

// Used twice: to overrule a question ending, and to stand for kActionVerbs in text that does not
// split into words.
constexpr SV kEastAsianActions[] = {"分けて", "分割",   "拆分",   "划分", "나누", "ゲート",   "ゲーティング", "作成",
                                    "描いて", "描画",   "囲んで", "分離", "抽出", "表示して", "设门",         "圈门",
                                    "门控",   "创建",   "画出",   "绘制", "选出", "分离",     "找出",         "게이트",
                                    "게이팅", "만들어", "생성",   "그려", "분리", "찾아"};

constexpr SV kActionVerbs[] = {
    "split",         "subdivide",   "divide",    "teile",       "aufteilen", "unterteile",   "divise",
    "diviser",       "subdivise",   "dividi",    "suddividi",   "divida",    "splits",       "opsplitsen",
    "verdeel",       "opdel",       "podziel",   "rozděl",      "podeli",    "razdeli",      "gate",
    "gates",         "gated",       "gating",    "draw",        "drawn",     "create",       "make",
    "add",           "build",       "isolate",   "identify",    "define",    "place",        "propose",
    "separate",      "apply",       "setup",     "select",      "find",      "show",         "outline",
    "circle",        "gaten",       "gatet",     "erstelle",    "erstellen", "erstellt",     "zeichne",
    "zeichnen",      "lege",        "anlegen",   "eingrenzen",  "grenze",    "isoliere",     "isolieren",
    "identifiziere", "wähle",       "auswählen", "finde",       "zeige",     "setze",        "gater",
    "gatez",         "crée",        "créer",     "créez",       "dessine",   "dessiner",     "dessinez",
    "trace",         "tracer",      "tracez",    "isole",       "isoler",    "sélectionne",  "sélectionner",
    "identifie",     "identifier",  "définis",   "ajoute",      "ajoutez",   "montre",       "montrez",
    "trouve",        "trouvez",     "crea",      "crear",       "cree",      "dibuja",       "dibujar",
    "dibuje",        "traza",       "trazar",    "aísla",       "aislar",    "selecciona",   "seleccionar",
    "identifica",    "identificar", "añade",     "agrega",      "muestra",   "encuentra",    "haz",
    "delimita",      "creare",      "disegna",   "disegnare",   "traccia",   "isola",        "seleziona",
    "definisci",     "aggiungi",    "mostra",    "trova",       "fai",       "gatea",        "crie",
    "criar",         "cria",        "desenhe",   "desenhar",    "desenha",   "selecione",    "seleciona",
    "identifique",   "defina",      "adicione",  "mostre",      "encontre",  "faça",         "maak",
    "maken",         "teken",       "tekenen",   "selecteer",   "isoleer",   "identificeer", "definieer",
    "voeg",          "toon",        "zoek",      "vind",        "lav",       "opret",        "tegn",
    "gat",           "vælg",        "isolér",    "identificer", "definer",   "tilføj",       "vis",
    "skapa",         "rita",        "gata",      "välj",        "isolera",   "identifiera",  "definiera",
    "lägg",          "visa",        "hitta",     "utwórz",      "stwórz",    "narysuj",      "wyznacz",
    "bramkuj",       "zbramkuj",    "zaznacz",   "wybierz",     "wyizoluj",  "zidentyfikuj", "zdefiniuj",
    "dodaj",         "pokaż",       "znajdź",    "vytvoř",      "vytvořte",  "nakresli",     "nakreslete",
    "gatuj",         "gatujte",     "ohranič",   "vyber",       "vyberte",   "izoluj",       "identifikuj",
    "definuj",       "přidej",      "ukaž",      "najdi",       "napravi",   "napravite",    "nacrtaj",
    "nacrtajte",     "izdvoj",      "izaberi",   "odaberi",     "definiši",  "prikaži",      "pronađi"};

// A control word needs a word from kMethodWords shortly before it: "using the unstained control"
// counts, "show the control" does not.
constexpr SV kControlWords[] = {"control",   "kontrol",   "controls",   "controle",  "kontroll",   "kontrola",
                                "kontroli",  "kontrolu",  "unstained",  "kontrolle", "contrôle",   "controles",
                                "controllo", "controlli", "kontrollen", "contrôles", "ungefärbten"};

constexpr SV kMethodWords[] = {
    "using",     "use",       "used",      "based",     "against",       "relative",  "per",      "via",
    "with",      "according", "mit",       "anhand",    "basierend",     "gegen",     "verwende", "verwenden",
    "avec",      "selon",     "utilisant", "après",     "comparé",       "usando",    "con",      "basato",
    "basandosi", "rispetto",  "secondo",   "según",     "basado",        "basándose", "frente",   "com",
    "baseado",   "met",       "volgens",   "gebruik",   "gebruikmakend", "med",       "baseret",  "brug",
    "utifrån",   "baserat",   "använd",    "używając",  "podstawie",     "względem",  "użyj",     "pomocí",
    "podle",     "použij",    "vůči",      "koristeći", "pomoću",        "prema",     "uz"};

constexpr SV kControlEastAsian[] = {"コントロール", "対照", "对照", "대조"};
constexpr SV kMethodEastAsian[] = {"使", "用", "基づ", "根据", "基于", "사용", "기반", "参照", "参考"};
// These name a control so clearly that no method word is needed.
constexpr SV kControlSpecific[] = {"fmo", "fmos", "isotype", "isotypes"};

constexpr SV kHistogramWords[] = {"histogram",  "histograms",  "histogramm",  "istogramma",  "histograma",
                                  "histogramu", "histogramme", "histogramie", "histogramem", "histogrammet"};
constexpr SV kHistogramEastAsian[] = {"ヒストグラム", "直方图", "히스토그램"};

constexpr SV kQuadrantWords[] = {"quadrant",   "kwadrant",   "kvadrant",  "quadrants", "quadrante",
                                 "quadranti",  "cuadrante",  "kwadranty", "kvadranty", "quadranten",
                                 "cuadrantes", "kwadranten", "kvadranter"};
constexpr SV kQuadrantEastAsian[] = {"象限", "사분면"};

constexpr SV kAxisConnectors[] = {"x",      "vs",     "mod",    "mot",  "gegen",   "tegen",   "proti",  "versus",
                                  "contre", "contro", "contra", "vůči", "against", "przeciw", "naspram"};

constexpr SV kWithoutWords[] = {"sin",  "sem",  "bez",   "skip",   "ohne",    "sans",
                                "uden", "utan", "senza", "zonder", "without", "skipping"};

constexpr SV kExistingWords[] = {
    "existing",    "existant",    "existante",  "existants",    "esistente",  "esistenti",   "existente", "bestaande",
    "befintlig",   "vorhandene",  "bestehende", "existantes",   "existentes", "befintliga",  "postojeće", "postojeći",
    "vorhandenen", "bestehenden", "istniejące", "eksisterende", "existující", "istniejących"};
constexpr SV kExistingEastAsian[] = {"既存", "现有", "已有", "기존"};
// The entries contain blanks, so they are searched in the text that still has them. "my gate"
// takes in "my gates" as well.
constexpr SV kExistingPhrases[] = {"my gate", "my own", "my current", "mes portes", "meine gates", "mis puertas"};

constexpr SV kThresholdWords[] = {
    "above",     "below",    "over",          "under",     "greater",    "less",     "higher", "lower",     "exceeding",
    "exceeds",   "cut",      "cutoff",        "threshold", "thresholds", "cutpoint", "über",   "unter",     "oberhalb",
    "unterhalb", "schwelle", "schwellenwert", "grenze",    "dessus",     "dessous",  "seuil",  "supérieur", "inférieur",
    "sopra",     "sotto",    "soglia",        "superiore", "inferiore",  "encima",   "debajo", "umbral",    "mayor",
    "menor",     "acima",    "abaixo",        "limiar",    "maior",      "boven",    "onder",  "drempel",   "groter",
    "kleiner",   "tærskel",  "større",        "mindre",    "över",       "tröskel",  "större", "powyżej",   "poniżej",
    "próg",      "progiem",  "nad",           "pod",       "práh",       "prahem",   "větší",  "menší",     "iznad",
    "ispod",     "prag"};
// Matched at the end of a token, because the words before run into it: "荧光大于" is one token that
// ends in "大于".
constexpr SV kThresholdSuffixes[] = {"超过", "大于", "小于", "低于", "高于", "阈值", "閾値"};
// Matched at the start of the token after the number, where particles may follow: "以上の" begins
// with "以上".
constexpr SV kAfterNumberWords[] = {"以上", "以下", "未満", "超", "이상", "이하", "초과", "미만"};
// Words that may stand between a cue and its number, as in "above about 500"; number_cue_at steps
// over them.
constexpr SV kFillerWords[] = {"a",   "at",  "of",  "to",  "à",  "de", "di",   "na",  "od",  "bei",   "von",   "als",
                               "que", "del", "van", "dan", "på", "än", "than", "niż", "než", "about", "around"};
constexpr SV kFillerWordsLong[] = {"approx", "approximately"};

// The ranges take in Hiragana and Katakana, the Han ideographs of the basic plane from U+3400 on,
// and the Hangul syllables. tokenize cuts a word where this answer changes.
bool is_east_asian(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

// Drops a leading run of inverted question and exclamation marks.
SV drop_inverted_marks(SV s) {
  for (;;) {
    if (s.starts_with("¿"))
      s.remove_prefix(SV("¿").size());
    else if (s.starts_with("¡"))
      s.remove_prefix(SV("¡").size());
    else
      return s;
  }
}

SV trim_end_unicode(SV s) {
  const SV t = trim_unicode(s);
  // Nothing is left to measure when s is blank. Otherwise the offset of t plus its length gives
  // the new end: " ab " has offset 1 and length 2, so three bytes stay. This needs trim_unicode to
  // return a view into s.
  if (t.empty()) return t;
  // trim_unicode trims both ends; keep the start as it was.
  return s.substr(0, static_cast<std::size_t>(t.data() - s.data()) + t.size());
}

bool ends_with_any(SV s, SV a, SV b) { return s.ends_with(a) || s.ends_with(b); }

// `words` are the words of `t`.
bool is_question(SV t, const WordList& words) {
  // This has to come first, since the later tests would take several of these openings for
  // questions.
  if (starts_with_any(t, kSuggestionPrefixes)) return false;
  const SV first = words.empty() ? SV() : SV(words.front());
  if (in(kQuestionWords, first)) return true;
  const auto interrogative =
      std::find_if(words.begin(), words.end(), [](const std::string& w) { return in(kInterrogatives, w); });
  if (interrogative != words.end() && starts_with_any(t, kExplanationPrefixes)) return true;
  const SV trimmed_end = trim_end_unicode(t);
  // With a question mark at the end the question word may stand anywhere, so "and for cd4, which
  // gate?" is found although it begins with "and".
  if (ends_with_any(trimmed_end, "?", "？") &&
      std::any_of(words.begin(), words.end(), [](const std::string& w) { return in(kQuestionWords, w); }))
    return true;
  if (contains_any(t, kQuestionMarkers)) return true;
  const bool question_ending = std::any_of(std::begin(kQuestionEndings), std::end(kQuestionEndings),
                                           [&](SV e) { return trimmed_end.ends_with(e); });
  return question_ending && !contains_any(t, kEastAsianActions);
}

// The message's own number tokens, for the number cue.
enum class TokenKind { Number, Comparison, Word };
// text is a view into the tokenised string, which must outlive the tokens.
struct Token {
  TokenKind kind;
  SV text;
  // Set for numbers alone: the digits before the first point or comma, so "12500" has 5 and
  // "1,000" has 1.
  std::size_t leading_digits = 0;
};

bool is_comparison(char32_t c) {
  return c == '<' || c == '=' || c == '>' || c == '~' || c == U'≥' || c == U'≤' || c == U'≈';
}

// Numeric characters outside ASCII count as letters here, because tokenize starts a number at an
// ASCII digit and nowhere else.
bool is_letter_start(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return is_alphabetic(c) || is_numeric(c);
}

// ASCII digits may continue a word, which keeps "cd4" in one token and its 4 from passing as a
// number.
bool is_word_continue(char32_t c) {
  if (c < 0x80) return is_letter_start(c) || is_ascii_digit(c);
  return is_alphabetic(c) || is_numeric(c);
}

// Cuts the text into numbers, comparison signs and words; everything else is skipped and leaves no
// token, so neighbours in the result may have blanks or punctuation between them. Each branch
// moves i forward, which ends the loop.
std::vector<Token> tokenize(SV s) {
  std::vector<Token> out;
  std::size_t i = 0;
  auto byte_digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  while (i < s.size()) {
    const Utf8Char ch = utf8_at(s, i);
    if (is_ascii_digit(ch.cp)) {
      const std::size_t start = i;
      std::size_t lead = 0;
      while (byte_digit(i)) ++i, ++lead;
      while (i < s.size() && (byte_digit(i) || s[i] == '.' || s[i] == ',')) ++i;
      // "1e4" and "10^4" stay one number. The exponent is taken only if a digit follows; in "5
      // events" or "5e" the number ends after the 5.
      if (i + 1 < s.size() && (s[i] == 'e' || s[i] == '^') && byte_digit(i + 1)) {
        ++i;
        while (byte_digit(i)) ++i;
      }
      out.push_back({TokenKind::Number, s.substr(start, i - start), lead});
    } else if (is_comparison(ch.cp)) {
      out.push_back({TokenKind::Comparison, s.substr(i, ch.len)});
      i += ch.len;
    } else if (is_letter_start(ch.cp)) {
      const std::size_t start = i;
      const bool east = is_east_asian(ch.cp);
      i += ch.len;
      while (i < s.size()) {
        const Utf8Char next = utf8_at(s, i);
        // A change between East Asian and other letters ends the word, so "fscが" gives "fsc" and
        // "が", and the channel name can be recognised.
        if (!is_word_continue(next.cp) || is_east_asian(next.cp) != east) break;
        i += next.len;
      }
      out.push_back({TokenKind::Word, s.substr(start, i - start)});
    } else {
      i += ch.len;
    }
  }
  return out;
}

bool is_filler(SV w) { return in(kFillerWords, w) || in(kFillerWordsLong, w); }

// The sizes are UTF-8 lengths: the list entries have two characters of three bytes, which makes 6,
// and "임계값" has three, which makes 9.
bool has_threshold_suffix(SV w) {
  if (w.size() >= 6 &&
      std::any_of(std::begin(kThresholdSuffixes), std::end(kThresholdSuffixes), [&](SV x) { return w.ends_with(x); }))
    return true;
  return w.size() >= 9 && w.ends_with("임계값");
}

// Decides whether the number at index n is a limit the user sets. The word after it is tried
// first, then up to three tokens before it, nearest first; the first token that is not a filler
// settles the answer. In "above about 500" the filler "about" is passed and "above" gives true.
// The token at n must be a number, since its leading_digits are read.
bool number_cue_at(const std::vector<Token>& tokens, std::size_t n) {
  if (n + 1 < tokens.size() && tokens[n + 1].kind == TokenKind::Word &&
      starts_with_any(tokens[n + 1].text, kAfterNumberWords))
    return true;
  bool filler_seen = false;
  // back <= n keeps the unsigned index n - back from wrapping at the start of the text.
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const Token& t = tokens[n - back];
    if (t.kind == TokenKind::Comparison) return true;
    // An earlier number ends the search, so a cue in front of that one is not counted for this one
    // too.
    if (t.kind == TokenKind::Number) return false;
    if (in(kThresholdWords, t.text) || has_threshold_suffix(t.text)) return true;
    // A number right behind a channel name may be part of a label, so it needs three leading
    // digits: "fsc 50000" counts, "fsc 50" does not. With a filler between, as in "fsc at 50", the
    // length no longer matters.
    if (is_channel_like_word(t.text)) return filler_seen || tokens[n].leading_digits >= 3;
    if (!is_filler(t.text)) return false;
    filler_seen = true;
  }
  return false;
}

// One number with a cue is enough. The text must be lower case already, and it keeps the token
// views alive during the loop.
bool has_own_numbers(SV norm) {
  const std::vector<Token> tokens = tokenize(norm);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Number && number_cue_at(tokens, i)) return true;
  return false;
}

bool mentions_control(const WordList& words, SV nospace) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!in(kControlWords, words[i])) continue;
    // Looks back at most four words; back <= i stops at the first word of the message.
    for (std::size_t back = 1; back <= 4 && back <= i; ++back)
      if (in(kMethodWords, words[i - back])) return true;
  }
  // Both kinds may stand anywhere and in either order, as no word distance can be measured in text
  // without blanks.
  if (contains_any(nospace, kControlEastAsian) && contains_any(nospace, kMethodEastAsian)) return true;
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return in(kControlSpecific, w); });
}

bool names_own_axes(const WordList& words, SV norm) {
  // Three neighbouring words are needed, as in "cd4 vs cd8". Writing i + 2 on the left avoids an
  // unsigned underflow for lists shorter than two words.
  for (std::size_t i = 0; i + 2 < words.size(); ++i)
    if (is_channel_like_word(words[i]) && in(kAxisConnectors, words[i + 1]) && is_channel_like_word(words[i + 2]))
      return true;
  // The sign is searched in the text itself because it does not survive as a word; it counts
  // without a look at what stands beside it.
  return norm.find("×") != SV::npos;
}

bool skips_parent(const WordList& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!in(kWithoutWords, words[i])) continue;
    // Looks up to three words ahead: in "without the live gate" the word "gate" is the third and
    // still counts. The prefix "gat" also takes in "gates" and "gating".
    for (std::size_t k = i + 1; k <= i + 3 && k < words.size(); ++k)
      if (is_channel_like_word(words[k]) || SV(words[k]).starts_with("gat")) return true;
  }
  return false;
}

// Built by appending: g++ 12 reports a false -Wrestrict on string::replace
// with a literal, and one pass is linear.
std::string replace_minus_sign(SV s) {
  constexpr SV kMinus = "−";
  std::string out;
  out.reserve(s.size());
  std::size_t from = 0;
  for (std::size_t at = s.find(kMinus); at != SV::npos; at = s.find(kMinus, from)) {
    // Copies the stretch since the last sign, then a hyphen in its place, so "cd4−" becomes
    // "cd4-". The result is no longer than the source, and the reserved size suffices.
    out.append(s.substr(from, at - from));
    out += '-';
    from = at + kMinus.size();
  }
  // The rest after the last sign, or the whole text if there was none.
  out.append(s.substr(from));
  return out;
}

}  // namespace

// Expects lower case. The length test makes w[2] valid: "cd4", "fsc-a" and "ssc" pass, "cd" is too
// short, and "ccr7" is not covered.
bool is_channel_like_word(std::string_view w) {
  if (w.size() < 3) return false;
  if (w.starts_with("cd") && w[2] >= '0' && w[2] <= '9') return true;
  return w.starts_with("fsc") || w.starts_with("ssc");
}

bool is_gating_action_request(std::uint8_t intent, std::uint8_t intent_source, std::string_view text) {
  if (intent != 3) return false;
  if (intent_source != 3 && intent_source != 4 && intent_source != 5) return true;
  // Lower-casing makes no white space and white space makes no word, so one
  // lower-cased text and one word list serve both tests.
  const std::string u = full_lower(drop_inverted_marks(trim_unicode(text)));
  // Trimmed again, because a blank may have stood behind an inverted mark. The view points into u,
  // which must stay unchanged while t is used.
  const SV t = trim_unicode(u);
  const WordList words = split_words(u);
  if (is_question(t, words)) return false;
  // A verb counts among the first ten words; the minimum keeps the end iterator in range for
  // shorter messages.
  const std::size_t first = std::min<std::size_t>(words.size(), 10);
  if (std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first),
                  [](const std::string& w) { return in(kActionVerbs, w); }))
    return true;
  // "set up" is two words and cannot match in a word list. East Asian verbs often come last, so
  // the whole text is searched for them without the limit of ten words.
  return SV(u).starts_with("set up") || contains_any(u, kEastAsianActions);
}

// Returns short English phrases in the fixed order of the tests below, each at most once, and an
// empty list when nothing matches. The tests are independent, so one message can give several
// cues.
std::vector<std::string> detect_gating_request_cues(std::string_view text) {
  const std::string norm = replace_minus_sign(full_lower(space_between_scripts(text)));
  const WordList words = split_words(norm);
  // East Asian entries are searched here, so that a blank inside an entry does not hide it.
  const std::string nospace = without_spaces(norm);
  std::vector<std::string> cues;
  if (mentions_control(words, nospace)) cues.emplace_back("a control");
  if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return in(kHistogramWords, w); }) ||
      contains_any(nospace, kHistogramEastAsian))
    cues.emplace_back("a histogram");
  if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return in(kQuadrantWords, w); }) ||
      contains_any(nospace, kQuadrantEastAsian))
    cues.emplace_back("quadrants");
  if (names_own_axes(words, norm)) cues.emplace_back("its own axes");
  if (skips_parent(words)) cues.emplace_back("skipping a parent gate");
  // Gets the text instead of the word list, because comparison signs such as "<" are tokens of
  // their own there.
  if (has_own_numbers(norm)) cues.emplace_back("its own numbers");
  if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return in(kExistingWords, w); }) ||
      contains_any(nospace, kExistingEastAsian) || contains_any(norm, kExistingPhrases))
    cues.emplace_back("its existing gates");
  return cues;
}

}  // namespace qv::ai
