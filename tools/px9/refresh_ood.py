"""Refits the committed bundle's OOD statistics and re-measures it, leaving
its weights as they are.

    /usr/bin/python3 tools/px9/refresh_ood.py RUN_DIR [TEST_FILES (100)]

The OOD record depends on the encoder only, so it can be redone without
retraining or recalibrating the heads (the embeddings are the full forward
pass of the committed encoder, whatever its weights). Steps: RUN_DIR/calibrated.pt
is written from the committed weights.bin (so evaluate.py measures exactly
the shipped heads); validation.pkl and ood_threshold.pkl are drawn from
their seeds if missing; calibrate.py --ood-only writes ood.json;
evaluate.py writes metrics.json; then the manifest's `ood` and `metrics`
records and the calibration fields taken from the evaluation (known failure,
species-shift CD3 figures) are replaced in place and golden.py rewrites the fixtures (only the
OOD figures of sim_golden.json change). weights.bin, its CRC and every other
record stay unchanged. The new record has no calibrated novel-fraction steps
(they were fit on the old one), so the fixed steps apply until
competence_calibration.py and competence_steps.py are rerun.
"""
import json
import os
import subprocess
import sys

# The steps run as subprocesses and inherit these (see pipeline.sh).
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_WAIT_POLICY", "PASSIVE")

import numpy as np
import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibrate  # noqa: E402
import export  # noqa: E402
from manifest_extra import calibration_quotes, metrics_record  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = os.path.join(export.ROOT, "core/model/data/px9")


def bundle_state(bundle):
    with open(os.path.join(bundle, "manifest.json")) as f:
        manifest = json.load(f)
    with open(os.path.join(bundle, "weights.bin"), "rb") as f:
        blob = f.read()
    state = {}
    for t in manifest["tensors"]:
        a = np.frombuffer(blob, "<f4", count=t["nbytes"] // 4, offset=t["offset"])
        state[t["name"]] = torch.from_numpy(a.copy()).reshape(t["shape"])
    return manifest, state


def main():
    run = os.path.realpath(sys.argv[1])
    n_test = sys.argv[2] if len(sys.argv) > 2 else "100"
    py = "/usr/bin/python3"
    os.makedirs(run, exist_ok=True)
    manifest, state = bundle_state(BUNDLE)
    torch.save(state, os.path.join(run, "calibrated.pt"))
    # The shipped heads load into the network unchanged.
    calibrate.load_net(os.path.join(run, "calibrated.pt"))

    def step(*args):
        subprocess.run([py, *args], cwd=HERE, check=True)

    if not os.path.exists(os.path.join(run, "validation.pkl")):
        step("dataset.py", "validation", "110", "3072", os.path.join(run, "validation.pkl"), "1")
    if not os.path.exists(os.path.join(run, "ood_threshold.pkl")):
        step("dataset.py", "validation", str(calibrate.THRESHOLD_FILES), "3072",
             os.path.join(run, "ood_threshold.pkl"), "6", str(calibrate.THRESHOLD_FILES_START))
    step("calibrate.py", run, "--ood-only")
    step("evaluate.py", run, n_test)

    with open(os.path.join(run, "ood.json")) as f:
        manifest["ood"] = json.load(f)
    with open(os.path.join(run, "metrics.json")) as f:
        metrics = json.load(f)
    manifest["metrics"] = metrics_record(metrics)
    manifest["calibration"].update(calibration_quotes(metrics, manifest["ood"]))
    with open(os.path.join(BUNDLE, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print("updated", os.path.join(BUNDLE, "manifest.json"))
    # The simulated-file fixture carries the OOD check's figures.
    step("golden.py")


if __name__ == "__main__":
    main()
