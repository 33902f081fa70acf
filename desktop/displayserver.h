#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// How the bar reaches the desktop, decided before Qt starts: on Wayland through the layer shell
// where the compositor offers it, else through XWayland and X11 struts (GNOME), else on X11.

// Qt's own options on the command line ("-platform offscreen", "-display :1", "-style=fusion"):
// Qt takes them itself; the program's own parser never sees them.
struct QtOptions
{
    QStringList Own;  // the program's name and every argument that is not Qt's
    QString Platform; // -platform's value
    QString Display;  // -display's value (X11)
};
QtOptions SplitQtOptions(const QStringList& arguments);

// What a look at a Wayland compositor found.
enum class WaylandAnswer
{
    LayerShell,   // it offers zwlr_layer_shell_v1: bars dock there
    NoLayerShell, // it answers, without one (GNOME's Mutter)
    Unreachable,  // nobody listens at WAYLAND_DISPLAY
    Silent,       // it does not answer in time
};

// What a look at an X display found.
enum class X11Answer
{
    Reached,
    Unreachable,  // nobody listens, or the server refused the connection
    NoSuchScreen, // ":0.1" on a server with one screen
    Silent,       // it does not answer in time
};

// Everything the choice depends on. The looks at the display servers are asked for only when
// the choice needs them.
struct DisplayFacts
{
    QString ForcedPlatform; // QT_QPA_PLATFORM or -platform, as given ("wayland;xcb"); empty: none
    QString WaylandDisplay; // WAYLAND_DISPLAY
    bool WaylandSocket = false;    // WAYLAND_SOCKET: the compositor handed over a connection
    QString WaylandSocketText;     // its text, to tell
    bool WaylandSocketOpen = true; // it names an open socket of this process
    QString XDisplay;              // -display, else DISPLAY
    bool WaylandBuilt = false;     // this program docks on Wayland (built with LayerShellQt)
    bool WaylandPlugin = false;    // Qt's Wayland platform is installed
    std::function<WaylandAnswer()> LookAtWayland;
    std::function<X11Answer()> LookAtX11;
    int WaitSeconds = 5; // how long a look waits for an answer
};

struct DisplayChoice
{
    QString Platform; // for QT_QPA_PLATFORM; empty: leave it as the user set it
    QString Note;     // which way was taken and why, said once on standard error; may be empty
    QString Error;    // the bar cannot start: why, on standard error, and exit status 1
};

// Texts in the "CommandLine" context, translated by the caller's translate.
DisplayChoice ChooseDisplay(const DisplayFacts& facts,
                            const std::function<QString(const char*)>& translate);

// Whether a WAYLAND_SOCKET text names a socket this process holds open, as a compositor hands
// one over: a descriptor number, open, and a socket.
bool NamesAnOpenSocket(const QString& descriptor);

// Whether Qt's Wayland platform plugin is installed where Qt looks for plugins.
bool HasQtWaylandPlugin();
