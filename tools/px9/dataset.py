"""Simulated files turned into encoder inputs and per-head training targets.

    /usr/bin/python3 tools/px9/dataset.py SET COUNT CELLS OUT.pkl [PROCS] [START]

START (default 0) offsets the seeds within the set's range, so further
files of a set share no seed with earlier ones.

Each file is simulated from its seed, preprocessed whole (the scales are
the whole file's, as at prediction time) and then cut to CELLS random cells.
Targets are made from the truth and the panel: a head's loss applies only in
panels carrying the required markers of a gate it serves, and a class head's
target is the set of classes the panel can tell apart for that cell.
"""
import os
import pickle
import sys
from multiprocessing import Pool

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402
import preprocess  # noqa: E402
import simulate as sim  # noqa: E402

T = sim.T_ID


def _ids(names):
    return np.array([T[n] for n in names])


LYMPH = _ids(sim.LYMPH)
BCELL = _ids(["b_naive", "b_memory"])
NK = _ids(["nk_bright", "nk_dim"])
NKT = _ids(["nkt"])
MONO = _ids(["mono_classical", "mono_intermediate", "mono_nonclassical"])
DC = _ids(["mdc", "pdc"])
TPLAIN = _ids(["cd4_naive", "cd4_memory", "cd8_naive", "cd8_memory", "t_dn", "t_dp"])
GRAN = _ids(["neutrophil", "eosinophil", "basophil"])
CD4T = _ids(["cd4_naive", "cd4_memory"])
CD8T = _ids(["cd8_naive", "cd8_memory"])
TOTHER = _ids(["t_dn", "t_dp", "nkt"])
JUNK = _ids(["debris", "doublet"])

BINARY = ["lymphocytes", "live", "bcell", "nk", "nkt", "intact"]


def flatmc_class(types):
    c = np.full(len(types), 6)
    for k, ids in [(0, MONO), (1, DC), (2, BCELL), (3, NK), (4, NKT), (5, TPLAIN), (6, GRAN), (7, JUNK)]:
        c[np.isin(types, ids)] = k
    return c


def tbranch_class(types):
    c = np.full(len(types), 3)
    for k, ids in [(0, CD4T), (1, CD8T), (2, TOTHER), (4, JUNK)]:
        c[np.isin(types, ids)] = k
    return c


def targets(types, dead, tokens):
    """{head: (target, weight)} for binary heads; {head: (allowed mask, weight)}
    for class heads. Cells of one file; tokens are the ones the model reads."""
    has = set(tokens).__contains__
    n = len(types)
    scatter = has("FSC-A") and has("SSC-A")
    shape = any(has(t) for t in ("FSC-H", "FSC-W", "SSC-H", "SSC-W"))
    doublet = types == T["doublet"]
    # Without a height or width channel a doublet cannot be told from a big cell.
    ok = np.ones(n, bool) if shape else ~doublet
    lym = np.isin(types, LYMPH)
    out = {}

    def binary(name, need, target, where=None):
        w = ok.copy() if need else np.zeros(n, bool)
        if where is not None:
            w &= where
        out[name] = (target.astype(np.float32), w.astype(np.float32))

    binary("lymphocytes", scatter, lym)
    binary("live", has("VIABILITY"), ~dead, where=lym)
    binary("intact", scatter, types != T["debris"])
    binary("bcell", has("CD20"), np.isin(types, BCELL))
    binary("nk", has("CD56"), np.isin(types, NK))
    binary("nkt", has("CD3") and has("CD56"), np.isin(types, NKT))

    # flatmc: monocyte, dc, bcell, nk, nkt, tcell, othercells, unassigned
    met = [True,
           has("HLA-DR") and (has("CD11c") or has("CD123")),
           has("CD19") or has("CD20"),
           has("CD56") or has("CD16"),
           has("CD3") and has("CD56"),
           has("CD3"),
           True,
           scatter]
    unmet = [k for k in range(8) if not met[k]]
    allow = np.zeros((8, 8), bool)
    for k in range(8):
        if met[k]:
            allow[k, k] = True
        else:
            allow[k, unmet + [6]] = True
            if k == 4 and met[5]:
                allow[k, 5] = True
            if k == 7:
                allow[k, :] = True
    w = ok & (has("CD14") and has("CD16"))
    out["flatmc"] = (allow[flatmc_class(types)], w.astype(np.float32))

    # tbranch: cd4t, cd8t, tother, nont, unassigned
    allow = np.eye(5, dtype=bool)
    if not has("CD4") and not has("CD8"):
        for k in (0, 1, 2):
            allow[k, [0, 1, 2]] = True
    elif not has("CD4"):
        for k in (0, 2):
            allow[k, [0, 2]] = True
    elif not has("CD8"):
        for k in (1, 2):
            allow[k, [1, 2]] = True
    if not scatter:
        for k in (3, 4):
            allow[k, [3, 4]] = True
    w = ok & has("CD3")
    out["tbranch"] = (allow[tbranch_class(types)], w.astype(np.float32))
    return out


def one(args):
    seed, set_name, cells = args
    s = sim.make_sample(seed, set_name)
    r = preprocess.prepare(s["events"], s["params"], s["keywords"], model.VOCAB)
    rng = np.random.default_rng(seed + 17)
    n = len(s["types"])
    pick = np.sort(rng.choice(n, size=min(cells, n), replace=False))
    return {"seed": seed, "ids": np.array(r["ids"], np.int64), "x": r["x"][pick],
            "types": s["types"][pick].astype(np.int8), "dead": s["dead"][pick],
            "tokens": r["read"], "no_embedding": r["no_embedding"],
            "spill": s["spill_state"], "style": s["style"]}


def build(set_name, count, cells, procs=6, start=0):
    base = sim.SETS[set_name] + start
    jobs = [(base + k, set_name, cells) for k in range(count)]
    with Pool(procs) as pool:
        return pool.map(one, jobs, chunksize=4)


def main():
    set_name, count, cells, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    procs = int(sys.argv[5]) if len(sys.argv) > 5 else 6
    start = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    files = build(set_name, count, cells, procs, start)
    with open(out, "wb") as f:
        pickle.dump(files, f, protocol=4)
    print(out, len(files), "files")


if __name__ == "__main__":
    main()
