/*
 * Turns a Wayland socket path into the name of a lock file and holds that lock, so that one
 * session admits one bar. Paths are resolved first, because two spellings of one socket would
 * otherwise give two locks.
 */
#include "desktop/sessionclaim.h"

#include "platform/posix/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

QString Resolved(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist; the cleaned path then serves.
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : real;
}

} // namespace

QString WaylandSocketPath(const QString& runtimeFolder, const QString& waylandDisplay)
{
    const QString display = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
    if (display.startsWith(u'/'))
        return Resolved(display);
    return runtimeFolder.isEmpty() ? QString() : Resolved(runtimeFolder + u'/' + display);
}

QString WaylandSessionKey(const QString& runtimeFolder, const QString& socketPath)
{
    QString name = Resolved(socketPath);
    // Both spellings are tried, as a socket that does not exist keeps its unresolved folder. The
    // added slash stops "/run/user/100" from matching "/run/user/1000".
    for (const QString& folder : {Resolved(runtimeFolder), QDir::cleanPath(runtimeFolder)})
        if (!folder.isEmpty() && name.startsWith(folder + u'/')) {
            name = name.mid(folder.size() + 1);
            break;
        }
    for (QChar& c : name)
        if (c == u'/' || c.unicode() < 0x20)
            c = u'_';
    // The end is kept, since the socket's own name stands there.
    return name.right(200);
}

QString SessionLockPath(const QString& program, const QString& runtimeFolder,
                        const QString& socketPath)
{
    if (runtimeFolder.isEmpty() || socketPath.isEmpty())
        return {};
    return runtimeFolder + u'/' + program + u'-' + WaylandSessionKey(runtimeFolder, socketPath) +
           QStringLiteral(".lock");
}

DisplayClaim ClaimSessionLock(const QString& path)
{
    if (path.isEmpty())
        return DisplayClaim::NotClaimable;
    // Kept open until the process ends: the kernel lets go of it then.
    static std::unique_ptr<FileLock> held;
    auto lock = std::make_unique<FileLock>(path, 0);
    if (lock->Busy())
        return DisplayClaim::HeldByAnother;
    if (!lock->Held())
        return DisplayClaim::NotClaimable; // a folder that cannot be written: nothing to fear
    // The early returns above destroy their lock object; only a held one moves into the static.
    held = std::move(lock);
    return DisplayClaim::Claimed;
}
