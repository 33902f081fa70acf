#!/usr/bin/python3
"""Klemora as a screen reader sees it through AT-SPI:
  atspi.py [names]          the name of every push button and menu item, one a line
  atspi.py describe PREFIX  the description of the first push button whose name starts so
  atspi.py press NAME       presses the push button or menu item of that name, as a screen
                            reader does
  atspi.py labels           the text of every label (a message box's message), one a line,
                            its line breaks written \\n
  atspi.py cells            the name of every table cell, and the selected ones' after "*"
  atspi.py walk NAME -- NEXT... [-- ACCEPT...]
                            runs the command NEXT (a key press: Down in a menu, Tab in a
                            dialog) until a screen reader is told that NAME has the focus (a menu
                            item, a field by its label, a button), then ACCEPT (Return) if given:
                            a control reached by what it is, not by a count of keys. Exit status 3
                            when nothing of that name is met.
Exit status 3 when Klemora, or the button, is not found."""
import subprocess
import sys
import time
import pyatspi
from gi.repository import GLib


def named(node, name):
    """Whether a control is called so: by its own name, or by the label that labels it."""
    try:
        if node.name == name:
            return True
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for t in range(relation.getNTargets()):
                    if relation.getTarget(t).name == name:
                        return True
    except Exception:
        pass
    return False


def focused_now(name):
    """Whether the control of that name has the focus already (a dialog's first field)."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name.lower() != "klemora":
            continue
        found = []
        walk(app, 0, found)
        for _, _, node in found:
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED) and named(node, name):
                    return True
            except Exception:
                pass
    return False


def walk_to(name, step, accept):
    """Moves the focus by the command step until the control of that name has it."""
    seen = []
    state = {"status": None, "waiting_since": None, "last_told": time.monotonic()}

    def reached():
        if accept:
            subprocess.run(accept, check=False)
        state["status"] = 0

    def focused(event):
        if not event.detail1 or event.source is None:
            return
        try:
            told = event.source.name
        except Exception:
            return
        state["waiting_since"] = None
        state["last_told"] = time.monotonic()
        seen.append(told)
        if named(event.source, name):
            reached()
        elif seen.count(told) > 2:
            state["status"] = 3  # round the whole menu or dialog twice: no such control
        else:
            GLib.idle_add(press)

    def press():
        if state["status"] is None:
            state["waiting_since"] = time.monotonic()
            subprocess.run(step, check=False)
        return False

    def watch():
        # A key lost while a menu was being mapped is pressed again; the walk gives up after
        # a long while without a control told.
        waited = state["waiting_since"]
        if state["status"] is None and time.monotonic() - state["last_told"] > 20:
            state["status"] = 4
        elif state["status"] is None and waited is not None and time.monotonic() - waited > 0.5:
            GLib.idle_add(press)
        if state["status"] is not None:
            pyatspi.Registry.stop()
            return False
        return True

    if focused_now(name):
        reached()
        return 0
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.timeout_add(100, watch)
    GLib.idle_add(press)
    pyatspi.Registry.start()
    if state["status"] != 0:
        print("told: " + " | ".join(seen), file=sys.stderr)
    return state["status"]




def walk(node, depth, found):
    if node is None or depth > 14:
        return
    try:
        found.append((node.getRole(), node.name, node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, found)
    except Exception:
        pass


if len(sys.argv) > 3 and sys.argv[1] == "walk" and sys.argv[3] == "--":
    commands = sys.argv[4:]
    middle = commands.index("--") if "--" in commands else len(commands)
    sys.exit(walk_to(sys.argv[2], commands[:middle], commands[middle + 1:]))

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
