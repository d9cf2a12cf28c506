"""Writes the figure tables of tools/px9/REPORT.md from a run's
calibration.json and metrics.json.

    /usr/bin/python3 tools/px9/report.py RUN_DIR > tools/px9/REPORT_figures.md
"""
import json
import os
import statistics
import sys


def main():
    run = sys.argv[1]
    cal = json.load(open(os.path.join(run, "calibration.json")))
    m = json.load(open(os.path.join(run, "metrics.json")))
    out = []
    w = out.append
    w("## Calibration (validation)\n")
    w(f"{cal['validation_files']} validation files, {cal['validation_cells']:,} cells.\n")
    w("| head | cells | best F1 | bias shift |\n|---|---|---|---|")
    for g, v in cal["binary"].items():
        w(f"| {g} | {v['cells']:,} | {v['best_f1']:.4f} | {v['bias_shift']:+.3f} |")
    tb = cal["tbranch"]
    w(f"\ntbranch offsets (cd4t, cd8t, tother, nont, unassigned): {', '.join('%+.2f' % x for x in tb['offsets'])}; "
      f"validation F1 CD3 {tb['f1_cd3_cd4t_cd8t'][0]:.4f}, CD4-T {tb['f1_cd3_cd4t_cd8t'][1]:.4f}, "
      f"CD8-T {tb['f1_cd3_cd4t_cd8t'][2]:.4f}.")
    fm = cal["flatmc"]
    w(f"flatmc offsets: {', '.join('%+.2f' % x for x in fm['offsets'])}; validation Monocyte F1 {fm['f1_monocyte']:.4f}.\n")
    # refresh_ood.py refits the OOD record alone: its ood.json is the newer one.
    ood_path = os.path.join(run, "ood.json")
    o = json.load(open(ood_path)) if os.path.exists(ood_path) else cal["ood"]
    w(f"OOD: K = 32 on {o['fit']['fit_cells']:,} embeddings of {o['fit']['fit_files']} validation files; "
      f"held out {o['fit']['held_out_cells']:,} cells; novel_cell_threshold {o['novel_cell_threshold']:.4f}; "
      "percentiles " + ", ".join(f"{k} {v:.4f}" for k, v in o["reference_percentiles"].items()) + ".\n")
    if "held_out_files" in o:
        h = o["held_out_files"]
        w("Held-out files' own shares beyond the threshold (validation; \"shifted\" from 5%, \"far\" from 15%):\n")
        w("| panel | files | mean | median | p90 | max | shifted or far | far |\n|---|---|---|---|---|---|---|---|")
        for name, g in [("all", h["all"])] + list(h["by_panel_size"].items()):
            w(f"| {name} | {g['files']} | {100 * g['mean']:.2f}% | {100 * g['median']:.2f}% | {100 * g['p90']:.2f}% | "
              f"{100 * g['max']:.2f}% | {100 * g['shifted_or_far']:.1f}% | {100 * g['far']:.1f}% |")
        w(f"\nCorrelation of a file's share with its number of channels read: {h['panel_size_correlation']:+.2f}.\n")
    for set_name in ("test", "instrument", "species"):
        s = m[set_name]
        w(f"## Set `{set_name}` ({s['files']} files)\n")
        w("| population | files answered | TP | FP | FN | precision | recall | F1 |\n|---|---|---|---|---|---|---|---|")
        for p, v in s["populations"].items():
            w(f"| {p} | {v['files']} | {v['tp']:,} | {v['fp']:,} | {v['fn']:,} | {v['precision']:.4f} | "
              f"{v['recall']:.4f} | {v['f1']:.4f} |")
        w("\nPer-gate AUROC: " + ", ".join(f"{g} {a:.4f}" for g, a in s["auroc"].items()) + ".")
        nf = s["novel_fraction"]
        line = f"Novel fraction: mean {100 * nf['mean']:.2f}%, range {100 * nf['min']:.2f}% to {100 * nf['max']:.2f}%"
        per = nf.get("per_file")
        if per:
            line += f", median file {100 * statistics.median(per):.2f}%"
            if len(per) > 20:
                line += f"; the first 20 files (seeds as in earlier reports) mean {100 * sum(per[:20]) / 20:.2f}%"
        w(line + ".")
        if "cd3" in s:
            c = s["cd3"]
            w(f"cd3 gate alone: AUROC {c['auroc']:.4f}, F1 {c['f1']:.4f} (precision {c['precision']:.4f}, "
              f"recall {c['recall']:.4f}).")
        w("")
    w("## Real files (test only)\n")
    for rel, r in m["real_files"].items():
        w(f"`{rel}`: {r['events']:,} events, compensated {r['compensated']}, read {', '.join(r['read'])}; "
          f"no embedding: {', '.join(r['no_embedding']) or 'none'}; novel fraction {100 * r['novel_fraction']:.2f}%.\n")
        w("| population | reference count | model count | precision | recall | F1 |\n|---|---|---|---|---|---|")
        for p, v in r["populations"].items():
            if not v["answered"]:
                w(f"| {p} | {v['reference_count']:,} | not answered (panel lacks a required marker) | | | |")
            else:
                w(f"| {p} | {v['reference_count']:,} | {v['model_count']:,} | {v['precision']:.4f} | "
                  f"{v['recall']:.4f} | {v['f1']:.4f} |")
        w("")
    print("\n".join(out))


if __name__ == "__main__":
    main()
