#pragma once

#include <QByteArray>
#include <QString>

// Files that are written whole or not at all, and a lock that cannot go stale.

// Replaces the file at path with content: written to a file with no name yet in the same
// folder, synced, given the name (path + ".saving"), renamed over the file, and the folder
// synced. The file is at every moment either the old version or the new one, and nothing is
// left beside it. Keeps the permissions of the file it replaces; where path is a symbolic
// link, its target is replaced and the link stays. Returns the reason when it
// fails (the old file then stays as it was), an empty string when it worked.
QString ReplaceFileWhole(const QString& path, const QByteArray& content);

// The whole content of a file; false with the reason when it cannot be read. A missing file
// is not an error: exists is then false.
bool ReadWholeFile(const QString& path, QByteArray& content, bool& exists, QString& error);

// An exclusive lock on a folder, held from construction until destruction. The kernel drops it
// when the holder ends, however it ends, so a killed process never holds up the next one.
class FolderLock
{
public:
    // Waits at most waitMs for another holder to let go (0: only tries).
    explicit FolderLock(const QString& folder, int waitMs = 10000);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return FFd >= 0 && FError.isEmpty(); }
    const QString& Error() const { return FError; }

private:
    int FFd = -1;
    QString FError;
};
