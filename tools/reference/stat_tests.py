#!/usr/bin/python3
"""Reference results of the statistical tests, from independent implementations.

Welch, one-way ANOVA, Kruskal-Wallis and the Mann-Whitney normal approximation
come from scipy; the exact Mann-Whitney p value with ties from enumerating
every subset; Shapiro-Wilk, the normal distribution function and the
studentized range tail from R (stat_tests.R, run by this script). Real files
are read with the numpy reader of tests/data/stats_reference.py.

Usage (Debian's python3-scipy and r-base-core):
    /usr/bin/python3 tools/reference/stat_tests.py [SHARED_DATA_DIR]
writes tests/data/stat_tests_golden.json.
"""
import itertools
import json
import math
import os
import subprocess
import sys
import tempfile

import numpy as np
import scipy
from scipy import stats

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))
from stats_reference import read_fcs_float  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(ROOT), "shared", "data")
OUT = os.path.join(ROOT, "tests", "data", "stat_tests_golden.json")
R_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stat_tests.R")

BLUE = "fcs/compensation/Compensation Controls_Blue B Stained Control_005.fcs"
GREEN = "fcs/compensation/Compensation Controls_Green A Stained Control_006.fcs"
RED_A = "fcs/compensation/Compensation Controls_Red A Stained Control_004.fcs"
RED_B = "fcs/compensation/Compensation Controls_Red B Stained Control_003.fcs"
ACCURI = "fcs/instruments/Accuri - C6.fcs"


def welch(a, b):
    r = stats.ttest_ind(a, b, equal_var=False)
    va, vb = np.var(a, ddof=1) / len(a), np.var(b, ddof=1) / len(b)
    df = (va + vb) ** 2 / (va ** 2 / (len(a) - 1) + vb ** 2 / (len(b) - 1))
    return {"statistic": float(r.statistic), "p_value": float(r.pvalue), "df": float(df)}


def anova(groups):
    r = stats.f_oneway(*groups)
    n = sum(len(g) for g in groups)
    return {"statistic": float(r.statistic), "p_value": float(r.pvalue),
            "df": len(groups) - 1, "df2": n - len(groups)}


def kruskal(groups):
    r = stats.kruskal(*groups)
    return {"statistic": float(r.statistic), "p_value": float(r.pvalue), "df": len(groups) - 1}


def mann_whitney_approx(a, b):
    r = stats.mannwhitneyu(a, b, alternative="two-sided", method="asymptotic", use_continuity=True)
    u1 = float(r.statistic)
    return {"statistic": min(u1, len(a) * len(b) - u1), "p_value": float(r.pvalue),
            "method": "normal_approximation"}


def mann_whitney_exact(a, b):
    """Two-sided p by enumerating every subset of the reference group's size
    (the smaller group, the first on equal sizes), ties kept as mid-ranks."""
    pool = np.concatenate([a, b])
    ranks = stats.rankdata(pool)
    doubled = [int(round(2 * r)) for r in ranks]
    first = len(a) <= len(b)
    m = len(a) if first else len(b)
    t = sum(doubled[:len(a)]) if first else sum(doubled[len(a):])
    lower = upper = total = 0
    for sub in itertools.combinations(doubled, m):
        s = sum(sub)
        total += 1
        lower += s <= t
        upper += s >= t
    u1 = float(sum(ranks[:len(a)]) - len(a) * (len(a) + 1) / 2)
    return {"statistic": min(u1, len(a) * len(b) - u1), "p_value": min(1.0, 2 * min(lower, upper) / total),
            "method": "exact"}


def lst(x):
    return [float(v) for v in x]


