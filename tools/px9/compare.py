"""Compares two runs' calibrated validation figures (the ones a bundle is
chosen on) and prints their test-set and real-file figures beside them
(only reported, never chosen on).

    /usr/bin/python3 tools/px9/compare.py OLD_RUN NEW_RUN

A run qualifies when, on validation, every population with a goal meets
it (lymphocytes, bcell, CD4-T, CD8-T, Monocyte 0.95; nk 0.9; nkt 0.8) and
its OOD record's held-out files put a resampled 100-file mean inside the
0.5-2% band at least 95% of the time (ood.json, held_out_files). The new
run is chosen when it qualifies and the old does not; when both qualify
(or neither), when the mean of its ten validation F1 figures (six binary
heads at their F1-best point, CD3, CD4-T, CD8-T, Monocyte) is higher and
none of them is lower by more than 0.01.
"""
import json
import os
import sys


def validation_figures(run):
    cal = json.load(open(os.path.join(run, "calibration.json")))
    out = {g: v["best_f1"] for g, v in cal["binary"].items()}
    out.update(zip(["CD3", "CD4-T", "CD8-T"], cal["tbranch"]["f1_cd3_cd4t_cd8t"]))
    out["Monocyte"] = cal["flatmc"]["f1_monocyte"]
    return out


GOALS = {"lymphocytes": 0.95, "bcell": 0.95, "CD4-T": 0.95, "CD8-T": 0.95, "Monocyte": 0.95,
         "nk": 0.9, "nkt": 0.8}
BAND_SHARE = 0.95


def record_band_share(run):
    """None when the run's record predates the band figure."""
    return json.load(open(os.path.join(run, "ood.json")))["held_out_files"].get("band_share_100_files")


def qualifies(figures, share):
    misses = [f"{k} {figures[k]:.4f} < {g}" for k, g in GOALS.items() if figures[k] < g]
    if share is None or share < BAND_SHARE:
        misses.append(f"100-file band share {share} < {BAND_SHARE}")
    return not misses, misses


def set_f1(run, set_name):
    m = json.load(open(os.path.join(run, "metrics.json")))
    if set_name == "real_files":
        return {f"{os.path.basename(rel)[:12]} {p}": v.get("f1") for rel, r in m[set_name].items()
                for p, v in r["populations"].items()}
    s = m[set_name]
    out = {p: v["f1"] for p, v in s["populations"].items()}
    out["novel %"] = 100 * s["novel_fraction"]["mean"]
    return out


def table(title, a, b):
    print(f"\n{title}\n| figure | old | new | change |\n|---|---|---|---|")
    for k in a:
        x, y = a[k], b.get(k)
        if x is None or y is None:
            print(f"| {k} | {x} | {y} | |")
        else:
            print(f"| {k} | {x:.4f} | {y:.4f} | {y - x:+.4f} |")


def main():
    old, new = sys.argv[1], sys.argv[2]
    va, vb = validation_figures(old), validation_figures(new)
    table("Validation (calibrated)", va, vb)
    mean_a, mean_b = sum(va.values()) / len(va), sum(vb.values()) / len(vb)
    worst = min(vb[k] - va[k] for k in va)
    qa, miss_a = qualifies(va, record_band_share(old))
    qb, miss_b = qualifies(vb, record_band_share(new))
    print(f"\nmean validation F1 old {mean_a:.4f}, new {mean_b:.4f}; largest drop {worst:+.4f}")
    for name, q, miss in (("old", qa, miss_a), ("new", qb, miss_b)):
        print(f"{name} {'qualifies' if q else 'does not qualify: ' + '; '.join(miss)}")
    better = qb and not qa or qb == qa and mean_b > mean_a and worst >= -0.01
    print(f"new is {'better' if better else 'NOT better'} on validation")
    for s in ("test", "instrument", "species", "real_files"):
        if all(os.path.exists(os.path.join(r, "metrics.json")) for r in (old, new)):
            table(f"Set {s} (reported only)", set_f1(old, s), set_f1(new, s))


if __name__ == "__main__":
    main()
