#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

class TMainForm;
struct CommandLineAnswer;

// --show-at, --show-now, --planner: the call made to the bar of this display (Wayland's, then
// X11's, where both are set); what went wrong, for standard error, or empty.
QString CallRunningBar(const CommandLineAnswer& asked);

// A running bar answers on the session bus: keybindings of the compositor and scripts show a
// moment, move the bar, or open its planner or a clock's calendar. It takes texts and numbers
// only, never a path or a command, and refuses what is too long with an error that says why.
// Each call is answered at once: a dialog it opens opens after the answer, and calls that come
// while one is pending or open are refused, so a flood of calls queues nothing.
class TBarBus : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.klemora.Bar1")
public:
    explicit TBarBus(TMainForm& bar);

    // "org.klemora.Bar.x11__0" for DISPLAY=:0, "org.klemora.Bar.wayland_wayland_0" for
    // WAYLAND_DISPLAY=wayland-0: a name for the display, as one bar runs on each.
    static QString ServiceName(const QString& platform, const QString& display);
    // Registers /Bar and the name on the bus; false where the bus or the name is not to be had.
    bool Register(QDBusConnection bus, const QString& service);

    static constexpr int MostText = 300;

public slots:
    void ShowAt(const QString& text);
    void Shift(int minutes);
    void Now();
    void OpenPlanner();
    void OpenCalendar(int position);
    void Reload();

private:
    bool Refused(const QString& why);
    bool Busy();

    TMainForm& FBar;
    bool FOpening = false; // a dialog asked for, not yet open
};
