"""Reads a PX-9 bundle back into a run folder, so later stages can start from
it and compare.py can measure against it when its own run folder is gone.

    /usr/bin/python3 tools/px9/import_bundle.py [--bundle DIR] RUN_DIR

Writes RUN_DIR/calibrated.pt (the bundle's weights as a state dict, exactly:
the blob holds float32, as torch does), RUN_DIR/calibration.json,
RUN_DIR/metrics.json and RUN_DIR/ood.json from the manifest's records.
The default bundle is the committed one, core/model/data/px9/. The blob is
checked against the manifest's size and CRC-32 first (golden.load).
"""
import argparse
import json
import os
import sys

import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bundle", default=golden.BUNDLE)
    ap.add_argument("run")
    args = ap.parse_args()
    manifest, net = golden.load(args.bundle)  # strict: every tensor of the network is in the bundle
    state = net.state_dict()
    os.makedirs(args.run, exist_ok=True)
    torch.save(state, os.path.join(args.run, "calibrated.pt"))
    records = {"calibration.json": manifest.get("calibration", {}).get("fit"),
               "metrics.json": manifest.get("metrics"), "ood.json": manifest.get("ood")}
    for name, rec in records.items():
        if rec is not None:
            with open(os.path.join(args.run, name), "w") as f:
                json.dump(rec, f, indent=1)
    print(f"{len(state)} tensors from {args.bundle} into {args.run}: "
          + ", ".join(["calibrated.pt"] + [n for n, r in records.items() if r is not None]))


if __name__ == "__main__":
    main()
