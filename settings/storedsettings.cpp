#include "storedsettings.h"

#include "errors.h"
#include "numbertext.h"
#include "reglink.h"

#include <array>

namespace {

const QString ProgramKey; // the program's key itself: the empty section

QString ClockSection(int n)
{
    return QStringLiteral("button%1").arg(n);
}

// A clock's values, with the text a read gives when one is missing.
const std::pair<QString, QString> ClockValues[] = {
    {QStringLiteral("caption"), QStringLiteral("ERROR")},
    {QStringLiteral("offset"), QStringLiteral("0")},
    {QStringLiteral("usedst"), QStringLiteral("0")}};

} // namespace

QString OffsetText(float offset)
{
    return FloatToStr(static_cast<long double>(offset));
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
    store.WriteInteger(ProgramKey, QStringLiteral("time_format"), options.TimeFormat);
    store.WriteBool(ProgramKey, QStringLiteral("read_bool"), options.ShowDayName);
    store.WriteBool(ProgramKey, QStringLiteral("variable_size"), options.VariableSize);
}

void ReadClocks(TRegLink& store, const std::function<void(const StoredClock&)>& addClock,
                ClockLoad& load)
{
    load = ClockLoad{};
    const int count = store.ReadInteger(ProgramKey, QStringLiteral("count"), 0);
    const int bounded = std::min(count, MaxStoredClocks);
    for (int n = 1; n <= bounded; ++n) {
        // Until this clock is in the list, it and the ones after it are unread.
        load = ClockLoad{n, bounded};
        const QString section = ClockSection(n);
        StoredClock clock;
        clock.Caption =
            store.ReadString(section, QStringLiteral("caption"), QStringLiteral("ERROR"));
        const QString offset =
            store.ReadString(section, QStringLiteral("offset"), QStringLiteral("0"));
        clock.Offset = static_cast<float>(StrToFloat(offset));
        clock.UseDst = store.ReadBool(section, QStringLiteral("usedst"), false);
        // The clock joins the list before anything in addClock can fail.
        load.FirstUnread = n + 1;
        addClock(clock);
    }
    load = ClockLoad{};
    if (count > MaxStoredClocks)
        throw ERegistryException(
            QStringLiteral("The settings hold %1 clocks; only the first %2 were loaded")
                .arg(count)
                .arg(MaxStoredClocks));
}

void WriteClocks(TRegLink& store, const std::vector<StoredClock>& clocks, const ClockLoad& load)
{
    const int listed = static_cast<int>(clocks.size());
    // Taken before the list overwrites their sections.
    std::vector<std::array<QVariant, std::size(ClockValues)>> unread;
    for (int from = load.FirstUnread; from <= load.LastUnread; ++from) {
        auto& values = unread.emplace_back();
        for (std::size_t v = 0; v < values.size(); ++v) {
            values[v] = store.ReadStoredValue(ClockSection(from), ClockValues[v].first);
            if (!values[v].isValid())
                values[v] = ClockValues[v].second;
        }
    }
    store.WriteInteger(ProgramKey, QStringLiteral("count"), listed + load.UnreadCount());
    for (int i = 0; i < listed; ++i) {
        const QString section = ClockSection(i + 1);
        store.WriteString(section, QStringLiteral("caption"), clocks[i].Caption);
        store.WriteString(section, QStringLiteral("offset"), OffsetText(clocks[i].Offset));
        store.WriteBool(section, QStringLiteral("usedst"), clocks[i].UseDst);
    }
    for (int k = 0; k < static_cast<int>(unread.size()); ++k)
        for (std::size_t v = 0; v < std::size(ClockValues); ++v)
            store.WriteStoredValue(ClockSection(listed + 1 + k), ClockValues[v].first,
                                   unread[k][v]);
}
