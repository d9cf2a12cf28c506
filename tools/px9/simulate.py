"""Seeded blood-sample simulator for training and measuring PX-9.

    /usr/bin/python3 tools/px9/simulate.py SET COUNT OUT_DIR     # FCS 3.1 files + truth
    /usr/bin/python3 tools/px9/simulate.py --labels              # rewrite labels.tsv

A file is drawn from its seed alone: cell mix (PBMC-like or lysed blood),
cell types with log-normal marker expression and autofluorescence, debris,
dead cells and doublets; a random panel over the model's tokens; an
instrument (fluorochrome brightness, spectral overlap, photon and electronic
noise, gains, saturation) whose $SPILLOVER is written true, perturbed or not
at all; channel names in one of several vendor styles from labels.tsv.

Sets are seed ranges (see SETS): train, validation and test share one
distribution; "instrument" shifts brightness, overlap and gains beyond it;
"species" is a mouse-like panel and biology. Truth is one row per event:
the cell type, whether it is dead, and a 0/1 column per reported population.
"""
import csv
import math
import os
import struct
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
LABELS_TSV = os.path.join(HERE, "labels.tsv")

SETS = {
    "train": 1_000_000,
    "validation": 2_000_000,
    "test": 3_000_000,
    "instrument": 4_000_000,
    "species": 5_000_000,
    "fixture": 6_000_000,  # the small file of the C++ golden test
}

TYPES = [
    "debris", "doublet",
    "cd4_naive", "cd4_memory", "cd8_naive", "cd8_memory", "t_dn", "t_dp",
    "b_naive", "b_memory", "nk_bright", "nk_dim", "nkt",
    "mono_classical", "mono_intermediate", "mono_nonclassical", "mdc", "pdc",
    "neutrophil", "eosinophil", "basophil",
]
T_ID = {t: i for i, t in enumerate(TYPES)}
LYMPH = ["cd4_naive", "cd4_memory", "cd8_naive", "cd8_memory", "t_dn", "t_dp",
         "b_naive", "b_memory", "nk_bright", "nk_dim", "nkt"]
T_CELLS = ["cd4_naive", "cd4_memory", "cd8_naive", "cd8_memory", "t_dn", "t_dp", "nkt"]

# Reported populations and the cell types that make their truth (singlets,
# live or dead, except Live).
POPULATIONS = {
    "Lymphocytes": LYMPH,
    "Live": LYMPH,  # and not dead
    "CD4-T": ["cd4_naive", "cd4_memory"],
    "CD8-T": ["cd8_naive", "cd8_memory"],
    "B-cell": ["b_naive", "b_memory"],
    "NK": ["nk_bright", "nk_dim"],
    "NK-T": ["nkt"],
    "Monocyte": ["mono_classical", "mono_intermediate", "mono_nonclassical"],
}

# Expression levels 0 (negative) to 4 (bright) of the markers that define
# the cell types; every other marker gets a fixed pseudo-random level per type.
_L = {
    "T": {"CD3": 3, "CD45": 4, "CD5": 3, "CD2": 3, "CD44": 2, "CD11b": 0},
    "cd4_naive": {"CD4": 3, "CD45RA": 3, "CCR7": 3, "CD27": 3, "CD28": 3, "CD127": 3},
    "cd4_memory": {"CD4": 3, "CD45RO": 3, "CCR7": 2, "CD27": 2, "CD28": 3, "CD127": 2,
                   "CD95": 3, "PD-1": 1, "CD25": 1, "CD44": 3},
    "cd8_naive": {"CD8": 4, "CD45RA": 3, "CCR7": 3, "CD27": 3, "CD28": 3, "CD127": 2},
    "cd8_memory": {"CD8": 4, "CD45RA": 2, "CD45RO": 2, "CD27": 1, "CD28": 1, "CD57": 2,
                   "CD95": 3, "CD44": 3, "PD-1": 1},
    "t_dn": {"CD45RA": 2, "CD56": 1, "CD16": 0},
    "t_dp": {"CD4": 3, "CD8": 3, "CD45RA": 2},
    "B": {"CD19": 3, "CD20": 4, "HLA-DR": 4, "CD45": 3, "CD40": 3, "CD86": 1, "CXCR5": 3,
          "CCR7": 2},
    "b_naive": {"CD45RA": 3, "CD27": 0},
    "b_memory": {"CD45RA": 1, "CD27": 3, "CD95": 2},
    "NK": {"CD45": 4, "CD45RA": 3, "CD11b": 2, "CD2": 2},
    "nk_bright": {"CD56": 4, "CD16": 0, "CD127": 1, "CD57": 0, "CD8": 0},
    "nk_dim": {"CD56": 2, "CD16": 4, "CD57": 2, "CD8": 1},
    "nkt": {"CD3": 3, "CD56": 3, "CD8": 2, "CD16": 1, "CD57": 2, "CD45": 4, "CD5": 2},
    "MONO": {"HLA-DR": 3, "CD11b": 4, "CD11c": 3, "CD45": 3, "CD4": 1, "CD86": 2, "CD44": 3},
    "mono_classical": {"CD14": 4, "CD16": 0},
    "mono_intermediate": {"CD14": 3, "CD16": 2, "HLA-DR": 4},
    "mono_nonclassical": {"CD14": 1, "CD16": 3},
    "mdc": {"HLA-DR": 4, "CD11c": 4, "CD1c": 3, "CD123": 1, "FCER1": 3, "CD86": 2, "CD4": 1,
            "CD45": 3},
    "pdc": {"HLA-DR": 3, "CD123": 4, "CD4": 2, "CD45RA": 3, "CD45": 3},
    "neutrophil": {"CD16": 4, "CD11b": 4, "CD14": 1, "CD45": 2, "CD44": 3},
    "eosinophil": {"CD11b": 3, "CD45": 3, "CD123": 1, "CD44": 3},
    "basophil": {"CD123": 4, "FCER1": 4, "CD45": 2, "CD11b": 2},
}
_FAMILY = {"cd4_naive": "T", "cd4_memory": "T", "cd8_naive": "T", "cd8_memory": "T",
           "t_dn": "T", "t_dp": "T", "b_naive": "B", "b_memory": "B", "nk_bright": "NK",
           "nk_dim": "NK", "mono_classical": "MONO", "mono_intermediate": "MONO",
           "mono_nonclassical": "MONO"}

# Scatter of a single live cell at unit gain: FSC-A, SSC-A means.
SCATTER = {
    "T": (60000, 12000), "B": (57000, 11000), "NK": (65000, 17000), "nkt": (63000, 14000),
    "MONO": (95000, 38000), "mdc": (85000, 24000), "pdc": (80000, 18000),
    "neutrophil": (110000, 115000), "eosinophil": (105000, 160000), "basophil": (70000, 22000),
}
AUTOFLUOR = {"T": 1.0, "B": 1.0, "NK": 1.1, "nkt": 1.0, "MONO": 3.0, "mdc": 2.5, "pdc": 1.6,
             "neutrophil": 4.0, "eosinophil": 7.0, "basophil": 2.0}

