"""Minimal FCS 3.x list-mode reader for float data (the simulator's files and
the real evaluation files): keywords, parameter names and events as float64."""
import numpy as np


def read_fcs(path):
    b = open(path, "rb").read()
    ts, te = int(b[10:18]), int(b[18:26])
    text = b[ts:te + 1].decode("latin1")
    d = text[0]
    parts = text[1:].replace(d + d, "\0").split(d)
    parts = [p.replace("\0", d) for p in parts]
    kw = {parts[i].upper(): parts[i + 1].strip() for i in range(0, len(parts) - 1, 2)}
    n, p = int(kw["$TOT"]), int(kw["$PAR"])
    ds, de = int(b[26:34]) or int(kw["$BEGINDATA"]), int(b[34:42]) or int(kw["$ENDDATA"])
    assert kw["$DATATYPE"] == "F"
    order = "<" if kw["$BYTEORD"] in ("1,2,3,4", "1,2") else ">"
    ev = np.frombuffer(b[ds:de + 1], dtype=order + "f4", count=n * p).reshape(n, p).astype(np.float64)
    params = []
    for i in range(1, p + 1):
        e = kw.get(f"$P{i}E", "0,0").split(",")
        amp = (float(e[0]), float(e[1])) if float(e[0]) != 0 else None
        params.append({"name": kw.get(f"$P{i}N", f"P{i}"), "label": kw.get(f"$P{i}S"), "amp": amp})
    return kw, params, ev
