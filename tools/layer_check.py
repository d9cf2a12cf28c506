#!/usr/bin/env python3
"""Fails when a folder of app/ or core/ includes, directly or through other
folders, a folder that includes it back; also when anything outside tests/
includes a command body's folder (app/commands/**).

A folder is the directory that holds the file. Includes are the project's
own quoted includes ("app/...", "core/...")."""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"((?:app|core)/[^"]+)"', re.M)


def scan(top):
    edges = defaultdict(set)   # folder -> folders it includes
    where = defaultdict(list)  # (from, to) -> example "file -> header"
    for base in ("app", "core"):
        for dirpath, _, files in os.walk(os.path.join(top, base)):
            for name in files:
                if not name.endswith((".hpp", ".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, top)
                src = os.path.dirname(rel)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    dst = os.path.dirname(inc)
                    if dst != src:
                        edges[src].add(dst)
                        where[(src, dst)].append(f"{rel} -> {inc}")
    return edges, where


def strongly_connected(edges):
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = [0]
    nodes = set(edges) | {d for ds in edges.values() for d in ds}

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return out


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else ROOT
    edges, where = scan(top)
    failures = 0
    for comp in strongly_connected(edges):
        failures += 1
        print("layer check: these folders include each other: " + ", ".join(comp))
        members = set(comp)
        for src in comp:
            for dst in sorted(edges[src] & members):
                print(f"  {src} -> {dst}  ({where[(src, dst)][0]})")
    for (src, dst), examples in sorted(where.items()):
        if dst.startswith("app/commands") and not src.startswith("app/commands"):
            failures += 1
            print(f"layer check: {src} includes command bodies of {dst} ({examples[0]})")
        elif dst.startswith("app/commands") and src.split("/")[:3] != dst.split("/")[:3]:
            failures += 1
            print(f"layer check: {src} includes command bodies of {dst} ({examples[0]})")
        if src.startswith("core") and dst.startswith("app"):
            failures += 1
            print(f"layer check: core folder {src} includes {dst} ({examples[0]})")
    if failures:
        print(f"layer check: {failures} fault(s)")
        return 1
    print("layer check: every folder uses only folders below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
