#!/usr/bin/python3
"""Writes tests/data/request_text_golden.json: full lower-casing, the text
without White_Space characters, and the blank between ASCII letters or digits
and East Asian script, computed by Python's str.lower() and unicodedata over a
multilingual corpus, for the request-text readers.

    /usr/bin/python3 tools/reference/request_text.py

The corpus keeps to characters of Unicode 14, which both Python's and ICU's
databases know.
"""
import json
import pathlib
import unicodedata

CORPUS = [
    "Gate live singlet lymphocytes, then CD4 and CD8 T cells",
    "CD45RA vs CCR7 quadrants on CD8",
    "NK細胞とB細胞",
    "T細胞のCD4陽性",
    "CD4양성 T세포",
    "ＮＫ細胞 und ＣＤ４",
    "Lösche ALLE Gates — Übersicht ÄÖÜ ẞ",
    "İSTANBUL ıi Iİ",
    "ΟΔΟΣ ΣΟΦΟΣ Σ",
    "ǅemal ǈ ǋ",
    "ﬁle ﬂow Ꮳ Ᏸ",
    "Żywe komórki, ŻYWE; Živé buňky; PŘEJMENUJ",
    "СД4 ЛИМФОЦИТЫ Ѐ",
    "CD3\u2212CD56+ \u2212 minus",
    "tab\there\u00a0nbsp\u2009thin\u3000ideo\u2028line\u2029para\u0085nel\u000bvt\u000cff\u001cfs\u200bzw\ufeffbom",
    "\u1680ogham\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u200a\u202f\u205fend",
    "混合text中文123漢字abc",
    "ひらがなABCカタカナ123ー",
    "한국어ABC한글9",
    "㐀CJK-A㐀 龥x 豈y",
    "αβγ日本 ΑΒΓ",
    "Ⅻ½²³ digits٣٤ ᠑",
    "",
    " ",
]

EAST_ASIAN = [(0x3400, 0x9FFF), (0x3040, 0x30FF), (0xAC00, 0xD7AF)]


def is_east_asian(c):
    return any(lo <= ord(c) <= hi for lo, hi in EAST_ASIAN)


def is_ascii_alnum(c):
    return c.isascii() and c.isalnum()


def is_white_space(c):
    # White_Space: the space separators (Zs), the line and paragraph
    # separators, and the controls U+0009..U+000D and U+0085.
    cat = unicodedata.category(c)
    return cat in ("Zs", "Zl", "Zp") or c in "\t\n\u000b\u000c\r\u0085"


def spaced(text):
    out = []
    for i, c in enumerate(text):
        if i > 0:
            p = text[i - 1]
            if (is_east_asian(p) and is_ascii_alnum(c)) or (is_ascii_alnum(p) and is_east_asian(c)):
                out.append(" ")
        out.append(c)
    return "".join(out)


def main():
    assert unicodedata.unidata_version >= "14.0.0"
    cases = [
        {
            "text": t,
            "lower": t.lower(),
            "whitespace_free": "".join(c for c in t if not is_white_space(c)),
            "spaced": spaced(t),
        }
        for t in CORPUS
    ]
    out = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "request_text_golden.json"
    doc = {"unicode": unicodedata.unidata_version, "cases": cases}
    out.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"wrote {out} ({len(cases)} texts)")


if __name__ == "__main__":
    main()
