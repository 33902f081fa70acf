/*
 * Sorts Qt's options out of the command line and picks the platform the bar starts on.
 * ChooseDisplay hands its facts to a Chooser, which tries a forced platform first, then a Wayland
 * session, then plain X11. The looks at the servers are callbacks run on demand, and their answers
 * are kept for the rest of the choice, so a silent server is not waited for twice. The result
 * carries a platform, a note or an error.
 */
#include "desktop/displayserver.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <sys/stat.h>

// Walks the arguments once and keeps in Own, in their order, those that Qt does not take. With
// "klemora -platform xcb --style=fusion -x", Platform becomes "xcb", the style is left to Qt, and
// Own is "klemora", "-x".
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
        // With "=" as the first character there is no name to split off, so such an argument stays
        // whole and matches no option.
        if (const qsizetype equals = name.indexOf(u'='); equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            hasValue = true;
        }
        // An option that needs a value but comes last without one falls through to Own.
        if (option && withValue.contains(name) && (hasValue || i + 1 < arguments.size())) {
            // Stepping i here keeps the value from being read as an argument of its own.
            if (!hasValue)
                value = arguments[++i];
            if (name == QLatin1String("platform"))
                options.Platform = value;
            else if (name == QLatin1String("display"))
                options.Display = value;
            continue;
        }
        // These take no value: "-sync" is left to Qt, while "-sync=1" goes to Own.
        if (option && !hasValue && plain.contains(name))
            continue;
        options.Own << argument;
    }
    return options;
}

namespace {

// One choice: the facts, each display server looked at once at most, and what is told.
class Chooser
{
public:
    // Both arguments are held by reference and must outlive the Chooser, which ChooseDisplay keeps
    // on its own stack.
    Chooser(const DisplayFacts& facts, const std::function<QString(const char*)>& translate)
        : FFacts(facts), FTranslate(translate)
    {
    }

    // The user's platform, or the first of the user's list that can start.
    DisplayChoice Forced();
    // A Wayland session: docked through the layer shell where there is one, else through
    // XWayland, where the compositor may honour X11 struts (GNOME does); none where X11 decides.
    std::optional<DisplayChoice> InWaylandSession();
    DisplayChoice OnX11();

private:
    QString Say(const char* text) const { return FTranslate(text); }
    // Cuts the nine characters of the "klemora: " prefix, so that a whole message can stand inside
    // another one. A translation of such a message must keep a prefix of that length.
    static QString WithoutProgram(const QString& message)
    {
        return message.mid(QStringLiteral("klemora: ").size());
    }
    WaylandAnswer LookAtWayland();
    X11Answer LookAtX11();
    QString X11Error(X11Answer answer) const;
    QString WaylandError(WaylandAnswer answer) const;
    QString NoPlugin() const;
    QString NoLayerShell() const;

    const DisplayFacts& FFacts;
    const std::function<QString(const char*)>& FTranslate;
    // Empty until the first look, then the answer that later steps reuse.
    std::optional<WaylandAnswer> FWayland;
    std::optional<X11Answer> FX11;
};

// An open socket from WAYLAND_SOCKET counts as LayerShell without being asked, since a look would
// use up the connection Qt needs. A missing callback counts as Unreachable.
WaylandAnswer Chooser::LookAtWayland()
{
    if (!FWayland)
        FWayland = FFacts.WaylandSocket // cannot look twice
                       ? (FFacts.WaylandSocketOpen ? WaylandAnswer::LayerShell
                                                   : WaylandAnswer::Unreachable)
                       : FFacts.LookAtWayland ? FFacts.LookAtWayland() : WaylandAnswer::Unreachable;
    return *FWayland;
}

X11Answer Chooser::LookAtX11()
{
    if (!FX11)
        FX11 = FFacts.LookAtX11 ? FFacts.LookAtX11() : X11Answer::Unreachable;
    return *FX11;
}

// Callers come here only with an answer other than Reached, so the default case words Unreachable.
QString Chooser::X11Error(X11Answer answer) const
{
    switch (answer) {
    case X11Answer::NoSuchScreen:
        return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: the X display DISPLAY=%1 has "
                                                    "no such screen"))
            .arg(FFacts.XDisplay);
    case X11Answer::Silent:
        return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: the X display DISPLAY=%1 does "
                                                    "not answer; gave up after %2 s"))
            .arg(FFacts.XDisplay)
            .arg(FFacts.WaitSeconds);
    default:
        return Say(QT_TRANSLATE_NOOP("CommandLine",
                                     "klemora: cannot connect to the X display (DISPLAY=%1)"))
            .arg(FFacts.XDisplay);
    }
}

// The socket is tested first because, where there is one, it decides the answer and
// WAYLAND_DISPLAY does not. Its text is cut to 40 characters, so a long value cannot swell the
// message.
QString Chooser::WaylandError(WaylandAnswer answer) const
{
    if (FFacts.WaylandSocket && !FFacts.WaylandSocketOpen)
        return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: WAYLAND_SOCKET=%1 is no "
                                                    "connection to a Wayland compositor"))
            .arg(FFacts.WaylandSocketText.left(40));
    if (answer == WaylandAnswer::Silent)
        return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: the Wayland compositor "
                                                    "(WAYLAND_DISPLAY=%1) does not answer; gave "
                                                    "up after %2 s"))
            .arg(FFacts.WaylandDisplay)
            .arg(FFacts.WaitSeconds);
    return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: cannot connect to the Wayland "
                                                "compositor (WAYLAND_DISPLAY=%1)"))
        .arg(FFacts.WaylandDisplay);
}