LEVEL_LOG10 = {1: 2.3, 2: 2.85, 3: 3.35, 4: 3.85}

# Fluorochromes: name, laser, emission peak (nm), relative brightness.
FLUORS = [
    ("BV421", 405, 421, 3.0), ("Pacific Blue", 405, 455, 1.2), ("BV510", 405, 510, 1.4),
    ("BV605", 405, 605, 2.5), ("BV650", 405, 650, 2.2), ("BV711", 405, 711, 2.0),
    ("BV786", 405, 786, 1.7), ("FITC", 488, 520, 1.0), ("BB515", 488, 515, 2.0),
    ("PerCP-Cy5.5", 488, 695, 1.0), ("PE", 561, 575, 3.5), ("PE-CF594", 561, 610, 2.5),
    ("PE-Cy5", 561, 667, 2.5), ("PE-Cy7", 561, 780, 2.0), ("APC", 640, 660, 3.0),
    ("AF700", 640, 719, 0.8), ("APC-Cy7", 640, 780, 1.2), ("APC-R700", 640, 719, 1.5),
    ("BUV395", 355, 395, 1.5), ("BUV737", 355, 737, 1.0),
]
# Only the instrument-shift set uses these.
SHIFT_FLUORS = [
    ("Qdot605", 405, 605, 7.0), ("eFluor450", 405, 450, 0.25), ("PE-Texas Red", 561, 615, 6.0),
    ("Alexa Fluor 647", 640, 668, 0.3), ("BV480", 405, 480, 0.35), ("BUV737", 355, 737, 8.0),
]

# Markers a panel may carry, with how often (scatter, viability and dump apart).
MARKER_FREQ = {
    "CD3": 0.92, "CD4": 0.85, "CD8": 0.85, "CD19": 0.6, "CD20": 0.7, "CD56": 0.8, "CD16": 0.75,
    "CD14": 0.8, "CD45": 0.5, "HLA-DR": 0.5, "CD11c": 0.3, "CD123": 0.25, "CD45RA": 0.4,
    "CD45RO": 0.3, "CCR7": 0.35, "CD27": 0.3, "CD28": 0.25, "CD57": 0.2, "CD127": 0.25,
    "CD25": 0.25, "CD11b": 0.2, "CD5": 0.1, "CD44": 0.1, "CD95": 0.1, "PD-1": 0.12,
    "CD1c": 0.06, "FCER1": 0.05, "CD141": 0.04, "CLEC9A": 0.03, "CD86": 0.06, "CD40": 0.04,
    "CXCR5": 0.06, "CD69": 0.08, "CD103": 0.04, "CD107a": 0.05, "CD49d": 0.04, "CD1a": 0.02,
    "KI67": 0.08, "FOXP3": 0.06, "LAG3": 0.04, "PD-L1": 0.04, "CMV": 0.03, "IFNG": 0.05,
    "TNFA": 0.05, "IL2": 0.04, "IL6": 0.02, "IL12": 0.02, "IFNA": 0.02,
}
MOUSE_MARKERS = ["LY6C", "NK1.1", "F4/80"]
DUMP_PARTS = ["CD14", "CD19"]

# Marker texts as panels write them (the canonical id first).
MARKER_TEXTS = {
    "CD8": ["CD8", "CD8a"], "HLA-DR": ["HLA-DR", "HLADR"], "PD-1": ["PD-1", "PD1", "CD279"],
    "CCR7": ["CCR7", "CD197"], "KI67": ["Ki67", "Ki-67"], "FOXP3": ["FoxP3"],
    "CD127": ["CD127", "IL7Ra"], "TNFA": ["TNFa"], "IFNG": ["IFNg", "IFN-gamma"],
    "IL2": ["IL-2"], "IL6": ["IL6"], "IL12": ["IL-12"], "IFNA": ["IFNa"], "CD107a": ["CD107a"],
    "PD-L1": ["PD-L1", "CD274"], "LAG3": ["LAG-3"], "CMV": ["tetramer"], "CXCR5": ["CXCR5"],
    "CD3": ["CD3", "CD3e"], "LY6C": ["Ly6C", "Ly-6C"], "NK1.1": ["NK1.1"], "F4/80": ["F4/80"],
    "FCER1": ["FceRI"], "CD1c": ["CD1c", "BDCA1"], "CD141": ["CD141"], "CLEC9A": ["Clec9A"],
}
VIABILITY_TEXTS = ["Viability", "LIVE/DEAD", "Zombie Aqua", "7-AAD", "DAPI", "Live Dead"]
DUMP_TEXTS = ["Dump", "CD14/CD19", "Lin Dump", "CD14 CD19 Dump"]
SCATTER_NAMES = {
    "FSC-A": ["FSC-A", "FSC-Area"], "FSC-H": ["FSC-H", "FSC-Height"], "FSC-W": ["FSC-W"],
    "SSC-A": ["SSC-A", "SSC-Area"], "SSC-H": ["SSC-H", "SSC-Height"], "SSC-W": ["SSC-W"],
}
STYLES = ["bd", "cytek", "beckman", "miltenyi"]
# Lanthanide and other metal tags of mass-cytometry panels.
METALS = [("La", 139), ("Pr", 141), ("Nd", 142), ("Nd", 143), ("Nd", 144), ("Nd", 145),
          ("Nd", 146), ("Sm", 147), ("Nd", 148), ("Sm", 149), ("Nd", 150), ("Eu", 151),
          ("Sm", 152), ("Eu", 153), ("Sm", 154), ("Gd", 155), ("Gd", 156), ("Gd", 158),
          ("Tb", 159), ("Gd", 160), ("Dy", 161), ("Dy", 162), ("Dy", 163), ("Dy", 164),
          ("Ho", 165), ("Er", 166), ("Er", 167), ("Er", 168), ("Tm", 169), ("Er", 170),
          ("Yb", 171), ("Yb", 172), ("Yb", 173), ("Yb", 174), ("Lu", 175), ("Yb", 176),
          ("Cd", 112), ("Cd", 114), ("In", 115), ("Ce", 140)]
# Share of the files of train, validation and test drawn from each kind of
# instrument other than a full-size flow cytometer (the shift sets and the
# fixture stay flow cytometers, so their files are unchanged).
KIND_SETS = ("train", "validation", "test")
KIND_SHARES = [("benchtop", 0.15), ("mass", 0.12)]
MISREAD = {"Viability BV510", "LIVE/DEAD APC-Cy7"}
LABEL_FLUORS = ["FITC", "PE", "APC", "PE-Cy7", "BV421", "BV605", "APC-Cy7", "PerCP-Cy5.5"]


# ---------------------------------------------------------------- labels.tsv

