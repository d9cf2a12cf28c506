"""Measures whether a per-population withholding rule from the model's own
checks, calibrated on held-out simulated files, would keep the figures the
card quotes right: the bundle built into px9_eval, scored call by call.

    /usr/bin/python3 tools/px9/population_checks.py OUT.json [--build BUILD]
        [--work DIR] [--procs 6] [--validation 120] [--validation-from 430]
        [--validation-kind benchtop] [--instrument 60] [--species 40]

Files: validation files from seeds no training or calibration step uses
(2,000,430 on: after the 110 calibration, 240 OOD-threshold and 80
competence_calibration.py files), the instrument-shift and species-shift
sets, and the species files again with their mouse-only antigens' channels
unlabelled (as competence_calibration.py reads them; with the labels every
species file is declined). They are simulated into WORK (kept; a rerun on new weights only runs
px9_eval again) and scored by px9_eval in PROCS processes; the two real
files are scored against the hand-drawn reference gates and only reported.

A call is "shown" when the checks the application applies let its figures
be quoted (file answered, chain not blocked, a usable gate drawn), and wrong
when its F1 is below 0.8. Per population, each rule scores a call (larger
is less trustworthy): gate contamination, 1 - mean probability (the head's
mean over the called cells), 1 - captured share, and three combinations of
the call's rank on those three among the population's right validation
calls (any one, all, their mean). Its threshold is set where it hides at
most 2.5 % of that population's right shown validation calls, as the
data-side checks are set. The rule validation alone would pick for a
population is the one catching most wrong validation calls (none when no
rule catches one). OUT.json holds every rule's figures, each call's values
and the verdict: whether the picked rules withhold every wrong real call
and keep every right one. Prints the table REPORT.md quotes.

Rerun after an export, with px9_eval rebuilt first (it carries the bundle it
was built with): ninja -C BUILD px9_eval.
"""
import argparse
import bisect
import json
import math
import multiprocessing
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(ROOT, "..", "shared", "data")
REAL = ["fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs", "fcs/mass/130515_C2_stim_CD19-.fcs"]
REFERENCE = os.path.join(ROOT, "tests", "data", "px9", "reference", "reference_gates.json")
FIRST_UNSEEN_VALIDATION = 110 + 240 + 80
BAD_F1 = 0.8
HIDDEN_RIGHT_SHARE = 0.025
STATISTICS = ("contamination", "improbability", "uncaptured")
RULES = [*STATISTICS, "any", "all", "mean"]
SETS = ("validation", "instrument", "species", "species-unnamed")
SIMULATED = {s: s.split("-")[0] for s in SETS}
CHUNK = 5


def sim_job(job):
    import simulate as sim
    set_name, k, out_dir = job
    s = sim.make_sample(sim.SETS[SIMULATED[set_name]] + k, SIMULATED[set_name])
    if set_name == "species-unnamed":
        # As competence_calibration.py reads them: the mouse-only antigens'
        # channels unlabelled, so nothing but the data tells the file apart.
        for prm in s["params"]:
            if prm.get("token") in sim.MOUSE_MARKERS:
                prm["label"] = None
    name = s["keywords"]["$FIL"]
    if not os.path.exists(os.path.join(out_dir, name[:-4] + ".truth.csv")):
        sim.write_sample(s, out_dir)
    return name


def offsets(set_name, first, count, kind):
    """The first COUNT seed offsets from FIRST, only those of KIND when given."""
    if kind is None:
        return list(range(first, first + count))
    import simulate as sim
    out, k = [], first
    while len(out) < count:
        if sim.instrument_kind(sim.SETS[SIMULATED[set_name]] + k, SIMULATED[set_name]) == kind:
            out.append(k)
        k += 1
    return out


def sim_name(set_name, k):
    import simulate as sim
    return "px9sim_%s_%d" % (SIMULATED[set_name], sim.SETS[SIMULATED[set_name]] + k)


def simulate_set(set_name, ks, out_dir, procs):
    done = os.path.join(out_dir, ".complete-%d-%d-%d" % (ks[0], ks[-1], len(ks)) if ks else ".complete-none")
    if os.path.exists(done):
        return
    os.makedirs(out_dir, exist_ok=True)
    with multiprocessing.get_context("fork").Pool(procs) as pool:
        pool.map(sim_job, [(set_name, k, out_dir) for k in ks], chunksize=1)
    open(done, "w").close()


def eval_job(job):
    exe, files, out, reference = job
    cmd = [exe, "--json", out] + (["--reference", reference] if reference else []) + files
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0 and not os.path.exists(out):
        raise RuntimeError("px9_eval failed on %s: %s" % (files, r.stderr[-2000:]))
    with open(out) as f:
        return json.load(f)


