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

Two further terms, off unless asked for, address the out-of-distribution
check's dependence on panel size (REPORT.md, "The novel fraction, file by
file"): --small-panels S reads a share S of the steps through a random 6 to
10 of the file's channels (SmallPanels), and --spread-weight W pulls each
file's mean squared nearest-centroid distance towards the median file's
(Spread). --continue-end-to-end --init STATE continues from an end-to-end
state as it is; --name keeps a further stage's files apart from this one's.
With neither term the steps are exactly those of earlier revisions
(check_step_runner.py).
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
import calibrate  # noqa: E402
import dataset  # noqa: E402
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


def validate(net, val, spread=None):
    net.eval()
    tot = 0.0
    with torch.inference_mode():
        for f in val:
            emb = encode_chunks(net, f["ids"], f["x"])
            l, _ = train.head_loss(net, emb, f["targets_cache"], np.arange(len(f["x"])))
            tot += float(l)
            if spread is not None:
                tot += float(spread.loss(emb))
    return tot / max(len(val), 1)


class SmallPanels:
    """Views of training files through fewer of their channels. The
    simulator's panels read 9 to 22 channels, and real files read as few as
    7; a cell seen through few channels is embedded farther out, so panels
    smaller than those trained on read as novel. A share of the steps reads
    LOW to HIGH of the file's channels, drawn at random (a generator seeded
    from the step, so a resumed run draws the same views); the targets
    follow the channels kept. The values are those of the full file, whose
    compensation has already removed the dropped channels' spill."""
    LOW, HIGH, SEED = 6, 10, 13

    def __init__(self, share):
        self.share = share

    def __call__(self, f, step):
        rng = np.random.default_rng((self.SEED, step))
        n = len(f["tokens"])
        if rng.random() >= self.share or n <= self.LOW:
            return f
        k = int(rng.integers(self.LOW, min(self.HIGH, n - 1) + 1))
        keep = np.sort(rng.permutation(n)[:k])
        tokens = [f["tokens"][i] for i in keep]
        return {"ids": f["ids"][keep], "x": np.ascontiguousarray(f["x"][:, keep]), "tokens": tokens,
                "targets_cache": dataset.targets(f["types"].astype(np.int32), f["dead"], tokens)}


class Spread:
    """The spread term: each file's mean squared distance from its cells'
    embeddings to the nearest of 32 k-means centroids, pulled towards the
    median file's, as a weighted squared log ratio. The out-of-distribution
    check counts cells beyond one distance threshold for every file; with
    mean pooling a cell seen through few channels lies farther out, so small
    panels read as novel and large ones almost never do. The centroids and
    the target follow the encoder: refit() redraws them from the current
    embeddings of a fixed sample of training files (first SAMPLE_CELLS
    cells of every FILE_STEP-th file). One-sided, only files spread wider
    than the median are pulled in: the tail is what the check misreads, and
    leaving the narrower files alone leaves the heads more of their space."""
    SAMPLE_CELLS = 256
    FILE_STEP = 4

    def __init__(self, weight, files, one_sided=False):
        self.weight, self.files, self.one_sided = weight, files[::self.FILE_STEP], one_sided
        self.C, self.D = None, None

    def refit(self, net):
        was_training = net.training
        net.eval()
        with torch.inference_mode():
            embs = [encode_chunks(net, f["ids"], f["x"][:self.SAMPLE_CELLS]).numpy() for f in self.files]
        if was_training:
            train_mode(net)
        self.C = torch.from_numpy(calibrate.centroids(np.concatenate(embs)))
        self.D = float(np.median([float(self.mean_d2(torch.from_numpy(e))) for e in embs]))

    def mean_d2(self, emb):
        return torch.cdist(emb, self.C).pow(2).min(1).values.mean()

    def loss(self, emb):
        r = torch.log(self.mean_d2(emb)) - math.log(self.D)
        if self.one_sided:
            r = r.clamp(min=0)
        return self.weight * r ** 2

    def state(self):
        return {"C": self.C, "D": self.D}

    def load(self, st):
        self.C, self.D = st["C"], st["D"]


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
    ap.add_argument("--continue-end-to-end", action="store_true",
                    help="--init is already an end-to-end state: load it as it is")
    ap.add_argument("--spread-weight", type=float, default=0.0,
                    help="weight of the spread term (Spread); 0 leaves it out")
    ap.add_argument("--spread-one-sided", action="store_true",
                    help="the spread term pulls in only files spread wider than the median")
    ap.add_argument("--name", default="finetune",
                    help="stage name: NAME.log, NAME_checkpoint.pt and the best state NAME.pt "
                         "(finetuned.pt for the default), so a later stage keeps an earlier one's files")
    ap.add_argument("--small-panels", type=float, default=0.0,
                    help="share of steps that read a small view of the file (SmallPanels)")
    args = ap.parse_args()
    torch.set_num_threads(args.threads)
    torch.manual_seed(9)
    say = train.open_log(os.path.join(args.run, f"{args.name}.log"))

    with open(os.path.join(args.run, "train.pkl"), "rb") as f:
        files = pickle.load(f)
    with open(os.path.join(args.run, "validation_small.pkl"), "rb") as f:
        val = pickle.load(f)
    train.prepare_targets(files)
    train.prepare_targets(val)

    net = model.Px9()
    train.constructed_encoder(net)
    net.load_state_dict(torch.load(os.path.join(args.run, args.init)))
    if not args.continue_end_to_end:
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

    spread = Spread(args.spread_weight, files, args.spread_one_sided) if args.spread_weight > 0 else None

    def validate_all(net):
        if spread is None:
            return validate(net, val)
        # Refit before each validation, so that the checkpoint carries the
        # centroids its validation loss was measured with.
        spread.refit(net)
        runner.state["spread"] = spread.state()
        return validate(net, val, spread)

    best_path = os.path.join(args.run, "finetuned.pt" if args.name == "finetune" else f"{args.name}.pt")
    runner = train.StepRunner(
        net, opt, files, kind=KIND, checkpoint_path=os.path.join(args.run, f"{args.name}_checkpoint.pt"),
        best_path=best_path, minutes=args.minutes, warmup_steps=100, set_rates=set_rates,
        embed_batch=embed_batch, clip_params=list(net.parameters()),
        validate=validate_all, train_mode=train_mode, say=say,
        note=lambda state: f", start {state['start_loss']:.4f}", extra_state={"start_loss": None},
        extra_loss=None if spread is None else (lambda emb: (spread.loss(emb), "spread")),
        view=SmallPanels(args.small_panels) if args.small_panels > 0 else None)
    state = runner.state
    if runner.resume():
        state = runner.state
        if spread is not None:
            spread.load(state["spread"])
        # The command line's rates hold, also for a resumed run.
        for g, base in zip(opt.param_groups, (args.lr_encoder, args.lr_heads)):
            g["base"] = base
        say(f"resumed at step {state['step']}, {state['elapsed'] / 60:.1f} min done; "
            f"rates {args.lr_encoder:g} (encoder), {args.lr_heads:g} (heads)")
    else:
        v = validate_all(net)
        state["start_loss"] = state["best"] = v
        torch.save(net.state_dict(), best_path)
        say(f"start: {len(files)} train files, validation loss {v:.4f} (warm start from {args.init})")
    runner.run()


if __name__ == "__main__":
    main()
