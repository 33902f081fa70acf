#include "settings/storedsettings.h"

#include "platform/biditext.h"
#include "platform/errors.h"
#include "settings/numbertext.h"
#include "settings/reglink.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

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
    {QStringLiteral("usedst"), QStringLiteral("0")},
    {QStringLiteral("zone"), QString()},
    {QStringLiteral("latitude"), QString()},
    {QStringLiteral("longitude"), QString()},
    {QStringLiteral("work_start"), QString()},
    {QStringLiteral("work_end"), QString()},
    {QStringLiteral("work_days"), QString()},
    {QStringLiteral("holidays"), QString()}};
constexpr std::size_t ClockValueCount = std::size(ClockValues);
// From here on, values written only where a clock has them.
constexpr std::size_t FirstOptionalValue = 3;
constexpr std::size_t FirstWorkValue = 6;

// An optional value ("zone", "latitude", "work_start"…) is written only for a clock that has
// one; elsewhere one left from an earlier save (another clock's, before the list changed) is
// removed, and files without them stay as they were.
void WriteOptional(TRegLink& store, const QString& section, const QString& name,
                   const StoredValue& value)
{
    if (value.Text.isEmpty() && !value.Typed)
        store.RemoveValue(section, name);
    else
        store.WriteStoredValue(section, name, value);
}

// Where a clock is: both values there, numbers (with a point or a comma: saved under any
// locale), on the earth. Anything else is told, and kept as it stands.
std::optional<GeoPoint> ReadPlace(TRegLink& store, const QString& section, int clock,
                                  LoadNotes& notes,
                                  std::optional<std::pair<QString, QString>>& kept)
{
    const QString latitude = store.ReadString(section, QStringLiteral("latitude"), {});
    const QString longitude = store.ReadString(section, QStringLiteral("longitude"), {});
    if (latitude.isEmpty() && longitude.isEmpty())
        return std::nullopt;
    const auto degrees = [](const QString& text, double most) -> std::optional<double> {
        for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
            long double value = 0;
            if (TryStrToFloat(text, separator, value) && std::isfinite(value) &&
                std::fabs(value) <= most)
                return static_cast<double>(value);
        }
        return std::nullopt;
    };
    const std::optional<double> lat = degrees(latitude, 90), lon = degrees(longitude, 180);
    if (lat && lon)
        return GeoPoint{*lat, *lon};
    kept = std::pair{latitude, longitude};
    notes << SettingsTexts::tr("%1 and %2 of clock %3 in %4 are no place on the earth; the clock "
                               "tells no sunrise and sunset until they are mended there, or it is "
                               "given a city again. They stay in the file as they are",
                               "latitude=\"x\" and longitude=\"y\" of clock 2 in FILE")
                 .arg(StoredValueText(QStringLiteral("latitude"), latitude),
                      StoredValueText(QStringLiteral("longitude"), longitude),
                      QString::number(clock), PathInMessage(store.FileName()));
    return std::nullopt;
}

// Working hours the user set: all three values, readable; kept as they stand (kept), readable or
// not, so that a save writes them back as they were. Anything unreadable is told; the clock
// then works the default hours.
std::optional<WorkingHours> ReadWork(TRegLink& store, const QString& section, int clock,
                                     LoadNotes& notes, std::optional<std::array<QString, 3>>& kept)
{
    std::array<QString, 3> texts;
    for (std::size_t v = 0; v < texts.size(); ++v)
        texts[v] = store.ReadString(section, ClockValues[FirstWorkValue + v].first, {});
    if (std::all_of(texts.cbegin(), texts.cend(), [](const QString& t) { return t.isEmpty(); }))
        return std::nullopt;
    kept = texts;
    if (const std::optional<WorkingHours> hours = ReadStoredWork(texts))
        return hours;
    notes << SettingsTexts::tr("The working hours %1, %2 and %3 of clock %4 in %5 cannot be read "
                               "(times as 09:00, days as 1,2,3,4,5 from Monday); the clock works "
                               "the usual hours of its place until they are set again in the "
                               "planner. They stay in the file as they are",
                               "work_start=\"x\", work_end=\"y\" and work_days=\"z\" of clock 2 "
                               "in FILE")
                 .arg(StoredValueText(QStringLiteral("work_start"), texts[0]),
                      StoredValueText(QStringLiteral("work_end"), texts[1]),
                      StoredValueText(QStringLiteral("work_days"), texts[2]),
                      QString::number(clock), PathInMessage(store.FileName()));
    return std::nullopt;
}