def statistics(check):
    g = check.get("gate")
    if not g:
        return None
    return {"contamination": g["contamination"], "improbability": 1.0 - check["mean_probability"],
            "uncaptured": 1.0 - g["captured"]}


def kind_of(set_name, name):
    import simulate as sim
    seed = int(name[:-4].rsplit("_", 1)[1])
    return sim.instrument_kind(seed, SIMULATED[set_name])


def calls(result, set_name):
    """One row per population a file answers and scores: whether the checks
    before this rule show it, its F1 and its statistics."""
    out = []
    for f in result["files"]:
        if f["status"] != "scored" or not f.get("labels"):
            continue
        name = os.path.basename(f["path"])
        kind = kind_of(set_name, name) if set_name != "real" else None
        for pop, a in f["populations"].items():
            c = f["checks"].get(pop, {})
            st = statistics(c)
            shown = st is not None and c["gate"]["usable"] and pop not in f["not_answered"]
            out.append({"set": set_name, "kind": kind, "file": name, "population": pop,
                        "f1": a["f1"] if a["f1"] is not None else 0.0, "shown": shown,
                        "events": c.get("event_count"), **(st or {})})
    return out


def threshold_for(values):
    """Smallest t with at most HIDDEN_RIGHT_SHARE of values strictly above it."""
    v = sorted(values)
    return v[len(v) - 1 - math.floor(HIDDEN_RIGHT_SHARE * len(v))]


def scorers(right_validation):
    """Each rule's score of a call, larger meaning less trustworthy: the
    three statistics, and three combinations of the call's upper-tail rank
    on each among the population's right validation calls (any one extreme,
    all extreme, extreme on average)."""
    ref = {s: sorted(r[s] for r in right_validation) for s in STATISTICS}

    def rank(r, s):
        return bisect.bisect_left(ref[s], r[s]) / len(ref[s])

    out = {s: (lambda r, s=s: r[s]) for s in STATISTICS}
    out["any"] = lambda r: max(rank(r, s) for s in STATISTICS)
    out["all"] = lambda r: min(rank(r, s) for s in STATISTICS)
    out["mean"] = lambda r: sum(rank(r, s) for s in STATISTICS) / len(STATISTICS)
    out["ranks"] = lambda r: {s: round(rank(r, s), 4) for s in STATISTICS}
    return out


def study(rows, real_rows):
    out = {}
    for pop in sorted({r["population"] for r in rows}):
        mine = [r for r in rows if r["population"] == pop and r["shown"]]
        per_set = {s: [r for r in mine if r["set"] == s] for s in SETS}
        right_val = [r for r in per_set["validation"] if r["f1"] >= BAD_F1]
        real = [r for r in real_rows if r["population"] == pop and r["shown"]]
        entry = {"shown": {s: len(v) for s, v in per_set.items()},
                 "wrong": {s: sum(r["f1"] < BAD_F1 for r in v) for s, v in per_set.items()},
                 "mass_shown": {s: sum(r["kind"] == "mass" for r in v) for s, v in per_set.items()},
                 "mass_wrong": {s: sum(r["kind"] == "mass" and r["f1"] < BAD_F1 for r in v)
                                for s, v in per_set.items()},
                 "rules": {}}
        if not right_val:
            out[pop] = entry
            continue
        sc = scorers(right_val)
        entry["real_ranks"] = {r["file"]: sc["ranks"](r) for r in real}
        for rule in RULES:
            t = threshold_for([sc[rule](r) for r in right_val])
            fig = {"threshold": round(t, 6)}
            for s, v in per_set.items():
                fig[s] = {"wrong_caught": sum(r["f1"] < BAD_F1 and sc[rule](r) > t for r in v),
                          "right_hidden": sum(r["f1"] >= BAD_F1 and sc[rule](r) > t for r in v)}
            fig["real_files"] = {r["file"]: {"value": round(sc[rule](r), 6), "f1": round(r["f1"], 4),
                                             "withheld": sc[rule](r) > t} for r in real}
            entry["rules"][rule] = fig
        # The rule validation alone would pick: most wrong validation calls
        # caught (all rules hide the same share of right ones by construction).
        best = max(RULES, key=lambda k: (entry["rules"][k]["validation"]["wrong_caught"],
                                         -entry["rules"][k]["validation"]["right_hidden"], -RULES.index(k)))
        entry["chosen_on_validation"] = best if entry["rules"][best]["validation"]["wrong_caught"] else None
        out[pop] = entry
    return out


