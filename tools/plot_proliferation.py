#!/usr/bin/python3
"""Plots a synthetic dye-dilution histogram with the generations the back end
finds in it, for a person to look at.

    /usr/bin/python3 tools/plot_proliferation.py [--ratio 0.5] [--cv 0.12]
        [--counts 5000,8000,12000,10000,6000,3000] [--max-generations 8]
        [--out build/proliferation.png]

The population is made as the tests make theirs (SplitMix64 with
Box-Muller, fixed seed), written as an FCS 3.1 float file in a temporary
folder and analysed by build/quarivent-invoke analyze_proliferation_cmd. The
plot shows the histogram of asinh(x / 150), each generation's Gaussian at its
fitted peak (height from its event count, spread from its values' standard
deviation carried to the transformed scale) and the model's lower boundary.
Needs python3-matplotlib (Debian); nothing in the build or CI runs it.
"""
import argparse
import json
import math
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MASK = (1 << 64) - 1


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK
        self.spare = None

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def uniform(self):
        return ((self.next() >> 11) + 0.5) * 2.0 ** -53

    def normal(self):
        if self.spare is not None:
            s, self.spare = self.spare, None
            return s
        u1, u2 = self.uniform(), self.uniform()
        r = math.sqrt(-2.0 * math.log(u1))
        self.spare = r * math.sin(2 * math.pi * u2)
        return r * math.cos(2 * math.pi * u2)


def population(counts, parent, ratio, background, cv, noise, seed):
    rng = SplitMix64(seed)
    values, scale = [], parent - background
    for n in counts:
        for _ in range(n):
            values.append(background + scale * math.exp(cv * rng.normal()) + noise * rng.normal())
        scale *= ratio
    return values


def write_fcs(path, values):
    data = b"".join(struct.pack("<ff", float(i), v) for i, v in enumerate(values))

    def text(begin):
        kw = [("$BEGINANALYSIS", "0"), ("$ENDANALYSIS", "0"), ("$BEGINSTEXT", "0"), ("$ENDSTEXT", "0"),
              ("$BEGINDATA", str(begin)), ("$ENDDATA", str(begin + len(data) - 1)), ("$BYTEORD", "1,2,3,4"),
              ("$DATATYPE", "F"), ("$MODE", "L"), ("$NEXTDATA", "0"), ("$PAR", "2"), ("$TOT", str(len(values)))]
        for i, name in enumerate(["FSC-A", "FL1-A"], 1):
            kw += [(f"$P{i}B", "32"), (f"$P{i}E", "0,0"), (f"$P{i}N", name), (f"$P{i}R", "262144")]
        return "/" + "".join(f"{k}/{v}/" for k, v in kw)

    body = text(0)
    for _ in range(5):
        begin = 58 + len(body)
        body = text(begin)
    header = "FCS3.1    " + "".join(f"{n:>8}" for n in (58, 58 + len(body) - 1, begin, begin + len(data) - 1, 0, 0))
    with open(path, "wb") as f:
        f.write(header.encode("latin1") + body.encode("latin1") + data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--counts", default="5000,8000,12000,10000,6000,3000")
    ap.add_argument("--parent", type=float, default=100000)
    ap.add_argument("--ratio", type=float, default=0.5)
    ap.add_argument("--background", type=float, default=200)
    ap.add_argument("--cv", type=float, default=0.12)
    ap.add_argument("--noise", type=float, default=20)
    ap.add_argument("--seed", type=int, default=42)
    ap.add_argument("--max-generations", type=int, default=8)
    ap.add_argument("--invoke", default=os.path.join(ROOT, "build", "quarivent-invoke"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "proliferation.png"))
    a = ap.parse_args()

    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    counts = [int(c) for c in a.counts.split(",") if c.strip()]
    values = population(counts, a.parent, a.ratio, a.background, a.cv, a.noise, a.seed)
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "dye.fcs")
        write_fcs(path, values)
        args = {"path": path, "paramIndex": 1, "maxGenerations": a.max_generations}
        out = subprocess.run([a.invoke, "analyze_proliferation_cmd", json.dumps(args)],
                             capture_output=True, text=True, env={**os.environ, "QUARIVENT_DATA_DIR": tmp})
    if out.returncode != 0:
        sys.exit(f"analyze_proliferation_cmd failed: {out.stderr.strip()}")
    r = json.loads(out.stdout)

    t = [math.asinh(v / 150) for v in values if math.isfinite(v)]
    width = 0.01
    lo, hi = min(t), max(t)
    fig, ax = plt.subplots(figsize=(10, 5))
    ax.hist(t, bins=max(int((hi - lo) / width), 1), color="#bbbbbb", label="events")
    xs = [lo + (hi - lo) * i / 2000 for i in range(2001)]
    total = [0.0] * len(xs)
    for g in r["generations"]:
        mu = math.asinh(g["peak_intensity"] / 150)
        sd = g["std_dev"] or 0.0
        sigma = max(sd / math.hypot(g["mean_intensity"], 150), 0.02)
        ys = [g["event_count"] * width / (sigma * math.sqrt(2 * math.pi)) * math.exp(-0.5 * ((x - mu) / sigma) ** 2) for x in xs]
        total = [s + y for s, y in zip(total, ys)]
        ax.plot(xs, ys, lw=1.2, label=f"Gen {g['number']}: {100 * g['fraction']:.1f}%")
    ax.plot(xs, total, "k--", lw=0.8, label="sum")
    truth = ", ".join(f"{100 * c / sum(counts):.1f}" for c in counts)
    ratio = r["peak_ratio"]
    ax.set_title(f"truth % [{truth}], ratio {a.ratio}; fitted ratio {ratio if ratio is None else round(ratio, 3)}, "
                 f"{r['unassigned_events']} unassigned")
    ax.set_xlabel("asinh(x / 150)")
    ax.set_ylabel("events per 0.01")
    ax.legend(fontsize=8)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    fig.tight_layout()
    fig.savefig(a.out, dpi=110)
    print(a.out)


if __name__ == "__main__":
    main()
