#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// Files that are read and written whole, a lock that cannot go stale, and paths followed the
// way the kernel follows them. Errors are the reason in the system's own words ("Permission
// denied", "No space left on device"), or what is wrong with the file ("a named pipe, not a
// file"); an empty reason means it worked.

// More than any settings file holds (10,000 clocks take under 1 MB): a larger file is refused
// rather than read into memory.
constexpr qint64 MaxWholeFileBytes = 16 * 1024 * 1024;

// The whole content of a regular file; false with the reason when it cannot be read. A missing
// file is not an error: exists is then false. Nothing here can wait: a named pipe, a device or
// a folder in the file's place is refused, never read, and so is a file over maxBytes.
bool ReadWholeFile(const QString& path, QByteArray& content, bool& exists, QString& error,
                   qint64 maxBytes = MaxWholeFileBytes);

// Replaces the file at path with content: written to a file with no name yet in the same
// folder, synced, given a name (path + ".saving"), renamed over the file, and the folder
// synced. The file is at every moment either the old version or the new one. A process killed
// between naming and renaming leaves the ".saving" file behind; the next call removes it before
// it writes. So one writer at a time: the caller holds a FileLock (path + ".lock") around the
// call, or two writers could remove each other's file. The path is taken as it stands: a
// symbolic link there is replaced, not followed (see FollowLinks). The new file gets mode where
// given; else the mode of the regular file it replaces, or the usual one for a new file.
struct ReplaceResult
{
    bool Replaced = false; // the file holds the new content now (even if Error is set)
    QString Error;
};
ReplaceResult ReplaceFileWhole(const QString& path, const QByteArray& content,
                               std::optional<mode_t> mode = std::nullopt);

// Where a path leads once every symbolic link on the way is followed as the kernel follows it
// (a relative link from the folder that holds it, ".." after the link, chains of links).
struct LinkTarget
{
    QString Path;             // the file: its folder as the kernel finds it, and its name
    bool ThroughLink = false; // the path itself is a symbolic link
    bool Exists = false;      // something is there (a link's target, where it is a link)
    QString Error;            // a loop of links, a folder that cannot be searched…
};
LinkTarget FollowLinks(const QString& path);

// Makes a folder and every missing one above it, as "mkdir -p" does; the reason when it fails.
QString MakeFolders(const QString& folder);

// The mode bits of an existing file, following links; nullopt where there is none.
std::optional<mode_t> FileMode(const QString& path);

// An exclusive lock held from construction until destruction, on a regular file opened for
// writing (created if missing, never removed): on a network file system flock is emulated with
// POSIX locks, which need a descriptor open for writing. The kernel drops it when the holder
// ends, however it ends, so a killed process never holds up the next one.
class FileLock
{
public:
    // Waits at most waitMs for another holder to let go (0: only tries).
    explicit FileLock(const QString& path, int waitMs = 10000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return FFd >= 0 && FError.isEmpty(); }
    const QString& Error() const { return FError; }
    // Not held because another holder kept it for the whole wait.
    bool Busy() const { return FBusy; }
    int Descriptor() const { return FFd; }

private:
    int FFd = -1;
    QString FError;
    bool FBusy = false;
};

// The system's words for an error number.
QString SystemReason(int error);
