#!/usr/bin/python3
"""Reference results for the embedding core.

Writes tests/data/umap_reference.json. For 5,000 and 10,000 sampled events of
two real files (read through build/quarivent-invoke export_events_csv):

- the exact neighbours of some sample rows from scikit-learn's brute-force
  NearestNeighbors, with the distances recomputed term by term, on the sample
  standardised as ours is (the same seeded selection sampling and population
  z-scores, in plain double arithmetic);
- the trustworthiness (sklearn.manifold.trustworthiness, 15 neighbours) of
  umap-learn's embedding of that sample (15 neighbours, 200 epochs,
  min_dist 0.1, fixed random_state), which ours must reach within 0.01.

Run with Debian's python3, python3-sklearn and umap-learn, after a build:

    /usr/bin/python3 tools/reference/umap_check.py
"""
import json
import math
import os
import subprocess
import sys
import tempfile

import numpy as np
import sklearn
from sklearn.manifold import trustworthiness
from sklearn.neighbors import NearestNeighbors

MASK = (1 << 64) - 1
INC = 0x9E3779B97F4A7C15
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.normpath(os.path.join(ROOT, "..", "shared", "data", "fcs"))

SAEYS = "instruments/Saeys_11.fcs"
MASS = "mass/130515_C2_stim_CD19-.fcs"
# Saeys: every channel but Time; mass cytometry: surface-marker channels.
PARAMETERS = {
    SAEYS: list(range(19)),
    MASS: [8, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 24, 25, 27, 29, 31, 33, 34, 36, 38, 40, 41, 42, 43, 47],
}
CHECK_ROWS = 60


def splitmix(seed):
    state = (seed ^ INC) & MASK
    while True:
        state = (state + INC) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        yield z ^ (z >> 31)


def subsample(total, target, seed):
    if target >= total:
        return list(range(total))
    rng = splitmix(seed)
    out, needed = [], target
    for t in range(total):
        if needed == 0:
            break
        u = float(next(rng) >> 11) * 2.0 ** -53
        if float(needed) > float(total - t) * u:
            out.append(t)
            needed -= 1
    return out


def standardise(rows):
    n, d = len(rows), len(rows[0])
    for c in range(d):
        s, count = 0.0, 0
        for r in rows:
            if math.isfinite(r[c]):
                s += r[c]
                count += 1
        mean = s / count
        ss = 0.0
        for r in rows:
            t = r[c] - mean
            ss += t * t
        var = ss / count
        sd = math.sqrt(var)
        for r in rows:
            r[c] = (r[c] - mean) / sd if var > 0.0 else 0.0
    return rows


def events(rel, params):
    invoke = os.path.join(ROOT, "build", "quarivent-invoke")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "events.csv")
        args = json.dumps({"path": os.path.join(DATA, rel), "outputPath": out, "gate": None,
                           "parameterIndices": params})
        subprocess.run([invoke, "export_events_csv", args], check=True, stdout=subprocess.DEVNULL)
        return np.loadtxt(out, delimiter=",", skiprows=1, encoding="utf-8-sig", ndmin=2)


def sqdist(a, b):
    s = 0.0
    for u, v in zip(a, b):
        t = u - v
        s += t * t
    return s


def case(rel, values, n_points):
    finite = [i for i in range(len(values)) if all(math.isfinite(v) for v in values[i])]
    chosen = [finite[i] for i in subsample(len(finite), n_points, 42)]
    rows = standardise([list(map(float, values[i])) for i in chosen])
    x = np.array(rows)
    k = 15
    # Candidates from scikit-learn's brute force, distances recomputed exactly,
    # ordered by (distance, row) as ties are kept.
    nn = NearestNeighbors(n_neighbors=k + 6, algorithm="brute").fit(x)
    step = max(1, len(rows) // CHECK_ROWS)
    checked = []
    for i in range(0, len(rows), step)[:CHECK_ROWS]:
        cand = [int(j) for j in nn.kneighbors(x[i:i + 1], return_distance=False)[0] if j != i]
        exact = sorted((sqdist(rows[i], rows[j]), j) for j in cand)
        checked.append({"row": i, "neighbours": [j for _, j in exact[:k]],
                        "distances": [math.sqrt(max(d, 0.0)) for d, _ in exact[:k]],
                        "next_distance": math.sqrt(exact[k][0])})
    import umap
    emb = umap.UMAP(n_neighbors=15, n_epochs=200, min_dist=0.1, spread=1.0, random_state=42).fit_transform(x)
    return {"file": rel, "parameters": PARAMETERS[rel], "max_points": n_points, "n": len(rows),
            "rows": checked, "umap_trustworthiness": float(trustworthiness(x, emb, n_neighbors=15))}


def main():
    import umap
    cases = []
    for rel in (SAEYS, MASS):
        values = events(rel, PARAMETERS[rel])
        for n_points in (5000, 10000):
            cases.append(case(rel, values, n_points))
            print(rel, n_points, cases[-1]["umap_trustworthiness"], file=sys.stderr)
    out = {"generator": "tools/reference/umap_check.py, scikit-learn " + sklearn.__version__ +
                        ", umap-learn " + umap.__version__, "cases": cases}
    path = os.path.join(ROOT, "tests", "data", "umap_reference.json")
    with open(path, "w") as f:
        json.dump(out, f)
        f.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
