#!/usr/bin/python3
"""Writes tests/data/ai/compensation_listing.json: the spillover matrix
listing of the assistant's get_compensation_matrix tool, laid out with
Python's format (f"{name:>12}", f"{name:>8}", f"{v:>8.4f}") from matrices
this script reads itself out of the real files' TEXT segments, plus a few
matrices given here (a singular one, names longer than the fields, names
with characters beyond ASCII). Invertibility comes from numpy.

    /usr/bin/python3 tools/reference/compensation_listing.py

The real files are read in place from ../shared/data/fcs (beside the
project).
"""
import json
import pathlib

import numpy

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT.parent / "shared" / "data" / "fcs"
OUT = ROOT / "tests" / "data" / "ai" / "compensation_listing.json"

REAL_FILES = [
    "instruments/Cytek NL-2000.fcs",
    "compensation/test_comp_example.fcs",
]


def text_segment(path):
    raw = path.read_bytes()
    start, end = int(raw[10:18]), int(raw[18:26])
    text = raw[start:end + 1]
    delim = text[0:1]
    # A doubled delimiter stands for the character itself.
    parts = text[1:].replace(delim + delim, b"\0").split(delim)
    parts = [p.replace(b"\0", delim).decode("utf-8", "replace") for p in parts]
    return {parts[i]: parts[i + 1] for i in range(0, len(parts) - 1, 2)}


def stored_spillover(keywords):
    for key in ("$SPILLOVER", "$SPILL", "SPILL"):
        if key in keywords:
            parts = [p.strip() for p in keywords[key].split(",")]
            n = int(parts[0])
            names = parts[1:1 + n]
            values = [float(v) for v in parts[1 + n:1 + n + n * n]]
            return names, values
    raise SystemExit("no spillover keyword")


def invertible(n, values):
    m = numpy.array(values, dtype=float).reshape(n, n)
    try:
        inv = numpy.linalg.inv(m)
    except numpy.linalg.LinAlgError:
        return False
    return bool(numpy.all(numpy.isfinite(inv)))


def listing(names, values, valid):
    n = len(names)
    lines = [f"Compensation/Spillover Matrix ({n}x{n}, valid: {'true' if valid else 'false'}):"]
    lines.append(f"  {'':>12} | " + " ".join(f"{name:>8}" for name in names))
    lines.append("  " + "-" * (9 * n + 14))
    for i, name in enumerate(names):
        row = " ".join(f"{values[i * n + j]:>8.4f}" for j in range(n))
        lines.append(f"  {name:>12} | {row}")
    if not valid:
        lines.append("\nWarning: This matrix is not invertible and cannot be used for compensation.")
    return "\n".join(lines)


def case(name, channels, values, source=None):
    valid = invertible(len(channels), values)
    entry = {"name": name, "channels": channels, "values": values, "is_valid": valid,
             "text": listing(channels, values, valid)}
    if source:
        entry["file"] = source
    return entry


def main():
    cases = []
    for rel in REAL_FILES:
        names, values = stored_spillover(text_segment(DATA / rel))
        cases.append(case(rel, names, values, rel))
    cases.append(case("singular 2x2", ["FITC-A", "PE-A"], [1.0, 0.5, 2.0, 1.0]))
    cases.append(case("long names and wide values",
                      ["Very-Long-Channel-Name-A", "B"], [1234567.125, -0.00004, 0.25, -12.5]))
    cases.append(case("names beyond ASCII", ["CD3 \u00b5", "\u30c1\u30e3\u30cd\u30eb"],
                      [1.0, 0.0312, 0.00005, 1.0]))
    OUT.write_text(json.dumps(cases, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