def _styled(style, text, fluor, k):
    if style == "bd":
        return f"{fluor}-A", text
    if style == "cytek":
        return f"{fluor}-A", f"{text} {fluor}"
    if style == "beckman":
        return f"FL{k}-A", f"{text}-{fluor}"
    return f"FL{k}-A", f"{text.lower()} {fluor}-A"


def label_rows():
    """Every (name, label, token, kind) the simulator may write."""
    rows = []
    for tok, names in SCATTER_NAMES.items():
        for n in names:
            rows.append((n, "", tok, "scatter"))
    rows.append(("Time", "", "TIME", "technical"))
    tokens = list(MARKER_FREQ) + MOUSE_MARKERS
    for ti, tok in enumerate(tokens):
        for text in MARKER_TEXTS.get(tok, [tok]):
            for si, style in enumerate(STYLES):
                fluor = LABEL_FLUORS[(ti + si) % len(LABEL_FLUORS)]
                name, label = _styled(style, text, fluor, 1 + (ti + si) % 12)
                rows.append((name, label, tok, "marker"))
    # Mass cytometers name a channel by its metal and write the bare antigen.
    for ti, tok in enumerate(tokens):
        for text in MARKER_TEXTS.get(tok, [tok]):
            el, mass = METALS[ti % len(METALS)]
            rows.append((f"({el}{mass})Di", text, tok, "marker"))
    for vi, text in enumerate(VIABILITY_TEXTS):
        for si, style in enumerate(STYLES[:2]):
            fluor = ["BV510", "APC-Cy7", "PE"][vi % 3] if "/" in text or "Viab" in text else ""
            name = f"{fluor or 'FL' + str(3 + vi)}-A"
            label = f"{text} {fluor}".strip() if style == "cytek" else text
            rows.append((name, label, "VIABILITY", "viability"))
    for di, text in enumerate(DUMP_TEXTS):
        rows.append((f"FL{8 + di}-A", text, "DUMP", "dump"))
        rows.append((f"BV510-A", f"{text} BV510", "DUMP", "dump"))
    # The channel matcher does not read these as their identity; a channel
    # the program cannot read must not teach the model.
    return [r for r in rows if r[1] not in MISREAD]


def write_labels(rows, path=LABELS_TSV):
    with open(path, "w") as f:
        f.write("# name\tlabel\ttoken\tkind  (written by simulate.py --labels; checked by "
                "tests/core/markers/sim_labels_test.cpp)\n")
        for r in rows:
            f.write("\t".join(r) + "\n")


def read_labels(path=LABELS_TSV):
    by_token = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, label, tok, kind = line.rstrip("\n").split("\t")
            by_token.setdefault(tok, []).append((name, label, kind))
    return by_token


# ---------------------------------------------------------------- biology

def _fixed_levels(species):
    """Level of every marker on every type: defined ones from _L, the rest
    drawn once (the same for every file)."""
    rng = np.random.default_rng(20240 + (1 if species == "mouse" else 0))
    markers = list(MARKER_FREQ) + MOUSE_MARKERS + ["VIABILITY"]
    levels = {}
    for t in TYPES[2:]:
        fam = _FAMILY.get(t)
        d = {}
        for m in markers:
            r = rng.random()
            d[m] = 0 if r < 0.75 else (1 if r < 0.92 else 2)
        for m in ["CD3", "CD4", "CD8", "CD19", "CD20", "CD56", "CD16", "CD14", "CD123", "CD11c",
                  "HLA-DR", "CD1c", "FCER1", "CLEC9A", "CD141", "CD45RA", "CD45RO", "CCR7"]:
            d[m] = 0
        d["CD45"] = 3
        for src in ([fam] if fam else []) + [t]:
            d.update(_L.get(src, {}))
        if t in ("t_dn", "t_dp") or t.startswith("cd4") or t.startswith("cd8"):
            d.update({k: v for k, v in _L["T"].items() if k not in _L.get(t, {})})
        levels[t] = d
    if species == "mouse":
        # Mouse-like: CD3 dimmer, CD4 not on monocytes, Ly6C on monocytes and
        # memory CD8, NK1.1 on NK and NKT, F4/80 on monocytes, no CD56/CD16 use.
        for t in T_CELLS:
            levels[t]["CD3"] = 2
        for t in ["mono_classical", "mono_intermediate", "mono_nonclassical"]:
            levels[t]["CD4"] = 0
            levels[t]["F4/80"] = 3
            levels[t]["LY6C"] = 4 if t == "mono_classical" else 1
        for t in ["nk_bright", "nk_dim", "nkt"]:
            levels[t]["NK1.1"] = 3
        levels["cd8_memory"]["LY6C"] = 3
        levels["neutrophil"]["LY6C"] = 2
    return levels


_LEVELS = {"human": None, "mouse": None}
_LABELS = {}


def levels_for(species):
    if _LEVELS[species] is None:
        _LEVELS[species] = _fixed_levels(species)
    return _LEVELS[species]


def _scatter_key(t):
    return _FAMILY.get(t, t) if t not in ("nkt",) else "nkt"


def draw_mix(rng, species):
    """Type fractions of one sample (singlets), debris, dead and doublet rates."""
    lysed = rng.random() < 0.35
    lym = {"T": rng.uniform(0.55, 0.8), "B": rng.uniform(0.05, 0.2), "NK": rng.uniform(0.05, 0.2),
           "nkt": rng.uniform(0.01, 0.07)}
    if species == "mouse":
        lym = {"T": rng.uniform(0.25, 0.4), "B": rng.uniform(0.45, 0.6), "NK": rng.uniform(0.02, 0.05),
               "nkt": rng.uniform(0.005, 0.02)}
    s = sum(lym.values())
    lym = {k: v / s for k, v in lym.items()}
    if lysed:
        top = {"lymph": rng.uniform(0.2, 0.4), "mono": rng.uniform(0.04, 0.1),
               "dc": rng.uniform(0.003, 0.01), "gran": rng.uniform(0.45, 0.7)}
    else:
        top = {"lymph": rng.uniform(0.65, 0.85), "mono": rng.uniform(0.08, 0.25),
               "dc": rng.uniform(0.005, 0.02), "gran": rng.uniform(0.0, 0.05)}
    s = sum(top.values())
    top = {k: v / s for k, v in top.items()}
    cd4 = rng.uniform(0.45, 0.75)
    t_split = {"cd4": cd4, "cd8": (1 - cd4) * rng.uniform(0.8, 0.95)}
    t_split["dn"] = (1 - cd4 - t_split["cd8"]) * 0.8
    t_split["dp"] = 1 - cd4 - t_split["cd8"] - t_split["dn"]
    mem4, mem8 = rng.uniform(0.2, 0.7), rng.uniform(0.2, 0.8)
    bmem, nkb = rng.uniform(0.1, 0.5), rng.uniform(0.04, 0.15)
    mono = rng.dirichlet([20, 2, 3])
    gran = rng.dirichlet([30, 2, 0.6])
    pdc = rng.uniform(0.2, 0.5)
    L, T = top["lymph"], top["lymph"] * lym["T"]
    f = {
        "cd4_naive": T * t_split["cd4"] * (1 - mem4), "cd4_memory": T * t_split["cd4"] * mem4,
        "cd8_naive": T * t_split["cd8"] * (1 - mem8), "cd8_memory": T * t_split["cd8"] * mem8,
        "t_dn": T * t_split["dn"], "t_dp": T * t_split["dp"],
        "b_naive": L * lym["B"] * (1 - bmem), "b_memory": L * lym["B"] * bmem,
        "nk_bright": L * lym["NK"] * nkb, "nk_dim": L * lym["NK"] * (1 - nkb),
        "nkt": L * lym["nkt"],
        "mono_classical": top["mono"] * mono[0], "mono_intermediate": top["mono"] * mono[1],
        "mono_nonclassical": top["mono"] * mono[2],
        "mdc": top["dc"] * (1 - pdc), "pdc": top["dc"] * pdc,
        "neutrophil": top["gran"] * gran[0], "eosinophil": top["gran"] * gran[1],
        "basophil": top["gran"] * gran[2],
    }
    return f, rng.uniform(0.02, 0.15), rng.uniform(0.02, 0.2), rng.uniform(0.01, 0.06)


