"""Writes tests/data/px9/encoder_golden.json and the preprocessing fixture
(sim_golden.fcs, sim_golden.json) from the committed bundle.

    /usr/bin/python3 tools/px9/golden.py

Runs torch's own forward pass (eval mode) on the weights in
core/model/data/px9/ over a few token sets and values, and records the cell
embeddings, every head's outputs and every gate's probabilities, so the C++
encoder and heads are checked against an independent implementation.
"""
import json
import os
import struct
import sys
import zlib

import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUNDLE = os.path.join(ROOT, "core/model/data/px9")
OUT = os.path.join(ROOT, "tests/data/px9/encoder_golden.json")

# Model-space values lie about in [-0.5, 1.5] (asinh and percentile scales);
# the specials reach a little past both ends and well past the top.
SPECIAL = [0.0, 1e-3, -1e-3, 1.0, -0.75, 4.0]


def load(bundle=BUNDLE):
    """The bundle's manifest and its weights in the torch network (eval
    mode); the blob is checked against the manifest's size and CRC-32."""
    with open(os.path.join(bundle, "manifest.json")) as f:
        manifest = json.load(f)
    with open(os.path.join(bundle, manifest["weights_file"]), "rb") as f:
        blob = f.read()
    if len(blob) != manifest["weights_bytes"] or \
            "%08x" % (zlib.crc32(blob) & 0xFFFFFFFF) != manifest["weights_crc32"]:
        raise SystemExit(f"{bundle}: the weights do not match the manifest's size and CRC-32")
    state = {}
    for t in manifest["tensors"]:
        n = t["nbytes"] // 4
        vals = struct.unpack_from("<%df" % n, blob, t["offset"])
        state[t["name"]] = torch.tensor(vals, dtype=torch.float32).reshape(t["shape"])
    net = model.Px9()
    net.load_state_dict(state)
    net.eval()
    return manifest, net


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def cells_for(n, gen):
    rows = []
    # Each special value on every token, then the specials staggered across
    # tokens, then a few ordinary cells.
    for v in SPECIAL:
        rows.append([v] * n)
    for s in range(len(SPECIAL)):
        rows.append([SPECIAL[(s + i) % len(SPECIAL)] for i in range(n)])
    for _ in range(4):
        rows.append([f32(x) for x in (torch.randn(n, generator=gen) * 0.5 + 0.4).tolist()])
    return rows


def main():
    manifest, net = load()
    vocab = {t: i for i, t in enumerate(manifest["vocab"])}
    token_sets = [
        ["CD3"],
        ["FSC-A", "SSC-A"],
        ["FSC-A", "SSC-A", "CD3", "CD4", "CD8", "CD19", "VIABILITY"],
        ["FSC-A", "FSC-H", "SSC-A", "SSC-H", "CD3", "CD4", "CD8", "CD14", "CD16", "CD19",
         "CD20", "CD45", "CD56", "HLA-DR", "VIABILITY"],
        ["CD3", "CD3", "CD4"],  # a repeated token
    ]
    gen = torch.Generator().manual_seed(36)
    heads = sorted({g["tensors"][0].rsplit(".net.", 1)[0] for g in manifest["gates"].values()})
    cases = []
    with torch.no_grad():
        for names in token_sets:
            ids = [vocab[t] for t in names]
            values = cells_for(len(ids), gen)
            idt = torch.tensor([ids] * len(values), dtype=torch.long)
            vt = torch.tensor(values, dtype=torch.float32)
            emb = net.encode(idt, vt)
            logits = {}
            for key in heads:
                logits[key] = net.head[key.split(".", 1)[1]](emb)
            probs = {}
            for gname, g in manifest["gates"].items():
                out = logits[g["tensors"][0].rsplit(".net.", 1)[0]]
                if g.get("head", "binary") == "binary":
                    probs[gname] = torch.sigmoid(out[:, 0]).tolist()
                else:
                    sel = g.get("class_indices") or [g.get("class_index", 0)]
                    probs[gname] = torch.softmax(out, dim=1)[:, sel].sum(dim=1).tolist()
            cases.append({
                "tokens": names,
                "token_ids": ids,
                "values": values,
                "embeddings": emb.tolist(),
                "head_outputs": {k: v.tolist() for k, v in logits.items()},
                "probabilities": probs,
            })
    doc = {
        "about": "torch %s forward (eval) on the committed PX-9 bundle; tools/px9/golden.py" % torch.__version__,
        "weights_crc32": manifest["weights_crc32"],
        "cases": cases,
    }
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        json.dump(doc, f)
        f.write("\n")
    print(OUT, os.path.getsize(OUT), "bytes")
    preprocess_golden(manifest, net)