// Degrees with a point, whatever the locale: the values came after the locale form of numbers,
// and no file relies on that form for them.
QString DegreesText(double degrees)
{
    return FloatToStr(static_cast<long double>(degrees), u'.');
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

// A number or a flag as stored, read once: its text (empty where there is none) and what the
// integer rule makes of it.
struct StoredNumber
{
    QString Text;
    std::optional<qint32> Value;
};

StoredNumber ReadNumber(TRegLink& store, const QString& section, const QString& name)
{
    StoredNumber number{store.ReadString(section, name, {}), std::nullopt};
    number.Value = ParseStoredInteger(number.Text);
    return number;
}

// A flag, as the integer rule reads it: any number but 0 is on, a text that is no number is the
// default (absent). A text other than "0" or "1" is told (Odd) with what it is taken as; the file
// keeps it.
struct StoredFlag
{
    bool On = false;
    QString Text; // as stored
    QString Odd;  // key="text", where it is neither 0 nor 1
};

StoredFlag ReadFlag(TRegLink& store, const QString& section, const QString& name,
                    bool absent = false)
{
    const StoredNumber number = ReadNumber(store, section, name);
    StoredFlag flag{number.Value ? *number.Value != 0 : absent, number.Text, {}};
    if (!flag.Text.isEmpty() && flag.Text != u"0" && flag.Text != u"1")
        flag.Odd = StoredValueText(name, flag.Text);
    return flag;
}

// What an option flag that is not 0 or 1 is taken as, to tell.
QString OddOptionNote(const QString& odd, const QString& file, bool flag, const QString& meaning)
{
    return SettingsTexts::tr("%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are "
                             "closed with Close, which writes 0 or 1",
                             "read_bool=\"x\" in FILE; 1; the day name is shown")
        .arg(odd, file, flag ? QStringLiteral("1") : QStringLiteral("0"), meaning);
}

// What a stopped load tells: the error itself, then which value of which clock, and where.
[[noreturn]] void RethrowWithPlace(const std::function<QString(const QString&)>& place)
{
    try {
        throw;
    } catch (const EConvertError& error) {
        throw EConvertError(place(error.Message()));
    } catch (const ERegistryException& error) {
        throw ERegistryException(place(error.Message()));
    }
}

} // namespace

QString OffsetText(float offset)
{
    // A stored clock's offset is always finite; NarrowToFloat keeps it so.
    return FloatToStr(static_cast<long double>(NarrowToFloat(offset)));
}

