"""Trains PX-9 on simulated files.

    /usr/bin/python3 tools/px9/train.py RUN_DIR [--minutes 20] [--train-files 400]
                                        [--val-files 16] [--threads 8]

The encoder is set by construction (constructed_encoder): the value of each
marker's token is written, through layer 0's feed-forward block, into a
dimension of its own, and the token's identity into another, so the mean
over tokens carries every present marker's value and presence; attention
and the later layers add nothing. The gate heads are then trained on the
exact embeddings of that encoder. A batch is cells of one file (one token
set, no padding); each head's loss counts only where its target exists
(dataset.targets). AdamW, fixed seeds; a checkpoint every 5 minutes in
RUN_DIR/checkpoint.pt, and rerunning the same command resumes from it. The
state with the lowest validation loss is kept in RUN_DIR/best.pt. Cells per
second go to RUN_DIR/train.log. The step loop (StepRunner) is the one
finetune.py runs too; check_step_runner.py checks a change to it against an
earlier revision bit for bit, resumed runs included.

finetune.py then trains the encoder and the heads together from this state.

Why constructed first: the embeddings of the constructed encoder cost a
tenth of a full forward pass, so the heads train on them in minutes, and
the end-to-end stage starts from a network that already works (a full
forward and backward pass runs at about 1,000 cells/s on 8 threads).
"""
import argparse
import math
import os
import pickle
import sys
import time

import numpy as np
import torch
import torch.nn.functional as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dataset  # noqa: E402
import model  # noqa: E402

BATCH = 1024
VALUE_GAIN = 0.35   # val_proj weight on dimension 0
GATE_OFFSET = 10.0  # bias that keeps a marker's units off for other tokens
BATCH_SEED = 11     # the batch draws of both stages
LOG_SECONDS = 60
CHECKPOINT_SECONDS = 300
KIND = "heads-on-constructed-encoder"


def value_dim(token_id):
    return 56 + token_id


def constructed_encoder(net):
    """Sets the encoder weights in place (heads untouched)."""
    d, V = model.D_MODEL, len(model.VOCAB)
    assert 2 * V + 1 <= d + V and 2 * (V - 1) <= model.FF
    with torch.no_grad():
        emb = torch.zeros(V, d)
        for m in range(1, V):
            emb[m, m] = 1.0
        net.marker_emb.weight.copy_(emb)
        net.val_proj.weight.zero_()
        net.val_proj.weight[0, 0] = VALUE_GAIN
        net.val_proj.bias.zero_()
        for li, layer in enumerate(net.encoder.layers):
            layer.self_attn.in_proj_weight.zero_()
            layer.self_attn.in_proj_bias.zero_()
            layer.self_attn.out_proj.weight.zero_()
            layer.self_attn.out_proj.bias.zero_()
            for norm in (layer.norm1, layer.norm2):
                norm.weight.fill_(1.0)
                norm.bias.zero_()
            layer.linear1.weight.zero_()
            layer.linear1.bias.zero_()
            layer.linear2.weight.zero_()
            layer.linear2.bias.zero_()
            if li != 0:
                continue
            layer.linear1.bias.fill_(-GATE_OFFSET)
            for m in range(1, V):
                a, b = 2 * (m - 1), 2 * (m - 1) + 1
                layer.linear1.weight[a, 0], layer.linear1.weight[a, m] = 1.0, 1.0
                layer.linear1.weight[b, 0], layer.linear1.weight[b, m] = -1.0, 1.0
                layer.linear2.weight[value_dim(m), a] = 1.0
                layer.linear2.weight[value_dim(m), b] = -1.0


def fast_embed(net, ids, x):
    """The constructed encoder's embedding, equal to net.encode but only
    layer 0's feed-forward block is computed (the rest adds exact zeros)."""
    layer = net.encoder.layers[0]
    with torch.inference_mode():
        ids_t = torch.as_tensor(ids, dtype=torch.long)
        h = net.val_proj(torch.as_tensor(x).unsqueeze(-1)) + net.marker_emb(ids_t)[None]
        ff = layer.linear2(F.gelu(layer.linear1(layer.norm2(h))))
        return (h + ff).mean(dim=1)


def exact_embed(net, ids, x):
    """The full forward pass of the encoder: right for any weights, also
    after the encoder has been trained (finetune.py)."""
    with torch.inference_mode():
        v = torch.as_tensor(x)
        return net.encode(torch.as_tensor(ids, dtype=torch.long).expand(len(v), -1), v)


def embed_files(net, files, chunk=8192, constructed=False):
    """Adds each file's cell embeddings as f["emb"]. constructed=True takes
    fast_embed's shortcut, valid only while the encoder is the constructed one."""
    embed = fast_embed if constructed else exact_embed
    for f in files:
        if "emb" in f:
            continue
        parts = [embed(net, f["ids"], f["x"][s:s + chunk]) for s in range(0, len(f["x"]), chunk)]
        f["emb"] = torch.cat(parts).numpy()


