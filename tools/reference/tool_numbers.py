#!/usr/bin/python3
"""Writes tests/data/tool_numbers.json: the figures the assistant's statistics
and bivariate tools must give on the compensation example file, computed by
numpy and scipy from the file's recorded events (test_comp_example.npy, raw
float64 row-major) and, compensated, by np.linalg.solve with the matrix of
comp_complete_example.csv.

    /usr/bin/python3 tools/reference/tool_numbers.py [path/to/shared/data]
"""
import json
import math
import pathlib
import sys

import numpy as np
import scipy.stats

root = pathlib.Path(__file__).resolve().parents[2]
data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root.parent / "shared" / "data"
comp_dir = data / "fcs" / "compensation"


def channel_names(fcs_path):
    raw = fcs_path.read_bytes()
    start, end = int(raw[10:18]), int(raw[18:26])
    text = raw[start:end + 1].decode("latin-1")
    delim = text[0]
    parts = text[1:].split(delim)
    kw = {parts[i].upper(): parts[i + 1] for i in range(0, len(parts) - 1, 2)}
    return [kw["$P%dN" % (i + 1)] for i in range(int(kw["$PAR"]))]


names = channel_names(comp_dir / "test_comp_example.fcs")
raw = np.fromfile(comp_dir / "test_comp_example.npy", dtype="<f8").reshape(-1, len(names))
lines = [l.strip() for l in (comp_dir / "comp_complete_example.csv").read_text().splitlines() if l.strip()]
matrix_channels = lines[0].split(",")
matrix = np.array([[float(v) for v in l.split(",")] for l in lines[1:]])
cols = [names.index(c) for c in matrix_channels]
compensated = raw.copy()
# Observed = true · M, so true = solve(Mᵀ, observedᵀ)ᵀ.
compensated[:, cols] = np.linalg.solve(matrix.T, raw[:, cols].T).T


def figures(values):
    v = values[np.isfinite(values)]
    p = np.percentile(v, [5, 25, 50, 75, 95])
    return {
        "count": int(v.size),
        "mean": float(np.mean(v)),
        "sd": float(np.std(v, ddof=0)),
        "min": float(v.min()),
        "p5": float(p[0]),
        "p25": float(p[1]),
        "median": float(p[2]),
        "p75": float(p[3]),
        "p95": float(p[4]),
        "max": float(v.max()),
        "negative_percent": float(np.count_nonzero(v < 0) / v.size * 100),
    }


def percentiles(v):
    q = np.percentile(v, [1, 5, 25, 50, 75, 95, 99])
    return [float(v.min())] + [float(x) for x in q] + [float(v.max())]


def bivariate(x, y):
    keep = np.isfinite(x) & np.isfinite(y)
    x, y = x[keep], y[keep]
    assert x.size <= 50000
    px, py = percentiles(x), percentiles(y)
    out = {"analyzed": int(x.size), "x": px, "y": py, "pearson": float(scipy.stats.pearsonr(x, y)[0])}
    c = (x >= px[2]) & (x <= px[6]) & (y >= py[2]) & (y <= py[6])
    cx, cy = x[c], y[c]
    slope, intercept = np.polyfit(cx, cy, 1)
    res = cy - (slope * cx + intercept)
    lo, hi = np.percentile(res, [10, 90])
    t = (res >= lo) & (res <= hi)
    slope, intercept = np.polyfit(cx[t], cy[t], 1)
    res = cy - (slope * cx + intercept)
    out["trend"] = {
        "slope": float(slope),
        "intercept": float(intercept),
        "fit_count": int(np.count_nonzero(t)),
        "residuals": [float(r) for r in np.percentile(res, [5, 25, 50, 75, 95])],
    }
    cov = np.cov(cx, cy, ddof=0)
    w, vecs = np.linalg.eigh(cov)
    major = vecs[:, 1]
    angle = math.atan2(major[1], major[0])
    if angle <= -math.pi / 2:
        angle += math.pi
    if angle > math.pi / 2:
        angle -= math.pi
    out["covariance"] = {"count": int(cx.size), "cov_xy": float(cov[0, 1]), "angle": angle,
                         "sd_major": float(math.sqrt(w[1])), "sd_minor": float(math.sqrt(max(w[0], 0)))}
    wx, wy = (px[7] - px[1]) / 10, (py[7] - py[1]) / 10
    inside = (x >= px[1]) & (x <= px[7]) & (y >= py[1]) & (y <= py[7])
    col = np.minimum(np.floor((x[inside] - px[1]) / wx), 9).astype(int)
    row = np.minimum(np.floor((y[inside] - py[1]) / wy), 9).astype(int)
    counts = np.bincount(row * 10 + col, minlength=100)
    order = sorted((k for k in range(100) if counts[k] > 0), key=lambda k: (-counts[k], k))[:5]
    out["cells"] = [{"col": k % 10, "row": k // 10, "percent": float(counts[k] / x.size * 100)} for k in order]
    out["outside_percent"] = float(np.count_nonzero(~inside) / x.size * 100)
    return out


def index(name):
    return names.index(name)


stats_channels = ["FSC-A", "SSC-A", "PE-A", "Ax488-A", "PerCP-Cy55-A"]
fixture = {
    "file": "fcs/compensation/test_comp_example.fcs",
    "events": int(raw.shape[0]),
    "raw": {str(index(c)): figures(raw[:, index(c)]) for c in stats_channels},
    "compensated": {str(index(c)): figures(compensated[:, index(c)]) for c in stats_channels},
    "bivariate_raw": {"x_index": index("FSC-A"), "y_index": index("SSC-A"),
                      **bivariate(raw[:, index("FSC-A")], raw[:, index("SSC-A")])},
    "bivariate_compensated": {"x_index": index("PE-A"), "y_index": index("PerCP-Cy55-A"),
                              **bivariate(compensated[:, index("PE-A")], compensated[:, index("PerCP-Cy55-A")])},
}
out = root / "tests" / "data" / "tool_numbers.json"
out.write_text(json.dumps(fixture, indent=1) + "\n")
print("wrote", out)
