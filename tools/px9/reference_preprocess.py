#!/usr/bin/python3
"""Reference results for reading a file into PX-9, from numpy and scipy.

Writes three small fixtures into tests/data/px9/:

- preprocess_reference.json: a simulated blood panel (named channels, events
  with negative tails, NaN, values within 0..1, a scatter channel whose
  99.9th percentile is below 1, clumps with large FSC-A and SSC-A carrying
  several cells' reagents) with every channel's transform, scales and
  32-bit model-space values, plus single columns for the scale rules;
- hull_reference.json: point sets with the vertex sets of
  scipy.spatial.ConvexHull (before any trimming);
- ood_reference.json: embeddings and centroids with every examined cell's
  nearest-centroid distance (squared terms summed one after another in single
  precision), the novel fraction and the median.

numpy's sort puts NaN last, the order the C++ selection uses. The training
simulator's own preprocessing must give the same numbers as these. Run with
Debian's python3, python3-numpy and python3-scipy:

    /usr/bin/python3 tools/px9/reference_preprocess.py
"""
import json
import math
import os

import numpy as np
from scipy.spatial import ConvexHull

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "tests", "data", "px9")
# A marker's top leaves out events with FSC-A and SSC-A both above this many
# times their medians.
CLUMP_SCATTER_FACTOR = 1.25


def rank(position, n):
    """round(position) half away from zero, clamped to n - 1."""
    whole = math.floor(position)
    r = whole + (1 if position - whole >= 0.5 else 0)
    return int(min(max(r, 0), n - 1))


def top_rank(n):
    return rank((n - 1) * 99.9 / 100, n)


def low_rank(n):
    return rank((n - 1) * 0.025, n)


def robust_asinh_scale(col, keep=None):
    """(cofactor, top); with KEEP (a mask) the top is taken over those events only."""
    if len(col) == 0:
        return 1000.0, 262144.0
    s = np.sort(np.asarray(col, dtype=np.float64))
    top = float(s[top_rank(len(s))])
    if keep is not None and keep.any():
        k = np.sort(np.asarray(col, dtype=np.float64)[keep])
        top = float(k[top_rank(len(k))])
    low = float(s[low_rank(len(s))])
    top = top if top > 1 else 1.0
    spread = -low if low < 0 else top / 1000
    spread = spread if spread > 1 else 1.0
    return (top if top < spread else spread), top


def not_clumps(fsc_a, ssc_a, factor):
    """Events whose FSC-A and SSC-A are not both above FACTOR times their medians."""
    def median(x):
        x = np.sort(np.asarray(x, dtype=np.float64))
        return float(x[rank((len(x) - 1) * 0.5, len(x))])
    return ~((fsc_a > factor * median(fsc_a)) & (ssc_a > factor * median(ssc_a)))


def percentile_scale(col):
    if len(col) == 0:
        return 1.0
    s = np.sort(np.asarray(col, dtype=np.float64))
    v = float(s[top_rank(len(s))])
    return v if v > 1 else 1.0


def model_values(transform, col, pctl=None, asinh=None):
    x = np.asarray(col, dtype=np.float64)
    if transform == "asinh-data":
        c, top = asinh
        with np.errstate(invalid="ignore"):
            return (np.arcsinh(x / c) / np.arcsinh(top / c)).astype(np.float32)
    if transform == "linear-pctl":
        return (x / pctl).astype(np.float32)
    return x.astype(np.float32)


def num(v):
    v = float(v)
    return None if math.isnan(v) else v


def f32(v):
    """A 32-bit value in its shortest text; null for NaN."""
    return None if math.isnan(v) else float(repr(np.float32(v)))