def load_or_build(path, set_name, count, cells, procs):
    if os.path.exists(path):
        with open(path, "rb") as f:
            return pickle.load(f)
    files = dataset.build(set_name, count, cells, procs)
    with open(path + ".tmp", "wb") as f:
        pickle.dump(files, f, protocol=4)
    os.replace(path + ".tmp", path)
    return files


def prepare_targets(files):
    for f in files:
        if "targets_cache" not in f:
            f["targets_cache"] = dataset.targets(f["types"].astype(np.int32), f["dead"], f["tokens"])


def head_loss(net, emb, tg, idx):
    total, parts = 0.0, {}
    for name, _ in model.HEADS:
        a, w = tg[name]
        w = torch.from_numpy(w[idx])
        if float(w.sum()) == 0:
            continue
        out = net.logits(name, emb)
        if name in dataset.BINARY:
            l = F.binary_cross_entropy_with_logits(out[:, 0], torch.from_numpy(a[idx]), reduction="none")
        else:
            allowed = torch.from_numpy(a[idx])
            l = torch.logsumexp(out, 1) - torch.logsumexp(out.masked_fill(~allowed, -1e9), 1)
        lv = (l * w).sum() / w.sum()
        parts[name] = float(lv)
        total = total + lv
    return total, parts


def validate(net, val):
    net.eval()
    tot, n = 0.0, 0
    with torch.no_grad():
        for f in val:
            idx = np.arange(len(f["emb"]))
            l, _ = head_loss(net, torch.from_numpy(f["emb"]), f["targets_cache"], idx)
            tot += float(l)
            n += 1
    net.train()
    return tot / max(n, 1)


def open_log(path):
    """say(msg): the message with the time of day in front, to stdout and
    appended to the log file at path."""
    log = open(path, "a")

    def say(msg):
        line = time.strftime("%H:%M:%S ") + msg
        print(line, flush=True)
        log.write(line + "\n")
        log.flush()

    return say