def synthetic_cases():
    rng = np.random.default_rng(20261219)
    cases = []
    a, b = rng.normal(10, 2, 30), rng.normal(11, 3.5, 45)
    cases.append({"name": "normal groups, unequal spread", "groups": [lst(a), lst(b)]})
    c = rng.normal(10.5, 1, 12)
    cases.append({"name": "three normal groups", "groups": [lst(a), lst(b), lst(c)]})
    ties = [lst(rng.integers(0, 6, 9)), lst(rng.integers(1, 8, 11))]
    cases.append({"name": "small integers with ties", "groups": ties})
    cases.append({"name": "skewed, large", "groups": [lst(rng.lognormal(2, 1, 400)), lst(rng.lognormal(2.2, 1, 350)),
                                                        lst(rng.lognormal(2.1, 0.8, 500))]})
    cases.append({"name": "tied halves", "groups": [lst(np.round(rng.normal(0, 1, 60), 1)),
                                                      lst(np.round(rng.normal(0.3, 1, 70), 1))]})
    cases.append({"name": "far apart", "groups": [lst(rng.normal(0, 1, 80)), lst(rng.normal(8, 1, 90))]})
    out = []
    for case in cases:
        g = [np.array(x) for x in case["groups"]]
        r = {"name": case["name"], "groups": case["groups"], "anova": anova(g), "kruskal": kruskal(g)}
        if len(g) == 2:
            r["welch"] = welch(g[0], g[1])
            if len(g[0]) < 50 and len(g[1]) < 50:
                r["mann_whitney"] = mann_whitney_exact(g[0], g[1]) if len(g[0]) + len(g[1]) <= 20 else None
            else:
                r["mann_whitney"] = mann_whitney_approx(g[0], g[1])
            if r["mann_whitney"] is None:
                del r["mann_whitney"]
        out.append(r)
    return out


def exact_cases():
    rng = np.random.default_rng(7)
    out = []
    shapes = [(3, 3), (5, 8), (8, 5), (10, 10), (4, 16), (7, 9)]
    for na, nb in shapes:
        for lo, hi in ((0, 4), (0, 100)):
            a = lst(rng.integers(lo, hi, na))
            b = lst(rng.integers(lo + 1, hi + 1, nb))
            out.append({"groups": [a, b], "mann_whitney": mann_whitney_exact(np.array(a), np.array(b))})
    return out


def file_column(rel, param, gate=None):
    ev = read_fcs_float(os.path.join(DATA, rel))
    x = ev[:, param]
    if gate is not None:
        p, lo, hi = gate
        x = x[(ev[:, p] >= lo) & (ev[:, p] <= hi)]
    return x


def file_cases():
    """File groups as the commands take them; gates are ranges [lo, hi]."""
    specs = [
        ("bead controls FL1-A, all events", "FL", [(BLUE, 3, None), (GREEN, 3, None)]),
        ("bead controls gated on FSC-A", "FL", [(BLUE, 5, (0, 20000, 150000)), (RED_A, 5, (0, 20000, 150000)),
                                                (RED_B, 5, (0, 20000, 150000)), (GREEN, 5, (0, 20000, 150000))]),
        ("small gated populations", "FL", [(BLUE, 7, (0, 0, 6500)), (GREEN, 7, (0, 0, 9500))]),
        ("Accuri FL1-A by SSC-A", "FL", [(ACCURI, 2, (1, 0, 200000)), (ACCURI, 2, (1, 200000, 1e12))]),
    ]
    out = []
    for name, _, groups in specs:
        cols = [file_column(rel, p, g) for rel, p, g in groups]
        cols = [c[np.isfinite(c)] for c in cols]
        entry = {"name": name, "groups": [{"file": rel, "param_index": p, "range": list(g) if g else None,
                                           "count": int(len(c)), "mean": float(np.mean(c)),
                                           "median": float(np.median(c)), "std_dev": float(np.std(c, ddof=1))}
                                          for (rel, p, g), c in zip(groups, cols)],
                 "anova": anova(cols), "kruskal": kruskal(cols)}
        if len(cols) == 2:
            entry["welch"] = welch(cols[0], cols[1])
            if len(cols[0]) >= 50 or len(cols[1]) >= 50:
                entry["mann_whitney"] = mann_whitney_approx(cols[0], cols[1])
            elif len(cols[0]) + len(cols[1]) <= 20:
                entry["mann_whitney"] = mann_whitney_exact(cols[0], cols[1])
        out.append(entry)
    return out


def shapiro_inputs():
    rng = np.random.default_rng(99)
    cases = {
        "n3": [1.0, 2.0, 4.0],
        "n4": lst(rng.normal(0, 1, 4)),
        "n5": lst(rng.normal(0, 1, 5)),
        "n6": lst(rng.normal(0, 1, 6)),
        "n11": lst(rng.normal(0, 1, 11)),
        "n12": lst(rng.normal(0, 1, 12)),
        "n50 exponential": lst(rng.exponential(1, 50)),
        "n200 ties": lst(np.round(rng.normal(5, 2, 200))),
        "n1000 normal": lst(rng.normal(100, 15, 1000)),
    }
    return cases