QString Chooser::NoPlugin() const
{
    return Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: Qt's Wayland platform is not installed "
                                                "(Debian's package qt6-wayland)"));
}

QString Chooser::NoLayerShell() const
{
    return Say(QT_TRANSLATE_NOOP(
        "CommandLine", "the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on"));
}

// Tries the list from left to right and stops at the first entry without an error, leaving
// Platform empty. With "wayland;xcb", an unreachable compositor and a reachable X display, the
// second entry ends the loop and the first error is dropped. If no entry can start, the error of
// the first one is told. Names that begin with neither "xcb" nor "wayland", such as "offscreen",
// are accepted without a look.
DisplayChoice Chooser::Forced()
{
    DisplayChoice choice;
    QString firstError;
    for (const QString& candidate : FFacts.ForcedPlatform.split(u';', Qt::SkipEmptyParts)) {
        QString error;
        if (candidate.startsWith(QLatin1String("xcb"))) {
            if (const X11Answer answer = LookAtX11(); answer != X11Answer::Reached)
                error = X11Error(answer);
        } else if (candidate.startsWith(QLatin1String("wayland"))) {
            if (!FFacts.WaylandPlugin) {
                error = NoPlugin();
            } else if (const WaylandAnswer answer = LookAtWayland();
                       answer == WaylandAnswer::Unreachable || answer == WaylandAnswer::Silent) {
                error = WaylandError(answer);
            } else if (answer == WaylandAnswer::NoLayerShell || !FFacts.WaylandBuilt) {
                // A missing layer shell is no error here: the forced platform stands, and the user
                // is told that the bar will not dock.
                choice.Note = Say(QT_TRANSLATE_NOOP("CommandLine",
                                                    "klemora: %1; the bar is an ordinary window"))
                                  .arg(FFacts.WaylandBuilt
                                           ? NoLayerShell()
                                           : Say(QT_TRANSLATE_NOOP("CommandLine",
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

// The variable why carries the reason the layer shell is out of reach, and it steers the rest:
// with a reachable X display it becomes the note, without one it becomes the first half of the
// error.
std::optional<DisplayChoice> Chooser::InWaylandSession()
{
    DisplayChoice choice;
    QString why;
    if (!FFacts.WaylandBuilt) {
        why.clear(); // as this program always did there: XWayland, without a word
    } else if (!FFacts.WaylandPlugin) {
        why = WithoutProgram(NoPlugin());
    } else if (const WaylandAnswer answer = LookAtWayland(); answer == WaylandAnswer::LayerShell) {
        choice.Platform = QStringLiteral("wayland");
        return choice;
    } else {
        why = answer == WaylandAnswer::NoLayerShell ? NoLayerShell()
                                                    : WithoutProgram(WaylandError(answer));
    }
    // An empty XDisplay skips the look, and with it the wait for an answer.
    if (!FFacts.XDisplay.isEmpty() && LookAtX11() == X11Answer::Reached) {
        choice.Platform = QStringLiteral("xcb");
        if (!why.isEmpty())
            choice.Note =
                Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: %1; docking through XWayland with "
                                                     "X11 struts instead"))
                    .arg(why);
        return choice;
    }
    // No reason to tell means the program has no Wayland docking, so the caller goes on to OnX11
    // for the error.
    if (why.isEmpty())
        return std::nullopt;
    // Both parts go into one arg call, so a "%2" inside the first text is not mistaken for a place
    // to fill.
    choice.Error =
        Say(QT_TRANSLATE_NOOP("CommandLine", "klemora: %1, and %2"))
            .arg(why, FFacts.XDisplay.isEmpty()
                          ? Say(QT_TRANSLATE_NOOP("CommandLine", "no X display is set (DISPLAY=)"))
                          : WithoutProgram(X11Error(LookAtX11())));
    return choice;
}

DisplayChoice Chooser::OnX11()
{
    DisplayChoice choice;
    if (const X11Answer answer = LookAtX11(); answer != X11Answer::Reached)
        choice.Error = X11Error(answer);
    else
        choice.Platform = QStringLiteral("xcb");
    return choice;
}

} // namespace

DisplayChoice ChooseDisplay(const DisplayFacts& facts,
                            const std::function<QString(const char*)>& translate)
{
    Chooser chooser(facts, translate);
    // A forced platform ends the choice here even when it fails; the session's variables are not
    // tried as a fallback.
    if (!facts.ForcedPlatform.isEmpty())
        return chooser.Forced();
    if (!facts.WaylandDisplay.isEmpty() || facts.WaylandSocket)
        if (const std::optional<DisplayChoice> choice = chooser.InWaylandSession())
            return *choice;
    return chooser.OnX11();
}

bool NamesAnOpenSocket(const QString& descriptor)
{
    bool number = false;
    // Text that is no whole number, an empty one included, leaves number false.
    const int fd = descriptor.trimmed().toInt(&number);
    struct stat status = {};
    // The order matters: status is read only after fstat has filled it.
    return number && fd >= 0 && ::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

// Searches the platforms folder under Qt's own plugin path and under each entry of QT_PLUGIN_PATH;
// one matching file is enough. It tests that the file is there and does not load it.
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
