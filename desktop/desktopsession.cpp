/*
 * Gathers what the command line and the environment say about the display servers, has
 * ChooseDisplay decide between them, and later installs the docking service and takes the one-bar
 * claim. ChooseDisplayServer comes before Qt starts, as its result picks the platform.
 * InstallDesktopServices and ClaimSession depend on QGuiApplication's platform name and so come
 * after the application is made.
 */
#include "desktop/desktopsession.h"

#include "desktop/application.h"
#include "desktop/wayland/waylanddesktopbar.h"
#include "desktop/x11/x11desktopbar.h"
#include "platform/services.h"
#include "platform/translations.h"

#include <QGuiApplication>
#include <memory>

DisplayChoice ChooseDisplayServer(const QtOptions& options, const Translations& texts)
{
    DisplayFacts facts;
    // An option on the command line wins over the environment variable, here and for DISPLAY
    // below.
    facts.ForcedPlatform =
        options.Platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : options.Platform;
    facts.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    facts.WaylandSocketText = qEnvironmentVariable("WAYLAND_SOCKET");
    facts.WaylandSocket = !facts.WaylandSocketText.isEmpty();
    facts.WaylandSocketOpen = NamesAnOpenSocket(facts.WaylandSocketText);
    facts.XDisplay = options.Display.isEmpty() ? qEnvironmentVariable("DISPLAY") : options.Display;
    facts.WaylandBuilt = WaylandDockingBuilt();
    facts.WaylandPlugin = HasQtWaylandPlugin();
    const int waitMs = facts.WaitSeconds * 1000;
    facts.LookAtWayland = [waitMs] { return LookAtWaylandCompositor(waitMs); };
    // This look reads facts by reference when it is called, so facts must live until ChooseDisplay
    // returns.
    facts.LookAtX11 = [&facts, waitMs] { return LookAtX11Display(facts.XDisplay, waitMs); };
    return ChooseDisplay(
        facts, [&texts](const char* text) { return texts.Translate("CommandLine", text); });
}

void InstallDesktopServices()
{
    Services().Errors = &MessageBoxErrorReport();
    // Services() gets a bare pointer, so this static keeps the service alive after the function
    // returns.
    static std::unique_ptr<DesktopBarService> service;
    service = CreateWaylandDesktopBar();
    if (!service)
        service = CreateX11DesktopBar();
    if (service)
        Services().DesktopBar = service.get(); // else the one that only places the window
}

DisplayClaim ClaimSession()
{
    // Without XDG_RUNTIME_DIR the lock path is empty and the claim answers NotClaimable.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return ClaimSessionLock(SessionLockPath(QStringLiteral("klemora"),
                                                qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                WaylandSessionSocket()));
    return ClaimX11Display("klemora");
}

QString WaylandSessionSocket()
{
    const QString socket = WaylandConnectionSocket();
    return socket.isEmpty() ? WaylandSocketPath(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                qEnvironmentVariable("WAYLAND_DISPLAY"))
                            : socket;
}
