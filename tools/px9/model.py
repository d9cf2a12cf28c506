"""The PX-9 network as a torch module.

The state-dict names of this module are the tensor names of the bundle, so a
trained state dict exports without renaming (see export.py).
"""
import torch
from torch import nn

D_MODEL = 128
N_HEADS = 4
FF = 128
N_LAYERS = 3
HIDDEN = 128

VOCAB = [
    "<pad>", "CCR7", "CD103", "CD107a", "CD11b", "CD11c", "CD123", "CD127", "CD14", "CD141",
    "CD16", "CD19", "CD1a", "CD1c", "CD20", "CD25", "CD27", "CD28", "CD3", "CD4", "CD40",
    "CD44", "CD45", "CD45RA", "CD45RO", "CD49d", "CD5", "CD56", "CD57", "CD69", "CD8", "CD86",
    "CD95", "CLEC9A", "CMV", "CXCR5", "DUMP", "FCER1", "FOXP3", "FSC-A", "FSC-H", "FSC-W",
    "HLA-DR", "IFNA", "IFNG", "IL12", "IL2", "IL6", "KI67", "LAG3", "PD-1", "PD-L1", "SSC-A",
    "SSC-H", "SSC-W", "TNFA", "VIABILITY",
]

# Head name -> number of outputs, in tensor order.
HEADS = [
    ("lymphocytes", 1), ("live", 1), ("bcell", 1), ("nk", 1), ("nkt", 1), ("intact", 1),
    ("flatmc", 8), ("tbranch", 5),
]
FLATMC_CLASSES = ["monocyte", "dc", "bcell", "nk", "nkt", "tcell", "othercells", "unassigned"]
TBRANCH_CLASSES = ["cd4t", "cd8t", "tother", "nont", "unassigned"]


class Head(nn.Module):
    def __init__(self, outputs, hidden=HIDDEN, dropout=0.1):
        super().__init__()
        self.net = nn.Sequential(
            nn.Linear(D_MODEL, hidden), nn.GELU(), nn.Dropout(dropout),
            nn.Linear(hidden, hidden), nn.GELU(), nn.Dropout(dropout),
            nn.Linear(hidden, outputs))

    def forward(self, x):
        return self.net(x)


class Px9(nn.Module):
    def __init__(self):
        super().__init__()
        self.marker_emb = nn.Embedding(len(VOCAB), D_MODEL, padding_idx=0)
        self.val_proj = nn.Linear(1, D_MODEL)
        layer = nn.TransformerEncoderLayer(D_MODEL, N_HEADS, dim_feedforward=FF, dropout=0.1,
                                           activation="gelu", batch_first=True, norm_first=True)
        self.encoder = nn.TransformerEncoder(layer, N_LAYERS, enable_nested_tensor=False)
        self.head = nn.ModuleDict({name: Head(k) for name, k in HEADS})

    def encode(self, ids, values):
        """ids: (cells, n) long; values: (cells, n) float -> (cells, D_MODEL)."""
        x = self.val_proj(values.unsqueeze(-1)) + self.marker_emb(ids)
        x = self.encoder(x)
        return x.mean(dim=1)

    def logits(self, name, emb):
        return self.head[name](emb)
