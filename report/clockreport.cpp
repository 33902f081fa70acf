/*
 * Answers a command line request for the clocks at a moment. AnswerClockReport settles the instant
 * first, then reads the stored clocks with ReadClockReport and hands both to PrintText, JsonText
 * or WaybarText. These writers build fresh TTimeButton objects from the records and take what they
 * show from FaceAt, in the style StyleOf draws from the stored options. Failures become text and a
 * status in the answer: a time that cannot be read ends the work before the settings are opened,
 * while an error in reading the settings still leaves output for the clocks that were read.
 */
#include "report/clockreport.h"

#include "holidays/holidays.h"
#include "model/clockface.h"
#include "model/holidaysat.h"
#include "model/meetingplan.h"
#include "model/pastedtime.h"
#include "model/timebutton.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "settings/reglink.h"
#include "zones/places.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>
#include <memory>

namespace {

class ReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)
};

std::vector<std::unique_ptr<TTimeButton>> ClocksOf(const ClockReport& report)
{
    std::vector<std::unique_ptr<TTimeButton>> clocks;
    for (const ClockRecord& record : report.Clocks) {
        auto clock = std::make_unique<TTimeButton>();
        clock->SetRecord(record);
        clocks.push_back(std::move(clock));
    }
    return clocks;
}

FaceStyle StyleOf(const ClockReport& report)
{
    // Filled by position: the values must follow the order of FaceStyle's members.
    return FaceStyle{report.Options.TimeFormat, report.Options.ShowDayName,
                     report.Options.ShadeOffHours, false};
}

