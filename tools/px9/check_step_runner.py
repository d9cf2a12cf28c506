"""Checks, in minutes instead of hours, that both training stages (train.py,
finetune.py) still train exactly as an earlier revision's did, and that a
stopped run resumes to the state of an uninterrupted one.

    /usr/bin/python3 tools/px9/check_step_runner.py DATA_DIR [--old REV] [--steps 40]
                                                    [--threads 6] [--keep]

DATA_DIR holds a small train.pkl and validation_small.pkl (dataset.py, e.g.
12 training files of 2,048 cells and 6 validation files of 256). REV
(default HEAD) is the git revision whose tools/px9 is the reference; the
working tree's tools/px9 is checked against it. Exit status 0 when every
check holds.

The stages run on wall time: the rate schedule, the log lines and the
checkpoints follow the clock. Each run here gets a clock that stands still
within a step and moves STEP_SECONDS at each gradient clip (once a step), and
a second at each embed_files call (the head stage times its embedding), so
with 12 s a step the log line comes every 6 steps, the checkpoint after
step 26, and the budget is --steps steps. A run is then a function of its
seeds, and two runs compare tensor by tensor (torch.equal) and line by line
(the log without its time of day).

Checks, for each stage: the old code twice (deterministic at --threads),
the new code against the old; the old and the new code stopped after the
checkpoint (same checkpoint); the new code resumed from the old code's
checkpoint and from its own, each against the old uninterrupted run. The
end-to-end stage starts from the old head stage's best.pt.
"""
import argparse
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BASE_TIME = 1_000_000.0  # integer seconds keep every clock difference exact
STEP_SECONDS = 12.0
CHECKPOINT_STEP = 26     # first step past 300 s at 12 s a step
STOPPED = 3              # exit status of a run stopped on purpose

STAGES = {
    "heads": {"module": "train", "checkpoint": "checkpoint.pt", "best": "best.pt",
              "log": "train.log"},
    "end-to-end": {"module": "finetune", "checkpoint": "finetune_checkpoint.pt",
                   "best": "finetuned.pt", "log": "finetune.log"},
}


def child(code_dir, module, stop_after, argv):
    """Runs module.main() with argv under the step clock; stops (exit
    STOPPED) at the clip of step stop_after + 1 when stop_after > 0."""
    sys.path[:] = [code_dir] + [p for p in sys.path if os.path.abspath(p or ".") != HERE]
    import time
    import torch
    clock = {"ticks": 0, "steps": 0}
    time.time = lambda: BASE_TIME + clock["ticks"] + clock["steps"] * STEP_SECONDS
    clip = torch.nn.utils.clip_grad_norm_

    def counted_clip(*a, **k):
        if stop_after and clock["steps"] >= stop_after:
            sys.stdout.flush()
            os._exit(STOPPED)
        out = clip(*a, **k)
        clock["steps"] += 1
        return out

    torch.nn.utils.clip_grad_norm_ = counted_clip
    mod = importlib.import_module(module)
    train = importlib.import_module("train")
    assert os.path.dirname(os.path.abspath(train.__file__)) == os.path.abspath(code_dir)
    embed_files = train.embed_files

    def timed_embed_files(*a, **k):
        out = embed_files(*a, **k)
        clock["ticks"] += 1
        return out

    train.embed_files = timed_embed_files
    sys.argv = [module + ".py"] + argv
    mod.main()


def run(code_dir, stage, run_dir, args, stop_after=0):
    argv = [run_dir, "--minutes", repr(args.steps * STEP_SECONDS / 60), "--threads", str(args.threads)]
    cmd = [sys.executable, os.path.abspath(__file__), "--child", code_dir, STAGES[stage]["module"],
           str(stop_after), "--"] + argv
    with open(os.path.join(run_dir, "stdout.txt"), "a") as out:
        rc = subprocess.call(cmd, stdout=out, stderr=subprocess.STDOUT)
    want = STOPPED if stop_after else 0
    if rc != want:
        sys.exit(f"{stage} run in {run_dir} ended with status {rc} (expected {want}); "
                 f"see {run_dir}/stdout.txt")


def differences(a, b, where=""):
    import torch
    if torch.is_tensor(a) or torch.is_tensor(b):
        same = (torch.is_tensor(a) and torch.is_tensor(b) and a.dtype == b.dtype
                and a.shape == b.shape and torch.equal(a, b))
        return [] if same else [where or "tensor"]
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            return [f"{where} keys {list(a)} != {list(b)}"]
        return [d for k in a for d in differences(a[k], b[k], f"{where}/{k}")]
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        if len(a) != len(b):
            return [f"{where} length {len(a)} != {len(b)}"]
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in differences(x, y, f"{where}[{i}]")]
    if type(a) is not type(b) or repr(a) != repr(b):
        return [f"{where} {a!r} != {b!r}"]
    return []


