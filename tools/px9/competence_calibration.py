"""Measures, file by file, the data-side evidence a competence check could
decline on, and what each candidate rule would catch and wrongly decline.

    /usr/bin/python3 tools/px9/competence_calibration.py OUT.json [--run RUN_DIR]
        [--validation 80] [--holdout 80] [--shift 40] [--procs 8]

Without --run it reads the committed bundle (core/model/data/px9/), with it
RUN_DIR/calibrated.pt and RUN_DIR/ood.json (rerun it on every new bundle;
pipeline.sh does).

Files: in-distribution validation files from seeds the bundle never saw
(after the 110 calibration and 240 OOD-threshold files), the instrument and
species shift sets, and the real files of real_channels.json. A species
file's mouse-only channels are read as unnamed, so nothing but the data can
tell it apart. Per file:

- novel: the OOD check's novel fraction (the shipped check);
- ambiguity: the largest share, over the gates the panel carries, of cells
  whose head probability lies in (0.2, 0.8);
- marginals: how many read markers have a model-space quantile (5, 25, 50,
  75, 95%) outside the 0.5-99.5% range of the training files' same quantile
  for that marker (training files from the training seeds);
- f1: each population's F1 against the simulator's truth (simulated files).

A file is "served badly" when one of Lymphocytes, CD4-T, CD8-T it answers
has F1 below 0.8. Each statistic's decline threshold is set at the 98th
percentile of the validation files (2% false declines by construction), and
the output gives, for each, the share of shift files caught, of badly
served shift files caught, of well served shift files declined, and whether
each real file would be declined.

"steps" gives the bundle's own file-level steps on the novel fraction (the
validation files' 90th percentile for shifted, 98th for far_outside) and
what the program's rule would do with them: a file is far_outside at or
above the far step, else shifted at or above the shifted step (32-bit
values, as the program compares them). competence_steps.py writes them
into the bundle's manifest. The holdout files (further unseen validation
seeds after the validation files) are not used for any threshold: their
shares are the steps' false flags on files the fit did not see.
"""
import argparse
import json
import multiprocessing
import os
import sys

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import numpy as np  # noqa: E402
import torch  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibrate  # noqa: E402
import evaluate as ev  # noqa: E402
import export  # noqa: E402
import model  # noqa: E402
import preprocess  # noqa: E402
import simulate as sim  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "shared", "data")
QUANTILES = [0.05, 0.25, 0.5, 0.75, 0.95]
FIRST_UNSEEN_VALIDATION = 110 + 240
TRAIN_FILES = 200
SCORED = ["Lymphocytes", "CD4-T", "CD8-T"]
BAD_F1 = 0.8
FALSE_DECLINE_QUANTILE = 98
# The shifted step only adds a caveat, so one in ten unseen in-distribution
# files may carry it; far_outside declines, so it keeps the 98th.
STEP_PERCENTILES = {"shifted": 90, "far_outside": FALSE_DECLINE_QUANTILE}
PANEL_SIZES = [("up to 10 markers read", 0, 10), ("11 to 14 markers read", 11, 14), ("15 or more markers read", 15, 10**6)]
_W = {}


def marginal_quantiles(r):
    return {t: [float(v) for v in np.quantile(r["x"][:, j], QUANTILES)] for j, t in enumerate(r["read"])}


def unname_mouse_channels(sample):
    for p in sample["params"]:
        if p.get("token") in sim.MOUSE_MARKERS:
            p["token"], p["kind"] = None, "unresolved"


def ambiguity(probs, read):
    worst = 0.0
    for g, spec in export.GATES.items():
        if all(t in read for t in spec["required_markers"]):
            p = probs[g]
            worst = max(worst, float(np.mean((p > 0.2) & (p < 0.8))))
    return worst


