"""Calibrates the trained heads on validation files and fits the
out-of-distribution statistics.

    /usr/bin/python3 tools/px9/calibrate.py RUN_DIR [--state finetuned.pt]

    /usr/bin/python3 tools/px9/calibrate.py RUN_DIR --ood-only

Reads RUN_DIR/best.pt (or the --state file in RUN_DIR: finetuned.pt after
the end-to-end stage), RUN_DIR/validation.pkl (dataset.py validation) and
RUN_DIR/ood_threshold.pkl (further validation seeds, see pipeline.sh);
writes RUN_DIR/calibrated.pt, RUN_DIR/calibration.json and RUN_DIR/ood.json.
With --ood-only it fits only the OOD statistics of the encoder in
RUN_DIR/calibrated.pt (they depend on the encoder, not on the heads) and
writes RUN_DIR/ood.json. Embeddings always come from the full forward pass.

The gate thresholds stay as the bundle declares them. A binary head's output
bias is shifted so that its F1-best point on validation falls on its
threshold. The class heads get per-class bias offsets, searched for the best
validation F1 of the cascades they serve at those thresholds (tbranch: CD3,
CD4-T, CD8-T; flatmc: Monocyte). OOD: k-means (K = 32, fixed seed) on the
embeddings of 2,048 cells of every file of validation.pkl; the novel-cell
threshold is the 99th percentile of nearest-centroid distances of the cells
of OTHER validation files (ood_threshold.pkl). Taking it on cells of the
files the centroids were fit on would set it too low: a new file sits
farther from the centroids than the unseen cells of a seen file.

The share of a file's cells beyond the threshold varies widely from file to
file (the cell embedding is a mean over the panel's tokens, so a small
panel's cells scatter wider) and a few files carry most of the pooled top
1%. The threshold files are therefore many (240): 60 files put the pooled
p99 at 0.867, the next 180 at 0.831. The per-file shares at the threshold
are summarised in the record (`held_out_files`).
"""
import json
import math
import os
import pickle
import sys

import numpy as np
import torch
from sklearn.cluster import KMeans

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dataset  # noqa: E402
import export  # noqa: E402
import model  # noqa: E402
import train  # noqa: E402

FIT_CELLS = 2048
# validation.pkl holds seeds SETS["validation"] + 0..109; the threshold files
# follow them, so no seed is shared between the fit and the threshold.
THRESHOLD_FILES_START = 110
THRESHOLD_FILES = 240
GATE_HEAD = {g: spec["tensors"][0].split(".")[1] for g, spec in export.GATES.items()}


def load_net(path):
    net = model.Px9()
    train.constructed_encoder(net)
    net.load_state_dict(torch.load(path))
    net.eval()
    return net


def logits_of(net, emb):
    with torch.no_grad():
        e = torch.from_numpy(emb)
        return {h: net.logits(h, e).numpy().astype(np.float64) for h, _ in model.HEADS}


def f1_counts(pred, truth):
    tp = int(np.sum(pred & truth))
    fp = int(np.sum(pred & ~truth))
    fn = int(np.sum(~pred & truth))
    return tp, fp, fn


def f1(tp, fp, fn):
    return 2 * tp / max(2 * tp + fp + fn, 1)


def best_cut(z, t):
    """Logit cut (predict z >= cut) with the best F1."""
    order = np.argsort(-z, kind="stable")
    zs, ts = z[order], t[order].astype(np.int64)
    tp = np.cumsum(ts)
    fp = np.cumsum(1 - ts)
    fn = ts.sum() - tp
    f = 2 * tp / np.maximum(2 * tp + fp + fn, 1)
    # Only cut between distinct values.
    last = np.r_[zs[1:] != zs[:-1], True]
    f = np.where(last, f, -1)
    k = int(np.argmax(f))
    return float(zs[k]), float(f[k])


def softmax(z):
    m = z.max(1, keepdims=True)
    e = np.exp(z - m)
    return e / e.sum(1, keepdims=True)


