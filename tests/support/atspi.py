#!/usr/bin/python3
"""Klemora as a screen reader sees it through AT-SPI:
  atspi.py [names]          the name of every push button and menu item, one a line
  atspi.py describe PREFIX  the description of the first push button whose name starts so
  atspi.py press NAME [WINDOW]
                            presses the push button or menu item of that name, as a screen
                            reader does (only in the window of that name, where one is given)
  atspi.py windows          each window's name and the push buttons shown in it, a line each:
                            WINDOW<tab>BUTTON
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
    """Whether a control is called so: by its own name, or by the label that labels it. A name
    ending in "*" is the beginning of one (a clock's caption, whose time moves on)."""
    def called(text):
        return text.startswith(name[:-1]) if name.endswith("*") else text == name
    try:
        if called(node.name):
            return True
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for t in range(relation.getNTargets()):
                    if called(relation.getTarget(t).name):
                        return True
    except Exception:
        pass
    return False


def focused_node():
    """The control of Klemora's that has the focus now, as the program itself answers."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name.lower() != "klemora":
            continue
        found = []
        walk(app, 0, found)
        for _, _, node in found:
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
            except Exception:
                pass
    return None


def focused_now(name):
    """Whether the control of that name has the focus already (a dialog's first field)."""
    node = focused_node()
    return node is not None and named(node, name)


def name_of(node):
    try:
        return node.name
    except Exception:
        return None


def walk_to(name, step, accept):
    """Moves the focus by the command step until the control of that name has it.

    One key at a time: the next is pressed once the focus has moved, so that a screen reader's
    late news never lets a key run past the control. A focus the program has moved without the
    news reaching us is taken from the program itself; only the first key, which a menu still
    being mapped may lose, is pressed again, and only while the focus has not moved."""
    seen = []
    start = focused_node()
    state = {"status": None, "pressed_at": None, "last_told": time.monotonic(), "late": None,
             "start": name_of(start) if start is not None else None}

    def reached():
        if accept:
            subprocess.run(accept, check=False)
        state["status"] = 0

    def moved_to(node):
        told = name_of(node)
        if told is None:
            return
        state["pressed_at"] = None
        state["last_told"] = time.monotonic()
        seen.append(told)
        if named(node, name):
            reached()
        elif seen.count(told) > 2:
            state["status"] = 3  # round the whole menu or dialog twice: no such control
        else:
            GLib.idle_add(press)

    def focused(event):
        if not event.detail1 or event.source is None or state["status"] is not None:
            return
        if state["late"] is not None and name_of(event.source) == state["late"]:
            state["late"] = None  # the news of a move already taken from the program
            return
        moved_to(event.source)

    def press():
        if state["status"] is None:
            state["pressed_at"] = time.monotonic()
            subprocess.run(step, check=False)
        return False

    def watch():
        pressed = state["pressed_at"]
        now = time.monotonic()
        if state["status"] is None and now - state["last_told"] > 20:
            state["status"] = 4
        elif state["status"] is None and pressed is not None and now - pressed > 2:
            node = focused_node()
            told = name_of(node) if node is not None else None
            last = seen[-1] if seen else state["start"]
            if told is not None and told != last:
                state["late"] = told
                moved_to(node)
            elif not seen:
                GLib.idle_add(press)
        if state["status"] is not None:
            pyatspi.Registry.stop()
            return False
        return True

    if start is not None and named(start, name):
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


if len(sys.argv) > 1 and sys.argv[1] == "focused-text":
    # The text of the field that has the focus, as a screen reader reads it: a window behind a
    # dialog keeps its own focused control, which holds no text.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name.lower() != "klemora":
            continue
        found = []
        walk(app, 0, found)
        for _, _, node in found:
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    text = node.queryText()
                    print(text.getText(0, -1))
                    sys.exit(0)
            except NotImplementedError:
                pass
            except Exception:
                pass
    sys.exit(3)

if len(sys.argv) > 3 and sys.argv[1] == "walk" and sys.argv[3] == "--":
    commands = sys.argv[4:]
    middle = commands.index("--") if "--" in commands else len(commands)
    sys.exit(walk_to(sys.argv[2], commands[:middle], commands[middle + 1:]))

desktop = pyatspi.Registry.getDesktop(0)
nodes = []
window_of = {}  # each node found, by id: the name of the top-level window it is in
apps = 0
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name.lower() == "klemora":
        apps += 1
        nodes.append((app.getRole(), app.name, app))
        for w in range(app.childCount):
            window = app.getChildAtIndex(w)
            before = len(nodes)
            walk(window, 1, nodes)
            for _, _, node in nodes[before:]:
                window_of[id(node)] = name_of(window)
if not apps:
    sys.exit(3)
command = sys.argv[1] if len(sys.argv) > 1 else "names"
buttons = [(name, node) for role, name, node in nodes if role == pyatspi.ROLE_PUSH_BUTTON]
def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


if command == "names":
    # What is on screen: a clock behind the bar's button for those beyond the screen is met in
    # that button's menu, not as a hidden button.
    for role, name, node in nodes:
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM) and showing(node):
            print(name)
elif command == "describe":
    for name, node in buttons:
        if name.startswith(sys.argv[2]):
            print(node.description)
            sys.exit(0)
    sys.exit(3)
elif command == "press":
    pressable = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM)
    in_window = sys.argv[3] if len(sys.argv) > 3 else None
    for name, node in [(name, node) for role, name, node in nodes if role in pressable]:
        if in_window is not None and window_of.get(id(node)) != in_window:
            continue
        if name == sys.argv[2] and node.getState().contains(pyatspi.STATE_SHOWING):
            action = node.queryAction()
            for k in range(action.nActions):
                if action.getName(k).lower() in ("press", "click"):
                    action.doAction(k)
                    sys.exit(0)
    sys.exit(3)
elif command == "windows":
    for role, name, node in nodes:
        if role == pyatspi.ROLE_PUSH_BUTTON and showing(node):
            print("%s\t%s" % (window_of.get(id(node)), name))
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
