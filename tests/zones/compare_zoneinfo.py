#!/usr/bin/python3
"""Compares the zone reader (through zonedump) with Python's zoneinfo on every zone file of the
system's database: the offset and the abbreviation at instants spread over 1900-2100, and one
second either side of every change of offset either of them finds. Usage:
compare_zoneinfo.py ZONEDUMP. Prints the differences; exits 1 when there is one."""
import os
import subprocess
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

FOLDER = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
START = int(datetime(1900, 1, 1, tzinfo=timezone.utc).timestamp())
END = int(datetime(2100, 1, 1, tzinfo=timezone.utc).timestamp())
SPREAD = 29 * 86400 + 3607  # 29 days and an odd hour: every weekday and hour, by turns
SCAN = 7 * 86400  # changes of offset are months apart, all but a few


def zone_files():
    for root, dirs, files in os.walk(FOLDER):
        dirs[:] = [d for d in dirs if os.path.relpath(os.path.join(root, d), FOLDER)
                   not in ("posix", "right")]
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                if f.read(4) != b"TZif":
                    continue
            yield os.path.relpath(path, FOLDER)


def python_changes(zone):
    """Where zoneinfo's offset changes, found by a scan of weeks and halving."""
    def offset(t):
        return datetime.fromtimestamp(t, zone).utcoffset()
    changes = []
    before = offset(START)
    t = START
    while t < END:
        nxt = min(t + SCAN, END)
        after = offset(nxt)
        if after != before:
            low, high = t, nxt
            while high - low > 1:
                middle = (low + high) // 2
                if offset(middle) == before:
                    low = middle
                else:
                    high = middle
            changes.append(high)
        t, before = nxt, after
    return changes


def ask(zonedump, lines):
    done = subprocess.run([zonedump], input="".join(lines), capture_output=True, text=True,
                          check=True)
    return done.stdout.splitlines()


def main():
    zonedump = sys.argv[1]
    zones = sorted(zone_files())
    ours = ask(zonedump, [f"T {z} {START} {END}\n" for z in zones])
    questions, expected = [], []
    for name, our_changes in zip(zones, ours):
        zone = ZoneInfo(name)
        instants = set(range(START, END, SPREAD))
        for change in set(map(int, our_changes.split())) | set(python_changes(zone)):
            instants |= {change - 1, change}
        for t in sorted(instants):
            local = datetime.fromtimestamp(t, zone)
            questions.append(f"Q {name} {t}\n")
            expected.append((name, t, int(local.utcoffset().total_seconds()), local.tzname()))
    answers = ask(zonedump, questions)
    differences = 0
    for (name, t, offset, abbreviation), answer in zip(expected, answers):
        our_offset, _, our_abbreviation = answer.partition(" ")
        if int(our_offset) != offset or our_abbreviation != abbreviation:
            differences += 1
            if differences <= 20:
                print(f"{name} at {t}: zoneinfo {offset} {abbreviation}, "
                      f"ours {our_offset} {our_abbreviation}")
    print(f"{len(zones)} zones, {len(expected)} instants, {differences} differences")
    return 1 if differences or len(answers) != len(expected) else 0


if __name__ == "__main__":
    sys.exit(main())