def simulated_panel(rng, cells):
    """Channels (name, label, transform) and their events."""
    neg = lambda sd: rng.normal(0.0, sd, cells)

    def marker(frac_pos, centre, sd_neg):
        pos = rng.random(cells) < frac_pos
        v = neg(sd_neg)
        v[pos] = np.exp(rng.normal(math.log(centre), 0.5, pos.sum()))
        return v

    fsc = rng.gamma(8.0, 9000.0, cells)
    ssc = rng.gamma(3.0, 12000.0, cells)
    cd3 = marker(0.6, 30000.0, 400.0)
    cd4 = marker(0.35, 12000.0, 250.0)
    cd8 = marker(0.25, 40000.0, 600.0)
    cd19 = np.abs(marker(0.1, 20000.0, 150.0))  # no negative tail
    viability = rng.random(cells)  # every value within 0..1
    unknown = marker(0.5, 5000.0, 80.0)
    unknown[600] = np.nan  # one NaN: the 99.9th percentile stays a number
    fsc_h = rng.random(cells) * 0.5  # 99.9th percentile below 1
    time = np.arange(cells, dtype=np.float64) * 0.25
    channels = [
        ("FSC-A", "", "linear-pctl", fsc),
        ("SSC-A", "", "linear-pctl", ssc),
        ("FSC-H", "", "linear-pctl", fsc_h),
        ("FL1-A", "CD3 FITC", "asinh-data", cd3),
        ("FL2-A", "CD4 PE", "asinh-data", cd4),
        ("FL3-A", "CD8 PerCP", "asinh-data", cd8),
        ("FL4-A", "CD19 APC", "asinh-data", cd19),
        ("FL5-A", "Viability", "asinh-data", viability),
        ("FL6-A", "QX17 BV605", "asinh-data", unknown),
        ("Time", "", "raw", time),
    ]
    return channels


