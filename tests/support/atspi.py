#!/usr/bin/python3
"""Klemora as a screen reader sees it through AT-SPI:
  atspi.py [names]          the name of every push button and menu item, one a line
  atspi.py describe PREFIX  the description of the first push button whose name starts so
  atspi.py press NAME       presses the push button or menu item of that name, as a screen
                            reader does
  atspi.py labels           the text of every label (a message box's message), one a line,
                            its line breaks written \\n
  atspi.py cells            the name of every table cell, and the selected ones' after "*"
Exit status 3 when Klemora, or the button, is not found."""
import sys
import pyatspi


def walk(node, depth, found):
    if node is None or depth > 14:
        return
    try:
        found.append((node.getRole(), node.name, node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, found)
    except Exception:
        pass


desktop = pyatspi.Registry.getDesktop(0)
nodes = []
apps = 0
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name.lower() == "klemora":
        apps += 1
        walk(app, 0, nodes)
if not apps:
    sys.exit(3)
command = sys.argv[1] if len(sys.argv) > 1 else "names"
buttons = [(name, node) for role, name, node in nodes if role == pyatspi.ROLE_PUSH_BUTTON]
if command == "names":
    for role, name, _ in nodes:
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM):
            print(name)
elif command == "describe":
    for name, node in buttons:
        if name.startswith(sys.argv[2]):
            print(node.description)
            sys.exit(0)
    sys.exit(3)
elif command == "press":
    pressable = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM)
    for name, node in [(name, node) for role, name, node in nodes if role in pressable]:
        if name == sys.argv[2] and node.getState().contains(pyatspi.STATE_SHOWING):
            action = node.queryAction()
            for k in range(action.nActions):
                if action.getName(k).lower() in ("press", "click"):
                    action.doAction(k)
                    sys.exit(0)
    sys.exit(3)
elif command == "labels":
    for role, name, _ in nodes:
        if role == pyatspi.ROLE_LABEL and name:
            print(name.replace("\n", "\\n"))
elif command == "cells":
    for role, name, node in nodes:
        if role == pyatspi.ROLE_TABLE_CELL:
            selected = node.getState().contains(pyatspi.STATE_SELECTED)
            print(("* " if selected else "") + name)
else:
    sys.exit(2)
