#!/usr/bin/python3
"""Writes tests/data/figures/number_formats.json: the texts of a figure
description's number formats (N: 4 significant figures, fixed or scientific;
P: p-values; D: degrees of freedom; percentages) for a few thousand doubles
over every decade from 1e-320 to 1e300, both signs, exact halfway cases and
the signed zeros, from Python's correctly rounded format(); and
tests/data/figures/option_words.json: option words normalised with Python's
str.strip/str.lower (the accepted words and spellings models write).

    /usr/bin/python3 tools/reference/figure_numbers.py
"""
import json
import math
import pathlib
import random
from fractions import Fraction

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "figures"


def sci(x, decimals):
    mantissa, exp = f"{x:.{decimals}e}".split("e")
    sign = "-" if exp.startswith("-") else ""
    return f"{mantissa}e{sign}{int(exp.lstrip('+-'))}"


def number(x):
    if not math.isfinite(x):
        return "-"
    if x == 0:
        return "0"
    e = math.floor(math.log10(abs(x)))
    e = max(min(e, 2**31 - 1), -(2**31))
    if e <= -5 or e >= 7:
        return sci(x, 3)
    decimals = 3 - e if e < 3 else 1
    return f"{x:.{decimals}f}"


def p_value(p):
    if not math.isfinite(p):
        return "-"
    if p < 0.0001:
        return sci(p, 2)
    return number(p)


def df(x):
    if not math.isfinite(x):
        return "-"
    f = Fraction(x)
    r = math.floor(abs(f) + Fraction(1, 2))
    r = -r if f < 0 else r
    if abs(x - float(r)) < 1e-9:
        return str(int(r))
    return f"{x:.2f}"


def percent(x):
    if not math.isfinite(x):
        return "-"
    return f"{x:.2f}%"


def values():
    rng = random.Random(65)
    out = [0.0, -0.0, 5e-324, 1e-320, 2.2250738585072014e-308, 1.7976931348623157e308]
    for k in range(-320, 301):
        base = float(f"1e{k}")
        # Every decade; the ones where fixed and scientific meet, densely.
        dense = -12 <= k <= 12
        mantissas = (1.0, 1.234567, 2.5, 5.0, 9.99949, 9.9995, 9.99999999) if dense else (9.9995,)
        for m in mantissas:
            out.append(m * base)
        if dense:
            out.append(math.nextafter(base, 0.0))
            out.append(math.nextafter(base, math.inf))
        out.append(rng.uniform(1.0, 10.0) * base)
    # Halfway cases of the fixed decimals (exact in binary) and near-integers.
    for d in range(0, 8):
        for n in range(1, 12):
            out.append((2 * n + 1) / 2 ** (d + 1))
    out += [0.0001, 0.00005, 0.000032, 0.00001234, 1234567.0, 12345678.0, 12.3456, 1523.0,
            11.9999999999, 12.0, 17.834, 0.5, 1.5, 2.5, 12.5, 12.125, 12.375, 0.125, 0.0625,
            1.0005, 2.675, 1e-9, 5e-10, 0.49999999999999994, 9.9999999995, 999999.95, 9999999.5]
    for _ in range(100):
        out.append(rng.uniform(-1000.0, 1000.0))
        out.append(rng.uniform(0.0, 1.0) ** 8)
    with_signs, seen = [], set()
    for v in out:
        for s in (v, -v):
            key = (math.copysign(1.0, s), s)
            if key not in seen:
                seen.add(key)
                with_signs.append(s)
    return with_signs


def option_words():
    accepted = [
        "expression", "percent_of_parent", "%_of_parent", "box_and_whisker", "95%_ci",
        "welchs_t_test", "holm_šídák", "holm_sídák", "dunn_s", "stars_p_value", "t_test_bonferroni",
    ]
    spellings = [
        "Box-and-Whisker", "Box  and whisker", "box   and whisker", "Dunn's", "95% CI", "Welch's t-test",
        "Holm-Šídák", "HOLM-ŠÍDÁK", "Mann-Whitney U", "% of parent", "pct of total", "MFI",
        "  Standard deviation\u00a0", "Kruskal\tWallis", "Tukey's HSD", "Benjamini-Hochberg",
        "ΣΟΦΟΣ", "İstanbul", "Straße", "a - b", "---", "''", "Student-t",
    ]

    def normalise(t):
        return t.strip().lower().replace(" ", "_").replace("'", "_").replace("-", "_").replace("__", "_")

    return [{"text": t, "normalised": normalise(t)} for t in accepted + spellings]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # One case a line: [x as shortest text, N, P, D, percentage]. D and the
    # percentage of a huge value are hundreds of digits: kept for a few only.
    def wide(x, f):
        return f(x) if abs(x) < 1e22 or abs(x) in (1e300, 1.7976931348623157e308) else None

    lines = [json.dumps([repr(x), number(x), p_value(x), wide(x, df), wide(x, percent)]) for x in values()]
    (OUT / "number_formats.json").write_text("[\n" + ",\n".join(lines) + "\n]\n")
    (OUT / "option_words.json").write_text(json.dumps(option_words(), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
