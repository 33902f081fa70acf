// Answers questions about the system's zones on standard output, one line each, for the
// comparison with Python's zoneinfo (compare_zoneinfo.py):
//   "T zone from to": the instants (seconds since 1970 UTC) from..to where its offset changes
//   "Q zone instant": its offset in seconds and its abbreviation at the instant
#include "zones/timezones.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const TimeZones& zones = SystemTimeZones();
    std::ios::sync_with_stdio(false);
    std::string kind, zone;
    while (std::cin >> kind >> zone) {
        const QString id = QString::fromStdString(zone);
        if (kind == "T") {
            long long from = 0, to = 0;
            std::cin >> from >> to;
            std::string line;
            for (std::int64_t at = from * 1000;;) {
                const std::optional<TimeZones::Change> change = zones.NextChange(id, at);
                if (!change || change->AtMs > to * 1000)
                    break;
                line += std::to_string(change->AtMs / 1000) + ' ';
                at = change->AtMs;
            }
            std::cout << line << '\n';
        } else {
            long long at = 0;
            std::cin >> at;
            const TimeZones::Offset offset = zones.OffsetAt(id, at * 1000);
            std::cout << offset.Seconds << ' ' << offset.Abbreviation.toStdString() << '\n';
        }
    }
    return 0;
}