def nearest_distance(e, C, chunk=4096):
    """Distance of each row to its nearest centroid, squared sums in float32."""
    out = np.empty(len(e), np.float32)
    for s in range(0, len(e), chunk):
        x = e[s:s + chunk].astype(np.float32)
        d2 = ((x[:, None, :] - C[None, :, :]) ** 2).sum(-1, dtype=np.float32)
        out[s:s + chunk] = np.sqrt(d2.min(1))
    return out


def load_threshold_files(net, run):
    with open(os.path.join(run, "ood_threshold.pkl"), "rb") as f:
        files = pickle.load(f)
    want = list(range(dataset.sim.SETS["validation"] + THRESHOLD_FILES_START,
                      dataset.sim.SETS["validation"] + THRESHOLD_FILES_START + THRESHOLD_FILES))
    if sorted(f["seed"] for f in files) != want:
        raise SystemExit(f"{run}/ood_threshold.pkl holds {len(files)} files, not validation seeds "
                         f"{want[0]}-{want[-1]}: delete it and rerun (pipeline.sh or refresh_ood.py draws it)")
    train.embed_files(net, files)
    return files


def centroids(emb):
    """The record's 32 k-means centroids of the embeddings (fixed seed), float32."""
    km = KMeans(n_clusters=32, random_state=0, n_init=1, max_iter=100).fit(emb)
    return km.cluster_centers_.astype(np.float32)


def fit_ood(fit_files, threshold_files):
    """Centroids from the first FIT_CELLS cells of each fit file; threshold and
    reference percentiles from every cell of the threshold files, which must
    be other files (no shared seed)."""
    shared = {f["seed"] for f in fit_files} & {f["seed"] for f in threshold_files}
    if shared:
        raise SystemExit(f"OOD threshold files share seeds with the fit files: {sorted(shared)[:5]}")
    fit = np.concatenate([f["emb"][:FIT_CELLS] for f in fit_files]).astype(np.float32)
    held = np.concatenate([f["emb"] for f in threshold_files]).astype(np.float32)
    print("k-means on", fit.shape, flush=True)
    C = centroids(fit)
    dist = nearest_distance(held, C)
    pct = {k: float(np.percentile(dist, q)) for k, q in
           [("p50", 50), ("p75", 75), ("p90", 90), ("p95", 95), ("p99", 99), ("p99.9", 99.9)]}
    per_file = held_out_summary(dist, threshold_files, np.float32(pct["p99"]))
    fit_seeds = sorted(f["seed"] for f in fit_files)
    thr_seeds = sorted(f["seed"] for f in threshold_files)
    return {
        "status": "populated",
        "method": "distance_to_nearest_centroid",
        "n_centroids": 32,
        "d_model": model.D_MODEL,
        "centroids": [float(v) for v in C.flatten()],
        "reference_percentiles": pct,
        "novel_cell_threshold": pct["p99"],
        "rationale": "distance of a cell's embedding to the nearest of 32 k-means centroids of "
                     "validation embeddings; a cell farther than the 99th percentile of cells of other "
                     "validation files (not used for the centroids) is novel",
        "fit": {"method": "sklearn KMeans, K=32, random_state=0, n_init=1, max_iter=100",
                "fit_cells": int(len(fit)), "fit_files": len(fit_files),
                "held_out_cells": int(len(held)), "held_out_files": len(threshold_files),
                "split": f"validation seeds {fit_seeds[0]}-{fit_seeds[-1]}: the first {FIT_CELLS:,} sampled "
                         f"cells of each file fit the centroids; validation seeds {thr_seeds[0]}-{thr_seeds[-1]} "
                         "(other files): all their sampled cells give the percentiles and the threshold"},
        "interpretation": "about 1% of in-distribution cells, pooled over files, lie beyond the threshold; "
                          "a single file's share depends on its panel (see held_out_files): most "
                          "in-distribution files read below 1%, and small panels read more",
        "held_out_files": per_file,
    }


