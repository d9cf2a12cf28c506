"""Trains the whole PX-9 network end to end, starting from the constructed
encoder and the heads train.py trained on it.

    /usr/bin/python3 tools/px9/finetune.py RUN_DIR [--minutes 60] [--threads 8]
                                           [--lr-encoder 1e-4] [--lr-heads 2e-4]

Reads RUN_DIR/best.pt (train.py's heads on the constructed encoder),
RUN_DIR/train.pkl and RUN_DIR/validation_small.pkl (the head stage's data).
Writes RUN_DIR/finetuned.pt (the state with the lowest validation loss),
RUN_DIR/finetune_checkpoint.pt every 5 minutes (rerunning the same command
resumes from it) and RUN_DIR/finetune.log (losses, cells per second).

Warm start: the constructed encoder is an exact residual identity beyond
layer 0's value units (attention out-projections, layers 1-2 feed-forward
and layer 0's spare feed-forward units are zero). A zero matrix feeding a
zero matrix gets no gradient, so the matrices in front of the zeros
(attention in-projections, first feed-forward layers of layers 1-2, layer
0's spare units) are drawn at random from a fixed seed; the zeros behind
them keep the starting embedding exactly the constructed one, so the
starting validation loss is the head stage's. The encoder learns at a lower
rate than the heads, which are already trained. Batches, losses and masks
are the head stage's (cells of one file, each head's loss only where its
target exists), and so is the step loop (train.StepRunner). The encoder's
dropout stays off: the heads were trained on the encoder's exact output.
"""
import argparse
import math
import os
import pickle
import sys

# torch already runs its own threads; OpenBLAS threads of its own on top of
# them made a step six times slower (measured: 78 against 470 cells/s). On
# a loaded machine spinning OpenMP threads wait on each other: passive
# waiting measured 200-400 against 55 cells/s at load 40.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_WAIT_POLICY", "PASSIVE")

import numpy as np  # noqa: E402
import torch  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402
import train  # noqa: E402

KIND = "end-to-end-from-constructed-encoder"
SPARE_UNITS = slice(2 * (len(model.VOCAB) - 1), model.FF)


def open_paths(net):
    """Seeded random values for the matrices in front of the encoder's zero
    out-projections, so gradients reach both; the output is unchanged."""
    g = torch.Generator().manual_seed(37)
    with torch.no_grad():
        for li, layer in enumerate(net.encoder.layers):
            w = layer.self_attn.in_proj_weight
            bound = math.sqrt(6.0 / (w.shape[1] + w.shape[1]))
            w.copy_((torch.rand(w.shape, generator=g) * 2 - 1) * bound)
            lin = layer.linear1
            bound = 1.0 / math.sqrt(lin.weight.shape[1])
            rand = (torch.rand(lin.weight.shape, generator=g) * 2 - 1) * bound
            if li == 0:
                lin.weight[SPARE_UNITS] = rand[SPARE_UNITS]
                lin.bias[SPARE_UNITS] = 0.0
                assert float(layer.linear2.weight[:, SPARE_UNITS].abs().max()) == 0.0
            else:
                lin.weight.copy_(rand)
            assert float(layer.self_attn.out_proj.weight.abs().max()) == 0.0


def encode_chunks(net, ids, x, chunk=4096):
    ids_t = torch.as_tensor(ids, dtype=torch.long)
    out = []
    for s in range(0, len(x), chunk):
        v = torch.as_tensor(x[s:s + chunk])
        out.append(net.encode(ids_t.expand(len(v), -1), v))
    return torch.cat(out)


def validate(net, val):
    net.eval()
    tot = 0.0
    with torch.inference_mode():
        for f in val:
            emb = encode_chunks(net, f["ids"], f["x"])
            l, _ = train.head_loss(net, emb, f["targets_cache"], np.arange(len(f["x"])))
            tot += float(l)
    return tot / max(len(val), 1)


def train_mode(net):
    net.train()
    net.encoder.eval()  # dropout off in the encoder only


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("run")
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--threads", type=int, default=8)
    ap.add_argument("--lr-encoder", type=float, default=1e-4)
    ap.add_argument("--lr-heads", type=float, default=2e-4)
    ap.add_argument("--init", default="best.pt", help="head-stage state in RUN_DIR")
    args = ap.parse_args()
    torch.set_num_threads(args.threads)
    torch.manual_seed(9)
    say = train.open_log(os.path.join(args.run, "finetune.log"))

    with open(os.path.join(args.run, "train.pkl"), "rb") as f:
        files = pickle.load(f)
    with open(os.path.join(args.run, "validation_small.pkl"), "rb") as f:
        val = pickle.load(f)
    train.prepare_targets(files)
    train.prepare_targets(val)

    net = model.Px9()
    train.constructed_encoder(net)
    net.load_state_dict(torch.load(os.path.join(args.run, args.init)))
    open_paths(net)
    enc_params = [p for n, p in net.named_parameters() if not n.startswith("head.")]
    head_params = list(net.head.parameters())
    for p in net.parameters():
        p.requires_grad_(True)
    opt = torch.optim.AdamW([{"params": enc_params, "lr": args.lr_encoder, "base": args.lr_encoder},
                             {"params": head_params, "lr": args.lr_heads, "base": args.lr_heads}],
                            weight_decay=0.01)

    def set_rates(warm, cosine):
        scale = warm * cosine
        for g in opt.param_groups:
            g["lr"] = g["base"] * scale
        return f"lr x{scale:.3f}"

    def embed_batch(net, f, idx):
        ids = torch.as_tensor(f["ids"], dtype=torch.long).expand(len(idx), -1)
        return net.encode(ids, torch.from_numpy(f["x"][idx]))

    best_path = os.path.join(args.run, "finetuned.pt")
    runner = train.StepRunner(
        net, opt, files, kind=KIND, checkpoint_path=os.path.join(args.run, "finetune_checkpoint.pt"),
        best_path=best_path, minutes=args.minutes, warmup_steps=100, set_rates=set_rates,
        embed_batch=embed_batch, clip_params=list(net.parameters()),
        validate=lambda net: validate(net, val), train_mode=train_mode, say=say,
        note=lambda state: f", start {state['start_loss']:.4f}", extra_state={"start_loss": None})
    state = runner.state
    if runner.resume():
        state = runner.state
        # The command line's rates hold, also for a resumed run.
        for g, base in zip(opt.param_groups, (args.lr_encoder, args.lr_heads)):
            g["base"] = base
        say(f"resumed at step {state['step']}, {state['elapsed'] / 60:.1f} min done; "
            f"rates {args.lr_encoder:g} (encoder), {args.lr_heads:g} (heads)")
    else:
        v = validate(net, val)
        state["start_loss"] = state["best"] = v
        torch.save(net.state_dict(), best_path)
        say(f"start: {len(files)} train files, validation loss {v:.4f} (warm start from {args.init})")
    runner.run()


if __name__ == "__main__":
    main()
