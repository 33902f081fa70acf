#!/usr/bin/python3
"""Prints the name of every push button and menu item of the running Klemora, one a line, as a
screen reader sees them through AT-SPI."""
import sys
import pyatspi

def walk(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        role = node.getRole()
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM):
            print(node.name)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception:
        pass

desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
found = False
for app in apps:
    if app is not None and app.name.lower() == "klemora":
        found = True
        walk(app)
sys.exit(0 if found else 3)
