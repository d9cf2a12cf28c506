#!/usr/bin/env python3
"""The peer of umap_bench's BM_Pipeline50k / BM_Pipeline200k: umap-learn
(Debian's umap-learn), the same synthetic shape (n x 10, five shifted
groups), 15 neighbours, min_dist 0.1, 200 epochs, its own parallel
neighbour search; wall and process CPU time of fit_transform.

    python3 bench/peers/umap_peer.py [n ...]      # default: 50000 200000
"""
import sys
import time
import warnings

import numpy as np
import umap

warnings.simplefilter("ignore")
rng = np.random.default_rng(1)
for n in [int(a) for a in sys.argv[1:]] or [50_000, 200_000]:
    d = 10
    i = np.arange(n)
    x = rng.standard_normal((n, d)) + 4.0 * ((i % 5)[:, None] == (np.arange(d) % 5)[None, :])
    x = (x - x.mean(0)) / x.std(0)
    w, c = time.perf_counter(), time.process_time()
    umap.UMAP(n_neighbors=15, min_dist=0.1, n_epochs=200).fit_transform(x)
    print(f"umap-learn {n}x{d}: {time.perf_counter() - w:.1f} s wall, {time.process_time() - c:.1f} s CPU")
