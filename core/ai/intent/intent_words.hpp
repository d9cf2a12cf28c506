// The fixed word lists of the intent rules: lower-case words and phrases in
// many languages, compared exactly. A vocabulary pairs a word list with a
// core list: a message passes when every word is in the list and one is in
// the core.
#pragma once

#include <array>
#include <string_view>

namespace qv::ai::intent_words {

// Declining an offer ("no thanks", "not now", "i'm good").
inline constexpr std::array<std::string_view, 32> kDeclineWords{
    "no",      "nope",     "nah",      "not",    "now",    "yet", "thanks", "thank", "you", "cancel", "never",
    "mind",    "i'm",      "good",     "fine",   "that's", "all", "nein",   "danke", "non", "merci",  "pas",
    "gracias", "obrigado", "obrigada", "grazie", "nee",    "nej", "tack",   "nie",   "ne",  "díky"};

// At least one of these must appear, and the other words of the message must still be in
// kDeclineWords: "no thanks" passes through "no", "not yet" through "not". "thanks" and "fine" are
// left out on purpose of meaning: alone after an offer, "fine" has to reach the affirmation test
// and give action, and "thanks" is left undecided. Were they core words, both would end as chat,
// since declines are tested first. "no, go ahead" fails here because "go" is not in the word list.
// A core word missing from kDeclineWords would have no effect, as the word list is checked first.
inline constexpr std::array<std::string_view, 12> kDeclineCore{"no",   "nope", "nah", "not", "cancel", "never",
                                                               "nein", "non",  "nee", "nej", "nie",    "ne"};

// Declines in Japanese, Chinese and Korean, read as a phrase sequence.
inline constexpr std::array<std::string_view, 10> kCjkDeclinePhrases{
    "いいえ", "結構です", "大丈夫です", "不用了", "不用", "不需要", "算了", "谢谢", "아니요", "괜찮아요"};

// A bare yes; the list is its own core.
inline constexpr std::array<std::string_view, 19> kYesWords{"yes",  "yeah",    "yep",    "yup", "sure", "ok", "okay",
                                                            "fine", "alright", "please", "y",   "sí",   "si", "oui",
                                                            "ja",   "sim",     "ano",    "da",  "graag"};

// Telling the assistant to go on ("go ahead", "let's continue").
inline constexpr std::array<std::string_view, 25> kGoAheadWords{
    "go", "ahead", "proceed", "continue", "next", "do",   "it",     "carry", "on",   "keep", "going", "please", "yes",
    "ok", "okay",  "sure",    "let's",    "lets", "that", "sounds", "good",  "yeah", "yep",  "fine",  "alright"};

// Words that carry the go-ahead by themselves; "it", "on", "that" and "good" only accompany them.
// After an offer, "sounds good" passes through "sounds" and gives action, while "do it" has no
// core word and stays undecided. "ok" and "yes" must stay out: kYesWords already accepts them
// after an offer, and classify_by_rules treats a bare yes that opens a conversation as chat only
// if this vocabulary fails. With "ok" here, an opening "ok" would lose that verdict. "let's" also
// matches the curly apostrophe, which is converted before comparing; "lets" needs its own entry.
inline constexpr std::array<std::string_view, 10> kGoAheadCore{"go",    "ahead", "proceed", "continue", "next",
                                                               "carry", "keep",  "let's",   "lets",     "sounds"};

// Phrases are matched against the message's letters and digits alone, so entries hold no spaces or
// punctuation: "はい、お願いします" becomes "はいお願いします" and is covered by two entries, and "계속해 주세요" matches
// "계속해주세요". The order written here does not decide between entries of different length, because
// longest_first sorts them: "好的" is tried before "好", which would leave an unmatched "的". The
// whole message must be covered from this one list, so "好的谢谢" fails, as does "OK好的" with its ASCII
// letters. A match gives action only after an offer.
inline constexpr std::array<std::string_view, 21> kCjkAffirmations{
    "お願いします", "お願い", "はい", "どうぞ", "進めてください", "進めて", "続けてください",
    "続けて",       "好的",   "好",   "是的",   "可以",           "请继续", "继续",
    "开始吧",       "네",     "예",   "좋아요", "계속해주세요",   "계속",   "진행해주세요"};

// Greetings, thanks and acknowledgements. "ok", "so", "you" and the like
// are words of the list but not of its core, so "ok" alone is no greeting.
inline constexpr std::array<std::string_view, 117> kGreetingWords{
    "hi",        "hello",    "hey",         "hiya",    "there",   "good",        "morning",    "afternoon",
    "evening",   "thanks",   "thank",       "you",     "so",      "much",        "a",          "lot",
    "very",      "great",    "nice",        "cool",    "awesome", "perfect",     "excellent",  "ok",
    "okay",      "got",      "it",          "i",       "see",     "interesting", "understood", "makes",
    "sense",     "noted",    "bye",         "goodbye", "how",     "are",         "doing",      "what's",
    "up",        "wow",      "haha",        "cheers",  "thx",     "ty",          "again",      "all",
    "right",     "alright",  "hola",        "gracias", "muchas",  "buenos",      "buenas",     "días",
    "dias",      "tardes",   "olá",         "ola",     "oi",      "obrigado",    "obrigada",   "muito",
    "bom",       "dia",      "boa",         "tarde",   "bonjour", "bonsoir",     "salut",      "merci",
    "beaucoup",  "parfait",  "hallo",       "danke",   "schön",   "vielen",      "dank",       "guten",
    "morgen",    "tag",      "abend",       "super",   "ciao",    "grazie",      "mille",      "buongiorno",
    "buonasera", "perfetto", "hej",         "tack",    "så",      "mycket",      "hoi",        "bedankt",
    "je",        "wel",      "goedemorgen", "cześć",   "dzięki",  "dziękuję",    "bardzo",     "dzień",
    "dobry",     "ahoj",     "díky",        "děkuji",  "moc",     "dobrý",       "den",        "zdravo",
    "hvala",     "puno",     "dobar",       "mange",   "tusind"};

// Words that make a message a greeting, thanks or acknowledgement; the rest of kGreetingWords only
// accompanies them. "good morning" passes through "morning" and "makes sense" through "sense", but
// "good" alone or "all right" has no core word and stays undecided. "thanks, now the B cells"
// fails because "now" is not in the word list, so a request behind a thank-you is not taken for
// small talk. Accents are compared as written, which is why "olá" and "ola" are both listed. This
// vocabulary is not reached after an offer: there "alright" gives action through kYesWords.
inline constexpr std::array<std::string_view, 73> kGreetingCore{
    "hi",         "hello",    "hey",      "hiya",     "morning", "afternoon", "evening", "thanks",      "thank",
    "great",      "nice",     "cool",     "awesome",  "perfect", "excellent", "got",     "see",         "interesting",
    "understood", "sense",    "noted",    "bye",      "goodbye", "how",       "what's",  "wow",         "haha",
    "cheers",     "thx",      "ty",       "alright",  "hola",    "gracias",   "buenos",  "buenas",      "olá",
    "ola",        "oi",       "obrigado", "obrigada", "bom",     "boa",       "bonjour", "bonsoir",     "salut",
    "merci",      "parfait",  "hallo",    "danke",    "guten",   "super",     "ciao",    "grazie",      "buongiorno",
    "buonasera",  "perfetto", "hej",      "tack",     "hoi",     "bedankt",   "dank",    "goedemorgen", "cześć",
    "dzięki",     "dziękuję", "dzień",    "ahoj",     "díky",    "děkuji",    "dobrý",   "zdravo",      "hvala",
    "dobar"};

// Covered greedily, longest entry first, so "おはようございます" is taken before "おはよう", which would leave
// "ございます" unmatched. Entries can follow one another: "どうもありがとう" is "どうも" and then "ありがとう". There
// is no second try: in "谢谢你好" the entry "谢谢你" is taken first, the remaining "好" begins no entry,
// and the message stays undecided although "谢谢" and "你好" would cover it. "谢谢" is also a decline
// phrase, but alone it does not start with a decline opening, so it arrives here and gives chat,
// unless the assistant had just made an offer; then it is left undecided.
inline constexpr std::array<std::string_view, 35> kCjkGreetings{"おはようございます",
                                                                "ありがとうございます",
                                                                "ありがとうございました",
                                                                "こんにちは",
                                                                "こんばんは",
                                                                "おはよう",
                                                                "ありがとう",
                                                                "どうも",
                                                                "了解です",
                                                                "了解",
                                                                "わかりました",
                                                                "分かりました",
                                                                "なるほど",
                                                                "いいですね",
                                                                "いいね",
                                                                "すごい",
                                                                "您好",
                                                                "你好",
                                                                "谢谢你",
                                                                "谢谢",
                                                                "多谢",
                                                                "明白了",
                                                                "知道了",
                                                                "收到",
                                                                "不错",
                                                                "太好了",
                                                                "안녕하세요",
                                                                "안녕",
                                                                "감사합니다",
                                                                "고맙습니다",
                                                                "고마워요",
                                                                "고마워",
                                                                "알겠습니다",
                                                                "알겠어요",
                                                                "좋네요"};

// Found anywhere in the prepared assistant message: they match the turn's
// own stop and hand-over notices, so "yes" after one continues the work.
inline constexpr std::array<std::string_view, 6> kStopNoticePhrases{
    "i stopped after",    "i stopped rather than",          "i stopped because",
    "ask me to continue", "ask me for the next population", "the quarivent gating model (px-9) has run"};

// Found anywhere in the last sentence of the assistant's question; three end
// in a space on purpose.
inline constexpr std::array<std::string_view, 41> kOfferPhrases{"shall i",
                                                                "should i",
                                                                "want me to",
                                                                "would you like me to",
                                                                "do you want me to",
                                                                "may i",
                                                                "shall we",
                                                                "should we",
                                                                "soll ich",
                                                                "sollen wir",
                                                                "dass ich",
                                                                "dois-je",
                                                                "que je",
                                                                "quieres que",
                                                                "quiere que",
                                                                "desea que",
                                                                "debo ",
                                                                "vuoi che",
                                                                "vuole che",
                                                                "devo ",
                                                                "quer que eu",
                                                                "deseja que eu",
                                                                "zal ik",
                                                                "dat ik",
                                                                "ska jag",
                                                                "att jag",
                                                                "skal jeg",
                                                                "at jeg",
                                                                "czy mam",
                                                                "żebym",
                                                                "abym",
                                                                "mám ",
                                                                "abych",
                                                                "da li da",
                                                                "želite li da",
                                                                "しましょうか",
                                                                "しますか",
                                                                "要我",
                                                                "需要我",
                                                                "要不要我",
                                                                "까요"};

}  // namespace qv::ai::intent_words
