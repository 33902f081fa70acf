/*
 * Carries calls over the session bus from both ends: CallRunningBar sends one from a short-lived
 * second process, and the slots of TBarBus answer it in the running bar. The two meet only if
 * ServiceName gives both the same name, so its rule and its arguments must stay alike on either
 * side. Slots act on the main form at once, except that dialogs open through a zero timer guarded
 * by FOpening. A refusal travels back as an error reply, whose text CallRunningBar returns.
 */
#include "bar/barbus.h"

#include "bar/main.h"
#include "desktop/sessionclaim.h"
#include "dialogs/fields.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "platform/commandline.h"
#include "platform/services.h"
#include "zones/timezones.h"

#include <QApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimeZone>
#include <QTimer>

namespace {

const QString ErrorName = QStringLiteral("org.klemora.Bar1.Error.Refused");

} // namespace

TBarBus::TBarBus(TMainForm& bar) : QObject(&bar), FBar(bar) {}

QString TBarBus::ServiceName(const QString& platform, const QString& display)
{
    // Bus names take letters, digits and "_" only, and no element begins with a digit.
    QString key = platform + u'_';
    // Only the last 100 characters count, which keeps the name under the bus's limit of 255. With
    // "x11", a display "host:10.0" gives "x11_host_10_0".
    for (const QChar c : display.right(100))
        key += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    return QStringLiteral("org.klemora.Bar.") + key;
}

bool TBarBus::Register(QDBusConnection bus, const QString& service)
{
    // The object is exported before the name is claimed, so a caller that finds the name also
    // finds /Bar.
    return bus.isConnected() &&
           bus.registerObject(QStringLiteral("/Bar"), this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(service);
}

bool TBarBus::Refused(const QString& why)
{
    if (calledFromDBus())
        sendErrorReply(ErrorName, WithoutIsolates(why));
    // True in every case, so that Busy can end its condition with the refusal itself.
    return true;
}

bool TBarBus::Busy()
{
    // FOpening covers the gap between the answer and the dialog, when no modal widget exists yet.
    // On true the error is already sent, and the caller just returns.
    return (FOpening || QApplication::activeModalWidget() || QApplication::activePopupWidget()) &&
           Refused(tr("a dialog or a menu of the bar is open; close it first"));
}

void TBarBus::ShowAt(const QString& text)
{
    if (text.size() > MostText) {
        Refused(tr("the text is longer than %1 characters").arg(MostText));
        return;
    }
    // Without a place, a time is this computer's.
    const PastedRead read =
        ReadPastedTimeNow(text, HereClock(Services().Clock->UtcMsecsSinceEpoch()));
    if (!read.Time) {
        Refused(read.Choices.isEmpty()
                    ? read.Problem
                    : tr("%1; name one of %2").arg(read.Problem, read.Choices.join(u' ')));
        return;
    }
    if (!FBar.ShowMoment(read.Time->AtMs, read.Time->Said, read.Time->EndMs))
        Refused(tr("the bar shows times up to a year before or after now"));
}

void TBarBus::Shift(int minutes)
{
    constexpr int Year = 366 * 24 * 60;
    if (minutes < -Year || minutes > Year) {
        Refused(tr("a shift of more than a year"));
        return;
    }
    // Adds to the present shift. Widened before multiplying: 527040 minutes are 31622400000 ms,
    // too many for 32 bits.
    FBar.SetShift(FBar.Shift() + std::int64_t(minutes) * 60000);
}

void TBarBus::Now()
{
    FBar.SetShift(0);
}

void TBarBus::OpenPlanner()
{
    if (Busy())
        return;
    FOpening = true;
    // The slot returns first, so the caller has its answer while the dialog is still to open.
    // FOpening is cleared before the call, which lasts as long as the dialog does.
    QTimer::singleShot(0, &FBar, [this] {
        FOpening = false;
        FBar.OpenPlanner();
    });
}

void TBarBus::OpenCalendar(int position)
{
    if (position < 1 || position > FBar.ClockCount()) {
        Refused(
            tr("there is no clock %1 on the bar, which has %n clocks", nullptr, FBar.ClockCount())
                .arg(position));
        return;
    }
    if (Busy())
        return;
    FOpening = true;
    QTimer::singleShot(0, &FBar, [this, position] {
        FOpening = false;
        // Callers count clocks from 1, the form from 0.
        FBar.OpenCalendar(position - 1);
    });
}

void TBarBus::Reload()
{
    // Empty also where the file holds nothing new, so such a call succeeds.
    if (const QString problem = FBar.ReloadSettings(); !problem.isEmpty())
        Refused(problem);
}

QString CallRunningBar(const CommandLineAnswer& asked)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return TBarBus::tr("klemora: no session bus to reach the bar through (%1)")
            .arg(bus.lastError().message());
    QStringList names;
    if (const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY"); !wayland.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        names << TBarBus::ServiceName(
            QStringLiteral("wayland"),
            WaylandSessionKey(runtime, WaylandSocketPath(runtime, wayland)));
    }
    if (const QString x11 = qEnvironmentVariable("DISPLAY"); !x11.isEmpty())
        names << TBarBus::ServiceName(QStringLiteral("x11"), x11);
    for (const QString& name : std::as_const(names)) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            name, QStringLiteral("/Bar"), QStringLiteral("org.klemora.Bar1"),
            asked.Bar == CommandLineAnswer::Call::ShowAt    ? QStringLiteral("ShowAt")
            : asked.Bar == CommandLineAnswer::Call::ShowNow ? QStringLiteral("Now")
                                                            : QStringLiteral("OpenPlanner"));
        if (asked.Bar == CommandLineAnswer::Call::ShowAt)
            call << asked.At;
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        if (reply.type() != QDBusMessage::ErrorMessage)
            return {};
        // Only a name nobody owns leads on to the next display; another error comes from a bar
        // that was reached, or from the bus, and ends the search.
        if (reply.errorName() != u"org.freedesktop.DBus.Error.ServiceUnknown")
            return QStringLiteral("klemora: %1").arg(TerminalText(reply.errorMessage()));
    }
    return TBarBus::tr("klemora: no bar runs on this display");
}
