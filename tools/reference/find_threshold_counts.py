"""Independent counts for find_threshold on real files, with numpy.

For each case of tests/data/proposers/find_threshold_reference.json (file, channel x, optional
channel y, and the cuts the application found) it recomputes over the file's events: the whole-file
min, max and top of each channel (top: the value at rank round(0.999 (n - 1)) of at most 200,000
evenly spaced finite values, at least 1), the events strictly above the x cut, and with y the four
quadrant counts (NaN is never above a cut). The cases' numbers are rewritten in place.
Usage: /usr/bin/python3 tools/reference/find_threshold_counts.py [SHARED_DATA_DIR]
"""
import json
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))
from stats_reference import read_fcs_float  # noqa: E402

FIXTURE = os.path.join(ROOT, "tests", "data", "proposers", "find_threshold_reference.json")


def scale(column):
    finite = column[np.isfinite(column)]
    n = len(finite)
    if n == 0:
        return None
    if n > 200000:
        idx = (np.arange(200000, dtype=np.int64) * n) // 200000
        sample = np.sort(finite[idx])
    else:
        sample = np.sort(finite)
    rank = int(np.floor(0.999 * (len(sample) - 1) + 0.5))
    return {"min": float(finite.min()), "max": float(finite.max()), "top": max(float(sample[rank]), 1.0)}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(ROOT), "shared", "data")
    fixture = json.load(open(FIXTURE))
    for case in fixture["cases"]:
        events = read_fcs_float(os.path.join(data, case["file"]))
        x = events[:, case["x"]]
        case["x_scale"] = scale(x)
        with np.errstate(invalid="ignore"):
            xa = x > case["cut_x"]
            case["above"] = int(np.count_nonzero(xa[np.isfinite(x)]))
            if case.get("y") is not None:
                y = events[:, case["y"]]
                case["y_scale"] = scale(y)
                ya = y > case["cut_y"]
                case["quadrants"] = [int(np.count_nonzero(xa & ~ya)), int(np.count_nonzero(~xa & ya)),
                                     int(np.count_nonzero(xa & ya)), int(np.count_nonzero(~xa & ~ya))]
    with open(FIXTURE, "w") as out:
        json.dump(fixture, out, indent=1)
        out.write("\n")
    print("wrote", FIXTURE)


if __name__ == "__main__":
    main()