def log_lines(run_dir, stage):
    with open(os.path.join(run_dir, STAGES[stage]["log"])) as f:
        return [line[9:] for line in f.read().splitlines()]  # without "HH:MM:SS "


def compare(a_dir, b_dir, stage, files=("checkpoint", "best"), logs=True):
    import torch
    out = []
    for key in files:
        name = STAGES[stage][key]
        out += [f"{name}{d}" for d in differences(torch.load(os.path.join(a_dir, name)),
                                                    torch.load(os.path.join(b_dir, name)))]
    if logs:
        la, lb = log_lines(a_dir, stage), log_lines(b_dir, stage)
        if la != lb:
            out.append(f"log lines differ:\n  " + "\n  ".join(
                f"{x!r} | {y!r}" for x, y in zip(la + [""] * len(lb), lb + [""] * len(la)) if x != y))
    return out


def new_run_dir(work, name, data_dir, init=None, copy_of=None):
    d = os.path.join(work, name)
    if copy_of:
        shutil.copytree(copy_of, d)
        return d
    os.makedirs(d)
    for f in ("train.pkl", "validation_small.pkl"):
        os.symlink(os.path.join(os.path.abspath(data_dir), f), os.path.join(d, f))
    if init:
        shutil.copy(init, os.path.join(d, "best.pt"))
    return d


def check_stage(stage, old, new, work, args, init=None):
    results = []

    def record(name, diffs):
        results.append((f"{stage}: {name}", diffs))
        print(f"{'ok  ' if not diffs else 'FAIL'} {stage}: {name}", flush=True)
        for d in diffs[:20]:
            print("     ", d)

    def fresh(name, code, stop_after=0):
        d = new_run_dir(work, f"{stage}-{name}", args.data, init)
        run(code, stage, d, args, stop_after)
        return d

    old_a = fresh("old-a", old)
    old_b = fresh("old-b", old)
    record("old code deterministic run to run", compare(old_a, old_b, stage))
    record("new code equals old code", compare(old_a, fresh("new", new), stage))
    old_stop = fresh("old-stopped", old, CHECKPOINT_STEP)
    new_stop = fresh("new-stopped", new, CHECKPOINT_STEP)
    record(f"checkpoint after step {CHECKPOINT_STEP} equals old code's",
           compare(old_stop, new_stop, stage))
    for name, stopped in (("old", old_stop), ("new", new_stop)):
        d = new_run_dir(work, f"{stage}-resumed-from-{name}", args.data, copy_of=stopped)
        run(new, stage, d, args)
        record(f"new code resumed from the {name} code's checkpoint equals an uninterrupted run",
               compare(old_a, d, stage, logs=False))
    return results, old_a


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--child":
        code_dir, module, stop_after = sys.argv[2], sys.argv[3], int(sys.argv[4])
        assert sys.argv[5] == "--"
        return child(code_dir, module, stop_after, sys.argv[6:])
    ap = argparse.ArgumentParser()
    ap.add_argument("data", help="folder with train.pkl and validation_small.pkl")
    ap.add_argument("--old", default="HEAD", help="git revision of the reference code")
    ap.add_argument("--steps", type=int, default=40)
    ap.add_argument("--threads", type=int, default=6)
    ap.add_argument("--keep", action="store_true", help="keep the run folders")
    args = ap.parse_args()
    if args.steps <= CHECKPOINT_STEP:
        sys.exit(f"--steps must exceed {CHECKPOINT_STEP} so that a checkpoint falls inside the run")
    # As pipeline.sh runs the stages: torch's threads only, passive waiting.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    os.environ["OMP_WAIT_POLICY"] = "PASSIVE"
    work = tempfile.mkdtemp(prefix="px9_step_check_")
    try:
        top = subprocess.check_output(["git", "-C", HERE, "rev-parse", "--show-toplevel"], text=True).strip()
        rel = os.path.relpath(HERE, top)
        archive = subprocess.run(["git", "-C", top, "archive", args.old, rel], check=True,
                                 capture_output=True).stdout
        subprocess.run(["tar", "-x", "-C", work], input=archive, check=True)
        old = os.path.join(work, rel)
        print(f"reference {args.old}, {args.steps} steps, {args.threads} threads, work in {work}",
              flush=True)
        results, heads_run = check_stage("heads", old, HERE, work, args)
        more, _ = check_stage("end-to-end", old, HERE, work, args,
                              init=os.path.join(heads_run, "best.pt"))
        results += more
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    failed = [name for name, diffs in results if diffs]
    print(f"{len(results) - len(failed)} of {len(results)} checks hold")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
