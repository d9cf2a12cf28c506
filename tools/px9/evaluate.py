"""Measures the calibrated model on simulated sets and on the real files.

    /usr/bin/python3 tools/px9/evaluate.py RUN_DIR [TEST_FILES]
    /usr/bin/python3 tools/px9/evaluate.py --bundle OUT_DIR [TEST_FILES]

PX9_PROCS=N evaluates the simulated files in N forked workers of one torch
thread each (same figures; PX9_THREADS sets the threads otherwise).

The second form measures the committed bundle (core/model/data/px9/: its
weights and OOD record) with the encoder's whole forward pass, whatever its
weights, which is what px9_eval is compared with.

Test, instrument-shift and species-shift files are simulated from their
seed ranges (simulate.SETS) and read through preprocess.py and the network
exactly as the bundle runs them. A population is scored in a file only when
the panel carries the required markers of its chain (as the prediction run
answers it). Writes RUN_DIR/metrics.json.
"""
import json
import os
import sys

import numpy as np
import torch
from sklearn.metrics import roc_auc_score

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibrate  # noqa: E402
import dataset  # noqa: E402
import export  # noqa: E402
import model  # noqa: E402
import preprocess  # noqa: E402
import simulate as sim  # noqa: E402
import train  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def gate_probs(logits):
    out = {}
    for g, spec in export.GATES.items():
        z = logits[spec["tensors"][0].split(".")[1]]
        if spec["head"] == "binary":
            out[g] = 1 / (1 + np.exp(-z[:, 0]))
        else:
            p = calibrate.softmax(z)
            out[g] = p[:, spec["class_indices"]].sum(1)
    return out


def required(pop):
    need = []
    for g in export.CASCADE[pop]["chain"]:
        need += export.GATES[g]["required_markers"]
    return need


def populations(probs, tokens):
    res = {}
    for pop, c in export.CASCADE.items():
        if not all(t in tokens for t in required(pop)):
            continue
        m = np.ones(len(next(iter(probs.values()))), bool)
        for g in c["chain"]:
            m &= probs[g].astype(np.float32) >= np.float32(export.GATES[g]["threshold"])
        res[pop] = m
    return res