BAND = (0.005, 0.02)  # the novel-fraction goal for a set of in-distribution files


def band_share(frac, files=100, draws=20000, seed=0):
    """Share of resampled FILES-file sets whose mean share falls in BAND: how
    likely a test set like these files is to meet the goal."""
    rng = np.random.default_rng(seed)
    means = np.asarray(frac)[rng.integers(len(frac), size=(draws, files))].mean(1)
    return float(np.mean((means >= BAND[0]) & (means <= BAND[1])))


def held_out_summary(dist, files, t):
    """Per-file shares beyond the threshold, as the application computes them
    (strictly greater, in float32), overall and by panel size, and how often
    a resampled set of 100 or 20 of these files meets the band."""
    frac, sizes, start = [], [], 0
    for f in files:
        n = len(f["emb"])
        frac.append(float(np.mean(dist[start:start + n] > t)))
        sizes.append(len(f["tokens"]))
        start += n
    frac, sizes = np.array(frac), np.array(sizes)

    def summary(x):
        return {"files": int(len(x)), "mean": float(x.mean()), "median": float(np.median(x)),
                "p90": float(np.percentile(x, 90)), "max": float(x.max()),
                "shifted_or_far": float(np.mean(x >= 0.05)), "far": float(np.mean(x >= 0.15))}

    groups = [("up to 10 channels", sizes <= 10), ("11 to 14 channels", (sizes > 10) & (sizes <= 14)),
              ("15 or more channels", sizes > 14)]
    return {"all": summary(frac),
            "by_panel_size": {name: summary(frac[m]) for name, m in groups if m.any()},
            "panel_size_correlation": float(np.corrcoef(sizes, frac)[0, 1]),
            "band_share_100_files": band_share(frac), "band_share_20_files": band_share(frac, 20),
            "top_two_files_share_of_novel": float(np.sort(frac)[-2:].sum() / max(frac.sum(), 1e-12))}


def ood_only(run):
    net = load_net(os.path.join(run, "calibrated.pt"))
    with open(os.path.join(run, "validation.pkl"), "rb") as f:
        val = pickle.load(f)
    train.embed_files(net, val)
    ood = fit_ood(val, load_threshold_files(net, run))
    with open(os.path.join(run, "ood.json"), "w") as f:
        json.dump(ood, f)
    print(json.dumps({k: v for k, v in ood.items() if k != "centroids"}, indent=1))


def has(tokens, *need):
    return all(t in tokens for t in need)