def verdict(by_pop):
    """Whether the rules chosen on validation withhold every wrong real call
    and keep every right one shown."""
    wrong_kept, right_hidden = [], []
    for pop, e in by_pop.items():
        rule = e.get("chosen_on_validation")
        for name, fig in (e["rules"][rule]["real_files"].items() if rule else []):
            if fig["f1"] < BAD_F1 and not fig["withheld"]:
                wrong_kept.append((pop, name))
            if fig["f1"] >= BAD_F1 and fig["withheld"]:
                right_hidden.append((pop, name))
    return {"separates": not wrong_kept and not right_hidden, "wrong_still_shown": wrong_kept,
            "right_withheld": right_hidden}


def table(by_pop):
    lines = ["| population | rule | threshold | wrong caught: validation, instrument, species, "
             "species unlabelled | right hidden: validation, instrument, species unlabelled | "
             "real files (value, F1, withheld) |",
             "|---|---|---|---|---|---|"]
    for pop, e in by_pop.items():
        for rule, fig in e["rules"].items():
            mark = " (chosen)" if e.get("chosen_on_validation") == rule else ""
            wr = ", ".join("%d/%d" % (fig[s]["wrong_caught"], e["wrong"][s]) for s in SETS)
            rh = ", ".join("%d/%d" % (fig[s]["right_hidden"], e["shown"][s] - e["wrong"][s])
                           for s in SETS if s != "species")
            real = "; ".join("%s %.3f, %.3f, %s" % ("MACSQuant" if "MACSQuant" in n else "mass", v["value"], v["f1"],
                                                    "yes" if v["withheld"] else "no")
                             for n, v in fig["real_files"].items()) or "-"
            lines.append("| %s | %s%s | %.4f | %s | %s | %s |" % (pop, rule, mark, fig["threshold"], wr, rh, real))
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "px9_population_checks"))
    ap.add_argument("--procs", type=int, default=6)
    ap.add_argument("--validation", type=int, default=120)
    ap.add_argument("--validation-from", type=int, default=FIRST_UNSEEN_VALIDATION,
                    help="first validation seed offset (a second sample: 550 on)")
    ap.add_argument("--validation-kind", choices=("flow", "benchtop", "mass"),
                    help="only validation files of this instrument kind")
    ap.add_argument("--instrument", type=int, default=60)
    ap.add_argument("--species", type=int, default=40)
    args = ap.parse_args()
    exe = os.path.join(args.build, "tools", "px9_eval", "px9_eval")
    if not os.access(exe, os.X_OK):
        sys.exit("no px9_eval in %s (ninja -C %s px9_eval)" % (args.build, args.build))
    sets = {"validation": (args.validation_from, args.validation), "instrument": (0, args.instrument),
            "species": (0, args.species), "species-unnamed": (0, args.species)}
    jobs, owners = [], []
    for s, (first, count) in sets.items():
        d = os.path.join(args.work, s)
        ks = offsets(s, first, count, args.validation_kind if s == "validation" else None)
        simulate_set(s, ks, d, args.procs)
        names = {"%s.fcs" % sim_name(s, k) for k in ks}
        files = sorted(os.path.join(d, n) for n in os.listdir(d) if n in names)
        for i in range(0, len(files), CHUNK):
            jobs.append((exe, files[i:i + CHUNK], os.path.join(args.work, "%s-%03d.json" % (s, i // CHUNK)), None))
            owners.append(s)
    jobs.append((exe, [os.path.join(DATA, r) for r in REAL], os.path.join(args.work, "real.json"), REFERENCE))
    owners.append("real")
    with multiprocessing.get_context("fork").Pool(args.procs) as pool:
        results = pool.map(eval_job, jobs, chunksize=1)
    rows, real_rows, weights = [], [], set()
    for s, res in zip(owners, results):
        weights.add(res["bundle"]["weights_crc32"])
        (real_rows if s == "real" else rows).extend(calls(res, s))
    by_pop = study(rows, real_rows)
    out = {"weights_crc32": sorted(weights), "files": {s: c for s, (_, c) in sets.items()},
           "first_validation_seed": args.validation_from, "hidden_right_share": HIDDEN_RIGHT_SHARE,
           "bad_f1": BAD_F1, "verdict": verdict(by_pop), "populations": by_pop,
           "real_calls": real_rows, "calls": rows}
    with open(args.out, "w") as f:
        json.dump(out, f, indent=1)
    print(table(by_pop))
    print(json.dumps(out["verdict"]))


if __name__ == "__main__":
    main()