def draw_cells(rng, n, species):
    """Per-event type code, dead flag, antigen densities (by marker), scatter
    (FSC-A, FSC-H, SSC-A, SSC-H, before gains) and autofluorescence factor."""
    frac, debris_rate, dead_rate, doublet_rate = draw_mix(rng, species)
    levels = levels_for(species)
    names = list(frac)
    p = np.array([frac[k] for k in names])
    p /= p.sum()
    n_debris = rng.binomial(n, debris_rate)
    n_doublet = rng.binomial(n - n_debris, doublet_rate)
    n_single = n - n_debris - n_doublet
    # Singlets, plus two components for each doublet.
    n_draw = n_single + 2 * n_doublet
    idx = rng.choice(len(names), size=n_draw, p=p)
    type_of = np.array([T_ID[names[i]] for i in idx], dtype=np.int32)
    markers = list(MARKER_FREQ) + MOUSE_MARKERS
    ag = {}
    lv = np.array([[levels[TYPES[t]][m] for m in markers] for t in range(2, len(TYPES))])
    lev = lv[type_of - 2]  # n_draw x markers
    mu = np.zeros_like(lev, dtype=float)
    for L, v in LEVEL_LOG10.items():
        mu[lev == L] = v
    # Negative cells carry a little unspecific binding.
    neg = lev == 0
    mu[neg] = 0.9
    sd = np.where(neg, 0.35, 0.2)
    # Per-file shift of each marker's staining.
    shift = rng.normal(0, 0.12, size=len(markers))
    logag = mu + shift + sd * rng.standard_normal(mu.shape)
    A = 10.0 ** logag
    dead = rng.random(n_draw) < dead_rate
    # Dead cells: dimmer antigens, smaller, more granular, brighter autofluorescence.
    A[dead] *= 0.55
    for j, m in enumerate(markers):
        ag[m] = A[:, j]
    viab = np.where(dead, 10 ** rng.normal(3.7, 0.2, n_draw), 10 ** rng.normal(1.3, 0.3, n_draw))
    ag["VIABILITY"] = viab
    keys = [_scatter_key(TYPES[t]) for t in type_of]
    fsc_mu = np.array([SCATTER[k][0] for k in keys], dtype=float)
    ssc_mu = np.array([SCATTER[k][1] for k in keys], dtype=float)
    if species == "mouse":
        fsc_mu *= 0.8
        ssc_mu *= 0.9
    af = np.array([AUTOFLUOR[k] for k in keys]) * np.exp(rng.normal(0, 0.3, n_draw))
    fsc = fsc_mu * np.exp(rng.normal(0, 0.12, n_draw))
    ssc = ssc_mu * np.exp(rng.normal(0, 0.18, n_draw))
    fsc[dead] *= 0.65
    ssc[dead] *= 1.3
    af[dead] *= 1.8
    hf = 0.8 * np.exp(rng.normal(0, 0.04, n_draw))
    hs = 0.8 * np.exp(rng.normal(0, 0.05, n_draw))
    fsch, ssch = fsc * hf, ssc * hs
    # Doublets: areas and markers add up, heights barely grow.
    a, b = np.arange(n_single, n_single + n_doublet), np.arange(n_single + n_doublet, n_draw)
    out_type = np.concatenate([type_of[:n_single], np.full(n_doublet, T_ID["doublet"]),
                               np.full(n_debris, T_ID["debris"])]).astype(np.int32)
    out_dead = np.concatenate([dead[:n_single], dead[a] & dead[b], rng.random(n_debris) < 0.5])

    def comb(x, mode):
        if mode == "sum":
            d = x[a] + x[b]
        else:
            d = np.maximum(x[a], x[b]) * np.exp(rng.normal(0.08, 0.05, n_doublet))
        return d

    def debris_like(m):
        return 10 ** rng.normal(1.0 + 0.5 * rng.random(), 0.5, n_debris)

    ag_out = {}
    for m, v in ag.items():
        if m == "VIABILITY":
            deb = np.where(out_dead[n_single + n_doublet:], 10 ** rng.normal(3.2, 0.4, n_debris),
                           10 ** rng.normal(1.5, 0.4, n_debris))
        else:
            deb = debris_like(m)
        ag_out[m] = np.concatenate([v[:n_single], comb(v, "sum"), deb])
    dfsc = 12000 * np.exp(rng.normal(0, 0.55, n_debris))
    dssc = 6000 * np.exp(rng.normal(0, 0.65, n_debris))
    scat = {
        "FSC-A": np.concatenate([fsc[:n_single], comb(fsc, "sum"), dfsc]),
        "FSC-H": np.concatenate([fsch[:n_single], comb(fsch, "max"),
                                 dfsc * 0.8 * np.exp(rng.normal(0, 0.1, n_debris))]),
        "SSC-A": np.concatenate([ssc[:n_single], comb(ssc, "sum"), dssc]),
        "SSC-H": np.concatenate([ssch[:n_single], comb(ssch, "max"),
                                 dssc * 0.8 * np.exp(rng.normal(0, 0.1, n_debris))]),
    }
    af_out = np.concatenate([af[:n_single], af[a] + af[b], 1.5 * np.exp(rng.normal(0, 0.5, n_debris))])
    perm = rng.permutation(n)
    return (out_type[perm], out_dead[perm], {m: v[perm] for m, v in ag_out.items()},
            {k: v[perm] for k, v in scat.items()}, af_out[perm])


# ---------------------------------------------------------------- panels, instrument

