"""PX-9 input preprocessing in numpy, written from the model's input rules
independently of the C++ code: own-matrix compensation, transform choice,
percentile and robust asinh scales (a marker's top without the clumps), value conversion, the duplicate-channel
rule and the model-token columns.

A channel here is a dict with name, label, token, kind ("marker", "scatter",
"technical", "viability", "dump", "unresolved") and amp (None or a pair).
"""
import math

import numpy as np

TOKENIZABLE = {"marker", "scatter", "viability", "dump"}


def parse_spillover(text):
    parts = [p.strip() for p in text.split(",")]
    n = int(parts[0])
    names = parts[1:1 + n]
    vals = np.array([float(v) for v in parts[1 + n:1 + n + n * n]], dtype=np.float64)
    return names, vals.reshape(n, n)


def compensate(events, channels, keywords):
    """Events compensated with the file's own matrix, and whether that worked."""
    text = keywords.get("$SPILLOVER") or keywords.get("SPILL")
    if not text:
        return events.copy(), False
    try:
        names, S = parse_spillover(text)
        by_name = {c["name"]: i for i, c in enumerate(channels)}
        idx = [by_name[n] for n in names]
        inv = np.linalg.inv(S)
        if not np.all(np.isfinite(inv)):
            return events.copy(), False
    except (ValueError, KeyError, np.linalg.LinAlgError):
        return events.copy(), False
    out = events.copy()
    out[:, idx] = events[:, idx] @ inv
    return out, True


def transform_for(ch):
    name = ch["name"].upper()
    if (len(name) >= 3 and (name.startswith("FSC") or name.startswith("SSC"))) or ch["kind"] == "scatter":
        return "linear-pctl"
    if name == "TIME" or ch["kind"] == "technical":
        return "raw"
    return "asinh-data"


def _rank(n, pct):
    x = (n - 1) * pct / 100.0
    r = int(math.floor(x + 0.5))
    return min(r, n - 1)


def percentile_scale(col):
    n = len(col)
    if n == 0:
        return 1.0
    v = np.sort(col, kind="stable")[_rank(n, 99.9)]
    return float(v) if v > 1 else 1.0


def _area_column(channels, prefix):
    """The first channel whose name (ASCII upper case) starts with PREFIX and ends in -A."""
    for j, ch in enumerate(channels):
        n = "".join(c.upper() if "a" <= c <= "z" else c for c in ch["name"])
        if n.startswith(prefix) and n.endswith("-A"):
            return j
    return None


# A marker channel's top leaves out events whose FSC-A and SSC-A are both
# above this many times their own medians: clumps of several cells carry the
# sum of their reagents and would otherwise set the top.
CLUMP_SCATTER_FACTOR = 1.25


def marker_scale_rows(events, channels):
    """Which events a marker channel's top is taken over (a bool per event),
    or None (every event) when the file lacks FSC-A or SSC-A or has none."""
    f, s = _area_column(channels, "FSC"), _area_column(channels, "SSC")
    if f is None or s is None or len(events) == 0:
        return None
    n = len(events)
    fc, sc = events[:, f], events[:, s]
    fm = CLUMP_SCATTER_FACTOR * float(np.sort(fc, kind="stable")[_rank(n, 50)])
    sm = CLUMP_SCATTER_FACTOR * float(np.sort(sc, kind="stable")[_rank(n, 50)])
    return ~((fc > fm) & (sc > sm))


def robust_asinh_scale(col, rows=None):
    """(cofactor, top); the top over ROWS only when given (and any is set)."""
    n = len(col)
    if n == 0:
        return 1000.0, 262144.0
    s = np.sort(col, kind="stable")
    top = float(s[_rank(n, 99.9)])
    if rows is not None and rows.any():
        kept = np.sort(col[rows], kind="stable")
        top = float(kept[_rank(len(kept), 99.9)])
    low = float(s[_rank(n, 2.5)])
    top = top if top > 1 else 1.0
    spread = -low if low < 0 else top / 1000.0
    spread = spread if spread > 1 else 1.0
    return (top if top < spread else spread), top


def model_values(events, channels):
    """cells x parameters float32 model-space values, and the scales used."""
    out = np.empty(events.shape, dtype=np.float32)
    scales = []
    rows = marker_scale_rows(events, channels)
    for j, ch in enumerate(channels):
        t = transform_for(ch)
        col = events[:, j]
        if t == "linear-pctl":
            s = percentile_scale(col)
            out[:, j] = (col / s).astype(np.float32)
            scales.append(("linear-pctl", s))
        elif t == "asinh-data":
            c, top = robust_asinh_scale(col, rows)
            out[:, j] = (np.arcsinh(col / c) / math.asinh(top / c)).astype(np.float32)
            scales.append(("asinh-data", c, top))
        else:
            out[:, j] = col.astype(np.float32)
            scales.append(("raw",))
    return out, scales


def kept_channels(channels):
    """Indices of the channels the duplicate rule keeps, in parameter order."""
    groups = {}
    for i, ch in enumerate(channels):
        if ch["kind"] in TOKENIZABLE and ch.get("token"):
            groups.setdefault(ch["token"], []).append(i)
    kept = []
    for tok, idx in groups.items():
        if tok == "DUMP" or len(idx) == 1:
            kept += idx
            continue
        lin = [i for i in idx if not channels[i].get("amp")]
        kept.append(lin[0] if 0 < len(lin) < len(idx) else idx[0])
    return sorted(kept)


def encoder_input(values, channels, vocab):
    """Token ids and cells x tokens values for the encoder; also the tokens
    read and those without an embedding."""
    tid = {t: i for i, t in enumerate(vocab)}
    ids, cols, read, no_emb = [], [], [], []
    for i in kept_channels(channels):
        tok = channels[i]["token"]
        if tok in tid:
            ids.append(tid[tok])
            cols.append(i)
            read.append(tok)
        else:
            no_emb.append(tok)
    return ids, np.ascontiguousarray(values[:, cols]), read, no_emb


def prepare(events, channels, keywords, vocab):
    """The whole path from stored events to the encoder input."""
    comp, compensated = compensate(events.astype(np.float64), channels, keywords)
    values, scales = model_values(comp, channels)
    ids, x, read, no_emb = encoder_input(values, channels, vocab)
    return {"values": values, "scales": scales, "compensated": compensated, "ids": ids, "x": x,
            "read": read, "no_embedding": no_emb}
