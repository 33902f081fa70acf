#include "desktop/sessionclaim.h"

#include "platform/posix/wholefile.h"

#include <memory>

QString SessionLockPath(const QString& program, const QString& runtimeFolder,
                        const QString& waylandDisplay)
{
    if (runtimeFolder.isEmpty() || waylandDisplay.isEmpty())
        return {};
    // WAYLAND_DISPLAY is a name in the runtime folder ("wayland-0") or a path of its own.
    QString name = waylandDisplay;
    for (QChar& c : name)
        if (c == u'/' || c.unicode() < 0x20)
            c = u'_';
    return runtimeFolder + u'/' + program + u'-' + name.right(200) + QStringLiteral(".lock");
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
    held = std::move(lock);
    return DisplayClaim::Claimed;
}
