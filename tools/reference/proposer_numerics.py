#!/usr/bin/python3
"""Reference values for the proposers' density numerics.

Run with Debian's python3 (python3-numpy, python3-scipy, python3-sklearn):
    /usr/bin/python3 tools/reference/proposer_numerics.py
writes tests/data/proposers/numerics_golden.json with its inputs.
"""
import json
import pathlib
import warnings

import numpy as np
from scipy import ndimage
from scipy.spatial import ConvexHull
from sklearn.mixture import GaussianMixture

rng = np.random.default_rng(20261219)
out = {}

# Percentiles: numpy's linear rule.
values = np.sort(rng.normal(10.0, 3.0, 401))
qs = [0.0, 0.001, 0.002, 0.005, 0.01, 0.02, 0.25, 0.5, 0.75, 0.98, 0.995, 0.998, 1.0]
out["percentiles"] = {
    "values": values.tolist(),
    "q": qs,
    "expected": [float(np.percentile(values, 100 * q, method="linear")) for q in qs],
}

# Histogram counts on values kept away from the bin edges.
lo, hi, bins = -2.0, 3.0, 50
raw = rng.uniform(lo - 0.5, hi + 0.5, 1000)
width = (hi - lo) / bins
pos = (raw - lo) / width
keep = np.abs(pos - np.round(pos)) > 1e-6
raw = raw[keep]
inside = raw[(raw >= lo) & (raw <= hi)]
counts, _ = np.histogram(inside, bins=bins, range=(lo, hi))
out["histogram"] = {"values": raw.tolist(), "bins": bins, "lo": lo, "hi": hi, "expected": counts.tolist()}

# Gaussian smoothing with edge renormalisation.
smooth_cases = []
for sigma, n in [(2.0, 200), (1.5, 256), (3.7, 40), (8.0, 256)]:
    seq = rng.poisson(50, n).astype(float) * np.linspace(0.2, 1.5, n)
    r = int(np.ceil(3 * sigma))
    k = np.exp(-np.arange(-r, r + 1) ** 2 / (2 * sigma * sigma))
    num = ndimage.correlate1d(seq, k, mode="constant", cval=0.0)
    den = ndimage.correlate1d(np.ones(n), k, mode="constant", cval=0.0)
    smooth_cases.append({"sigma": sigma, "seq": seq.tolist(), "expected": (num / den).tolist()})
out["smooth"] = smooth_cases

# Two-component mixture: spherical EM from the split, exactly 60 iterations.
em_cases = []
for name, parts, split in [
    ("separated", [(0.3, 0.05, 600), (0.6, 0.08, 400)], 0.45),
    ("overlapping", [(0.45, 0.03, 500), (0.55, 0.04, 500)], 0.5),
    ("unequal", [(0.1, 0.02, 850), (0.5, 0.1, 150)], 0.3),
]:
    x = np.concatenate([rng.normal(m, s, k) for m, s, k in parts])
    rng.shuffle(x)
    low, high = x[x <= split], x[x > split]
    n = len(x)
    w0 = np.array([len(low) / n, len(high) / n])
    m0 = np.array([[low.mean()], [high.mean()]])
    sd0 = np.array([max(np.sqrt(((low - low.mean()) ** 2).mean()), 1e-6),
                    max(np.sqrt(((high - high.mean()) ** 2).mean()), 1e-6)])
    gm = GaussianMixture(2, covariance_type="spherical", weights_init=w0, means_init=m0,
                         precisions_init=1.0 / sd0 ** 2, max_iter=60, tol=0, reg_covar=0)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        gm.fit(x.reshape(-1, 1))
    mu = gm.means_.ravel()
    sd = np.sqrt(gm.covariances_)
    order = np.argsort(mu)
    em_cases.append({
        "name": name, "values": x.tolist(), "split": split,
        "expected": [float(gm.weights_[order[0]]), float(mu[order[0]]), float(sd[order[0]]),
                     float(gm.weights_[order[1]]), float(mu[order[1]]), float(sd[order[1]])],
    })
out["mixture"] = em_cases

# Convex hull vertices (counter-clockwise).
pts = rng.normal(0, 1, (100, 2))
hull = ConvexHull(pts)
out["hull"] = {"points": pts.tolist(), "expected": pts[hull.vertices].tolist()}

path = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "proposers" / "numerics_golden.json"
path.parent.mkdir(parents=True, exist_ok=True)
path.write_text(json.dumps(out, indent=None, separators=(",", ":")) + "\n")
print("wrote", path)
