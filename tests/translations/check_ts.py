#!/usr/bin/python3
"""Checks Qt Linguist translation files: every message translated (no unfinished, obsolete or
vanished entries), and each translation keeping its source's placeholders (%1, %2, %n) and its
access-key marker (&), as often as the source has them. Usage: check_ts.py FILE.ts...
Prints one line per fault; exits 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")


def markers(text):
    """The access-key markers of a text: single ampersands, not "&&"."""
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def faults(path):
    found = []
    root = ET.parse(path).getroot()
    if root.get("language") is None:
        found.append(f"{path}: no language")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source[:60]!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                found.append(f"{where}: {kind}")
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else []
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    found.append(f"{where}: empty")
                if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                    # A plural form may leave the number out ("one hour"), never add one.
                    if not (forms and set(PLACEHOLDER.findall(text)) <= set(PLACEHOLDER.findall(source))):
                        found.append(f"{where}: placeholders {PLACEHOLDER.findall(text)}")
                if markers(text) != markers(source):
                    found.append(f"{where}: access keys {markers(text)} for {markers(source)}")
    return found


def main():
    all_faults = []
    for path in sys.argv[1:]:
        all_faults += faults(path)
    for fault in all_faults:
        print(fault)
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
