#!/usr/bin/env python3
"""Fails when an include circle exists among the sources of a folder.

A .cpp file and the header of the same name count as one unit. Every `#include "..."` of a unit
is resolved against the folder given (the sources' include root) and against the including
file's own folder; each circle found among the units is printed, one a line.

Usage: include-cycles.py SOURCE_ROOT
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".cpp", ".h"}


def unit_of(path, root):
    """The unit a file belongs to: its path below the root without the suffix."""
    return path.relative_to(root).with_suffix("").as_posix()


def include_graph(root):
    """Each unit with the set of units its files include."""
    graph = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        unit = unit_of(path, root)
        targets = graph.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            for candidate in (root / name, path.parent / name):
                if candidate.is_file():
                    target = unit_of(candidate.resolve(), root.resolve())
                    if target != unit:
                        targets.add(target)
                    break
    return graph


def strongly_connected(graph):
    """Tarjan's components of the graph that hold more than one unit, each sorted."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    components = []
    counter = [0]

    def visit(start):
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, edges = work[-1]
            advanced = False
            for target in edges:
                if target not in index:
                    index[target] = low[target] = counter[0]
                    counter[0] += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph.get(target, ())))))
                    advanced = True
                    break
                if target in on_stack:
                    low[unit] = min(low[unit], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[unit])
            if low[unit] == index[unit]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == unit:
                        break
                if len(component) > 1:
                    components.append(sorted(component))

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return components


def one_circle(graph, component):
    """A shortest path from the component's first unit back to itself, inside the component."""
    members = set(component)
    start = component[0]
    previous = {start: None}
    queue = [start]
    for unit in queue:
        for target in sorted(graph.get(unit, ())):
            if target not in members:
                continue
            if target == start:
                path = [unit]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if target not in previous:
                previous[target] = unit
                queue.append(target)
    return [start]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    graph = include_graph(root)
    components = strongly_connected(graph)
    for component in components:
        print(f"include circle of {len(component)} units: {' '.join(component)}")
        print("  for example: " + " -> ".join(one_circle(graph, component)))
    if components:
        return 1
    print(f"no include circle among {len(graph)} units")
    return 0


if __name__ == "__main__":
    sys.exit(main())