def draw_panel(rng, set_name):
    """Scatter tokens and the fluorescent tokens of one panel."""
    if set_name == "species":
        scatter = ["FSC-A", "SSC-A"] + [s for s, p in [("FSC-H", 0.7), ("FSC-W", 0.3), ("SSC-H", 0.4)]
                                        if rng.random() < p]
        fl = ["CD3", "CD4", "CD8", "CD19"] + [m for m in ["CD11b", "CD44", "CD25", "CD45"]
                                              if rng.random() < 0.5]
        fl += [m for m in MOUSE_MARKERS if rng.random() < 0.8] or ["NK1.1"]
        if rng.random() < 0.7:
            fl.append("VIABILITY")
        return scatter, fl
    scatter = []
    for s, p in [("FSC-A", 0.97), ("SSC-A", 0.97), ("FSC-H", 0.7), ("FSC-W", 0.4),
                 ("SSC-H", 0.5), ("SSC-W", 0.3)]:
        if rng.random() < p:
            scatter.append(s)
    fl = [m for m, p in MARKER_FREQ.items() if rng.random() < p]
    if rng.random() < 0.75:
        fl.append("VIABILITY")
    if rng.random() < 0.12:
        fl = [m for m in fl if m not in DUMP_PARTS] + ["DUMP"]
    max_fl = int(rng.integers(6, 19))
    if len(fl) > max_fl:
        keep = set(rng.permutation(len(fl))[:max_fl])
        fl = [m for i, m in enumerate(fl) if i in keep]
    while len([m for m in fl if m != "DUMP"]) < 3:
        extra = [m for m in MARKER_FREQ if m not in fl]
        fl.append(extra[int(rng.integers(len(extra)))])
    return scatter, fl


def spillover_for(rng, fluors, shifted):
    n = len(fluors)
    S = np.eye(n)
    for i, (_, li, wi, _) in enumerate(fluors):
        for j, (_, lj, wj, _) in enumerate(fluors):
            if i == j:
                continue
            if wj >= wi:
                s = 0.55 * math.exp(-(wj - wi) / 55.0)
            else:
                s = 0.12 * math.exp(-(wi - wj) / 25.0)
            if li != lj:
                s *= 0.12 if not shifted else 0.3
            s *= math.exp(rng.normal(0, 0.35))
            S[i, j] = s if s >= 0.003 else 0.0
    return np.minimum(S, 0.95 + np.eye(n) * 0.05)


def instrument_kind(seed, set_name):
    """"flow", "benchtop" or "mass", from the seed alone (a stream of its own,
    so the flow cytometers' files are those of earlier runs)."""
    if set_name not in KIND_SETS:
        return "flow"
    r = np.random.default_rng([seed, 81]).random()
    acc = 0.0
    for kind, share in KIND_SHARES:
        acc += share
        if r < acc:
            return kind
    return "flow"


def make_sample(seed, set_name, n_events=None):
    """One simulated acquisition: parameters, stored events, keywords, truth."""
    kind = instrument_kind(seed, set_name)
    if kind == "benchtop":
        s = _benchtop_sample(seed, set_name, n_events)
    elif kind == "mass":
        s = _mass_sample(seed, set_name, n_events)
    else:
        s = _flow_sample(seed, set_name, n_events)
    s["kind"] = kind
    return s


def _label_rows(tok, mass):
    if "rows" not in _LABELS:
        _LABELS["rows"] = read_labels()
    return [r for r in _LABELS["rows"][tok] if r[0].startswith("(") == mass]


def _flow_sample(seed, set_name, n_events=None):
    rng = np.random.default_rng(seed)
    species = "mouse" if set_name == "species" else "human"
    shifted = set_name == "instrument"
    n = int(rng.integers(15000, 40001))
    if n_events:
        n = n_events
    types, dead, ag, scat, af = draw_cells(rng, n, species)
    scatter, fl = draw_panel(rng, set_name)
    pool = FLUORS + (SHIFT_FLUORS if shifted else [])
    order = rng.permutation(len(pool))
    n_unstained = int(rng.random() < 0.2)
    fl_all = fl + ["<unstained>"] * n_unstained
    if len(fl_all) > len(pool):
        fl_all = fl_all[:len(pool)]
    fluors = [pool[order[i]] for i in range(len(fl_all))]
    if shifted:
        fluors = [(f[0], f[1], f[2], f[3] * math.exp(rng.normal(0, 0.8))) for f in fluors]
    S = spillover_for(rng, fluors, shifted)
    gain_lo, gain_hi = (0.25, 4.0) if shifted else (0.5, 2.0)
    det_gain = np.exp(rng.uniform(math.log(gain_lo), math.log(gain_hi), len(fluors)))
    fsc_gain = math.exp(rng.normal(0, 0.45 if shifted else 0.25))
    ssc_gain = math.exp(rng.normal(0, 0.45 if shifted else 0.25))
    q = rng.uniform(0.5, 3.0)
    e_sd = rng.uniform(10, 60) * (2.0 if shifted else 1.0)
    af_base = rng.uniform(30, 90)
    top = 262143.0

    signals = np.zeros((n, len(fluors)))
    for i, (tok, f) in enumerate(zip(fl_all, fluors)):
        if tok == "<unstained>":
            continue
        a = sum(ag[m] for m in DUMP_PARTS) if tok == "DUMP" else ag[tok]
        signals[:, i] = a * f[3] * det_gain[i]
    af_det = np.array([af_base * math.exp(-(f[2] - 420) / 180.0) * det_gain[i]
                       for i, f in enumerate(fluors)])
    raw = signals @ S + np.outer(af, af_det)
    raw = raw + rng.standard_normal(raw.shape) * np.sqrt(q * np.maximum(raw, 0) + e_sd ** 2)
    raw = np.clip(raw, -200.0, top)

    style = STYLES[int(rng.integers(len(STYLES)))]
    labels = {tok: _label_rows(tok, False) for tok in set(fl_all) if tok != "<unstained>"}
    params, cols = [], []

    def add(name, label, token, kind, col, amp=None):
        params.append({"name": name, "label": label, "token": token, "kind": kind, "amp": amp})
        cols.append(col)

    for s in scatter:
        base = s[:3]
        gain = fsc_gain if base == "FSC" else ssc_gain
        if s.endswith("W"):
            col = scat[base + "-A"] / np.maximum(scat[base + "-H"], 1.0) * 52000.0
        else:
            col = scat[s] * gain + rng.normal(0, 150, n)
        nm = SCATTER_NAMES[s][int(rng.integers(len(SCATTER_NAMES[s])))]
        add(nm, None, s, "scatter", np.clip(col, 0, top))
    used_names = set(p["name"] for p in params)
    for i, tok in enumerate(fl_all):
        if tok == "<unstained>":
            nm = f"{fluors[i][0]}-A"
            while nm in used_names:
                nm = "X" + nm
            used_names.add(nm)
            add(nm, "", None, "unresolved", raw[:, i])
            continue
        choices = [r for r in labels[tok] if (style in ("bd", "cytek")) == (not r[0].startswith("FL"))] \
            or labels[tok]
        name, label, kind = choices[int(rng.integers(len(choices)))]
        if name.startswith("FL"):
            name = f"FL{i + 1}-A"
        else:
            name = f"{fluors[i][0]}-A"
        while name in used_names:
            name = "X" + name
        used_names.add(name)
        add(name, label, tok, kind, raw[:, i])
    detector_names = [p["name"] for p in params[len(scatter):]]
    # A marker also read on a log detector.
    if rng.random() < 0.15 and fl:
        i = int(rng.integers(len(fl)))
        if fl[i] != "DUMP":
            p0 = params[len(scatter) + i]
            chan = np.clip(np.log10(np.maximum(raw[:, i], 1.0)) * 262144.0 / 4.0, 0, top)
            add(p0["name"].replace("-A", "-LOG"), p0["label"], p0["token"], p0["kind"], chan,
                amp=(4.0, 1.0))
    if rng.random() < 0.9:
        t = np.sort(rng.uniform(0, rng.uniform(6000, 60000), n))
        add("Time", None, "TIME", "technical", t)

    events = np.stack(cols, axis=1).astype(np.float32)
    keywords = {"$FIL": f"px9sim_{set_name}_{seed}.fcs", "$CYT": f"simulated-{style}"}
    r = rng.random()
    spill_state = "true" if r < 0.75 else ("perturbed" if r < 0.9 else "absent")
    if spill_state != "absent":
        W = S.copy()
        if spill_state == "perturbed":
            off = ~np.eye(len(W), dtype=bool)
            W[off] = W[off] * np.exp(rng.normal(0, 0.25, off.sum()))
        vals = ",".join("%.6g" % v for v in W.flatten())
        keywords["$SPILLOVER"] = f"{len(W)}," + ",".join(detector_names) + "," + vals
    truth = truth_table(types, dead)
    return {"params": params, "events": events, "keywords": keywords, "types": types,
            "dead": dead, "truth": truth, "spill_state": spill_state, "style": style}


