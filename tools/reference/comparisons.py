#!/usr/bin/python3
"""Reference results of the group comparisons, from independent implementations.

p-value adjustments from statsmodels' multipletests; Tukey from scipy's
tukey_hsd and R's TukeyHSD; Dunn from scipy's rankdata (for two groups z^2
equals kruskal's H); Dunnett from R's mvtnorm::pmvt (and, for a few points,
a nested scipy.integrate.quad); the paired t-test from ttest_rel; the exact
Wilcoxon signed-rank test from R's coin::wilcoxsign_test (Pratt) and an
enumeration of every sign assignment; its normal approximation from scipy's
wilcoxon; summaries from numpy's percentile and the root of scipy's t tail. R runs through
comparisons.R.

Usage (Debian's python3-scipy, python3-statsmodels, r-base-core,
r-cran-mvtnorm, r-cran-coin):
    /usr/bin/python3 tools/reference/comparisons.py [SHARED_DATA_DIR]
writes tests/data/comparisons_golden.json.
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
import statsmodels
from scipy import integrate, optimize, stats
from statsmodels.stats.multitest import multipletests

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))
from stats_reference import read_fcs_float  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(ROOT), "shared", "data")
OUT = os.path.join(ROOT, "tests", "data", "comparisons_golden.json")
R_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "comparisons.R")
BEADS = ["fcs/compensation/Compensation Controls_%s.fcs" % n for n in
         ("Blue B Stained Control_005", "Green A Stained Control_006", "Red A Stained Control_004",
          "Red B Stained Control_003")]


def lst(x):
    return [float(v) for v in x]


def adjustments():
    rng = np.random.default_rng(1)
    sets = [[0.01, 0.04, 0.03], lst(rng.uniform(0, 0.1, 6)), [0.02, 0.02, 0.5, 0.001, 0.02],
            lst(rng.uniform(0, 1, 10) ** 3), [1e-12, 3e-10, 0.7, 0.049]]
    out = []
    for p in sets:
        e = {"p": p}
        for key, method in (("bonferroni", "bonferroni"), ("holm", "holm"), ("holm_sidak", "holm-sidak"),
                            ("fdr_bh", "fdr_bh")):
            e[key] = lst(multipletests(p, method=method)[1])
        out.append(e)
    return out


def pooled(groups):
    k = len(groups)
    n = np.array([len(g) for g in groups], float)
    means = np.array([np.mean(g) for g in groups])
    ssw = sum(np.sum((np.array(g) - np.mean(g)) ** 2) for g in groups)
    nu = n.sum() - k
    return n, means, ssw / nu, nu


def tukey(groups):
    n, means, mse, nu = pooled(groups)
    res = stats.tukey_hsd(*groups)
    pairs = []
    for a, b in itertools.combinations(range(len(groups)), 2):
        q = abs(means[b] - means[a]) / math.sqrt(mse / 2 * (1 / n[a] + 1 / n[b]))
        pairs.append({"a": a, "b": b, "q": q, "p_scipy": float(res.pvalue[a, b])})
    return pairs


def dunn(groups):
    pool = np.concatenate(groups)
    ranks = stats.rankdata(pool)
    n = [len(g) for g in groups]
    at = np.cumsum([0] + n)
    mean_rank = [np.mean(ranks[at[i]:at[i + 1]]) for i in range(len(groups))]
    N = len(pool)
    _, counts = np.unique(pool, return_counts=True)
    s2 = N * (N + 1) / 12 - np.sum(counts ** 3 - counts) / (12 * (N - 1))
    pairs = []
    for a, b in itertools.combinations(range(len(groups)), 2):
        z = (mean_rank[a] - mean_rank[b]) / math.sqrt(s2 * (1 / n[a] + 1 / n[b]))
        pairs.append({"a": a, "b": b, "z": z, "p": min(2 * stats.norm.sf(abs(z)), 1.0)})
    if len(groups) == 2:
        h = stats.kruskal(*groups).statistic
        assert abs(pairs[0]["z"] ** 2 - h) <= 1e-9 * h, (pairs[0]["z"] ** 2, h)
    return pairs


def dunnett_quad(x, nu, lam):
    """The two-sided Dunnett probability by nested quadrature over z and s."""
    lam = np.array(lam)
    sig = np.sqrt(1 - lam ** 2)

    def prob(xs):
        f = lambda z: stats.norm.pdf(z) * np.prod(stats.norm.cdf((xs - lam * z) / sig) -
                                                   stats.norm.cdf((-xs - lam * z) / sig))
        return integrate.quad(f, -np.inf, np.inf, epsabs=1e-13, epsrel=1e-13, limit=200)[0]

    if math.isinf(nu):
        return 1 - prob(x)
    c = (nu / 2) * math.log(nu / 2) + math.log(2) - math.lgamma(nu / 2)
    g = lambda s: math.exp(c + (nu - 1) * math.log(s) - nu / 2 * s * s) * (1 - prob(x * s)) if s > 0 else 0.0
    return integrate.quad(g, 0, np.inf, epsabs=1e-13, epsrel=1e-12, limit=200)[0]


def wilcoxon_exact_enum(a, b):
    d = np.array(a) - np.array(b)
    ranks = stats.rankdata(np.abs(d))
    w_plus = float(np.sum(ranks[d > 0]))
    nz = [int(round(2 * r)) for r, v in zip(ranks, d) if v != 0]
    total_sum = sum(nz)
    o = min(int(math.floor(2 * w_plus + 0.5)), total_sum)
    counts = {}
    for signs in itertools.product((0, 1), repeat=len(nz)):
        s = sum(r for r, on in zip(nz, signs) if on)
        counts[s] = counts.get(s, 0) + 1
    tail = sum(c for s, c in counts.items() if (s >= o if 2 * o > total_sum else s <= o))
    return w_plus, min(2 * tail / 2 ** len(nz), 1.0)


def file_values(rel, p, gate):
    ev = read_fcs_float(os.path.join(DATA, rel))
    x = ev[:, p]
    if gate:
        g, lo, hi = gate
        x = x[(ev[:, g] >= lo) & (ev[:, g] <= hi)]
    return x[np.isfinite(x)]


def t975(df):
    """The 0.975 quantile of Student's t as the root of scipy's upper tail:
    scipy 1.10's t.ppf is off by up to a few 1e-9 relative."""
    return optimize.brentq(lambda x: stats.t.sf(x, df) - 0.025, 1.0, 20.0, xtol=1e-15, rtol=8.9e-16)


