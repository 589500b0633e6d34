#!/usr/bin/env python3
"""Prints the accessibility tree of the program `zemlor` as a screen reader reads it over
AT-SPI: one JSON object a line, in tree order, with its depth, role, name, states and extents
on the display (x, y, width, height in pixels).

Runs under a Python that has pyatspi (Debian's python3-pyatspi); the session bus comes from
DBUS_SESSION_BUS_ADDRESS.
"""

import json
import sys

import pyatspi

STATES = ("showing", "visible", "focused", "checked", "enabled", "sensitive", "active")


def extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]


def walk(accessible, depth):
    states = accessible.getState().getStates()
    print(json.dumps({
        "depth": depth,
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "states": sorted(s for s in map(pyatspi.stateToString, states) if s in STATES),
        "extents": extents(accessible),
    }, ensure_ascii=False))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1)


def main():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "zemlor":
            walk(application, 0)
            return 0
    print("zemlor is not on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