class StepRunner:
    """The step loop of both training stages (this one and finetune.py).

    A step draws one file and BATCH of its cells (numpy generator, seed
    BATCH_SEED), embeds them (embed_batch(net, f, idx)), takes head_loss,
    clips the gradient norm of clip_params at 1 and steps opt. The rates
    follow a linear warm-up over warmup_steps and a cosine over the time
    budget down to 3%; set_rates(warm, cosine) writes them into opt (each
    stage composes them in its own order, kept so that reruns match old
    runs bit for bit) and returns their text for the log. Every minute a
    log line; every 5 minutes validate(net), the best state so far to
    best_path and a checkpoint of kind `kind` to checkpoint_path, from which
    resume() restarts. train_mode(net) sets the modules' train/eval modes
    for the steps (again after each validation). note(state) is appended to
    the checkpoint and final log lines. extra_loss(emb), when given, returns
    a further loss term on the batch's embeddings and its name for the log;
    view(f, step), when given, returns what the step reads of the drawn file
    (same cells), drawn from the step number so that a resume repeats it."""

    def __init__(self, net, opt, files, *, kind, checkpoint_path, best_path, minutes, warmup_steps,
                 set_rates, embed_batch, clip_params, validate, train_mode, say,
                 note=lambda state: "", extra_state=None, extra_loss=None, view=None):
        self.net, self.opt, self.files = net, opt, files
        self.kind, self.checkpoint_path, self.best_path = kind, checkpoint_path, best_path
        self.minutes, self.warmup_steps = minutes, warmup_steps
        self.set_rates, self.embed_batch, self.clip_params = set_rates, embed_batch, clip_params
        self.validate, self.train_mode, self.say, self.note = validate, train_mode, say, note
        self.extra_loss, self.view = extra_loss, view
        self.state = {"step": 0, "elapsed": 0.0, "best": math.inf, "cells": 0, **(extra_state or {})}
        self.rng = np.random.default_rng(BATCH_SEED)

    def resume(self):
        """Loads the checkpoint if there is one (True then). A checkpoint of
        another kind is refused rather than overwritten later."""
        path = self.checkpoint_path
        if not os.path.exists(path):
            return False
        ck = torch.load(path)
        if ck.get("kind") != self.kind:
            raise SystemExit(f"{path} is not a checkpoint of this stage ({ck.get('kind')})")
        self.net.load_state_dict(ck["model"])
        self.opt.load_state_dict(ck["opt"])
        # zero_grad leaves zeros, not None, so once a parameter has had a
        # gradient the optimiser steps it (weight decay, moments) also in
        # batches where its head has no loss. A resumed process starts
        # with no gradients: give back the zeros, or the first steps after
        # a resume would skip those parameters and part from the
        # uninterrupted run.
        for group in self.opt.param_groups:
            for p in group["params"]:
                if self.opt.state.get(p):
                    p.grad = torch.zeros_like(p)
        self.state = ck["state"]
        self.rng.bit_generator.state = ck["rng"]
        torch.set_rng_state(ck["torch_rng"])
        return True

    def checkpoint(self):
        path = self.checkpoint_path
        torch.save({"kind": self.kind, "model": self.net.state_dict(), "opt": self.opt.state_dict(),
                    "state": self.state, "rng": self.rng.bit_generator.state,
                    "torch_rng": torch.get_rng_state()}, path + ".tmp")
        os.replace(path + ".tmp", path)

    def keep_if_best(self, v):
        if v < self.state["best"]:
            self.state["best"] = v
            torch.save(self.net.state_dict(), self.best_path)

    def run(self):
        net, opt, state, rng, say = self.net, self.opt, self.state, self.rng, self.say
        budget = self.minutes * 60
        self.train_mode(net)
        t_last_ck = t_last_log = time.time()
        cells_since = 0
        start = time.time() - state["elapsed"]
        while time.time() - start < budget:
            frac = (time.time() - start) / budget
            warm = min(1.0, (state["step"] + 1) / self.warmup_steps)
            rates = self.set_rates(warm, 0.03 + 0.97 * 0.5 * (1 + math.cos(math.pi * frac)))
            f = self.files[int(rng.integers(len(self.files)))]
            if self.view is not None:
                f = self.view(f, state["step"])
            idx = rng.choice(len(f["x"]), size=min(BATCH, len(f["x"])), replace=False)
            emb = self.embed_batch(net, f, idx)
            loss, parts = head_loss(net, emb, f["targets_cache"], idx)
            if self.extra_loss is not None:
                extra, name = self.extra_loss(emb)
                loss = loss + extra
                parts[name] = float(extra)
            if not torch.is_tensor(loss):
                continue
            opt.zero_grad()
            loss.backward()
            torch.nn.utils.clip_grad_norm_(self.clip_params, 1.0)
            opt.step()
            state["step"] += 1
            state["cells"] += len(idx)
            cells_since += len(idx)
            now = time.time()
            if now - t_last_log > LOG_SECONDS:
                say(f"step {state['step']} loss {float(loss):.4f} {rates} "
                    f"{cells_since / (now - t_last_log):,.0f} cells/s "
                    + " ".join(f"{k}={v:.3f}" for k, v in parts.items()))
                t_last_log, cells_since = now, 0
            if now - t_last_ck > CHECKPOINT_SECONDS:
                v = self.validate(net)
                self.keep_if_best(v)
                self.train_mode(net)
                state["elapsed"] = time.time() - start
                self.checkpoint()
                say(f"checkpoint step {state['step']} validation loss {v:.4f} "
                    f"(best {state['best']:.4f}{self.note(state)})")
                t_last_ck = time.time()
        v = self.validate(net)
        self.keep_if_best(v)
        state["elapsed"] = budget
        self.checkpoint()
        say(f"done: step {state['step']}, {state['cells']:,} cells, final validation loss {v:.4f}, "
            f"best {state['best']:.4f}{self.note(state)}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("run")
    ap.add_argument("--minutes", type=float, default=20)
    ap.add_argument("--train-files", type=int, default=400)
    ap.add_argument("--val-files", type=int, default=16)
    ap.add_argument("--cells", type=int, default=2048)
    ap.add_argument("--threads", type=int, default=8)
    ap.add_argument("--procs", type=int, default=6)
    ap.add_argument("--lr", type=float, default=2e-3)
    args = ap.parse_args()
    os.makedirs(args.run, exist_ok=True)
    torch.set_num_threads(args.threads)
    torch.manual_seed(9)
    say = open_log(os.path.join(args.run, "train.log"))

    train = load_or_build(os.path.join(args.run, "train.pkl"), "train", args.train_files, args.cells,
                          args.procs)
    val = load_or_build(os.path.join(args.run, "validation_small.pkl"), "validation",
                        args.val_files, 256, args.procs)
    prepare_targets(train)
    prepare_targets(val)
    net = model.Px9()
    constructed_encoder(net)
    net.eval()
    t0 = time.time()
    embed_files(net, train, constructed=True)
    embed_files(net, val, constructed=True)
    n_cells = sum(len(f["emb"]) for f in train)
    say(f"data: {len(train)} train files ({n_cells:,} cells), {len(val)} validation files; "
        f"embedded at {n_cells / (time.time() - t0):,.0f} cells/s")

    for p in net.parameters():
        p.requires_grad_(False)
    head_params = list(net.head.parameters())
    for p in head_params:
        p.requires_grad_(True)
    opt = torch.optim.AdamW(head_params, lr=args.lr, weight_decay=0.01)

    def set_rates(warm, cosine):
        lr = args.lr * warm * cosine
        for g in opt.param_groups:
            g["lr"] = lr
        return f"lr {lr:.2e}"

    runner = StepRunner(
        net, opt, train, kind=KIND, checkpoint_path=os.path.join(args.run, "checkpoint.pt"),
        best_path=os.path.join(args.run, "best.pt"), minutes=args.minutes, warmup_steps=200,
        set_rates=set_rates, embed_batch=lambda net, f, idx: torch.from_numpy(f["emb"][idx]),
        clip_params=head_params, validate=lambda net: validate(net, val),
        train_mode=lambda net: net.train(), say=say)
    if runner.resume():
        state = runner.state
        say(f"resumed at step {state['step']}, {state['elapsed'] / 60:.1f} min done")
    runner.run()


if __name__ == "__main__":
    main()
