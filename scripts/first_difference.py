#!/usr/bin/env python3
"""Prints where two saves first differ: the path of the first member that differs when both hold JSON, else the byte."""
import json
import sys


def document(data):
    start = min((i for i in (data.find(b"{"), data.find(b"[")) if i >= 0), default=-1)
    if start < 0:
        return None
    try:
        return json.JSONDecoder().raw_decode(data[start:].decode("utf-8", "replace"))[0]
    except ValueError:
        return None


def first_difference(a, b, path="$"):
    if type(a) is not type(b):
        return path, a, b
    if isinstance(a, dict):
        for key in list(a) + [k for k in b if k not in a]:
            if key not in a or key not in b:
                return f"{path}.{key}", a.get(key, "(absent)"), b.get(key, "(absent)")
            found = first_difference(a[key], b[key], f"{path}.{key}")
            if found:
                return found
        return None
    if isinstance(a, list):
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, f"{path}[{i}]")
            if found:
                return found
        return (f"{path}.length", len(a), len(b)) if len(a) != len(b) else None
    return None if a == b else (path, a, b)


def main():
    first, second = (open(name, "rb").read() for name in sys.argv[1:3])
    a, b = document(first), document(second)
    found = first_difference(a, b) if a is not None and b is not None else None
    if found:
        path, x, y = found
        print(f"  first at {path}: {json.dumps(x)[:200]} against {json.dumps(y)[:200]}")
    else:
        offset = next((i for i, (x, y) in enumerate(zip(first, second)) if x != y), min(len(first), len(second)))
        print(f"  first at byte {offset} of {len(first)} and {len(second)}")


main()
