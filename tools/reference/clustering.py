#!/usr/bin/python3
"""Reference results for the clustering core, from scikit-learn.

Writes tests/data/clustering_reference.json: small data sets with the results
of scikit-learn's k-means (Lloyd), Gaussian mixture (full covariance) and
DBSCAN when started from the same seeds as ours. Run with Debian's python3
and python3-sklearn:

    /usr/bin/python3 tools/reference/clustering.py

The seeding below re-states ours (a 64-bit linear congruential generator and
distance-weighted choices, plain double arithmetic in row order) so that the
independent fits start where ours do.
"""
import json
import math
import os
import sys

import numpy as np
import sklearn
from sklearn.cluster import DBSCAN, KMeans
from sklearn.mixture import GaussianMixture

MASK = (1 << 64) - 1
MAX_DOUBLE = sys.float_info.max


class Lcg64:
    def __init__(self, seed):
        self.state = (seed + 1) & MASK

    def next(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & MASK
        return self.state


def sqdist(a, b):
    s = 0.0
    for u, v in zip(a, b):
        t = u - v
        s += t * t
    return s


def weighted_seeds(rows, k, seed, first, weighted, fallback, zero_total):
    """Row numbers of the k starting centres."""
    rng = Lcg64(seed)
    n = len(rows)
    chosen = [first(rng.next(), n)]
    dist = [MAX_DOUBLE] * n
    for _ in range(1, k):
        c = rows[chosen[-1]]
        for i in range(n):
            d = sqdist(rows[i], c)
            if d < dist[i]:
                dist[i] = d
        total = 0.0
        for d in dist:
            total += d
        x = rng.next()
        if zero_total(total):
            chosen.append(first(x, n))
            continue
        target = weighted(x) * total
        running = 0.0
        pick = None
        for i, d in enumerate(dist):
            running += d
            if running >= target:
                pick = i
                break
        chosen.append(fallback(n) if pick is None else pick)
    return chosen


def kmeans_seeds(rows, k, seed):
    return weighted_seeds(rows, k, seed, lambda x, n: x % n, lambda x: float(x) * 2.0 ** -64,
                          lambda n: 0, lambda t: t == 0.0)


def gmm_seeds(rows, k, seed):
    return weighted_seeds(rows, k, seed, lambda x, n: (x >> 33) % n, lambda x: float(x >> 11) * 2.0 ** -53,
                          lambda n: n - 1, lambda t: t <= 0.0)


def blobs(rng, centres, spreads, counts):
    parts = []
    for c, s, m in zip(centres, spreads, counts):
        parts.append(rng.normal(size=(m, len(c))) * np.asarray(s) + np.asarray(c))
    x = np.vstack(parts)
    return x[rng.permutation(len(x))]


def kmeans_case(name, x, k):
    rows = [list(map(float, r)) for r in x]
    seeds = kmeans_seeds(rows, k, 42)
    init = np.array([rows[i] for i in seeds])
    km = KMeans(n_clusters=k, init=init, n_init=1, algorithm="lloyd", max_iter=300, tol=0.0).fit(x)
    return {"name": name, "data": rows, "k": k, "seed_rows": seeds,
            "labels": km.labels_.tolist(), "centres": km.cluster_centers_.tolist()}


def gmm_case(name, x, k, iterations):
    rows = [list(map(float, r)) for r in x]
    n, d = x.shape
    seeds = gmm_seeds(rows, k, 42)
    mu0 = [0.0] * d
    for r in rows:
        for m in range(d):
            mu0[m] += r[m]
    mu0 = [v / n for v in mu0]
    s = 0.0
    for r in rows:
        s += sqdist(r, mu0)
    v = s / (n * d)
    if not v >= 1e-6:
        v = 1e-6
    means = np.array([rows[i] for i in seeds])
    precisions = np.array([np.eye(d) / v for _ in range(k)])
    gm = GaussianMixture(n_components=k, covariance_type="full", reg_covar=1e-6, tol=0.0, max_iter=iterations,
                         weights_init=np.full(k, 1.0 / k), means_init=means, precisions_init=precisions,
                         init_params="random", random_state=0).fit(x)
    return {"name": name, "data": rows, "k": k, "iterations": iterations, "seed_rows": seeds,
            "initial_variance": v, "weights": gm.weights_.tolist(), "means": gm.means_.tolist(),
            "covariances": [c.tolist() for c in gm.covariances_],
            "log_likelihood": float(gm.score_samples(x).sum()), "bic": float(gm.bic(x))}


def dbscan_case(name, x, eps, min_samples):
    rows = [list(map(float, r)) for r in x]
    n = len(rows)
    d2 = np.zeros((n, n))
    for i in range(n):
        for j in range(n):
            d2[i, j] = sqdist(rows[i], rows[j])
    labels = DBSCAN(eps=eps * eps, min_samples=min_samples, metric="precomputed").fit(d2).labels_
    return {"name": name, "data": rows, "eps": eps, "min_samples": min_samples, "labels": labels.tolist()}


def main():
    rng = np.random.RandomState(20240601)
    two = blobs(rng, [(0.2, 0.3), (0.7, 0.75), (0.75, 0.2)], [(0.05, 0.04), (0.06, 0.05), (0.03, 0.06)],
                [120, 90, 60])
    three = blobs(rng, [(0, 0, 0), (4, 1, 2), (1, 5, -2)], [(1.0, 0.5, 0.3), (0.6, 0.6, 1.2), (0.4, 1.0, 0.8)],
                  [100, 80, 70])
    # Correlated groups: the off-diagonal covariance matters in the fit.
    base = rng.normal(size=(240, 3))
    mix = np.array([[1.0, 0.8, 0.6], [0.0, 0.6, -0.5], [0.0, 0.0, 0.4]])
    corr = base @ mix
    corr[120:] += np.array([3.0, -1.0, 2.0])
    corr = corr[rng.permutation(len(corr))]
    noisy = np.vstack([two[:200], rng.uniform(size=(40, 2))])
    out = {
        "generator": "tools/reference/clustering.py, scikit-learn " + sklearn.__version__,
        "kmeans": [kmeans_case("blobs2d_k3", two, 3), kmeans_case("blobs3d_k3", three, 3),
                   kmeans_case("blobs2d_k5", two, 5)],
        "gmm": [gmm_case("blobs2d_k3", two, 3, 20), gmm_case("blobs2d_k2", two, 2, 20),
                gmm_case("correlated3d_k2", corr, 2, 20), gmm_case("blobs3d_k3", three, 3, 20)],
        "dbscan": [dbscan_case("noisy2d", noisy, 0.05, 5), dbscan_case("noisy2d_wide", noisy, 0.08, 12)],
    }
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "tests", "data", "clustering_reference.json")
    with open(path, "w") as f:
        json.dump(out, f)
        f.write("\n")
    print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