def novel_fraction(emb, ood):
    C = np.array(ood["centroids"], np.float32).reshape(ood["n_centroids"], ood["d_model"])
    stride = max(len(emb) // 50000, 1)
    d = calibrate.nearest_distance(emb[::stride], C)
    return float(np.mean(d > np.float32(ood["novel_cell_threshold"]))), float(np.sort(d)[len(d) // 2])


def run_net(net, ids, x):
    emb = torch.cat([train.exact_embed(net, ids, x[s:s + 8192]) for s in range(0, len(x), 8192)]).numpy()
    return emb, calibrate.logits_of(net, emb)


def score(counts):
    tp, fp, fn = counts
    return {"tp": tp, "fp": fp, "fn": fn, "precision": tp / max(tp + fp, 1),
            "recall": tp / max(tp + fn, 1), "f1": calibrate.f1(tp, fp, fn)}


T_TYPES = np.concatenate([dataset.CD4T, dataset.CD8T, dataset.TOTHER])


def eval_file(net, ood, set_name, k):
    """One simulated file's share of a set's figures."""
    s = sim.make_sample(sim.SETS[set_name] + k, set_name)
    r = preprocess.prepare(s["events"], s["params"], s["keywords"], model.VOCAB)
    emb, logits = run_net(net, r["ids"], r["x"])
    probs = gate_probs(logits)
    nf, med = novel_fraction(emb, ood)
    pops = {pop: calibrate.f1_counts(m, s["truth"][pop]) for pop, m in populations(probs, r["read"]).items()}
    auroc = {}
    tg = dataset.targets(s["types"].astype(np.int32), s["dead"], r["read"])
    for g in ["lymphocytes", "live", "bcell", "nk", "nkt", "intact"]:
        a, w = tg[g]
        keep = w > 0
        auroc[g] = (probs[g][keep], a[keep] > 0.5)
    is_t = np.isin(s["types"], T_TYPES)
    for g, truth in [("cd3", is_t), ("cd4", np.isin(s["types"], dataset.CD4T)),
                     ("cd8", np.isin(s["types"], dataset.CD8T)), ("monocyte", np.isin(s["types"], dataset.MONO))]:
        if not all(t in r["read"] for t in export.GATES[g]["required_markers"]):
            continue
        auroc[g] = (probs[g], truth)
    cd3 = None
    if "CD3" in r["read"]:
        cd3 = (probs["cd3"], is_t, calibrate.f1_counts(probs["cd3"].astype(np.float32) >= np.float32(0.7), is_t))
    return {"novel": nf, "median": med, "pops": pops, "auroc": auroc, "cd3": cd3}


# The network and OOD record a forked worker evaluates with.
_WORKER = {}


def _worker_file(job):
    return eval_file(_WORKER["net"], _WORKER["ood"], *job)


def file_results(net, ood, set_name, count, procs):
    """eval_file for files 0..count-1, in order; PROCS forked workers of one
    thread each when procs > 1 (the figures are the same: each file's are
    computed alone, and the set's are summed in file order)."""
    jobs = [(set_name, k) for k in range(count)]
    if procs <= 1:
        return [eval_file(net, ood, *j) for j in jobs]
    import multiprocessing
    _WORKER.update(net=net, ood=ood)
    threads = torch.get_num_threads()
    torch.set_num_threads(1)
    try:
        with multiprocessing.get_context("fork").Pool(procs) as pool:
            return pool.map(_worker_file, jobs, chunksize=1)
    finally:
        torch.set_num_threads(threads)


def eval_set(net, ood, set_name, count, procs=1):
    acc = {p: [0, 0, 0] for p in export.CASCADE}
    files = {p: 0 for p in export.CASCADE}
    auroc_data = {}
    novel, medians = [], []
    cd3 = {"z": [], "t": [], "counts": [0, 0, 0]}
    for res in file_results(net, ood, set_name, count, procs):
        novel.append(res["novel"])
        medians.append(res["median"])
        for pop, c in res["pops"].items():
            files[pop] += 1
            for i in range(3):
                acc[pop][i] += c[i]
        for g, (z, t) in res["auroc"].items():
            auroc_data.setdefault(g, ([], []))
            auroc_data[g][0].append(z)
            auroc_data[g][1].append(t)
        if res["cd3"] is not None:
            z, t, c = res["cd3"]
            cd3["z"].append(z)
            cd3["t"].append(t)
            for i in range(3):
                cd3["counts"][i] += c[i]
    out = {"files": count,
           "populations": {p: dict(score(acc[p]), files=files[p]) for p in export.CASCADE if files[p]},
           "auroc": {}, "novel_fraction": {"mean": float(np.mean(novel)), "min": float(np.min(novel)),
                                           "max": float(np.max(novel)), "per_file": novel},
           "median_distance": float(np.median(medians))}
    for g, (z, t) in auroc_data.items():
        z, t = np.concatenate(z), np.concatenate(t)
        if 0 < t.sum() < len(t):
            out["auroc"][g] = float(roc_auc_score(t, z))
    if cd3["z"]:
        z, t = np.concatenate(cd3["z"]), np.concatenate(cd3["t"])
        out["cd3"] = dict(score(cd3["counts"]), auroc=float(roc_auc_score(t, z)))
    return out


# What the application reads for each channel of the real files, written by
# px9_eval --channels (tools/px9_eval/README.md gives the command; a C++ test
# keeps it equal to the matcher's reading).
REAL_CHANNELS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests/data/px9/reference/real_channels.json")


def real_channel_identities():
    with open(REAL_CHANNELS) as f:
        return json.load(f)["files"]


def set_identities(rel, params, channels):
    """Gives each parameter its recorded token and kind, in parameter order."""
    if [p["name"] for p in params] != [c["channel"] for c in channels]:
        raise SystemExit(f"{rel}: its channels differ from {REAL_CHANNELS}; remake that record")
    for p, c in zip(params, channels):
        p["token"], p["kind"] = c["token"], c["kind"]


def eval_real(net, ood):
    import fcs_read
    data = os.path.join(os.path.dirname(os.path.dirname(HERE)), "..", "shared", "data")
    with open(os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests/data/px9/reference/reference_gates.json")) as f:
        ref = json.load(f)["files"]
    out = {}
    for rel, channels in real_channel_identities().items():
        kw, params, ev = fcs_read.read_fcs(os.path.join(data, rel))
        set_identities(rel, params, channels)
        r = preprocess.prepare(ev, params, kw, model.VOCAB)
        emb, logits = run_net(net, r["ids"], r["x"])
        probs = gate_probs(logits)
        nf, med = novel_fraction(emb, ood)
        names = [p["name"] for p in params]
        res = {"events": int(len(ev)), "read": r["read"], "no_embedding": r["no_embedding"],
               "compensated": r["compensated"], "novel_fraction": nf, "populations": {}}
        pops = populations(probs, r["read"])
        if "CD3" in r["read"]:
            # The CD3 call the T-cell chains start from, scored on its own as px9_eval does.
            pops["cd3"] = probs["cd3"].astype(np.float32) >= np.float32(export.GATES["cd3"]["threshold"])
        for pop, bounds in ref[rel].items():
            truth = np.ones(len(ev), bool)
            for ch, (lo, hi) in bounds.items():
                x = ev[:, names.index(ch)]
                if lo is not None:
                    truth &= x >= lo
                if hi is not None:
                    truth &= x < hi
            if pop not in pops:
                res["populations"][pop] = {"reference_count": int(truth.sum()), "answered": False}
                continue
            res["populations"][pop] = dict(score(calibrate.f1_counts(pops[pop], truth)),
                                           reference_count=int(truth.sum()), model_count=int(pops[pop].sum()),
                                           answered=True)
        out[rel] = res
        print(rel, json.dumps({p: round(v.get("f1", -1), 4) for p, v in res["populations"].items()}),
              "novel", round(nf, 4), flush=True)
    return out


def main():
    args = sys.argv[1:]
    bundle = args[:1] == ["--bundle"]
    if bundle:
        args = args[1:]
    run = args[0]
    n_test = int(args[1]) if len(args) > 1 else 40
    torch.set_num_threads(int(os.environ.get("PX9_THREADS", "4")))
    procs = int(os.environ.get("PX9_PROCS", "1"))
    if bundle:
        import golden
        manifest, net = golden.load()
        ood = manifest["ood"]
        os.makedirs(run, exist_ok=True)
    else:
        net = calibrate.load_net(os.path.join(run, "calibrated.pt"))
        with open(os.path.join(run, "ood.json")) as f:
            ood = json.load(f)
    metrics = {}
    for set_name, count in [("test", n_test), ("instrument", max(n_test // 2, 1)),
                            ("species", max(n_test // 2, 1))]:
        metrics[set_name] = eval_set(net, ood, set_name, count, procs)
        print(set_name, json.dumps({p: round(v["f1"], 4) for p, v in metrics[set_name]["populations"].items()}),
              "novel", round(metrics[set_name]["novel_fraction"]["mean"], 4), flush=True)
    metrics["real_files"] = eval_real(net, ood)
    with open(os.path.join(run, "metrics.json"), "w") as f:
        json.dump(metrics, f, indent=1)


if __name__ == "__main__":
    main()
