#include "storedsettings.h"

#include "errors.h"
#include "numbertext.h"
#include "reglink.h"

#include <QSet>
#include <array>

namespace {

const QString ProgramKey; // the program's key itself: the empty section

QString ClockSection(int n)
{
    return QStringLiteral("button%1").arg(n);
}

// A clock's values, with the text a read gives when one is missing.
const std::pair<QString, QString> ClockValues[StoredClockValueCount] = {
    {QStringLiteral("caption"), QStringLiteral("ERROR")},
    {QStringLiteral("offset"), QStringLiteral("0")},
    {QStringLiteral("usedst"), QStringLiteral("0")},
    {QStringLiteral("zone"), QString()}};

// "zone" is written only for a clock that has one; elsewhere a zone left from an earlier save
// (another clock's, before the list changed) is made empty, and files without zones stay as
// they were.
void WriteZone(TRegLink& store, const QString& section, const StoredValue& zone)
{
    if (zone.Text.isEmpty() && !zone.Typed)
        store.ClearValue(section, QStringLiteral("zone"));
    else
        store.WriteStoredValue(section, QStringLiteral("zone"), zone);
}

// The number of a clock section ("button12": 12), as the program names them; 0 for others.
int ClockNumber(const QString& section)
{
    static const QString prefix = QStringLiteral("button");
    if (!section.startsWith(prefix) || section.size() == prefix.size() ||
        section[prefix.size()] == u'0')
        return 0;
    bool ok = false;
    const int n = QStringView(section).mid(prefix.size()).toInt(&ok);
    return ok && n > 0 && ClockSection(n) == section ? n : 0;
}

} // namespace

QString OffsetText(float offset)
{
    // A stored clock's offset is always finite; NarrowToFloat keeps it so.
    return FloatToStr(static_cast<long double>(NarrowToFloat(offset)));
}

StoredOptions ReadOptions(TRegLink& store)
{
    StoredOptions options;
    options.TimeFormat = store.ReadInteger(ProgramKey, QStringLiteral("time_format"), 0);
    options.ShowDayName = store.ReadBool(ProgramKey, QStringLiteral("read_bool"), false);
    options.VariableSize = store.ReadBool(ProgramKey, QStringLiteral("variable_size"), false);
    return options;
}

void WriteOptions(TRegLink& store, const StoredOptions& options)
{
    TRegLink::Update save(store);
    store.WriteInteger(ProgramKey, QStringLiteral("time_format"), options.TimeFormat);
    store.WriteBool(ProgramKey, QStringLiteral("read_bool"), options.ShowDayName);
    store.WriteBool(ProgramKey, QStringLiteral("variable_size"), options.VariableSize);
    save.Commit();
}

void KeepUnreadClocks(TRegLink& store, int from, ClockLoad& load)
{
    load = ClockLoad{};
    std::optional<qint64> count;
    if (const auto stored = store.ReadStoredValue(ProgramKey, QStringLiteral("count"))) {
        if (!stored->Typed)
            count = ParseStoredInteger(stored->Text).value_or(0);
    } else {
        count = 0;
    }
    QSet<int> present;
    for (const QString& section : store.Sections())
        if (const int n = ClockNumber(section); n >= from)
            present.insert(n);
    int last = from - 1;
    if (count) {
        for (const int n : std::as_const(present))
            if (n <= *count)
                last = std::max(last, n);
    } else {
        while (present.contains(last + 1))
            ++last;
    }
    for (int n = from; n <= last; ++n) {
        StoredClockValues& values = load.Unread.emplace_back();
        for (std::size_t v = 0; v < values.size(); ++v)
            values[v] = store.ReadStoredValue(ClockSection(n), ClockValues[v].first)
                            .value_or(StoredValue{ClockValues[v].second});
    }
}

void ReadClocks(TRegLink& store, const std::function<void(const StoredClock&)>& addClock,
                ClockLoad& load)
{
    load = ClockLoad{};
    // Whatever stops the load, the clocks not yet in the list are kept for the next save.
    int next = 1;
    try {
        const int count = store.ReadInteger(ProgramKey, QStringLiteral("count"), 0);
        const int bounded = std::min(count, MaxStoredClocks);
        for (; next <= bounded;) {
            const QString section = ClockSection(next);
            StoredClock clock;
            clock.Caption =
                store.ReadString(section, QStringLiteral("caption"), QStringLiteral("ERROR"));
            const QString offset =
                store.ReadString(section, QStringLiteral("offset"), QStringLiteral("0"));
            clock.Offset = NarrowToFloat(StrToFloat(offset));
            clock.UseDst = store.ReadBool(section, QStringLiteral("usedst"), false);
            clock.Zone = store.ReadString(section, QStringLiteral("zone"), QString());
            // The clock joins the list before anything in addClock can fail.
            ++next;
            addClock(clock);
        }
        if (count > MaxStoredClocks)
            throw ERegistryException(
                QStringLiteral("The settings hold %1 clocks; only the first %2 were loaded")
                    .arg(count)
                    .arg(MaxStoredClocks));
    } catch (...) {
        KeepUnreadClocks(store, next, load);
        throw;
    }
}

void WriteClocks(TRegLink& store, const std::vector<StoredClock>& clocks, const ClockLoad& load)
{
    const int listed = static_cast<int>(clocks.size());
    TRegLink::Update save(store);
    store.WriteInteger(ProgramKey, QStringLiteral("count"), listed + load.UnreadCount());
    for (int i = 0; i < listed; ++i) {
        const QString section = ClockSection(i + 1);
        store.WriteString(section, QStringLiteral("caption"), clocks[i].Caption);
        store.WriteString(section, QStringLiteral("offset"), OffsetText(clocks[i].Offset));
        store.WriteBool(section, QStringLiteral("usedst"), clocks[i].UseDst);
        WriteZone(store, section, StoredValue{clocks[i].Zone});
    }
    for (int k = 0; k < load.UnreadCount(); ++k) {
        const QString section = ClockSection(listed + 1 + k);
        for (std::size_t v = 0; v + 1 < StoredClockValueCount; ++v)
            store.WriteStoredValue(section, ClockValues[v].first, load.Unread[k][v]);
        WriteZone(store, section, load.Unread[k][StoredClockValueCount - 1]);
    }
    save.Commit();
}