# A small benchtop cytometer: blue-laser PE, few detectors.
BENCHTOP_FLUORS = [
    ("Pacific Blue", 405, 455, 1.2), ("FITC", 488, 520, 1.0), ("PE", 488, 575, 3.5),
    ("PE-Cy5", 488, 667, 2.5), ("PE-Cy7", 488, 780, 2.0), ("APC", 640, 660, 3.0),
    ("APC-Cy7", 640, 780, 1.2),
]
BENCHTOP_MARKERS = [("CD3", 0.95), ("CD4", 0.85), ("CD8", 0.85), ("CD45", 0.6), ("CD19", 0.3),
                    ("CD14", 0.3), ("CD56", 0.3), ("CD16", 0.2), ("CD20", 0.2)]


def _clumps(seed, fl, types, dead, ag, scat, af):
    """Turns a share of a benchtop file's events into clumps of two to six
    non-T cells, in place: areas, antigens and autofluorescence summed,
    heights barely grown, every reagent but CD3 bound unspecifically at
    about 6 times a sticky cell's level. On the MACSQuant file 1% of the
    events have FSC-A and SSC-A >= 150,000 and read CD8-FITC 34,000, CD4-APC
    17,000 and CD45 8,400 (medians), 8 times the CD3-negative scatter gate's
    unspecific level; they set those channels' 99.9th percentile, so the
    model's scale, at 11 times the CD8 T cells' median (2.5-3.6 times in
    this simulator's files before). A stream of its own ([seed, 84]), so
    the file's other events are those of earlier runs."""
    rng = np.random.default_rng([seed, 84])
    if rng.random() >= 0.8:
        return
    n = len(types)
    pool = np.flatnonzero(~np.isin(types, [T_ID[t] for t in T_CELLS + ["debris", "doublet"]]))
    m = rng.binomial(n, rng.uniform(0.003, 0.03))
    if m == 0 or len(pool) < 16:
        return
    at = np.sort(rng.choice(n, size=m, replace=False))
    k = rng.integers(2, 7, m)
    parts = rng.choice(pool, size=(m, 6))
    use = np.arange(6)[None, :] < k[:, None]

    def total(x):
        return (x[parts] * use).sum(1)

    for key in ("FSC-A", "SSC-A"):
        scat[key][at] = total(scat[key])
    for key in ("FSC-H", "SSC-H"):
        scat[key][at] = np.where(use, scat[key][parts], 0).max(1) * np.exp(rng.normal(0.15, 0.1, m))
    for mk in ag:
        ag[mk][at] = total(ag[mk])
    level = 10 ** rng.normal(3.5, 0.35)
    for mk in fl:
        if mk not in ("CD3", "VIABILITY"):
            ag[mk][at] += level * np.exp(rng.normal(1.8, 0.5, m))
    af[at] = total(af)
    dead[at] = np.all(np.where(use, dead[parts], True), 1)
    types[at] = T_ID["doublet"]


