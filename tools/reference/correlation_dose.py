#!/usr/bin/python3
"""Reference results of the correlation matrix and the 4PL dose-response fit.

Correlation: scipy's pearsonr and spearmanr pair by pair over the complete
events of real populations (every event, no sampling, linear scales). The
sampled positions: a plain SplitMix64 and Floyd's algorithm written out
below. The 4PL fit: scipy.optimize.curve_fit(method='lm') on log10
concentration from the same six starting points the fit uses, the smallest
SSR kept; standard errors are sqrt(diag(pcov)) and the intervals use
scipy's t.ppf(0.975, df).

Usage (Debian's python3-scipy):
    /usr/bin/python3 tools/reference/correlation_dose.py [SHARED_DATA_DIR]
writes tests/data/correlation_dose_golden.json.
"""
import json
import math
import os
import sys

import numpy as np
import scipy
from scipy import optimize, stats

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))
from stats_reference import read_fcs_float  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(ROOT), "shared", "data")
OUT = os.path.join(ROOT, "tests", "data", "correlation_dose_golden.json")
M64 = (1 << 64) - 1


def splitmix(state):
    while True:
        state = (state + 0x9E3779B97F4A7C15) & M64
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & M64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & M64
        yield z ^ (z >> 31)


def floyd(n, k):
    if k >= n:
        return list(range(n))
    draws, chosen = splitmix(202304116), set()
    for j in range(n - k, n):
        t = ((j + 1) * next(draws)) >> 64
        chosen.add(j if t in chosen else t)
    return sorted(chosen)


def matrix(cols, method):
    out = []
    for a in cols:
        for b in cols:
            ok = np.isfinite(a) & np.isfinite(b)
            x, y = a[ok], b[ok]
            if len(x) < 2 or x.min() == x.max() or y.min() == y.max():
                out.append(None)
                continue
            r = stats.pearsonr(x, y)[0] if method == "pearson" else stats.spearmanr(x, y)[0]
            out.append(float(r))
    return out


def correlation_cases():
    rel = "fcs/instruments/Cytek NL-2000.fcs"
    ev = read_fcs_float(os.path.join(DATA, rel))
    params = [1, 2, 3, 5, 12, 19, 20]
    gate = {"type": "range", "param_index": 1, "min": 100000.0, "max": 250000.0}
    cases = []
    for population in (None, gate):
        rows = np.ones(len(ev), bool)
        if population:
            x = ev[:, 1]
            rows = (x >= population["min"]) & (x <= population["max"])
        cols = [ev[rows, p] for p in params]
        for method in ("spearman", "pearson"):
            cases.append({"file": rel, "parameterIndices": params, "population": population, "method": method,
                          "maxEvents": len(ev), "population_events": int(rows.sum()),
                          "values": matrix(cols, method)})
    return cases


def model(x, b, t, c, h):
    return b + (t - b) / (1 + 10 ** ((c - x) * h))


def starts(x, y):
    xmin, xmax = x.min(), x.max()
    ylo, yhi = y[x == xmin].mean(), y[x == xmax].mean()
    mid = (ylo + yhi) / 2
    c1 = x[int(np.argmin(np.abs(y - mid)))]
    c2 = (xmin + xmax) / 2
    h0, b0, t0 = (1.0, ylo, yhi) if yhi >= ylo else (-1.0, yhi, ylo)
    return [(b0, t0, c, h) for c in (c1, c2) for h in (h0, h0 / 2, 2 * h0)]


def fit_case(name, conc, resp):
    conc, resp = np.array(conc, float), np.array(resp, float)
    x, y = np.log10(conc), resp
    best = None
    for p0 in starts(x, y):
        try:
            p, cov = optimize.curve_fit(model, x, y, p0=p0, method="lm", xtol=1e-15, ftol=1e-15, gtol=1e-15,
                                        maxfev=100000)
        except RuntimeError:
            continue
        ssr = float(np.sum((y - model(x, *p)) ** 2))
        if best is None or ssr < best[0]:
            best = (ssr, p, cov)
    ssr, p, cov = best
    b, t, c, h = (float(v) for v in p)
    if t < b:
        b, t, h = t, b, -h
    df = len(x) - 4
    se = [float(v) for v in np.sqrt(np.diag(cov))]
    se = [se[1], se[0], se[2], se[3]] if float(p[1]) < float(p[0]) else se
    return {"name": name, "concentrations": conc.tolist(), "responses": resp.tolist(),
            "bottom": b, "top": t, "log_ec50": c, "hill_slope": h, "ssr": ssr,
            "std_errors": se, "degrees_of_freedom": df, "t_critical": float(stats.t.ppf(0.975, df))}


def dose_cases():
    rng = np.random.default_rng(20260)
    conc = [0.01, 0.1, 1, 3, 10, 30, 100, 1000]
    cases = [fit_case("example", conc, [95, 92, 78, 55, 30, 12, 6, 4])]
    c = 10 ** np.linspace(-2, 3, 11)
    rising = model(np.log10(c), 5, 80, 0.7, 1.3) + rng.normal(0, 2, len(c))
    cases.append(fit_case("rising", c.tolist(), [round(v, 3) for v in rising]))
    c = np.repeat(10 ** np.linspace(-1, 2, 7), 3)
    rep = model(np.log10(c), 10, 60, 0.4, -0.9) + rng.normal(0, 1.5, len(c))
    cases.append(fit_case("replicates", c.tolist(), [round(v, 3) for v in rep]))
    cases.append(fit_case("five points", [0.1, 1, 10, 100, 1000], [2, 9, 48, 88, 97]))
    return cases


def main():
    n_k = [(10, 3), (100, 10), (1000, 999), (20000, 300), (1000000, 25), (5, 5), (5, 0)]
    out = {
        "generated_by": "tools/reference/correlation_dose.py",
        "scipy": scipy.__version__,
        "samples": [{"n": n, "k": k, "indices": floyd(n, k)} for n, k in n_k],
        "correlation": correlation_cases(),
        "dose_response": dose_cases(),
    }
    with open(OUT, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
