#!/usr/bin/python3
"""Writes tests/data/ai/intent_cache_keys.json: the intent cache's keys of
sample conversations from Python's own SipHash-1-3 with zero keys (bytes
hashing with PYTHONHASHSEED=0).

    PYTHONHASHSEED=0 /usr/bin/python3 tools/reference/intent_cache_keys.py

The key covers the last user message as sent and 0xFF, the flag "a previous
assistant message exists" as 8 little-endian bytes, and that message (the
closest assistant message before the user's whose text is not blank) as sent
and 0xFF.
"""
import json
import os
import pathlib
import struct
import sys

if os.environ.get("PYTHONHASHSEED") != "0" or sys.hash_info.algorithm != "siphash13":
    sys.exit("run with PYTHONHASHSEED=0 on a Python whose bytes hash is siphash13")

# Unicode White_Space; Python's str.isspace differs on a few controls.
WHITE_SPACE = set(map(chr, [0x9, 0xA, 0xB, 0xC, 0xD, 0x20, 0x85, 0xA0, 0x1680, *range(0x2000, 0x200B),
                            0x2028, 0x2029, 0x202F, 0x205F, 0x3000]))


def blank(text):
    return all(c in WHITE_SPACE for c in text)


def key(messages):
    users = [i for i, m in enumerate(messages) if m["role"] == "user"]
    if not users:
        return None
    u = users[-1]
    prev = next((i for i in range(u - 1, -1, -1)
                 if messages[i]["role"] == "assistant" and not blank(messages[i]["content"])), None)
    data = messages[u]["content"].encode() + b"\xff" + struct.pack("<Q", 0 if prev is None else 1)
    if prev is not None:
        data += messages[prev]["content"].encode() + b"\xff"
    return "%016x" % (hash(data) & (2**64 - 1))


def m(role, content):
    return {"role": role, "content": content}


cases = [
    ("first message", [m("user", "What are CD4 cells?")]),
    ("same text after an offer", [m("assistant", "Shall I gate the B cells?"), m("user", "What are CD4 cells?")]),
    ("same text after another message",
     [m("assistant", "Would you like me to gate the CD4+ T cells?"), m("user", "What are CD4 cells?")]),
    ("not trimmed", [m("user", "  What are CD4 cells?\n")]),
    ("empty user text", [m("user", "")]),
    ("blank assistant skipped",
     [m("assistant", "Here are the gates."), m("user", "ok"), m("assistant", " \n\t\u3000"), m("user", "and now?")]),
    ("assistant after the last user is not previous",
     [m("assistant", "Earlier."), m("user", "gate the T cells"), m("assistant", "Later.")]),
    ("tool and system messages in between",
     [m("system", "sys"), m("assistant", "I measured it."), m("tool", "result 42"), m("user", "thanks, now B cells")]),
    ("multilingual", [m("assistant", "B細胞をゲートしましょうか？"), m("user", "はい、お願いします！")]),
    ("long texts", [m("assistant", "x" * 700 + "ü" * 300), m("user", "go ahead " * 50)]),
    ("no user message", [m("assistant", "Hello")]),
]

out = {"cases": [{"note": n, "messages": msgs, "key": key(msgs)} for n, msgs in cases]}
path = pathlib.Path(__file__).resolve().parents[2] / "tests/data/ai/intent_cache_keys.json"
path.write_text(json.dumps(out, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