def summary(x):
    x = np.asarray(x, float)
    k = len(x)
    q1, q3 = np.percentile(x, [25, 75])
    lo, hi = q1 - 1.5 * (q3 - q1), q3 + 1.5 * (q3 - q1)
    out = np.sort(x[(x < lo) | (x > hi)])
    inside = x[(x >= lo) & (x <= hi)]
    sd = float(np.std(x, ddof=1))
    return {"count": k, "q1": float(q1), "q3": float(q3), "whisker_low": float(inside.min()),
            "whisker_high": float(inside.max()), "outlier_count": int(len(out)),
            "first_outliers": lst(out[:5]), "last_outlier": float(out[-1]) if len(out) else None,
            "median": float(np.median(x)), "mean": float(np.mean(x)), "std_dev": sd,
            "ci95_half_width": float(t975(k - 1) * sd / math.sqrt(k))}


def run_r(tukey_sets, dunnett_sets, wilcoxon_sets):
    with tempfile.TemporaryDirectory() as tmp:
        def write(name, rows):
            path = os.path.join(tmp, name)
            with open(path, "w") as f:
                for row in rows:
                    f.write(row + "\n")
            return path
        tk = write("tukey.txt", [";".join(" ".join(repr(v) for v in g) for g in groups) for groups in tukey_sets])
        dn = write("dunnett.txt", ["%r %s %s" % (x, "Inf" if math.isinf(nu) else repr(nu), " ".join(repr(l) for l in lam))
                                   for x, nu, lam in dunnett_sets])
        wx = write("wilcoxon.txt", ["%s;%s" % (" ".join(repr(v) for v in a), " ".join(repr(v) for v in b))
                                    for a, b in wilcoxon_sets])
        out = os.path.join(tmp, "out.txt")
        subprocess.run(["Rscript", R_SCRIPT, tk, dn, wx, out], check=True)
        lines = [l for l in open(out).read().split("\n") if l]
    version = lines[0]
    rows = {"tk": [], "dn": [], "wx": []}
    for line in lines[1:]:
        kind, *vals = line.split()
        rows[kind].append([float(v) for v in vals])
    return version, rows


