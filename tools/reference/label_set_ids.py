#!/usr/bin/python3
"""Writes tests/data/labels/label_sets_golden.json: label-set identifiers from
Python's own SipHash-1-3 with zero keys (bytes hashing with PYTHONHASHSEED=0),
and label codes packed and compressed by Python's zlib for our reader.

    PYTHONHASHSEED=0 /usr/bin/python3 tools/reference/label_set_ids.py
"""
import base64
import json
import os
import pathlib
import struct
import sys
import zlib

if os.environ.get("PYTHONHASHSEED") != "0" or sys.hash_info.algorithm != "siphash13":
    sys.exit("run with PYTHONHASHSEED=0 on a Python whose bytes hash is siphash13")


def siphash13(data: bytes) -> int:
    h = hash(data) & (2**64 - 1)
    if not data:
        raise ValueError("Python hashes empty bytes to 0, not SipHash")
    return h


def label_id(fcs_path, source, column):
    data = fcs_path.encode() + b"\xff" + source.encode() + b"\xff" + struct.pack("<Q", column)
    return "labels-%016x" % siphash13(data)


def cluster_id(fcs_path, algorithm, k, params, seed, max_fit):
    data = fcs_path.encode() + b"\xff" + algorithm.encode() + b"\xff" + struct.pack("<Q", k)
    data += struct.pack("<Q", len(params)) + b"".join(struct.pack("<Q", p) for p in params)
    data += struct.pack("<Q", seed) + struct.pack("<Q", max_fit)
    return "clusters-%016x" % siphash13(data)


clusters = [
    ("/data/m.fcs", "k-means", 6, [2, 3, 4, 5], 42, 20000),
    ("/data/m.fcs", "Gaussian mixture", 3, [5, 2], 7, 1000),
]

imports = [
    ("/data/a.fcs", "labels.csv", 0),
    ("/data/a.fcs", "labels.csv", 1),
    ("/data/ä b.fcs", "clusters (2).tsv", 7),
    ("relative.fcs", "x", 18446744073709551615),
]
raw = [
    ("", "no bytes"),
    ("61", "one byte"),
    ("6162636465666768", "one block"),
    ("616263646566676869", "a block and a byte"),
    (bytes(range(64)).hex(), "eight blocks"),
]
codes = [0, 4294967295, 1, 2, 2, 0]
packed = b"".join(struct.pack("<I", c) for c in codes)
out = {
    "clusters": [
        {"fcsPath": p, "algorithm": a, "k": k, "parameters": ps, "seed": sd, "maxFitPoints": m, "id": cluster_id(p, a, k, ps, sd, m)}
        for p, a, k, ps, sd, m in clusters
    ],
    "imports": [{"fcsPath": p, "source": s, "column": c, "id": label_id(p, s, c)} for p, s, c in imports],
    "raw": [{"hex": h, "note": n, "hash": None if not h else "%016x" % siphash13(bytes.fromhex(h))} for h, n in raw],
    "codes": codes,
    "python_level9": base64.b64encode(zlib.compress(packed, 9)).decode(),
    "python_level1": base64.b64encode(zlib.compress(packed, 1)).decode(),
}
path = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "labels" / "label_sets_golden.json"
path.write_text(json.dumps(out, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
print(path)