FIXTURE_SEED = 6_000_156
FIXTURE_EVENTS = 1200
FIXTURE_FCS = os.path.join(ROOT, "tests/data/px9/sim_golden.fcs")
FIXTURE_JSON = os.path.join(ROOT, "tests/data/px9/sim_golden.json")


def preprocess_golden(manifest, net):
    """A small simulated FCS file and what preprocessing and the cascades
    make of it: every parameter's model-space value, the kept channels,
    the token set, and each population's count (with how many cells lie
    within 1e-5 of a threshold of its chain, where float order may differ)."""
    import numpy as np
    import preprocess
    import simulate as sim

    s = sim.make_sample(FIXTURE_SEED, "fixture", n_events=FIXTURE_EVENTS)
    with open(FIXTURE_FCS, "wb") as f:
        f.write(sim.fcs_bytes(s))
    r = preprocess.prepare(s["events"], s["params"], s["keywords"], manifest["vocab"])
    with torch.no_grad():
        ids = torch.tensor([r["ids"]] * len(r["x"]), dtype=torch.long)
        emb = net.encode(ids, torch.from_numpy(r["x"]))
        logits = {h: net.head[h](emb).numpy() for h, _ in model.HEADS}
    probs = {}
    for g, spec in manifest["gates"].items():
        z = logits[spec["tensors"][0].split(".")[1]]
        if spec.get("head", "binary") == "binary":
            probs[g] = 1 / (1 + np.exp(-z[:, 0].astype(np.float64)))
        else:
            e = np.exp(z - z.max(1, keepdims=True))
            probs[g] = e[:, spec["class_indices"]].sum(1) / e.sum(1)
    pops = {}
    for pop, c in manifest["cascade"].items():
        m = np.ones(len(r["x"]), bool)
        near = np.zeros(len(r["x"]), bool)
        for g in c["chain"]:
            t = manifest["gates"][g]["threshold"]
            m &= probs[g].astype(np.float32) >= np.float32(t)
            near |= np.abs(probs[g] - t) < 1e-5
        pops[pop] = {"count": int(m.sum()), "near_threshold": int(near.sum())}
    # The OOD check on the same embeddings, with the bundle's own record: a
    # C++ reading of the centroids or the threshold that differs shows here.
    ood = manifest["ood"]
    C = np.array(ood["centroids"], np.float32).reshape(ood["n_centroids"], ood["d_model"])
    e = emb.numpy().astype(np.float32)
    d = np.sqrt((((e[:, None, :] - C[None, :, :]) ** 2).sum(-1, dtype=np.float32)).min(1))
    # In-distribution cells are rarely novel, so the distances are also
    # checked at a threshold of their own median.
    ood_doc = {"examined": int(len(d))}
    for key, t in [("bundle", np.float32(ood["novel_cell_threshold"])),
                   ("median", np.float32(np.sort(d)[len(d) // 2]))]:
        ood_doc[key] = {"threshold": float(t), "novel": int(np.sum(d > t)),
                        "near_threshold": int(np.sum(np.abs(d - t) < 1e-5))}
    chans = []
    for i, p in enumerate(s["params"]):
        chans.append({"name": p["name"], "label": p["label"], "token": p["token"], "kind": p["kind"],
                      "transform": preprocess.transform_for(p), "amplification": "log" if p["amp"] else "linear",
                      "scale": list(r["scales"][i][1:])})
    doc = {
        "about": "tools/px9/golden.py: simulate.py seed %d (%d events), preprocessed by "
                 "tools/px9/preprocess.py (numpy), cascades by torch %s on the committed bundle"
                 % (FIXTURE_SEED, FIXTURE_EVENTS, torch.__version__),
        "file": "px9/sim_golden.fcs",
        "weights_crc32": manifest["weights_crc32"],
        "compensated": r["compensated"],
        "channels": chans,
        "kept": preprocess.kept_channels(s["params"]),
        "token_ids": r["ids"],
        "read": r["read"],
        "values": [[float("%.9g" % v) for v in row] for row in r["values"].tolist()],
        "populations": pops,
        "ood": ood_doc,
    }
    with open(FIXTURE_JSON, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")
    print(FIXTURE_JSON, os.path.getsize(FIXTURE_JSON), "bytes;", FIXTURE_FCS, os.path.getsize(FIXTURE_FCS))


if __name__ == "__main__":
    main()