def add_clumps(channels, rng):
    """About 2 % of the events made clumps: FSC-A and SSC-A 2.2-4 times their
    medians, CD4 and CD8 several times their positive cells' level (enough to
    set those channels' 99.9th percentile), CD3 as it was; and one event with
    only FSC-A that large, one with only SSC-A (both stay in)."""
    by = {n: c for n, _, _, c in channels}
    cells = len(by["FSC-A"])
    idx = rng.choice(cells, size=cells // 50, replace=False)
    fm, sm = np.median(by["FSC-A"]), np.median(by["SSC-A"])
    clumps = idx[2:]
    by["FSC-A"][idx[0]], by["SSC-A"][idx[0]] = np.round(fm * 3.0, 2), np.round(sm * 0.5, 2)
    by["FSC-A"][idx[1]], by["SSC-A"][idx[1]] = np.round(fm * 0.5, 2), np.round(sm * 3.0, 2)
    by["FSC-A"][clumps] = np.round(fm * rng.uniform(2.2, 4.0, clumps.size), 2)
    by["SSC-A"][clumps] = np.round(sm * rng.uniform(2.2, 4.0, clumps.size), 2)
    by["FL2-A"][clumps] = np.round(rng.uniform(6e4, 2e5, clumps.size), 2)
    by["FL3-A"][clumps] = np.round(rng.uniform(2e5, 5e5, clumps.size), 2)


def preprocess_fixture(rng):
    cells = 1001
    channels = [(n, l, t, np.round(c, 2)) for n, l, t, c in simulated_panel(rng, cells)]
    # A stream of its own, so the other fixtures stay as they were.
    add_clumps(channels, np.random.default_rng(20261230))
    by = {n: c for n, _, _, c in channels}
    keep = not_clumps(by["FSC-A"], by["SSC-A"], CLUMP_SCATTER_FACTOR)
    out_channels = []
    for name, label, transform, col in channels:
        entry = {"name": name, "label": label, "transform": transform}
        pctl = asinh = None
        if transform == "asinh-data":
            asinh = robust_asinh_scale(col, keep)
            entry["asinh_scale_all_events"] = list(robust_asinh_scale(col))
            entry["asinh_scale"] = list(asinh)
        elif transform == "linear-pctl":
            pctl = percentile_scale(col)
            entry["percentile_scale"] = pctl
        entry["events"] = [num(v) for v in col]
        entry["model_values"] = [f32(v) for v in model_values(transform, col, pctl, asinh)]
        out_channels.append(entry)

    columns = {
        "negative_tail": np.concatenate([rng.normal(0, 350 / 1.96, 4000), rng.uniform(1e3, 2e5, 4000)]),
        "no_negatives": rng.uniform(0, 200000, 5000),
        "unit_interval": rng.uniform(0, 1, 5000),
        "small_mixed": np.array([-400.0, 12.0, 3.0, 9e4, -1.5, 250.0, 0.0]),
        "one_value": np.array([-7.0]),
        "with_nan": np.concatenate([rng.normal(-500, 2000, 300), [np.nan] * 40, rng.uniform(0, 5e4, 300)]),
        "few_nan": np.concatenate([rng.normal(-80, 300, 500), [np.nan], rng.uniform(0, 9e4, 500)]),
        "heavy_ties": np.repeat(np.array([-20.0, 0.0, 5.0, 1e5]), [100, 300, 300, 5]),
        "empty": np.array([]),
    }
    rng.shuffle(columns["negative_tail"])
    rng.shuffle(columns["with_nan"])
    rng.shuffle(columns["few_nan"])
    scales = []
    for name, col in columns.items():
        c, top = robust_asinh_scale(col)
        scales.append({"name": name, "values": [num(v) for v in col], "asinh_scale": [c, top],
                       "percentile_scale": percentile_scale(col)})
    return {"cells": cells, "clump_scatter_factor": CLUMP_SCATTER_FACTOR, "clumps_left_out": int((~keep).sum()),
            "channels": out_channels, "columns": scales}


def hull_fixture(rng):
    sets = {
        "gaussian": rng.normal(0, 1, (400, 2)).astype(np.float32),
        "two_blobs": np.vstack([rng.normal(0.2, 0.05, (300, 2)), rng.normal(0.7, 0.1, (300, 2))]).astype(np.float32),
        "grid": np.array([[x, y] for x in range(6) for y in range(4)], dtype=np.float32) * 0.25,
        "disc": np.column_stack([np.cos(t := rng.uniform(0, 2 * np.pi, 120)), np.sin(t)]).astype(np.float32)
        * rng.uniform(0.3, 1.0, (120, 1)).astype(np.float32),
        "circle_many": np.column_stack([np.cos(u := np.linspace(0, 2 * np.pi, 64, endpoint=False)),
                                        np.sin(u)]).astype(np.float32),
    }
    out = []
    for name, pts in sets.items():
        p = pts.astype(np.float64)
        hull = ConvexHull(p)
        verts = sorted({(float(p[i, 0]), float(p[i, 1])) for i in hull.vertices})
        out.append({"name": name, "points": [[float(a), float(b)] for a, b in p],
                    "hull": [list(v) for v in verts]})
    return {"sets": out}


def ood_fixture(rng):
    k, d, cells = 5, 8, 37
    centroids = rng.normal(0, 1, (k, d)).astype(np.float32)
    emb = rng.normal(0, 1.3, (cells, d)).astype(np.float32)
    emb[5] += np.float32(6.0)  # one far cell
    threshold = np.float32(2.4)
    cases = []
    for stride in (1, 3, 4):
        rows = emb[::stride]
        diff = rows[:, None, :] - centroids[None, :, :]
        sq = (diff * diff).astype(np.float32)
        sums = np.cumsum(sq, axis=2, dtype=np.float32)[:, :, -1]  # one term after another
        dist = np.sqrt(sums.min(axis=1)).astype(np.float32)
        novel = int((dist > threshold).sum())
        frac = np.float32(novel) / np.float32(len(dist))
        median = np.sort(dist)[len(dist) // 2]
        cases.append({"stride": stride, "distances": [float(v) for v in dist], "examined": len(dist),
                      "novel_fraction": float(frac), "median_distance": float(median)})
    return {"n_centroids": k, "d_model": d, "threshold": float(threshold),
            "centroids": [float(v) for v in centroids.ravel()], "embeddings": [float(v) for v in emb.ravel()],
            "cases": cases}


def write(name, doc):
    path = os.path.join(OUT, name)
    with open(path, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")
    print("wrote", os.path.relpath(path))


def check_training_preprocessing(doc):
    """tools/px9/preprocess.py (what the training data are read through) must
    give this fixture's scales exactly; the fixture is not written otherwise."""
    import sys
    sys.path.insert(0, HERE)
    import preprocess
    chans = doc["channels"]
    events = np.column_stack([np.array([np.nan if v is None else v for v in c["events"]]) for c in chans])
    params = [{"name": c["name"], "kind": "scatter" if c["transform"] == "linear-pctl" else
               "technical" if c["transform"] == "raw" else "marker"} for c in chans]
    _, scales = preprocess.model_values(events, params)
    for c, sc in zip(chans, scales):
        want = (("asinh-data", *c["asinh_scale"]) if "asinh_scale" in c else
                ("linear-pctl", c["percentile_scale"]) if "percentile_scale" in c else ("raw",))
        if tuple(sc) != tuple(want):
            raise SystemExit("tools/px9/preprocess.py differs on %s: %s against %s" % (c["name"], sc, want))
    if preprocess.CLUMP_SCATTER_FACTOR != CLUMP_SCATTER_FACTOR:
        raise SystemExit("tools/px9/preprocess.py uses another clump factor")


def main():
    rng = np.random.default_rng(20261219)
    doc = preprocess_fixture(rng)
    check_training_preprocessing(doc)
    write("preprocess_reference.json", doc)
    write("hull_reference.json", hull_fixture(rng))
    write("ood_reference.json", ood_fixture(rng))


if __name__ == "__main__":
    main()
