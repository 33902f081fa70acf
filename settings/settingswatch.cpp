#include "settings/settingswatch.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

SettingsWatch::SettingsWatch(const QString& file, int settleMs, QObject* parent)
    : QObject(parent), FFile(file)
{
    FSettle.setSingleShot(true);
    FSettle.setInterval(settleMs);
    connect(&FSettle, &QTimer::timeout, this, &SettingsWatch::Settled);
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &SettingsWatch::Stirred);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, &SettingsWatch::Stirred);
    Arm();
}

void SettingsWatch::Stirred()
{
    FSettle.start();
    // What the file is (and where its links lead) may have changed with it.
    Arm();
}

void SettingsWatch::Arm()
{
    QStringList wanted;
    QString path = FFile;
    // Each link on the way and the file it leads to, each with its folder (or the nearest
    // folder above that exists, for a file not made yet); at most as many links as the kernel
    // follows.
    for (int hop = 0; hop < 40 && !path.isEmpty(); ++hop) {
        const QFileInfo info(path);
        QDir folder = info.absoluteDir();
        while (!folder.exists() && !folder.isRoot() && folder.cdUp()) {
        }
        wanted << folder.absolutePath();
        if (!info.exists() && !info.isSymLink())
            break;
        wanted << info.absoluteFilePath();
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    wanted.removeDuplicates();
    QStringList gone = FWatcher.files() + FWatcher.directories();
    QStringList added;
    for (const QString& p : std::as_const(wanted))
        if (!gone.removeOne(p))
            added << p;
    if (!gone.isEmpty())
        FWatcher.removePaths(gone);
    if (!added.isEmpty())
        FWatcher.addPaths(added);
}