// "2026-12-20T09:30:00+05:30": a local time with its offset, whatever Qt writes for UTC.
QString IsoWithOffset(std::int64_t utcMs, int offsetSeconds)
{
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(utcMs + offsetSeconds * 1000LL, QTimeZone::utc());
    // The sign is written apart, so the division works on the magnitude: -12600 seconds give 210
    // minutes, 3 and 30, and "-03:30". Left-over seconds of an offset are dropped.
    const int minutes = std::abs(offsetSeconds) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           (offsetSeconds < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace

ClockReport ReadClockReport()
{
    ClockReport report;
    TRegLink store(nullptr);
    store.ProgramName = QStringLiteral("klemora");
    store.CompanyName = QStringLiteral("dorvani software");
    store.ReadOnly = true;
    try {
        report.Options = ReadOptions(store);
        ClockLoad load;
        // Clocks are added one by one, so those read before an exception stay in the report beside
        // its error.
        ReadClocks(store, [&](const ClockRecord& clock) { report.Clocks.push_back(clock); }, load);
    } catch (const Exception& error) {
        report.Error = error.Message();
    }
    // The store's own report is taken in any case, but told only where no exception gave an error
    // first.
    if (const auto unread = store.TakeReadReport(); unread && report.Error.isEmpty())
        report.Error = *unread;
    return report;
}

QString PrintText(const ClockReport& report, std::int64_t atMs)
{
    QString text;
    const FaceStyle style = StyleOf(report);
    for (const auto& clock : ClocksOf(report))
        text += clock->FaceAt(atMs, style).Caption + u'\n';
    return text;
}

QString JsonText(const ClockReport& report, std::int64_t atMs)
{
    const FaceStyle style = StyleOf(report);
    QJsonArray clocks;
    for (const auto& clock : ClocksOf(report)) {
        const ClockFace& face = clock->FaceAt(atMs, style);
        QJsonObject one;
        // QJsonObject sorts its keys, so the order of these inserts does not show in the output.
        one.insert(QStringLiteral("label"), clock->Caption);
        one.insert(QStringLiteral("zone"),
                   FollowsZone(*clock) ? QJsonValue(clock->Zone) : QJsonValue(QJsonValue::Null));
        one.insert(QStringLiteral("offset"), double(clock->Offset));
        one.insert(QStringLiteral("usedst"), clock->UseDst);
        one.insert(QStringLiteral("caption"), face.Caption);
        // All start as null and are inserted below in any case, so every clock has the same keys.
        QJsonValue time(QJsonValue::Null), atWork(QJsonValue::Null), holiday(QJsonValue::Null),
            next(QJsonValue::Null);
        if (face.LocalMs) {
            // The offset is won back from the two times: 09:30 local at 04:00 UTC is 19,800,000 ms
            // apart, 19800 s, written "+05:30".
            time = IsoWithOffset(atMs, int((*face.LocalMs - atMs) / 1000));
            atWork = face.AtWork;
            // Null stands both for an ordinary day and for holidays that are not available.
            if (HolidaysInUse().Available())
                if (const QString off = DayOffOn(*clock, ClockDate(*clock, atMs)); !off.isEmpty())
                    holiday = off;
        }
        // An offset of 0 is written "+00:00", which occurs only at the end, so the replacement
        // cannot touch the time itself.
        if (FollowsZone(*clock))
            if (const auto change = ZonesInUse().NextChange(clock->Zone, atMs))
                next = IsoWithOffset(change->AtMs, 0)
                           .replace(QStringLiteral("+00:00"), QStringLiteral("Z"));
        one.insert(QStringLiteral("time"), time);
        one.insert(QStringLiteral("at_work"), atWork);
        one.insert(QStringLiteral("holiday"), holiday);
        one.insert(QStringLiteral("next_change"), next);
        clocks.append(one);
    }
    QJsonObject document;
    document.insert(QStringLiteral("version"), 1);
    document.insert(QStringLiteral("clocks"), clocks);
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

QString WaybarText(const ClockReport& report, std::int64_t atMs)
{
    const FaceStyle style = StyleOf(report);
    QStringList captions, descriptions;
    for (const auto& clock : ClocksOf(report)) {
        captions << clock->FaceAt(atMs, style).Caption;
        descriptions << clock->FaceAt(atMs, style).Caption + u'\n' +
                            clock->DescriptionAt(atMs, style);
    }
    // Waybar reads both as Pango markup: a label's "<" or "&" is text.
    QJsonObject line;
    // Escaped once, after joining; escaping each part as well would make the codes themselves
    // visible.
    line.insert(QStringLiteral("text"), captions.join(QStringLiteral("   ")).toHtmlEscaped());
    line.insert(QStringLiteral("tooltip"),
                descriptions.join(QStringLiteral("\n\n")).toHtmlEscaped());
    line.insert(QStringLiteral("class"), QStringLiteral("klemora"));
    // Waybar takes one line for one update: Compact adds no line breaks, and those inside the
    // tooltip are written as escapes.
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) + u'\n';
}

std::optional<std::int64_t> ReadTimeHere(const QString& text, std::int64_t nowMs)
{
    const QLocale locale;
    // Today by this computer's zone, not by UTC: at 23:30 UTC and +02:00 it is already the next
    // day.
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).date();
    const auto here = [](QDate date, QTime time) -> std::optional<std::int64_t> {
        const QDateTime at(date, time); // this computer's zone, TZ honoured
        return at.isValid() ? std::optional(at.toMSecsSinceEpoch()) : std::nullopt;
    };
    // Runs of spaces become one, so every space is a possible split. "2027-03-10 9:30 pm" splits
    // at the first, as both sides read; a date with spaces of its own is split further on.
    const QString typed = text.simplified();
    if (const std::optional<QTime> time = ReadTypedTime(typed, locale))
        return here(today, *time);
    // A date, then the time: split where both read.
    for (qsizetype space = typed.indexOf(u' '); space > 0; space = typed.indexOf(u' ', space + 1))
        if (const auto date = ReadTypedDate(typed.left(space), locale, today))
            if (const auto time = ReadTypedTime(typed.mid(space + 1), locale))
                return here(*date, *time);
    return std::nullopt;
}

CommandLineAnswer AnswerClockReport(const CommandLineAnswer& asked, std::int64_t nowMs)
{
    CommandLineAnswer answer;
    answer.Answered = true;
    std::int64_t at = nowMs;
    // A null text means no time was asked for, and the present is used; one given but empty is
    // still read as a time.
    if (!asked.At.isNull()) {
        std::optional<std::int64_t> read = ReadTimeHere(asked.At, nowMs);
        if (!read) {
            // As pasted, with its place: "3pm PST tomorrow", "10am Tokyo".
            const ClockRecord here = HereClock(nowMs);
            // Choices count as a result, so an ambiguous text skips the place index as well.
            PastedRead pasted = ReadPastedTime(asked.At, here, nowMs, QLocale());
            if (!pasted.Time && pasted.Choices.isEmpty()) {
                // The places are read only where the text may name one: half a second.
                const PlaceIndex places(ZonesInUse(), nowMs, QLocale());
                pasted = ReadPastedTime(asked.At, here, nowMs, QLocale(), &places);
            }
            // One outcome is used, in this order: a time, an unknown name, a list of choices. If
            // none is there, the general message below is given.
            if (pasted.Time)
                read = pasted.Time->AtMs;
            else if (!pasted.Unknown.isEmpty())
                answer.Error = ReportTexts::tr("klemora: \"%1\": no place or zone called \"%2\" "
                                               "is known; name a city, a zone (%3) or an offset "
                                               "(%4)")
                                   .arg(TerminalText(asked.At), TerminalText(pasted.Unknown),
                                        QStringLiteral("Europe/Paris"), QStringLiteral("+05:30")) +
                               u'\n';
            else if (!pasted.Choices.isEmpty())
                answer.Error = ReportTexts::tr("klemora: \"%1\": %2; name the zone instead: %3")
                                   .arg(TerminalText(asked.At), WithoutIsolates(pasted.Problem),
                                        pasted.Choices.join(QStringLiteral(", "))) +
                               u'\n';
        }
        if (!read) {
            answer.Status = 1;
            if (answer.Error.isEmpty())
                answer.Error = ReportTexts::tr("klemora: \"%1\" cannot be read as a time here; "
                                               "type it as 9:30, 9:30 pm or 2027-03-10 09:30")
                                   .arg(TerminalText(asked.At)) +
                               u'\n';
            return answer;
        }
        at = *read;
    }
    const ClockReport report = ReadClockReport();
    // Not a reason to stop: the clocks that were read are still written, with status 1 beside
    // them.
    if (!report.Error.isEmpty()) {
        answer.Status = 1;
        answer.Error = QStringLiteral("klemora: %1\n").arg(WithoutIsolates(report.Error));
    }
    switch (asked.Clocks) {
    case CommandLineAnswer::Report::Json:
        answer.Out = JsonText(report, at);
        break;
    case CommandLineAnswer::Report::Waybar:
        answer.Out = WaybarText(report, at);
        break;
    default:
        answer.Out = PrintText(report, at);
        break;
    }
    return answer;
}
