#!/usr/bin/env python3
"""Prints the buttons on the bar as "left right" lines, from one row of grey pixels (raw bytes on
standard input, taken a few pixels below the top): the bar is white, a button's face is not,
and two buttons that touch show two outline columns side by side."""
import sys

row = sys.stdin.buffer.read()
WHITE, OUTLINE = 255, 200
buttons, start = [], None
for x, v in enumerate(row):
    if v >= WHITE:
        if start is not None:
            buttons.append((start, x - 1))
            start = None
        continue
    if start is None:
        start = x
    elif v < OUTLINE and x + 1 < len(row) and row[x + 1] < OUTLINE and x > start:
        buttons.append((start, x))
        start = None
if start is not None:
    buttons.append((start, len(row) - 1))
for left, right in buttons:
    if right - left > 4:
        print(left, right)