StoredOptions ReadOptions(TRegLink& store, LoadNotes* notes)
{
    LoadNotes ignored;
    LoadNotes& told = notes ? *notes : ignored;
    StoredOptions options;
    const QString file = PathInMessage(store.FileName());
    const StoredNumber format = ReadNumber(store, ProgramKey, QStringLiteral("time_format"));
    options.TimeFormat = format.Value.value_or(0);
    if (!format.Text.isEmpty() && !format.Value)
        told << SettingsTexts::tr("The time format %1 in %2 is not a number; the clocks show "
                                  "14:03:22 (format 0) until another is chosen with Config in "
                                  "the menu",
                                  "time_format=\"x\" in FILE")
                    .arg(StoredValueText(QStringLiteral("time_format"), format.Text), file);
    else if (options.TimeFormat < 0 || options.TimeFormat > 3)
        told << SettingsTexts::tr("The time format %1 in %2 is none of 0 to 3; the clocks show the "
                                  "date and time in full until a format is chosen with Config in "
                                  "the menu",
                                  "time_format=9 in FILE")
                    .arg(LeftToRight(QStringLiteral("time_format=%1").arg(options.TimeFormat)),
                         file);
    // A flag: what it is taken as, and what that means, told where it is neither 0 nor 1.
    const auto flag = [&](const char* name, bool absent, const QString& on, const QString& off) {
        const StoredFlag read = ReadFlag(store, ProgramKey, QLatin1String(name), absent);
        if (!read.Odd.isEmpty())
            told << OddOptionNote(read.Odd, file, read.On, read.On ? on : off);
        return read.On;
    };
    options.ShowDayName = flag("read_bool", false, SettingsTexts::tr("the day name is shown"),
                               SettingsTexts::tr("the day name is not shown"));
    options.VariableSize =
        flag("variable_size", false, SettingsTexts::tr("each clock is as wide as its own label"),
             SettingsTexts::tr("every clock is as wide as the widest"));
    // Newer than the others: a file without it shades.
    options.ShadeOffHours =
        flag("shade_off_hours", true, SettingsTexts::tr("clocks outside working hours are shaded"),
             SettingsTexts::tr("clocks outside working hours are not shaded"));
    options.WarnChanges =
        flag("warn_changes", true, SettingsTexts::tr("changes of the clocks are told ahead"),
             SettingsTexts::tr("changes of the clocks are not told ahead"));
    // "edge=bottom"; anything else, or nothing, is the top, as before there was a choice.
    options.Bottom =
        store.ReadString(ProgramKey, QStringLiteral("edge"), {}).trimmed().toLower() == u"bottom";
    // "screens=all"; "primary", anything else or nothing is the primary screen alone.
    options.AllScreens =
        store.ReadString(ProgramKey, QStringLiteral("screens"), {}).trimmed().toLower() == u"all";
    return options;
}

void WriteOptions(TRegLink& store, const StoredOptions& options)
{
    TRegLink::Update save(store);
    store.WriteInteger(ProgramKey, QStringLiteral("time_format"), options.TimeFormat);
    store.WriteBool(ProgramKey, QStringLiteral("read_bool"), options.ShowDayName);
    store.WriteBool(ProgramKey, QStringLiteral("variable_size"), options.VariableSize);
    // Written only where it is off, so that files of earlier versions stay as they were.
    if (options.ShadeOffHours)
        store.RemoveValue(ProgramKey, QStringLiteral("shade_off_hours"));
    else
        store.WriteBool(ProgramKey, QStringLiteral("shade_off_hours"), false);
    if (options.WarnChanges)
        store.RemoveValue(ProgramKey, QStringLiteral("warn_changes"));
    else
        store.WriteBool(ProgramKey, QStringLiteral("warn_changes"), false);
    if (options.Bottom)
        store.WriteString(ProgramKey, QStringLiteral("edge"), QStringLiteral("bottom"));
    else
        store.RemoveValue(ProgramKey, QStringLiteral("edge"));
    if (options.AllScreens)
        store.WriteString(ProgramKey, QStringLiteral("screens"), QStringLiteral("all"));
    else
        store.RemoveValue(ProgramKey, QStringLiteral("screens"));
    save.Commit();
}

void KeepUnreadClocks(TRegLink& store, int from, ClockLoad& load)
{
    load.Unread.clear();
    std::optional<qint64> count;
    if (const auto stored = store.ReadStoredValue(ProgramKey, QStringLiteral("count"))) {
        if (const auto n = ParseStoredInteger(stored->Text); n && *n >= 0 && !stored->Typed)
            count = *n;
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
        for (const auto& [name, missing] : ClockValues)
            values.push_back(
                store.ReadStoredValue(ClockSection(n), name).value_or(StoredValue{missing}));
    }
}