# Real columns for Shapiro-Wilk: (file, parameter, range gate), all events.
SHAPIRO_FILES = [(BLUE, 3, None), (GREEN, 5, (0, 20000, 150000)), (ACCURI, 0, (1, 0, 200000))]


def run_r(shapiro, pnorm_x, ptukey_args):
    with tempfile.TemporaryDirectory() as tmp:
        sw_in = os.path.join(tmp, "sw.txt")
        with open(sw_in, "w") as f:
            for name, values in shapiro.items():
                f.write(" ".join(repr(v) for v in values) + "\n")
        pn_in = os.path.join(tmp, "pnorm.txt")
        with open(pn_in, "w") as f:
            f.write("\n".join(repr(x) for x in pnorm_x) + "\n")
        pt_in = os.path.join(tmp, "ptukey.txt")
        with open(pt_in, "w") as f:
            f.write("\n".join("%r %r %r" % a for a in ptukey_args) + "\n")
        out = os.path.join(tmp, "out.txt")
        subprocess.run(["Rscript", R_SCRIPT, sw_in, pn_in, pt_in, out], check=True)
        lines = open(out).read().split("\n")
    version = lines[0]
    sw, pn, pt = [], [], []
    for line in lines[1:]:
        if not line:
            continue
        kind, *vals = line.split()
        vals = [float(v) for v in vals]
        {"sw": sw, "pn": pn, "pt": pt}[kind].append(vals)
    return version, sw, pn, pt


def main():
    shapiro = shapiro_inputs()
    file_sw = []
    for rel, p, g in SHAPIRO_FILES:
        x = file_column(rel, p, g)
        x = x[np.isfinite(x)]
        assert 3 <= len(x) <= 5000
        file_sw.append({"file": rel, "param_index": p, "range": list(g) if g else None, "count": int(len(x))})
        shapiro["%s %d" % (rel, p)] = lst(x)
    pnorm_x = [0.0, 1e-17, -1e-17, 0.1, -0.3, 0.67448975, 0.675, -0.7, 1.0, 1.96, -1.96, 2.5, -3.3, 4.0, -5.5,
               5.656854249492381, 5.66, -6.0, 7.5, -8.0, 10.0, -12.5, 20.0, -26.0, 37.0, -37.0]
    ptukey_args = [(3.877, 3, 10), (3.151, 2, 10), (2.772, 2, 1e9), (1.0, 2, 5), (2.5, 4, 20), (4.2, 5, 12),
                   (5.5, 10, 30), (3.0, 3, 100), (3.0, 3, 100.5), (3.3, 6, 800), (3.3, 6, 801), (3.1, 4, 5000),
                   (3.1, 4, 5001), (3.3, 3, 25000), (3.3, 3, 25000.5), (0.3, 3, 10), (7.0, 8, 2), (6.0, 20, 60),
                   (1e-3, 2, 10), (12.0, 3, 4)]
    r_version, sw, pn, pt = run_r(shapiro, pnorm_x, ptukey_args)
    golden = {
        "generated_by": "tools/reference/stat_tests.py",
        "versions": {"scipy": scipy.__version__, "numpy": np.__version__, "R": r_version},
        "unpaired": synthetic_cases(),
        "mann_whitney_exact": exact_cases(),
        "files": file_cases(),
        "shapiro_wilk": [{"name": name, "values": values, "w": r[0], "p_value": r[1]}
                         for (name, values), r in zip(list(shapiro.items())[:len(shapiro) - len(file_sw)], sw)],
        "shapiro_wilk_files": [dict(f, w=r[0], p_value=r[1]) for f, r in zip(file_sw, sw[len(shapiro) - len(file_sw):])],
        "normal_cdf": [{"x": x, "lower": r[0], "upper": r[1]} for x, r in zip(pnorm_x, pn)],
        "range_upper_tail": [{"q": a[0], "k": a[1], "nu": a[2], "p": r[0]} for a, r in zip(ptukey_args, pt)],
    }
    with open(OUT, "w") as f:
        json.dump(golden, f, indent=1)
        f.write("\n")
    print("wrote", OUT)


main()
