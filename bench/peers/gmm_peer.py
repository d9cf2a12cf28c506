#!/usr/bin/env python3
"""The peer of clustering_bench's BM_Gmm200kx8: scikit-learn's GaussianMixture
(Debian's python3-sklearn), 8 full-covariance components, 200,000 x 8, 100
iterations (tol 0), wall and process CPU time of the fit.

    python3 bench/peers/gmm_peer.py [repeats]
"""
import sys
import time
import warnings

import numpy as np
from sklearn.mixture import GaussianMixture

n, d = 200_000, 8
rng = np.random.default_rng(7)
i = np.arange(n)
x = rng.standard_normal((n, d)) + 6.0 * (i[:, None] % 8 == np.arange(d)[None, :]) + 0.5 * (i % 3)[:, None]
warnings.simplefilter("ignore")
for _ in range(int(sys.argv[1]) if len(sys.argv) > 1 else 3):
    g = GaussianMixture(8, covariance_type="full", max_iter=100, tol=0.0, reg_covar=1e-6,
                        init_params="k-means++", random_state=42)
    w, c = time.perf_counter(), time.process_time()
    g.fit(x)
    print(f"sklearn GaussianMixture 200000x8 k=8: {1e3 * (time.perf_counter() - w):.0f} ms wall, "
          f"{1e3 * (time.process_time() - c):.0f} ms CPU, {g.n_iter_} iterations")
