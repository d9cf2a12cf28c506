"""Independent statistics of one FCS file for comparison with get_gate_statistics.

Reads the float or unsigned-integer data of a list-mode FCS file with its own small reader and
describes the events whose parameter 0 lies in [lo, hi] with numpy.
Usage: stats_reference.py FILE LO HI REPLY.json  -> prints "ok" or the mismatches.
"""
import json
import math
import sys

import numpy as np


def read_fcs_float(path):
    raw = open(path, "rb").read()
    ts, te, ds, de = (int(raw[o:o + 8].strip() or 0) for o in (10, 18, 26, 34))
    text = raw[ts:te + 1].decode("latin-1")
    delim = text[0]
    parts = text[1:].replace(delim * 2, "\0").split(delim)
    kw = {parts[i].replace("\0", delim).upper(): parts[i + 1].replace("\0", delim)
          for i in range(0, len(parts) - 1, 2)}
    if ds == 0:
        ds, de = int(kw["$BEGINDATA"]), int(kw["$ENDDATA"])
    kind = kw["$DATATYPE"]
    par, tot = int(kw["$PAR"]), int(kw["$TOT"])
    # Float data, or unsigned integers of one width (linear amplification).
    assert kw.get("$MODE", "L") == "L"
    if kind == "I":
        widths = {int(kw["$P%dB" % (p + 1)]) for p in range(par)}
        assert len(widths) == 1 and widths <= {16, 32}
        assert all(float(kw.get("$P%dE" % (p + 1), "0,0").split(",")[0]) == 0 for p in range(par))
        code, size = ("u2", 2) if widths == {16} else ("u4", 4)
    else:
        assert kind == "F"
        code, size = "f4", 4
    order = "<" if kw["$BYTEORD"].strip() == "1,2,3,4" else ">"
    data = np.frombuffer(raw[ds:ds + par * tot * size], dtype=order + code).reshape(tot, par)
    if kind == "I":
        # Integer words keep the bits below $PnR rounded up to a power of two.
        data = data.copy()
        for p in range(par):
            r = float(kw.get("$P%dR" % (p + 1), "0") or 0)
            if 1 < r < 2.0 ** (8 * size):
                data[:, p] &= (1 << math.ceil(math.log2(r))) - 1
    return data.astype(np.float64)


def close(a, b, rel):
    if a is None or b is None:
        return a is None and b is None
    return abs(a - b) <= rel * max(1.0, abs(b))


def main():
    path, lo, hi, reply = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
    events = read_fcs_float(path)
    got = json.load(open(reply))
    pop = events[(events[:, 0] >= lo) & (events[:, 0] <= hi)]
    bad = []
    if got["count"] != len(pop):
        bad.append("count %s != %s" % (got["count"], len(pop)))
    for entry in got["parameter_stats"]:
        x = pop[:, entry["param_index"]]
        x = x[np.isfinite(x)]
        n = len(x)
        pos = x[x > 0]
        want = {"count": n, "mean": float(np.mean(x)), "median": float(np.median(x)),
                "std_dev": float(np.std(x, ddof=1)), "min": float(np.min(x)), "max": float(np.max(x)),
                "geometric_mean": float(np.exp(np.mean(np.log(pos)))) if len(pos) else None,
                "geometric_mean_n": len(pos)}
        want["cv"] = abs(want["std_dev"] / want["mean"]) * 100 if want["mean"] != 0 else None
        p16, p84 = np.percentile(x, [15.87, 84.13])
        want["robust_cv"] = abs((p84 - p16) * 0.5 / want["median"]) * 100 if want["median"] != 0 else None
        for key, value in want.items():
            exact = key in ("count", "geometric_mean_n", "min", "max", "median")
            if not close(entry[key], value, 0 if exact else 1e-9):
                bad.append("%s %s: %r != %r" % (entry["param_name"], key, entry[key], value))
    print("ok" if not bad else "\n".join(bad))


if __name__ == "__main__":
    main()