def file_stats(r, truth=None):
    emb, logits = ev.run_net(_W["net"], r["ids"], r["x"])
    probs = ev.gate_probs(logits)
    nf, _ = ev.novel_fraction(emb, _W["ood"])
    out = {"novel": nf, "ambiguity": ambiguity(probs, r["read"]), "quantiles": marginal_quantiles(r),
           "read": len(r["read"])}
    if truth is not None:
        out["f1"] = {pop: calibrate.f1(*calibrate.f1_counts(m, truth[pop]))
                     for pop, m in ev.populations(probs, r["read"]).items()}
    return out


def sim_job(job):
    set_name, seed = job
    if set_name == "holdout":
        set_name = "validation"
    s = sim.make_sample(sim.SETS[set_name] + seed, set_name)
    if set_name == "species":
        unname_mouse_channels(s)
    r = preprocess.prepare(s["events"], s["params"], s["keywords"], model.VOCAB)
    if set_name == "train":
        return {"quantiles": marginal_quantiles(r)}
    return file_stats(r, s["truth"])


def real_files():
    import fcs_read
    out = {}
    for rel, channels in ev.real_channel_identities().items():
        kw, params, events = fcs_read.read_fcs(os.path.join(DATA, rel))
        ev.set_identities(rel, params, channels)
        out[rel] = file_stats(preprocess.prepare(events, params, kw, model.VOCAB))
    return out


def marginal_ranges(train):
    per = {}
    for f in train:
        for t, q in f["quantiles"].items():
            per.setdefault(t, []).append(q)
    return {t: (np.percentile(v, 0.5, axis=0), np.percentile(v, 99.5, axis=0))
            for t, v in per.items() if len(v) >= 20}


def markers_outside(f, ranges):
    n = 0
    for t, q in f["quantiles"].items():
        if t in ranges:
            lo, hi = ranges[t]
            n += int(np.any((np.array(q) < lo) | (np.array(q) > hi)))
    return n


def served_badly(f):
    return any(f["f1"].get(p, 1.0) < BAD_F1 for p in SCORED)


def share(flags):
    return round(float(np.mean(flags)), 4) if len(flags) else None


def status(novel, steps):
    v = np.float32(novel)
    if v >= steps["far_outside"]:
        return "far_outside"
    return "shifted" if v >= steps["shifted"] else "typical"


