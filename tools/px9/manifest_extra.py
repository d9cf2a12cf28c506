"""Gathers what the trained bundle's manifest says about itself into
RUN_DIR/extra.json for export.py --extra: provenance, calibration (with the
simulated species-shift CD3 figures, which no text quotes), ood and metrics.

    /usr/bin/python3 tools/px9/manifest_extra.py RUN_DIR
"""
import json
import os
import sys

import simulate as sim


def metrics_record(metrics):
    """metrics.json as the manifest carries it: per-file novel fractions left out."""
    return {k: ({kk: vv for kk, vv in v.items() if kk != "novel_fraction"} | {
        "novel_fraction": {kk: vv for kk, vv in v["novel_fraction"].items() if kk != "per_file"}})
        if k != "real_files" else v for k, v in metrics.items()}


CROSS_SPECIES = ("Cross-species: on mouse data the model still ranked cells correctly (CD3 AUROC 0.967) "
                 "while F1 at these thresholds fell to 0.0.")


def known_failure(metrics, ood):
    """The failures the measurements show, worst first within each kind."""
    parts = []
    real = []
    for rel, r in metrics.get("real_files", {}).items():
        answered = [(v["f1"], p) for p, v in r["populations"].items() if v.get("answered")]
        if answered:
            f1, pop = min(answered)
            real.append(f"{os.path.splitext(os.path.basename(rel))[0]}: {pop} F1 {f1:.2f} with "
                        f"{100 * r['novel_fraction']:.1f}% of cells outside the trained region")
    if real:
        parts.append("Real files (never trained on): " + "; ".join(real) + ".")
    inst = metrics.get("instrument", {}).get("populations", {})
    if inst:
        f1, pop = min((v["f1"], p) for p, v in inst.items())
        parts.append(f"Unseen fluorochromes and gains (instrument-shift set, simulated): lowest F1 {pop} {f1:.3f}.")
    groups = ood.get("held_out_files", {}).get("by_panel_size", {})
    small, large = groups.get("up to 10 channels"), groups.get("15 or more channels")
    if small and large:
        parts.append(f"Small panels: held-out validation files of up to 10 channels read a median "
                     f"{100 * small['median']:.2f}% of cells outside the trained region (up to "
                     f"{100 * small['max']:.1f}%), files of 15 or more {100 * large['median']:.2f}% "
                     f"(up to {100 * large['max']:.1f}%), though all are simulated like the training data.")
    # The species-shift set is simulated: the cross-species sentence keeps the
    # fixed figures measured on real mouse data, never this set's.
    parts.append(CROSS_SPECIES)
    return " ".join(parts)


def calibration_quotes(metrics, ood):
    """The calibration fields that come from the evaluation, not the fit."""
    sp = metrics["species"]["cd3"]
    return {"known_failure": known_failure(metrics, ood),
            "species_shift_cd3_auroc": round(sp["auroc"], 4),
            "species_shift_cd3_f1": round(sp["f1"], 4)}


def main():
    run = sys.argv[1]
    with open(os.path.join(run, "calibration.json")) as f:
        cal = json.load(f)
    with open(os.path.join(run, "metrics.json")) as f:
        metrics = json.load(f)
    with open(os.path.join(run, "ood.json")) as f:
        ood = json.load(f)
    v0 = sim.SETS["validation"]
    end_to_end = cal.get("state") == "finetuned.pt"
    if end_to_end:
        encoder = ("end-to-end-v2 (tools/px9/finetune.py: constructed encoder and trained heads, "
                   "then trained together, a share of the steps reading small views of the panel and a "
                   "term evening out the files' spread around the OOD centroids; tools/px9/pipeline.sh)")
        heads = "calibrated.pt (heads trained by tools/px9/train.py, then with the encoder by " \
                "tools/px9/finetune.py, calibrated by tools/px9/calibrate.py)"
        note = ("pre-LN transformer encoder over one token per resolved channel; mean of the final token "
                "vectors is the cell embedding. In this bundle the encoder started from a construction "
                "(each marker's value and presence in dimensions of their own) and was then trained end to "
                "end with the gate heads, also on views of fewer channels, so that a small panel's cells "
                "lie about as near the training region as a large panel's.")
    else:
        encoder = "constructed-encoder-v1 (tools/px9/train.py constructed_encoder)"
        heads = "calibrated.pt (heads trained by tools/px9/train.py, calibrated by tools/px9/calibrate.py)"
        note = ("pre-LN transformer encoder over one token per resolved channel; mean of the "
                "final token vectors is the cell embedding. In this bundle the encoder is set "
                "by construction (each marker's value and presence in dimensions of their own; "
                "attention and layers 1-2 add nothing) and the gate heads are trained.")
    extra = {
        "provenance": {
            "encoder_checkpoint": encoder,
            "head_checkpoints": {h: heads for h in ["lymphocytes", "live", "bcell", "nk", "nkt", "intact", "flatmc",
                                           "tbranch"]},
            "training_studies": ["quarivent-blood-sim-v1"],
            "species_trained": "Homo sapiens, simulated",
        },
        "calibration": {
            "thresholds_fit_on": "Homo sapiens, simulated blood (quarivent-blood-sim-v1, validation seeds "
                                 f"{v0}-{v0 + cal['validation_files'] - 1}: PBMC-like and lysed-blood "
                                 "panels of random markers)",
            **calibration_quotes(metrics, ood),
            "method": "binary heads: output bias shifted so the validation F1-best point is the threshold; "
                      "tbranch and flatmc: per-class bias offsets searched for the best validation cascade F1",
            "fit": {k: cal[k] for k in ("binary", "tbranch", "flatmc", "validation_files", "validation_cells")},
        },
        "ood": ood,
        "metrics": metrics_record(metrics),
        "architecture_note": note,
    }
    with open(os.path.join(run, "extra.json"), "w") as f:
        json.dump(extra, f)
    print(os.path.join(run, "extra.json"))


if __name__ == "__main__":
    main()