def main():
    rng = np.random.default_rng(28)
    tukey_sets = [
        [lst(rng.normal(10, 2, 8)), lst(rng.normal(12, 2, 8)), lst(rng.normal(11, 2, 8))],
        [lst(rng.normal(0, 1, 5)), lst(rng.normal(1, 1.5, 9)), lst(rng.normal(0.5, 1, 12)), lst(rng.normal(2, 1, 7))],
        [lst(rng.normal(5, 1, 20)), lst(rng.normal(5.2, 1, 25))],
    ]
    bead_groups = [lst(file_values(rel, 5, (0, 20000, 150000))) for rel in BEADS]
    dunn_sets = [
        [lst(np.round(rng.normal(0, 1, 15), 1)), lst(np.round(rng.normal(0.8, 1, 12), 1)),
         lst(np.round(rng.normal(0.3, 1, 18), 1)), lst(np.round(rng.normal(1, 1, 10), 1))],
        [lst(rng.integers(0, 5, 14)), lst(rng.integers(1, 6, 11))],
    ]
    lam2, lam3 = [math.sqrt(0.5)] * 2, [math.sqrt(0.5)] * 3
    dunnett_points = [(2.57, 10.0, lam2), (2.212, math.inf, lam2), (2.54, 20.0, lam3), (1.9, 7.0, [0.6, 0.75]),
                      (3.1, 30.0, [0.5, 0.7071067811865476, 0.8])]
    # Dunnett over data: t and lambda of each treatment against control 0.
    dunnett_data = [tukey_sets[1], [lst(rng.normal(3, 1, 10)), lst(rng.normal(3.8, 1, 10)), lst(rng.normal(2.5, 1, 14)),
                                    lst(rng.normal(3.1, 1, 6)), lst(rng.normal(4, 1, 9)), lst(rng.normal(3, 1, 11)),
                                    lst(rng.normal(3.5, 1, 8)), lst(rng.normal(2.9, 1, 12))]]
    dunnett_cases = []
    for groups in dunnett_data:
        n, means, mse, nu = pooled(groups)
        lam = [math.sqrt(n[j] / (n[0] + n[j])) for j in range(1, len(groups))]
        ts = [(means[j] - means[0]) / math.sqrt(mse * (1 / n[j] + 1 / n[0])) for j in range(1, len(groups))]
        dunnett_cases.append({"groups": groups, "t": ts, "nu": nu, "lambda": lam})
    r_dunnett = [(x, nu, lam) for x, nu, lam in dunnett_points]
    for c in dunnett_cases:
        r_dunnett += [(abs(t), c["nu"], c["lambda"]) for t in c["t"]]

    wilcoxon_exact = [([1, 2, 3, 4, 5, 6, 7], [0.5, 2, 1, 4.5, 3, 6.5, 9]),
                      ([3, 3, 5, 1, 2, 8, 4, 4, 6, 2], [1, 3, 2, 1, 4, 5, 4, 2, 9, 0]),
                      (lst(np.round(rng.normal(5, 1, 16), 1)), lst(np.round(rng.normal(5.4, 1, 16), 1)))]
    r_version, rows = run_r(tukey_sets, r_dunnett, wilcoxon_exact)

    golden = {"generated_by": "tools/reference/comparisons.py",
              "versions": {"scipy": scipy.__version__, "statsmodels": statsmodels.__version__, "R": r_version}}
    golden["adjust"] = adjustments()
    golden["tukey"] = []
    for groups, r in zip(tukey_sets, rows["tk"]):
        pairs = tukey(groups)
        for pr, rp in zip(pairs, r):
            pr["p_r"] = rp
        golden["tukey"].append({"groups": groups, "pairs": pairs})
    golden["tukey_files"] = {"files": BEADS, "param_index": 5, "range": [0, 20000, 150000],
                             "counts": [len(g) for g in bead_groups], "pairs": tukey([np.array(g) for g in bead_groups])}
    golden["dunn"] = [{"groups": g, "pairs": dunn([np.array(x) for x in g])} for g in dunn_sets]
    golden["dunn_files"] = {"files": BEADS, "param_index": 5, "range": [0, 20000, 150000],
                            "pairs": dunn([np.array(g) for g in bead_groups])}
    dn = iter(rows["dn"])
    golden["dunnett_points"] = []
    for i, (x, nu, lam) in enumerate(dunnett_points):
        e = {"x": x, "nu": None if math.isinf(nu) else nu, "lambda": lam, "p_mvtnorm": next(dn)[0]}
        if i < 3:
            e["p_quad"] = dunnett_quad(x, nu, lam)
        golden["dunnett_points"].append(e)
    for c in dunnett_cases:
        c["p_mvtnorm"] = [next(dn)[0] for _ in c["t"]]
    golden["dunnett_groups"] = dunnett_cases

    golden["paired_t"] = []
    for a, b in [(lst(rng.normal(10, 2, 12)), None), (lst(rng.normal(0, 1, 40)), None)]:
        b = lst(np.array(a) + rng.normal(0.4, 1, len(a)))
        r = stats.ttest_rel(a, b)
        golden["paired_t"].append({"a": a, "b": b, "t": float(r.statistic), "p": float(r.pvalue)})
    golden["wilcoxon_exact"] = []
    for (a, b), r in zip(wilcoxon_exact, rows["wx"]):
        w, p = wilcoxon_exact_enum(a, b)
        golden["wilcoxon_exact"].append({"a": lst(a), "b": lst(b), "w_plus": w, "p_enumerated": p, "p_coin": r[0]})
    golden["wilcoxon_approx"] = []
    for n in (50, 80, 200):
        a = lst(np.round(rng.normal(5, 1, n), 1))
        b = lst(np.round(np.array(a) + rng.normal(0.15, 0.5, n), 1))
        b[3] = a[3]  # a zero difference
        r = stats.wilcoxon(a, b, zero_method="wilcox", correction=True, mode="approx")
        d = np.array(a) - np.array(b)
        nz = d[d != 0]
        ranks = stats.rankdata(np.abs(nz))
        golden["wilcoxon_approx"].append({"a": a, "b": b, "w_plus": float(np.sum(ranks[nz > 0])),
                                          "p": float(r.pvalue)})
    golden["summaries"] = [dict(summary(v), values=v) for v in
                           ([1, 2, 3, 4], [1, 2, 3, 4, 100], lst(rng.lognormal(0, 1, 301)), lst(rng.normal(0, 1, 40)))]
    golden["summary_files"] = [dict(summary(file_values(rel, 3, None)), file=rel, param_index=3) for rel in BEADS[:2]]
    with open(OUT, "w") as f:
        json.dump(golden, f, indent=1)
        f.write("\n")
    print("wrote", OUT)


main()
