#!/usr/bin/python3
"""Writes tests/data/ai/channel_ranges.json: the raw and the compensated
extent (smallest and largest value) of every channel of
compensation/test_comp_example.fcs, computed by numpy from the file's
recorded events (test_comp_example.npy, bare float64 values) and the matrix of
comp_complete_example.csv (compensated = observed @ inv(spillover)). The
channel names come from the file's TEXT segment, read here.

    /usr/bin/python3 tools/reference/channel_ranges.py

The real files are read in place from ../shared/data/fcs (beside the
project).
"""
import csv
import json
import pathlib

import numpy

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT.parent / "shared" / "data" / "fcs" / "compensation"
OUT = ROOT / "tests" / "data" / "ai" / "channel_ranges.json"


def text_segment(path):
    raw = path.read_bytes()
    start, end = int(raw[10:18]), int(raw[18:26])
    text = raw[start:end + 1]
    delim = text[0:1]
    parts = text[1:].replace(delim + delim, b"\0").split(delim)
    parts = [p.replace(b"\0", delim).decode("utf-8", "replace") for p in parts]
    return {parts[i].upper(): parts[i + 1] for i in range(0, len(parts) - 1, 2)}


def main():
    keywords = text_segment(DATA / "test_comp_example.fcs")
    count = int(keywords["$PAR"])
    names = [keywords[f"$P{i + 1}N"] for i in range(count)]
    # The file holds the bare little-endian float64 values, event by event.
    events = numpy.fromfile(DATA / "test_comp_example.npy", dtype="<f8").reshape(-1, count)
    assert events.shape[1] == count, events.shape

    with open(DATA / "comp_complete_example.csv", newline="") as f:
        rows = [r for r in csv.reader(f) if r]
    channels = rows[0]
    spill = numpy.array([[float(v) for v in r] for r in rows[1:]], dtype=numpy.float64)
    cols = [names.index(c) for c in channels]
    compensated = events.copy()
    compensated[:, cols] = events[:, cols] @ numpy.linalg.inv(spill)

    out = {"file": "compensation/test_comp_example.fcs", "matrix": "compensation/comp_complete_example.csv",
           "events": int(events.shape[0]), "channels": []}
    for i, name in enumerate(names):
        raw = events[:, i]
        comp = compensated[:, i][numpy.isfinite(compensated[:, i])]
        out["channels"].append({
            "index": i, "name": name, "compensated_by_matrix": i in cols,
            "raw_min": float(numpy.nanmin(raw)), "raw_max": float(numpy.nanmax(raw)),
            "compensated_min": float(comp.min()), "compensated_max": float(comp.max()),
        })
    OUT.write_text(json.dumps(out, indent=1) + "\n")


if __name__ == "__main__":
    main()