namespace {

// Where an error reading a value of a clock stops the load, for its message: the value, and the
// clock by its label once that is read.
std::function<QString(const QString&)> ValuePlace(const QString& file, const char* name,
                                                  const std::optional<QString>& label, int clock)
{
    return [file, name, label, clock](const QString& error) {
        const QString value = LeftToRight(QLatin1String(name));
        return label ? SettingsTexts::tr(
                           "%1: the value \"%2\" of clock %3 (\"%4\") in %5. That clock and "
                           "the ones after it are not shown and stay in the file as they are: "
                           "mend the value there, then start Klemora again",
                           "ERROR: the value \"offset\" of clock 2 (\"LABEL\") in FILE")
                           .arg(error, value, QString::number(clock), QuotedInMessage(*label), file)
                     : SettingsTexts::tr(
                           "%1: the value \"%2\" of clock %3 in %4. That clock and the ones "
                           "after it are not shown and stay in the file as they are: mend the "
                           "value there, then start Klemora again",
                           "ERROR: the value \"caption\" of clock 2 in FILE")
                           .arg(error, value, QString::number(clock), file);
    };
}

// The daylight-saving flag, and what a flag other than 0 or 1 is taken as, told.
void ReadUseDst(TRegLink& store, const QString& section, int number, const QString& file,
                LoadNotes& notes, ClockRecord& clock)
{
    const StoredFlag flag = ReadFlag(store, section, QStringLiteral("usedst"));
    clock.UseDst = flag.On;
    if (flag.Odd.isEmpty())
        return;
    clock.UseDstAsStored = flag.Text;
    notes << SettingsTexts::tr("%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)",
                               "usedst=\"x\" of clock 2 in FILE; 1; the clock follows…")
                 .arg(flag.Odd, QString::number(number), file,
                      clock.UseDst ? QStringLiteral("1") : QStringLiteral("0"),
                      clock.UseDst ? SettingsTexts::tr("the clock follows this computer's "
                                                       "daylight saving time")
                                   : SettingsTexts::tr("the clock does not follow this "
                                                       "computer's daylight saving time"));
}

// One stored clock, each of its values read once; while each is read, place says where an error
// stops the load.
ClockRecord ReadClock(TRegLink& store, int number, const QString& file, LoadNotes& notes,
                      std::function<QString(const QString&)>& place)
{
    const QString section = ClockSection(number);
    ClockRecord clock;
    std::optional<QString> label;
    const auto reading = [&](const char* name) { place = ValuePlace(file, name, label, number); };
    reading("caption");
    clock.Caption = store.ReadString(section, QStringLiteral("caption"), QStringLiteral("ERROR"));
    label = clock.Caption;
    reading("offset");
    clock.Offset = NarrowToFloat(
        StrToFloat(store.ReadString(section, QStringLiteral("offset"), QStringLiteral("0"))));
    reading("usedst");
    ReadUseDst(store, section, number, file, notes, clock);
    reading("zone");
    clock.Zone = store.ReadString(section, QStringLiteral("zone"), QString());
    reading("latitude");
    clock.Place = ReadPlace(store, section, number, notes, clock.PlaceAsStored);
    reading("work_start");
    clock.Work = ReadWork(store, section, number, notes, clock.WorkAsStored);
    reading("holidays");
    clock.Holidays = store.ReadString(section, QStringLiteral("holidays"), QString());
    return clock;
}

} // namespace

