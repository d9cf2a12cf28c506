"""Tables comparing marker-scale candidates from population_checks.py
output: per set, each population's mean F1, how many calls' F1 or shown
state differ from the first candidate's, the shown calls and the wrong
ones (shown, F1 < 0.8), and the real files' calls.

    /usr/bin/python3 tools/px9/candidate_tables.py DIR CANDIDATE...

DIR holds b_CANDIDATE.json (fresh benchtop validation files:
--validation-kind benchtop) and c_CANDIDATE.json (the clean sets: validation
from offset 430, instrument, species) for every candidate; the first
candidate is the baseline.
"""
import json
import os
import sys

POPS = ["B-cell", "CD4-T", "CD8-T", "Live", "Lymphocytes", "Monocyte", "NK", "NK-T"]
BAD_F1 = 0.8
GROUPS = [
    ("benchtop validation, fresh", "b", lambda c: c["set"] == "validation"),
    ("validation flow and mass", "c", lambda c: c["set"] == "validation" and c["kind"] != "benchtop"),
    ("validation benchtop (the clean sets' own)", "c", lambda c: c["set"] == "validation" and c["kind"] == "benchtop"),
    ("instrument shift", "c", lambda c: c["set"] == "instrument"),
    ("species shift, mouse-only channels unlabelled", "c", lambda c: c["set"] == "species-unnamed"),
]


def mean(v):
    return sum(v) / len(v) if v else float("nan")


def main():
    folder, cands = sys.argv[1], sys.argv[2:]
    data = {}
    for c in cands:
        for p in "bc":
            f = os.path.join(folder, "%s_%s.json" % (p, c))
            if os.path.exists(f):
                with open(f) as fh:
                    data[(p, c)] = json.load(fh)
    for title, p, sel in GROUPS:
        if (p, cands[0]) not in data:
            continue
        base = {(r["file"], r["population"]): r for r in data[(p, cands[0])]["calls"] if sel(r)}
        pops = [q for q in POPS if any(r["population"] == q for r in base.values())]
        print("\n%s (%d calls)\n" % (title, len(base)))
        print("| candidate | " + " | ".join(pops) + " | all | calls changed | shown | wrong shown |")
        print("|---" * (len(pops) + 5) + "|")
        for c in cands:
            if (p, c) not in data:
                continue
            rows = [r for r in data[(p, c)]["calls"] if sel(r)]
            cells = ["%.4f" % mean([r["f1"] for r in rows if r["population"] == q]) for q in pops]
            changed = 0
            for r in rows:
                b = base.get((r["file"], r["population"]))
                if b and (abs(b["f1"] - r["f1"]) > 1e-9 or b["shown"] != r["shown"]):
                    changed += 1
            shown = sum(r["shown"] for r in rows)
            wrong = sum(1 for r in rows if r["shown"] and r["f1"] < BAD_F1)
            print("| %s | %s | %.4f | %d | %d | %d |" % (c, " | ".join(cells), mean([r["f1"] for r in rows]),
                                                       changed, shown, wrong))
    print("\nreal files\n")
    for c in cands:
        for p in "bc":
            if (p, c) in data:
                print(c, "; ".join("%s %s %.3f %s" % (r["file"][:10], r["population"], r["f1"],
                                                     "shown" if r["shown"] else "withheld")
                                   for r in data[(p, c)]["real_calls"]))
                break


if __name__ == "__main__":
    main()
