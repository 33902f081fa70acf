#include "desktop/displayserver.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

QtOptions SplitQtOptions(const QStringList& arguments)
{
    // Qt's options that take a value (the next argument, or after "="), and those that do not.
    static const QStringList withValue{
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),       QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("display"),
        QStringLiteral("geometry"),      QStringLiteral("name"),
        QStringLiteral("title"),         QStringLiteral("visual"),
        QStringLiteral("widgetcount")};
    static const QStringList plain{QStringLiteral("reverse"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("sync")};
    QtOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Qt takes "-platform" and "--platform" alike.
        const bool option = i > 0 && argument.startsWith(u'-') && argument.size() > 1;
        QString name =
            option ? argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1) : QString();
        QString value;
        bool hasValue = false;
        if (const qsizetype equals = name.indexOf(u'='); equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            hasValue = true;
        }
        if (option && withValue.contains(name) && (hasValue || i + 1 < arguments.size())) {
            if (!hasValue)
                value = arguments[++i];
            if (name == QLatin1String("platform"))
                options.Platform = value;
            else if (name == QLatin1String("display"))
                options.Display = value;
            continue;
        }
        if (option && !hasValue && plain.contains(name))
            continue;
        options.Own << argument;
    }
    return options;
}

DisplayChoice ChooseDisplay(const DisplayFacts& facts,
                            const std::function<QString(const char*)>& translate)
{
    const auto say = [&](const char* text) { return translate(text); };
    std::optional<WaylandAnswer> wayland;
    std::optional<X11Answer> x11;
    const auto lookAtWayland = [&] {
        if (!wayland)
            wayland = facts.WaylandSocket   ? WaylandAnswer::LayerShell // cannot look twice
                      : facts.LookAtWayland ? facts.LookAtWayland()
                                            : WaylandAnswer::Unreachable;
        return *wayland;
    };
    const auto lookAtX11 = [&] {
        if (!x11)
            x11 = facts.LookAtX11 ? facts.LookAtX11() : X11Answer::Unreachable;
        return *x11;
    };
    const QString& xDisplay = facts.XDisplay;
    const auto x11Error = [&](X11Answer answer) {
        switch (answer) {
        case X11Answer::NoSuchScreen:
            return say(QT_TRANSLATE_NOOP("CommandLine", "klemora: the X display DISPLAY=%1 has "
                                                        "no such screen"))
                .arg(xDisplay);
        case X11Answer::Silent:
            return say(QT_TRANSLATE_NOOP("CommandLine", "klemora: the X display DISPLAY=%1 does "
                                                        "not answer; gave up after %2 s"))
                .arg(xDisplay)
                .arg(facts.WaitSeconds);
        default:
            return say(QT_TRANSLATE_NOOP("CommandLine",
                                         "klemora: cannot connect to the X display (DISPLAY=%1)"))
                .arg(xDisplay);
        }
    };
    const auto waylandError = [&](WaylandAnswer answer) {
        return answer == WaylandAnswer::Silent
                   ? say(QT_TRANSLATE_NOOP("CommandLine",
                                           "klemora: the Wayland compositor "
                                           "(WAYLAND_DISPLAY=%1) does not answer; gave up "
                                           "after %2 s"))
                         .arg(facts.WaylandDisplay)
                         .arg(facts.WaitSeconds)
                   : say(QT_TRANSLATE_NOOP("CommandLine", "klemora: cannot connect to the Wayland "
                                                          "compositor (WAYLAND_DISPLAY=%1)"))
                         .arg(facts.WaylandDisplay);
    };
    const QString noPlugin =
        say(QT_TRANSLATE_NOOP("CommandLine", "klemora: Qt's Wayland platform is not installed "
                                             "(Debian's package qt6-wayland)"));
    const QString noLayerShell = say(QT_TRANSLATE_NOOP(
        "CommandLine", "the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on"));

    DisplayChoice choice;
    if (!facts.ForcedPlatform.isEmpty()) {
        // The user's choice, or the first of the user's list that can start.
        QString firstError;
        for (const QString& candidate : facts.ForcedPlatform.split(u';', Qt::SkipEmptyParts)) {
            QString error;
            if (candidate.startsWith(QLatin1String("xcb"))) {
                if (const X11Answer answer = lookAtX11(); answer != X11Answer::Reached)
                    error = x11Error(answer);
            } else if (candidate.startsWith(QLatin1String("wayland"))) {
                if (!facts.WaylandPlugin) {
                    error = noPlugin;
                } else if (const WaylandAnswer answer = lookAtWayland();
                           answer == WaylandAnswer::Unreachable ||
                           answer == WaylandAnswer::Silent) {
                    error = waylandError(answer);
                } else if (answer == WaylandAnswer::NoLayerShell || !facts.WaylandBuilt) {
                    choice.Note =
                        say(QT_TRANSLATE_NOOP("CommandLine",
                                              "klemora: %1; the bar is an ordinary window"))
                            .arg(facts.WaylandBuilt
                                     ? noLayerShell
                                     : say(QT_TRANSLATE_NOOP("CommandLine",
                                                             "this Klemora was built without "
                                                             "Wayland docking")));
                }
            }
            if (error.isEmpty())
                return choice; // Qt reads the user's own setting
            choice.Note.clear();
            if (firstError.isEmpty())
                firstError = error;
        }
        choice.Error = firstError;
        return choice;
    }

    if (!facts.WaylandDisplay.isEmpty() || facts.WaylandSocket) {
        // A Wayland session: docked through the layer shell where there is one, else through
        // XWayland, where the compositor may honour X11 struts (GNOME does).
        QString why;
        if (!facts.WaylandBuilt) {
            why.clear(); // as this program always did there: XWayland, without a word
        } else if (!facts.WaylandPlugin) {
            why = noPlugin.mid(QStringLiteral("klemora: ").size());
        } else if (const WaylandAnswer answer = lookAtWayland();
                   answer == WaylandAnswer::LayerShell) {
            choice.Platform = QStringLiteral("wayland");
            return choice;
        } else {
            why = answer == WaylandAnswer::NoLayerShell
                      ? noLayerShell
                      : waylandError(answer).mid(QStringLiteral("klemora: ").size());
        }
        if (!facts.XDisplay.isEmpty() && lookAtX11() == X11Answer::Reached) {
            choice.Platform = QStringLiteral("xcb");
            if (!why.isEmpty())
                choice.Note = say(QT_TRANSLATE_NOOP("CommandLine",
                                                    "klemora: %1; docking through XWayland with "
                                                    "X11 struts instead"))
                                  .arg(why);
            return choice;
        }
        if (!why.isEmpty()) {
            choice.Error =
                say(QT_TRANSLATE_NOOP("CommandLine", "klemora: %1, and %2"))
                    .arg(why, facts.XDisplay.isEmpty()
                                  ? say(QT_TRANSLATE_NOOP("CommandLine", "no X display is set "
                                                                         "(DISPLAY=)"))
                                  : x11Error(lookAtX11()).mid(QStringLiteral("klemora: ").size()));
            return choice;
        }
    }

    if (const X11Answer answer = lookAtX11(); answer != X11Answer::Reached) {
        choice.Error = x11Error(answer);
        return choice;
    }
    choice.Platform = QStringLiteral("xcb");
    return choice;
}

bool HasQtWaylandPlugin()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder;
    for (const QString& folder : std::as_const(folders))
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}
