"""Writes a PX-9 bundle (weights.bin + manifest.json) from a state dict.

    /usr/bin/python3 tools/px9/export.py [--state STATE.pt] [--extra EXTRA.json] [--seed N] [OUT_DIR]

With --state it exports trained weights; --extra names a JSON object whose
keys (provenance, calibration, ood, metrics) replace or fill those of the
manifest. Without --state it exports a seeded, randomly initialised network
(a development bundle). The marker
vocabulary the bundle pins is core/data/markers.yaml, checked by size and
CRC-32 of its line-feed-only form.
"""
import argparse
import datetime
import json
import os
import struct
import sys
import zlib

import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def tensor_order():
    names = ["marker_emb.weight", "val_proj.weight", "val_proj.bias"]
    for layer in range(model.N_LAYERS):
        for t in ["self_attn.in_proj_weight", "self_attn.in_proj_bias",
                  "self_attn.out_proj.weight", "self_attn.out_proj.bias",
                  "linear1.weight", "linear1.bias", "linear2.weight", "linear2.bias",
                  "norm1.weight", "norm1.bias", "norm2.weight", "norm2.bias"]:
            names.append(f"encoder.layers.{layer}.{t}")
    for head, _ in model.HEADS:
        for t in ["0.weight", "0.bias", "3.weight", "3.bias", "6.weight", "6.bias"]:
            names.append(f"head.{head}.net.{t}")
    return names


def head_tensors(head):
    return [f"head.{head}.net.{t}" for t in
            ["0.weight", "0.bias", "3.weight", "3.bias", "6.weight", "6.bias"]]


def gate(head, threshold, markers, parent=None, classes=None, class_indices=None,
         class_index=0):
    g = {"tensors": head_tensors(head), "hidden": model.HIDDEN, "threshold": threshold,
         "required_markers": markers, "parent": parent}
    if classes is None:
        g["head"] = "binary"
    else:
        g["head"] = "softmax_class"
        g["classes"] = classes
        g["class_index"] = class_index
        g["class_indices"] = class_indices
    return g


GATES = {
    "lymphocytes": gate("lymphocytes", 0.65, ["FSC-A", "SSC-A"]),
    "live": gate("live", 0.75, ["VIABILITY"], parent="lymphocytes"),
    "bcell": gate("bcell", 0.95, ["CD20"]),
    "nk": gate("nk", 0.85, ["CD56"]),
    "nkt": gate("nkt", 0.95, ["CD3", "CD56"]),
    "intact": gate("intact", 0.5, ["FSC-A", "SSC-A"]),
    "monocyte": gate("flatmc", 0.5, ["CD14", "CD16"], parent="intact",
                     classes=model.FLATMC_CLASSES, class_indices=[0], class_index=0),
    "cd4": gate("tbranch", 0.2, ["CD4"], parent="cd3",
                classes=model.TBRANCH_CLASSES, class_indices=[0], class_index=0),
    "cd8": gate("tbranch", 0.6, ["CD8"], parent="cd3",
                classes=model.TBRANCH_CLASSES, class_indices=[1], class_index=1),
    "cd3": gate("tbranch", 0.7, ["CD3"],
                classes=model.TBRANCH_CLASSES, class_indices=[0, 1, 2], class_index=0),
}

CASCADE = {
    "Lymphocytes": {"chain": ["lymphocytes"], "label": "Lymphocytes"},
    "Live": {"chain": ["lymphocytes", "live"], "label": "Live lymphocytes"},
    "CD4-T": {"chain": ["cd3", "cd4"], "label": "CD4+ T cell"},
    "CD8-T": {"chain": ["cd3", "cd8"], "label": "CD8+ T cell"},
    "B-cell": {"chain": ["bcell"], "label": "B cell"},
    "NK": {"chain": ["nk"], "label": "NK cell"},
    "NK-T": {"chain": ["nkt"], "label": "NK T cell"},
    "Monocyte": {"chain": ["intact", "monocyte"], "label": "Monocyte"},
}


def development_state(seed):
    torch.manual_seed(seed)
    net = model.Px9()
    # Make the random heads a little more decisive than default initialisation,
    # so the development bundle's cascades pass some cells and block others.
    with torch.no_grad():
        for name, _ in model.HEADS:
            net.head[name].net[6].weight.mul_(8.0)
    return net.state_dict()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--state")
    ap.add_argument("--seed", type=int, default=9)
    ap.add_argument("--extra")
    ap.add_argument("out", nargs="?", default=os.path.join(ROOT, "core/model/data/px9"))
    args = ap.parse_args()

    state = torch.load(args.state, map_location="cpu") if args.state else development_state(args.seed)
    blob = bytearray()
    tensors = []
    for name in tensor_order():
        t = state[name].detach().to(torch.float32).contiguous()
        data = struct.pack("<%df" % t.numel(), *t.flatten().tolist())
        tensors.append({"name": name, "shape": list(t.shape), "dtype": "f32",
                        "offset": len(blob), "nbytes": len(data)})
        blob += data

    with open(os.path.join(ROOT, "core/data/markers.yaml"), "rb") as f:
        vocab_text = f.read().replace(b"\r\n", b"\n")

    manifest = {
        "format": "quarivent-px9-bundle",
        "format_version": 3,
        "created": datetime.datetime.utcnow().strftime("%Y%m%d_%H%M%S"),
        "weights_file": "weights.bin",
        "weights_crc32": "%08x" % (zlib.crc32(bytes(blob)) & 0xFFFFFFFF),
        "weights_bytes": len(blob),
        "vocab_file": "markers.yaml",
        "vocab_crc32": "%08x" % (zlib.crc32(vocab_text) & 0xFFFFFFFF),
        "vocab_bytes": len(vocab_text),
        "provenance": {
            "encoder_checkpoint": args.state or f"development-seed-{args.seed}",
            "head_checkpoints": {h: args.state or f"development-seed-{args.seed}"
                                 for h, _ in model.HEADS},
            "training_studies": [],
            "species_trained": "",
        },
        "architecture": {
            "d_model": model.D_MODEL, "n_layers": model.N_LAYERS, "n_heads": model.N_HEADS,
            "ff": model.FF, "activation": "gelu_exact", "norm_first": True,
            "final_encoder_norm": False, "layer_norm_eps": 1e-05,
            "pooling": "mean_over_tokens", "pad_idx": 0,
            "note": "pre-LN transformer encoder over one token per resolved channel; "
                    "mean of the final token vectors is the cell embedding",
        },
        "vocab": model.VOCAB,
        "gates": GATES,
        "cascade": CASCADE,
        "excluded_gates": {
            "singlets": "doublet discrimination is left to the analyst's own gate",
            "dc": "too few dendritic cells in the training panels for a stable head",
            "tcell": "covered by the cd3 gate of the tbranch head",
        },
        "tensors": tensors,
    }
    if not args.state:
        manifest["metrics"] = {"note": "random development weights; no evaluation"}
    if args.extra:
        with open(args.extra) as f:
            extra = json.load(f)
        for key in ("provenance", "calibration", "metrics", "ood"):
            if key in extra:
                manifest[key] = extra[key]
        if "architecture_note" in extra:
            manifest["architecture"]["note"] = extra["architecture_note"]

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "weights.bin"), "wb") as f:
        f.write(blob)
    with open(os.path.join(args.out, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(f"{len(tensors)} tensors, {len(blob)} bytes, crc {manifest['weights_crc32']}")


if __name__ == "__main__":
    main()
