/*
 * Turns reminders into the text values of numbered settings sections and back. Loading picks the
 * reminder sections out of the store's list, sorts their numbers and parses each section by
 * itself, so one that cannot be read adds a note and the others still load. Writing, removing and
 * marking as told each open an Update, which gathers their changes until Commit; leaving before
 * that drops them. The tables of value names and repeat words serve both directions, so what is
 * written can be read back.
 */
#include "settings/storedreminders.h"

#include "platform/biditext.h"
#include "settings/numbertext.h"
#include "settings/reglink.h"

#include <QDateTime>
#include <QTimeZone>
#include <array>
#include <cmath>

namespace {

const QString Prefix = QStringLiteral("reminder");

QString Section(int n)
{
    return Prefix + QString::number(n);
}

// The number of a reminder section ("reminder3": 3); 0 for any other.
int ReminderNumber(const QString& section)
{
    // A leading zero is refused because "reminder03" would give 3, and Section(3) names a
    // different section, "reminder3".
    if (!section.startsWith(Prefix) || section.size() == Prefix.size() ||
        section[Prefix.size()] == u'0')
        return 0;
    bool ok = false;
    const int n = QStringView(section).mid(Prefix.size()).toInt(&ok);
    // Building the name again refuses other spellings that toInt takes, such as "reminder+3". A
    // number too large for int leaves ok false and gives 0.
    return ok && n > 0 && Section(n) == section ? n : 0;
}

// WriteReminder pairs these names with its texts by position, so the two lists must keep the same
// order and length. RemoveReminder clears exactly these names; a value stored under a name not
// listed here would outlive its reminder.
const std::array<QString, 11> Values = {
    QStringLiteral("zone"),      QStringLiteral("offset"),  QStringLiteral("usedst"),
    QStringLiteral("label"),     QStringLiteral("date"),    QStringLiteral("time"),
    QStringLiteral("repeat"),    QStringLiteral("text"),    QStringLiteral("done"),
    QStringLiteral("work_days"), QStringLiteral("holidays")};

const std::array<std::pair<Reminder::Repeat, const char*>, 4> Repeats = {
    {{Reminder::Repeat::Once, "once"},
     {Reminder::Repeat::Daily, "daily"},
     {Reminder::Repeat::WorkDays, "workdays"},
     {Reminder::Repeat::Weekly, "weekly"}}};

// Whole seconds only: 1500 ms is written as 1970-01-01T00:00:01Z and reads back as 1000 ms.
QString UtcText(std::int64_t ms)
{
    // Written alike by every Qt: some write UTC as "+00:00".
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

// The reminder of a section, or what of it cannot be read.
std::optional<Reminder> ReadOne(TRegLink& store, const QString& section, QString& problem)
{
    // A missing value reads as empty text, so the checks below treat the two alike. A typed value
    // is no text a reminder can use: it sets problem and gives nullopt.
    const auto text = [&](const QString& name) -> std::optional<QString> {
        const std::optional<StoredValue> value = store.ReadStoredValue(section, name);
        if (value && value->Typed) {
            problem = StoredValueText(name, QStringLiteral("@…"));
            return std::nullopt;
        }
        return value ? value->Text : QString();
    };
    Reminder reminder;
    const auto refuse = [&](const QString& name, const QString& value) {
        problem = StoredValueText(name, value);
        return std::nullopt;
    };
    std::optional<QString> zone = text(QStringLiteral("zone")),
                           offset = text(QStringLiteral("offset")),
                           usedst = text(QStringLiteral("usedst")),
                           label = text(QStringLiteral("label")),
                           date = text(QStringLiteral("date")), time = text(QStringLiteral("time")),
                           repeat = text(QStringLiteral("repeat")),
                           words = text(QStringLiteral("text")),
                           done = text(QStringLiteral("done")),
                           days = text(QStringLiteral("work_days")),
                           holidays = text(QStringLiteral("holidays"));
    // Must come before the first dereference below, since a typed value has left its optional
    // empty.
    if (!problem.isEmpty())
        return std::nullopt;
    reminder.Clock.Zone = *zone;
    reminder.Clock.Caption = *label;
    // A named zone wins: offset and usedst are then not even checked, so a bad text in them does
    // not refuse the reminder.
    if (zone->isEmpty()) {
        long double hours = 0;
        // The isfinite test is needed for NaN, which would pass the range test because every
        // comparison with it is false. Exactly 24 and -24 are accepted.
        if (!TryStrToFloat(*offset, u'.', hours) || !std::isfinite(hours) || std::fabs(hours) > 24)
            return refuse(QStringLiteral("offset"), *offset);
        reminder.Clock.Offset = NarrowToFloat(hours);
        const std::optional<qint32> flag = ParseStoredInteger(*usedst);
        if (!usedst->isEmpty() && !flag)
            return refuse(QStringLiteral("usedst"), *usedst);
        // Any integer but 0 turns the flag on; a missing or empty usedst leaves it off.
        reminder.Clock.UseDst = flag.value_or(0) != 0;
    }
    reminder.Date = QDate::fromString(*date, Qt::ISODate);
    // A missing date ends here too, as empty text gives an invalid QDate; the time below works the
    // same way. Neither has a default.
    if (!reminder.Date.isValid())
        return refuse(QStringLiteral("date"), *date);
    reminder.Time = QTime::fromString(*time, QStringLiteral("HH:mm"));
    if (!reminder.Time.isValid())
        return refuse(QStringLiteral("time"), *time);
    const auto every = std::find_if(Repeats.begin(), Repeats.end(), [&](const auto& r) {
        return *repeat == QLatin1String(r.second);
    });
    // Only a missing or empty repeat falls back to once. An unknown word is refused, so that the
    // reminder is not quietly told on other days than its section says.
    if (every == Repeats.end() && !repeat->isEmpty())
        return refuse(QStringLiteral("repeat"), *repeat);
    reminder.Every = every == Repeats.end() ? Reminder::Repeat::Once : every->first;
    reminder.Text = *words;
    if (!done->isEmpty()) {
        const QDateTime at = QDateTime::fromString(*done, Qt::ISODate);
        if (!at.isValid())
            return refuse(QStringLiteral("done"), *done);
        reminder.DoneMs = at.toMSecsSinceEpoch();
    }
    if (!days->isEmpty()) {
        const std::optional<std::array<bool, 7>> read = ReadStoredDays(*days);
        if (!read)
            return refuse(QStringLiteral("work_days"), *days);
        // Only the days are stored, so the rest of WorkingHours keeps its defaults.
        reminder.Clock.Work = WorkingHours{};
        reminder.Clock.Work->Days = *read;
    }
    reminder.Clock.Holidays = *holidays;
    return reminder;
}

} // namespace

QString StoredRepeat(Reminder::Repeat every)
{
    for (const auto& [repeat, name] : Repeats)
        if (repeat == every)
            return QLatin1String(name);
    return QStringLiteral("once");
}

ReminderLoad ReadReminders(TRegLink& store)
{
    ReminderLoad load;
    std::vector<int> numbers;
    for (const QString& section : store.Sections())
        if (const int n = ReminderNumber(section))
            numbers.push_back(n);
    // Sorted as numbers, since by name "reminder10" would come before "reminder2".
    std::sort(numbers.begin(), numbers.end());
    const QString file = PathInMessage(store.FileName());
    for (const int n : numbers) {
        // Fresh for each section: ReadOne takes a non-empty problem as a failure, so text left
        // from a bad section would refuse the good one after it.
        QString problem;
        if (std::optional<Reminder> reminder = ReadOne(store, Section(n), problem))
            load.Reminders.push_back({n, std::move(*reminder)});
        else
            load.Notes << SettingsTexts::tr("Reminder %1 in %2 cannot be read (%3); it does not "
                                            "come until that is mended there, and stays in the "
                                            "file as it is",
                                            "Reminder 2 in FILE cannot be read (time=\"x\")")
                              .arg(QString::number(n), file, problem);
    }
    return load;
}

int WriteReminder(TRegLink& store, int number, const Reminder& reminder)
{
    TRegLink::Update save(store);
    // A new reminder gets one more than the highest number in use: with reminder1 and reminder4 it
    // becomes 5, and with none it becomes 1. Sections that cannot be read count as well, so they
    // are not overwritten.
    if (number <= 0) {
        number = 1;
        for (const QString& section : store.Sections())
            number = std::max(number, ReminderNumber(section) + 1);
    }
    const QString section = Section(number);
    const ClockRecord& clock = reminder.Clock;
    const bool zone = !clock.Zone.isEmpty();
    // With a zone set, offset and usedst are left empty so that the loop below removes them; a
    // reminder moved from an offset to a zone keeps no stale values.
    const QString texts[] = {clock.Zone,
                             zone ? QString()
                                  : FloatToStr(static_cast<long double>(clock.Offset), u'.'),
                             zone ? QString() : QString::number(clock.UseDst ? 1 : 0),
                             clock.Caption,
                             reminder.Date.toString(Qt::ISODate),
                             reminder.Time.toString(QStringLiteral("HH:mm")),
                             StoredRepeat(reminder.Every),
                             reminder.Text,
                             reminder.DoneMs ? UtcText(*reminder.DoneMs) : QString(),
                             clock.Work ? StoredDays(clock.Work->Days) : QString(),
                             clock.Holidays};
    // Removing an empty value loses nothing, because ReadOne reads a missing one as empty. It also
    // clears what an earlier version of the reminder had, such as its done time.
    for (std::size_t v = 0; v < Values.size(); ++v) {
        // The label is always there, even empty, as the clock's caption is.
        if (texts[v].isEmpty() && Values[v] != u"label")
            store.RemoveValue(section, Values[v]);
        else
            store.WriteString(section, Values[v], texts[v]);
    }
    save.Commit();
    return number;
}

void RemoveReminder(TRegLink& store, int number)
{
    TRegLink::Update save(store);
    const QString section = Section(number);
    for (const QString& name : Values)
        store.RemoveValue(section, name);
    save.Commit();
}

void WriteReminderDone(TRegLink& store, int number, std::int64_t doneMs)
{
    TRegLink::Update save(store);
    const QString section = Section(number);
    // The time stands for the whole reminder, as none can be read without it and RemoveReminder
    // takes it away. Writing done regardless would bring back a deleted section holding that value
    // alone, which ReadReminders would then report as unreadable.
    if (!store.ReadStoredValue(section, QStringLiteral("time")))
        return;
    store.WriteString(section, QStringLiteral("done"), UtcText(doneMs));
    save.Commit();
}
