#!/usr/bin/env python3
"""Writes the page's application icon, ui/src/lib/about/app-icon-256.png:
256 x 256 RGBA, a rounded tile with a two-population dot cloud and a gate
ellipse around one of them. Standard library only; the picture is fixed by
its seed, so running it again gives the same file."""
import math
import random
import struct
import sys
import zlib
from pathlib import Path

SIZE = 256
OUT = Path(__file__).resolve().parents[2] / "ui" / "src" / "lib" / "about" / "app-icon-256.png"


def blend(px, x, y, rgb, a):
    if not (0 <= x < SIZE and 0 <= y < SIZE) or a <= 0:
        return
    i = (y * SIZE + x) * 4
    r, g, b, base = px[i : i + 4]
    out_a = a + base / 255 * (1 - a)
    if out_a <= 0:
        return
    mix = lambda c, d: round((c * a + d * base / 255 * (1 - a)) / out_a)
    px[i : i + 4] = bytes([mix(rgb[0], r), mix(rgb[1], g), mix(rgb[2], b), round(out_a * 255)])


def tile(px):
    radius, margin = 44, 8
    for y in range(SIZE):
        for x in range(SIZE):
            # distance outside the rounded square, for a soft edge
            dx = max(margin + radius - x, 0, x - (SIZE - 1 - margin - radius))
            dy = max(margin + radius - y, 0, y - (SIZE - 1 - margin - radius))
            d = math.hypot(dx, dy) - radius
            a = min(1.0, max(0.0, 0.5 - d))
            t = (x + y) / (2 * SIZE)
            rgb = (round(18 + 20 * t), round(58 + 70 * t), round(120 + 90 * t))
            blend(px, x, y, rgb, a)


def dot(px, cx, cy, r, rgb, alpha):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r
            blend(px, x, y, rgb, alpha * min(1.0, max(0.0, 0.5 - d)))


def ellipse(px, cx, cy, rx, ry, angle, width, rgb):
    c, s = math.cos(angle), math.sin(angle)
    for y in range(SIZE):
        for x in range(SIZE):
            u, v = x + 0.5 - cx, y + 0.5 - cy
            p, q = (u * c + v * s) / rx, (-u * s + v * c) / ry
            d = abs(math.hypot(p, q) - 1) * min(rx, ry)
            blend(px, x, y, rgb, min(1.0, max(0.0, width / 2 + 0.5 - d)))


def main():
    px = bytearray(SIZE * SIZE * 4)
    tile(px)
    rnd = random.Random(20261228)
    for cx, cy, sx, sy, n in ((92, 160, 20, 16, 260), (166, 92, 18, 22, 220)):
        for _ in range(n):
            dot(px, rnd.gauss(cx, sx), rnd.gauss(cy, sy), 2.6, (235, 244, 255), 0.85)
    ellipse(px, 166, 92, 44, 54, -0.35, 5, (255, 196, 64))
    rows = b"".join(b"\0" + bytes(px[y * SIZE * 4 : (y + 1) * SIZE * 4]) for y in range(SIZE))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    OUT.write_bytes(png)
    print(f"{OUT}: {len(png)} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