void ReadClocks(TRegLink& store, const std::function<void(const ClockRecord&)>& addClock,
                ClockLoad& load)
{
    load = ClockLoad{};
    const QString file = PathInMessage(store.FileName());
    // Whatever stops the load, the clocks not yet in the list are kept for the next save.
    int next = 1;
    // Where an error stops the load, for its message: the value being read, or the clock being
    // added, told after the error itself.
    std::function<QString(const QString&)> place;
    try {
        place = [&](const QString& error) {
            return SettingsTexts::tr("%1: the value \"%2\" in %3",
                                     "ERROR: the value \"count\" in FILE")
                .arg(error, LeftToRight(QStringLiteral("count")), file);
        };
        const StoredNumber count = ReadNumber(store, ProgramKey, QStringLiteral("count"));
        place = nullptr;
        if (!count.Text.isEmpty() && (!count.Value || *count.Value < 0))
            throw ERegistryException(
                SettingsTexts::tr(
                    "The number of clocks in %1, %2, is not a whole number from 0 up. The "
                    "clocks stored there are not shown this time and stay in the file; Klemora "
                    "counts them when it saves, so that they show at its next start",
                    "FILE, count=\"x\"")
                    .arg(file, StoredValueText(QStringLiteral("count"), count.Text)));
        const int stored = count.Value.value_or(0);
        for (const int bounded = std::min(stored, MaxStoredClocks); next <= bounded;) {
            const ClockRecord clock = ReadClock(store, next, file, load.Notes, place);
            place = [&file, caption = clock.Caption, next](const QString& error) {
                return SettingsTexts::tr(
                           "%1: clock %2 (\"%3\") in %4. The clocks after it stay in the file as "
                           "they are and show at the next start; edit or delete this one",
                           "ERROR: clock 2 (\"LABEL\") in FILE")
                    .arg(error, QString::number(next), QuotedInMessage(caption), file);
            };
            // The clock joins the list before anything in addClock can fail.
            ++next;
            addClock(clock);
            place = nullptr;
        }
        if (stored > MaxStoredClocks)
            throw ERegistryException(
                SettingsTexts::tr("The settings hold %n clocks; only the first %1 "
                                  "were loaded. The others stay in %2 as they are",
                                  nullptr, stored)
                    .arg(MaxStoredClocks)
                    .arg(file));
    } catch (const Exception&) {
        KeepUnreadClocks(store, next, load);
        if (!place)
            throw;
        RethrowWithPlace(place);
    }
}

void WriteClocks(TRegLink& store, const std::vector<ClockRecord>& clocks, const ClockLoad& load)
{
    const int listed = static_cast<int>(clocks.size());
    TRegLink::Update save(store);
    store.WriteInteger(ProgramKey, QStringLiteral("count"), listed + load.UnreadCount());
    for (int i = 0; i < listed; ++i) {
        const QString section = ClockSection(i + 1);
        store.WriteString(section, QStringLiteral("caption"), clocks[i].Caption);
        store.WriteString(section, QStringLiteral("offset"), OffsetText(clocks[i].Offset));
        // A flag stored otherwise than as 0 or 1 stays as it stands while it means the same.
        const QString& dst = clocks[i].UseDstAsStored;
        if (!dst.isEmpty() && (ParseStoredInteger(dst).value_or(0) != 0) == clocks[i].UseDst)
            store.WriteString(section, QStringLiteral("usedst"), dst);
        else
            store.WriteBool(section, QStringLiteral("usedst"), clocks[i].UseDst);
        const std::optional<GeoPoint>& place = clocks[i].Place;
        const auto& kept = clocks[i].PlaceAsStored;
        const std::optional<WorkingHours>& work = clocks[i].Work;
        // Working hours stay as they were written while they read as the clock's hours (or read
        // as none, and the clock has none of its own).
        const auto& workKept = clocks[i].WorkAsStored;
        const bool asStored = workKept && ReadStoredWork(*workKept) == work;
        const auto workText = [&](std::size_t v, const QString& text) {
            return asStored ? (*workKept)[v] : text;
        };
        const QString optional[] = {
            clocks[i].Zone,
            place  ? DegreesText(place->Latitude)
            : kept ? kept->first
                   : QString(),
            place  ? DegreesText(place->Longitude)
            : kept ? kept->second
                   : QString(),
            workText(0, work ? StoredMinutes(work->StartMinutes) : QString()),
            workText(1, work ? StoredMinutes(work->EndMinutes) : QString()),
            workText(2, work ? StoredDays(work->Days) : QString()),
            clocks[i].Holidays};
        for (std::size_t v = FirstOptionalValue; v < ClockValueCount; ++v)
            WriteOptional(store, section, ClockValues[v].first,
                          StoredValue{optional[v - FirstOptionalValue]});
    }
    for (int k = 0; k < load.UnreadCount(); ++k) {
        const QString section = ClockSection(listed + 1 + k);
        for (std::size_t v = 0; v < ClockValueCount; ++v) {
            if (v < FirstOptionalValue)
                store.WriteStoredValue(section, ClockValues[v].first, load.Unread[k][v]);
            else
                WriteOptional(store, section, ClockValues[v].first, load.Unread[k][v]);
        }
    }
    save.Commit();
}
