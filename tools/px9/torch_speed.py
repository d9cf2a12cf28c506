"""Times torch's forward pass of the PX-9 encoder on the committed weights,
for comparison with bench/px9_bench.cpp (same cell count, tokens, threads).

    /usr/bin/python3 tools/px9/torch_speed.py [TOKENS] [THREADS] [CELLS]
"""
import math
import sys
import time

import torch

import golden

n = int(sys.argv[1]) if len(sys.argv) > 1 else 13
threads = int(sys.argv[2]) if len(sys.argv) > 2 else 8
torch.set_num_threads(threads)
cells = int(sys.argv[3]) if len(sys.argv) > 3 else 65536
ids_all = [39, 52, 18, 19, 30, 11, 56, 8, 10, 14, 27, 42, 22, 40, 53][:n]
_, net = golden.load()
vals = torch.tensor([math.sin(i * 0.731) * 3.0 for i in range(cells * n)], dtype=torch.float32).reshape(cells, n)
ids = torch.tensor([ids_all] * cells, dtype=torch.long)
with torch.inference_mode():
    net.encode(ids[:1024], vals[:1024])
    best = float("inf")
    for _ in range(2):
        t0 = time.perf_counter()
        for s in range(0, cells, 8192):
            net.encode(ids[s:s + 8192], vals[s:s + 8192])
        best = min(best, time.perf_counter() - t0)
print(f"torch {torch.__version__}: {n} tokens, {threads} threads: {cells / best:,.0f} cells/s")