def _benchtop_sample(seed, set_name, n_events=None):
    """A few-colour file of a small benchtop cytometer: forward and side
    scatter areas only, dim reagents, strong overlap left uncompensated (the
    file mostly carries no matrix), side scatter on a compressed scale
    (lymphocytes high relative to forward scatter), cells other than T
    cells that bind some reagents unspecifically, and clumps (_clumps)."""
    rng = np.random.default_rng([seed, 82])
    n = n_events or int(rng.integers(15000, 70001))
    types, dead, ag, scat, af = draw_cells(rng, n, "human")
    fl = [m for m, p in BENCHTOP_MARKERS if rng.random() < p]
    if rng.random() < 0.6:
        fl.append("VIABILITY")
    while len([m for m in fl if m != "VIABILITY"]) < 3:
        extra = [m for m in MARKER_FREQ if m not in fl]
        fl.append(extra[int(rng.integers(len(extra)))])
    max_fl = int(rng.integers(3, 8))
    if len(fl) > max_fl:
        keep = set(rng.permutation(len(fl))[:max_fl])
        fl = [m for i, m in enumerate(fl) if i in keep]
    fl_all = (fl + ["<unstained>"] * int(rng.integers(0, 3)))[:len(BENCHTOP_FLUORS)]
    order = rng.permutation(len(BENCHTOP_FLUORS))
    # Dim reagents: titre and a small detector's sensitivity.
    fluors = [(f[0], f[1], f[2], f[3] * math.exp(rng.normal(-0.6, 0.5)))
              for f in (BENCHTOP_FLUORS[order[i]] for i in range(len(fl_all)))]
    S = spillover_for(rng, fluors, True)
    # Unspecific binding: a share of the non-T events, up to most of them in
    # an unwashed or poorly blocked sample, carries some reagents at the
    # level of a positive population, often several at once (coreceptor
    # reagents then make CD3-negative "double positives" that sit beside
    # the real CD4 and CD8 T cells on those axes).
    sticky = ~np.isin(types, [T_ID[t] for t in T_CELLS]) & (rng.random(n) < rng.uniform(0, 0.9))
    for m in fl:
        if m not in ("CD3", "VIABILITY") and rng.random() < 0.6:
            ag[m] = ag[m].copy()
            ag[m][sticky] += 10 ** rng.normal(3.5, 0.35) * np.exp(rng.normal(0, 0.35, sticky.sum()))
    _clumps(seed, fl, types, dead, ag, scat, af)
    det_gain = np.exp(rng.uniform(math.log(0.5), math.log(2.0), len(fluors)))
    q = rng.uniform(0.5, 3.0)
    e_sd = rng.uniform(15, 80)
    af_base = rng.uniform(30, 120)
    top = 262143.0
    signals = np.zeros((n, len(fluors)))
    for i, (tok, f) in enumerate(zip(fl_all, fluors)):
        if tok != "<unstained>":
            signals[:, i] = ag[tok] * f[3] * det_gain[i]
    af_det = np.array([af_base * math.exp(-(f[2] - 420) / 180.0) * det_gain[i]
                       for i, f in enumerate(fluors)])
    raw = signals @ S + np.outer(af, af_det)
    raw = raw + rng.standard_normal(raw.shape) * np.sqrt(q * np.maximum(raw, 0) + e_sd ** 2)
    raw = np.clip(raw, -200.0, top)

    params, cols = [], []

    def add(name, label, token, kind, col):
        params.append({"name": name, "label": label, "token": token, "kind": kind, "amp": None})
        cols.append(col)

    fsc = scat["FSC-A"] * math.exp(rng.normal(0.2, 0.2)) * np.exp(rng.normal(0, 0.08, n))
    ssc = rng.uniform(15000, 45000) * (scat["SSC-A"] / 12000.0) ** rng.uniform(0.6, 0.9)
    add("FSC-A", "FSC-A", "FSC-A", "scatter", np.clip(fsc + rng.normal(0, 300, n), 0, top))
    add("SSC-A", "SSC-A", "SSC-A", "scatter", np.clip(ssc + rng.normal(0, 300, n), 0, top))
    if rng.random() < 0.2:
        fsch = scat["FSC-H"] * fsc / np.maximum(scat["FSC-A"], 1.0)
        add("FSC-H", "FSC-H", "FSC-H", "scatter", np.clip(fsch, 0, top))
    detector_names = []
    for i, tok in enumerate(fl_all):
        name = f"FL{i + 1}-A"
        detector_names.append(name)
        if tok == "<unstained>":
            add(name, f"{fluors[i][0]}-A", None, "unresolved", raw[:, i])
            continue
        rows = [r for r in _label_rows(tok, False) if r[0].startswith("FL")] or _label_rows(tok, False)
        _, label, kind = rows[int(rng.integers(len(rows)))]
        add(name, label, tok, kind, raw[:, i])
    add("Time", "Time", "TIME", "technical", np.sort(rng.uniform(0, 262143.0, n)))
    events = np.stack(cols, axis=1).astype(np.float32)
    keywords = {"$FIL": f"px9sim_{set_name}_{seed}.fcs", "$CYT": "simulated-benchtop"}
    spill_state = "true" if rng.random() < 0.15 else "absent"
    if spill_state == "true":
        vals = ",".join("%.6g" % v for v in S.flatten())
        keywords["$SPILLOVER"] = f"{len(S)}," + ",".join(detector_names) + "," + vals
    return {"params": params, "events": events, "keywords": keywords, "types": types,
            "dead": dead, "truth": truth_table(types, dead), "spill_state": spill_state,
            "style": "miltenyi"}


def _mass_nk_antigens(nk_rng, types, ag, stimulated):
    """The NK cells' own antigen levels on a mass cytometer, where the CyTOF
    file's NK cells differ from the flow panels' fixed levels: CD45 below the
    T cells' (median 7.6 against 10.9 counts); CD57 on a share of the
    CD56-dim cells only (30 % above 10 counts); CD107a, IFNG and TNFA on the
    activated share of a stimulated sample (37, 62 and 39 % above 10 counts),
    on none in a resting one. Token to (NK cells, their antigen), drawn
    from nk_rng."""
    nk = np.isin(types, [T_ID["nk_bright"], T_ID["nk_dim"]])
    m = int(nk.sum())
    dim = types[nk] == T_ID["nk_dim"]

    def level(on, log10):
        neg = 10 ** (0.9 + 0.35 * nk_rng.standard_normal(m))
        return np.where(on, 10 ** (log10 + 0.2 * nk_rng.standard_normal(m)), neg)

    out = {"rng": nk_rng, "CD45": (nk, ag["CD45"][nk] * 10 ** -nk_rng.uniform(0.05, 0.3))}
    out["CD57"] = (nk, level(dim & (nk_rng.random(m) < nk_rng.uniform(0.2, 0.8)), 2.85))
    active = nk_rng.random(m) < (nk_rng.uniform(0.3, 0.8) if stimulated else 0.0)
    for tok in ("CD107a", "IFNG", "TNFA"):
        out[tok] = (nk, level(active & (nk_rng.random(m) < 0.75), 2.85))
    return out


def _mass_channels(ch_rng, types, ag):
    """Counts of a mass file's marker channels where the CyTOF file differs
    from the flat background: its negatives read 0.7 to 2.5 counts (median
    by channel) with a long tail per cell (a log-normal spread of about 0.8),
    uncorrelated between channels and the same on NK cells and the other
    CD3-negative cells, so dim reagents (CD5, CD28, CD27, CD127 at 3 to 16
    counts on T cells) leave T markers' negatives at a fifth of the
    positives; and CD8 on a share of the NK cells at about a tenth of the
    CD8 T cells' level (file NK median 6.9 counts, CD8 T 58, CD4 T 0.5).
    Returns counts(token, antigen, sens); every draw is from ch_rng."""
    n = len(types)
    nk = np.isin(types, [T_ID["nk_bright"], T_ID["nk_dim"]])
    m = int(nk.sum())
    cd8t = np.isin(types, [T_ID["cd8_naive"], T_ID["cd8_memory"]])
    ref8 = float(np.median(ag["CD8"][cd8t])) if cd8t.any() else 10 ** LEVEL_LOG10[4]
    on = ch_rng.random(m) < ch_rng.uniform(0.3, 0.7)
    nk_cd8 = ref8 * 10 ** (-ch_rng.uniform(0.7, 1.0) + 0.3 * ch_rng.standard_normal(m))

    def counts(tok, a, sens):
        if tok == "CD8":
            a = a.copy()
            a[np.flatnonzero(nk)[on]] = nk_cd8[on]
        background = ch_rng.uniform(0.2, 2.5) * np.exp(0.8 * ch_rng.standard_normal(n))
        return ch_rng.poisson(a * sens + background)
    return counts


