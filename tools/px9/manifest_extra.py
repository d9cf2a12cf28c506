"""Gathers what the trained bundle's manifest says about itself into
RUN_DIR/extra.json for export.py --extra: provenance, calibration (with the
species-shift CD3 figures the competence texts quote), ood and metrics.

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


def main():
    run = sys.argv[1]
    with open(os.path.join(run, "calibration.json")) as f:
        cal = json.load(f)
    with open(os.path.join(run, "metrics.json")) as f:
        metrics = json.load(f)
    with open(os.path.join(run, "ood.json")) as f:
        ood = json.load(f)
    sp = metrics["species"]["cd3"]
    v0 = sim.SETS["validation"]
    end_to_end = cal.get("state") == "finetuned.pt"
    if end_to_end:
        encoder = ("end-to-end-v1 (tools/px9/finetune.py: constructed encoder and trained heads, "
                   "then trained together)")
        heads = "calibrated.pt (heads trained by tools/px9/train.py, then with the encoder by " \
                "tools/px9/finetune.py, calibrated by tools/px9/calibrate.py)"
        note = ("pre-LN transformer encoder over one token per resolved channel; mean of the final token "
                "vectors is the cell embedding. In this bundle the encoder started from a construction "
                "(each marker's value and presence in dimensions of their own) and was then trained end to "
                "end with the gate heads.")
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
            "known_failure": "On the mouse-like species-shift set (LY6C, NK1.1, F4/80 panels) the cd3 gate "
                             f"ranks cells with AUROC {sp['auroc']:.3f} while its F1 at the human threshold "
                             f"is {sp['f1']:.3f}.",
            "species_shift_cd3_auroc": round(sp["auroc"], 4),
            "species_shift_cd3_f1": round(sp["f1"], 4),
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
