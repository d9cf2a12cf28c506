"""How evenly a state's novel fraction falls over validation files: the OOD
record's fit on fewer cells, its per-file shares by panel size, and how
often a 100-file set's mean lands in the 0.5-2% band. A check to run on a
training stage's checkpoints; it reads validation files only.

    /usr/bin/python3 tools/px9/novel_by_panel.py RUN_DIR STATE [--fit-files 40] [--cells 1024]
                                                [--threads 4]

STATE is a state dict in RUN_DIR (finetuned.pt, calibrated.pt, ...) or a
training checkpoint (its "model"). The centroids come from the first CELLS
cells (at most calibrate.FIT_CELLS) of the first FIT_FILES files of
validation.pkl, the threshold and the shares from the first CELLS cells of
each file of ood_threshold.pkl. With --fit-files 110 --cells 3072 it is the
record calibrate.py writes.
"""
import argparse
import json
import os
import pickle
import sys

import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibrate  # noqa: E402
import model  # noqa: E402
import train  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("run")
    ap.add_argument("state")
    ap.add_argument("--fit-files", type=int, default=40)
    ap.add_argument("--cells", type=int, default=1024)
    ap.add_argument("--threads", type=int, default=4)
    args = ap.parse_args()
    torch.set_num_threads(args.threads)
    st = torch.load(os.path.join(args.run, args.state))
    net = model.Px9()
    train.constructed_encoder(net)
    net.load_state_dict(st["model"] if "model" in st else st)
    net.eval()
    with open(os.path.join(args.run, "validation.pkl"), "rb") as f:
        fit = pickle.load(f)[:args.fit_files]
    with open(os.path.join(args.run, "ood_threshold.pkl"), "rb") as f:
        held = pickle.load(f)
    for f in fit + held:
        f["x"] = f["x"][:args.cells]
    train.embed_files(net, fit + held)
    rec = calibrate.fit_ood(fit, held)
    print(json.dumps({"state": args.state, "threshold": rec["novel_cell_threshold"], **rec["held_out_files"]},
                     indent=1))


if __name__ == "__main__":
    main()