def _mass_sample(seed, set_name, n_events=None):
    """A mass-cytometry file: no scatter, many metal-tagged antigens read as
    ion counts (Poisson over a per-cell background, with the instrument's
    uniform offset in [-1, 0) so negatives sit near zero), per-channel
    sensitivities, no spillover matrix, and channels the model does not read
    (DNA, barcodes, cell length). The marker counts come from a stream of
    their own ([seed, 86]); the main stream draws them as before and sets
    them aside, so every other value stays as it was."""
    rng = np.random.default_rng([seed, 83])
    n = n_events or int(rng.integers(10000, 40001))
    types, dead, ag, scat, af = draw_cells(rng, n, "human")
    # Mass panels often read stimulated samples (cytokine and degranulation
    # channels); activation sheds CD16 from a share of the CD56-dim NK cells.
    stimulated = rng.random() < 0.5
    if stimulated:
        shed = (types == T_ID["nk_dim"]) & (rng.random(n) < rng.uniform(0.2, 0.7))
        ag["CD16"] = ag["CD16"].copy()
        ag["CD16"][shed] *= 10 ** rng.normal(-1.3, 0.3, shed.sum())
    nk_ag = _mass_nk_antigens(np.random.default_rng([seed, 85]), types, ag, stimulated)
    channel_counts = _mass_channels(np.random.default_rng([seed, 86]), types, ag)
    fl = [m for m, p in MARKER_FREQ.items() if rng.random() < min(0.95, 1.6 * p)]
    max_fl = int(rng.integers(10, 36))
    if len(fl) > max_fl:
        keep = set(rng.permutation(len(fl))[:max_fl])
        fl = [m for i, m in enumerate(fl) if i in keep]
    while len(fl) < 3:
        extra = [m for m in MARKER_FREQ if m not in fl]
        fl.append(extra[int(rng.integers(len(extra)))])
    metals = rng.permutation(len(METALS))[:len(fl)]
    params, cols = [], []

    def add(name, label, token, kind, col):
        params.append({"name": name, "label": label, "token": token, "kind": kind, "amp": None})
        cols.append(col)

    add("Time", "Time", "TIME", "technical", np.sort(rng.uniform(0, 130.0, n)))
    size = np.sqrt(np.maximum(scat["FSC-A"], 1.0) / 60000.0)
    add("Cell_length", "Cell_length", None, "unresolved",
        np.round(np.clip(30 * size + rng.normal(0, 4, n), 10, 75)))
    for k in range(int(rng.integers(0, 6))):
        add(f"(Pd{104 + k})Di", f"BC{104 + k}", None, "unresolved",
            rng.poisson(rng.choice([0.5, 80.0]) * np.exp(rng.normal(0, 0.4, n))) - rng.random(n))
    for i, tok in enumerate(fl):
        el, mass = METALS[metals[i]]
        sens = 10 ** rng.uniform(-2.4, -1.3)
        background = rng.uniform(0, 1.5)
        lam = ag[tok] * sens + background
        rows = _label_rows(tok, True)
        _, label, kind = rows[int(rng.integers(len(rows)))]
        # Drawn as before and set aside, so the file's other values stay.
        rng.poisson(lam)
        a = ag[tok]
        if tok in nk_ag:
            nk, a_nk = nk_ag[tok]
            a = a.copy()
            a[nk] = a_nk
        counts = channel_counts(tok, a, sens)
        add(f"({el}{mass})Di", label, tok, kind, counts - rng.random(n))
    dna = 220 * size ** 2 * np.exp(rng.normal(0, 0.15, n))
    for mass in (191, 193):
        add(f"(Ir{mass})Di", str(mass), None, "unresolved",
            rng.poisson(dna * (1.0 if mass == 191 else 1.8)) - rng.random(n))
    events = np.stack(cols, axis=1).astype(np.float32)
    keywords = {"$FIL": f"px9sim_{set_name}_{seed}.fcs", "$CYT": "simulated-mass"}
    return {"params": params, "events": events, "keywords": keywords, "types": types,
            "dead": dead, "truth": truth_table(types, dead), "spill_state": "absent",
            "style": "mass"}


def truth_table(types, dead):
    out = {}
    for pop, members in POPULATIONS.items():
        m = np.isin(types, [T_ID[t] for t in members])
        if pop == "Live":
            m &= ~dead
        out[pop] = m
    return out


# ---------------------------------------------------------------- FCS 3.1 writing

def fcs_bytes(sample):
    params, events, kw = sample["params"], sample["events"], dict(sample["keywords"])
    n, p = events.shape
    kw.update({"$BYTEORD": "1,2,3,4", "$DATATYPE": "F", "$MODE": "L", "$NEXTDATA": "0",
               "$PAR": str(p), "$TOT": str(n)})
    for i, prm in enumerate(params, 1):
        kw[f"$P{i}N"] = prm["name"]
        if prm["label"] is not None:
            kw[f"$P{i}S"] = prm["label"]
        kw[f"$P{i}B"] = "32"
        kw[f"$P{i}R"] = "262144"
        kw[f"$P{i}E"] = "%g,%g" % prm["amp"] if prm["amp"] else "0,0"
    data = events.astype("<f4").tobytes()

    def text(begin, end):
        items = dict(kw)
        items["$BEGINDATA"], items["$ENDDATA"] = str(begin), str(end)
        body = ""
        for k, v in items.items():
            v = v.replace("/", "//") if v else v
            body += "/" + k + "/" + (v if v != "" else " ")
        return (body + "/").encode("utf-8")

    text_start = 256
    begin = 0
    for _ in range(4):
        t = text(begin, begin + len(data) - 1)
        begin = text_start + len(t)
    t = text(begin, begin + len(data) - 1)
    assert text_start + len(t) == begin
    end = begin + len(data) - 1
    header = b"FCS3.1    " + b"".join(str(x).rjust(8).encode() for x in
                                       (text_start, text_start + len(t) - 1,
                                        begin if end < 10 ** 8 else 0, end if end < 10 ** 8 else 0, 0, 0))
    header = header.ljust(text_start, b" ")
    return header + t + data


def write_sample(sample, out_dir):
    name = sample["keywords"]["$FIL"]
    with open(os.path.join(out_dir, name), "wb") as f:
        f.write(fcs_bytes(sample))
    with open(os.path.join(out_dir, name[:-4] + ".truth.csv"), "w", newline="") as f:
        w = csv.writer(f)
        pops = list(POPULATIONS)
        w.writerow(["type", "dead"] + pops)
        cols = [sample["truth"][p].astype(np.uint8) for p in pops]
        for i in range(len(sample["types"])):
            w.writerow([TYPES[sample["types"][i]], int(sample["dead"][i])] + [int(c[i]) for c in cols])
    return name


def main():
    if sys.argv[1:] == ["--labels"]:
        rows = label_rows()
        write_labels(rows)
        print(LABELS_TSV, len(rows), "rows")
        return
    set_name, count, out_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    for k in range(count):
        write_sample(make_sample(SETS[set_name] + k, set_name), out_dir)
    print(out_dir, count, set_name)


if __name__ == "__main__":
    main()
