#!/usr/bin/python3
"""Reads an invitation as Python's icalendar reads it: prints the event's start and end as
seconds since 1970 UTC, each found twice (through the zone named by TZID, and through the rules
the file itself gives), its TZID (or UTC) and its title. Usage: read_ics.py FILE"""
import datetime
import sys

import icalendar


def instant(value, rules):
    """Seconds since 1970 of a DTSTART/DTEND: as read, and through the file's own rules (a time
    in UTC as it is)."""
    when = value.dt
    if when.tzinfo is None:
        raise SystemExit("a floating time")
    if rules is None or "TZID" not in value.params:
        return int(when.timestamp()), int(when.timestamp())
    naive = when.replace(tzinfo=None)
    local = rules.localize(naive) if hasattr(rules, "localize") else naive.replace(tzinfo=rules)
    return int(when.timestamp()), int(local.timestamp())


def main():
    with open(sys.argv[1], "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    zones = calendar.walk("VTIMEZONE")
    rules = zones[0].to_tz() if zones else None
    event = calendar.walk("VEVENT")[0]
    start, start_by_rules = instant(event["DTSTART"], rules)
    end, end_by_rules = instant(event["DTEND"], rules)
    tzid = event["DTSTART"].params.get("TZID", "UTC")
    print(start, start_by_rules, end, end_by_rules, tzid, str(event["SUMMARY"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