def steps_record(sets, real, shifted_files, n_validation):
    vals = np.array([f["novel"] for f in sets["validation"]], float)
    steps = {k: np.float32(np.percentile(vals, p)) for k, p in STEP_PERCENTILES.items()}

    def shares(fs):
        st = [status(f["novel"], steps) for f in fs]
        return {"far_outside": share([s == "far_outside" for s in st]),
                "shifted_or_far": share([s != "typical" for s in st]), "files": len(fs)}

    first = sim.SETS["validation"] + FIRST_UNSEEN_VALIDATION
    held = sets.get("holdout", [])
    return {
        "shifted": float(steps["shifted"]), "far_outside": float(steps["far_outside"]),
        "percentiles": STEP_PERCENTILES,
        "fit_on": (f"the novel fraction's {STEP_PERCENTILES['shifted']}th (shifted) and "
                   f"{STEP_PERCENTILES['far_outside']}th (far_outside) percentiles over {n_validation} "
                   f"simulated in-distribution validation files (seeds {first} to {first + n_validation - 1}; "
                   "not used to fit, calibrate or set the OOD threshold)"),
        "validation": shares(sets["validation"]),
        "validation_by_panel": {name: shares([f for f in sets["validation"] if lo <= f["read"] <= hi])
                                for name, lo, hi in PANEL_SIZES},
        "holdout": shares(held),
        "holdout_by_panel": {name: shares([f for f in held if lo <= f["read"] <= hi]) for name, lo, hi in PANEL_SIZES},
        "instrument": shares(sets["instrument"]),
        "species": shares(sets["species"]),
        "served_badly": shares([f for f in shifted_files if served_badly(f)]),
        "served_well": shares([f for f in shifted_files if not served_badly(f)]),
        "real_files": {rel: {"novel": round(float(f["novel"]), 6), "status": status(f["novel"], steps)}
                       for rel, f in real.items()},
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--run")
    ap.add_argument("--validation", type=int, default=80)
    ap.add_argument("--holdout", type=int, default=80)
    ap.add_argument("--shift", type=int, default=40)
    ap.add_argument("--procs", type=int, default=8)
    args = ap.parse_args()
    torch.set_num_threads(1)
    weights_crc32 = None
    if args.run:
        _W["net"] = calibrate.load_net(os.path.join(args.run, "calibrated.pt"))
        with open(os.path.join(args.run, "ood.json")) as f:
            _W["ood"] = json.load(f)
    else:
        import golden
        manifest, _W["net"] = golden.load()
        _W["ood"] = manifest["ood"]
        weights_crc32 = manifest["weights_crc32"]
    jobs = ([("train", k) for k in range(TRAIN_FILES)]
            + [("validation", FIRST_UNSEEN_VALIDATION + k) for k in range(args.validation)]
            + [("holdout", FIRST_UNSEEN_VALIDATION + args.validation + k) for k in range(args.holdout)]
            + [(s, k) for s in ("instrument", "species") for k in range(args.shift)])
    with multiprocessing.get_context("fork").Pool(args.procs) as pool:
        res = pool.map(sim_job, jobs, chunksize=1)
    sets = {}
    for (set_name, _), r in zip(jobs, res):
        sets.setdefault(set_name, []).append(r)
    real = real_files()
    ranges = marginal_ranges(sets.pop("train"))
    for f in [*[f for v in sets.values() for f in v], *real.values()]:
        f["marginals"] = markers_outside(f, ranges)
        del f["quantiles"]

    out = {"bundle": args.run or "committed", "weights_crc32": weights_crc32, "files": {k: len(v) for k, v in sets.items()},
           "served_badly_share": {k: share([served_badly(f) for f in v]) for k, v in sets.items()},
           "mean_f1": {k: {p: round(float(np.mean([f["f1"][p] for f in v if p in f["f1"]])), 4) for p in SCORED}
                       for k, v in sets.items()},
           "statistics": {}}
    shifted = sets["instrument"] + sets["species"]
    for stat in ("novel", "ambiguity", "marginals"):
        vals = np.array([f[stat] for f in sets["validation"]], float)
        # Decline strictly above the threshold; with a whole-number statistic
        # the quantile may tie many files, so the false declines are measured.
        t = float(np.percentile(vals, FALSE_DECLINE_QUANTILE))
        caught = lambda fs: [f[stat] > t for f in fs]  # noqa: E731
        out["statistics"][stat] = {
            "threshold": round(t, 6),
            "validation_declined": share(caught(sets["validation"])),
            "instrument_caught": share(caught(sets["instrument"])),
            "species_caught": share(caught(sets["species"])),
            "served_badly_caught": share(caught([f for f in shifted if served_badly(f)])),
            "served_well_declined": share(caught([f for f in shifted if not served_badly(f)])),
            "real_files": {rel: {"value": round(float(f[stat]), 6), "declined": bool(f[stat] > t)}
                           for rel, f in real.items()},
            "validation_percentiles": {p: round(float(np.percentile(vals, p)), 6) for p in (50, 90, 98, 100)},
        }
    out["steps"] = steps_record(sets, real, shifted, args.validation)
    out["per_file"] = {k: [{s: (round(float(f[s]), 6) if s != "f1" else {p: round(v, 4) for p, v in f[s].items()})
                            for s in ("novel", "ambiguity", "marginals", "read", "f1")} for f in v]
                       for k, v in sets.items()}
    out["real_files"] = {rel: {s: round(float(f[s]), 6) for s in ("novel", "ambiguity", "marginals")}
                         for rel, f in real.items()}
    with open(args.out, "w") as f:
        json.dump(out, f, indent=1)
    print(json.dumps({k: out[k] for k in ("files", "served_badly_share", "mean_f1", "statistics", "steps")}, indent=1))


if __name__ == "__main__":
    main()