def main():
    run = sys.argv[1]
    torch.set_num_threads(int(os.environ.get("PX9_THREADS", "4")))
    if "--ood-only" in sys.argv[2:]:
        return ood_only(run)
    state_name = sys.argv[sys.argv.index("--state") + 1] if "--state" in sys.argv else "best.pt"
    net = load_net(os.path.join(run, state_name))
    with open(os.path.join(run, "validation.pkl"), "rb") as f:
        val = pickle.load(f)
    torch.set_num_threads(int(os.environ.get("PX9_THREADS", "4")))
    train.prepare_targets(val)
    print("targets", flush=True)
    train.embed_files(net, val)
    for f in val:
        f["logits"] = logits_of(net, f["emb"])
    print("validation embedded", flush=True)
    state = net.state_dict()
    report = {"state": state_name, "validation_files": len(val),
              "validation_cells": sum(len(f["emb"]) for f in val)}

    # Binary heads: F1-best point onto the threshold.
    report["binary"] = {}
    for g in ["lymphocytes", "live", "bcell", "nk", "nkt", "intact"]:
        z, t = [], []
        for f in val:
            a, w = f["targets_cache"][g]
            keep = w > 0
            z.append(f["logits"][g][keep, 0])
            t.append(a[keep] > 0.5)
        z, t = np.concatenate(z), np.concatenate(t)
        cut, best = best_cut(z, t)
        thr = export.GATES[g]["threshold"]
        shift = math.log(thr / (1 - thr)) - cut
        state[f"head.{g}.net.6.bias"] += shift
        report["binary"][g] = {"cells": int(len(z)), "best_f1": best, "bias_shift": shift}

    # tbranch: offsets for cd4t, cd8t, tother.
    T = dataset.T
    cd4_types = dataset.CD4T
    cd8_types = dataset.CD8T
    t_types = np.concatenate([dataset.CD4T, dataset.CD8T, dataset.TOTHER])
    tb = [(f["logits"]["tbranch"], f["types"].astype(np.int32)) for f in val
          if has(f["tokens"], "CD3", "CD4", "CD8")]
    Z = np.concatenate([z for z, _ in tb])
    ty = np.concatenate([y for _, y in tb])
    truth = {"cd3": np.isin(ty, t_types), "cd4": np.isin(ty, cd4_types), "cd8": np.isin(ty, cd8_types)}

    def tb_score(off):
        p = softmax(Z + off)
        cd3 = p[:, :3].sum(1) >= np.float32(0.7)
        s3 = f1(*f1_counts(cd3, truth["cd3"]))
        s4 = f1(*f1_counts(cd3 & (p[:, 0] >= np.float32(0.2)), truth["cd4"]))
        s8 = f1(*f1_counts(cd3 & (p[:, 1] >= np.float32(0.6)), truth["cd8"]))
        return (s3 + s4 + s8) / 3, (s3, s4, s8)

    off = np.zeros(5)
    best, parts = tb_score(off)
    grid = np.arange(-3, 3.01, 0.25)
    for _ in range(3):
        for k in (0, 1, 2):
            for v in grid:
                o = off.copy()
                o[k] = v
                s, p = tb_score(o)
                if s > best + 1e-9:
                    best, parts, off = s, p, o
    print("tbranch", off, parts, flush=True)
    state["head.tbranch.net.6.bias"] += torch.tensor(off, dtype=torch.float32)
    report["tbranch"] = {"offsets": off.tolist(), "f1_cd3_cd4t_cd8t": list(parts), "cells": int(len(Z))}

    # flatmc: offsets for monocyte and unassigned, with the intact gate.
    fm = [(f["logits"]["flatmc"], f["logits"]["intact"][:, 0] + report["binary"]["intact"]["bias_shift"],
           f["types"].astype(np.int32)) for f in val if has(f["tokens"], "CD14", "CD16", "FSC-A", "SSC-A")]
    Z = np.concatenate([z for z, _, _ in fm])
    intact = 1 / (1 + np.exp(-np.concatenate([i for _, i, _ in fm]))) >= 0.5
    mono = np.isin(np.concatenate([y for _, _, y in fm]), dataset.MONO)

    def fm_score(o):
        p = softmax(Z + o)
        return f1(*f1_counts(intact & (p[:, 0] >= np.float32(0.5)), mono))

    off = np.zeros(8)
    best = fm_score(off)
    for _ in range(2):
        for k in (0, 7):
            for v in np.arange(-4, 4.01, 0.2):
                o = off.copy()
                o[k] = v
                s = fm_score(o)
                if s > best + 1e-9:
                    best, off = s, o
    state["head.flatmc.net.6.bias"] += torch.tensor(off, dtype=torch.float32)
    report["flatmc"] = {"offsets": off.tolist(), "f1_monocyte": best, "cells": int(len(Z))}
    torch.save(state, os.path.join(run, "calibrated.pt"))

    # OOD statistics.
    ood = fit_ood(val, load_threshold_files(net, run))
    report["ood"] = {k: v for k, v in ood.items() if k != "centroids"}
    with open(os.path.join(run, "ood.json"), "w") as f:
        json.dump(ood, f)
    with open(os.path.join(run, "calibration.json"), "w") as f:
        json.dump(report, f, indent=1)
    print(json.dumps(report, indent=1))


if __name__ == "__main__":
    main()
