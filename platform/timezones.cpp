#include "timezones.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <ctime>

namespace {

QDateTime Utc(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

class SystemZones final : public TimeZones
{
public:
    QStringList Ids() const override { return Known().Ids; }
    bool IsKnown(const QString& id) const override { return Known().Set.contains(id); }

    Offset OffsetAt(const QString& id, std::int64_t utcMs) const override
    {
        const QTimeZone& zone = Zone(id);
        Offset offset;
        offset.Seconds = zone.offsetFromUtc(Utc(utcMs));
        const QTimeZone::OffsetData next = zone.nextTransition(Utc(utcMs));
        if (next.atUtc.isValid() && next.atUtc.toMSecsSinceEpoch() > utcMs)
            offset.UntilMs = next.atUtc.toMSecsSinceEpoch();
        return offset;
    }

    std::optional<Change> NextChange(const QString& id, std::int64_t utcMs) const override
    {
        const QTimeZone& zone = Zone(id);
        int offset = zone.offsetFromUtc(Utc(utcMs));
        std::int64_t from = utcMs;
        // Some transitions change only the zone's abbreviation, or mark the end of the data.
        for (int step = 0; step < 8; ++step) {
            const QTimeZone::OffsetData next = zone.nextTransition(Utc(from));
            if (!next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() <= from)
                return std::nullopt;
            from = next.atUtc.toMSecsSinceEpoch();
            if (next.offsetFromUtc != offset)
                return Change{from, offset, next.offsetFromUtc};
            offset = next.offsetFromUtc;
        }
        return std::nullopt;
    }

    int LocalOffsetAt(std::int64_t utcMs) const override
    {
        tzset(); // TZ may have changed
        const std::time_t t = static_cast<std::time_t>(utcMs / 1000);
        std::tm local{};
        return localtime_r(&t, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    struct KnownIds
    {
        QStringList Ids;
        QSet<QString> Set;
    };
    // Read from the database the first time a zone is wanted, not at every start.
    static const KnownIds& Known()
    {
        static const KnownIds known = [] {
            KnownIds k;
            // Qt adds zones of its own named by their offset ("UTC+05:30"): a fixed offset is
            // what a clock without a zone is for.
            for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
                if (id.contains('/') || id == "UTC")
                    k.Ids << QString::fromLatin1(id);
            k.Ids.sort();
            k.Set = QSet<QString>(k.Ids.cbegin(), k.Ids.cend());
            return k;
        }();
        return known;
    }

    const QTimeZone& Zone(const QString& id) const
    {
        auto it = FZones.constFind(id);
        if (it == FZones.cend())
            it = FZones.insert(id, QTimeZone(id.toUtf8()));
        return *it;
    }

    mutable QHash<QString, QTimeZone> FZones; // opened once each: opening reads its file
};

} // namespace

TimeZones& SystemTimeZones()
{
    static SystemZones zones;
    return zones;
}
