#!/usr/bin/python3
"""Reference figures of the PX-9 gating chain, computed with numpy.

Writes tests/data/px9/chain_reference.json: linear quantiles of a few lists,
and, on a small simulated panel, the thresholds of the cd4 and nk chain walks
(with and without an override) and the derived rules of one population.
Run with Debian's python3 (python3-numpy):  /usr/bin/python3 tools/reference/px9_chain.py
"""
import json
import pathlib

import numpy as np

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "px9" / "chain_reference.json"
rng = np.random.default_rng(20261219)


def quantile(values, q):
    return float(np.quantile(np.asarray(values, dtype=np.float64), q, method="linear"))


def walk(values, identities, members, steps, percentiles):
    """steps: (name, direction); cuts at numpy's linear quantile of the surviving members."""
    surviving = np.ones(values.shape[0], dtype=bool)
    cuts, k = [], 0
    for name, direction in steps:
        if name not in identities:
            continue
        col = identities.index(name)
        vals = values[surviving & members, col]
        if vals.size < 20:
            break
        p = percentiles.get(f"{name}:{direction}", 10.0)
        q = (100.0 - p) / 100.0 if direction == "low" else p / 100.0
        t = quantile(vals, q)
        v = values[:, col]
        surviving &= (v <= t) if direction == "low" else (v >= t)
        cuts.append({"marker": name, "direction": direction, "threshold": t})
        k += 1
    return cuts


def rules(values, identities, members):
    out = []
    for j, ident in enumerate(identities):
        if not ident:
            continue
        whole = values[:, j]
        mem = values[members, j]
        spread = quantile(whole, 0.95) - quantile(whole, 0.05)
        if not spread > 0:
            continue
        tight = (quantile(mem, 0.95) - quantile(mem, 0.05)) / spread
        shift = (quantile(mem, 0.5) - quantile(whole, 0.5)) / spread
        if tight <= 0.75 and abs(shift) >= 0.15:
            out.append({"marker": ident, "direction": "high" if shift > 0 else "low", "tight": tight, "shift": shift})
    out.sort(key=lambda r: -abs(r["shift"]) / max(r["tight"], 0.05))  # Python's sort is stable
    return out


def main():
    quantile_cases = []
    for n in (1, 2, 7, 100, 301):
        vals = rng.normal(size=n).astype(np.float32).astype(np.float64)
        if n > 5:
            vals[: n // 5] = vals[0]  # ties
        for q in (0.0, 0.05, 0.1, 0.5, 0.9, 0.95, 1.0):
            quantile_cases.append({"values": vals.tolist(), "q": q, "want": quantile(vals, q)})

    cells = 300
    identities = ["FSC-A", "SSC-A", "CD3", "CD4", "CD8", "CD56", ""]
    t_cell = rng.random(cells) < 0.6
    cd4 = t_cell & (rng.random(cells) < 0.55)
    values = np.stack([
        rng.normal(0.5, 0.1, cells),
        rng.normal(0.3, 0.1, cells),
        np.where(t_cell, rng.normal(2.5, 0.3, cells), rng.normal(0.3, 0.4, cells)),
        np.where(cd4, rng.normal(2.0, 0.25, cells), rng.normal(0.2, 0.5, cells)),
        np.where(t_cell & ~cd4, rng.normal(2.2, 0.3, cells), rng.normal(0.1, 0.4, cells)),
        np.where(~t_cell, rng.normal(1.8, 0.4, cells), rng.normal(0.2, 0.3, cells)),
        rng.normal(0.0, 1.0, cells),
    ], axis=1).astype(np.float32).astype(np.float64)
    members = cd4 & (rng.random(cells) < 0.9)
    nk_members = (~t_cell) & (rng.random(cells) < 0.7)

    doc = {
        "about": "tools/reference/px9_chain.py: numpy " + np.__version__ + " quantile(method='linear')",
        "quantiles": quantile_cases,
        "panel": {
            "identities": identities,
            "values": values.tolist(),
            "cd4_members": members.astype(int).tolist(),
            "nk_members": nk_members.astype(int).tolist(),
        },
        "cd4_walk": walk(values, identities, members, [("CD3", "high"), ("CD4", "high")], {}),
        "cd4_walk_cd3_25": walk(values, identities, members, [("CD3", "high"), ("CD4", "high")], {"CD3:high": 25.0}),
        "nk_walk": walk(values, identities, nk_members, [("CD3", "low"), ("CD56", "high")], {}),
        "cd4_rules": rules(values, identities, members),
    }
    OUT.write_text(json.dumps(doc, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
